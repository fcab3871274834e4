#pragma once
// The record type and table that the table engine's tests share.
#include <QString>
#include <cstdint>

#include "core/objects/ChaineCourte.h"
#include "core/rtl/Enums.h"
#include "core/rtl/TypeInfo.h"
#include "core/tables/XiClientServeur.h"

namespace kvotest {

KVO_ENUM(TypeGenreTest, uint8_t, gtAucun, gtClasse, gtGroupe)

struct TypeArticleTest {
  uint32_t Ident;
  kvo::TypeChaineCourte12 Nom;
  uint32_t NumeroClasse;
  uint32_t Reference;
  TypeGenreTest Genre;
};
KVO_RECORD(TypeArticleTest, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroClasse), KVO_FIELD(Reference),
           KVO_FIELD(Genre))

// Without an ident, a new one (the tables index their idents uniquely).
inline TypeArticleTest Article(const QString& ANom, uint32_t AClasse = 0, uint32_t AReference = 0,
                               uint32_t AIdent = 0, TypeGenreTest AGenre = TypeGenreTest::gtAucun) {
  static uint32_t prochainIdent = 1000000;
  TypeArticleTest a{};
  a.Ident = AIdent ? AIdent : ++prochainIdent;
  a.Nom = ANom;
  a.NumeroClasse = AClasse;
  a.Reference = AReference;
  a.Genre = AGenre;
  return a;
}

// Index 1 the idents, 2 the names (unique unless asked), 3 class then name
// (non-unique).
class TXiTest : public kvo::TXiClientServeur<TypeArticleTest> {
  KVO_CLASS(TXiTest, kvo::TXiClientServeur<TypeArticleTest>)

 public:
  explicit TXiTest(bool ANomUnique = true) {
    FIndexParNom = CreerIndex(ANomUnique, {QStringLiteral("Nom")}, 2);
    FIndexParClasse = CreerIndex(false, {QStringLiteral("NumeroClasse"), QStringLiteral("Nom")}, 3);
  }
  kvo::TIndexComparaisonRTTI<TypeArticleTest>* FIndexParNom;
  kvo::TIndexComparaisonRTTI<TypeArticleTest>* FIndexParClasse;
};

// A bare table: no index besides idents.
class TXiSimple : public kvo::TXiClientServeur<TypeArticleTest> {
  KVO_CLASS(TXiSimple, kvo::TXiClientServeur<TypeArticleTest>)
};

template <class T>
using Table = kvo::Owned<T>;

inline QString Nom(const TypeArticleTest& A) { return A.Nom; }

}  // namespace kvotest
