#include "core/containers/CompresseurZip.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

void TCompresseurZip::AfterConstruction() {
  inherited::AfterConstruction();
  // Here rather than in the constructor, so that the writer's own
  // DefinirNomFichierZip answers.
  if (!FNomInitial.isEmpty()) DefinirNomFichierZip(FNomInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const QString&, TStream*, bool) { return false; }

TCompresseurZip* CreerCompresseurZip(const QString& ANomFichierZip) {
  IPtr<IFabriqueCompresseurZip> fabrique = ExtensionDe<IFabriqueCompresseurZip>();
  if (!fabrique) throw ENotSupportedException(QStringLiteral("Aucun compresseur zip n'est disponible."));
  return fabrique->CreerCompresseurZip(ANomFichierZip);
}

}  // namespace kvo
