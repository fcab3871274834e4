#include "data/tables/TableKVO_CoursGenantSession.h"

namespace kvo {

template class TXiClientServeur<TypeCoursGenantSession>;

using R = TypeCoursGenantSession;

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil)
    : TXiRelation_Base<R>({ATableCours, ATableSessionConseil}),
      FTableCours(ATableCours),
      FTableSessionConseil(ATableSessionConseil) {
  FIndexParSessionEtCours = Index(2);
  FIndexParCoursEtSession = Index(3);
  FIndexParSessionPrioriteEtCours = Index(4);
}

uint32_t TXiCoursGenantSession_Base::NumeroArticleDeSessionEtCours(uint32_t ANumeroSession, uint32_t ANumeroCours) {
  return NumeroParCle(FIndexParSessionEtCours, Valeur(&R::NumeroSession, ANumeroSession),
                      Valeur(&R::NumeroCours, ANumeroCours));
}

TCardinalDynArray TXiCoursGenantSession_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursEtSession, Valeur(&R::NumeroCours, ANumero));
}

TCardinalDynArray TXiCoursGenantSession_Base::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSessionPrioriteEtCours, Valeur(&R::NumeroSession, ANumero));
}

TCardinalDynArray TXiCoursGenantSession_Base::NumerosCoursDeSessionNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSessionEtCours, Valeur(&R::NumeroSession, ANumero), &R::NumeroCours);
}

TCardinalDynArray TXiCoursGenantSession_Base::NumerosSessionsDeCoursNumero(uint32_t ANumero) {
  return AutreCote(FIndexParCoursEtSession, Valeur(&R::NumeroCours, ANumero), &R::NumeroSession);
}

TCardinalDynArray TXiCoursGenantSession::GetListeCoursPourCoursGenantSession() const {
  TCardinalDynArray r;
  if (!FTableCours) return r;
  using enum TypeStatutCours;
  for (uint32_t n : *FTableCours) {
    const TypeCours& c = *FTableCours->Contenu(n);
    const bool statut = c.StatutCours == EnseignementNormal || c.StatutCours == EnseignementRemplacement ||
                        c.StatutCours == EnseignementAnnule || c.StatutCours == EnseignementPermanence;
    if (statut && c.Parente != TypeParenteCours::CoursPere) r.push_back(n);
  }
  return r;
}

}  // namespace kvo
