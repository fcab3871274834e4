// Merging an answer of the news service into the cache: 1,000 messages
// against a cache of 100 users, each having read 20 of them (half of which
// the answer no longer holds).
#include <benchmark/benchmark.h>

#include "app/base/InfosDynamiques.h"

namespace kvo {
namespace {

QByteArray Reponse(int AMessages) {
  QByteArray r = "<InfosDynamiques><LastBuiltDate>2026-12-01</LastBuiltDate><channel>";
  for (int i = 0; i < AMessages; ++i)
    r += "<item><guid>g" + QByteArray::number(i) + "</guid><description>&lt;p&gt;Message " + QByteArray::number(i) +
         "&lt;/p&gt;</description><category>info</category><priority>" + QByteArray::number(i % 4) +
         "</priority><target>prof,admin</target></item>";
  return r + "</channel><menus><menu><title>Aide</title><link>https://www.exemple.fr/</link></menu></menus></InfosDynamiques>";
}

TDocumentXML Cache(int AUtilisateurs) {
  QByteArray c = "<cache_infosdyn><InfosDynamiques><channel><style version=\"4\">body{}</style></channel>"
                 "</InfosDynamiques><users>";
  for (int u = 0; u < AUtilisateurs; ++u) {
    c += "<user login=\"UTILISATEUR" + QByteArray::number(u) + "\">";
    for (int i = 0; i < 20; ++i) c += "<item_guid>g" + QByteArray::number(i % 2 ? 5000 + u * 20 + i : u * 9 + i) + "</item_guid>";
    c += "</user>";
  }
  return TDocumentXML::DepuisTexte(c + "</users></cache_infosdyn>");
}

void BM_FusionReponseInfosDynamiques(benchmark::State& AEtat) {
  const QByteArray reponse = Reponse(1000);
  const TDocumentXML cache = Cache(100);
  for (auto _ : AEtat) {
    TDocumentXML nouveau = TThreadInfosDynamiques::FusionnerReponse(&cache, reponse);
    benchmark::DoNotOptimize(nouveau.Racine());
  }
}
BENCHMARK(BM_FusionReponseInfosDynamiques)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvo
