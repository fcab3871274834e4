#include "data/stored/shared/NetTableTav_ClassePrev.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/ServiceTav_ClassePrev.h"

namespace kvo {

void TypeNetClassePrev::Lire(IFormatter* AFormatter, TypeNetClassePrev& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
  CodecNetTav::Lire(AFormatter, ANet.IdentNiveau);
}

void TypeNetClassePrev::Ecrire(IFormatter* AFormatter, const TypeNetClassePrev& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentNiveau);
}

uint32_t NumeroNiveauClassePrevDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentNiveau, IPtr<IErreur>& AErreur) {
  return IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FNiveau : nullptr, AIdentNiveau, false, 0, false, AErreur,
                                 ABaseXiTav ? ABaseXiTav->FClassePrev : nullptr);
}

IPtr<IErreur> TNetClassePrev::DeserialiserArticle(const TypeNetClassePrev& ANet, TypeClassePrev& AArticle,
                                                  TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.NumeroNiveau = NumeroNiveauClassePrevDepuisIdent(BaseXiTav(), ANet.IdentNiveau, erreur);
  return erreur;
}

IPtr<IErreur> TNetClassePrev::SerialiserArticle(const TypeClassePrev& AArticle, TypeNetClassePrev& ANet,
                                                TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  TBaseXiTav* b = BaseXiTav();
  ANet.IdentNiveau = NumeroEnIdentAvecErreur(b ? b->FNiveau : nullptr, AArticle.NumeroNiveau, false, 0, false, erreur,
                                             b ? b->FClassePrev : nullptr);
  return erreur;
}

namespace {
const TypeLecteurNetXi cLecteursClassePrev[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetClassePrevKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0}, &CreerNetXi<TNetClassePrevKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurClassePrev::Lecteurs() { return cLecteursClassePrev; }

TNetXi* TInstanciateurClassePrev::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursClassePrev, &CreerNetXi<TNetClassePrev>, ANetBase),
                                    &TXiClassePrev::StaticClass(), QStringLiteral("CLASSEPREV"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxClassePrev>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxClassePrev::GererArticleVide(bool AChercherSeulement) {
  TXiClassePrev* table = BaseXiTav()->FClassePrev;
  if (!table) return;
  uint32_t numero = table->NumeroArticleDeNom(QString());
  if (!numero && !AChercherSeulement) {
    try {
      ProxyServiceClassePrev(BaseXiTav()->ListeProxies())->Creer(QString(), numero);
    } catch (...) {
      // Without the service the table simply has no empty class.
      numero = 0;
    }
  }
  table->SetNumeroArticleVide(numero);
}

}  // namespace kvo
