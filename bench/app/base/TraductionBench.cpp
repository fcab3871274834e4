// Lookups of the translation table (from 1 and 8 threads) and the building of
// a table from a language module's texts and the program's resource-string
// listing.
#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

#include "app/base/DictionnaireTraduction.h"
#include "core/objects/TableTraductions.h"
#include "core/objects/Traduction.h"

using namespace kvo;

namespace {

QByteArray Chaines(int ANombre) {
  QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<chaines>\r\n";
  for (int i = 0; i < ANombre; ++i)
    t += "<chaine cle=\"EcranCle" + QByteArray::number(i) + "\">Texte n\xC2\xB0 " + QByteArray::number(i) +
         " de l&apos;\xC3\xA9\x63ran\r\nsur deux lignes</chaine>\r\n";
  return t + "</chaines>\r\n";
}

QString Drc(int ANombre) {
  QString t = QStringLiteral("/* listing */\r\n");
  for (int i = 0; i < ANombre; ++i) t += QStringLiteral("#define Unite_SChaine%1 %2\r\n").arg(i).arg(65535 - i);
  t += QStringLiteral("STRINGTABLE\r\nBEGIN\r\n");
  for (int i = 0; i < ANombre; ++i)
    t += QStringLiteral("\tUnite_SChaine%1,\t\"Message %1 : \\\"%s\\\" introuvable\\r\\n\"\r\n").arg(i);
  return t + QStringLiteral("END\r\n");
}

void BM_TraduireCle(benchmark::State& AEtat) {
  std::vector<QString> cles;
  for (int i = 0; i < 5000; ++i) cles.push_back(QStringLiteral("ECRANCLE%1").arg(i));
  if (AEtat.thread_index() == 0) {
    TTableTraductions* t = Create<TTableTraductions>();
    TDictionnaire::ChargerChainesTexte(Chaines(5000), t, nullptr);
    InstallerTableTraductions(t);
  }
  std::size_t i = std::size_t(AEtat.thread_index()) * 613;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(TraduireCle(cles[i % cles.size()]));
    ++i;
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
  if (AEtat.thread_index() == 0) ViderTraductions();
}
BENCHMARK(BM_TraduireCle)->Threads(1)->Threads(8)->UseRealTime();

void BM_ConstruireTableTraductions(benchmark::State& AEtat) {
  const QByteArray chaines = Chaines(5000);
  const QString drc = Drc(3000);
  for (auto _ : AEtat) {
    Owned<TTableTraductions> t(Create<TTableTraductions>());
    TDictionnaire::ChargerChainesTexte(chaines, t.get(), nullptr);
    TDictionnaire::AnalyserDRC(t.get(), drc, false, 1, nullptr);
    benchmark::DoNotOptimize(t->NombreArticles());
  }
}
BENCHMARK(BM_ConstruireTableTraductions)->Unit(benchmark::kMillisecond);

}  // namespace
