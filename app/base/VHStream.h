#pragma once
// Sized buffers in a stream: a 32-bit little-endian size, then the bytes.
#include <cstdint>

#include "core/rtl/Stream.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TVHStream {
  // Reads a sized buffer of exactly ATaille bytes into ABuffer. False when the
  // stream is short, when the stored size is not ATaille (nothing is then read
  // into the buffer), or, with a type, when the value is not a named value of
  // the enumeration or a set whose every member is one.
  static bool LireDansStream(TStream& AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo = nullptr);
  static bool EcrireDansStream(TStream& AStream, const void* ABuffer, int32_t ATaille);
};

// True when an enumeration value has a name, or every member of a set of an
// enumeration has one; true for other types.
bool ValeurTypeeValide(const void* AValeur, const TTypeInfo* ATypeInfo);

}  // namespace kvo
