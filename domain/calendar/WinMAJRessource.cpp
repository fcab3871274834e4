#include "domain/calendar/WinMAJRessource.h"

#include <QStringList>

#include "core/containers/EnsembleCardinal.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinDispo.h"
#include "domain/calendar/WinDomaine.h"
#include "domain/calendar/WinRelationProfAHE.h"
#include "domain/calendar/WinTauxOccupation.h"

namespace kvo {

bool ExisteRelation(uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t n = t->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
      ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier);
  return n && t->AccederParNumero(n);
}

std::vector<uint32_t> CalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return {};
  return base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(
      ANumeroPeriodeCalendrier);
}

uint32_t NombreCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier) {
  return uint32_t(CalendriersDePeriode(ANumeroPeriodeCalendrier).size());
}

bool VisiterCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier, const std::function<bool(uint32_t)>& AVisiteur) {
  for (uint32_t c : CalendriersDePeriode(ANumeroPeriodeCalendrier))
    if (AVisiteur(c)) return true;
  return false;
}

bool AlternanceAPeriodeCloturee() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(base->FAlternance->NumeroArticleCourant()))
    if (const auto* lien = t->Contenu(r))
      if (const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier))
        if (p->EstCloturee) return true;
  return false;
}

void StrPeriodesDAlternance(QString& ATexte) {
  ATexte.clear();
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = base->FPeriodeCalendrier->NumeroAnneeComplete();
  bool premier = true;
  uint32_t calendrierPrecedent = 0;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(base->FAlternance->NumeroArticleCourant())) {
    const auto* lien = t->Contenu(r);
    if (!lien || lien->NumeroPeriodeCalendrier == annee) continue;
    const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier);
    if (!p) continue;
    if (!premier) ATexte += lien->NumeroCalendrier == calendrierPrecedent ? QStringLiteral(" + ") : QStringLiteral(" , ");
    ATexte += p->Libelle.EnChaine();
    calendrierPrecedent = lien->NumeroCalendrier;
    premier = false;
  }
}

bool ChercherAlternanceParCode(const QString& ACode) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  uint32_t n = 0;
  return base->FAlternance->ExisteParCode(Type_ChaineCourte3(ACode), n) && base->FAlternance->AccederParNumero(n);
}

void DomaineVerrouillageAlternance(uint32_t ANumeroAlternance, TypeParametresVerrouSemaines& AParams) {
  AParams.FDomaineVerrouillage = DomaineVide;
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FAlternance->Existe(ANumeroAlternance)) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  TypeDomaine d;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(ANumeroAlternance))
    if (const auto* lien = t->Contenu(r))
      if (const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier))
        d += p->DomainePeriode;
  AParams.FDomaineVerrouillage = d * DomaineComplet;
}

QString StrCodeAlternance(uint32_t ANumeroAlternance) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeAlternance* a = base ? base->FAlternance->Contenu(ANumeroAlternance) : nullptr;
  return a ? a->Code.EnChaine() : QString();
}

QString StrNumerateurAlternance(uint32_t ANumeroAlternance) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeAlternance* a = base ? base->FAlternance->Contenu(ANumeroAlternance) : nullptr;
  return a ? IntToStr(int64_t(a->Numerateur)) : QString();
}

uint32_t NombreAlternances() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FAlternance->NombreArticles() : 0;
}

namespace {

bool CoursSurCalendrierCloture(TBaseXiKVO* ABase, uint32_t ANumeroCours) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal || c->NumeroCalendrier == 0) return false;
  return !ABase->FRequetesDomaines->DomaineClotureDuCalendrier(c->NumeroCalendrier).EstVide();
}

}  // namespace

bool CalendrierDuCoursACloture() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && CoursSurCalendrierCloture(base, base->FCours->NumeroArticleCourant());
}

bool RessourceACoursSurCalendrierCloture(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  for (uint32_t r : base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroRessource, AGenre))
    if (const TypeRelationCoursRessource* lien = base->FRelationCoursRessource->Contenu(r))
      if (CoursSurCalendrierCloture(base, lien->NumeroCours)) return true;
  return false;
}

