#include "domain/calendar/WinDomaine.h"

#include <algorithm>

#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/ServiceParametresAnnee.h"
#include "domain/calendar/WinParametresEvaluation.h"

namespace kvo {

TEtatDomaine& EtatDomaine() {
  static TEtatDomaine etat;
  return etat;
}

TypeDomaine TEtatDomaine::DomaineDuCalendrier(uint32_t ANumeroCalendrier) const {
  if (ANumeroCalendrier != 0)
    for (std::size_t r = 1; r < CalendriersDesEntrees.size() && r < DomainesCalendriers.size(); ++r)
      if (CalendriersDesEntrees[r] == ANumeroCalendrier) return DomainesCalendriers[r];
  return DomainesCalendriers[0];
}

bool AppliquerDomainesFrequences(const TypeDomaine& ADomaineH, const TypeDomaine& ADomaineQZ1,
                                 const TypeDomaine& ADomaineQZ2) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  bool ok = true;
  try {
    const TypeDomaine nouveaux[] = {ADomaineH, ADomaineQZ1, ADomaineQZ2};
    IPtr<IServiceParametresAnnee> service;
    for (TypeFrequencePlace f : ToutesLesValeurs<TypeFrequencePlace>{}) {
      const TypeDomaine& d = nouveaux[std::size_t(f)];
      if (d == base->FParametresAnnee->FDomainesFrequences[f]) continue;
      if (!service) service = GetServiceParametresAnnee(base->ListeProxies());
      service->ModifierDomainesFrequences(f, d, false);
    }
  } catch (...) {
    ok = false;
  }
  CalculerDomainesAnnee(base);
  return ok;
}

namespace {

// The fortnight whose first week comes first (that opened the year), the
// parity of AParDefaut deciding when neither has a week.
TypeFrequencePlace QuinzaineOuvrante(const TypeDomaine& AQZ1, const TypeDomaine& AQZ2, int64_t AParDefaut) {
  const int p1 = AQZ1.PremiereSemaine(), p2 = AQZ2.PremiereSemaine();
  if (p1 && (!p2 || p1 < p2)) return TypeFrequencePlace::QZ1;
  if (p2) return TypeFrequencePlace::QZ2;
  return (AParDefaut % 2 != 0) ? TypeFrequencePlace::QZ1 : TypeFrequencePlace::QZ2;
}

// The fortnight whose last week comes last (that closed the year), QZ2 when
// neither has a week so that QZ1 follows.
TypeFrequencePlace QuinzaineFermante(const TypeDomaine& AQZ1, const TypeDomaine& AQZ2) {
  const int d1 = AQZ1.DerniereSemaine(), d2 = AQZ2.DerniereSemaine();
  if (d1 && d1 > d2) return TypeFrequencePlace::QZ1;
  return TypeFrequencePlace::QZ2;
}

TypeFrequencePlace Autre(TypeFrequencePlace F) {
  return F == TypeFrequencePlace::QZ1 ? TypeFrequencePlace::QZ2 : TypeFrequencePlace::QZ1;
}

}  // namespace

void DomainesFrequencesDecales(const TParametresAnnee* AParametresAnnee, int32_t APremiereSemaine,
                               int32_t ADerniereSemaine, int32_t AAncienneDerniereSemaine, TypeDomaine& ADomaineH,
                               TypeDomaine& ADomaineQZ1, TypeDomaine& ADomaineQZ2) {
  const TypeDomaine qz1 = AParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ1];
  const TypeDomaine qz2 = AParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ2];
  ADomaineH = DomaineComplet - AParametresAnnee->FSemainesCompletesFeriees;
  ADomaineQZ1 = DomaineVide;
  ADomaineQZ2 = DomaineVide;
  const auto placer = [&](int64_t ASemaine, TypeFrequencePlace AFrequence) {
    if (ASemaine < kPremiereSemaine || ASemaine > kDerniereSemaine) return;
    (AFrequence == TypeFrequencePlace::QZ1 ? ADomaineQZ1 : ADomaineQZ2).Inclure(int(ASemaine));
  };
  // 64-bit arithmetic: no argument can overflow
  const int64_t h = int64_t(APremiereSemaine) - 1;
  const int64_t derniereNouvelle = std::min<int64_t>(int64_t(ADerniereSemaine) - h, kDerniereSemaine);
  const int64_t ancienneDerniere = AAncienneDerniereSemaine;
  // weeks carried over: old week i is new week i - h
  for (int64_t j = 1; j <= derniereNouvelle; ++j) {
    const int64_t i = j + h;
    if (i < 1 || i > ancienneDerniere || i > kDerniereSemaine) continue;
    if (qz1.Contient(int(i))) placer(j, TypeFrequencePlace::QZ1);
    if (qz2.Contient(int(i))) placer(j, TypeFrequencePlace::QZ2);
  }
  // before the old first week: the week just before it takes the fortnight
  // that did not open the old year, and so on backwards
  if (h < 0) {
    const TypeFrequencePlace ouvrante = QuinzaineOuvrante(qz1, qz2, APremiereSemaine);
    for (int64_t j = 1; j <= std::min<int64_t>(-h, kDerniereSemaine); ++j)
      placer(j, ((-h - j) % 2 == 0) ? Autre(ouvrante) : ouvrante);
  }
  // after the old last week: alternating from the fortnight that did not close it
  if (ancienneDerniere < ADerniereSemaine) {
    const TypeFrequencePlace premiere = Autre(QuinzaineFermante(qz1, qz2));
    const int64_t debut = std::max<int64_t>(ancienneDerniere - h + 1, 1);
    for (int64_t j = debut; j <= derniereNouvelle; ++j)
      placer(j, ((j - (ancienneDerniere - h + 1)) % 2 == 0) ? premiere : Autre(premiere));
  }
}

