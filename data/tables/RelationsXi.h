#pragma once
// Relation tables, written once. A relation record (a pair of article numbers,
// a kind and a number, a father and a son ...) describes its table at compile
// time: its numbered indexes (field paths, uniqueness, an optional filter or
// comparison) and its references (by number, by ident or by kind, "[*]"
// allowed). TXiRelation_Base<R> makes the indexes in its constructor and
// declares the references in InitialiserReferencement; the table's own
// lookups are each one call of a query shape below, over member pointers.
//
//   struct TypeTrajetSite { uint32_t Ident, NumeroSiteA, NumeroSiteB; TypeDuree DureeTrajet; };
//   template <> struct TDescriptionRelation<TypeTrajetSite> {
//     static constexpr TypeDescriptionIndex Indexes[] = {{2, true, {"NumeroSiteA", "NumeroSiteB"}},
//                                                         {3, false, {"NumeroSiteB", "NumeroSiteA"}}};
//     static constexpr TypeDescriptionReference References[] = {{"NumeroSiteA", 0, false}, {"NumeroSiteB", 0, false}};
//   };
//   class TXiTrajetSite_Base : public TXiRelation_Base<TypeTrajetSite> { ... };
//   uint32_t n = NumeroParCle(Index(2), Valeur(&TypeTrajetSite::NumeroSiteA, a), Valeur(&TypeTrajetSite::NumeroSiteB, b));
//   TCardinalDynArray b = AutreCote(Index(2), Valeur(&TypeTrajetSite::NumeroSiteA, a), &TypeTrajetSite::NumeroSiteB);
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <unordered_set>
#include <vector>

#include "core/rtl/Format.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

// --- compile-time description

// One numbered index: up to eight field paths in key order ("!" descending).
// A filter answers each article's mode (the index is then non-uniform); a
// comparison replaces the paths.
template <class R>
struct TypeDescriptionIndexDe {
  uint32_t Numero;
  bool Unique;
  std::array<const char*, 8> Champs{};
  TypeModeIndexation (*Filtre)(const R&) = nullptr;
  int32_t (*Comparaison)(const R&, const R&, int32_t) = nullptr;
};

KVO_ENUM(TypeGenreReferenceRelation, uint8_t, grrParNumero, grrParIdent, grrParGenre)

// One reference: the field (a path, "[*]" declaring one per member), the
// position of the target among the tables given to the constructor (by
// number and by ident), whether 0 is allowed; by kind, the kind field and the
// kind enumeration's type information instead of a table.
struct TypeDescriptionReference {
  const char* Champ;
  uint8_t Table;
  bool NullAutorise;
  TypeGenreReferenceRelation Genre = TypeGenreReferenceRelation::grrParNumero;
  const char* ChampGenre = nullptr;
  const TTypeInfo* (*TypeGenre)() = nullptr;
};

// Specialised per record: static constexpr arrays Indexes
// (TypeDescriptionIndexDe<R>) and, when the table refers to others, References.
template <class R>
struct TDescriptionRelation;

namespace detail {
template <class D>
constexpr std::span<const TypeDescriptionReference> ReferencesDe() {
  if constexpr (requires { D::References; }) return std::span<const TypeDescriptionReference>(D::References);
  else return {};
}
}  // namespace detail

// The table made from the description of R. ATables are the referenced
// tables, in the order the references' Table positions count them.
template <class R>
class TXiRelation_Base : public TXiClientServeur<R> {
  KVO_CLASS(TXiRelation_Base, TXiClientServeur<R>)

 public:
  using TDescription = TDescriptionRelation<R>;

  explicit TXiRelation_Base(std::initializer_list<TXiClientServeur_*> ATables = {}) : FTables(ATables) {
    for (const TypeDescriptionIndexDe<R>& d : TDescription::Indexes) {
      TIndexComparaison<R>* index;
      if (d.Comparaison) {
        index = this->CreerIndex(d.Unique, std::function<int32_t(const R&, const R&, int32_t)>(d.Comparaison),
                                 d.Numero);
      } else {
        QStringList champs;
        for (const char* c : d.Champs)
          if (c) champs << QString::fromUtf8(c);
        index = d.Filtre ? this->CreerIndexNonUniforme(champs, d.Numero, std::function<TypeModeIndexation(const R&)>(
                                                                              d.Filtre))
                         : this->CreerIndex(d.Unique, champs, d.Numero);
      }
      FIndexes.push_back(index);
    }
  }

