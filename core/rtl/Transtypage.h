#pragma once
// The checked conversion of an object to a class ("as" on classes): nil stays
// nil, an object of another class raises EInvalidCast.
#include "core/rtl/Exceptions.h"
#include "core/rtl/Object.h"

namespace kvo {

template <class T, class U>
T* ClasseAs(U* AObjet) {
  if (!AObjet) return nullptr;
  if (!AObjet->template Is<T>()) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return static_cast<T*>(AObjet);
}

}  // namespace kvo
