#include "data/stored/shared/NetTableTav_MetaMatiere.h"

#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_MetaMatiere.h"

namespace kvo {

TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereAvantTavrin(bool ASupprimable, const QString& ALibelle) {
  if (!ASupprimable) return TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  for (TypeOrigineCreationMetaMatiere o : ToutesLesValeurs<TypeOrigineCreationMetaMatiere>{}) {
    if (o == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) continue;
    if (AnsiCompareText(QString::fromUtf8(LibellesMetaMatierePredefinie(o).Libelle), ALibelle) == 0) return o;
  }
  return TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
}

IPtr<IErreur> TypeNetMetaMatiere::Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMetaMatiere);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.OrigineCreation = l.Enumeration<TypeOrigineCreationMetaMatiere>(OffsetOrigineCreation, "OrigineCreation");
  AArticle.Libelle = l.ChaineLarge<30>(OffsetLibelle, "Libelle");
  AArticle.LibelleLong = l.ChaineLarge<50>(OffsetLibelleLong, "LibelleLong");
  AArticle.CouleurMeta = l.Entier(OffsetCouleurMeta);
  return l.Erreur();
}

void TypeNetMetaMatiere::Serialiser(const TypeMetaMatiere& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.Enumeration(OffsetOrigineCreation, AArticle.OrigineCreation);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  e.ChaineLarge(OffsetLibelleLong, AArticle.LibelleLong);
  e.Entier(OffsetCouleurMeta, AArticle.CouleurMeta);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetMetaMatiereQRNAvant12_0_0::Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle,
                                                             TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMetaMatiere);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<30>(OffsetLibelle, "Libelle");
  AArticle.LibelleLong = l.ChaineLarge<50>(OffsetLibelleLong, "LibelleLong");
  AArticle.CouleurMeta = l.Entier(OffsetCouleurMeta);
  AArticle.OrigineCreation =
      OrigineCreationMetaMatiereAvantTavrin(l.Booleen(OffsetSupprimable), AArticle.Libelle.EnChaine());
  return l.Erreur();
}

IPtr<IErreur> TypeNetMetaMatiereQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle,
                                                             TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMetaMatiere);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineAnsi<30>(OffsetLibelle, 30, "Libelle");
  AArticle.LibelleLong = l.ChaineAnsi<50>(OffsetLibelleLong, 50, "LibelleLong");
  AArticle.CouleurMeta = l.Entier(OffsetCouleurMeta);
  AArticle.OrigineCreation =
      OrigineCreationMetaMatiereAvantTavrin(l.Booleen(OffsetSupprimable), AArticle.Libelle.EnChaine());
  return l.Erreur();
}


void GererMetaMatieresPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  TXiMetaMatiere* table = ABaseXi->FMetaMatiere;
  for (TypeOrigineCreationMetaMatiere o : ToutesLesValeurs<TypeOrigineCreationMetaMatiere>{}) {
    if (o == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) continue;
    if (table->NumeroArticleDOrigineCreationSaufUtilisateur(o)) continue;
    const TypeLibellesMetaMatiere libelles = LibellesMetaMatierePredefinie(o);
    const QString libelle = QString::fromUtf8(libelles.Libelle);
    uint32_t numero = table->NumeroArticleDeLibelle(Type_ChaineCourte30(libelle));
    if (!numero && !AChercherSeulement) {
      try {
        IPtr<IServiceMetaMatiere> service;
        ProxyServiceMetaMatiere(ABaseXi->ListeProxies(), service);
        service->Creer(libelle, QString::fromUtf8(libelles.LibelleLong), numero);
      } catch (...) {
        numero = 0;  // the row yields no group
      }
    }
    if (!numero) continue;
    try {
      TypeMetaMatiere m = table->Get(numero);
      m.OrigineCreation = o;
      table->ModifierCS(numero, m);
    } catch (...) {
      // the group stays the user's
    }
  }
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMetaMatiere[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetMetaMatiereQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetMetaMatiereQRNAvant12_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMetaMatiere::Lecteurs() { return cLecteursMetaMatiere; }

TNetXi* TInstanciateurMetaMatiere::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMetaMatiere, &CreerNetXi<TNetMetaMatiere>, ANetBase),
                                    &TXiMetaMatiere::StaticClass(), QStringLiteral("METAMATIERE"), QStringLiteral(".MTM"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxMetaMatiere>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
