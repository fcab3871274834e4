#include "core/rtl/Encoding.h"

#include <unicode/ucnv.h>

#include <memory>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

// Windows-1252, bytes 0x80-0x9F; the rest is Latin-1.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char OctetCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252[i] == c) return char(0x80 + i);
  return '?';
}

QString DecoderCp1252(const char* p, qsizetype n) {
  QString r(n, Qt::Uninitialized);
  QChar* d = r.data();
  for (qsizetype i = 0; i < n; ++i) {
    const uint8_t o = uint8_t(p[i]);
    d[i] = QChar(o >= 0x80 && o < 0xA0 ? kCp1252[o - 0x80] : char16_t(o));
  }
  return r;
}

QByteArray EncoderUtf16(const QString& s, bool AGrosBoutiste) {
  QByteArray r(s.size() * 2, Qt::Uninitialized);
  char* d = r.data();
  for (QChar c : s) {
    const char16_t u = c.unicode();
    *d++ = char(AGrosBoutiste ? u >> 8 : u & 0xFF);
    *d++ = char(AGrosBoutiste ? u & 0xFF : u >> 8);
  }
  return r;
}

QString DecoderUtf16(const char* p, qsizetype n, bool AGrosBoutiste) {
  QString r((n + 1) / 2, Qt::Uninitialized);
  QChar* d = r.data();
  for (qsizetype i = 0; i + 1 < n; i += 2) {
    const uint8_t a = uint8_t(p[i]), b = uint8_t(p[i + 1]);
    *d++ = QChar(char16_t(AGrosBoutiste ? (a << 8) | b : (b << 8) | a));
  }
  if (n % 2) *d = QChar(QChar::ReplacementCharacter);  // a lone trailing byte
  return r;
}

// ICU converters, opened per call: they hold conversion state and are cheap
// next to the texts that go through them.
struct TFermerConvertisseur {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using TConvertisseur = std::unique_ptr<UConverter, TFermerConvertisseur>;

TConvertisseur OuvrirPage(int APage) {
  QByteArray noms[4];
  int nbNoms = 0;
  if (APage == 65000) {
    noms[nbNoms++] = "UTF-7";
  } else if (APage >= 28591 && APage <= 28605) {
    noms[nbNoms++] = "ISO-8859-" + QByteArray::number(APage - 28590);
  } else {
    switch (APage) {
      case 20866: noms[nbNoms++] = "KOI8-R"; break;
      case 21866: noms[nbNoms++] = "KOI8-U"; break;
      case 54936: noms[nbNoms++] = "GB18030"; break;
      case 10000: noms[nbNoms++] = "macintosh"; break;
      case 50220: noms[nbNoms++] = "ISO-2022-JP"; break;
      case 51932: noms[nbNoms++] = "EUC-JP"; break;
      default: break;
    }
    noms[nbNoms++] = "windows-" + QByteArray::number(APage);
    noms[nbNoms++] = "cp" + QByteArray::number(APage);
    noms[nbNoms++] = "ibm-" + QByteArray::number(APage);
  }
  for (int i = 0; i < nbNoms; ++i) {
    UErrorCode err = U_ZERO_ERROR;
    TConvertisseur c(ucnv_open(noms[i].constData(), &err));
    if (U_SUCCESS(err) && c) {
      err = U_ZERO_ERROR;
      ucnv_setSubstChars(c.get(), "?", 1, &err);
      return c;
    }
  }
  throw EConvertError(Format(MessageRtl(TMessageRtl::PageDeCodeInconnue), {APage}));
}

QByteArray EncoderIcu(int APage, const QString& s) {
  TConvertisseur c = OuvrirPage(APage);
  UErrorCode err = U_ZERO_ERROR;
  const int32_t taille = ucnv_fromUChars(c.get(), nullptr, 0, reinterpret_cast<const UChar*>(s.constData()),
                                         int32_t(s.size()), &err);
  if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return {};
  QByteArray r(taille, Qt::Uninitialized);
  err = U_ZERO_ERROR;
  ucnv_fromUChars(c.get(), r.data(), taille, reinterpret_cast<const UChar*>(s.constData()), int32_t(s.size()), &err);
  return r;
}

QString DecoderIcu(int APage, const char* p, qsizetype n) {
  TConvertisseur c = OuvrirPage(APage);
  UErrorCode err = U_ZERO_ERROR;
  const int32_t taille = ucnv_toUChars(c.get(), nullptr, 0, p, int32_t(n), &err);
  if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return {};
  QString r(taille, Qt::Uninitialized);
  err = U_ZERO_ERROR;
  ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(r.data()), taille, p, int32_t(n), &err);
  return r;
}

}  // namespace

QByteArray TEncodage::Encoder(const QString& s) const {
  switch (FGenre) {
    case TGenre::UTF8: return s.toUtf8();
    case TGenre::UTF16LE: return EncoderUtf16(s, false);
    case TGenre::UTF16BE: return EncoderUtf16(s, true);
    case TGenre::ASCII: {
      QByteArray r(s.size(), Qt::Uninitialized);
      for (qsizetype i = 0; i < s.size(); ++i) r[i] = s[i].unicode() < 0x80 ? char(s[i].unicode()) : '?';
      return r;
    }
    case TGenre::ANSI: {
      QByteArray r(s.size(), Qt::Uninitialized);
      for (qsizetype i = 0; i < s.size(); ++i) r[i] = OctetCp1252(s[i].unicode());
      return r;
    }
    case TGenre::UTF7: return EncoderIcu(65000, s);
    case TGenre::PageDeCode: return EncoderIcu(FPage, s);
  }
  return {};
}

QString TEncodage::Decoder(const char* p, qsizetype n) const {
  switch (FGenre) {
    case TGenre::UTF8: return QString::fromUtf8(p, n);
    case TGenre::UTF16LE: return DecoderUtf16(p, n, false);
    case TGenre::UTF16BE: return DecoderUtf16(p, n, true);
    case TGenre::ASCII: {
      QString r(n, Qt::Uninitialized);
      for (qsizetype i = 0; i < n; ++i) r[i] = QChar(uint8_t(p[i]) < 0x80 ? char16_t(p[i]) : u'?');
      return r;
    }
    case TGenre::ANSI: return DecoderCp1252(p, n);
    case TGenre::UTF7: return DecoderIcu(65000, p, n);
    case TGenre::PageDeCode: return DecoderIcu(FPage, p, n);
  }
  return {};
}

QByteArray TEncodage::Preambule() const {
  switch (FGenre) {
    case TGenre::UTF8: return QByteArray("\xEF\xBB\xBF", 3);
    case TGenre::UTF16LE: return QByteArray("\xFF\xFE", 2);
    case TGenre::UTF16BE: return QByteArray("\xFE\xFF", 2);
    default: return {};
  }
}

TEncodage EncodageDePage(int ACodePage) {
  switch (ACodePage) {
    case 0:
    case 1252: return TEncodage::ANSI();
    case 1200: return TEncodage::UTF16LE();
    case 1201: return TEncodage::UTF16BE();
    case 20127: return TEncodage::ASCII();
    case 65000: return TEncodage::UTF7();
    case 65001: return TEncodage::UTF8();
    default: return TEncodage::PageDeCode(ACodePage);
  }
}

}  // namespace kvo
