#include "domain/appbase/ParametrageCreationBaseKVO.h"

#include "core/persistence/ListeNetBases.h"
#include "core/persistence/NetBase.h"
#include "core/rtl/LittleEndian.h"
#include "core/rtl/Stream.h"
#include "data/objects/BaseXiKVO.h"

namespace kvo {

std::array<uint8_t, cTailleParametresGrilleNouvelleBase> OctetsParametresGrille(
    const TypeParametresGrilleNouvelleBase& AParametres) {
  std::array<uint8_t, cTailleParametresGrilleNouvelleBase> o{};
  for (int j = 0; j < 7; ++j) o[j] = AParametres.JoursOuvres[j] ? 1 : 0;
  PutLE<uint32_t>(&o[8], AParametres.PremierJourSemaine);
  PutLE<uint32_t>(&o[12], AParametres.PlacesParSequence);
  PutLE<uint32_t>(&o[16], AParametres.SequencesParJour);
  PutLE<double>(&o[24], AParametres.DureeSequence.FValeur);
  return o;
}

TypeParametresGrilleNouvelleBase ParametresGrilleDepuisOctets(const uint8_t* AOctets) {
  for (int i : {0, 1, 2, 3, 4, 5, 6})
    if (AOctets[i] > 1) throw EReadError(QStringLiteral("Paramètres de grille incorrects"));
  for (int i : {7, 20, 21, 22, 23})
    if (AOctets[i] != 0) throw EReadError(QStringLiteral("Paramètres de grille incorrects"));
  TypeParametresGrilleNouvelleBase p;
  for (int j = 0; j < 7; ++j) p.JoursOuvres[j] = AOctets[j] == 1;
  p.PremierJourSemaine = GetLE<uint32_t>(&AOctets[8]);
  p.PlacesParSequence = GetLE<uint32_t>(&AOctets[12]);
  p.SequencesParJour = GetLE<uint32_t>(&AOctets[16]);
  p.DureeSequence = TypeDuree(GetLE<double>(&AOctets[24]));
  return p;
}

TParametrageCreationBaseKVO::TParametrageCreationBaseKVO(bool ADetacher) : TObjetSerialisable(ADetacher) {
  InitialiserParametresGrilleNouvelleBase(FParametresGrilleNouvelleBase);
}

void TParametrageCreationBaseKVO::ParametrerCreationBase(TNetBase* ANetBase) {
  const int32_t rang = RangDeNetBase(ANetBase);
  if (rang < 0) return;
  if (TBaseXiKVO* b = dynamic_cast<TBaseXiKVO*>(BaseXiDeNumero(uint32_t(rang))))
    b->InitialiserParametres(FParametresGrilleNouvelleBase);
}

void TParametrageCreationBaseKVO::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  const auto octets = OctetsParametresGrille(FParametresGrilleNouvelleBase);
  AFormatter->GetStream()->WriteBuffer(octets.data(), int32_t(octets.size()));
}

void TParametrageCreationBaseKVO::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  std::array<uint8_t, cTailleParametresGrilleNouvelleBase> octets{};
  AFormatter->GetStream()->ReadBuffer(octets.data(), int32_t(octets.size()));
  FParametresGrilleNouvelleBase = ParametresGrilleDepuisOctets(octets.data());
}

}  // namespace kvo