// --- resource totals: stale marks, weighted hours and refresh
namespace {

using G = TypeGenreRessource;
inline constexpr int cNombreGenres = 5;

// The module's process-wide state, reset when a base is opened or switched.
struct TEtatMAJRessource {
  std::array<EnsembleCardinal, cNombreGenres> FMarques;
};

// Never destroyed: the occupancy tables empty the marks while the program ends.
TEtatMAJRessource& Etat() {
  static TEtatMAJRessource* e = new TEtatMAJRessource;
  return *e;
}

EnsembleCardinal* Marques(TypeGenreRessource AGenre) {
  return uint8_t(AGenre) < cNombreGenres ? &Etat().FMarques[uint8_t(AGenre)] : nullptr;
}

void Demarquer(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (EnsembleCardinal* m = Marques(AGenre)) m->Remove(ANumero);
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

// The alternation whose numerator scales the course for that kind of resource.
uint32_t NumeroAlternancePourRessource(const TBaseXiKVO* ABase, uint32_t ANumeroRelation,
                                       const TypeRelationCoursRessource& ARelation, const TypeCours& ACours,
                                       TypeGenreRessource AGenre) {
  switch (AGenre) {
    case G::Professeur:
      return ABase->FRelationCoursRessource->NumeroAlternanceDeLaRelationCoursRessourceNumero(ANumeroRelation);
    case G::Classe:
    case G::PartieDivision:  // the class's own precision when the relation states one
      return ARelation.NumeroAlternance ? ARelation.NumeroAlternance : ACours.NumeroAlternance;
    default: return ACours.NumeroAlternance;
  }
}

TypeProfesseur* ProfesseurModifiable(TBaseXiKVO* ABase, uint32_t ANumero, TypeProfesseur& ACopie) {
  const TypeProfesseur* p = ABase->FProfesseur->Contenu(ANumero);
  if (!p) return nullptr;
  ACopie = *p;
  return &ACopie;
}

}  // namespace

// --- stale marks

void MarquerRessourceAActualiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  if (EnsembleCardinal* m = Marques(AGenre); m && ANumero != 0) m->Add(ANumero);
}

void MarquerRessourceCouranteAActualiser(const TBaseXiKVO* ABase, TypeGenreRessource AGenre) {
  MarquerRessourceAActualiser(AGenre, NumeroRessourceCourante(ABase, AGenre));
}

void MarquerRessourceEtLieesAActualiser(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  MarquerRessourceAActualiser(AGenre, ANumero);
  for (const TypeGenreRessourceEtNumero& r : RessourcesParcourues(ABase, AGenre, ANumero, true))
    MarquerRessourceAActualiser(r.Genre, r.Numero);
}

void MarquerRessourcesAActualiser(TypeGenreRessource AGenre, const std::vector<uint32_t>& ANumeros) {
  for (uint32_t n : ANumeros) MarquerRessourceAActualiser(AGenre, n);
}

void MarquerRessourcesCoursAActualiser(const TBaseXiKVO* ABase, uint32_t ANumeroCours) {
  TXiRelationCoursRessource* relations = ABase->FRelationCoursRessource;
  for (uint32_t nr : relations->NumerosArticlesDeCoursNumero(ANumeroCours))
    if (const TypeRelationCoursRessource* r = relations->Contenu(nr))
      MarquerRessourceAActualiser(r->GenreRessource, r->NumeroRessource);
}

void MarquerRessourcesCoursCourantAActualiser(const TBaseXiKVO* ABase) {
  if (const uint32_t cours = ABase->FCours->NumeroArticleCourant()) MarquerRessourcesCoursAActualiser(ABase, cours);
}

void MarquerToutesRessourcesAActualiser(const TBaseXiKVO* ABase) {
  for (int g = 0; g < cNombreGenres; ++g)
    if (TXiClientServeur_* t = ABase->TableDuGenreRessource(G(g)))
      MarquerRessourcesAActualiser(G(g), t->NumerosArticles());
}

bool RessourceEstMarquee(TypeGenreRessource AGenre, uint32_t ANumero) {
  const EnsembleCardinal* m = Marques(AGenre);
  return m && m->Contains(ANumero);
}

void ViderMarquesAActualiser() {
  for (EnsembleCardinal& m : Etat().FMarques) m.Clear();
}

TypeDomaine DomaineAffichageOccupation(const TBaseXiKVO* ABase) {
  // weeks beyond the school year hold no course and would thin the weekly hours
  const TypeDomaine annee = ABase->FParametresAnnee->FDomaineAnneeScolaire;
  const TypeDomaine affiche = EtatDomaine().DomaineAffichage;
  return annee.EstVide() ? affiche : affiche * annee;
}

// --- weighted hours

