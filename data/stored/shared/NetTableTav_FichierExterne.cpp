#include "data/stored/shared/NetTableTav_FichierExterne.h"

#include "core/persistence/NetBase.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

void TNetFichiersExternesTAV::RemplirInfosArticle(TypeInfosArticle& AInfos) {
  inherited::RemplirInfosArticle(AInfos);
  if (!FNetBase) return;
  using enum TypeProduitVarnholt;
  switch (FNetBase->ProduitLu()) {
    case PVH_KVO: AInfos.GestionCanaryArticle = !TypeBorneVersion{16, 0, 0}.PlusAncienne(FNetBase->Version()); break;
    case PVH_QUIRANE: AInfos.GestionCanaryArticle = !TypeBorneVersion{11, 0, 0}.PlusAncienne(FNetBase->Version()); break;
    default: break;
  }
}

bool TNetFichiersExternesTAV::CheminRacinePourGenre(uint32_t AGenre, QString& APathRepertoire) {
  APathRepertoire.clear();
  if (AGenre < 1 || AGenre > 3) return false;
  if (FTableFichierExterne) APathRepertoire = FTableFichierExterne->GetRepertoireRacinePourGenre(AGenre);
  return true;
}

TNetXi* TInstanciateurFichierExterneTAV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetFichiersExternesTAV>, &TXiFichierExterne::StaticClass(),
                             QStringLiteral("FICHIEREXTERNE"), QStringLiteral(".SFX"));
}

}  // namespace kvo
