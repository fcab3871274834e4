#pragma once
// Cardinal keys to week domains (the empty domain by default): a number
// holds the weeks gathered for it, and leaves when it holds none.
#include <cstdint>
#include <vector>

#include "core/containers/TemplateAssoc.h"
#include "core/objects/Domaine.h"

namespace kvo {

// A number with its weeks, as the walks over courses and this association
// list them.
struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// The value order of this association: equal when A and B hold the same weeks
// 1..52 (other bits ignored); otherwise the lowest week held by exactly one of
// them decides, and the domain holding it comes first.
inline int ComparerDomainesAssociation(const TypeDomaine& A, const TypeDomaine& B) {
  return TComparerDomaine::ComparerDomainesCompat(A, B);
}

struct TTraitsDomaineAssoc {
  static int Comparer(const TypeDomaine& A, const TypeDomaine& B) { return ComparerDomainesAssociation(A, B); }
  static bool Egal(const TypeDomaine& A, const TypeDomaine& B) { return A == B; }
  static void Liberer(TypeDomaine&) {}
};

extern template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;
using TBaseAssociationCardinalDomaine =
    TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;

class TAssociationCardinalDomaine : public TBaseAssociationCardinalDomaine {
  KVO_CLASS(TAssociationCardinalDomaine, TBaseAssociationCardinalDomaine)

 public:
  TAssociationCardinalDomaine() : inherited(DomaineVide, false, false, true) {}

  // Each stores the number's new weeks (storing none removes the number)
  // and answers them.
  TypeDomaine Inclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine);
  TypeDomaine Exclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine);
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  TypeDomaine EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // Takes ADomaine out of every number's weeks; the numbers left without a
  // week are removed together after the walk.
  void EnleverDomainePartout(const TypeDomaine& ADomaine);
  // Ascending numbers, NbOccurrences 0; with a filter, the weeks within it,
  // numbers left without a week not listed.
  TypeNumerosEtDomaines GetListe();
  TypeNumerosEtDomaines GetListe(const TypeDomaine& ADomaineFiltre);

 protected:
  ~TAssociationCardinalDomaine() override = default;

 private:
  TypeDomaine Stocker(uint32_t ACle, const TypeDomaine& ADomaine);
};

}  // namespace kvo
