#include "domain/calendar/WinJourFerie.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/base/DialoguesUtilisateur.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Traduction.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/ServiceJourFerie.h"

namespace kvo {

namespace {

TMarquageRessourcesAActualiser gMarquage = nullptr;

TBaseXiKVO* BaseDeRang(uint32_t ARang) { return ARang < cNombreBasesXiKVO ? GBasesXiKVO[ARang] : nullptr; }

TXiJourFerie* TableCourante() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FJourFerie : nullptr;
}

// The day of a date-time (days are compared whole); a value that is no date
// (NaN, beyond the calendar) is held to the calendar's bounds.
int64_t Jour(TDateTime ADate) {
  constexpr double kBorne = 1.0e7;
  if (std::isnan(ADate.Value)) return 0;
  return int64_t(std::floor(std::clamp(ADate.Value, -kBorne, kBorne)));
}
TDateTime DateDuJour(int64_t AJour) { return TDateTime(double(AJour)); }

// Runs a facade's call: False when there is no service or it raises.
template <class F>
bool Appeler(F&& AAppel) {
  try {
    AAppel(GetServiceJourFerie());
    return true;
  } catch (...) {
    return false;
  }
}

// The holidays of the current base in DateDebut order.
TJoursFeries JoursFeriesCourants() {
  TJoursFeries r;
  TJourFerie::ListeJoursFeries(RangBaseCourante(), r);
  return r;
}

}  // namespace

TMarquageRessourcesAActualiser DefinirMarquageRessourcesAActualiser(TMarquageRessourcesAActualiser AMarquage) {
  return std::exchange(gMarquage, AMarquage);
}

// --- articles

bool TJourFerie::Get(uint32_t ANumero, TypeJourFerie& AJourFerie, uint32_t AIBase) {
  TBaseXiKVO* base = BaseDeRang(AIBase);
  const TypeJourFerie* j = base ? base->FJourFerie->Contenu(ANumero) : nullptr;
  if (j) AJourFerie = *j;
  return j;
}

bool TJourFerie::Get(uint32_t ANumero, TypeJourFerie& AJourFerie) { return Get(ANumero, AJourFerie, RangBaseCourante()); }

bool TJourFerie::Existe(uint32_t ANumero, uint32_t AIBase) {
  TBaseXiKVO* base = BaseDeRang(AIBase);
  return base && base->FJourFerie->Existe(ANumero);
}

bool TJourFerie::Existe(uint32_t ANumero) { return Existe(ANumero, RangBaseCourante()); }

void TJourFerie::ListeJoursFeries(uint32_t AIBase, TJoursFeries& AJoursFeries) {
  TBaseXiKVO* base = BaseDeRang(AIBase);
  if (!base) return;
  for (TypeIter<TypeJourFerie> it = base->FJourFerie->FIndexParDateDebut->FromStart(); it.Suivant();)
    AJoursFeries.push_back(it.FArticle.Contenu());
}

// --- Easter

TDateTime PaquesTabulaire(int AAnnee) {
  static constexpr int T[3] = {14, 4, 24};
  const int a = AAnnee % 19;
  int d = T[a % 3] - a;
  if (d == 19) d = 18;
  else if (d == 22) d = 23;
  else if (d == -12) d = 17;
  if (d < 1) d += 31;
  const TDateTime pleineLune = d > 19 ? EncodeDate(AAnnee, 3, d) : EncodeDate(AAnnee, 4, d);
  return pleineLune + double(8 - DayOfWeek(pleineLune));
}

TDateTime PaquesGregorien(int AAnnee) {
  const int a = AAnnee % 19, b = AAnnee / 100, c = AAnnee % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int mois = (h + l - 7 * m + 114) / 31;
  const int jour = (h + l - 7 * m + 114) % 31 + 1;
  return EncodeDate(AAnnee, mois, jour);
}

TDateTime DimancheDePaques(int AAnnee) {
  return AAnnee >= 1900 && AAnnee <= 2199 ? PaquesTabulaire(AAnnee) : PaquesGregorien(AAnnee);
}

TypeJoursFeriesAnnee JoursFeriesDeLAnnee(int AAnnee) {
  const TDateTime p = DimancheDePaques(AAnnee);
  return {p,
          p + 1.0,
          p + 39.0,
          p + 49.0,
          p + 50.0,
          EncodeDate(AAnnee, 1, 1),
          EncodeDate(AAnnee, 5, 1),
          EncodeDate(AAnnee, 5, 8),
          EncodeDate(AAnnee, 7, 14),
          EncodeDate(AAnnee, 8, 15),
          EncodeDate(AAnnee, 11, 1),
          EncodeDate(AAnnee, 11, 11),
          EncodeDate(AAnnee, 12, 25)};
}

// --- the current base

bool DateEstUnJourFerie(TDateTime ADate) {
  TXiJourFerie* table = TableCourante();
  return table && table->CEstUnFerie(ADate);
}

