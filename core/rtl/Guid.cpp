#include "core/rtl/Guid.h"

#include <cstring>

#include "core/rtl/Exceptions.h"

namespace kvo {

QString GUIDToString(const TGUID& g) {
  return QStringLiteral("{%1-%2-%3-%4%5-%6%7%8%9%10%11}")
      .arg(g.D1, 8, 16, QLatin1Char('0'))
      .arg(g.D2, 4, 16, QLatin1Char('0'))
      .arg(g.D3, 4, 16, QLatin1Char('0'))
      .arg(g.D4[0], 2, 16, QLatin1Char('0'))
      .arg(g.D4[1], 2, 16, QLatin1Char('0'))
      .arg(g.D4[2], 2, 16, QLatin1Char('0'))
      .arg(g.D4[3], 2, 16, QLatin1Char('0'))
      .arg(g.D4[4], 2, 16, QLatin1Char('0'))
      .arg(g.D4[5], 2, 16, QLatin1Char('0'))
      .arg(g.D4[6], 2, 16, QLatin1Char('0'))
      .arg(g.D4[7], 2, 16, QLatin1Char('0'))
      .toUpper();
}

bool EssayerStringToGUID(const QString& s, TGUID& g) {
  const QByteArray latin = s.toLatin1();
  TGUID lu;
  if (!detail::AnalyserGuid(latin.constData(), std::size_t(latin.size()), lu)) return false;
  g = lu;
  return true;
}

TGUID StringToGUID(const QString& s) {
  TGUID g;
  if (!EssayerStringToGUID(s, g)) throw EConvertError(MessageRtl(TMessageRtl::GuidInvalide).replace(QStringLiteral("%s"), s));
  return g;
}

std::size_t TGUIDHash::operator()(const TGUID& g) const noexcept {
  uint64_t a, b;
  std::memcpy(&a, &g, 8);
  std::memcpy(&b, reinterpret_cast<const char*>(&g) + 8, 8);
  return std::size_t(a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL + (a << 6) + (a >> 2)));
}

}  // namespace kvo
