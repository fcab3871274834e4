#include "domain/facades/MarquesCours.h"

#include <vector>

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

// Nil when no base is open: the routines then have nothing to mark.
TXiCours* TableCours() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FCours : nullptr;
}

// Walks every course in number order with a copy of its record; AModifier
// answers whether the copy is to be written back.
template <class F>
void ParcourirCours(TXiCours* ATable, F&& AModifier) {
  if (!ATable) return;
  TypeCours cours{};
  TypeIter<TypeCours> it = ATable->IndexCreation()->FromStart();
  while (it.SuivantAvecContenu(cours))
    if (AModifier(it.Numero(), cours)) ATable->ModifierArticle(it.Numero(), cours);
}

void AffecterMarque(TypeCours& ACours, bool AMarque) {
  if (AMarque)
    ACours.Familles.Inclure(cMembreMarqueCours);
  else
    ACours.Familles.Exclure(cMembreMarqueCours);
}

}  // namespace

void InitialiserMarquesCours() {
  ParcourirCours(TableCours(), [](uint32_t, TypeCours& c) {
    AffecterMarque(c, false);
    c.AnciennePlace = c.Place;
    return true;
  });
}

void MarquerCours(std::span<const uint32_t> ACours) {
  TXiCours* table = TableCours();
  if (!table) return;
  for (uint32_t n : ACours) {
    TypeCours c = table->Get(n);
    AffecterMarque(c, true);
    table->ModifierArticle(n, c);
  }
}

void CoursMarques(EnsembleCardinal& AEnsemble) {
  AEnsemble.Clear();
  // the creation index gives the numbers in ascending order
  std::vector<uint32_t> marques;
  ParcourirCours(TableCours(), [&](uint32_t n, TypeCours& c) {
    if (c.Parente != TypeParenteCours::CoursFils && c.Familles.Contient(cMembreMarqueCours)) marques.push_back(n);
    return false;
  });
  AEnsemble.AssignSorted(marques);
}

void RestaurerMarquesCours(const EnsembleCardinal& AEnsemble) {
  const EnsembleCardinal ensemble = AEnsemble;  // the caller's set may be the one it refills
  ParcourirCours(TableCours(), [&](uint32_t n, TypeCours& c) {
    AffecterMarque(c, c.Parente != TypeParenteCours::CoursFils && ensemble.Contains(n));
    return true;
  });
}

}  // namespace kvo
