#include "ui/appbase/Graphiques.h"

#include "app/base/ModulesRessources.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

bool LireDansModule(const QString& ANom, QByteArray& AOctets) {
  return LireRessource(ModuleRessourcesPrincipal(), ANom, AOctets);
}

TSourceRessourcesGraphiques& Source() {
  static TSourceRessourcesGraphiques source = &LireDansModule;
  return source;
}

}  // namespace

void TGraphic::ChargerDepuisOctets(const QByteArray& AOctets) {
  QImage image;
  if (!image.loadFromData(AOctets, FormatRessource())) throw EInvalidGraphic(QStringLiteral("Image incorrecte"));
  FImage = image;
}

TGraphic* CreerGraphiqueDepuisRessource(TGraphicClass AClasse, const QString& ANomRessource) {
  if (!AClasse) AClasse = &TVHPngImage::StaticClass();
  QByteArray octets;
  const TSourceRessourcesGraphiques& source = Source();
  if (!source || !source(ANomRessource, octets))
    throw EResNotFound(Format("Ressource %s introuvable", {ANomRessource}));
  Owned<TGraphic> g(AClasse->Creer());
  g->ChargerDepuisOctets(octets);
  return g.release();
}

TSourceRessourcesGraphiques InstallerSourceRessourcesGraphiques(TSourceRessourcesGraphiques ASource) {
  TSourceRessourcesGraphiques ancienne = std::move(Source());
  Source() = ASource ? std::move(ASource) : TSourceRessourcesGraphiques(&LireDansModule);
  return ancienne;
}

QSet<QString>& ListeGraphiquesAVariante() {
  static QSet<QString> liste;
  return liste;
}

}  // namespace kvo