namespace {

uint32_t NombreEntrees(TBaseXiKVO* ABase) {
  const uint32_t n = ABase ? ABase->FCalendrier->NombreArticles() : 0;
  return std::max<uint32_t>(n + 1, cNombreMinimalDomainesCalendriers);
}

}  // namespace

void ReinitialiserDomainesCalendriers() {
  TEtatDomaine& etat = EtatDomaine();
  TBaseXiKVO* base = BaseXiCourante();
  const uint32_t n = NombreEntrees(base);
  etat.DomainesCalendriers.assign(n, DomaineComplet);
  etat.CalendriersDesEntrees.assign(n, 0u);
  if (base)
    for (uint32_t r = 1; r < n; ++r) etat.CalendriersDesEntrees[r] = base->FCalendrier->NumeroDuCalendrierDeRang(r);
}

void CalculerDomainesCalendriers() {
  TEtatDomaine& etat = EtatDomaine();
  TBaseXiKVO* base = BaseXiCourante();
  const uint32_t n = NombreEntrees(base);
  etat.DomainesCalendriers.assign(n, DomaineVide);
  etat.CalendriersDesEntrees.assign(n, 0u);
  if (!base) {
    etat.DomainesCalendriers[0] = etat.DomaineAffichage;
    return;
  }
  TRequetesDomaines* requetes = base->FRequetesDomaines;
  const uint32_t calendriers = base->FCalendrier->NombreArticles();
  TypeDomaine clotureesPartout = calendriers ? DomaineComplet : DomaineVide;
  for (uint32_t r = 1; r <= calendriers; ++r) {
    const uint32_t calendrier = base->FCalendrier->NumeroDuCalendrierDeRang(r);
    const TypeDomaine clotures = requetes->DomaineClotureParCalendrier(r);
    etat.CalendriersDesEntrees[r] = calendrier;
    etat.DomainesCalendriers[r] =
        requetes->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(etat.DomaineAffichage - clotures, calendrier);
    clotureesPartout *= clotures;
  }
  TypeDomaine general = etat.DomaineAffichage - clotureesPartout;
  if (!(general == DomaineComplet)) general *= base->FParametresAnnee->FDomaineAnneeScolaire;
  etat.DomainesCalendriers[0] = general;
}

TypeDomaine DomaineCalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  TBaseXiKVO* base = BaseXiCourante();
  const uint32_t calendrier = base ? base->FRequetesRessource->NumeroCalendrier(AGenre, ANumeroRessource) : 0;
  return EtatDomaine().DomaineDuCalendrier(calendrier);
}

void DomaineTraitementCalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                            const TypeDomaine& ADomaine, TypeDomaine& AResultat,
                                            bool ASaufCloture) {
  AResultat = DomaineVide;
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  const uint32_t calendrier = base->FRequetesRessource->NumeroCalendrier(AGenre, ANumeroRessource);
  AResultat = base->FRequetesDomaines->DomaineTraitementCalendrierNumero(calendrier, ADomaine, ASaufCloture);
}

