#pragma once
// Streams that read and write their whole content as one text:
// TFichierTexte (a file), TFluxMemoireTexte (memory), TRessourceTexte (the
// bytes of a resource, read only). Reading takes the encoding from a
// byte-order mark (UTF-8, UTF-16 little- or big-endian) and skips it, else
// uses the default given; writing puts the encoding's mark first.
//
//   Owned<TFluxMemoireTexte> f(Create<TFluxMemoireTexte>());
//   f->EcrireContenu("abc", TEncodage::UTF8());       // EF BB BF 61 62 63: 6
//   QString s;  f->LireContenu(s, TEncodage::ANSI());  // "abc", 6
#include <QString>

#include "core/rtl/Encoding.h"
#include "core/rtl/Stream.h"

namespace kvo {

// The whole of AFlux from its beginning; the byte size of the stream (0 and
// an empty text for an empty stream).
int32_t LireContenuFlux(TStream& AFlux, QString& AContenu, TEncodage AEncodageParDefaut);
// Empties AFlux, then writes the mark and the encoded text; the bytes
// written (0 and nothing for an empty text).
int32_t EcrireContenuFlux(TStream& AFlux, const QString& AContenu, TEncodage AEncodage);

class TFichierTexte : public TFileStream {
  KVO_CLASS(TFichierTexte, TFileStream)

 public:
  using TFileStream::TFileStream;
  int32_t LireContenu(QString& AContenu, TEncodage AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
  }
  int32_t EcrireContenu(const QString& AContenu, TEncodage AEncodage) {
    return EcrireContenuFlux(*this, AContenu, AEncodage);
  }

 protected:
  ~TFichierTexte() override = default;
};

class TFluxMemoireTexte : public TMemoryStream {
  KVO_CLASS(TFluxMemoireTexte, TMemoryStream)

 public:
  using TMemoryStream::TMemoryStream;
  int32_t LireContenu(QString& AContenu, TEncodage AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
  }
  int32_t EcrireContenu(const QString& AContenu, TEncodage AEncodage) {
    return EcrireContenuFlux(*this, AContenu, AEncodage);
  }

 protected:
  ~TFluxMemoireTexte() override = default;
};

// Over the bytes of a resource the caller has read (LireRessource).
class TRessourceTexte : public TMemoryStream {
  KVO_CLASS(TRessourceTexte, TMemoryStream)

 public:
  explicit TRessourceTexte(const QByteArray& AOctetsRessource) : TMemoryStream(AOctetsRessource) {}
  int32_t LireContenu(QString& AContenu, TEncodage AEncodageParDefaut) {
    return LireContenuFlux(*this, AContenu, AEncodageParDefaut);
  }

 protected:
  ~TRessourceTexte() override = default;
};

}  // namespace kvo
