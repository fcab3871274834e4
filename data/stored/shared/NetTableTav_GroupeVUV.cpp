#include "data/stored/shared/NetTableTav_GroupeVUV.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"

namespace kvo {

using G16 = TypeNetGroupeGEPKVOAvant1600;
using G15 = TypeNetGroupeGEPKVOAvant1500;
static_assert(G16::OffsetEffectif == G16::OffsetNom + 2 + 2 * 16 && G16::OffsetIdentEtablissement == G16::OffsetANFF + 2 + 2 * 4);
static_assert(G16::cTaille == G16::OffsetIdentContrat + 4);
// 3 bytes of padding after the name, 2 after the ANFF code.
static_assert(G15::OffsetEffectif == G15::OffsetNom + 17 + 3 && G15::OffsetIdentEtablissement == G15::OffsetANFF + 5 + 2);
static_assert(G15::cTaille == G15::OffsetIdentContrat + 4);

void TypeNetGroupeGEPKVOAvant1600::Decoder(const uint8_t* AOctets, TypeNetGroupeGEPKVOAvant1600& ANet,
                                           IPtr<IErreur>& AErreur) {
  TypeGroupeVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Nom = CodecNetTav::LireLarge(AOctets + OffsetNom, 16, AErreur, "Nom");
  c.Effectif = GetLE<uint32_t>(AOctets + OffsetEffectif);
  c.Traite = AOctets[OffsetTraite] != 0;
  c.ANFF = CodecNetTav::LireLarge(AOctets + OffsetANFF, 4, AErreur, "ANFF");
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
  ANet.IdentContrat = GetLE<uint32_t>(AOctets + OffsetIdentContrat);
}

void TypeNetGroupeVUV::Encoder(const TypeNetGroupeVUV& ANet, uint8_t* AOctets) {
  const TypeGroupeVUV& c = ANet.Champs;
  PutLE<uint32_t>(AOctets + OffsetIdent, c.Ident);
  CodecNetTav::EcrireLarge(AOctets + OffsetNom, 16, c.Nom.EnChaine());
  PutLE<uint32_t>(AOctets + OffsetEffectif, c.Effectif);
  AOctets[OffsetTraite] = c.Traite ? 1 : 0;
  CodecNetTav::EcrireLarge(AOctets + OffsetANFF, 4, c.ANFF.EnChaine());
  PutLE<uint32_t>(AOctets + OffsetIdentEtablissement, ANet.IdentEtablissement);
  PutLE<uint32_t>(AOctets + OffsetIdentContrat, ANet.IdentContrat);
}

void TypeNetGroupeGEPKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetGroupeGEPKVOAvant1500& ANet,
                                           IPtr<IErreur>& AErreur) {
  TypeGroupeVUV& c = ANet.Champs;
  c.Ident = GetLE<uint32_t>(AOctets + OffsetIdent);
  c.Nom = CodecNetTav::LireCompte8(AOctets + OffsetNom, 16, AErreur, "Nom");
  c.Effectif = GetLE<uint32_t>(AOctets + OffsetEffectif);
  c.Traite = AOctets[OffsetTraite] != 0;
  c.ANFF = CodecNetTav::LireCompte8(AOctets + OffsetANFF, 4, AErreur, "ANFF");
  ANet.IdentEtablissement = GetLE<uint32_t>(AOctets + OffsetIdentEtablissement);
  ANet.IdentContrat = GetLE<uint32_t>(AOctets + OffsetIdentContrat);
}

IPtr<IErreur> TNetGroupeVUV::DeserialiserArticle(const TypeNetGroupeVUV& ANet, TypeGroupeVUV& AArticle,
                                                 TypeNetCommande) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  AArticle = ANet.Champs;
  AArticle.NumeroEtablissementBase = IdentEnNumeroAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                             ANet.IdentEtablissement, true, 0, false, erreur, Xi());
  AArticle.NumeroContrat =
      IdentEnNumeroAvecErreur(b ? b->FContrat : nullptr, ANet.IdentContrat, true, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> TNetGroupeVUV::SerialiserArticle(const TypeGroupeVUV& AArticle, TypeNetGroupeVUV& ANet, TypeNetCommande,
                                               uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Champs = AArticle;
  ANet.IdentEtablissement = NumeroEnIdentAvecErreur(b ? b->FEtablissementBase : nullptr,
                                                    AArticle.NumeroEtablissementBase, true, 0, false, erreur, Xi());
  ANet.IdentContrat =
      NumeroEnIdentAvecErreur(b ? b->FContrat : nullptr, AArticle.NumeroContrat, true, 0, false, erreur, Xi());
  return erreur;
}

IPtr<IErreur> DeserialiserGroupeVUVAncien(TNetXiTav* ANetXi, const TypeGroupeVUV& AChamps, uint32_t AIdentEtablissement,
                                          uint32_t AIdentContrat, bool AContratObligatoire, TypeGroupeVUV& AArticle) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = ANetXi->BaseXiTav();
  AArticle = AChamps;
  AArticle.NumeroEtablissementBase = NumeroEtablissementBaseDAncienIdent(ANetXi, AIdentEtablissement, erreur);
  AArticle.NumeroContrat = IdentEnNumeroAvecErreur(b ? b->FContrat : nullptr, AIdentContrat, AContratObligatoire, 0,
                                                   false, erreur, ANetXi->Xi());
  return erreur;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursGroupeVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetGroupeGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetGroupeGEPKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurGroupeVUV::Lecteurs() { return cLecteursGroupeVUV; }

TNetXi* TInstanciateurGroupeVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursGroupeVUV, &CreerNetXi<TNetGroupeVUV>, ANetBase),
                             &TXiGroupeVUV::StaticClass(), QStringLiteral("GROUPEGEP"));
}

}  // namespace kvo