  // The index of that number in the description (nil when none).
  TIndexComparaison<R>* Index(uint32_t ANumero) const {
    std::size_t i = 0;
    for (const TypeDescriptionIndexDe<R>& d : TDescription::Indexes) {
      if (d.Numero == ANumero) return FIndexes[i];
      ++i;
    }
    return nullptr;
  }
  TXiClientServeur_* TableReferencee(std::size_t APosition) const {
    return APosition < FTables.size() ? FTables[APosition] : nullptr;
  }

  // Declares the described references; a path naming no field raises
  // EExceptionErreurCreationIndex quoting it (a reference nobody checks
  // would let any value through).
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    for (const TypeDescriptionReference& r : detail::ReferencesDe<TDescription>()) {
      const QString champ = QString::fromUtf8(r.Champ);
      VerifierChemin(champ);
      switch (r.Genre) {
        case TypeGenreReferenceRelation::grrParNumero:
          this->DeclarerReference(champ, TableReferencee(r.Table), r.NullAutorise);
          break;
        case TypeGenreReferenceRelation::grrParIdent:
          this->DeclarerReferenceParIdent(champ, TableReferencee(r.Table), r.NullAutorise);
          break;
        case TypeGenreReferenceRelation::grrParGenre:
          VerifierChemin(QString::fromUtf8(r.ChampGenre));
          TXiClientServeur_::DeclarerReferenceDuGenre(r.TypeGenre(), false, r.NullAutorise,
                                                      QString::fromUtf8(r.ChampGenre), champ);
          break;
      }
    }
  }

 protected:
  ~TXiRelation_Base() override = default;

 private:
  void VerifierChemin(const QString& AChemin) {
    const std::vector<TInfoChamp*> champs = this->InfosChamps()->GetChamps(AChemin);
    if (champs.empty() || std::find(champs.begin(), champs.end(), nullptr) != champs.end())
      throw EExceptionErreurCreationIndex(
          Format(QStringLiteral("Erreur lors de la déclaration de la référence : Champ \"%s\" inexistant"), {AChemin}));
  }

  std::vector<TXiClientServeur_*> FTables;
  std::vector<TIndexComparaison<R>*> FIndexes;
};

// --- query shapes
//
// A key is given as Valeur(&R::Champ, valeur) pairs, in the index's key order.

template <class R, class F>
struct TValeurChamp {
  F R::*Champ;
  F Valeur;
};
template <class R, class F, class V>
TValeurChamp<R, F> Valeur(F R::*AChamp, const V& AValeur) {
  return {AChamp, F(AValeur)};
}

namespace detail {
template <class R, class... F>
R Masque(const TValeurChamp<R, F>&... AValeurs) {
  R m{};
  ((m.*(AValeurs.Champ) = AValeurs.Valeur), ...);
  return m;
}
template <class R, class F>
int32_t OffsetChamp(F R::*AChamp) {
  static const R modele{};
  return int32_t(reinterpret_cast<const char*>(&(modele.*AChamp)) - reinterpret_cast<const char*>(&modele));
}
template <class R, class... F>
bool ChampsEgaux(const R& AArticle, const TValeurChamp<R, F>&... AValeurs) {
  return ((AArticle.*(AValeurs.Champ) == AValeurs.Valeur) && ...);
}
}  // namespace detail

// Full key: the first article whose key equals the values (every key field
// given), 0 when none.
template <class R, class... F>
uint32_t NumeroParCle(TIndexComparaison<R>* AIndex, const TValeurChamp<R, F>&... AValeurs) {
  return AIndex->TrouverNumero(detail::Masque(AValeurs...), int32_t(sizeof...(F)));
}

