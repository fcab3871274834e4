#pragma once
// Pictures of the resource module, by class: a bitmap, an icon, a PNG or a
// JPEG picture is a TGraphic holding its decoded image; the class says which
// format its resource is read in. The class information makes a graphic of
// its class (a virtual constructor).
//
//   Owned<TGraphic> g(CreerGraphiqueDepuisRessource(&TVHPngImage::StaticClass(), "AProposKVOMonoposte"));
//   Owned<TGraphic> copie(g->ClasseGraphique().Creer());  copie->Assign(*g);
#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <functional>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Object.h"

namespace kvo {

class TGraphic;

class TGraphicClassInfo : public TClassInfo {
 public:
  TGraphicClassInfo(const char* ANom, const TClassInfo* AParent, TFinaliseur AFinaliseur)
      : TClassInfo(ANom, AParent, AFinaliseur) {}
  virtual TGraphic* Creer() const = 0;
};

template <class T>
class TGraphicClasseDe : public TGraphicClassInfo {
 public:
  TGraphicClasseDe(const char* ANom, const TClassInfo* AParent, TFinaliseur AFinaliseur)
      : TGraphicClassInfo(ANom, AParent, AFinaliseur) {}
  TGraphic* Creer() const override { return Create<T>(); }
};

using TGraphicClass = const TGraphicClassInfo*;

class TGraphic : public TObject {
  KVO_CLASS_META(TGraphic, TObject, TGraphicClasseDe<TGraphic>)

 public:
  TGraphic() = default;
  const TGraphicClassInfo& ClasseGraphique() const { return static_cast<const TGraphicClassInfo&>(ClassType()); }
  // The format the resource bytes are read in (empty: guessed from the bytes).
  virtual const char* FormatRessource() const { return nullptr; }
  // Raises EInvalidGraphic "Image incorrecte" when the bytes do not decode.
  void ChargerDepuisOctets(const QByteArray& AOctets);
  void Assign(const TGraphic& ASource) { FImage = ASource.FImage; }
  const QImage& Image() const { return FImage; }
  void SetImage(const QImage& AImage) { FImage = AImage; }
  bool Vide() const { return FImage.isNull(); }

 protected:
  ~TGraphic() override = default;

 private:
  QImage FImage;
};

#define KVO_CLASSE_GRAPHIQUE(Nom, Format)                        \
  class Nom : public TGraphic {                                  \
    KVO_CLASS_META(Nom, TGraphic, TGraphicClasseDe<Nom>)         \
                                                                 \
   public:                                                       \
    const char* FormatRessource() const override { return Format; } \
                                                                 \
   protected:                                                    \
    ~Nom() override = default;                                   \
  };

KVO_CLASSE_GRAPHIQUE(TBitmap, "BMP")
KVO_CLASSE_GRAPHIQUE(TIcon, "ICO")
KVO_CLASSE_GRAPHIQUE(TVHPngImage, "PNG")
KVO_CLASSE_GRAPHIQUE(TJPEGImage, "JPG")

KVO_EXCEPTION(EInvalidGraphic, Exception)
KVO_EXCEPTION(EResNotFound, Exception)

// A new graphic of the class (the caller owns it) loaded from the named
// resource; raises EResNotFound when there is no such resource and
// EInvalidGraphic when it does not decode.
TGraphic* CreerGraphiqueDepuisRessource(TGraphicClass AClasse, const QString& ANomRessource);

// Where the resource bytes come from: the resource module attached to the
// program unless another source is installed (tests). Returns the former one.
using TSourceRessourcesGraphiques = std::function<bool(const QString& ANom, QByteArray& AOctets)>;
TSourceRessourcesGraphiques InstallerSourceRessourcesGraphiques(TSourceRessourcesGraphiques ASource);

// The keys of the cached graphics that have a variant (the colour-blind
// pictures): the image cache drops them when the variant changes.
QSet<QString>& ListeGraphiquesAVariante();

}  // namespace kvo
