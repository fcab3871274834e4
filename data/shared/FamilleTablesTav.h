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
