#pragma once
// A set of bytes as text: "[1,3..5,9]", runs of consecutive members written
// as ranges. The developer options keep their set-valued options so.
#include <QString>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Set.h"

namespace kvo {

class TEncodageSetOf : public TClasseNonInstanciable {
  KVO_CLASS(TEncodageSetOf, TClasseNonInstanciable)

 public:
  // Always True.
  static bool EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf);
  // False at the first malformed piece, the members read before it staying in
  // the set. Numbers are taken modulo 256; a range whose end is below its
  // start adds nothing.
  static bool DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf);
};

}  // namespace kvo
