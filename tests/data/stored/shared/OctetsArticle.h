#pragma once
// Hand-written stored articles for the tests: each piece is the encoding the
// layouts name, built here apart from the codecs under test.
//
//   QByteArray a = u32(7) + u8(1) + large(25, "ENSEIGNT");   // 4 + 1 + 52 bytes
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/rtl/Encoding.h"

namespace kvotest {

inline QByteArray u8(uint8_t v) { return QByteArray(1, char(v)); }
inline QByteArray u16(uint16_t v) { return QByteArray{} + char(v & 0xFF) + char(v >> 8); }
inline QByteArray u32(uint32_t v) { return u16(uint16_t(v & 0xFFFF)) + u16(uint16_t(v >> 16)); }
inline QByteArray zeros(int n) { return QByteArray(n, '\0'); }
// wide(N): the u16 length, the UTF-16LE units, zeros up to N units.
inline QByteArray large(int n, const QString& t, int longueur = -1) {
  QByteArray r = u16(uint16_t(longueur < 0 ? t.size() : longueur));
  for (QChar c : t) r += u16(c.unicode());
  return r + zeros(2 * (n - int(t.size())));
}
// cnt8(N): the length byte, the cp1252 bytes, zeros up to N.
inline QByteArray ansi(int n, const QString& t, int longueur = -1) {
  const QByteArray b = kvo::TEncodage::ANSI().Encoder(t);
  return u8(uint8_t(longueur < 0 ? b.size() : longueur)) + b + zeros(n - int(b.size()));
}

}  // namespace kvotest
