#include "data/shared/TableTav_Ville.h"

namespace kvo {

void TXiVille_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroDepartement", FTableDepartement, true);
}

uint32_t TXiVille_Base::NumeroArticleDeLibelleEtDepartement(const QString& ALibelle, uint32_t ANumeroDepartement) {
  TypeVille m{};
  m.Libelle = ALibelle;
  m.NumeroDepartement = ANumeroDepartement;
  return FIndexParLibelleEtDepartement->TrouverNumero(m);
}

QString TXiVille::GetLibelle(uint32_t ANumero) const {
  const TypeVille* v = Contenu(ANumero);
  return v ? v->Libelle : QString();
}

QString TXiVille::CodeDepartementDeArticleNumero(uint32_t ANumero) const {
  const TypeVille v = Get(ANumero);
  if (!v.NumeroDepartement) return {};
  return FTableDepartement->StrCodeDepartement(v.NumeroDepartement);
}

uint32_t TXiVille::NumeroVilleUniqueDeLibelle(const Type_ChaineCourte30& ALibelle, bool ASansCodeDepartement) {
  TypeVille m{};
  m.Libelle = ALibelle.EnChaine();
  TypeIter<TypeVille> it = FIndexParLibelleEtDepartement->InitSearch(m, 1);
  if (!it.Suivant()) return 0;
  const TypeVille& premiere = it.FArticle.Contenu();
  if (!(Type_ChaineCourte30(premiere.Libelle) == ALibelle)) return 0;
  if (ASansCodeDepartement && premiere.NumeroDepartement) return 0;
  const uint32_t numero = it.Numero();
  if (!it.Suivant()) return numero;
  return Type_ChaineCourte30(it.FArticle.Contenu().Libelle) == ALibelle ? 0 : numero;
}

uint32_t TXiVille::NumeroArticleParLibelleEtCodeDepartement(const Type_ChaineCourte30& ALibelle,
                                                           const Type_ChaineCourte3& ACodeDpt) {
  return NumeroArticleDeLibelleEtDepartement(ALibelle.EnChaine(), FTableDepartement->NumeroArticleDeCode(ACodeDpt));
}

}  // namespace kvo
