#pragma once
// The shared tables: one unit per table (TableTav_X) over the typed table
// TXiClientServeur<TypeX> (core/tables/XiClientServeur.h). docs/CONVENTIONS.md
// ("Shared tables") gives the form of a unit, on the civility table.
//
//   struct TypeX { uint32_t Ident; ... };
//   KVO_ARTICLE(TableTav_X, TypeX, KVO_FIELD(Ident), ...)
//   class TXiX_Base : public TXiClientServeur<TypeX> { indexes, lookups };
//   class TXiX : public TXiAvecArticlesPreExistants<TXiX_Base> { rules, queries };
#include <QString>
#include <cstdint>
#include <vector>

#include "core/containers/EnsembleCardinal.h"
#include "core/rtl/Strings.h"
#include "core/tables/XiClientServeur.h"

// KVO_RECORD of an article record, naming the unit that declares it: the
// typed classes over it show "Unit.Type" (index texts, class names).
#define KVO_ARTICLE(Unite, Name, ...) \
  KVO_RECORD(Name, __VA_ARGS__)       \
  inline const char* KvoUniteType(const Name*) { return #Unite; }

namespace kvo {

// A table with built-in articles: their numbers, registered at load by
// AjouterPreExistants, are neither modifiable nor deletable; Vider makes them
// ordinary again until they are registered anew. The set is not transactional.
template <class Base>
class TXiAvecArticlesPreExistants : public Base {
  KVO_CLASS(TXiAvecArticlesPreExistants, Base)

 public:
  using Base::Base;

  virtual void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.Add(ANumero); }
  bool EstPreExistant(uint32_t ANumero) const { return FArticlesPreExistants.Contains(ANumero); }
  const EnsembleCardinal& ArticlesPreExistants() const { return FArticlesPreExistants; }
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  void Vider() override {
    inherited::Vider();
    FArticlesPreExistants.Clear();
  }

 protected:
  ~TXiAvecArticlesPreExistants() override = default;
  EnsembleCardinal FArticlesPreExistants;
};

// The filter of an origin index: the built-in origins from APremier to
// ADernier are unique, the others (the user's) stay out of the index.
template <class E>
TypeModeIndexation ModeOrigineCreationPre(E AOrigine, E APremier, E ADernier) {
  return AOrigine >= APremier && AOrigine <= ADernier ? TypeModeIndexation::modeUnique
                                                      : TypeModeIndexation::modeNonIndexe;
}

// The numbers of the articles whose record satisfies APredicat, walking the
// creation index (ascending numbers) and reading each record in place.
template <class T, class P>
std::vector<uint32_t> NumerosParcoursCreation(TXiClientServeur<T>* ATable, P&& APredicat) {
  std::vector<uint32_t> r;
  for (TypeIter<T> it = ATable->IndexCreation()->FromStart(); it.Suivant();)
    if (APredicat(it.FArticle.Contenu())) r.push_back(it.Numero());
  return r;
}
// The same for the articles whose field AChamp equals AValeur.
template <class T, class V>
std::vector<uint32_t> NumerosDeChamp(TXiClientServeur<T>* ATable, V T::*AChamp, const V& AValeur) {
  return NumerosParcoursCreation(ATable, [&](const T& A) { return A.*AChamp == AValeur; });
}

// The search "with accents" of names and codes: the cursor starts at the
// mask (which holds CleAscii7(ATexte)) and only the first article reached
// counts, when its text (ATexteDe) equals ATexte, both trimmed, ignoring case
// and accents; 0 otherwise.
template <class T, class Lecteur>
uint32_t TrouverPremierSansCasseNiAccents(TIndexComparaison<T>* AIndex, const T& AMasque, const QString& ATexte,
                                          Lecteur ATexteDe) {
  TypeIter<T> it = AIndex->InitSearch(AMasque);
  if (!it.Suivant()) return 0;
  return ComparerChainesSansCasseNiAccents(Trim(ATexteDe(it.FArticle.Contenu())), Trim(ATexte)) == 0 ? it.Numero()
                                                                                                      : 0;
}

// A nomenclature of unique labels whose built-in articles are known by their
// origin (T has OrigineCreation, of enumeration E whose ordinal 0 is the
// user's, and Libelle): index 2 on "Libelle" (unique), index 3 on
// "OrigineCreation" holding the built-in articles only, one per origin.
template <class T, class E>
class TXiTableAOrigineCreation : public TXiClientServeur<T> {
  KVO_CLASS(TXiTableAOrigineCreation, TXiClientServeur<T>)

 public:
  using TLibelle = decltype(T::Libelle);

  // The origin index is numbered 3 unless the table says otherwise.
  explicit TXiTableAOrigineCreation(uint32_t ANumeroIndexOrigine = 3) {
    FIndexParLibelle = this->CreerIndex(true, {"Libelle"}, 2);
    FIndexParOrigineCreationSaufUtilisateur = this->CreerIndexNonUniforme(
        {"OrigineCreation"}, ANumeroIndexOrigine, [this](const T& A) { return ModeIndexationOrigineCreation(A); });
  }

  uint32_t NumeroArticleDeLibelle(const TLibelle& ALibelle) {
    T m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }
  // 0 without search unless the origin is a built-in one.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(E AOrigineCreation) {
    T m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexationOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  // Built-in: the article exists and its origin is a built-in one.
  bool EstPreExistant(uint32_t ANumero) {
    const T* a = this->Contenu(ANumero);
    return a && ModeIndexationOrigineCreation(*a) == TypeModeIndexation::modeUnique;
  }
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const T& AValeur) = 0;

  TIndexComparaison<T>* FIndexParLibelle;
  TIndexComparaison<T>* FIndexParOrigineCreationSaufUtilisateur;

 protected:
  ~TXiTableAOrigineCreation() override = default;
};

// Assign of a table: ADestination emptied, then ASource's articles created
// in ascending number (unguarded: indexes only), which keeps every number
// when ASource has no hole and closes the holes otherwise. The answer maps a
// source number to its copy (NumeroCopie), for the numbers a table records.
template <class T>
std::vector<uint32_t> CopierArticles(TXiClientServeur<T>& ADestination, const TXiClientServeur<T>& ASource) {
  ADestination.Vider();
  std::vector<uint32_t> numeros(std::size_t(ASource.NumeroMax()) + 1, 0);
  for (uint32_t n : ASource) numeros[n] = ADestination.CreerArticle(*ASource.Contenu(n));
  return numeros;
}
inline uint32_t NumeroCopie(const std::vector<uint32_t>& ANumeros, uint32_t ANumeroSource) {
  return ANumeroSource < ANumeros.size() ? ANumeros[ANumeroSource] : 0;
}

// A translatable text of the shared tables: its translation, else the
// built-in text.
QString TexteTraduisible(const char* ACle, const char* ATexte);

// The ASCII form of a text: letters lose their accents, any other character
// beyond ASCII becomes "?".
QString VersAscii7(const QString& ATexte);
// The key a search "with accents" starts from: the trimmed ASCII form, so
// that surrounding blanks, which the comparison ignores, do not move the
// cursor away from the article they surround.
inline QString CleAscii7(const QString& ATexte) { return VersAscii7(Trim(ATexte)); }

}  // namespace kvo
