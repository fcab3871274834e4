// The tables the placement engine writes and reads in its loops: violations
// created then deleted by the thousand with their course links (as plain
// writes, and inside a transaction rolled back), the availabilities of one
// article over a set of weeks among 20,000, and the father-son closures of
// the forecast over 10,000 links.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "data/tables/TableKVO_Disponibilite.h"
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "data/tables/TableKVO_Violation.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

uint32_t Verifier(uint32_t ANumero) {
  if (!ANumero) std::abort();
  return ANumero;
}

constexpr uint32_t cProfs = 200, cCours = 8000, cViolations = 10000, cLiensParViolation = 5;

struct TViolations {
  TViolations() {
    for (uint32_t i = 0; i < cProfs; ++i) Verifier(R.Prof(QStringLiteral("P%1").arg(i)));
    for (uint32_t i = 0; i < cCours; ++i) Verifier(R.Cours.NouveauCours());
    R.Brancher(Contraintes.get());
    R.Brancher(Violations.get());
    R.Brancher(Liens.get());
  }
  // The engine's plain writes: every violation then its links; then each
  // violation's links and the violation. With ALire, every index is read once
  // between the two, as the engine's lookups do: the articles a non-unique
  // index holds pending until its next read are then placed, and a deletion
  // no longer searches them in the pending list.
  void CreerPuisDetruire(bool ALire = false) {
    std::mt19937 alea(11);
    for (uint32_t i = 0; i < cViolations; ++i) {
      TypeViolation v{};
      v.Ident = Violations->GetIdentValide();
      v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
      v.FIdentite.FNumeroRessource = 1 + i % cProfs;
      v.FIdentite.FDiagnostic = TypeDiagnostic(1 + (i / cProfs) % 64);
      v.FIdentite.FPlage = TypePlageViolation::pvJournee;
      v.FDomaineViole = TypeDomaine{1 + int(i % 52)};
      const uint32_t n = Verifier(Violations->CreerArticle(v));
      for (uint32_t k = 0; k < cLiensParViolation; ++k) {
        TypeRelationViolationCours l{};
        l.Ident = Liens->GetIdentValide();
        l.FNumeroViolation = n;
        l.FNumeroCours = 1 + (i * cLiensParViolation + k) % cCours;
        l.FNumeroCoursPere = l.FNumeroCours;
        if (alea() % 2) l.FContribution.FNumeroCompliceEsclave = l.FContribution.FNumeroPereDeCompliceEsclave =
                            1 + alea() % cCours;
        Verifier(Liens->CreerArticle(l));
      }
    }
    if (ALire)
      for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Violations.get(), Liens.get()})
        for (int32_t k = 1; k <= t->NombreIndexesComparaison(); ++k)
          if (TIndexXi* index = t->IndexDeNumero(uint32_t(k))) benchmark::DoNotOptimize(index->Nombre());
    for (uint32_t v : Violations->NumerosArticles()) {
      for (uint32_t l : Liens->NumerosArticlesDeViolationNumero(v)) Liens->DetruireArticle(l);
      Violations->DetruireArticle(v);
    }
    if (Violations->NombreArticles() || Liens->NombreArticles()) std::abort();
  }

  TTablesRessources R;
  Owned<TXiContrainteMatiereClasse> Contraintes{
      TXiContrainteMatiereClasse::CreerTableIndexee(R.Classes.get(), R.Matieres)};
  Owned<TXiViolation> Violations{TXiViolation::CreerTableIndexee(R.Classes.get(), Contraintes.get(), R.Parties.get(),
                                                                 R.Professeurs.get(), R.Salles.get())};
  Owned<TXiRelationViolationCours> Liens{
      TXiRelationViolationCours::CreerTableIndexee(R.Cours.Cours.get(), Violations.get())};
};