namespace {

// D x N / e x a / c for the course of the relation and that alternation.
TypeDuree TauxOccupation(const TBaseXiKVO* ABase, const TypeRelationCoursRessource& ARelation, const TypeCours& ACours,
                         uint32_t ANumeroAlternance, TypeDuree ADuree, const TypeDomaine& ADomaine,
                         const TypeDomaine& ALimite) {
  const TRequetesAlternance* alternances = ABase->FRequetesAlternance;
  const TypeAlternance* alternance = ABase->FAlternance->Contenu(ANumeroAlternance);
  const TypeDomaine semaines = ARelation.DomaineRelation * ADomaine * ALimite;
  uint32_t n = alternance ? alternance->Numerateur : 0, e = 0, a = 0, c = 0;
  if (n >= 1) {
    e = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(ACours.DomainePotentiel, ACours.NumeroCalendrier);
    a = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(semaines, ACours.NumeroCalendrier);
    c = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(ADomaine, ACours.NumeroCalendrier);
  }
  if (n > 0 && c > 0 && e == a) {
    e = a = 1;
  } else if (n == 0 || e == 0 || a == 0 || c == 0) {
    // no alternation speaks for these weeks: count the worked weeks instead
    const TParametresAnnee* annee = ABase->FParametresAnnee;
    n = ABase->FRequetesCours->CalculerNombreSemainesDuCours(ACours, DomaineComplet);
    e = uint32_t(annee->NbSemainesTravaillees(ACours.DomainePotentiel));
    a = uint32_t(annee->NbSemainesTravaillees(semaines));
    c = uint32_t(annee->NbSemainesTravaillees(ADomaine));
  }
  if (e == 0 || c == 0) return TypeDuree();
  return ADuree * double(n) / double(e) * double(a) / double(c);
}

// From the course's week kind to every week: the yearly numerators of H and
// of the kind, else the worked weeks of the year and of the kind's weeks.
double RapportFrequence(const TBaseXiKVO* ABase, const TypeCours& ACours) {
  const TypeFrequencePlace f = FrequencePlaceDeGenrePeriode(ACours.Periode);
  const uint32_t h = ABase->FRequetesAlternance->NumerateurAlternanceAnnuelleDeFrequence(TypeFrequencePlace::H);
  const uint32_t k = ABase->FRequetesAlternance->NumerateurAlternanceAnnuelleDeFrequence(f);
  if (h != 0 && k != 0) return double(h) / double(k);
  const TParametresAnnee* annee = ABase->FParametresAnnee;
  const int32_t tout = annee->NbSemainesTravaillees(annee->FDomaineAnneeScolaire);
  const int32_t frequence = annee->NbSemainesTravaillees(annee->FDomainesFrequences[f] * annee->FDomaineAnneeScolaire);
  return frequence == 0 ? 0.0 : double(tout) / double(frequence);
}

}  // namespace

TypeDuree CalculerTauxOccupation(const TBaseXiKVO* ABase, uint32_t ANumeroRelation, TypeGenreRessource AGenre,
                                 TypeDuree ADuree, const TypeDomaine& ADomaine, const TypeDomaine& ALimite) {
  const TypeRelationCoursRessource* relation = ABase->FRelationCoursRessource->Contenu(ANumeroRelation);
  const TypeCours* cours = relation ? ABase->FCours->Contenu(relation->NumeroCours) : nullptr;
  if (!cours) return TypeDuree();
  return TauxOccupation(ABase, *relation, *cours,
                        NumeroAlternancePourRessource(ABase, ANumeroRelation, *relation, *cours, AGenre), ADuree,
                        ADomaine, ALimite);
}