// Through an index: the articles whose leading key fields equal the values,
// in the index's order.
template <class R, class... F>
TCardinalDynArray NumerosParIndex(TIndexComparaison<R>* AIndex, const TValeurChamp<R, F>&... AValeurs) {
  return AIndex->TrouverNumeros(detail::Masque(AValeurs...), int32_t(sizeof...(F)));
}

// By a scan: the articles whose fields equal the values, by ascending number.
template <class R, class... F>
TCardinalDynArray NumerosParParcours(const TXiClientServeur<R>* ATable, const TValeurChamp<R, F>&... AValeurs) {
  TCardinalDynArray r;
  for (uint32_t n : *ATable)
    if (detail::ChampsEgaux(*ATable->Contenu(n), AValeurs...)) r.push_back(n);
  return r;
}

// The other side of a pair: the AAutre fields of the articles whose leading
// field equals the value, walking the index from that key while it matches
// (index order).
template <class R, class F, class G>
TCardinalDynArray AutreCote(TIndexComparaison<R>* AIndex, const TValeurChamp<R, F>& ACle, G R::*AAutre) {
  TCardinalDynArray r;
  TypeIter<R> it = AIndex->InitSearch(detail::Masque(ACle), 1);
  while (it.Suivant() && it.FArticle.Contenu().*(ACle.Champ) == ACle.Valeur)
    r.push_back(uint32_t(it.FArticle.Contenu().*AAutre));
  return r;
}

// The AAutre field of the first such article, 0 when none.
template <class R, class F, class G>
uint32_t PremierAutreCote(TIndexComparaison<R>* AIndex, const TValeurChamp<R, F>& ACle, G R::*AAutre) {
  TypeIter<R> it = AIndex->InitSearch(detail::Masque(ACle), 1);
  if (it.Suivant() && it.FArticle.Contenu().*(ACle.Champ) == ACle.Valeur) return uint32_t(it.FArticle.Contenu().*AAutre);
  return 0;
}

// From a key: the articles from the first whose whole key is not below
// (ACle, ADepuis...), walking the index while the leading field equals ACle
// (index order): the ranks below the start are left out.
template <class R, class F, class... G>
TCardinalDynArray NumerosDepuisCle(TIndexComparaison<R>* AIndex, const TValeurChamp<R, F>& ACle,
                                   const TValeurChamp<R, G>&... ADepuis) {
  TCardinalDynArray r;
  TypeIter<R> it = AIndex->InitSearch(detail::Masque(ACle, ADepuis...), int32_t(1 + sizeof...(G)));
  while (it.Suivant() && it.FArticle.Contenu().*(ACle.Champ) == ACle.Valeur) r.push_back(it.Numero());
  return r;
}

