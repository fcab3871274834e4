// Absences, cancellations and modification stamps at the size of a large
// school: 20,000 absences of 200 teachers and 100 classes, one absence
// cancellation for each on one of 8,000 courses, and the two stamps of each
// resource; the lookups the services make for one resource or one course.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_ModificationRessource.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

uint32_t Verifier(uint32_t ANumero) {
  if (!ANumero) std::abort();
  return ANumero;
}

constexpr uint32_t cProfs = 200, cClasses = 100, cCours = 8000, cAbsences = 20000;

struct TAbsences {
  TAbsences() {
    for (uint32_t i = 0; i < cProfs; ++i) Verifier(R.Prof(QStringLiteral("P%1").arg(i)));
    for (uint32_t i = 0; i < cClasses; ++i) Verifier(R.Classe(QStringLiteral("C%1").arg(i)));
    for (uint32_t i = 0; i < cCours; ++i) Verifier(R.Cours.NouveauCours());
    R.Genres->Definir(TypeInfo<TypeGenreCauseAnnulation>(), {nullptr, nullptr, nullptr, Absences.get()});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Absences.get(), Annulations.get()})
      R.Brancher(t);
    for (uint32_t i = 0; i < 10; ++i) {
      TypeMotifAbsenceRessource m{};
      m.Ident = Motifs->GetIdentValide();
      m.Libelle = QStringLiteral("M%1").arg(i);
      Verifier(Motifs->CreerArticle(m));
    }
    std::mt19937 alea(3);
    for (uint32_t i = 0; i < cAbsences; ++i) {
      TypeAbsenceRessource a{};
      a.Ident = Absences->GetIdentValide();
      const bool prof = i % 4 != 0;
      a.GenreRessource = prof ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe;
      a.NumeroRessource = 1 + alea() % (prof ? cProfs : cClasses);
      a.NumeroMotif = 1 + alea() % 10;
      a.PlaceDebut = i * 7 + alea() % 5;  // distinct starts: every key is new
      a.PlaceFin = a.PlaceDebut + alea() % 200;
      const uint32_t n = Verifier(Absences->CreerArticle(a));
      TypeAnnulationCours c{};
      c.Ident = Annulations->GetIdentValide();
      c.NumeroCours = 1 + alea() % cCours;
      c.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
      c.NumeroCauseAnnulation = n;
      c.DomaineAnnulation = TypeDomaine{1 + int(alea() % 52)};
      Verifier(Annulations->CreerArticle(c));
    }
    for (uint32_t p = 1; p <= cProfs; ++p)
      for (TypeGenreModificationRessource g : ToutesLesValeurs<TypeGenreModificationRessource>{}) {
        TypeModificationRessource m{};
        m.Ident = Modifications->GetIdentValide();
        m.GenreRessource = TypeGenreRessourceEx::greProfesseur;
        m.NumeroRessource = p;
        m.GenreModification = g;
        Verifier(Modifications->CreerArticle(m));
      }
  }

  TTablesRessources R;
  Owned<TXiMotifAbsenceRessource> Motifs{TXiMotifAbsenceRessource::CreerTableIndexee()};
  Owned<TXiAbsenceRessource> Absences{
      TXiAbsenceRessource::CreerTableIndexee(R.Classes.get(), Motifs.get(), R.Professeurs.get())};
  Owned<TXiAnnulationCours> Annulations{TXiAnnulationCours::CreerTableIndexee(Absences.get(), R.Cours.Cours.get())};
  Owned<TXiModificationRessource> Modifications{TXiModificationRessource::CreerTableIndexee(
      R.Classes.get(), nullptr, R.Groupes.get(), R.Parties.get(), R.Professeurs.get(), nullptr, R.Salles.get())};
};

// About 75 absences a teacher, by end place.
void BM_Absences_DeRessourceNumeroEtGenre(benchmark::State& AState) {
  TAbsences m;
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(m.Absences->NumerosArticlesDeRessourceNumeroEtGenre(prof, TypeGenreRessource::Professeur));
  }
}
BENCHMARK(BM_Absences_DeRessourceNumeroEtGenre)->Unit(benchmark::kMicrosecond);

void BM_Absences_DeRessourceParDebut(benchmark::State& AState) {
  TAbsences m;
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(
        m.Absences->NumerosArticlesDeRessourceNumeroEtGenreParDebut(prof, TypeGenreRessource::Professeur));
  }
}
BENCHMARK(BM_Absences_DeRessourceParDebut)->Unit(benchmark::kMicrosecond);

// The teachers' absences cancelling one course on a term.
void BM_Annulations_AbsencesDUnCours(benchmark::State& AState) {
  TAbsences m;
  TypeGenresRessource profs;
  profs.Inclure(TypeGenreRessource::Professeur);
  const TypeDomaine trimestre = TypeDomaine().InclureIntervalle(1, 13);
  uint32_t cours = 0;
  for (auto _ : AState) {
    cours = cours % cCours + 1;
    benchmark::DoNotOptimize(m.Annulations->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(cours, trimestre, profs));
  }
}
BENCHMARK(BM_Annulations_AbsencesDUnCours)->Unit(benchmark::kMicrosecond);

void BM_Modifications_DeRessourceNumeroEtGenre(benchmark::State& AState) {
  TAbsences m;
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(
        m.Modifications->NumerosArticlesDeRessourceNumeroEtGenre(prof, TypeGenreRessourceEx::greProfesseur));
  }
}
BENCHMARK(BM_Modifications_DeRessourceNumeroEtGenre)->Unit(benchmark::kMicrosecond);

}  // namespace