QString DetailOccupationParClasse(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, const TypeDomaine& ADomaine,
                                  const TypeDomaine* ARestriction, bool AAvecDetails, bool APonderer,
                                  const TCustomFormateurDuree* AFormateur) {
  Owned<TCustomFormateurDuree> parDefaut;
  if (!AFormateur) {
    parDefaut.reset(Create<TFormateurDureeEnHeuresEtMinutes>(QStringLiteral("h"), QString(), QString()));
    AFormateur = parDefaut.get();
  }
  TXiRelationCoursRessource* relations = ABase->FRelationCoursRessource;
  const TypeDomaine limite = ARestriction ? *ARestriction : DomaineComplet;
  TypeDuree total;
  std::vector<std::pair<uint32_t, TypeDuree>> classes;  // in the order first met
  for (uint32_t nr : relations->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroProfesseur, G::Professeur)) {
    const TypeRelationCoursRessource* relation = relations->Contenu(nr);
    const TypeCours* c = relation ? ABase->FCours->Contenu(relation->NumeroCours) : nullptr;
    if (!c || c->Parente == TypeParenteCours::CoursPere || c->StatutCours != TypeStatutCours::EnseignementNormal)
      continue;
    const TypeEtatCours etat = ABase->FCours->EtatCours(relation->NumeroCours);
    if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) continue;
    if ((relation->DomaineRelation * ADomaine * limite).EstVide()) continue;
    TypeDuree w = TauxOccupation(ABase, *relation, *c, ABase->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(*c),
                                 ABase->FRequetesCours->DureeCours(*c), ADomaine, limite) *
                  RapportFrequence(ABase, *c);
    if (APonderer) {
      const TypePonderation* p =
          ABase->FPonderation->Contenu(relations->NumeroPonderationDeLaRelationCoursRessourceNumero(nr));
      w = p ? w * TXiPonderation::Valeur(*p) : TypeDuree();
    }
    total += w;
    for (uint32_t classe : ABase->FRequetesCours->NumerosClassesDeCoursNumero(relation->NumeroCours, DomaineComplet)) {
      auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& e) { return e.first == classe; });
      if (it == classes.end())
        classes.emplace_back(classe, w);
      else
        it->second += w;
    }
  }
  QString texte = AFormateur->DureeEnChaine(total);
  if (AAvecDetails) {
    QStringList details;
    for (const auto& [classe, heures] : classes)
      if (heures.EnReel() != 0)
        details << ABase->FRequetesVisuRessource->StrNomClasse(classe) + QStringLiteral(" : ") +
                       AFormateur->DureeEnChaine(heures);
    if (!details.isEmpty()) texte += QStringLiteral(" (") + details.join(QStringLiteral(" ; ")) + u')';
  }
  return Trim(texte);
}

// --- refresh

bool ActualiserRessourceSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  if (ANumero == 0 || !RessourceEstMarquee(AGenre, ANumero)) return false;
  Demarquer(AGenre, ANumero);
  ActualiserRessource(ABase, AGenre, ANumero);
  if (ABase->EnSimulation()) MarquerRessourceAActualiser(AGenre, ANumero);
  return true;
}

bool ActualiserRessourceExistanteSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  const TXiClientServeur_* table = ABase->TableDuGenreRessource(AGenre);
  if (!table || !table->Existe(ANumero)) return false;
  return ActualiserRessourceSiMarquee(ABase, AGenre, ANumero);
}

bool ActualiserRessourceCouranteSiMarquee(TBaseXiKVO* ABase, TypeGenreRessource AGenre) {
  return ActualiserRessourceSiMarquee(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre));
}

void ActualiserRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  bool cree;
  TypePointeurOccupationRessource& fiche = OccupationsDeLaBase(ABase)->TrouverOuCreer(AGenre, ANumero, cree);
  const TypeDomaine affichage = DomaineAffichageOccupation(ABase);
  TXiRelationCoursRessource* relations = ABase->FRelationCoursRessource;
  TXiCours* tableCours = ABase->FCours;
  TypeDuree occupation, ponderee;
  std::array<uint32_t, 52> placees{};
  std::vector<uint32_t> coursPlaces;
  // A teacher of several occurrences counts as any other resource: the
  // simultaneous courses of a room say nothing of a teacher's hours.
  for (const TypeGenreRessourceEtNumero& r : RessourcesParcourues(ABase, AGenre, ANumero, false, true)) {
    for (uint32_t nr : relations->NumerosArticlesDeRessource(r.Genre, r.Numero, affichage)) {
      const TypeRelationCoursRessource* relation = relations->Contenu(nr);
      const TypeCours* c = relation ? tableCours->Contenu(relation->NumeroCours) : nullptr;
      if (!c || c->Parente == TypeParenteCours::CoursPere || c->StatutCours != TypeStatutCours::EnseignementNormal)
        continue;
      const TypeDuree w =
          CalculerTauxOccupation(ABase, nr, r.Genre, ABase->FRequetesCours->DureeCours(*c), affichage, DomaineComplet);
      occupation += w;
      const uint32_t ponderation = r.Genre == G::Professeur
                                       ? relations->NumeroPonderationDeLaRelationCoursRessourceNumero(nr)
                                       : c->NumeroPonderation;
      if (const TypePonderation* p = ABase->FPonderation->Contenu(ponderation))
        ponderee += w * TXiPonderation::Valeur(*p);
    }
    if (!EstClasseOuPartie(r.Genre)) continue;
    for (uint32_t nr : relations->NumerosArticlesDeRessourceNumeroEtGenre(r.Numero, r.Genre)) {
      const TypeRelationCoursRessource* relation = relations->Contenu(nr);
      const TypeCours* c = relation ? tableCours->Contenu(relation->NumeroCours) : nullptr;
      if (!c || c->Parente == TypeParenteCours::CoursPere) continue;
      const TypeEtatCours etat = tableCours->EtatCours(relation->NumeroCours);
      if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) continue;
      if (std::find(coursPlaces.begin(), coursPlaces.end(), relation->NumeroCours) != coursPlaces.end()) continue;
      coursPlaces.push_back(relation->NumeroCours);
      for (int s : c->DomaineCours) placees[size_t(s - 1)] += c->Duree;
    }
  }
  fiche.Occupation = occupation;
  if (EstClasseOuPartie(AGenre)) fiche.DureePlacee = placees;
  TypeProfesseur copie;
  if (AGenre == G::Professeur)
    if (TypeProfesseur* p = ProfesseurModifiable(ABase, ANumero, copie)) {
      EnsembleCardinal matins, apresMidi;
      ABase->FRequetesAbsenceRessource->DemiJourneesAbsenceProfesseurNumero(ANumero, matins, apresMidi);
      p->OccupationPonderee = ponderee;
      p->DemiJourneesAbsence = uint32_t(matins.Count() + apresMidi.Count());
      p->AHE = SommeAHE(ABase, ANumero);
      p->Decharge = SommeDecharge(ABase, ANumero);
      ABase->FProfesseur->ModifierArticle(ANumero, *p);
    }
  Demarquer(AGenre, ANumero);
}

