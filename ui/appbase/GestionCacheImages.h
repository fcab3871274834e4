#pragma once
// The image cache: each (resource name, graphic class) pair is loaded once
// and the same graphic handed out afterwards (or a copy the caller owns);
// images derived from another are made on first request by the producer
// registered under their key. The images that have a variant can be dropped
// so that they are loaded again.
//
//   IPtr<IGestionCacheImages> cache = Create<TGestionCacheImages>();
//   TGraphic* logo = cache->Image(&TVHPngImage::StaticClass(), "Logo", false);   // the cache's
#include <QMap>
#include <QString>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "ui/appbase/Graphiques.h"

namespace kvo {

// Makes a derived image (the caller owns the result).
class TTraitementImage : public TObject {
  KVO_CLASS(TTraitementImage, TObject)

 public:
  explicit TTraitementImage(std::function<TGraphic*()> ATraitement) : FTraitement(std::move(ATraitement)) {}
  TGraphic* Traiter() const { return FTraitement(); }

 protected:
  ~TTraitementImage() override = default;

 private:
  std::function<TGraphic*()> FTraitement;
};

KVO_INTERFACE(IGestionCacheImages, IInterface, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}")
  // The cached graphic (the cache's own), or with ACopie a new copy the caller owns.
  virtual TGraphic* Image(TGraphicClass AClasse, const QString& ANomRessource, bool ACopie) = 0;
  // The cache owns the producer (it replaces and frees one already there).
  virtual void AjouterTraitementSurImage(const QString& ACle, TTraitementImage* ATraitement) = 0;
  // "<graphic class>-#<resource name>", the PNG class when none is given.
  virtual QString CleImage(const QString& ANomRessource, TGraphicClass AClasse) = 0;
  virtual void PurgerImagesAVariante() = 0;
};

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages {
  KVO_CLASS(TGestionCacheImages, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionCacheImages)

 public:
  TGestionCacheImages() : TObjetInterfacable(true) {}

  TGraphic* Image(TGraphicClass AClasse, const QString& ANomRessource, bool ACopie) override;
  void AjouterTraitementSurImage(const QString& ACle, TTraitementImage* ATraitement) override;
  QString CleImage(const QString& ANomRessource, TGraphicClass AClasse) override;
  void PurgerImagesAVariante() override;
  int32_t NombreImages() const { return int32_t(FCacheImages.size()); }

 protected:
  ~TGestionCacheImages() override;

 private:
  QMap<QString, TGraphic*> FCacheImages;                    // owned
  QMap<QString, TTraitementImage*> FListeTraitementSurImage;  // owned
};

}  // namespace kvo
