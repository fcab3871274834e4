#pragma once
// The external-file table as the shared layer registers it: the stored
// table of NetTableCP_FichierExterne with its own article-marker rule (this
// product's files from 16.0.0, grade-book files from 11.0.0, never another
// product's, the school-administration product included) and the root
// folder of a kind.
#include <QString>
#include <cstdint>

#include "data/stored/shared/NetTableCP_FichierExterne.h"

namespace kvo {

class TNetFichiersExternesTAV : public TNetFichierExterne {
  KVO_CLASS(TNetFichiersExternesTAV, TNetFichierExterne)

 public:
  using TNetFichierExterne::TNetFichierExterne;

  // Kinds 1 to 3: True and the root folder the in-memory table gives; any
  // other kind: False and ''.
  bool CheminRacinePourGenre(uint32_t AGenre, QString& APathRepertoire);

 protected:
  ~TNetFichiersExternesTAV() override = default;
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override;
};

// Registered whatever the product and version read.
struct TInstanciateurFichierExterneTAV {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
