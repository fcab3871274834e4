#pragma once
// Sized buffers in a stream: a 32-bit little-endian size, then the bytes.
#include <cstdint>

#include "core/objects/BinaryFormatter.h"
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

// The same reads and writes on the stream a binary formatter with sizes wraps
// (strings in UTF-8); inside an open block, on that block's buffer.
class TVHStreamInfo : public TBinaryFormatterWithSize {
  KVO_CLASS(TVHStreamInfo, TBinaryFormatterWithSize)

 public:
  explicit TVHStreamInfo(TStream* AStream = nullptr, bool AOwnedStream = false, bool AAvecExceptions = false)
      : TBinaryFormatterWithSize(AStream, AOwnedStream, AAvecExceptions, TEncodage::UTF8()) {}

  bool LireDansStream(void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo = nullptr);
  bool EcrireDansStream(const void* ABuffer, int32_t ATaille);
  // A sized buffer of one byte that must be 0 or 1; the variable is set only
  // when the read succeeds.
  bool LireBooleanDansStream(bool& ABuffer);

 protected:
  ~TVHStreamInfo() override = default;
};

// True when an enumeration value has a name, or every member of a set of an
// enumeration has one; true for other types.
bool ValeurTypeeValide(const void* AValeur, const TTypeInfo* ATypeInfo);

}  // namespace kvo
