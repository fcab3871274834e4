#pragma once
// Text encodings as plain values: TEncodage::UTF8(), TEncodage::ANSI() (the
// system code page, Windows-1252), TEncodage::PageDeCode(850) ... They need no
// freeing and compare by value.
//
// Decoding never fails: undecodable input becomes U+FFFD (UTF-8, UTF-16, ICU
// pages) or "?" (ASCII). Encoding replaces the characters the encoding cannot
// hold with "?". Windows-1252 is a fixed table; its five undefined bytes 0x81,
// 0x8D, 0x8F, 0x90, 0x9D decode to U+0081, U+008D, U+008F, U+0090, U+009D (as
// Windows does) so every byte round-trips.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kvo {

class TEncodage {
 public:
  enum class TGenre : uint8_t { UTF8, UTF16LE, UTF16BE, ASCII, UTF7, ANSI, PageDeCode };

  static constexpr TEncodage UTF8() { return TEncodage(TGenre::UTF8, 65001); }
  static constexpr TEncodage UTF16LE() { return TEncodage(TGenre::UTF16LE, 1200); }
  static constexpr TEncodage UTF16BE() { return TEncodage(TGenre::UTF16BE, 1201); }
  static constexpr TEncodage ASCII() { return TEncodage(TGenre::ASCII, 20127); }
  static constexpr TEncodage UTF7() { return TEncodage(TGenre::UTF7, 65000); }
  static constexpr TEncodage ANSI() { return TEncodage(TGenre::ANSI, 1252); }
  // Any Windows code page number; one that ICU does not know raises
  // EConvertError "Page de code %d non prise en charge" when it is used.
  static constexpr TEncodage PageDeCode(int APage) { return TEncodage(TGenre::PageDeCode, APage); }

  constexpr TEncodage() : TEncodage(TGenre::UTF8, 65001) {}
  constexpr TGenre Genre() const { return FGenre; }
  constexpr int CodePage() const { return FPage; }
  friend constexpr bool operator==(const TEncodage&, const TEncodage&) = default;

  QByteArray Encoder(const QString& ATexte) const;
  QString Decoder(const char* AOctets, qsizetype ATaille) const;
  QString Decoder(const QByteArray& AOctets) const { return Decoder(AOctets.constData(), AOctets.size()); }
  // The byte-order mark of the encoding: EF BB BF, FF FE, FE FF, or empty.
  QByteArray Preambule() const;

 private:
  constexpr TEncodage(TGenre AGenre, int APage) : FGenre(AGenre), FPage(APage) {}
  TGenre FGenre;
  int FPage;
};

// The encoding of a Windows code page number: 0 is the system code page
// (ANSI), 1200 and 1201 UTF-16 little- and big-endian, 20127 ASCII, 65000
// UTF-7, 65001 UTF-8, 1252 ANSI; any other a PageDeCode.
TEncodage EncodageDePage(int ACodePage);

}  // namespace kvo
