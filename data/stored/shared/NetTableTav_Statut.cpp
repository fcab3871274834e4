#include "data/stored/shared/NetTableTav_Statut.h"

#include "app/base/PaysDistribution.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ServiceTav_Statut.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationStatutProfesseur>> LibellesOrigineStatutAvantTavrin() {
  using enum TypeOrigineCreationStatutProfesseur;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationStatutProfesseur> italie[] = {
      {"Titolare", OCST_Pre_Definitif}, {"Provvisorio", OCST_Pre_Provisoire}};
  static constexpr TypeLibelleOrigine<TypeOrigineCreationStatutProfesseur> angleterre[] = {
      {"Definitive", OCST_Pre_Definitif}, {"Temporary", OCST_Pre_Provisoire}};
  static constexpr TypeLibelleOrigine<TypeOrigineCreationStatutProfesseur> autres[] = {
      {"Définitif", OCST_Pre_Definitif}, {"Provisoire", OCST_Pre_Provisoire}};
  switch (GetPaysDistribution()) {
    case TypePaysDistribution::ITALIE: return italie;
    case TypePaysDistribution::ANGLETERRE: return angleterre;
    default: return autres;
  }
}

IPtr<IErreur> TypeNetStatut::Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetStatut);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.OrigineCreation = l.Enumeration<TypeOrigineCreationStatutProfesseur>(OffsetOrigineCreation, "OrigineCreation");
  AArticle.Libelle = l.ChaineLarge<50>(OffsetLibelle, "Libelle");
  AArticle.Statut = l.Enumeration<TypeStatutProfesseur>(OffsetStatut, "Statut");
  return l.Erreur();
}

void TypeNetStatut::Serialiser(const TypeStatut& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.Enumeration(OffsetOrigineCreation, AArticle.OrigineCreation);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  e.Enumeration(OffsetStatut, AArticle.Statut);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetStatutKVOAvant1600::Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetStatut);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<50>(OffsetLibelle, "Libelle");
  AArticle.Statut = l.Enumeration<TypeStatutProfesseur>(OffsetStatut, "Statut");
  AArticle.OrigineCreation = OrigineDeLibelle(LibellesOrigineStatutAvantTavrin(), AArticle.Libelle.EnChaine());
  return l.Erreur();
}

IPtr<IErreur> TypeNetStatutKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetStatut);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineAnsi<50>(OffsetLibelle, 50, "Libelle");
  AArticle.Statut = l.Enumeration<TypeStatutProfesseur>(OffsetStatut, "Statut");
  AArticle.OrigineCreation = OrigineDeLibelle(LibellesOrigineStatutAvantTavrin(), AArticle.Libelle.EnChaine());
  return l.Erreur();
}


void GererStatutsPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationStatutProfesseur;
  struct Ligne {
    TypeOrigineCreationStatutProfesseur Origine;
    TypeStatutProfesseur Statut;
    QString Libelle;
  };
  const Ligne lignes[] = {
      {OCST_Pre_Definitif, TypeStatutProfesseur::STP_Definitif, TexteTraduisible("WinStatutDefinitif", "Définitif")},
      {OCST_Pre_Provisoire, TypeStatutProfesseur::STP_Provisoire, TexteTraduisible("WinStatutProvisoire", "Provisoire")}};
  for (const Ligne& l : lignes) {
    const QString libelle = Type_ChaineCourte50(l.Libelle).EnChaine();
    TrouverOuAdopterPreExistantPar(ABaseXi->FStatut, l.Origine, libelle, AChercherSeulement, [&] {
      IPtr<IServiceStatut> service;
      ProxyServiceStatut(ABaseXi->ListeProxies(), service);
      uint32_t numero = 0;
      service->Creer(libelle, l.Statut, l.Origine, numero);
      return numero;
    });
  }
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursStatut[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetStatutKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetStatutKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurStatut::Lecteurs() { return cLecteursStatut; }

TNetXi* TInstanciateurStatut::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursStatut, &CreerNetXi<TNetStatut>, ANetBase),
                                    &TXiStatut::StaticClass(), QString::fromLatin1(cNomNetStatut));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxStatut>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