void BM_Violations_CreerPuisDetruire(benchmark::State& AState) {
  TViolations m;
  for (auto _ : AState) {
    const auto debut = std::chrono::steady_clock::now();
    m.CreerPuisDetruire();
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}
BENCHMARK(BM_Violations_CreerPuisDetruire)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Violations_CreerLirePuisDetruire(benchmark::State& AState) {
  TViolations m;
  for (auto _ : AState) {
    const auto debut = std::chrono::steady_clock::now();
    m.CreerPuisDetruire(true);
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}
BENCHMARK(BM_Violations_CreerLirePuisDetruire)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same inside a transaction of both tables, rolled back: the first write
// of the level takes each table's image.
void BM_Violations_CreerPuisDetruireEnTransaction(benchmark::State& AState) {
  TViolations m;
  for (auto _ : AState) {
    const auto debut = std::chrono::steady_clock::now();
    m.Violations->InitTransaction();
    m.Liens->InitTransaction();
    m.CreerPuisDetruire();
    m.Liens->Rollback();
    m.Violations->Rollback();
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}
BENCHMARK(BM_Violations_CreerPuisDetruireEnTransaction)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// 20,000 availabilities: 100 for each of 200 teachers, over every kind.
struct TDisponibilites {
  TDisponibilites() {
    for (uint32_t i = 0; i < cProfs; ++i) Verifier(R.Prof(QStringLiteral("P%1").arg(i)));
    R.Brancher(Dispos.get());
    std::mt19937 alea(5);
    for (uint32_t i = 0; i < 20000; ++i) {
      TypeDisponibilite d{};
      d.Ident = Dispos->GetIdentValide();
      d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
      d.NumeroArticle = 1 + alea() % cProfs;
      d.GenreDisponibilite = TypeGenreDisponibilite(alea() % 5);
      const int debut = 1 + int(alea() % 50);
      d.DomaineDisponibilite = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(debut, debut + 2));
      d.PlaceDebut = alea() % 40;
      d.PlaceFin = d.PlaceDebut + 3;
      Verifier(Dispos->CreerArticle(d));
    }
  }
  TTablesRessources R;
  Owned<TXiDisponibilite> Dispos{TXiDisponibilite::CreerTableIndexee(R.Classes.get(), R.Cours.Cours.get(),
                                                                     R.Professeurs.get(), R.Salles.get())};
};

void BM_Disponibilites_PourDomaine(benchmark::State& AState) {
  TDisponibilites m;
  const TypeDomaine semaines = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(10, 20));
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(m.Dispos->NumerosArticlesDArticleNumeroEtGenrePourDomaine(
        prof, TypeGenreArticleDispo::GA_Professeur, false, semaines));
  }
}
BENCHMARK(BM_Disponibilites_PourDomaine)->Unit(benchmark::kMicrosecond);

// A tree of 10,001 forecast teachers (and services), four sons a node.
constexpr uint32_t cLiens = 10000;

struct TArbresPrevisionnels {
  TArbresPrevisionnels() {
    for (uint32_t i = 0; i <= cLiens; ++i) {
      TypeProfesseurPrevisionnel p{};
      p.Ident = ProfsPrev->GetIdentValide();
      Verifier(ProfsPrev->CreerArticle(p));
      TypeServicePrevisionnel s{};
      s.Ident = Services->GetIdentValide();
      Verifier(Services->CreerArticle(s));
    }
    for (uint32_t fils = 2; fils <= cLiens + 1; ++fils) {
      const uint32_t pere = 1 + (fils - 2) / 4;
      Verifier(RelProfsPrev->CreerArticle(
          TypeRelationProfesseurPrevisionnel{RelProfsPrev->GetIdentValide(), pere, fils}));
      Verifier(RelServices->CreerArticle(
          TypeRelationServicesPrevisionnels{RelServices->GetIdentValide(), pere, fils}));
    }
  }
  Owned<TXiServicePrevisionnel> Services{
      TXiServicePrevisionnel::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiProfesseurPrevisionnel> ProfsPrev{TXiProfesseurPrevisionnel::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRelationProfesseurPrevisionnel> RelProfsPrev{
      TXiRelationProfesseurPrevisionnel::CreerTableIndexee(ProfsPrev.get())};
  Owned<TXiRelationServicesPrevisionnels> RelServices{
      TXiRelationServicesPrevisionnels::CreerTableIndexee(Services.get())};
};

void BM_Previsionnel_RelationsSousUnRegroupement(benchmark::State& AState) {
  TArbresPrevisionnels m;
  EnsembleCardinal e;
  for (auto _ : AState) {
    m.RelProfsPrev->EnsembleRelationsDeProfesseurPrevisionnelPere(1, e);
    if (e.Count() != int32_t(cLiens)) AState.SkipWithError("closure incomplete");
  }
}
BENCHMARK(BM_Previsionnel_RelationsSousUnRegroupement)->Unit(benchmark::kMillisecond);

void BM_Previsionnel_FilsDUnRegroupement(benchmark::State& AState) {
  TArbresPrevisionnels m;
  for (auto _ : AState) {
    const TCardinalDynArray fils = m.RelProfsPrev->NumerosFilsDeProfesseurPrevisionnel(1);
    if (fils.size() != cLiens) AState.SkipWithError("closure incomplete");
  }
}
BENCHMARK(BM_Previsionnel_FilsDUnRegroupement)->Unit(benchmark::kMillisecond);

void BM_Previsionnel_DescendantsDUnService(benchmark::State& AState) {
  TArbresPrevisionnels m;
  EnsembleCardinal e;
  for (auto _ : AState) {
    m.RelServices->EnsembleServicesFilsDeServicePrevNumero(1, true, e);
    if (e.Count() != int32_t(cLiens)) AState.SkipWithError("closure incomplete");
  }
}
BENCHMARK(BM_Previsionnel_DescendantsDUnService)->Unit(benchmark::kMillisecond);

}  // namespace
