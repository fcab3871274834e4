#include "core/objects/DebugStream.h"

#include "core/rtl/LittleEndian.h"

namespace kvo {

void TDebugStream::AjouterChaine(const QString& AChaine) {
  QByteArray utf8 = AChaine.toUtf8();
  EcrireLE<int32_t>(*this, int32_t(utf8.size()));
  if (!utf8.isEmpty()) WriteBytes(utf8);
}

QStringList TDebugStream::Decoder(const void* AOctets, int64_t ATaille) {
  QStringList r;
  const auto* p = static_cast<const uint8_t*>(AOctets);
  int64_t position = 0;
  while (ATaille - position >= 4) {
    auto n = int64_t(GetLE<int32_t>(p + position));
    position += 4;
    if (n < 0 || n > ATaille - position) break;
    r << QString::fromUtf8(reinterpret_cast<const char*>(p + position), qsizetype(n));
    position += n;
  }
  return r;
}

}  // namespace kvo
