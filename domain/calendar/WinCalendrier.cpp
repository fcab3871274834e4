#include "domain/calendar/WinCalendrier.h"

#include <algorithm>

#include "app/base/ChainesRessources.h"
#include "core/objects/Traduction.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinDomaine.h"

namespace kvo {

namespace {

TypeRessourceRefuseCalendrier GRessourceRefuseCalendrier = nullptr;

}  // namespace

TypeRessourceRefuseCalendrier DefinirRessourceRefuseCalendrier(TypeRessourceRefuseCalendrier AVerification) {
  return std::exchange(GRessourceRefuseCalendrier, AVerification);
}

std::vector<uint32_t> TCalendrier::ListePeriodesCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return {};
  return base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
      ANumeroCalendrier, AAnneeCompleteEnPlus);
}

// --- calendars

QString StrNomCalendrierDeNumero(uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeCalendrier* c = base ? base->FCalendrier->Contenu(ANumeroCalendrier) : nullptr;
  return c ? c->Libelle.EnChaine() : QString();
}

QString LibelleModeleCalendrier(TypeModeleCalendrier AModele) {
  switch (AModele) {
    case TypeModeleCalendrier::Trimestriel: return TraduireCle(QStringLiteral("WinCalendrierTrimestriel"));
    case TypeModeleCalendrier::Semestriel: return TraduireCle(QStringLiteral("WinCalendrierSemestriel"));
    case TypeModeleCalendrier::Hebdomadaire: return ChaineRessource(TChaineRessource::WinCalendrier_SHebdomadaire);
    case TypeModeleCalendrier::Personnalise: return TraduireCle(QStringLiteral("WinCalendrierPersonnalise"));
  }
  return QString();
}

QString LibelleModeleCalendrierDeNumero(uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeCalendrier* c = base ? base->FCalendrier->Contenu(ANumeroCalendrier) : nullptr;
  return c ? LibelleModeleCalendrier(c->ModeleCalendrier) : QString();
}

QString LibelleModeleCalendrierCourant() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? LibelleModeleCalendrierDeNumero(base->FCalendrier->NumeroArticleCourant()) : QString();
}

bool EstCalendrierPersonnalise(uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeCalendrier* c = base ? base->FCalendrier->Contenu(ANumeroCalendrier) : nullptr;
  return c && c->ModeleCalendrier == TypeModeleCalendrier::Personnalise;
}

bool EstCalendrierCourantPersonnalise() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && EstCalendrierPersonnalise(base->FCalendrier->NumeroArticleCourant());
}

namespace {

// One course alone: its potential weeks are whole periods of the calendar
// and no resource refuses the calendar.
bool CoursSeulCompatible(TBaseXiKVO* ABase, uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) return true;
  const TypeDomaine potentiel = c->DomainePotentiel * DomaineComplet;
  const TypeDomaine periodes =
      ANumeroCalendrier
          ? ABase->FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(potentiel, ANumeroCalendrier)
          : DomaineComplet;
  if (!(potentiel == periodes)) return false;
  return !(GRessourceRefuseCalendrier && GRessourceRefuseCalendrier(ANumeroCours, ANumeroCalendrier));
}

bool CoursCompatible(TBaseXiKVO* ABase, uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c) return true;
  if (c->Parente == TypeParenteCours::CoursFils) {
    ANumeroCours = c->NumeroCoursPere;
    c = ABase->FCours->Contenu(ANumeroCours);
    if (!c) return true;
  }
  if (c->Parente == TypeParenteCours::CoursPere)
    for (uint32_t f : ABase->FCours->ListeFils(ANumeroCours))
      if (!CoursSeulCompatible(ABase, f, ANumeroCalendrier)) return false;
  return CoursSeulCompatible(ABase, ANumeroCours, ANumeroCalendrier);
}

bool SuitUnCalendrier(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

}  // namespace

bool CoursCompatibleAvecCalendrier(uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  return !base || CoursCompatible(base, ANumeroCours, ANumeroCalendrier);
}

bool CoursCourantIncompatibleAvecCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const uint32_t n = base->FCours->NumeroArticleCourant();
  const TypeCours* c = base->FCours->Contenu(n);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  return !CoursCompatible(base, n, ANumeroCalendrier);
}

