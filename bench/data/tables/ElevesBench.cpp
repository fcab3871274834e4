// The pupils of a big school: 30,000 pupils under their seven indexes,
// 300,000 pupil-subject rows (ten a pupil, both years) and 60,000
// pupil-resource rows (a class and a part of class each).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "data/tables/TableKVO_Eleve.h"

using namespace kvo;

namespace {

constexpr uint32_t cEleves = 30000, cMatieresParEleve = 10, cMatieres = 60, cMEF = 40, cClasses = 1000;

struct TMonde {
  TMonde() {
    for (uint32_t i = 0; i < cMatieres; ++i) {
      TypeMatiere m{};
      m.Ident = Matieres->GetIdentValide();
      m.Code = QStringLiteral("M%1").arg(i);
      Verifier(Matieres->CreerArticle(m));
    }
    const auto debut = std::chrono::steady_clock::now();
    std::mt19937 alea(11);
    for (uint32_t i = 0; i < cEleves; ++i) {
      TypeEleve e = Eleves->NouvelArticle();
      e.Ident = Eleves->GetIdentValide();
      e.Nom = QStringLiteral("NOM%1").arg(alea() % 5000);
      e.Prenom = QStringLiteral("Prénom%1").arg(i);
      e.InfoNaissance.Date = TDateTime(36000 + alea() % 3000);
      e.NumeroNational = QString::number(1000000 + i);
      e.NumeroDansEtablissement = QString::number(i);
      e.IdPrv = i;
      e.EstExtrait = alea() % 2;
      e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF = 1 + alea() % cMEF;
      e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF = 1 + alea() % cMEF;
      Verifier(Eleves->CreerArticle(e));
    }
    for (uint32_t n = 1; n <= cEleves; ++n)
      for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{})
        for (uint32_t o = 0; o < cMatieresParEleve / 2; ++o) {
          TypeRelationMatiereEleve r{};
          r.Ident = LiensMatieres->GetIdentValide();
          r.NumeroEleve = n;
          r.GenreAnnee = g;
          r.Ordre = o;
          r.NumeroMatiere = 1 + (n * 7 + o * 11) % cMatieres;
          Verifier(LiensMatieres->CreerArticle(r));
        }
    for (uint32_t n = 1; n <= cEleves; ++n)
      for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
        TypeRelationRessourceEleve r = LiensRessources->NouvelArticle();
        r.Ident = LiensRessources->GetIdentValide();
        r.GenreRessource = g;
        r.NumeroRessource = 1 + n % cClasses;
        r.NumeroEleve = n;
        Verifier(LiensRessources->CreerArticle(r));
      }
    // non-unique indexes place their articles at the first read
    benchmark::DoNotOptimize(LiensMatieres->NumerosArticlesDEleveNumeroSurGenreAnnee(1, TypeGenreAnnee::IA_EnCours, 0));
    benchmark::DoNotOptimize(LiensRessources->NumerosArticlesDEleveNumero(1));
    benchmark::DoNotOptimize(Eleves->NumerosArticlesDEleveVUVNumero(1));
    FDureeConstruction = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  }
  static uint32_t Verifier(uint32_t ANumero) {
    if (!ANumero) std::abort();
    return ANumero;
  }
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiRelationMatiereEleve> LiensMatieres{TXiRelationMatiereEleve::CreerTableIndexee(Eleves.get(), Matieres.get())};
  Owned<TXiRelationRessourceEleve> LiensRessources{
      TXiRelationRessourceEleve::CreerTableIndexee(nullptr, Eleves.get(), nullptr)};
  double FDureeConstruction = 0;
};
TMonde& Monde() {
  static TMonde* m = new TMonde();  // kept for the whole run
  return *m;
}

void BM_Eleves_Construction(benchmark::State& AState) {
  for (auto _ : AState) {
    TMonde* m = new TMonde();
    AState.SetIterationTime(m->FDureeConstruction);
    delete m;
  }
}
BENCHMARK(BM_Eleves_Construction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A pupil's subjects of the current year, by rank.
void BM_Eleves_MatieresDUnEleve(benchmark::State& AState) {
  TMonde& m = Monde();
  uint32_t n = 0;
  for (auto _ : AState) {
    n = n % cEleves + 1;
    benchmark::DoNotOptimize(
        m.LiensMatieres->NumerosArticlesDEleveNumeroSurGenreAnnee(n, TypeGenreAnnee::IA_EnCours, 0));
  }
}
BENCHMARK(BM_Eleves_MatieresDUnEleve);

// The pupils of a MEF in either year: a scan of the 30,000.
void BM_Eleves_DeMEF(benchmark::State& AState) {
  TMonde& m = Monde();
  uint32_t mef = 0;
  for (auto _ : AState) {
    mef = mef % cMEF + 1;
    benchmark::DoNotOptimize(
        m.Eleves->NumerosArticlesDeMEFNumero(mef, {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente}));
  }
}
BENCHMARK(BM_Eleves_DeMEF)->Unit(benchmark::kMicrosecond);

}  // namespace
