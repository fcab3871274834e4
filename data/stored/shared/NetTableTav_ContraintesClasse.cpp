#include "data/stored/shared/NetTableTav_ContraintesClasse.h"

namespace kvo {

namespace {

// The nine Cardinals in their stored order.
std::array<uint32_t TypeContraintesClasse::*, 9> CardinauxClasse() {
  using T = TypeContraintesClasse;
  return {&T::MaxHeuresParJour,         &T::MaxHeuresMatin,
          &T::MaxHeuresApresMidi,       &T::MaxMatinsTravailles,
          &T::MaxApresMidisTravailles,  &T::JoursEcourtesAuPlusTotGarantis,
          &T::NombreHeuresEcourteesAuPlusTot, &T::JoursEcourtesAuPlusTardGarantis,
          &T::NombreHeuresEcourteesAuPlusTard};
}

}  // namespace

void TypeNetContraintesClasse::Decoder(const uint8_t* AOctets, TypeNetContraintesClasse& ANet, IPtr<IErreur>& AErreur) {
  TypeContraintesClasse& c = ANet.Contraintes;
  c.Ident = GetLE<uint32_t>(AOctets);
  c.TravailEnDemiJournee = detail::LireBooleen(AOctets[cTravailEnDemiJournee]);
  int32_t o = cCardinaux;
  for (uint32_t TypeContraintesClasse::*champ : CardinauxClasse()) {
    c.*champ = GetLE<uint32_t>(AOctets + o);
    o += 4;
  }
  c.JoursConcernesDemiPension = detail::LireJoursSemaine(AOctets[cJours], AErreur, "JoursConcernesDemiPension");
}

void TypeNetContraintesClasse::Encoder(const TypeNetContraintesClasse& ANet, uint8_t* AOctets) {
  const TypeContraintesClasse& c = ANet.Contraintes;
  PutLE<uint32_t>(AOctets, c.Ident);
  AOctets[cTravailEnDemiJournee] = c.TravailEnDemiJournee ? 1 : 0;
  int32_t o = cCardinaux;
  for (uint32_t TypeContraintesClasse::*champ : CardinauxClasse()) {
    PutLE<uint32_t>(AOctets + o, c.*champ);
    o += 4;
  }
  AOctets[cJours] = detail::OctetJoursSemaine(c.JoursConcernesDemiPension);
}

TNetXi* TInstanciateurContraintesClasse::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetContraintesClasse>, &TXiContraintesClasse::StaticClass(),
                             QStringLiteral("CONTRAINTESCLASSE"));
}

}  // namespace kvo
