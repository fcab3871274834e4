#include "data/stored/shared/NetTableTav_EtablissementBase.h"

#include "app/users/ConversionIdentNumero.h"
#include "core/objects/Convertisseurs.h"
#include "data/stored/shared/ServiceTav_EtablissementBase.h"

namespace kvo {

uint32_t TranslaterDansLaBase(TNetBase* ANetBase, const QString& ATranslateur, uint32_t AAncienneValeur) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  // Asked only once present: the dictionary raises for an unknown name.
  return d && d->Get(ATranslateur) ? d->Translater(ATranslateur, AAncienneValeur) : 0;
}

uint32_t NumeroEtablissementBaseDAncienIdent(TNetXiTav* ANetXi, uint32_t AIdentAncien, IPtr<IErreur>& AErreur) {
  const uint32_t ident =
      TranslaterDansLaBase(ANetXi->NetBase(), QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin), AIdentAncien);
  TBaseXiTav* b = ANetXi->BaseXiTav();
  return IdentEnNumeroAvecErreur(b ? b->FEtablissementBase : nullptr, ident, true, 0, false, AErreur, ANetXi->Xi());
}

namespace {

// The fields copied, the establishment's ident to its number (mandatory).
template <bool AAvecCheminSocleEnt>
IPtr<IErreur> DeserialiserEtablissementBase(TBaseXiTav* ABaseXiTav,
                                            const TypeNetEtablissementBaseGenerique<AAvecCheminSocleEnt>& ANet,
                                            TypeEtablissementBase& AArticle) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Rang = ANet.Rang;
  AArticle.Sensible = ANet.Sensible;
  AArticle.DateFichiersSconet = ANet.DateFichiersSconet;
  AArticle.NumeroRNESconet = ANet.NumeroRNESconet;
  AArticle.AnneeScolaireSconet = ANet.AnneeScolaireSconet;
  AArticle.OrigineConstruction = ANet.OrigineConstruction;
  AArticle.CheminExportationQuirane = ANet.CheminExportationQuirane;
  AArticle.NumeroHebergement = ANet.NumeroHebergement;
  AArticle.CheminExportationSocleEnt = ANet.CheminExportationSocleEnt;
  AArticle.NumeroEtablissement =
      IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FEtablissement : nullptr, ANet.IdentEtablissement, true, 0,
                              false, erreur, ABaseXiTav ? ABaseXiTav->FEtablissementBase : nullptr);
  return erreur;
}

}  // namespace

IPtr<IErreur> TNetEtablissementBase::DeserialiserArticle(const TypeNetEtablissementBase& ANet,
                                                         TypeEtablissementBase& AArticle, TypeNetCommande) {
  return DeserialiserEtablissementBase(BaseXiTav(), ANet, AArticle);
}

IPtr<IErreur> TNetEtablissementBase::SerialiserArticle(const TypeEtablissementBase& AArticle,
                                                       TypeNetEtablissementBase& ANet, TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.Rang = AArticle.Rang;
  ANet.Sensible = AArticle.Sensible;
  ANet.DateFichiersSconet = AArticle.DateFichiersSconet;
  ANet.NumeroRNESconet = AArticle.NumeroRNESconet;
  ANet.AnneeScolaireSconet = AArticle.AnneeScolaireSconet;
  ANet.OrigineConstruction = AArticle.OrigineConstruction;
  ANet.CheminExportationQuirane = AArticle.CheminExportationQuirane;
  ANet.NumeroHebergement = AArticle.NumeroHebergement;
  ANet.CheminExportationSocleEnt = AArticle.CheminExportationSocleEnt;
  TBaseXiTav* b = BaseXiTav();
  ANet.IdentEtablissement = NumeroEnIdentAvecErreur(b ? b->FEtablissement : nullptr, AArticle.NumeroEtablissement,
                                                    true, 0, false, erreur, b ? b->FEtablissementBase : nullptr);
  return erreur;
}

IPtr<IErreur> TNetEtablissementBaseAvant1602::DeserialiserArticle(const TypeNetEtablissementBaseAvant1602& ANet,
                                                                  TypeEtablissementBase& AArticle, TypeNetCommande) {
  return DeserialiserEtablissementBase(BaseXiTav(), ANet, AArticle);
}

namespace {
const TypeLecteurNetXi cLecteursEtablissementBase[] = {
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 2}, &CreerNetXi<TNetEtablissementBaseAvant1602>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurEtablissementBase::Lecteurs() { return cLecteursEtablissementBase; }

TNetXi* TInstanciateurEtablissementBase::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursEtablissementBase, &CreerNetXi<TNetEtablissementBase>, ANetBase),
      &TXiEtablissementBase::StaticClass(), QStringLiteral("ETABLISSEMENTBASE"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxEtablissementBase>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxEtablissementBase::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  TXiEtablissementBase* table = BaseXiTav()->FEtablissementBase;
  if (!table || table->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Principal)) return;
  try {
    uint32_t numero = 0;
    ProxyServiceEtablissementBase(BaseXiTav()->ListeProxies())
        ->Creer(TypeRangEtablissement::Et_Principal, QStringLiteral("VARNHOLT"), QString(), numero);
  } catch (...) {
    // Without the service the base simply has no example establishment.
  }
}

}  // namespace kvo
