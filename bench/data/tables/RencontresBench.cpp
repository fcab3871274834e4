// Parent-teacher meetings as the meeting placement writes them: 20,000
// meetings (10 sessions, 3,000 pupils, 200 teachers) each given a new place,
// state and urgency, then every index read once, which places the articles a
// non-unique index holds pending since the writes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "tests/data/tables/TablesRencontresFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

uint32_t Verifier(uint32_t ANumero) {
  if (!ANumero) std::abort();
  return ANumero;
}

constexpr uint32_t cSessions = 10, cEleves = 3000, cProfs = 200, cRencontres = 20000;

struct TRencontres {
  TRencontres() {
    for (uint32_t i = 0; i < cSessions; ++i) Verifier(T.Session(QStringLiteral("S%1").arg(i)));
    for (uint32_t i = 0; i < cEleves; ++i) Verifier(T.Eleve(QStringLiteral("E%1").arg(i)));
    for (uint32_t i = 0; i < cProfs; ++i) Verifier(T.R.Prof(QStringLiteral("P%1").arg(i)));
    std::mt19937 alea(3);
    for (uint32_t i = 0; i < cRencontres; ++i) {
      TypeRencontre r = T.Rencontres->NouvelArticle();
      r.Ident = T.Rencontres->GetIdentValide();
      r.NumeroSessionRencontre = 1 + i % cSessions;
      r.NumeroEleve = 1 + alea() % cEleves;
      r.NumeroProfesseur = 2 + alea() % cProfs;  // after the empty teacher
      Verifier(T.Rencontres->CreerArticle(r));
    }
    LireLesIndex();
  }
  // The placement's writes: every meeting placed or failed, with a new urgency.
  void ModifierToutes(std::mt19937& AAlea) {
    for (uint32_t n = 1; n <= cRencontres; ++n) {
      TypeRencontre r = *T.Rencontres->Contenu(n);
      r.Etat = AAlea() % 4 ? TypeEtatCours::Pose : TypeEtatCours::EnEchec;
      r.Place = r.Etat == TypeEtatCours::Pose ? 1020 + AAlea() % 115 : cPlaceRencontreNonPlacee;
      r.NonUrgence = int32_t(AAlea() % 1000);
      r.EstExtraite = AAlea() % 8 != 0;
      if (!T.Rencontres->ModifierArticle(n, r)) std::abort();
    }
  }
  void LireLesIndex() {
    for (int32_t k = 1; k <= T.Rencontres->NombreIndexesComparaison(); ++k)
      if (TIndexXi* index = T.Rencontres->IndexDeNumero(uint32_t(k))) benchmark::DoNotOptimize(index->Nombre());
  }

  TTablesRencontres T;
};

// Writes, then the first read of every index.
void BM_Rencontres_ModifierToutesPuisReindexer(benchmark::State& AState) {
  TRencontres m;
  std::mt19937 alea(7);
  for (auto _ : AState) {
    const auto debut = std::chrono::steady_clock::now();
    m.ModifierToutes(alea);
    m.LireLesIndex();
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}
BENCHMARK(BM_Rencontres_ModifierToutesPuisReindexer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The re-indexing alone: the first read of every index after the writes.
void BM_Rencontres_ReindexerApresModification(benchmark::State& AState) {
  TRencontres m;
  std::mt19937 alea(7);
  for (auto _ : AState) {
    m.ModifierToutes(alea);
    const auto debut = std::chrono::steady_clock::now();
    m.LireLesIndex();
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  }
}
BENCHMARK(BM_Rencontres_ReindexerApresModification)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The session's extracted failures, most urgent first, once the indexes are placed.
void BM_Rencontres_EchecsAResoudreDUneSession(benchmark::State& AState) {
  TRencontres m;
  std::mt19937 alea(7);
  m.ModifierToutes(alea);
  uint32_t session = 0;
  for (auto _ : AState) {
    session = session % cSessions + 1;
    benchmark::DoNotOptimize(m.T.Rencontres->NumerosArticlesEnEchecAResoudrePourSession(session));
  }
}
BENCHMARK(BM_Rencontres_EchecsAResoudreDUneSession)->Unit(benchmark::kMicrosecond);

}  // namespace
