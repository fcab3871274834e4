// The stored shared tables: reading and writing 100,000 medical acts in the
// current layout (86 raw bytes behind their markers) and reading them from
// the grade-book layout before 11.0.0 (48 bytes, counted Windows-1252
// labels); the decoding and conversion alone, apart from the table's inserts.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/stored/shared/NetTableTav_ActeMedical.h"
#include "tests/data/stored/shared/NetTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

constexpr int32_t cNombre = 100000;
constexpr int32_t cLigneActeMedical = 5;

QByteArray Libelle(int32_t I) { return QStringLiteral("Acte médical %1").arg(I, 6, 10, QLatin1Char('0')).toLatin1(); }

// The unit's content: header, then per article its marker (current) and record.
QByteArray Fichier(bool ACourant) {
  QByteArray r = EnteteTable(uint32_t(cNombre), cNombre);
  r.reserve(8 + cNombre * (ACourant ? 90 : 48));
  for (int32_t i = 1; i <= cNombre; ++i) {
    const QByteArray texte = Libelle(i);
    if (ACourant) {
      uint8_t o[TypeNetActeMedical::cTaille] = {};
      TypeNetActeMedical n;
      n.Ident = uint32_t(i);
      n.Libelle = QString::fromLatin1(texte);
      TypeNetActeMedical::Encoder(n, o);
      r += cArTi;
      r.append(reinterpret_cast<const char*>(o), sizeof o);
    } else {
      uint8_t o[TypeNetActeMedicalQRNAvant11_0_0::cTaille] = {};
      PutLE<uint32_t>(o, uint32_t(i));
      o[4] = uint8_t(texte.size());
      std::memcpy(o + 5, texte.constData(), size_t(texte.size()));
      r.append(reinterpret_cast<const char*>(o), sizeof o);
    }
  }
  return r;
}

void Lire(benchmark::State& AEtat, bool ACourant) {
  const QByteArray fichier = Fichier(ACourant);
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseTavFichier>(ACourant ? TypeProduitVarnholt::PVH_KVO : TypeProduitVarnholt::PVH_QUIRANE,
                                               ACourant ? Version(16, 0, 3, 0) : Version(10, 9, 0, 0));
    TNetXi* net = b->NetXi(cLigneActeMedical);
    AEtat.ResumeTiming();
    TBaseTavFichier::Lire(net, fichier, !ACourant);
    AEtat.PauseTiming();
    if (b->FBaseXi->FActeMedical->NombreArticles() != uint32_t(cNombre)) AEtat.SkipWithError("articles manquants");
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

void BM_NetTav_LireCourant(benchmark::State& AEtat) { Lire(AEtat, true); }
void BM_NetTav_LireAncienQRN(benchmark::State& AEtat) { Lire(AEtat, false); }

void BM_NetTav_Ecrire(benchmark::State& AEtat) {
  TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
  TNetXi* net = b.NetXi(cLigneActeMedical);
  TBaseTavFichier::Lire(net, Fichier(true));
  for (auto _ : AEtat) benchmark::DoNotOptimize(TBaseTavFichier::Ecrire(net));
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

// The record's decoding and its conversion into the article, without the table.
template <class R>
void Convertir(benchmark::State& AEtat, bool ACourant) {
  const QByteArray fichier = Fichier(ACourant);
  const int32_t pas = ACourant ? 4 + R::cTaille : R::cTaille;
  const int32_t debut = ACourant ? 8 + 4 : 8;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (int32_t i = 0; i < cNombre; ++i) {
      R net;
      IPtr<IErreur> erreur;
      R::Decoder(reinterpret_cast<const uint8_t*>(fichier.constData()) + debut + i * pas, net, erreur);
      TypeActeMedical a{};
      a.Ident = net.Ident;
      a.Libelle = net.Libelle;
      somme += a.Libelle.FLongueur;
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

void BM_NetTav_ConversionCourante(benchmark::State& AEtat) { Convertir<TypeNetActeMedical>(AEtat, true); }
void BM_NetTav_ConversionAncienneQRN(benchmark::State& AEtat) {
  Convertir<TypeNetActeMedicalQRNAvant11_0_0>(AEtat, false);
}

}  // namespace

BENCHMARK(BM_NetTav_LireCourant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_LireAncienQRN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_Ecrire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_ConversionCourante)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_ConversionAncienneQRN)->Unit(benchmark::kMillisecond);
