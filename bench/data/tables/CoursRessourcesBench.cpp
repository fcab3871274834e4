// The courses and their resources as the placement engine reads them: 8,000
// courses of which 2,000 sons, 40,000 course-resource rows over 150
// teachers, 150 groups, 60 classes, 300 parts of classes and 100 rooms.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "data/tables/TableKVO_RelationCoursRessource.h"

using namespace kvo;

namespace {

constexpr uint32_t cCours = 8000, cFils = 2000, cRelations = 40000;
constexpr std::array<uint32_t, 5> cRessources{150, 150, 60, 300, 100};  // by TypeGenreRessource

struct TMonde {
  TMonde() {
    TypeAlternance a = Alternances->NouvelArticle();
    a.Ident = Alternances->GetIdentValide();
    a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
    Alternances->AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Verifier(Alternances->CreerArticle(a)));
    TypeMatiere m = Matieres->NouvelArticle();
    m.Ident = Matieres->GetIdentValide();
    Matieres->SetNumeroArticleVide(Verifier(Matieres->CreerArticle(m)));
    TypeModalite mo = Modalites->NouvelArticle();
    mo.Ident = Modalites->GetIdentValide();
    Modalites->SetNumeroCG(Verifier(Modalites->CreerArticle(mo)));
    Ponderations->SetNumeroPonderationNeutre(
        Verifier(Ponderations->CreerArticle(TypePonderation{Ponderations->GetIdentValide(), 1, 1, false})));
    Peupler(Professeurs.get(), cRessources[0]);
    Peupler(Groupes.get(), cRessources[1]);
    Peupler(Classes.get(), cRessources[2]);
    Peupler(Parties.get(), cRessources[3]);
    Peupler(Salles.get(), cRessources[4]);
    Genres->Definir(TypeInfo<TypeGenreRessource>(),
                    {Professeurs.get(), Groupes.get(), Classes.get(), Parties.get(), Salles.get()});
    Relations->SetInfoParGenre(Genres.get());
    Cours->InitialiserReferencement();
    Relations->InitialiserReferencement();

    const auto debut = std::chrono::steady_clock::now();
    std::mt19937 alea(7);
    // fathers and simple courses first, then the sons of the first 1,000
    for (uint32_t i = 0; i < cCours - cFils; ++i) {
      TypeCours c = Cours->NouvelArticle();
      c.Ident = Cours->GetIdentValide();
      c.Parente = i < 1000 ? TypeParenteCours::CoursPere : TypeParenteCours::CoursSimple;
      c.Place = alea() % 50;
      c.Duree = 1 + alea() % 2;
      c.Etat = TypeEtatCours::Pose;
      c.DomaineCours = TypeDomaine::DepuisSemaines(TypeDomaine::kMasqueSemaines);
      Verifier(Cours->CreerArticle(c));
    }
    for (uint32_t i = 0; i < cFils; ++i) {
      TypeCours c = Cours->NouvelArticle();
      c.Ident = Cours->GetIdentValide();
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = 1 + i / 2;
      c.Place = i % 2;
      c.Duree = 1;
      c.Etat = TypeEtatCours::Pose;
      FFils = Verifier(Cours->CreerArticle(c));
    }
    for (uint32_t i = 0; i < cRelations; ++i) {
      TypeRelationCoursRessource r = Relations->NouvelArticle();
      r.Ident = Relations->GetIdentValide();
      r.NumeroCours = 1 + alea() % cCours;
      r.GenreRessource = TypeGenreRessource(i % 5);
      r.NumeroRessource = 1 + alea() % cRessources[i % 5];
      r.DomaineRelation = TypeDomaine::DepuisSemaines(alea() % 4 ? TypeDomaine::kMasqueSemaines
                                                                 : TypeDomaine::Intervalle(1, 26));
      Verifier(Relations->CreerArticle(r));
    }
    FDureeConstruction = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  }
  // Articles only, their own references not declared.
  template <class Xi>
  static void Peupler(Xi* ATable, uint32_t ANombre) {
    for (uint32_t i = 0; i < ANombre; ++i) {
      typename Xi::TTypeArticle a{};
      a.Ident = ATable->GetIdentValide();
      a.Nom = QStringLiteral("R%1").arg(i);
      Verifier(ATable->CreerArticle(a));
    }
  }
  static uint32_t Verifier(uint32_t ANumero) {
    if (!ANumero) std::abort();
    return ANumero;
  }

