#include "ui/appbase/GestionCacheImages.h"

#include "core/rtl/Format.h"

namespace kvo {

TGestionCacheImages::~TGestionCacheImages() {
  for (TGraphic* g : std::as_const(FCacheImages)) g->Free();
  for (TTraitementImage* t : std::as_const(FListeTraitementSurImage)) t->Free();
}

QString TGestionCacheImages::CleImage(const QString& ANomRessource, TGraphicClass AClasse) {
  if (!AClasse) AClasse = &TVHPngImage::StaticClass();
  return Format("%s-#%s", {AClasse->ClassName(), ANomRessource});
}

TGraphic* TGestionCacheImages::Image(TGraphicClass AClasse, const QString& ANomRessource, bool ACopie) {
  if (!AClasse) AClasse = &TVHPngImage::StaticClass();
  const QString cle = CleImage(ANomRessource, AClasse);
  TGraphic* g = FCacheImages.value(cle);
  if (!g) {
    TTraitementImage* producteur = FListeTraitementSurImage.value(cle);
    Owned<TGraphic> nouveau(producteur ? producteur->Traiter() : CreerGraphiqueDepuisRessource(AClasse, ANomRessource));
    if (!nouveau) throw EInvalidGraphic(QStringLiteral("Image incorrecte"));
    g = nouveau.release();
    FCacheImages.insert(cle, g);
  }
  if (!ACopie) return g;
  Owned<TGraphic> copie(g->ClasseGraphique().Creer());
  copie->Assign(*g);
  return copie.release();
}

void TGestionCacheImages::AjouterTraitementSurImage(const QString& ACle, TTraitementImage* ATraitement) {
  if (TTraitementImage* ancien = FListeTraitementSurImage.value(ACle); ancien && ancien != ATraitement) ancien->Free();
  FListeTraitementSurImage.insert(ACle, ATraitement);
}

void TGestionCacheImages::PurgerImagesAVariante() {
  const QSet<QString>& variantes = ListeGraphiquesAVariante();
  for (auto it = FCacheImages.begin(); it != FCacheImages.end();) {
    if (variantes.contains(it.key())) {
      it.value()->Free();
      it = FCacheImages.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace kvo
