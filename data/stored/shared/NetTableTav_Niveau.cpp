#include "data/stored/shared/NetTableTav_Niveau.h"

#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ServiceTav_Niveau.h"

namespace kvo {

// --- records

namespace {

// The formatter's scalar reads and writes that fail raise the bare file errors.
void Lu(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionLectureFichier();
}
void Ecrit(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionEcritureFichier();
}

}  // namespace

void TypeNetNiveau::Lire(IFormatter* AFormatter, TypeNetNiveau& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
  CodecNetTav::LireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Lire(AFormatter, ANet.TexteInformatif);
  Lu(AFormatter->ReadBool(ANet.PublierTexteInformatif));
}

void TypeNetNiveau::Ecrire(IFormatter* AFormatter, const TypeNetNiveau& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
  CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineCreation);
  CodecNetTav::Ecrire(AFormatter, ANet.TexteInformatif);
  Ecrit(AFormatter->WriteBool(ANet.PublierTexteInformatif));
}

std::span<const TypeLibelleOrigine<TypeOrigineCreationNiveau>> LibellesOrigineNiveauAvantTavrin() {
  using enum TypeOrigineCreationNiveau;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationNiveau> rangees[] = {
      {"6EME", OCN_Pre_6EME}, {"5EME", OCN_Pre_5EME}, {"4EME", OCN_Pre_4EME},          {"3EME", OCN_Pre_3EME},
      {"2ND", OCN_Pre_2ND},   {"1ERE", OCN_Pre_1ERE}, {"TERMINALE", OCN_Pre_TERMINALE}};
  return rangees;
}

TypeOrigineCreationNiveau OrigineCreationNiveauAvantTavrin(const QString& ALibelle) {
  return OrigineDeLibelle<TypeOrigineCreationNiveau>(LibellesOrigineNiveauAvantTavrin(), ALibelle);
}

namespace {

// The grade-book layouts also carry the informative text and its flag;
// those of this product leave them empty and unpublished.
template <class L>
IPtr<IErreur> DeserialiserNiveauAncien(const QByteArray& ANet, TypeNiveau& AArticle, bool ALarge) {
  TLecteurArticleNet l(ANet, L::Taille, cNomNetNiveau);
  AArticle.Ident = l.Cardinal(L::OffsetIdent);
  AArticle.Libelle = ALarge ? l.TexteLarge(L::OffsetLibelle, 10, "Libelle") : l.TexteAnsi(L::OffsetLibelle, 10, "Libelle");
  AArticle.OrigineCreation = OrigineCreationNiveauAvantTavrin(AArticle.Libelle);
  AArticle.TexteInformatif.clear();
  AArticle.PublierTexteInformatif = false;
  if constexpr (requires { L::OffsetTexteInformatif; }) {
    AArticle.TexteInformatif = ALarge ? l.TexteLarge(L::OffsetTexteInformatif, 255, "TexteInformatif")
                                      : l.TexteAnsi(L::OffsetTexteInformatif, 255, "TexteInformatif");
    AArticle.PublierTexteInformatif = l.Booleen(L::OffsetPublierTexteInformatif);
  }
  return l.Erreur();
}

}  // namespace

IPtr<IErreur> TypeNetNiveauQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle,
                                                        TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  return DeserialiserNiveauAncien<TypeNetNiveauQRNAvant11_0_0>(ANet, AArticle, false);
}

IPtr<IErreur> TypeNetNiveauQRNAvant12_0_0::Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle,
                                                        TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  return DeserialiserNiveauAncien<TypeNetNiveauQRNAvant12_0_0>(ANet, AArticle, true);
}

IPtr<IErreur> TypeNetNiveauKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande) {
  return DeserialiserNiveauAncien<TypeNetNiveauKVOAvant1500>(ANet, AArticle, false);
}

IPtr<IErreur> TypeNetNiveauKVOAvant1600::Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande) {
  return DeserialiserNiveauAncien<TypeNetNiveauKVOAvant1600>(ANet, AArticle, true);
}

// --- TNetNiveau

IPtr<IErreur> TNetNiveau::DeserialiserArticle(const TypeNetNiveau& ANet, TypeNiveau& AArticle,
                                              TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = ANet.OrigineCreation;
  AArticle.Libelle = ANet.Libelle;
  AArticle.TexteInformatif = ANet.TexteInformatif;
  AArticle.PublierTexteInformatif = ANet.PublierTexteInformatif;
  return nullptr;
}

IPtr<IErreur> TNetNiveau::SerialiserArticle(const TypeNiveau& AArticle, TypeNetNiveau& ANet,
                                            TypeNetCommande ACommande, uint32_t) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = AArticle.OrigineCreation;
  ANet.Libelle = AArticle.Libelle;
  ANet.TexteInformatif = AArticle.TexteInformatif;
  ANet.PublierTexteInformatif = AArticle.PublierTexteInformatif;
  return nullptr;
}

// --- instantiator

namespace {

// The bounds of this product's rows have three numbers, as the files before
// 15 and 16 were told apart.
const TypeLecteurNetXi cLecteursNiveau[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetNiveauQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0}, &CreerNetXi<TNetNiveauQRNAvant12_0_0>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 0}, &CreerNetXi<TNetNiveauKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0}, &CreerNetXi<TNetNiveauKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurNiveau::Lecteurs() { return cLecteursNiveau; }

TNetXi* TInstanciateurNiveau::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursNiveau, &CreerNetXi<TNetNiveau>, ANetBase),
                                    &TXiNiveau::StaticClass(), QStringLiteral("NIVEAU"), QStringLiteral(".NIV"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxNiveau>(ANetBase->BaseXi())));
  return net;
}

// --- built-in levels

void TGestionnaireArticlesInitiauxNiveau::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiNiveau* table = BaseXiTav()->FNiveau;
  if (!table) return;
  for (TypeOrigineCreationNiveau o : ToutesLesValeurs<TypeOrigineCreationNiveau>{}) {
    if (o == TypeOrigineCreationNiveau::OCN_Utilisateur) continue;
    const uint32_t numero = TrouverOuAdopterPreExistant<TXiNiveau, IServiceNiveau>(
        table, BaseXiTav()->ListeProxies(), o, LibelleNiveauPredefini(o), AChercherSeulement);
    table->AjouterNiveauPredefini(uint8_t(o), numero);
  }
}

}  // namespace kvo