  Owned<TXiAlternance> Alternances{TXiAlternance::CreerTableIndexee()};
  Owned<TXiCalendrier> Calendriers{TXiCalendrier::CreerTableIndexee()};
  Owned<TXiLibelleCours> Libelles{TXiLibelleCours::CreerTableIndexee()};
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiModalite> Modalites{TXiModalite::CreerTableIndexee(nullptr)};
  Owned<TXiPonderation> Ponderations{TXiPonderation::CreerTableIndexee()};
  Owned<TXiSite> Sites{TXiSite::CreerTableIndexee()};
  Owned<TXiCours> Cours{TXiCours::CreerTableIndexee(Alternances.get(), Calendriers.get(), Libelles.get(),
                                                    Matieres.get(), Modalites.get(), Ponderations.get(), nullptr,
                                                    Sites.get())};
  Owned<TXiProfesseur> Professeurs{TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr)};
  Owned<TXiGroupe> Groupes{TXiGroupe::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiClasse> Classes{TXiClasse::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiPartieDeClasse> Parties{TXiPartieDeClasse::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiSalle> Salles{TXiSalle::CreerTableIndexee(nullptr, nullptr)};
  Owned<TAssocParGenreValeurEtTable> Genres{Create<TAssocParGenreValeurEtTable>()};
  Owned<TXiRelationCoursRessource> Relations{TXiRelationCoursRessource::CreerTableIndexee(
      Alternances.get(), Classes.get(), Cours.get(), Groupes.get(), Matieres.get(), Parties.get(), Ponderations.get(),
      Professeurs.get(), Salles.get())};
  uint32_t FFils = 0;
  double FDureeConstruction = 0;
};

TMonde& Monde() {
  static TMonde* m = new TMonde();  // kept for the whole run
  return *m;
}

const TypeEnsembleStatut cNormal{TypeStatutCours::EnseignementNormal};

// Creating the courses and their 40,000 rows under every index.
void BM_CoursRessources_Construction(benchmark::State& AState) {
  for (auto _ : AState) {
    TMonde* m = new TMonde();
    AState.SetIterationTime(m->FDureeConstruction);
    delete m;
  }
}
BENCHMARK(BM_CoursRessources_Construction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CoursRessources_NumerosCoursDeRessource(benchmark::State& AState) {
  TMonde& m = Monde();
  const TypeDomaine semaines = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(10, 30));
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cRessources[0] + 1;
    benchmark::DoNotOptimize(
        m.Relations->NumerosCoursDeRessource(TypeGenreRessource::Professeur, prof, cNormal, semaines, {}, false));
  }
}
BENCHMARK(BM_CoursRessources_NumerosCoursDeRessource);

void BM_CoursRessources_ListesRessourcesDeCoursNumero(benchmark::State& AState) {
  TMonde& m = Monde();
  const TypeDomaine semaines = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(1, 40));
  uint32_t cours = 0;
  for (auto _ : AState) {
    cours = cours % cCours + 1;
    benchmark::DoNotOptimize(m.Relations->ListesRessourcesDeCoursNumero(cours, semaines));
  }
}
BENCHMARK(BM_CoursRessources_ListesRessourcesDeCoursNumero);

void BM_CoursRessources_PlaceVraie(benchmark::State& AState) {
  TMonde& m = Monde();
  uint32_t cours = 0;
  for (auto _ : AState) {
    cours = cours % cCours + 1;
    benchmark::DoNotOptimize(m.Cours->PlaceVraie(cours));
  }
}
BENCHMARK(BM_CoursRessources_PlaceVraie);

void BM_CoursRessources_EtatCours(benchmark::State& AState) {
  TMonde& m = Monde();
  uint32_t cours = 0;
  for (auto _ : AState) {
    cours = cours % cCours + 1;
    benchmark::DoNotOptimize(m.Cours->EtatCours(cours));
  }
}
BENCHMARK(BM_CoursRessources_EtatCours);

// The refused deletion of a room that rows refer to through the kind reference.
void BM_CoursRessources_DetruireSalleReferencee(benchmark::State& AState) {
  TMonde& m = Monde();
  uint32_t refus = 0;
  for (auto _ : AState) {
    try {
      m.Salles->DetruireCS(1);
    } catch (const EExceptionReferencementArticleSurSuppression&) {
      ++refus;
    }
  }
  if (refus != AState.iterations()) AState.SkipWithError("deletion not refused");
}
BENCHMARK(BM_CoursRessources_DetruireSalleReferencee);

void BM_CoursRessources_SalleEstReferencee(benchmark::State& AState) {
  TMonde& m = Monde();
  for (auto _ : AState) benchmark::DoNotOptimize(m.Salles->ArticleEstReference(1));
}
BENCHMARK(BM_CoursRessources_SalleEstReferencee);

// Every teacher in turn: a full walk of the kind index.
void BM_CoursRessources_ArticlesDeChaqueProfesseur(benchmark::State& AState) {
  TMonde& m = Monde();
  const TypeDomaine tout = TypeDomaine::DepuisSemaines(TypeDomaine::kMasqueSemaines);
  for (auto _ : AState)
    for (uint32_t p = 1; p <= cRessources[0]; ++p)
      benchmark::DoNotOptimize(m.Relations->NumerosArticlesDeRessource(TypeGenreRessource::Professeur, p, tout));
}
BENCHMARK(BM_CoursRessources_ArticlesDeChaqueProfesseur)->Unit(benchmark::kMicrosecond);

}  // namespace
