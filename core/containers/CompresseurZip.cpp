#include "core/containers/CompresseurZip.h"

namespace kvo {

void TCompresseurZip::AfterConstruction() {
  inherited::AfterConstruction();
  // Here rather than in the constructor, so that the writer's own
  // DefinirNomFichierZip answers.
  if (!FNomInitial.isEmpty()) DefinirNomFichierZip(FNomInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const QString&, TStream*, bool) { return false; }

}  // namespace kvo