bool RessourceAccepteCalendrier(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                bool AVerifierSemaines, const TypeDomaine& ADomaine, uint32_t AAutreRessource) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FCalendrier->NombreArticles() <= 1 || !SuitUnCalendrier(AGenre)) return true;
  TRequetesRessource* ressources = base->FRequetesRessource;
  TRequetesDomaines* domaines = base->FRequetesDomaines;
  const uint32_t nouveau = ressources->NumeroCalendrier(AGenre, ANumeroRessource);
  for (uint32_t r : base->FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeRelationCoursRessource* relation = base->FRelationCoursRessource->Contenu(r);
    if (!relation || !SuitUnCalendrier(relation->GenreRessource)) continue;
    const uint32_t calendrier = ressources->NumeroCalendrier(relation->GenreRessource, relation->NumeroRessource);
    if (relation->GenreRessource == AGenre && relation->NumeroRessource == AAutreRessource) {
      const TypeDomaine semaines = relation->DomaineRelation * DomaineComplet;
      if (semaines <= domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(semaines, calendrier)) continue;
    }
    if (calendrier != nouveau) return false;
  }
  const TypeCours* cours = base->FCours->Contenu(ANumeroCours);
  if (!AVerifierSemaines || !cours || cours->DomainePotentiel == DomaineComplet) return true;
  const TEtatDomaine& etat = EtatDomaine();
  const uint32_t calendrierCours = cours->NumeroCalendrier;
  const TypeDomaine affiches = etat.DomaineAffichage - domaines->DomaineClotureDuCalendrier(calendrierCours);
  const TypeDomaine cloturesNouveau = domaines->DomaineClotureDuCalendrier(nouveau);
  if (!CoursCompatible(base, ANumeroCours, nouveau)) {
    const TypeDomaine periodes = domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
        etat.DomaineDuCalendrier(calendrierCours), nouveau);
    if (!(periodes == affiches) || !(periodes * cloturesNouveau).EstVide()) return false;
  }
  return (domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(affiches, nouveau) * cloturesNouveau).EstVide();
}

// --- periods

namespace {

bool AccederPeriode(uint32_t ANumeroCalendrier, const std::function<bool(TXiPeriodeCalendrier*, uint32_t)>& ATest) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  for (uint32_t p : TCalendrier::ListePeriodesCalendrier(ANumeroCalendrier, false))
    if (ATest(base->FPeriodeCalendrier, p)) return base->FPeriodeCalendrier->AccederParNumero(p);
  return false;
}

}  // namespace

bool AccederPeriodeDeCalendrierContenantSemaine(uint32_t ANumeroCalendrier, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return false;
  return AccederPeriode(ANumeroCalendrier, [ASemaine](TXiPeriodeCalendrier* T, uint32_t P) {
    return T->EstconcerneeParLaSemaine(P, uint32_t(ASemaine));
  });
}

bool AccederPeriodeDeCalendrierCommencantSemaine(uint32_t ANumeroCalendrier, int32_t ASemaine) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return false;
  return AccederPeriode(ANumeroCalendrier, [ASemaine](TXiPeriodeCalendrier* T, uint32_t P) {
    return T->APourPremiereSemaine(P, uint32_t(ASemaine));
  });
}

bool PeriodePartageeOuAnneeComplete(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FPeriodeCalendrier->Existe(ANumeroPeriode)) return false;
  return ANumeroPeriode == base->FPeriodeCalendrier->NumeroAnneeComplete() ||
         base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(ANumeroPeriode)
                 .size() > 1;
}

uint32_t RangPeriodeDansCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode) {
  const std::vector<uint32_t> periodes = TCalendrier::ListePeriodesCalendrier(ANumeroCalendrier, false);
  const auto it = std::find(periodes.begin(), periodes.end(), ANumeroPeriode);
  return it == periodes.end() ? 0 : uint32_t(it - periodes.begin() + 1);
}

TypeDomaine DomainePeriodeCalendrier(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypePeriodeCalendrier* p = base ? base->FPeriodeCalendrier->Contenu(ANumeroPeriode) : nullptr;
  return p ? p->DomainePeriode : DomaineVide;
}

std::vector<uint32_t> AlternancesPropresDePeriode(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return {};
  std::vector<uint32_t> r =
      base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosAlternancesDePeriodeCalendrierDansCalendrier(
          ANumeroPeriode, ANumeroCalendrier);
  if (r.empty())
    for (uint32_t a : *base->FAlternance) {
      r.push_back(a);
      break;
    }
  return r;
}

