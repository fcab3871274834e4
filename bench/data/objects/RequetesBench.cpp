// The queries the placement engine calls in its inner loops: the place
// conversions (a few integer operations, no allocation), the search of a
// possible place over a 36-week year with holidays, and the course queries
// on a base of 8,000 courses of three resources each.
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"

using namespace kvo;

namespace {

// Monday to Saturday open, 8 one-hour sequences of 2 places; 36 weeks from
// 1 September 2026 with 11 November, two weeks at Christmas and two in
// February off; 8,000 courses of one teacher, class and room each.
struct TBaseBench {
  TBaseBench() {
    TypeParametresGrilleNouvelleBase n;
    n.SequencesParJour = 8;
    n.PlacesParSequence = 2;
    n.DureeSequence = TypeDuree(1.0 / 24);
    n.PremierJourSemaine = 2;
    for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < 6;
    B->FParametresGrille->InitialiserParametresGrille(n);
    B->FParametresAnnee->FPremiereDate = EncodeDate(2026, 9, 1);
    B->FParametresAnnee->FDerniereDate = EncodeDate(2026, 9, 1) + 7 * 36 - 2;
    B->FParametresAnnee->CalculerSemainesAnneeScolaire();
    for (auto [debut, fin] : {std::pair{EncodeDate(2026, 11, 11), EncodeDate(2026, 11, 11)},
                              std::pair{EncodeDate(2026, 12, 19), EncodeDate(2027, 1, 3)},
                              std::pair{EncodeDate(2027, 2, 13), EncodeDate(2027, 2, 28)}}) {
      TypeJourFerie f = B->FJourFerie->NouvelArticle();
      f.Ident = B->FJourFerie->GetIdentValide();
      f.DateDebut = debut;
      f.DateFin = fin;
      (void)B->FJourFerie->CreerArticle(f);
    }
  }
  void CreerCours(uint32_t ANombre) {
    std::vector<uint32_t> profs, classes, salles;
    for (uint32_t i = 0; i < 100; ++i) {
      TypeProfesseur p = B->FProfesseur->NouvelArticle();
      p.Ident = B->FProfesseur->GetIdentValide();
      p.Nom = QStringLiteral("P%1").arg(i);
      profs.push_back(B->FProfesseur->CreerArticle(p));
      TypeClasse k = B->FClasse->NouvelArticle();
      k.Ident = B->FClasse->GetIdentValide();
      k.Nom = QStringLiteral("C%1").arg(i);
      classes.push_back(B->FClasse->CreerArticle(k));
      TypeSalle s = B->FSalle->NouvelArticle();
      s.Ident = B->FSalle->GetIdentValide();
      s.Nom = QStringLiteral("S%1").arg(i);
      salles.push_back(B->FSalle->CreerArticle(s));
    }
    for (uint32_t i = 0; i < ANombre; ++i) {
      TypeCours c = B->FCours->NouvelArticle();
      c.Ident = B->FCours->GetIdentValide();
      c.Duree = 2;
      c.Place = (i * 2) % 96;
      c.Periode = i % 3 ? TypeGenrePeriode::SemaineAB : TypeGenrePeriode::SemaineA;
      c.DomainePotentiel = TypeDomaine().InclureIntervalle(1 + i % 12, 36);
      c.DomaineCours = c.DomainePotentiel;
      const uint32_t n = B->FCours->CreerArticle(c);
      Cours.push_back(n);
      const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine) {
        TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
        r.Ident = B->FRelationCoursRessource->GetIdentValide();
        r.NumeroCours = n;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        (void)B->FRelationCoursRessource->CreerArticle(r);
      };
      relation(TypeGenreRessource::Professeur, profs[i % 100], DomaineComplet);
      relation(TypeGenreRessource::Classe, classes[(i / 7) % 100], DomaineComplet);
      relation(TypeGenreRessource::Salle, salles[i % 100], TypeDomaine().InclureIntervalle(1, 20));
      relation(TypeGenreRessource::Salle, salles[i % 100], TypeDomaine().InclureIntervalle(10, 36));
      Salles.push_back(salles[i % 100]);
    }
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  std::vector<uint32_t> Cours, Salles;
};

void BM_PlaceKvOEnPlaceAnnuelle(benchmark::State& AEtat) {
  TBaseBench base;
  const TRequetesPlaces* r = base.B->FRequetesPlaces;
  uint32_t k = 0, w = 1;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->PlaceKvOEnPlaceAnnuelle(k, w));
    if (++k == 96) k = 0, w = w % 36 + 1;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_PlaceKvOEnPlaceAnnuelle);

void BM_PlaceAnnuelleEnPlaceKvO(benchmark::State& AEtat) {
  TBaseBench base;
  const TRequetesPlaces* r = base.B->FRequetesPlaces;
  uint32_t a = 0, semaine = 0;
  bool trouve = false;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->PlaceAnnuelleEnPlaceKvO(a, semaine, trouve));
    benchmark::DoNotOptimize(semaine);
    a = a == 36 * 112 ? 0 : a + 1;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_PlaceAnnuelleEnPlaceKvO);

// From every place of the year in turn: most are possible at once, those of
// Sundays, holidays and the weeks off search forward.
void BM_PremierePlacePossible(benchmark::State& AEtat) {
  TBaseBench base;
  const TRequetesPlaces* r = base.B->FRequetesPlaces;
  const bool libres = AEtat.range(0) != 0;
  uint32_t a = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->PremierePlacePossible(a, libres));
    a = a == 36 * 112 ? 0 : a + 7;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_PremierePlacePossible)->Arg(0)->Arg(1);

// The worst start: the first place of the two weeks off at Christmas.
void BM_PremierePlacePossibleVacances(benchmark::State& AEtat) {
  TBaseBench base;
  const TRequetesPlaces* r = base.B->FRequetesPlaces;
  const uint32_t a = uint32_t(r->DateEnPlaceAnnuelle(EncodeDate(2026, 12, 19)));
  for (auto _ : AEtat) benchmark::DoNotOptimize(r->PremierePlacePossible(a, true));
}
BENCHMARK(BM_PremierePlacePossibleVacances)->Unit(benchmark::kMicrosecond);

void BM_NombreDOccurencesNecessairesPourCoursNumero(benchmark::State& AEtat) {
  TBaseBench base;
  base.CreerCours(8000);
  const TRequetesRessource* r = base.B->FRequetesRessource;
  std::size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->NombreDOccurencesNecessairesPourCoursNumero(
        TypeGenreRessource::Salle, base.Salles[i], base.Cours[i], DomaineComplet, true));
    if (++i == base.Cours.size()) i = 0;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_NombreDOccurencesNecessairesPourCoursNumero);

void BM_DomaineTraitementCoursNumero(benchmark::State& AEtat) {
  TBaseBench base;
  base.CreerCours(8000);
  base.B->FRequetesDomaines->InitialiserDomainesClotures();
  const TRequetesCours* r = base.B->FRequetesCours;
  std::size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->DomaineTraitementCoursNumero(base.Cours[i], TypeDomaine{14}, false, true));
    if (++i == base.Cours.size()) i = 0;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_DomaineTraitementCoursNumero);

void BM_CalculerNombreSemainesDuCoursNumero(benchmark::State& AEtat) {
  TBaseBench base;
  base.CreerCours(8000);
  const TRequetesCours* r = base.B->FRequetesCours;
  std::size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(r->CalculerNombreSemainesDuCoursNumero(base.Cours[i], DomaineComplet));
    if (++i == base.Cours.size()) i = 0;
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()));
}
BENCHMARK(BM_CalculerNombreSemainesDuCoursNumero);

}  // namespace
