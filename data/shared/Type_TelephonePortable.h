#pragma once
// A mobile number: its international prefix ("+33") and the number without it.
#include <QString>

#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeTelephonePortable {
  QString Indicatif;
  QString Numero;
};
KVO_RECORD(TypeTelephonePortable, KVO_FIELD(Indicatif), KVO_FIELD(Numero))

}  // namespace kvo
