#include "domain/calendar/WinContrat.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

bool ChercherContratParCode(const Type_ChaineCourte1& ACode) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const uint32_t n = base->FContrat->NumeroArticleDeCode(ACode);
  return n != 0 && base->FContrat->AccederParNumero(n);
}

uint32_t NombreContrats() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FContrat->NombreArticles() : 0;
}

QString StrLibelleContrat(uint32_t ANumeroContrat) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeContrat* c = base ? base->FContrat->Contenu(ANumeroContrat) : nullptr;
  if (!c) return {};
  for (const QString& s : {c->LabelLong.EnChaine(), c->LabelCourt.EnChaine(), c->CodeGestion.EnChaine(), c->Code.EnChaine()})
    if (!s.isEmpty()) return s;
  return {};
}

QString StrLibelleContratCourant() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? StrLibelleContrat(base->FContrat->NumeroArticleCourant()) : QString();
}

}  // namespace kvo