namespace {

const TypeProfesseur* ProfesseurActualise(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  ActualiserRessourceSiMarquee(ABase, G::Professeur, ANumeroProfesseur);
  return ABase->FProfesseur->Contenu(ANumeroProfesseur);
}

}  // namespace

TypeDuree OccupationPondereeProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  const TypeProfesseur* p = ProfesseurActualise(ABase, ANumeroProfesseur);
  return p ? p->OccupationPonderee : TypeDuree();
}

TypeDuree AHEProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  const TypeProfesseur* p = ProfesseurActualise(ABase, ANumeroProfesseur);
  return p ? p->AHE : TypeDuree();
}

TypeDuree DechargeProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  const TypeProfesseur* p = ProfesseurActualise(ABase, ANumeroProfesseur);
  return p ? p->Decharge : TypeDuree();
}

uint32_t DemiJourneesAbsenceProfesseur(TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  const TypeProfesseur* p = ProfesseurActualise(ABase, ANumeroProfesseur);
  return p ? p->DemiJourneesAbsence : 0;
}

namespace {

const TypePointeurOccupationRessource& FicheActualisee(TBaseXiKVO* ABase, TypeGenreRessource AGenre,
                                                      uint32_t ANumero) {
  ActualiserRessourceSiMarquee(ABase, AGenre, ANumero);
  TXiPointeurOccupationRessource* table = OccupationsDeLaBase(ABase);
  if (!table->Trouver(AGenre, ANumero)) ActualiserRessource(ABase, AGenre, ANumero);
  return *table->Trouver(AGenre, ANumero);
}

}  // namespace

TypeDuree OccupationDeRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  return FicheActualisee(ABase, AGenre, ANumero).Occupation;
}

TypeDuree OccupationDeRessourceCourante(TBaseXiKVO* ABase, TypeGenreRessource AGenre) {
  return OccupationDeRessource(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre));
}

QString OccupationDeRessourceEnChaine(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      const TCustomFormateurDuree& AFormateur) {
  return AFormateur.DureeEnChaine(OccupationDeRessource(ABase, AGenre, ANumero));
}

QString OccupationDeRessourceCouranteEnChaine(TBaseXiKVO* ABase, TypeGenreRessource AGenre,
                                              const TCustomFormateurDuree& AFormateur) {
  return OccupationDeRessourceEnChaine(ABase, AGenre, NumeroRessourceCourante(ABase, AGenre), AFormateur);
}

TypeDuree OccupationPondereeProfesseurCourant(TBaseXiKVO* ABase) {
  return OccupationPondereeProfesseur(ABase, ABase->FProfesseur->NumeroArticleCourant());
}
TypeDuree AHEProfesseurCourant(TBaseXiKVO* ABase) { return AHEProfesseur(ABase, ABase->FProfesseur->NumeroArticleCourant()); }
TypeDuree DechargeProfesseurCourant(TBaseXiKVO* ABase) {
  return DechargeProfesseur(ABase, ABase->FProfesseur->NumeroArticleCourant());
}
uint32_t DemiJourneesAbsenceProfesseurCourant(TBaseXiKVO* ABase) {
  return DemiJourneesAbsenceProfesseur(ABase, ABase->FProfesseur->NumeroArticleCourant());
}

std::array<uint32_t, 52> DureePlaceeDeRessource(TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  return FicheActualisee(ABase, AGenre, ANumero).DureePlacee;
}

}  // namespace kvo
