// The external files and the towns: a scan of 10,000 files in 100 folders,
// the MD5 of a 10 MB file read back, and the unique-town search among 40,000 towns.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/shared/ConfigurationFichierExterne.h"
#include "data/shared/TableCP_FichierExterne.h"
#include "data/shared/TableTav_Ville.h"
#include "core/rtl/Md5.h"

using namespace kvo;

namespace {

void ScanDeDossiers(benchmark::State& AState) {
  QTemporaryDir dossier;
  EnsembleString base;
  for (int d = 0; d < 100; ++d) {
    const QString sous = QStringLiteral("D%1").arg(d);
    QDir(dossier.path()).mkpath(sous);
    for (int f = 0; f < 100; ++f) {
      const QString relatif = sous + QStringLiteral("/F%1.COU").arg(f);
      QFile(dossier.path() + u'/' + relatif).open(QIODevice::WriteOnly);
      if (f % 2 == 0) base.Add(relatif);  // half of them known to the base
    }
  }
  for (auto _ : AState) {
    EnsembleString r = TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(base, dossier.path(), {});
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(ScanDeDossiers)->Unit(benchmark::kMillisecond);

void Md5DUnFichierDe10Mo(benchmark::State& AState) {
  QTemporaryDir dossier;
  const QByteArray octets(10 * 1024 * 1024, 'k');
  // The instantiator outlives the table that refers to it.
  Owned<TInstanciateurConfigurationFichierExterneTAV> instanciateur(
      Create<TInstanciateurConfigurationFichierExterneTAV>(nullptr, dossier.path()));
  Owned<TXiFichierExterne> table(TXiFichierExterne::CreerTableIndexee());
  table->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(instanciateur.get()));
  table->ResetConfiguration({});
  const QString racine = table->GetRepertoireRacinePourGenre(GenreFichierExterneLettreType);
  QDir().mkpath(racine);
  QFile f(racine + QStringLiteral("/GROS.COU"));
  f.open(QIODevice::WriteOnly);
  f.write(octets);
  f.close();
  TypeFichierExterne a{table->GetIdentValide(), GenreFichierExterneLettreType, "GROS.COU", octets.size(), Md5Hexa(octets)};
  const uint32_t n = table->CreerCS(a);
  for (auto _ : AState) {
    bool synchrone = false;
    table->FichierSynchroneBase(n, synchrone);
    if (!synchrone) AState.SkipWithError("désynchronisé");
  }
  AState.SetBytesProcessed(int64_t(AState.iterations()) * octets.size());
}
BENCHMARK(Md5DUnFichierDe10Mo)->Unit(benchmark::kMillisecond);

void VilleUniqueParmi40000(benchmark::State& AState) {
  Owned<TXiDepartement> departements(TXiDepartement::CreerTableIndexee());
  Owned<TXiVille> villes(TXiVille::CreerTableIndexee(departements.get()));
  for (uint32_t i = 0; i < 40000; ++i)
    benchmark::DoNotOptimize(villes->CreerArticle(TypeVille{i + 1, QStringLiteral("Ville %1").arg(i / 2), i % 2, {}}));
  uint32_t i = 0;
  for (auto _ : AState) {
    const Type_ChaineCourte30 nom(QStringLiteral("Ville %1").arg(i++ % 20000));
    benchmark::DoNotOptimize(villes->NumeroVilleUniqueDeLibelle(nom, false));
  }
}
BENCHMARK(VilleUniqueParmi40000);

}  // namespace
