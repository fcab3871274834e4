#include "data/stored/shared/NetTableTav_ContraintesProfesseur.h"

namespace kvo {

namespace {

// The eleven Cardinals in their stored order.
std::array<uint32_t TypeContraintesProfesseur::*, 11> CardinauxProfesseur() {
  using T = TypeContraintesProfesseur;
  return {&T::MaxHeuresParJour,
          &T::MaxHeuresMatin,
          &T::MaxHeuresApresMidi,
          &T::MaxMatinsTravailles,
          &T::MaxApresMidisTravailles,
          &T::JoursLibresGarantis,
          &T::DemiJoursLibresGarantis,
          &T::JoursEcourtesAuPlusTotGarantis,
          &T::NombreHeuresEcourteesAuPlusTot,
          &T::JoursEcourtesAuPlusTardGarantis,
          &T::NombreHeuresEcourteesAuPlusTard};
}

}  // namespace

void TypeNetContraintesProfesseur::Decoder(const uint8_t* AOctets, TypeNetContraintesProfesseur& ANet,
                                          IPtr<IErreur>& AErreur) {
  TypeContraintesProfesseur& c = ANet.Contraintes;
  c.Ident = GetLE<uint32_t>(AOctets);
  c.TravailEnDemiJournee = detail::LireBooleen(AOctets[cTravailEnDemiJournee]);
  int32_t o = cCardinaux;
  for (uint32_t TypeContraintesProfesseur::*champ : CardinauxProfesseur()) {
    c.*champ = GetLE<uint32_t>(AOctets + o);
    o += 4;
  }
  c.JoursConcernesDemiPension = detail::LireJoursSemaine(AOctets[cJours], AErreur, "JoursConcernesDemiPension");
}

void TypeNetContraintesProfesseur::Encoder(const TypeNetContraintesProfesseur& ANet, uint8_t* AOctets) {
  const TypeContraintesProfesseur& c = ANet.Contraintes;
  PutLE<uint32_t>(AOctets, c.Ident);
  AOctets[cTravailEnDemiJournee] = c.TravailEnDemiJournee ? 1 : 0;
  int32_t o = cCardinaux;
  for (uint32_t TypeContraintesProfesseur::*champ : CardinauxProfesseur()) {
    PutLE<uint32_t>(AOctets + o, c.*champ);
    o += 4;
  }
  AOctets[cJours] = detail::OctetJoursSemaine(c.JoursConcernesDemiPension);
}

TNetXi* TInstanciateurContraintesProfesseur::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetContraintesProfesseur>,
                             &TXiContraintesProfesseur::StaticClass(), QStringLiteral("CONTRAINTESPROFESSEUR"));
}

}  // namespace kvo
