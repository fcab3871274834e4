#pragma once
// The kinds of activities outside teaching of the teachers, of the
// establishment or of the academy, possibly from the national files; unique
// by code and label.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_GenreAHE.h"

namespace kvo {

struct TypeAHE {
  uint32_t Ident;
  Type_ChaineCourte4 Code;
  Type_ChaineCourte10 Libelle;
  Type_ChaineCourte40 LibelleLong;
  TypeGenreAHE Genre;
  bool DepuisVUV;
};
KVO_ARTICLE(TableTav_AHE, TypeAHE, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Libelle), KVO_FIELD(LibelleLong), KVO_FIELD(Genre), KVO_FIELD(DepuisVUV))

class TXiAHE_Base : public TXiClientServeur<TypeAHE> {
  KVO_CLASS(TXiAHE_Base, TXiClientServeur<TypeAHE>)

 public:
  TXiAHE_Base() { FIndexParCodeEtLibelle = CreerIndex(true, {"Code", "Libelle"}, 2); FIndexParLibelleEtGenre = CreerIndex(false, {"Libelle", "Genre"}, 3); }
  TIndexComparaison<TypeAHE>* IndexParCodeEtLibelle() const { return FIndexParCodeEtLibelle; }
  TIndexComparaison<TypeAHE>* IndexParLibelleEtGenre() const { return FIndexParLibelleEtGenre; }
  uint32_t NumeroArticleDeCodeEtLibelle(const Type_ChaineCourte4& ACode, const Type_ChaineCourte10& ALibelle) {
    TypeAHE m{};
    m.Code = ACode;
    m.Libelle = ALibelle;
    return FIndexParCodeEtLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiAHE_Base() override = default;
  TIndexComparaison<TypeAHE>* FIndexParCodeEtLibelle;
  TIndexComparaison<TypeAHE>* FIndexParLibelleEtGenre;
};

class TXiAHE : public TXiAHE_Base {
  KVO_CLASS(TXiAHE, TXiAHE_Base)

 public:
  static TXiAHE* CreerTableIndexee() { return Create<TXiAHE>(); }

 protected:
  ~TXiAHE() override = default;
};

}  // namespace kvo
