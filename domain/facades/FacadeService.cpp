#include "domain/facades/FacadeService.h"

namespace kvo {

TBaseXiTav* BaseXiTavDeNumero(int32_t ANumero) { return BaseXiDeNumero(ANumero); }

template <>
TBaseXiKVO* BaseCouranteFacade<TBaseXiKVO>() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) throw Exception(QStringLiteral("Aucune base ouverte"));
  return base;
}

template <>
TBaseXiTav* BaseCouranteFacade<TBaseXiTav>() {
  TBaseXiTav* base = BaseXiTavDeNumero(int32_t(RangBaseCourante()));
  if (!base) throw Exception(QStringLiteral("Aucune base ouverte"));
  return base;
}

}  // namespace kvo
