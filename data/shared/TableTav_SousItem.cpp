#include "data/shared/TableTav_SousItem.h"

#include "core/rtl/Format.h"

namespace kvo {

template class TXiClientServeur<TypeSousItem>;

using R = TypeSousItem;

// --- TXiSousItem_Base

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence* ATableCompetence, TXiPalier* ATablePalier)
    : TXiRelation_Base<R>({ATableCompetence, ATablePalier}),
      FTableCompetence(ATableCompetence),
      FTablePalier(ATablePalier) {
  FIndexParCompetenceEtPalier = Index(2);
  FIndexParLibelleEtCompetenceEtPalier = Index(3);
  FIndexParCode = Index(4);
}

uint32_t TXiSousItem_Base::NumeroArticleDeLibelleEtCompetenceEtPalier(const QString& ALibelle,
                                                                      uint32_t ANumeroCompetence,
                                                                      uint32_t ANumeroPalier) {
  return NumeroParCle(FIndexParLibelleEtCompetenceEtPalier, Valeur(&R::Libelle, ALibelle),
                      Valeur(&R::NumeroCompetence, ANumeroCompetence), Valeur(&R::NumeroPalier, ANumeroPalier));
}

uint32_t TXiSousItem_Base::NumeroArticleDeCode(const QString& ACode) {
  return NumeroParCle(FIndexParCode, Valeur(&R::Code, ACode));
}

TCardinalDynArray TXiSousItem_Base::NumerosArticlesDeCompetenceNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCompetenceEtPalier, Valeur(&R::NumeroCompetence, ANumero));
}

TCardinalDynArray TXiSousItem_Base::NumerosArticlesDePalierNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroPalier, ANumero));
}

// --- TXiSousItem

QString TXiSousItem::GetCodeUnique(uint32_t ANumeroCompetence, uint32_t ANumeroPalier) {
  // Probes 1, 2, 3 ...: a code typed by hand in the same form is skipped too.
  for (uint32_t n = 1;; ++n) {
    const QString code = Format(QStringLiteral("%d.%d.%d"), {ANumeroCompetence, ANumeroPalier, n});
    if (NumeroArticleDeCode(code) == 0) return code;
  }
}

TCardinalDynArray TXiSousItem::NumerosArticlesDeCompetenceEtPalier(uint32_t ANumeroCompetence,
                                                                  uint32_t ANumeroPalier) {
  return NumerosParIndex(FIndexParCompetenceEtPalier, Valeur(&R::NumeroCompetence, ANumeroCompetence),
                         Valeur(&R::NumeroPalier, ANumeroPalier));
}

TCardinalDynArray TXiSousItem::NumerosArticlesDePilierEtPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TCardinalDynArray r;
  for (uint32_t competence : FTableCompetence->NumeroArticlesSelonOrdreDePilier(ANumeroPilier)) {
    const TCardinalDynArray s = NumerosArticlesDeCompetenceEtPalier(competence, ANumeroPalier);
    r.insert(r.end(), s.begin(), s.end());
  }
  return r;
}

}  // namespace kvo