uint32_t AlternanceUniqueDePeriode(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return cPasDAlternanceUnique;
  std::vector<uint32_t> propres = AlternancesPropresDePeriode(ANumeroPeriode, ANumeroCalendrier);
  if (propres.size() == 1) return propres.front();
  if (propres.empty()) return cPasDAlternanceUnique;
  std::vector<uint32_t> annee =
      base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosAlternancesDePeriodeCalendrierDansCalendrier(
          base->FPeriodeCalendrier->NumeroAnneeComplete(), 0);
  std::sort(propres.begin(), propres.end());
  std::sort(annee.begin(), annee.end());
  if (propres != annee) return cPasDAlternanceUnique;
  uint32_t h = 0;
  if (base->FAlternance->ExisteParCode(Type_ChaineCourte3(TraduireCle(QStringLiteral("WinAlternanceH"))), h)) return h;
  return cPasDAlternanceUnique;
}

uint32_t AlternanceUniqueDePeriodeCourante(uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? AlternanceUniqueDePeriode(base->FPeriodeCalendrier->NumeroArticleCourant(), ANumeroCalendrier)
              : cPasDAlternanceUnique;
}

bool EstDomaineAnneeComplete(const TypeDomaine& ADomaine) { return ADomaine == DomaineComplet; }

bool PeriodeDuModeleDuCalendrier(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const TypeCalendrier* c = base->FCalendrier->Contenu(ANumeroCalendrier);
  const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(ANumeroPeriode);
  if (!c || !p || c->ModeleCalendrier == TypeModeleCalendrier::Personnalise) return false;
  if (!base->FRelationAlternancePeriodeCalendrierCalendrier->LaPeriodeCalendrierAppartientAucalendrier(
          ANumeroPeriode, ANumeroCalendrier))
    return false;
  const TypePeriodeCalendrier* annee = base->FPeriodeCalendrier->Contenu(base->FPeriodeCalendrier->NumeroAnneeComplete());
  const QString racine = p->LibelleRacine.EnChaine();
  if (annee && racine == annee->Libelle.EnChaine()) return false;
  if (racine != p->Libelle.EnChaine()) return false;
  using enum TypeOrigineCreationPeriodeCalendrier;
  return (c->ModeleCalendrier == TypeModeleCalendrier::Trimestriel && p->OrigineCreation == OCPC_Expl_Trimestriel) ||
         (c->ModeleCalendrier == TypeModeleCalendrier::Semestriel && p->OrigineCreation == OCPC_Expl_Semestriel);
}

bool PeriodeCalendrierVerifie(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypePeriodeCalendrier* p = base ? base->FPeriodeCalendrier->Contenu(ANumeroPeriode) : nullptr;
  return p && p->EstCloturee;
}

bool PeriodesDUneSeuleQuinzaine(uint32_t ANumeroCalendrier, std::vector<uint32_t>& APeriodes) {
  APeriodes.clear();
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const TypeDomainesFrequences& f = base->FParametresAnnee->FDomainesFrequences;
  std::vector<uint32_t> candidates;
  if (ANumeroCalendrier)
    candidates = TCalendrier::ListePeriodesCalendrier(ANumeroCalendrier, true);
  else
    for (uint32_t p : *base->FPeriodeCalendrier) candidates.push_back(p);
  for (uint32_t p : candidates) {
    const TypePeriodeCalendrier* periode = base->FPeriodeCalendrier->Contenu(p);
    if (!periode) continue;
    const TypeDomaine d = periode->DomainePeriode * DomaineComplet;
    if (!d.EstVide() && (d <= f[TypeFrequencePlace::QZ1] || d <= f[TypeFrequencePlace::QZ2])) APeriodes.push_back(p);
  }
  return !APeriodes.empty();
}

TypeDomaine DomaineDesPeriodesDUneSeuleQuinzaine(uint32_t ANumeroCalendrier) {
  std::vector<uint32_t> periodes;
  TypeDomaine r;
  if (PeriodesDUneSeuleQuinzaine(ANumeroCalendrier, periodes))
    for (uint32_t p : periodes) r += DomainePeriodeCalendrier(p);
  return r * DomaineComplet;
}

