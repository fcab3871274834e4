#include "data/stored/shared/NetTableTav_Contrat.h"

#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ServiceTav_Contrat.h"

namespace kvo {

static_assert(TypeNetContrat::Taille == TypeNetContrat::OffsetLabelLong + 2 + 2 * 40);
static_assert(TypeNetContratKVOAvant1500::Taille ==
              TypeNetContratKVOAvant1500::OffsetLabelLong + 1 + TypeNetContratKVOAvant1500::CapaciteLabelLong);

IPtr<IErreur> TypeNetContrat::Deserialiser(const QByteArray& ANet, TypeContrat& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetContrat);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<1>(OffsetCode, "Code");
  AArticle.CodeGestion = l.ChaineLarge<2>(OffsetCodeGestion, "CodeGestion");
  AArticle.LabelCourt = l.ChaineLarge<10>(OffsetLabelCourt, "LabelCourt");
  AArticle.LabelLong = l.ChaineLarge<40>(OffsetLabelLong, "LabelLong");
  return l.Erreur();
}

void TypeNetContrat::Serialiser(const TypeContrat& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.ChaineLarge(OffsetCodeGestion, AArticle.CodeGestion);
  e.ChaineLarge(OffsetLabelCourt, AArticle.LabelCourt);
  e.ChaineLarge(OffsetLabelLong, AArticle.LabelLong);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetContratKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeContrat& AArticle,
                                                       TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetContrat);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineAnsi<1>(OffsetCode, 1, "Code");
  AArticle.CodeGestion = l.ChaineAnsi<2>(OffsetCodeGestion, 2, "CodeGestion");
  AArticle.LabelCourt = l.ChaineAnsi<10>(OffsetLabelCourt, 10, "LabelCourt");
  AArticle.LabelLong = l.ChaineAnsi<40>(OffsetLabelLong, CapaciteLabelLong, "LabelLong");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursContrat[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetContratKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurContrat::Lecteurs() { return cLecteursContrat; }

TNetXi* TInstanciateurContrat::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursContrat, &CreerNetXi<TNetContrat>, ANetBase),
                                    &TXiContrat::StaticClass(), QStringLiteral("CONTRAT"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxContrat>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxContrat::GererArticleVide(bool AChercherSeulement) {
  TXiContrat* table = BaseXiTav()->FContrat;
  if (!table) return;
  uint32_t numero = table->NumeroArticleDeCode(Type_ChaineCourte1());
  if (!numero && !AChercherSeulement) {
    try {
      ProxyServiceContrat(BaseXiTav()->ListeProxies())->Creer(QString(), numero);
    } catch (...) {
      // Without the service the table simply has no empty contract.
      numero = 0;
    }
  }
  table->SetNumeroArticleVide(numero);
}

}  // namespace kvo
