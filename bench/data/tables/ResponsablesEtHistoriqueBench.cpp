// Guardians: 50,000 created under their four indexes (the filtered SCONET
// index among them), SCONET lookups, the accent-free search of VUV guardians
// among 50,000; the pupils' history among 100,000; the free code of a
// sub-item when 10,000 codes of its competence and level are taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/shared/TableTav_EleveHistorique.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_ResponsableVUV.h"
#include "data/shared/TableTav_SousItem.h"

using namespace kvo;

namespace {

constexpr uint32_t cResponsables = 50000;

QString Nom(uint32_t i) { return QStringLiteral("Nôm%1").arg(i * 7919 % 100003); }

// Half the guardians have a SCONET identifier; the others share "not set".
struct TResponsablesBench {
  void Remplir() {
    for (uint32_t i = 0; i < cResponsables; ++i) {
      TypeResponsable r = Responsables->NouvelArticle();
      r.Ident = Responsables->GetIdentValide();
      r.Nom = Nom(i);
      r.Prenoms = QStringLiteral("Prénom");
      r.IdentSconet = i % 2 ? i : cIdentSconetNonValorise;
      r.NumeroAuthentifiant = 1;
      r.NumeroAuthentifiantENT = 1 + i % 100;
      if (!Responsables->CreerArticle(r)) std::abort();
    }
    // the non-unique indexes place their rows at the next read
    Responsables->FIndexParIdentSconet->Nombre();
    Responsables->FIndexParAuthentifiantENT->Nombre();
  }
  Owned<TXiResponsable> Responsables{TXiResponsable::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
};

void BM_ResponsablesCreation50000(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* t = new TResponsablesBench;
    AEtat.ResumeTiming();
    t->Remplir();
    AEtat.PauseTiming();
    delete t;
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * cResponsables);
}
BENCHMARK(BM_ResponsablesCreation50000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResponsablesIdentSconet(benchmark::State& AEtat) {
  static TResponsablesBench* t = [] {
    auto* r = new TResponsablesBench;
    r->Remplir();
    return r;
  }();
  uint32_t ident = 1, trouves = 0;
  for (auto _ : AEtat) {
    trouves += t->Responsables->NumeroArticleDIdentSconet(ident) != 0;
    ident = (ident + 7919) % cResponsables;
  }
  if (trouves == 0) std::abort();
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ResponsablesIdentSconet);

// Accented names, searched by their ASCII forms.
void BM_ResponsablesVUVSansAccents50000(benchmark::State& AEtat) {
  Owned<TXiResponsableVUV> t(TXiResponsableVUV::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr));
  for (uint32_t i = 0; i < cResponsables; ++i) {
    TypeResponsableVUV r = t->NouvelArticle();
    r.Nom = QStringLiteral("Hélène%1").arg(i);
    r.Prenoms = QStringLiteral("Zoé");
    r.Adresse1 = QStringLiteral("%1 rue des Écoles").arg(i % 50);
    if (!t->CreerArticle(r)) std::abort();
  }
  struct TRecherche {
    QString Nom, Adresse;
  };
  std::vector<TRecherche> recherches;
  for (uint32_t j = 0; j < 1000; ++j) {
    const uint32_t i = j * 37 % cResponsables;
    recherches.push_back({QStringLiteral("helene%1").arg(i), QStringLiteral("%1 rue des Ecoles").arg(i % 50)});
  }
  const QString prenom = QStringLiteral("ZOE");
  std::size_t k = 0;
  uint32_t trouves = 0;
  for (auto _ : AEtat) {
    trouves += t->TrouverNumeroDeNomEtPrenom(recherches[k].Nom, prenom, recherches[k].Adresse, 0, true) != 0;
    k = (k + 1) % recherches.size();
  }
  if (int64_t(trouves) != int64_t(AEtat.iterations())) std::abort();
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ResponsablesVUVSansAccents50000)->Unit(benchmark::kMicrosecond);

void BM_HistoriqueEleves100000(benchmark::State& AEtat) {
  Owned<TXiEleveHistorique> t(TXiEleveHistorique::CreerTableIndexee());
  const TDateTime naissance = EncodeDate(2010, 1, 1);
  for (uint32_t i = 0; i < 100000; ++i) {
    const TypeEleveHistorique e{t->GetIdentValide(), Nom(i), QStringLiteral("Élève"),
                                TDateTime(naissance.Value + double(i % 365))};
    if (!t->CreerArticle(e)) std::abort();
  }
  std::vector<std::pair<QString, TDateTime>> recherches;
  for (uint32_t j = 0; j < 1000; ++j) {
    const uint32_t i = j * 7919 % 100000;
    recherches.emplace_back(Nom(i), TDateTime(naissance.Value + double(i % 365)));
  }
  const QString prenom = QStringLiteral("Élève");
  std::size_t k = 0;
  uint32_t trouves = 0;
  for (auto _ : AEtat) {
    trouves += t->NumeroArticleDeNomPrenomEtdateDeNaissance(recherches[k].first, prenom, recherches[k].second) != 0;
    k = (k + 1) % recherches.size();
  }
  if (int64_t(trouves) != int64_t(AEtat.iterations())) std::abort();
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_HistoriqueEleves100000)->Unit(benchmark::kMicrosecond);

// GetCodeUnique probes 1, 2, 3 ...: with 10,000 codes taken it makes 10,001
// lookups.
void BM_SousItemCodeUnique10000(benchmark::State& AEtat) {
  Owned<TXiPilierDeCompetence> piliers(TXiPilierDeCompetence::CreerTableIndexee());
  Owned<TXiElementPilierDeCompetence> elements(TXiElementPilierDeCompetence::CreerTableIndexee(piliers.get()));
  Owned<TXiCompetence> competences(TXiCompetence::CreerTableIndexee(elements.get()));
  Owned<TXiPalier> paliers(TXiPalier::CreerTableIndexee());
  Owned<TXiSousItem> sousItems(TXiSousItem::CreerTableIndexee(competences.get(), paliers.get()));
  for (uint32_t i = 1; i <= 10000; ++i) {
    TypeSousItem s{};
    s.Ident = sousItems->GetIdentValide();
    s.NumeroCompetence = 12;
    s.NumeroPalier = 3;
    s.Libelle = QString::number(i);
    s.Code = QStringLiteral("12.3.%1").arg(i);
    if (!sousItems->CreerArticle(s)) std::abort();
  }
  for (auto _ : AEtat) benchmark::DoNotOptimize(sousItems->GetCodeUnique(12, 3));
}
BENCHMARK(BM_SousItemCodeUnique10000)->Unit(benchmark::kMillisecond);

}  // namespace