bool PositionnerSurJourFerieDeDate(TDateTime ADate) {
  TXiJourFerie* table = TableCourante();
  if (!table || table->NombreArticles() == 0) return false;
  for (TypeIter<TypeJourFerie> it = table->FIndexParDateDebut->FromStart(); it.Suivant();) {
    const TypeJourFerie& j = it.FArticle.Contenu();
    if (j.DateDebut <= ADate && ADate <= j.DateFin) return table->AccederParNumero(it.Numero());
  }
  return false;
}

uint32_t NombreJoursFeries() {
  TXiJourFerie* table = TableCourante();
  return table ? table->NombreArticles() : 0;
}

bool PlaceSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine, TAssociationCardinalDomaine* AJoursFeries,
                       bool AHorsAnneeEstFerie) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const TParametresAnnee& annee = *base->FParametresAnnee;
  bool trouve = false;
  for (int w : ADomaine) {
    if (w > 55) continue;
    const TDateTime date = base->FRequetesPlaces->PlaceKvoEnDate(APlace, uint32_t(w));
    if (AHorsAnneeEstFerie && (Jour(date) < Jour(annee.FPremiereDate) || Jour(date) > Jour(annee.FDerniereDate))) {
      if (!AJoursFeries) return true;
      trouve = true;
      continue;
    }
    const uint32_t n = base->FJourFerie->GetNumeroJourFerieAyantLaDate(date);
    if (n == 0) continue;
    if (!AJoursFeries) return true;
    AJoursFeries->Inclure(n, w);
    trouve = true;
  }
  return trouve;
}

uint32_t NombreJoursFeriesDuJourEntre(uint32_t AJour, TDateTime ADateFin, TDateTime ADateDebut) {
  if (AJour > 6) return 0;
  const int64_t a = Jour(ADateDebut), b = Jour(ADateFin);
  uint32_t n = 0;
  for (const TypeJourFerie& f : JoursFeriesCourants()) {
    const int64_t s = Jour(f.DateDebut), e = Jour(f.DateFin);
    if (e < s || e < a || s > b) continue;
    const int64_t debut = std::max(s, a), fin = std::min(e, b);
    const int64_t jours = fin - debut + 1;
    n += uint32_t(jours / 7);
    for (int64_t d = debut + jours / 7 * 7; d <= fin; ++d)
      if (uint32_t((DayOfWeek(DateDuJour(d)) + 5) % 7) == AJour) ++n;
  }
  return n;
}

void CalculerSemainesCompletesFeriees(TypeDomaine& ADomaine, TDateTime ADerniereDate,
                                      TDateTime ADateDebutPremiereSemaine, TDateTime APremiereDate) {
  ADomaine = TypeDomaine();
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  const TParametresGrille& grille = *base->FParametresGrille;
  TXiJourFerie* table = base->FJourFerie;
  const int64_t debut1 = Jour(ADateDebutPremiereSemaine), premiere = Jour(APremiereDate);
  auto semaine = [&](int64_t ADate) { return int64_t(std::floor(double(ADate - debut1) / 7)) + 1; };
  auto inclure = [&](int64_t ASemaine) {
    if (ASemaine >= 1 && ASemaine <= 55) ADomaine.Inclure(int(ASemaine));
  };
  const int32_t dernierOuvert = grille.DernierJourOuvreDeLaSemaineHebdo();
  if (dernierOuvert >= 0) {
    const TJoursFeries feries = JoursFeriesCourants();
    for (const TypeJourFerie& f : feries) {
      // days before the first week or past week 55 add nothing
      const int64_t s = std::max(Jour(f.DateDebut), std::min(premiere, debut1));
      const int64_t e = std::min(Jour(f.DateFin), debut1 + 55 * 7);
      for (int64_t j = s; j <= e; ++j) {
        const int64_t jourHebdo = grille.DateEnJourHebdo(DateDuJour(j));
        if (jourHebdo != 0 && j != premiere) continue;
        // the last open day of that grid week
        const int64_t fin = j - jourHebdo + dernierOuvert;
        if (!table->CEstUnFerie(DateDuJour(fin)) || fin < premiere) continue;
        bool complete = fin <= e;
        if (!complete) {
          complete = true;
          for (int64_t d = s; d <= fin && complete; ++d)
            complete = table->CEstUnFerie(DateDuJour(d)) || !grille.EstUnJourOuvre(DateDuJour(d));
        }
        if (complete) inclure(semaine(fin));
      }
    }
  }
  for (int64_t w = semaine(Jour(ADerniereDate)) + 1; w <= 52; ++w) inclure(w);
}

// --- facades

uint32_t CreerJourFerie(TDateTime ADateDebut, TDateTime ADateFin) {
  uint32_t n = 0;
  if (!Appeler([&](IPtr<IServiceJourFerie> s) { s->Creer(ADateDebut, ADateFin, n); })) return 0;
  if (TXiJourFerie* table = TableCourante(); table && n != 0) table->AccederParNumero(n);
  return n;
}

uint32_t CreerJourFerieEtNettoyer(TDateTime ADateDebut, TDateTime ADateFin) {
  const uint32_t n = CreerJourFerie(ADateDebut, ADateFin);
  if (n != 0)
    if (IPtr<ISubstitutsSurJourFerie> s = ExtensionDe<ISubstitutsSurJourFerie>())
      s->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(ADateFin, ADateDebut);
  return n;
}

bool SupprimerJourFerie(uint32_t ANumeroJourFerie) {
  return Appeler([&](IPtr<IServiceJourFerie> s) { s->Supprimer(ANumeroJourFerie); });
}

bool SupprimerJourFerieCourant() {
  TXiJourFerie* table = TableCourante();
  return table && SupprimerJourFerie(table->NumeroArticleCourant());
}

bool SupprimerTousJoursFeries() {
  IPtr<IResultat> r;
  if (!Appeler([&](IPtr<IServiceJourFerie> s) { r = s->SupprimerTous(TypeOptionOperationTableau::OOT_ContinuerSiErreur); }))
    return false;
  return !r || !r->GetEstUneErreur();
}

bool ModifierDatesJourFerie(uint32_t ANumeroJourFerie, TDateTime ADateDebut, TDateTime ADateFin) {
  return Appeler([&](IPtr<IServiceJourFerie> s) { s->ModifierDates(ANumeroJourFerie, ADateDebut, ADateFin); });
}

bool ModifierDatesJourFerieCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  TXiJourFerie* table = TableCourante();
  return table && ModifierDatesJourFerie(table->NumeroArticleCourant(), ADateDebut, ADateFin);
}

bool MettreAJourFeriesSurModificationAnnee(TDateTime ADateDebutAnnee, TDateTime ADateFinAnnee) {
  return Appeler([&](IPtr<IServiceJourFerie> s) {
    s->MettreAJourLesFeriesSurModificationAnneeScolaireEnCours(ADateDebutAnnee, ADateFinAnnee);
  });
}

void ActualiserApresJoursFeries() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->RangBase() != 0) return;
  IPtr<IPlacementSurJoursFeries> placement = ExtensionDe<IPlacementSurJoursFeries>();
  if (placement) placement->CalculerFrequentationServicesDemiPension(true);
  if (gMarquage) gMarquage(base);
  if (placement) placement->ViderCacheLibellesSemaines();
}

// --- computing the public holidays of the year

uint32_t CalculerJoursFeries(bool ASupprimerAvant) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return 0;
  if (ASupprimerAvant) SupprimerTousJoursFeries();
  const int64_t premiere = Jour(base->FParametresAnnee->FPremiereDate);
  const int64_t derniere = Jour(base->FParametresAnnee->FDerniereDate);
  uint32_t crees = 0;
  int anneeCalculee = 0;
  TypeJoursFeriesAnnee feries{};
  // the last date included: a public holiday on it is a day of the year too
  for (int64_t j = premiere; j <= derniere; ++j) {
    int annee, mois, jour;
    DecodeDate(DateDuJour(j), annee, mois, jour);
    if (annee != anneeCalculee) {
      feries = JoursFeriesDeLAnnee(annee);
      anneeCalculee = annee;
    }
    if (std::any_of(feries.begin(), feries.end(), [&](TDateTime f) { return Jour(f) == j; }) &&
        CreerJourFerieEtNettoyer(DateDuJour(j), DateDuJour(j)) != 0)
      ++crees;
  }
  return crees;
}

void DemanderCalculJoursFeries(bool ADemander, bool ASupprimerAvant) {
  if (!ADemander) {
    CalculerJoursFeries(ASupprimerAvant);
    return;
  }
  QString texte = TraduireCle(QStringLiteral("WinAffJourFerie/VacancesNonDisponibles")) + QLatin1Char('\n');
  if (NombreJoursFeries() > 0) {
    texte += TraduireCle(QStringLiteral("WinAffJourFerie/KvORecalculeLesJoursFeries"));
    const int32_t r = MessageDialogue(texte, QString(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo, TKvOMsgDlgBtn::MDBCancel},
                                      TKvOMsgDlgType::MDTConfirmation);
    if (r == mrYes) CalculerJoursFeries(true);
    else if (r == mrNo) CalculerJoursFeries(false);
  } else {
    texte += TraduireCle(QStringLiteral("WinAffJourFerie/VoulezVousCalculerJoursFeries"));
    if (MessageDialogue(texte, QString(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
                        TKvOMsgDlgType::MDTConfirmation) == mrYes)
      CalculerJoursFeries(true);
  }
}

}  // namespace kvo
