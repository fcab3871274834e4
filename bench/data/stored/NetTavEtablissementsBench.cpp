// The field-by-field stored shared tables: reading 20,000 contact records
// (19 fields, town, department and country resolved) and 20,000
// establishments (their contact record, kind and zone resolved) from a
// version-16 unit, and writing them back.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/stored/shared/NetTableTav_Coordonnees.h"
#include "data/stored/shared/NetTableTav_Etablissement.h"
#include "tests/data/stored/shared/NetTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

constexpr int32_t cNombre = 20000;
constexpr int32_t cLigneCoordonnees = 24, cLigneEtablissement = 33;

// The referenced articles a base holds before either unit is read: 100
// departments with a town each, one country, the kinds and zones.
void RemplirReferences(TBaseXiTav* ABaseXi) {
  for (uint32_t i = 1; i <= 100; ++i) {
    TypeDepartement d{};
    d.Ident = i;
    d.Code = QString::number(i).rightJustified(3, u'0');
    TypeVille v{};
    v.Ident = i;
    v.Libelle = QStringLiteral("Ville %1").arg(i);
    v.NumeroDepartement = ABaseXi->FDepartement->CreerArticle(d);
    (void)ABaseXi->FVille->CreerArticle(v);
  }
  TypePays p{};
  p.Ident = 1;
  p.Code = "FRA";
  (void)ABaseXi->FPays->CreerArticle(p);
  for (uint32_t i = 1; i <= 3; ++i) {
    TypeGenreEtablissement g{};
    g.Ident = i;
    g.Libelle = QStringLiteral("Genre %1").arg(i);
    (void)ABaseXi->FGenreEtablissement->CreerArticle(g);
    TypeZone z{};
    z.Ident = i;
    z.Libelle = QStringLiteral("Zone %1").arg(i);
    (void)ABaseXi->FZone->CreerArticle(z);
  }
}

// A base holding the references, the contact records and the establishments,
// whose two units' bytes are the fixtures.
struct TFichiers {
  QByteArray Coordonnees, Etablissements;
};
TFichiers Fichiers() {
  TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
  RemplirReferences(b.FBaseXi.get());
  for (int32_t i = 1; i <= cNombre; ++i) {
    TypeCoordonnees c{};
    b.FBaseXi->FCoordonnees->InitialiserArticle(c);
    c.Ident = uint32_t(i);
    c.Adresse1 = QStringLiteral("%1 rue de l'École").arg(i);
    c.CodePostal = QStringLiteral("75%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
    c.NumeroVille = b.FBaseXi->FVille->IdentEnNumero(uint32_t(1 + i % 100));
    c.NumeroDepartement = b.FBaseXi->FDepartement->IdentEnNumero(uint32_t(1 + i % 100));
    c.NumeroPays = b.FBaseXi->FPays->IdentEnNumero(1);
    c.TelephoneFixe = QStringLiteral("01450%1").arg(i, 5, 10, QLatin1Char('0'));
    c.EMail = QStringLiteral("contact%1@exemple.fr").arg(i);
    const uint32_t coordonnees = b.FBaseXi->FCoordonnees->CreerArticle(c);
    TypeEtablissement e{};
    b.FBaseXi->FEtablissement->InitialiserArticle(e);
    e.Ident = uint32_t(i);
    e.Nom = QStringLiteral("Établissement %1").arg(i);
    e.Sigle = QStringLiteral("CLG");
    e.NumeroRNE = QStringLiteral("0%1A").arg(i, 6, 10, QLatin1Char('0'));
    e.Academie = QStringLiteral("Créteil");
    e.NumeroCoordonnees = coordonnees;
    e.NumeroGenreEtablissement = b.FBaseXi->FGenreEtablissement->IdentEnNumero(uint32_t(1 + i % 3));
    e.NumeroZone = b.FBaseXi->FZone->IdentEnNumero(uint32_t(1 + i % 3));
    (void)b.FBaseXi->FEtablissement->CreerArticle(e);
  }
  return {TBaseTavFichier::Ecrire(b.NetXi(cLigneCoordonnees)),
          TBaseTavFichier::Ecrire(b.NetXi(cLigneEtablissement))};
}

const TFichiers& FichiersPartages() {
  static const TFichiers f = Fichiers();
  return f;
}

void Lire(benchmark::State& AEtat, bool AEtablissements) {
  const TFichiers& f = FichiersPartages();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseTavFichier>(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
    RemplirReferences(b->FBaseXi.get());
    if (AEtablissements) TBaseTavFichier::Lire(b->NetXi(cLigneCoordonnees), f.Coordonnees);
    TNetXi* net = b->NetXi(AEtablissements ? cLigneEtablissement : cLigneCoordonnees);
    AEtat.ResumeTiming();
    TBaseTavFichier::Lire(net, AEtablissements ? f.Etablissements : f.Coordonnees);
    AEtat.PauseTiming();
    const uint32_t n = AEtablissements ? b->FBaseXi->FEtablissement->NombreArticles()
                                       : b->FBaseXi->FCoordonnees->NombreArticles();
    if (n != uint32_t(cNombre)) AEtat.SkipWithError("articles manquants");
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

void Ecrire(benchmark::State& AEtat, bool AEtablissements) {
  const TFichiers& f = FichiersPartages();
  TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
  RemplirReferences(b.FBaseXi.get());
  TBaseTavFichier::Lire(b.NetXi(cLigneCoordonnees), f.Coordonnees);
  TBaseTavFichier::Lire(b.NetXi(cLigneEtablissement), f.Etablissements);
  TNetXi* net = b.NetXi(AEtablissements ? cLigneEtablissement : cLigneCoordonnees);
  for (auto _ : AEtat) benchmark::DoNotOptimize(TBaseTavFichier::Ecrire(net));
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

void BM_NetTav_LireCoordonnees(benchmark::State& AEtat) { Lire(AEtat, false); }
void BM_NetTav_LireEtablissements(benchmark::State& AEtat) { Lire(AEtat, true); }
void BM_NetTav_EcrireCoordonnees(benchmark::State& AEtat) { Ecrire(AEtat, false); }
void BM_NetTav_EcrireEtablissements(benchmark::State& AEtat) { Ecrire(AEtat, true); }

}  // namespace

BENCHMARK(BM_NetTav_LireCoordonnees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_LireEtablissements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_EcrireCoordonnees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_EcrireEtablissements)->Unit(benchmark::kMillisecond);
