#include "data/stored/shared/NetTableTav_Discipline.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

void TypeNetDiscipline::Decoder(const uint8_t* AOctets, TypeNetDiscipline& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireLarge(AOctets + OffsetNom, 8, AErreur, "Nom");
  ANet.IdentDisciplineVUV = GetLE<uint32_t>(AOctets + OffsetIdentDisciplineVUV);
  ANet.Libelle = CodecNetTav::LireLarge(AOctets + OffsetLibelle, 15, AErreur, "Libelle");
}

void TypeNetDiscipline::Encoder(const TypeNetDiscipline& ANet, uint8_t* AOctets) {
  PutLE<uint32_t>(AOctets, ANet.Ident);
  CodecNetTav::EcrireLarge(AOctets + OffsetNom, 8, ANet.Nom);
  PutLE<uint32_t>(AOctets + OffsetIdentDisciplineVUV, ANet.IdentDisciplineVUV);
  CodecNetTav::EcrireLarge(AOctets + OffsetLibelle, 15, ANet.Libelle);
}

void TypeNetDisciplineKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetDisciplineKVOAvant1500& ANet,
                                            IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireCompte8(AOctets + OffsetNom, CapaciteNom, AErreur, "Nom");
  ANet.IdentDisciplineVUV = GetLE<uint32_t>(AOctets + OffsetIdentDisciplineVUV);
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, CapaciteLibelle, AErreur, "Libelle");
}

void TypeNetDisciplineQRNAvant12_0_0::Decoder(const uint8_t* AOctets, TypeNetDisciplineQRNAvant12_0_0& ANet,
                                              IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireLarge(AOctets + OffsetCode, 8, AErreur, "Code");
  ANet.Libelle = CodecNetTav::LireLarge(AOctets + OffsetLibelle, 15, AErreur, "Libelle");
}

void TypeNetDisciplineQRNAvant11_0_0::Decoder(const uint8_t* AOctets, TypeNetDisciplineQRNAvant11_0_0& ANet,
                                              IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Nom = CodecNetTav::LireCompte8(AOctets + OffsetCode, CapaciteCode, AErreur, "Code");
  ANet.Libelle = CodecNetTav::LireCompte8(AOctets + OffsetLibelle, CapaciteLibelle, AErreur, "Libelle");
}

uint32_t NumeroDisciplineVUVDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdent, IPtr<IErreur>& AErreur) {
  return IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FDisciplineVUV : nullptr, AIdent, false, 0, false, AErreur,
                                 ABaseXiTav ? ABaseXiTav->FDiscipline : nullptr);
}

IPtr<IErreur> TNetDiscipline::SerialiserArticle(const TypeDiscipline& AArticle, TypeNetDiscipline& ANet,
                                                TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom.EnChaine();
  ANet.Libelle = AArticle.Libelle.EnChaine();
  TBaseXiTav* b = BaseXiTav();
  ANet.IdentDisciplineVUV = NumeroEnIdentAvecErreur(b ? b->FDisciplineVUV : nullptr, AArticle.NumeroDisciplineVUV,
                                                    false, 0, false, erreur, b ? b->FDiscipline : nullptr);
  return erreur;
}

// --- national disciplines

namespace {
// The wide layouts: the current one, and the one with the flag after it.
IPtr<IErreur> DeserialiserDisciplineVUVLarge(const QByteArray& ANet, int32_t ATaille, TypeDisciplineVUV& AArticle) {
  TLecteurArticleNet l(ANet, ATaille, cNomNetDisciplineVUV);
  AArticle.Ident = l.Cardinal(TypeNetDisciplineVUV::OffsetIdent);
  AArticle.Nom = l.ChaineLarge<5>(TypeNetDisciplineVUV::OffsetNom, "Nom");
  AArticle.Libelle = l.ChaineLarge<10>(TypeNetDisciplineVUV::OffsetLibelle, "Libelle");
  return l.Erreur();
}
}  // namespace

IPtr<IErreur> TypeNetDisciplineVUV::Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle,
                                                 TypeNetCommande) {
  return DeserialiserDisciplineVUVLarge(ANet, Taille, AArticle);
}

void TypeNetDisciplineVUV::Serialiser(const TypeDisciplineVUV& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetDisciplineGEPKVOAvant1600::Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle,
                                                             TypeNetCommande) {
  return DeserialiserDisciplineVUVLarge(ANet, Taille, AArticle);
}

IPtr<IErreur> TypeNetDisciplineGEPKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle,
                                                             TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetDisciplineVUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineAnsi<5>(OffsetNom, 5, "Nom");
  AArticle.Libelle = l.ChaineAnsi<10>(OffsetLibelle, 10, "Libelle");
  return l.Erreur();
}

// --- instantiators

namespace {
const TypeLecteurNetXi cLecteursDiscipline[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetDisciplineKVOAvant1500>},
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetDisciplineQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetDisciplineQRNAvant12_0_0>},
};
const TypeLecteurNetXi cLecteursDisciplineVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetDisciplineGEPKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetDisciplineGEPKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurDiscipline::Lecteurs() { return cLecteursDiscipline; }

TNetXi* TInstanciateurDiscipline::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursDiscipline, &CreerNetXi<TNetDiscipline>, ANetBase),
                             &TXiDiscipline::StaticClass(), QStringLiteral("DISCIPLINE"), QStringLiteral(".DSP"));
}

std::span<const TypeLecteurNetXi> TInstanciateurDisciplineVUV::Lecteurs() { return cLecteursDisciplineVUV; }

TNetXi* TInstanciateurDisciplineVUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursDisciplineVUV, &CreerNetXi<TNetDisciplineVUV>, ANetBase),
                             &TXiDisciplineVUV::StaticClass(), QString::fromLatin1(cNomNetDisciplineVUV));
}

}  // namespace kvo
