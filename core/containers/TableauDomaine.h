#pragma once
// TTableauDomaine: an array of week sets addressed by a 0-based index (for
// instance one set per resource of a list). Single weeks are those a week set
// holds, 1..52: any other week number is ignored by the writes and absent
// from the reads. Indexes outside the array raise ERangeError.
//
//   Owned<TTableauDomaine> t(Create<TTableauDomaine>(3));
//   t->Ajouter(5, 1);                                   // set 1 holds week 5
//   Owned<TTableauIndices> i(t->IndicesDeLaSemaine(5));  // [1]
#include <cstdint>
#include <vector>

#include "core/containers/TableauIndices.h"
#include "core/objects/Domaine.h"
#include "core/rtl/Object.h"

namespace kvo {

class TTableauDomaine : public TObject {
  KVO_CLASS(TTableauDomaine, TObject)

 public:
  explicit TTableauDomaine(int32_t ANombreIndices);

  int32_t GetNombreElements() const { return int32_t(FTabDomaines.size()); }
  TypeDomaine GetDomaine(int32_t AIndice) const { return FTabDomaines[Verifier(AIndice)]; }
  void SetDomaine(int32_t AIndice, const TypeDomaine& ADomaine) { FTabDomaines[Verifier(AIndice)] = ADomaine; }

  void Vider();
  void Initialiser(const TypeDomaine& AValeurInitiale);
  // Set by set, up to the shorter length (intersected with ADomaine).
  void Copier(const TTableauDomaine& ATableauDomaine);
  void Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine);
  // Each set becomes its complement within weeks 1..52.
  void Inverser();

  void Ajouter(int32_t ASemaine, int32_t AIndice);
  void Ajouter(const TypeDomaine& ADomaine, int32_t AIndice);
  void Ajouter(int32_t ASemaine, const TTableauIndices& AIndices);
  void Ajouter(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
  void Ajouter(const TypeDomaine& ADomaine);
  void Ajouter(const TTableauDomaine& ATableauDomaines);
  void Enlever(int32_t ASemaine, int32_t AIndice);
  void Enlever(const TypeDomaine& ADomaine, int32_t AIndice);
  void Enlever(int32_t ASemaine, const TTableauIndices& AIndices);
  void Enlever(const TypeDomaine& ADomaine, const TTableauIndices& AIndices);
  void Enlever(const TypeDomaine& ADomaine);
  void Enlever(const TTableauDomaine& ATableauDomaines);
  // Set by set, up to the shorter length.
  void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

  bool Present(int32_t AIndice, int32_t ASemaine) const;
  // The set and ADomaine share a week.
  bool Present(int32_t AIndice, const TypeDomaine& ADomaine) const;

  // New arrays (page 16, ascending indexes) that the caller owns.
  TTableauIndices* IndicesDeLaSemaine(int32_t ASemaine) const;
  TTableauIndices* IndicesAuDomaine(const TypeDomaine& ADomaine) const;
  // The union of the sets at the given indexes.
  TypeDomaine DomaineAuxIndices(const TTableauIndices& AIndices) const;
  // Weeks 1..52 held by no set / by every set.
  TypeDomaine DomaineSansIndice() const;
  TypeDomaine IntersectionElements() const;

 protected:
  ~TTableauDomaine() override = default;

 private:
  std::size_t Verifier(int64_t AIndice) const;
  template <class F>
  void PourLesIndices(const TTableauIndices& AIndices, F AAction);

  std::vector<TypeDomaine> FTabDomaines;
};

}  // namespace kvo
