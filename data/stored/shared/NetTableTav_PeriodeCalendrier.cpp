#include "data/stored/shared/NetTableTav_PeriodeCalendrier.h"

#include "app/base/PaysDistribution.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_PeriodeCalendrier.h"

namespace kvo {

namespace {

struct TypeLibellesPeriodes {
  const char* Trimestres[3];
  const char* Semestres[2];
};

const TypeLibellesPeriodes& LibellesPeriodes(TypePaysDistribution APays) {
  static constexpr TypeLibellesPeriodes italie{{"Trimestre 1", "Trimestre 2", "Trimestre 3"},
                                               {"Quadrimestre 1", "Quadrimestre 2"}};
  static constexpr TypeLibellesPeriodes paysBas{{"Trimester 1", "Trimester 2", "Trimester 3"},
                                                {"Semestre 1", "Semestre 2"}};
  static constexpr TypeLibellesPeriodes angleterre{{"Term 1", "Term 2", "Term 3"}, {"Semester 1", "Semester 2"}};
  static constexpr TypeLibellesPeriodes autres{{"Trimestre 1", "Trimestre 2", "Trimestre 3"},
                                               {"Semestre 1", "Semestre 2"}};
  switch (APays) {
    case TypePaysDistribution::ITALIE: return italie;
    case TypePaysDistribution::PAYSBAS: return paysBas;
    case TypePaysDistribution::ANGLETERRE: return angleterre;
    default: return autres;
  }
}

// "1" to "52", no sign, blank or leading zero.
bool EstNumeroDeSemaine(const QString& ATexte) {
  if (ATexte.isEmpty() || ATexte.size() > 2 || ATexte[0] == u'0') return false;
  int n = 0;
  for (QChar c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n >= 1 && n <= 52;
}

}  // namespace

TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeCalendrierAvantTavrin(const QString& ALibelleRacine) {
  using enum TypeOrigineCreationPeriodeCalendrier;
  auto egal = [&ALibelleRacine](const char* ATexte) {
    return AnsiCompareText(ALibelleRacine, QString::fromUtf8(ATexte)) == 0;
  };
  if (egal(cLibellePeriodeAnneeComplete)) return OCPC_Pre_AnneeComplete;
  const TypeLibellesPeriodes& l = LibellesPeriodes(GetPaysDistribution());
  for (const char* t : l.Trimestres)
    if (egal(t)) return OCPC_Expl_Trimestriel;
  for (const char* s : l.Semestres)
    if (egal(s)) return OCPC_Expl_Semestriel;
  if (egal("F") || EstNumeroDeSemaine(ALibelleRacine)) return OCPC_Expl_Hebdo;
  return OCPC_Utilisateur;
}

IPtr<IErreur> TypeNetPeriodeCalendrier::Deserialiser(const QByteArray& ANet, TypePeriodeCalendrier& AArticle,
                                                     TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPeriodeCalendrier);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.OrigineCreation = l.Enumeration<TypeOrigineCreationPeriodeCalendrier>(OffsetOrigineCreation, "OrigineCreation");
  AArticle.Libelle = l.ChaineLarge<25>(OffsetLibelle, "Libelle");
  AArticle.DomainePeriode = l.Domaine(OffsetDomainePeriode);
  AArticle.Abreviation = l.ChaineLarge<2>(OffsetAbreviation, "Abreviation");
  AArticle.LibelleRacine = l.ChaineLarge<25>(OffsetLibelleRacine, "LibelleRacine");
  AArticle.Couleur = l.Entier(OffsetCouleur);
  AArticle.EstCloturee = l.Booleen(OffsetEstCloturee);
  return l.Erreur();
}

void TypeNetPeriodeCalendrier::Serialiser(const TypePeriodeCalendrier& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.Enumeration(OffsetOrigineCreation, AArticle.OrigineCreation);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  e.Domaine(OffsetDomainePeriode, AArticle.DomainePeriode);
  e.ChaineLarge(OffsetAbreviation, AArticle.Abreviation);
  e.ChaineLarge(OffsetLibelleRacine, AArticle.LibelleRacine);
  e.Entier(OffsetCouleur, AArticle.Couleur);
  e.Booleen(OffsetEstCloturee, AArticle.EstCloturee);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetPeriodeCalendrierKVOAvant1600::Deserialiser(const QByteArray& ANet,
                                                                 TypePeriodeCalendrier& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPeriodeCalendrier);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<25>(OffsetLibelle, "Libelle");
  AArticle.DomainePeriode = l.Domaine(OffsetDomainePeriode);
  AArticle.Abreviation = l.ChaineLarge<2>(OffsetAbreviation, "Abreviation");
  AArticle.LibelleRacine = l.ChaineLarge<25>(OffsetLibelleRacine, "LibelleRacine");
  AArticle.Couleur = l.Entier(OffsetCouleur);
  AArticle.EstCloturee = l.Booleen(OffsetEstCloturee);
  AArticle.OrigineCreation = OrigineCreationPeriodeCalendrierAvantTavrin(AArticle.LibelleRacine.EnChaine());
  return l.Erreur();
}

IPtr<IErreur> TypeNetPeriodeCalendrierKVOAvant1500::Deserialiser(const QByteArray& ANet,
                                                                 TypePeriodeCalendrier& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPeriodeCalendrier);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineAnsi<25>(OffsetLibelle, 25, "Libelle");
  // The weeks of the set, through the domain's own operations.
  AArticle.DomainePeriode = l.DomaineHebdomadaire(OffsetDomainePeriode);
  AArticle.Abreviation = l.ChaineAnsi<2>(OffsetAbreviation, 2, "Abreviation");
  AArticle.LibelleRacine = l.ChaineAnsi<25>(OffsetLibelleRacine, 25, "LibelleRacine");
  AArticle.Couleur = l.Entier(OffsetCouleur);
  AArticle.EstCloturee = l.Booleen(OffsetEstCloturee);
  AArticle.OrigineCreation = OrigineCreationPeriodeCalendrierAvantTavrin(AArticle.LibelleRacine.EnChaine());
  return l.Erreur();
}


uint32_t GererPeriodeAnneeComplete(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationPeriodeCalendrier;
  TXiPeriodeCalendrier* table = ABaseXi->FPeriodeCalendrier;
  uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(OCPC_Pre_AnneeComplete);
  if (!numero && !AChercherSeulement) {
    try {
      IPtr<IServicePeriodeCalendrier> service;
      ProxyServicePeriodeCalendrier(ABaseXi->ListeProxies(), service);
      const TypeDomaine annee = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(1, 52));
      service->Creer(OCPC_Pre_AnneeComplete, QString::fromUtf8(cLibellePeriodeAnneeComplete), annee.FSemaines, 0,
                     numero);
    } catch (...) {
      // the number stays as the call left it
    }
  }
  table->Affecter_NumeroAnneeComplete(numero);
  return numero;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursPeriodeCalendrier[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetPeriodeCalendrierKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetPeriodeCalendrierKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurPeriodeCalendrier::Lecteurs() { return cLecteursPeriodeCalendrier; }

TNetXi* TInstanciateurPeriodeCalendrier::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursPeriodeCalendrier, &CreerNetXi<TNetPeriodeCalendrier>, ANetBase),
                                    &TXiPeriodeCalendrier::StaticClass(), QStringLiteral("PERIODECALENDRIER"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxPeriodeCalendrier>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
