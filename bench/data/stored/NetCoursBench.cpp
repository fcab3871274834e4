// The stored courses and course resources of a school: the DATA content of
// 3,000 courses and 12,000 course-resource links (four per course), in
// memory. Writing both units (current layouts behind their markers), and
// reading the links with their references turned into article numbers.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/stored/NetTableKVO_Cours.h"
#include "data/stored/NetTableKVO_RelationCoursRessource.h"
#include "tests/data/stored/NetCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

constexpr int32_t cNombreCours = 3000;
constexpr int32_t cLiensParCours = 4;
constexpr int32_t cNombreLiens = cNombreCours * cLiensParCours;

template <class R>
void AjouterArticle(QByteArray& AUnite, const R& ANet) {
  uint8_t o[R::cTaille] = {};
  R::Encoder(ANet, o);
  AUnite += cArTi;
  AUnite.append(reinterpret_cast<const char*>(o), sizeof o);
}

QByteArray UniteCours() {
  QByteArray r = EnteteTable(uint32_t(cNombreCours), cNombreCours);
  for (int32_t i = 1; i <= cNombreCours; ++i) {
    TypeNetCours n;
    n.Ident = uint32_t(i);
    n.Place = uint32_t(i % 40);
    n.Duree = 2;
    n.IdentifiantCours = uint32_t(i);
    n.DomaineCours = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(1, 52));
    n.IdentMatiere = TReferencesCours::cMatiere;
    n.IdentPonderation = TReferencesCours::cPonderation;
    n.IdentAlternance = TReferencesCours::cAlternance;
    n.IdentModalite = TReferencesCours::cModalite;
    AjouterArticle(r, n);
  }
  return r;
}

QByteArray UniteLiens() {
  QByteArray r = EnteteTable(uint32_t(cNombreLiens), cNombreLiens);
  for (int32_t i = 0; i < cNombreLiens; ++i) {
    TypeNetRelationCoursRessource n;
    n.Ident = uint32_t(i + 1);
    n.IdentCours = uint32_t(1 + i / cLiensParCours);
    n.GenreRessource = uint8_t(TypeGenreRessource::Salle);
    n.IdentRessource = TReferencesCours::cSalle;
    n.NomGroupe = QStringLiteral("G%1").arg(i % cLiensParCours);
    n.DomaineRelation = TypeDomaine::DepuisSemaines(TypeDomaine::Intervalle(1, 52));
    n.IdentAlternance = TReferencesCours::cAlternance;
    n.IdentPonderation = TReferencesCours::cPonderation;
    n.IdentMatiere = TReferencesCours::cMatiere;
    n.RessourceObligatoire = true;
    AjouterArticle(r, n);
  }
  return r;
}

// A base of the current version holding the referenced articles and the courses.
struct TBaseBench {
  TBaseBench() : R(B) { TBaseTavFichier::Lire(B.NetXi("COURS"), UniteCours()); }
  TBaseKVOFichier B{Version(16, 0, 3, 0)};
  TReferencesCours R;
};

void BM_NetCours_EcrireCoursEtLiens(benchmark::State& AEtat) {
  TBaseBench b;
  TBaseTavFichier::Lire(b.B.NetXi("RELATIONCOURSRESSOURCE"), UniteLiens());
  if (b.B.FBaseXi->FRelationCoursRessource->NombreArticles() != uint32_t(cNombreLiens))
    AEtat.SkipWithError("liens manquants");
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(TBaseTavFichier::Ecrire(b.B.NetXi("COURS")));
    benchmark::DoNotOptimize(TBaseTavFichier::Ecrire(b.B.NetXi("RELATIONCOURSRESSOURCE")));
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * (cNombreCours + cNombreLiens));
}

void BM_NetCours_LireLiens(benchmark::State& AEtat) {
  const QByteArray liens = UniteLiens();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseBench>();
    TNetXi* net = b->B.NetXi("RELATIONCOURSRESSOURCE");
    AEtat.ResumeTiming();
    TBaseTavFichier::Lire(net, liens);
    AEtat.PauseTiming();
    if (b->B.FBaseXi->FRelationCoursRessource->NombreArticles() != uint32_t(cNombreLiens))
      AEtat.SkipWithError("liens manquants");
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombreLiens);
}

}  // namespace

BENCHMARK(BM_NetCours_EcrireCoursEtLiens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetCours_LireLiens)->Unit(benchmark::kMillisecond);
