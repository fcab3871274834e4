#pragma once
// The translation table: articles (key as written, resource identifier and
// module, text), found by key without regard to case (folded without a
// locale: the same on every machine) and by (identifier, module). Keys are
// unique without regard to case: of two texts for one key the first stays.
//
//   Owned<TTableTraductions> t(Create<TTableTraductions>());
//   t->CreerTraduction("EcranPriBases", 0, 0, "Bases");
//   t->ChercherTraduction("ECRANPRIBASES")->Valeur;   // "Bases"
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/Object.h"

namespace kvo {

struct TypeTraduction {
  QString Cle;
  int32_t IdRessource = 0;
  uint32_t Module = 0;
  QString Valeur;
};

class TTableTraductions : public TObject {
  KVO_CLASS(TTableTraductions, TObject)

 public:
  TTableTraductions() = default;

  // Case folded without a locale; ASCII keys (nearly all) without the
  // Unicode tables.
  static QString CleDeRecherche(const QString& ACle);

  // False, and nothing changes, when the key is already there.
  bool CreerTraduction(const QString& ACle, int32_t AIdRessource, uint32_t AModule, const QString& AValeur);
  // Gives article ANumero (from 1) another (identifier, module); false when
  // there is no such article.
  bool ModifierTraduction(int32_t ANumero, int32_t AIdRessource, uint32_t AModule);
  // Sets the text of a key, creating the article when missing.
  void DefinirValeur(const QString& ACle, const QString& AValeur);

  const TypeTraduction* ChercherTraduction(const QString& ACle) const;
  const TypeTraduction* ChercherTraduction(int32_t AIdRessource, uint32_t AModule) const;
  // The article's number (from 1), 0 when the key is absent.
  int32_t NumeroDeCle(const QString& ACle) const { return NumeroDeCleRecherche(CleDeRecherche(ACle)); }
  // The same with a key already folded (CleDeRecherche).
  int32_t NumeroDeCleRecherche(const QString& ACleRecherche) const { return FParCle.value(ACleRecherche, 0); }
  int32_t NombreArticles() const { return int32_t(FArticles.size()); }
  const TypeTraduction& Article(int32_t ANumero) const { return FArticles[std::size_t(ANumero - 1)]; }
  void Reserver(int32_t ANombre);

 protected:
  ~TTableTraductions() override = default;

 private:
  static uint64_t CleRessource(int32_t AId, uint32_t AModule) { return (uint64_t(uint32_t(AId)) << 32) | AModule; }
  std::vector<TypeTraduction> FArticles;
  QHash<QString, int32_t> FParCle;
  QHash<uint64_t, int32_t> FParIdRessource;
};

}  // namespace kvo
