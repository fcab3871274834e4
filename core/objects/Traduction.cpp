#include "core/objects/Traduction.h"

#include <memory>
#include <mutex>
#include <shared_mutex>

#include "core/objects/TableTraductions.h"

namespace kvo {

namespace {

struct TLiberer {
  void operator()(TTableTraductions* ATable) const {
    if (ATable) ATable->Free();
  }
};
using TTable = std::unique_ptr<TTableTraductions, TLiberer>;

std::shared_mutex gVerrou;
TTable gTable;  // nil: empty

}  // namespace

QString TraduireCle(const QString& ACle) {
  const QString cle = TTableTraductions::CleDeRecherche(ACle);
  std::shared_lock verrou(gVerrou);
  if (!gTable) return {};
  const int32_t n = gTable->NumeroDeCleRecherche(cle);
  return n ? gTable->Article(n).Valeur : QString();
}

QString TraduireRessource(int32_t AIdRessource, uint32_t AModule) {
  std::shared_lock verrou(gVerrou);
  if (!gTable) return {};
  const TypeTraduction* a = gTable->ChercherTraduction(AIdRessource, AModule);
  return a ? a->Valeur : QString();
}

QString TraduireCleFormat(const QString& ACle, std::initializer_list<TFormatArg> AArguments) {
  return Format(TraduireCle(ACle), AArguments);
}

void InstallerTableTraductions(TTableTraductions* ATable) {
  TTable ancienne(ATable);
  {
    std::unique_lock verrou(gVerrou);
    gTable.swap(ancienne);
  }
  // The old table is freed out of the lock.
}

void DefinirTraduction(const QString& ACle, const QString& ATexte) {
  std::unique_lock verrou(gVerrou);
  if (!gTable) gTable.reset(Create<TTableTraductions>());
  gTable->DefinirValeur(ACle, ATexte);
}

void ViderTraductions() { InstallerTableTraductions(nullptr); }

void FinaliserModule_Traduction() { InstallerTableTraductions(nullptr); }

}  // namespace kvo
