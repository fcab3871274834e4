#pragma once
// The message of the exception an action raises, "(rien)" when it raises none:
// lets a test compare the exact French text in one line.
#include <QString>

#include "core/rtl/Exceptions.h"

template <class F>
QString MessageDe(F f) {
  try {
    f();
  } catch (const kvo::Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(rien)");
}