bool PeriodeClotureeDansDates(TDateTime ADateFin, TDateTime ADateDebut) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const TDateTime debutAnnee = base->FParametresAnnee->FDateDebutPremiereSemaine;
  for (uint32_t p : *base->FPeriodeCalendrier) {
    const TypePeriodeCalendrier* periode = base->FPeriodeCalendrier->Contenu(p);
    if (!periode || !periode->EstCloturee || periode->DomainePeriode.EstVide()) continue;
    const TDateTime premier = debutAnnee + 7.0 * (periode->DomainePeriode.PremiereSemaine() - 1);
    const TDateTime dernier = debutAnnee + 7.0 * (periode->DomainePeriode.DerniereSemaine() - 1);
    if (ADateDebut <= premier && ADateFin >= dernier) return true;
  }
  return false;
}

uint32_t NombrePeriodesCalendrier() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FPeriodeCalendrier->NombreArticles() : 0;
}

void DebutsDeTranches(const TypeDomaine& ADomaine, TypeDomaine& AEnsemble) {
  for (int w : ADomaine)
    if (w > kPremiereSemaine && !ADomaine.Contient(w - 1)) AEnsemble.Inclure(w);
}

QString StrLibellePeriodeCalendrierDeNumero(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypePeriodeCalendrier* p = base ? base->FPeriodeCalendrier->Contenu(ANumeroPeriode) : nullptr;
  if (!p) return QString();
  if (ANumeroPeriode == base->FPeriodeCalendrier->NumeroAnneeComplete())
    return TraduireCle(QStringLiteral("WinPeriodeAnneeComplete"));
  return p->Libelle.EnChaine();
}

QString StrLibellePeriodeCouranteCalendrier() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? StrLibellePeriodeCalendrierDeNumero(base->FPeriodeCalendrier->NumeroArticleCourant()) : QString();
}

QString StrAbreviationPeriode(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypePeriodeCalendrier* p = base ? base->FPeriodeCalendrier->Contenu(ANumeroPeriode) : nullptr;
  if (!p) return QString();
  if (ANumeroPeriode == base->FPeriodeCalendrier->NumeroAnneeComplete())
    return TraduireCle(QStringLiteral("WinPeriodeAbreviationAnneeComplete"));
  return p->Abreviation.EnChaine();
}

QString StrCalendriersDePeriode(uint32_t ANumeroPeriode) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FPeriodeCalendrier->Existe(ANumeroPeriode)) return QString();
  if (ANumeroPeriode == base->FPeriodeCalendrier->NumeroAnneeComplete())
    return TraduireCle(QStringLiteral("WinCalendrierAnneeComplete"));
  QStringList noms;
  for (uint32_t c :
       base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(ANumeroPeriode))
    if (const TypeCalendrier* calendrier = base->FCalendrier->Contenu(c)) noms << calendrier->Libelle.EnChaine();
  return noms.join(QStringLiteral(", "));
}

// --- the calendar service

IPtr<IServiceCalendrier> GetServiceCalendrier() {
  TBaseXiKVO* base = BaseXiCourante();
  return ProxyServiceTav<IServiceCalendrier>(base ? base->ListeProxies() : nullptr);
}

namespace {

// The call on the current base's service; False when anything raises.
bool AppelerServiceCalendrier(const std::function<void(IServiceCalendrier*)>& AAppel) {
  try {
    IPtr<IServiceCalendrier> s = GetServiceCalendrier();
    AAppel(s.get());
    return true;
  } catch (...) {
    return false;
  }
}

uint32_t CalendrierCourant() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FCalendrier->NumeroArticleCourant() : 0;
}

}  // namespace

bool ModifierLibelleCalendrier(uint32_t ANumeroCalendrier, const QString& ALibelle) {
  return AppelerServiceCalendrier([&](IServiceCalendrier* S) { S->ModifierLibelle(ANumeroCalendrier, ALibelle); });
}

bool ModifierLibelleCalendrierCourant(const QString& ALibelle) {
  return ModifierLibelleCalendrier(CalendrierCourant(), ALibelle);
}

bool ModifierRangCalendrier(uint32_t ANumeroCalendrier, uint32_t ARang) {
  return AppelerServiceCalendrier([&](IServiceCalendrier* S) { S->ModifierRang(ANumeroCalendrier, ARang); });
}

bool ModifierRangCalendrierCourant(uint32_t ARang) { return ModifierRangCalendrier(CalendrierCourant(), ARang); }

bool MettreAJourHebdomadaireSurChangementFrequences() {
  return AppelerServiceCalendrier([](IServiceCalendrier* S) { S->MettreAJourhebdomadaireSurChangementFrequences(); });
}

}  // namespace kvo
