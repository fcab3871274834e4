// Families of resources at the size of a school: 30,000 pupils each placed in
// 10 families (300,000 memberships) built, the families of a pupil and the
// pupils of a family read through their indexes, the deletion check of a
// pupil held through the reference by kind; holidays asked for every day of
// a school year; publications found by their full key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "data/tables/TableKVO_Famille.h"
#include "data/tables/TableKVO_JourFerie.h"
#include "data/tables/TableKVO_Publication.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

uint32_t Verifier(uint32_t ANumero) {
  if (!ANumero) std::abort();
  return ANumero;
}

constexpr uint32_t cEleves = 30000, cFamilles = 10, cSousFamillesParFamille = 10;

struct TFamilles {
  explicit TFamilles(bool AAvecAppartenances = true) {
    R.Genres->Definir(TypeInfo<TypeGenreFamille>(),
                      {nullptr, R.Matieres, R.Professeurs.get(), R.Groupes.get(), R.Classes.get(), R.Salles.get(),
                       R.Cours.Cours.get(), Eleves.get()});
    R.Brancher(SousFamilles.get());
    R.Brancher(Relations.get());
    for (uint32_t i = 0; i < cEleves; ++i) {
      TypeEleve e{};
      e.Ident = Eleves->GetIdentValide();
      e.Nom = QStringLiteral("E%1").arg(i);
      Verifier(Eleves->CreerArticle(e));
    }
    for (uint32_t f = 0; f < cFamilles; ++f) {
      TypeFamille famille{};
      famille.Ident = Familles->GetIdentValide();
      famille.Nom = QStringLiteral("F%1").arg(f);
      famille.GenreFamille = TypeGenreFamille::FamEleve;
      const uint32_t nf = Verifier(Familles->CreerArticle(famille));
      for (uint32_t s = 0; s < cSousFamillesParFamille; ++s) {
        TypeSousFamille sf{};
        sf.Ident = SousFamilles->GetIdentValide();
        sf.Nom = QStringLiteral("S%1").arg(s);
        sf.NumeroFamille = nf;
        Verifier(SousFamilles->CreerArticle(sf));
      }
    }
    if (AAvecAppartenances) Placer();
  }
  // Every pupil in a sub-family of every family, as a stored table loads them.
  void Placer() {
    for (uint32_t eleve = 1; eleve <= cEleves; ++eleve)
      for (uint32_t f = 1; f <= cFamilles; ++f) {
        TypeRelationFamille r{};
        r.Ident = Relations->GetIdentValide();
        r.NumeroElement = eleve;
        r.NumeroFamille = f;
        r.NumeroSousFamille = (f - 1) * cSousFamillesParFamille + 1 + (eleve * 7 + f) % cSousFamillesParFamille;
        r.GenreFamille = TypeGenreFamille::FamEleve;
        Verifier(Relations->CreerArticle(r));
      }
  }

  TTablesRessources R;
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiFamille> Familles{TXiFamille::CreerTableIndexee()};
  Owned<TXiSousFamille> SousFamilles{TXiSousFamille::CreerTableIndexee(Familles.get())};
  Owned<TXiRelationFamille> Relations{TXiRelationFamille::CreerTableIndexee(
      R.Classes.get(), R.Cours.Cours.get(), Eleves.get(), Familles.get(), R.Groupes.get(), R.Matieres,
      R.Professeurs.get(), R.Salles.get(), SousFamilles.get())};
};

void BM_Familles_Construire300000Appartenances(benchmark::State& AState) {
  for (auto _ : AState) {
    AState.PauseTiming();
    auto m = std::make_unique<TFamilles>(false);
    AState.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    m->Placer();
    // the non-unique index places its pending articles at its first read
    benchmark::DoNotOptimize(m->Relations->NumerosFamillesDElementNumero(1));
    AState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    AState.PauseTiming();
    m.reset();
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_Familles_Construire300000Appartenances)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Familles_FamillesDUnEleve(benchmark::State& AState) {
  TFamilles m;
  uint32_t eleve = 0;
  for (auto _ : AState) {
    eleve = eleve % cEleves + 1;
    if (m.Relations->NumerosFamillesDElementNumero(eleve).size() != cFamilles) AState.SkipWithError("families");
  }
}
BENCHMARK(BM_Familles_FamillesDUnEleve)->Unit(benchmark::kMicrosecond);

void BM_Familles_ElevesDUneFamille(benchmark::State& AState) {
  TFamilles m;
  for (auto _ : AState)
    if (m.Relations->NumerosElementsDeFamilleNumero(1 + uint32_t(AState.iterations()) % cFamilles).size() != cEleves)
      AState.SkipWithError("elements");
}
BENCHMARK(BM_Familles_ElevesDUneFamille)->Unit(benchmark::kMillisecond);

// The deletion check of a pupil: is it held by a membership, through the
// reference by kind.
void BM_Familles_EleveReference(benchmark::State& AState) {
  TFamilles m;
  uint32_t eleve = 0;
  for (auto _ : AState) {
    eleve = eleve % cEleves + 1;
    if (!m.Eleves->ArticleEstReference(eleve)) AState.SkipWithError("not held");
  }
}
BENCHMARK(BM_Familles_EleveReference)->Unit(benchmark::kMicrosecond);

// 16 spans of days off in a school year, asked for every day of it.
void BM_JoursFeries_ChaqueJourDeLAnnee(benchmark::State& AState) {
  Owned<TXiJourFerie> feries{TXiJourFerie::CreerTableIndexee()};
  const TDateTime rentree = EncodeDate(2026, 8, 31);
  for (int i = 0; i < 16; ++i) {
    const TDateTime debut = rentree + 20.0 * i + 5;
    Verifier(feries->CreerArticle(TypeJourFerie{feries->GetIdentValide(), debut, debut + i % 3}));
  }
  for (auto _ : AState) {
    uint32_t n = 0;
    for (int jour = 0; jour < 365; ++jour) n += feries->CEstUnFerie(rentree + double(jour)) ? 1 : 0;
    benchmark::DoNotOptimize(n);
  }
  AState.SetItemsProcessed(int64_t(AState.iterations()) * 365);
}
BENCHMARK(BM_JoursFeries_ChaqueJourDeLAnnee)->Unit(benchmark::kMicrosecond);

// 3 publications of each of 5,000 teachers, one found by its full key.
void BM_Publications_ParCle(benchmark::State& AState) {
  TTablesRessources r;
  Owned<TXiPublication> publications{TXiPublication::CreerTableIndexee(
      r.Cours.Calendriers.get(), r.Classes.get(), nullptr, r.Groupes.get(), r.Parties.get(), r.Professeurs.get(),
      nullptr, r.Salles.get())};
  constexpr uint32_t cProfs = 5000;
  for (uint32_t prof = 1; prof <= cProfs; ++prof)
    for (TypeGenrePublication g : ToutesLesValeurs<TypeGenrePublication>{}) {
      TypePublication p{};
      p.Ident = publications->GetIdentValide();
      p.GenreRessource = TypeGenreRessourceEx::greProfesseur;
      p.NumeroRessource = prof;
      p.GenrePublication = g;
      Verifier(publications->CreerArticle(p));
    }
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    if (!publications->NumeroArticleDeGenrePublicationRessourceEtCalendrier(
            TypeGenrePublication::gpKvoHTML, TypeGenreRessourceEx::greProfesseur, prof, 0))
      AState.SkipWithError("missing");
  }
}
BENCHMARK(BM_Publications_ParCle)->Unit(benchmark::kMicrosecond);

}  // namespace
