#include "ui/appbase/GestionCacheImages.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QHash>

using namespace kvo;

namespace {

QByteArray ImageEncodee(const char* AFormat, QRgb ACouleur) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(ACouleur);
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, AFormat);
  return octets;
}

// The resources of the tests: a few pictures by name, each read counted.
class GestionCacheImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ressources["Logo"] = ImageEncodee("PNG", qRgb(200, 0, 0));
    Ressources["Fond"] = ImageEncodee("BMP", qRgb(0, 0, 200));
    Ressources["Casse"] = "pas une image";
    FAncienne = InstallerSourceRessourcesGraphiques([this](const QString& ANom, QByteArray& AOctets) {
      Lectures[ANom] += 1;
      if (!Ressources.contains(ANom)) return false;
      AOctets = Ressources.value(ANom);
      return true;
    });
  }
  void TearDown() override {
    InstallerSourceRessourcesGraphiques(FAncienne);
    ListeGraphiquesAVariante().clear();
  }
  QHash<QString, QByteArray> Ressources;
  QHash<QString, int> Lectures;
  IPtr<IGestionCacheImages> Cache{static_cast<IGestionCacheImages*>(Create<TGestionCacheImages>())};

 private:
  TSourceRessourcesGraphiques FAncienne;
};

TEST_F(GestionCacheImagesTest, TheSameObjectComesBackAndCopiesAreDistinct) {
  TGraphic* a = Cache->Image(&TVHPngImage::StaticClass(), "Logo", false);
  TGraphic* b = Cache->Image(nullptr, "Logo", false);  // PNG by default
  EXPECT_EQ(a, b);
  EXPECT_EQ(Lectures["Logo"], 1);
  EXPECT_EQ(a->Image().pixel(0, 0), qRgb(200, 0, 0));
  Owned<TGraphic> c1(Cache->Image(&TVHPngImage::StaticClass(), "Logo", true));
  Owned<TGraphic> c2(Cache->Image(&TVHPngImage::StaticClass(), "Logo", true));
  EXPECT_NE(c1.get(), a);
  EXPECT_NE(c1.get(), c2.get());
  EXPECT_TRUE(c1->Is<TVHPngImage>());
  EXPECT_EQ(c1->Image(), a->Image());
  EXPECT_EQ(Lectures["Logo"], 1);
}

TEST_F(GestionCacheImagesTest, KeysNameTheClassAndTheResource) {
  EXPECT_EQ(Cache->CleImage("Fond", &TBitmap::StaticClass()), "TBitmap-#Fond");
  EXPECT_EQ(Cache->CleImage("Fond", nullptr), "TVHPngImage-#Fond");
  // One name asked as a bitmap and as a PNG: two entries (the PNG read fails
  // since the bytes are a bitmap, and nothing is cached for it).
  TGraphic* bmp = Cache->Image(&TBitmap::StaticClass(), "Fond", false);
  EXPECT_TRUE(bmp->Is<TBitmap>());
  EXPECT_THROW(Cache->Image(&TVHPngImage::StaticClass(), "Fond", false), EInvalidGraphic);
  Ressources["Fond"] = ImageEncodee("PNG", qRgb(0, 0, 200));
  TGraphic* png = Cache->Image(&TVHPngImage::StaticClass(), "Fond", false);
  EXPECT_NE(png, bmp);
  EXPECT_EQ(static_cast<TGestionCacheImages*>(Cache.get())->NombreImages(), 2);
  EXPECT_THROW(Cache->Image(&TBitmap::StaticClass(), "Absente", false), EResNotFound);
  EXPECT_THROW(Cache->Image(&TBitmap::StaticClass(), "Casse", false), EInvalidGraphic);
}

TEST_F(GestionCacheImagesTest, AProducerMakesTheImageOnceAndThePurgeDropsOnlyVariants) {
  int productions = 0;
  const QString cle = Cache->CleImage("LogoGris", &TVHPngImage::StaticClass());
  Cache->AjouterTraitementSurImage(cle, Create<TTraitementImage>([&]() -> TGraphic* {
    ++productions;
    TGraphic* g = Create<TVHPngImage>();
    g->SetImage(QImage(2, 2, QImage::Format_Grayscale8));
    return g;
  }));
  TGraphic* gris = Cache->Image(&TVHPngImage::StaticClass(), "LogoGris", false);
  EXPECT_EQ(Cache->Image(&TVHPngImage::StaticClass(), "LogoGris", false), gris);
  EXPECT_EQ(productions, 1);
  EXPECT_EQ(Lectures["LogoGris"], 0);  // never read from the resources

  Cache->Image(&TVHPngImage::StaticClass(), "Logo", false);
  ListeGraphiquesAVariante().insert(cle);
  Cache->PurgerImagesAVariante();
  EXPECT_EQ(static_cast<TGestionCacheImages*>(Cache.get())->NombreImages(), 1);
  Cache->Image(&TVHPngImage::StaticClass(), "LogoGris", false);
  EXPECT_EQ(productions, 2);  // made again after the purge
  Cache->Image(&TVHPngImage::StaticClass(), "Logo", false);
  EXPECT_EQ(Lectures["Logo"], 1);  // kept
}

}  // namespace
