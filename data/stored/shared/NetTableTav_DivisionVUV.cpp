#include "data/stored/shared/NetTableTav_DivisionVUV.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvo {

using D16 = TypeNetDivisionGEPKVOAvant1600;
using D15 = TypeNetDivisionGEPKVOAvant1500;
static_assert(D16::OffsetEffectif == D16::OffsetNom + 2 + 2 * 16 && D16::OffsetIdentEtablissement == D16::OffsetANFF + 2 + 2 * 4);
static_assert(D16::cTaille == D16::OffsetIdentContrat + 4);
// 3 bytes of padding after the part flag, none after the 8-bit texts' slots.
static_assert(D15::OffsetEffectif == D15::OffsetNom + 1 + D15::CapaciteNom && D15::OffsetIdentProfPrincipal == D15::OffsetPartie + 4);
static_assert(D15::OffsetIdentEtablissement == D15::OffsetANFF + 1 + D15::CapaciteANFF && D15::cTaille == D15::OffsetIdentContrat + 4);

void TypeNetDivisionGEPKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetDivisionGEPKVOAvant1600& ANet,
                                             IPtr<IErreur>& AErreur) {
  TypeDivisionVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Nom = CodecNetTav::LireLarge(AOctets + OffsetNom, 16, AErreur, "Nom");
  c.Effectif = GetLE<uint32_t>(AOctets + OffsetEffectif);
  c.Partie = AOctets[OffsetPartie] != 0;
  c.Traite = AOctets[OffsetTraite] != 0;
  c.ANFF = CodecNetTav::LireLarge(AOctets + OffsetANFF, 4, AErreur, "ANFF");
  ANet.IdentProfPrincipal = GetLE<uint32_t>(AOctets + OffsetIdentProfPrincipal);
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
  ANet.IdentContrat = GetLE<uint32_t>(AOctets + OffsetIdentContrat);
}

void TypeNetDivisionVUV::Encoder(const TypeNetDivisionVUV& ANet, uint8_t* AOctets) {
  const TypeDivisionVUV& c = ANet.Champs;
  PutLE<uint32_t>(AOctets + OffsetIdent, c.Ident);
  CodecNetTav::EcrireLarge(AOctets + OffsetNom, 16, c.Nom.EnChaine());
  PutLE<uint32_t>(AOctets + OffsetEffectif, c.Effectif);
  AOctets[OffsetPartie] = c.Partie ? 1 : 0;
  PutLE<uint32_t>(AOctets + OffsetIdentProfPrincipal, ANet.IdentProfPrincipal);
  AOctets[OffsetTraite] = c.Traite ? 1 : 0;
  CodecNetTav::EcrireLarge(AOctets + OffsetANFF, 4, c.ANFF.EnChaine());
  PutLE<uint32_t>(AOctets + OffsetIdentEtablissement, ANet.IdentEtablissement);
  PutLE<uint32_t>(AOctets + OffsetIdentContrat, ANet.IdentContrat);
}

void TypeNetDivisionGEPKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetDivisionGEPKVOAvant1500& ANet,
                                             IPtr<IErreur>& AErreur) {
  TypeDivisionVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Nom = CodecNetTav::LireCompte8(AOctets + OffsetNom, CapaciteNom, AErreur, "Nom");
  c.Effectif = GetLE<uint32_t>(AOctets + OffsetEffectif);
  c.Partie = AOctets[OffsetPartie] != 0;
  c.Traite = AOctets[OffsetTraite] != 0;
  c.ANFF = CodecNetTav::LireCompte8(AOctets + OffsetANFF, CapaciteANFF, AErreur, "ANFF");
  ANet.IdentProfPrincipal = GetLE<uint32_t>(AOctets + OffsetIdentProfPrincipal);
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
  ANet.IdentContrat = GetLE<uint32_t>(AOctets + OffsetIdentContrat);
}

namespace {

// Everything but the establishment; the contract optional unless asked.
void ConvertirReferencesDivision(TBaseXiTav* ABaseXiTav, TXiClientServeur_* ATable, uint32_t AIdentProfPrincipal,
                                 uint32_t AIdentContrat, bool AContratObligatoire, TypeDivisionVUV& AArticle,
                                 IPtr<IErreur>& AErreur) {
  AArticle.NumeroProfPrincipal = IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FProfesseurVUV : nullptr,
                                                         AIdentProfPrincipal, false, 0, false, AErreur, ATable);
  AArticle.NumeroContrat = IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FContrat : nullptr, AIdentContrat,
                                                   AContratObligatoire, 0, false, AErreur, ATable);
}

}  // namespace

IPtr<IErreur> TNetDivisionVUV::DeserialiserArticle(const TypeNetDivisionVUV& ANet, TypeDivisionVUV& AArticle,
                                                   TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  AArticle = ANet.Champs;
  ConvertirReferencesDivision(b, Xi(), ANet.IdentProfPrincipal, ANet.IdentContrat, false, AArticle, erreur);
  AArticle.NumeroEtablissementBase = IdentEnNumeroAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                             ANet.IdentEtablissement, true, 0, false, erreur, Xi());
  return erreur;
}

// The contract is optional here too: a division may have none, and saving
// it is no error.
IPtr<IErreur> TNetDivisionVUV::SerialiserArticle(const TypeDivisionVUV& AArticle, TypeNetDivisionVUV& ANet,
                                                 TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Champs = AArticle;
  ANet.IdentProfPrincipal = NumeroEnIdentAvecErreur(b ? b->FProfesseurVUV : nullptr, AArticle.NumeroProfPrincipal,
                                                    false, 0, false, erreur, Xi());
  ANet.IdentEtablissement = NumeroEnIdentAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                    AArticle.NumeroEtablissementBase, true, 0, false, erreur, Xi());
  ANet.IdentContrat =
      NumeroEnIdentAvecErreur(b ? b->FContrat : nullptr, AArticle.NumeroContrat, false, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> DeserialiserDivisionVUVAncienne(TNetXiTav* ANetXi, const TypeDivisionVUV& AChamps,
                                              uint32_t AIdentProfPrincipal, uint32_t AIdentEtablissement,
                                              uint32_t AIdentContrat, bool AContratObligatoire,
                                              TypeDivisionVUV& AArticle) {
  IPtr<IErreur> erreur;
  AArticle = AChamps;
  ConvertirReferencesDivision(ANetXi->BaseXiTav(), ANetXi->Xi(), AIdentProfPrincipal, AIdentContrat,
                              AContratObligatoire, AArticle, erreur);
  AArticle.NumeroEtablissementBase = NumeroEtablissementBaseDAncienIdent(ANetXi, AIdentEtablissement, erreur);
  return erreur;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursDivisionVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetDivisionGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetDivisionGEPKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurDivisionVUV::Lecteurs() { return cLecteursDivisionVUV; }

TNetXi* TInstanciateurDivisionVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursDivisionVUV, &CreerNetXi<TNetDivisionVUV>, ANetBase),
                             &TXiDivisionVUV::StaticClass(), QStringLiteral("DIVISIONGEP"));
}

}  // namespace kvo
