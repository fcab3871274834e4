#include "data/shared/Type_ChaineCourte.h"

#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

void NormaliserCodeDepartement(Type_ChaineCourte3& ACode) {
  if (ACode.FLongueur == 0) return;
  ACode = AnsiUpperCase(Trim(ACode.EnChaine()));
  QString code = ACode.EnChaine();
  int32_t valeur = 0;
  if (!TryStrToInt(code, valeur)) return;
  while (code.size() < 3) code.prepend(u'0');
  ACode = code;
}

QString CodeDepartementPourAffichage(const Type_ChaineCourte3& ACode) {
  const QString code = ACode.EnChaine();
  if (code.size() == 3 && code[0] == u'0') return code.mid(1);
  return code;
}

}  // namespace kvo
