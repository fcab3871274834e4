#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/persistence/FichierVerrouille.h"

using namespace kvo;

namespace {

void EcrireFichier(const QString& ANom, const QByteArray& AOctets) {
  QFile f(ANom);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(AOctets);
}

// Opening a base file with its lock: open, lock, then the check that the
// descriptor still names the file at the path; and closing.
void BM_FichierVerrouille_OuvrirFermer(benchmark::State& AEtat) {
  QTemporaryDir dossier;
  const QString nom = dossier.filePath("base.kvo");
  EcrireFichier(nom, "contenu");
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(nom));
  for (auto _ : AEtat) {
    if (!f->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture)) AEtat.SkipWithError("ouverture refusée");
    f->Fermer();
  }
}
BENCHMARK(BM_FichierVerrouille_OuvrirFermer)->Unit(benchmark::kMicrosecond);

// A 10 MB copy over an existing target: a temporary file written, synced and
// renamed over it.
void BM_FichierVerrouille_CopieSurCibleExistante(benchmark::State& AEtat) {
  QTemporaryDir dossier;
  const QString source = dossier.filePath("source.kvo"), cible = dossier.filePath("cible.kvo");
  EcrireFichier(source, QByteArray(10 << 20, 'k'));
  EcrireFichier(cible, "ancienne cible");
  for (auto _ : AEtat)
    if (!CopierFichierVerrouille(source, cible)) AEtat.SkipWithError("copie refusée");
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * (10 << 20));
}
BENCHMARK(BM_FichierVerrouille_CopieSurCibleExistante)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