// Either position: the articles that hold ANumero in AChampA or in AChampB
// (each found through the index that it leads), by ascending number, each once.
template <class R, class F>
TCardinalDynArray NumerosDansLUneOuLAutrePosition(TIndexComparaison<R>* AIndexA, F R::*AChampA,
                                                  TIndexComparaison<R>* AIndexB, F R::*AChampB, F ANumero) {
  TCardinalDynArray r = NumerosParIndex(AIndexA, Valeur(AChampA, ANumero));
  TCardinalDynArray b = NumerosParIndex(AIndexB, Valeur(AChampB, ANumero));
  r.insert(r.end(), b.begin(), b.end());
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// Both directions: the article of the pair (A, B), else of (B, A), on an
// index keyed (AChampA, AChampB); 0 when neither.
template <class R, class F>
uint32_t NumeroDansLesDeuxSens(TIndexComparaison<R>* AIndex, F R::*AChampA, F R::*AChampB, F A, F B) {
  const uint32_t n = NumeroParCle(AIndex, Valeur(AChampA, A), Valeur(AChampB, B));
  return n ? n : NumeroParCle(AIndex, Valeur(AChampA, B), Valeur(AChampB, A));
}

// Article numbers met by a walk: one byte per number up to the highest met,
// so a closure over thousands of links marks and tests without hashing.
class TNumerosVus {
 public:
  // True when ANumero was not met before (it is now).
  bool Inserer(uint32_t ANumero) {
    if (ANumero >= FVus.size()) FVus.resize(std::max<std::size_t>(std::size_t(ANumero) + 1, 2 * FVus.size()), 0);
    if (FVus[ANumero]) return false;
    FVus[ANumero] = 1;
    return true;
  }

 private:
  std::vector<uint8_t> FVus;
};

// Father-son trees. The sons of ARacine and theirs, breadth first (each
// level in the index's order), each once and never ARacine itself: a cycle
// in the data ends the walk instead of looping. The index is read in place.
template <class R, class F>
TCardinalDynArray Descendants(TIndexComparaison<R>* AIndexParPere, F R::*APere, F R::*AFils, F ARacine) {
  TCardinalDynArray r;
  TNumerosVus vus;
  vus.Inserer(uint32_t(ARacine));
  std::vector<F> file{ARacine};
  R m{};
  for (std::size_t i = 0; i < file.size(); ++i) {
    m.*APere = file[i];
    for (TypeIter<R> it = AIndexParPere->InitSearch(m, 1); it.Suivant();) {
      const R& lien = it.FArticle.Contenu();
      if (!(lien.*APere == file[i])) break;
      const uint32_t fils = uint32_t(lien.*AFils);
      if (vus.Inserer(fils)) {
        r.push_back(fils);
        file.push_back(F(fils));
      }
    }
  }
  return r;
}

// The upward walk from ADepart: AParent(n) gives n's father (0 when none).
// The fathers met, nearest first; the walk stops at 0 or at a number met
// before (a cyclic relation), so it always ends.
template <class FnParent>
TCardinalDynArray Ascendants(uint32_t ADepart, FnParent&& AParent) {
  TCardinalDynArray r;
  std::unordered_set<uint32_t> vus{ADepart};
  for (uint32_t p = AParent(ADepart); p != 0 && vus.insert(p).second; p = AParent(p)) r.push_back(p);
  return r;
}

// --- reverse lookups of the pattern

// The articles whose field AChamp holds ANumero: through the first numbered
// unfiltered index whose first key field is AChamp (its order), else by a
// walk of the creation index (ascending number).
template <class R, class F>
TCardinalDynArray NumerosArticlesDeReference(TXiClientServeur<R>* ATable, F R::*AChamp, F ANumero) {
  const int32_t offset = detail::OffsetChamp(AChamp);
  for (int32_t k = 1; k <= ATable->NombreIndexesComparaison(); ++k) {
    auto* index = dynamic_cast<TIndexComparaison<R>*>(ATable->IndexDeNumero(uint32_t(k)));
    if (!index || !index->EstUniforme()) continue;
    const std::vector<TInfoChamp*> champs = index->ListeChamps();
    if (!champs.empty() && champs[0]->Offset() == offset) return NumerosParIndex(index, Valeur(AChamp, ANumero));
  }
  return NumerosParParcours(ATable, Valeur(AChamp, ANumero));
}

// The same for a reference by kind: the kind field and the number field lead
// the index, else the walk keeps the articles whose kind and number match.
template <class R, class G, class F>
TCardinalDynArray NumerosArticlesDeReferenceEtGenre(TXiClientServeur<R>* ATable, G R::*AChampGenre, G AGenre,
                                                    F R::*AChamp, F ANumero) {
  const int32_t offsetGenre = detail::OffsetChamp(AChampGenre);
  const int32_t offset = detail::OffsetChamp(AChamp);
  for (int32_t k = 1; k <= ATable->NombreIndexesComparaison(); ++k) {
    auto* index = dynamic_cast<TIndexComparaison<R>*>(ATable->IndexDeNumero(uint32_t(k)));
    if (!index || !index->EstUniforme()) continue;
    const std::vector<TInfoChamp*> champs = index->ListeChamps();
    if (champs.size() >= 2 && champs[0]->Offset() == offsetGenre && champs[1]->Offset() == offset)
      return NumerosParIndex(index, Valeur(AChampGenre, AGenre), Valeur(AChamp, ANumero));
  }
  return NumerosParParcours(ATable, Valeur(AChampGenre, AGenre), Valeur(AChamp, ANumero));
}

}  // namespace kvo
