#pragma once
// TDebugStream: a memory stream of strings for debug dumps, each written as a
// 4-byte little-endian length n followed by n bytes of UTF-8.
#include <QString>
#include <QStringList>

#include "core/rtl/Stream.h"

namespace kvo {

class TDebugStream : public TMemoryStream {
  KVO_CLASS(TDebugStream, TMemoryStream)

 public:
  // Appends one string at the position (only the length when it is empty).
  void AjouterChaine(const QString& AChaine);
  // The strings back, in order. Reading stops when fewer than 4 bytes remain
  // for a length, at a negative length, or at a length running past the end.
  static QStringList Decoder(const void* AOctets, int64_t ATaille);
  QStringList Decoder() const { return Decoder(Memory(), Size()); }
};

}  // namespace kvo
