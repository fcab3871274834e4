#include "core/objects/TableTraductions.h"

namespace kvo {

QString TTableTraductions::CleDeRecherche(const QString& ACle) {
  const char16_t* d = reinterpret_cast<const char16_t*>(ACle.constData());
  const qsizetype n = ACle.size();
  qsizetype premiereMajuscule = -1;
  for (qsizetype i = 0; i < n; ++i) {
    if (d[i] >= 128) return ACle.toCaseFolded();
    if (premiereMajuscule < 0 && d[i] >= u'A' && d[i] <= u'Z') premiereMajuscule = i;
  }
  if (premiereMajuscule < 0) return ACle;
  QString r = ACle;
  char16_t* w = reinterpret_cast<char16_t*>(r.data());
  for (qsizetype i = premiereMajuscule; i < n; ++i)
    if (w[i] >= u'A' && w[i] <= u'Z') w[i] = char16_t(w[i] + 32);
  return r;
}

bool TTableTraductions::CreerTraduction(const QString& ACle, int32_t AIdRessource, uint32_t AModule,
                                        const QString& AValeur) {
  const QString cle = CleDeRecherche(ACle);
  if (FParCle.contains(cle)) return false;
  FArticles.push_back(TypeTraduction{ACle, AIdRessource, AModule, AValeur});
  const int32_t numero = int32_t(FArticles.size());
  FParCle.insert(cle, numero);
  if (AIdRessource != 0 || AModule != 0) FParIdRessource.insert(CleRessource(AIdRessource, AModule), numero);
  return true;
}

bool TTableTraductions::ModifierTraduction(int32_t ANumero, int32_t AIdRessource, uint32_t AModule) {
  if (ANumero < 1 || ANumero > NombreArticles()) return false;
  TypeTraduction& a = FArticles[std::size_t(ANumero - 1)];
  if (a.IdRessource != 0 || a.Module != 0) {
    const uint64_t ancienne = CleRessource(a.IdRessource, a.Module);
    // Only this article's entry: another may hold the pair since.
    if (FParIdRessource.value(ancienne) == ANumero) FParIdRessource.remove(ancienne);
  }
  a.IdRessource = AIdRessource;
  a.Module = AModule;
  if (AIdRessource != 0 || AModule != 0) FParIdRessource.insert(CleRessource(AIdRessource, AModule), ANumero);
  return true;
}

void TTableTraductions::DefinirValeur(const QString& ACle, const QString& AValeur) {
  if (const int32_t n = NumeroDeCle(ACle)) FArticles[std::size_t(n - 1)].Valeur = AValeur;
  else CreerTraduction(ACle, 0, 0, AValeur);
}

const TypeTraduction* TTableTraductions::ChercherTraduction(const QString& ACle) const {
  const int32_t n = NumeroDeCle(ACle);
  return n ? &FArticles[std::size_t(n - 1)] : nullptr;
}

const TypeTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, uint32_t AModule) const {
  const int32_t n = FParIdRessource.value(CleRessource(AIdRessource, AModule), 0);
  return n ? &FArticles[std::size_t(n - 1)] : nullptr;
}

void TTableTraductions::Reserver(int32_t ANombre) {
  FArticles.reserve(std::size_t(ANombre));
  FParCle.reserve(ANombre);
  FParIdRessource.reserve(ANombre);
}

}  // namespace kvo
