// The pruning after an archive: a folder of 5,000 entries (3,000 archives of
// the base, 1,000 of another base, 1,000 other files) of which the 1,000
// oldest archives of the base go. The deleted files are written back,
// outside the timing, before each run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/rtl/DateTime.h"
#include "domain/appbase/ArchivageBase.h"

using namespace kvo;

namespace {

void Ecrire(const QString& ANom) {
  QFile f(ANom);
  if (f.open(QIODevice::WriteOnly)) f.write("a");
}

// The folder: 3,000 archives of College (one an hour from 1 January 2011),
// 1,000 of Lycee and 1,000 other files; AAnciennes receives the 1,000 oldest
// archives of College.
void RemplirDossier(const QDir& d, QStringList& AAnciennes) {
  const TDateTime debut = EncodeDateTime(2011, 1, 1, 0, 0, 0, 0);
  for (int i = 0; i < 3000; ++i) {
    const QString nom = d.filePath(NomArchive("College.kvo", debut + i / 24.0));
    Ecrire(nom);
    if (i < 1000) AAnciennes << nom;
  }
  for (int i = 0; i < 1000; ++i) Ecrire(d.filePath(NomArchive("Lycee.kvo", debut + i / 24.0)));
  for (int i = 0; i < 1000; ++i) Ecrire(d.filePath(QStringLiteral("notes%1.txt").arg(i)));
}

void BM_DetruireArchivesEnTrop(benchmark::State& AEtat) {
  QTemporaryDir temp;
  QStringList anciennes;
  RemplirDossier(QDir(temp.path()), anciennes);
  for (auto _ : AEtat) {
    const QStringList restees = DetruireArchivesEnTrop(temp.path(), QStringLiteral("College"), 2000);
    benchmark::DoNotOptimize(restees);
    AEtat.PauseTiming();
    for (const QString& n : anciennes) Ecrire(n);
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_DetruireArchivesEnTrop)->Unit(benchmark::kMillisecond)->Iterations(10);

// The listing alone: the 3,000 archives of College found among the 5,000 entries.
void BM_ArchivesDeLaBase(benchmark::State& AEtat) {
  QTemporaryDir temp;
  QStringList anciennes;
  RemplirDossier(QDir(temp.path()), anciennes);
  for (auto _ : AEtat) benchmark::DoNotOptimize(ArchivesDeLaBase(temp.path(), QStringLiteral("College")));
}
BENCHMARK(BM_ArchivesDeLaBase)->Unit(benchmark::kMillisecond);

}  // namespace