namespace {

// Whether a course of the period's calendar takes place in the weeks D.
bool CalculerDansDomaine(TBaseXiKVO* ABase, uint32_t ANumeroCours, const TypeCours& ACours, uint32_t APeriode,
                         const TypeDomaine& D) {
  if (!ABase->FRequetesCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(ANumeroCours, APeriode)) return false;
  const TypeEtatCours etat = ABase->FCours->EtatCours(ANumeroCours);
  if ((etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose) && !(ACours.DomaineCours * D).EstVide())
    return true;
  return !(ACours.DomainePotentiel * D).EstVide();
}

// Written also when the value does not change, as every recomputation does.
void EcrireDansDomaine(TBaseXiKVO* ABase, uint32_t ANumeroCours, bool AValeur) {
  TypeCours c = ABase->FCours->Get(ANumeroCours);
  c.DansDomaine = AValeur;
  ABase->FCours->ModifierArticle(ANumeroCours, c);
}

void CalculerCoursEtFils(TBaseXiKVO* ABase, uint32_t ANumeroCours, uint32_t APeriode, const TypeDomaine& D) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) return;
  if (c->Parente == TypeParenteCours::CoursFils) {
    ANumeroCours = c->NumeroCoursPere;
    c = ABase->FCours->Contenu(ANumeroCours);
    // a son reaches its father only; a missing father or a chain computes nothing
    if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal || c->Parente == TypeParenteCours::CoursFils)
      return;
  }
  if (c->Parente == TypeParenteCours::CoursPere) {
    bool unFils = false;
    for (uint32_t f : ABase->FCours->ListeFils(ANumeroCours)) {
      const bool v = CalculerDansDomaine(ABase, f, ABase->FCours->Get(f), APeriode, D);
      EcrireDansDomaine(ABase, f, v);
      unFils = unFils || v;
    }
    const TypeEtatCours etat = ABase->FCours->EtatCours(ANumeroCours);
    if (etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose) {
      EcrireDansDomaine(ABase, ANumeroCours, unFils);
      return;
    }
  }
  EcrireDansDomaine(ABase, ANumeroCours,
                    CalculerDansDomaine(ABase, ANumeroCours, ABase->FCours->Get(ANumeroCours), APeriode, D));
}

uint32_t PeriodeOuCourante(uint32_t APeriode) {
  return APeriode ? APeriode : EtatDomaine().NumeroPeriodeCalendrierCourante;
}

TypeDomaine DomaineDePeriode(TBaseXiKVO* ABase, uint32_t APeriode) {
  const TypePeriodeCalendrier* p = ABase->FPeriodeCalendrier->Contenu(APeriode);
  return p ? p->DomainePeriode : DomaineVide;
}

}  // namespace

void CalculerDansDomaineCoursEtFils(uint32_t ANumeroCours, uint32_t ANumeroPeriodeCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  const uint32_t periode = PeriodeOuCourante(ANumeroPeriodeCalendrier);
  CalculerCoursEtFils(base, ANumeroCours, periode, DomaineDePeriode(base, periode));
}

void CalculerDansDomaineTousLesCours(uint32_t ANumeroPeriodeCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  const uint32_t periode = PeriodeOuCourante(ANumeroPeriodeCalendrier);
  const TypeDomaine d = DomaineDePeriode(base, periode);
  // the numbers first: the walk writes the courses
  std::vector<uint32_t> cours;
  cours.reserve(base->FCours->NombreArticles());
  for (uint32_t n : *base->FCours) cours.push_back(n);
  for (uint32_t n : cours) {
    const TypeCours* c = base->FCours->Contenu(n);
    // sons are computed with their fathers
    if (c && c->Parente != TypeParenteCours::CoursFils) CalculerCoursEtFils(base, n, periode, d);
  }
}

void ParcourirTousLesCours() { CalculerDansDomaineTousLesCours(0); }

void InitialiserDomainesPeriodeCourante() {
  TEtatDomaine& etat = EtatDomaine();
  etat.DomaineAffichage = DomaineComplet;
  if (TBaseXiKVO* base = BaseXiCourante()) {
    etat.NumeroPeriodeCalendrierCourante = base->FPeriodeCalendrier->NumeroAnneeComplete();
    ParcourirTousLesCours();
    base->FRequetesDomaines->InitialiserDomainesClotures();
  }
  ReinitialiserDomainesCalendriers();
}

void ChoisirPeriodeAffichee(uint32_t ANumeroPeriodeCalendrier) {
  TEtatDomaine& etat = EtatDomaine();
  TBaseXiKVO* base = BaseXiCourante();
  etat.NumeroPeriodeCalendrierCourante = ANumeroPeriodeCalendrier;
  const TypePeriodeCalendrier* p = base ? base->FPeriodeCalendrier->Contenu(ANumeroPeriodeCalendrier) : nullptr;
  etat.DomaineAffichage = p ? p->DomainePeriode * DomaineComplet : DomaineComplet;
  CalculerDomainesCalendriers();
  ParcourirTousLesCours();
}

}  // namespace kvo
