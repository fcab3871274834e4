#include "data/stored/shared/ConvertisseurVilleDepartement.h"

#include "core/rtl/Strings.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_Departement.h"
#include "data/stored/shared/ServiceTav_Ville.h"

namespace kvo {

bool TConvertisseurVilleDepartement::DecomposerLieu(const QString& ALieu, QString& ALibelleVille,
                                                    QString& ACodeDepartement) {
  ALibelleVille.clear();
  ACodeDepartement.clear();
  if (!ALieu.isEmpty()) {
    const qsizetype ouvrante = ALieu.indexOf(u'(');
    const qsizetype fermante = ALieu.indexOf(u')');
    if (ouvrante < 0) {
      ALibelleVille = ALieu;
    } else {
      ALibelleVille = ALieu.left(ouvrante);
      if (fermante > ouvrante) ACodeDepartement = ALieu.mid(ouvrante + 1, fermante - ouvrante - 1);
    }
  }
  ALibelleVille = Trim(ALibelleVille);
  ACodeDepartement = Trim(ACodeDepartement);
  return !ALibelleVille.isEmpty();
}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const QString& ACodeDepartement,
                                                             const QString& ALibelleVille, uint32_t& ANumeroVille,
                                                             uint32_t& ANumeroDepartement) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  if (!ACodeDepartement.isEmpty()) {
    Type_ChaineCourte3 code(ACodeDepartement);
    NormaliserCodeDepartement(code);
    ANumeroDepartement = FBaseXiTav->FDepartement->NumeroArticleDeCode(code);
    if (!ANumeroDepartement) {
      try {
        IPtr<IServiceDepartement> service;
        ProxyServiceDepartement(FBaseXiTav->ListeProxies(), service);
        service->Creer(code.EnChaine(), QString(), ANumeroDepartement);
      } catch (...) {
        // a department that cannot be made leaves the place without one
      }
    }
  }
  if (ALibelleVille.isEmpty()) return;
  ANumeroVille = FBaseXiTav->FVille->NumeroArticleDeLibelleEtDepartement(ALibelleVille, ANumeroDepartement);
  if (ANumeroVille) return;
  try {
    IPtr<IServiceVille> service;
    const uint32_t sansDepartement = FBaseXiTav->FVille->NumeroArticleDeLibelleEtDepartement(ALibelleVille, 0);
    if (sansDepartement) {
      ANumeroVille = sansDepartement;
      if (ANumeroDepartement) {
        ProxyServiceVille(FBaseXiTav->ListeProxies(), service);
        service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
      }
    } else {
      ProxyServiceVille(FBaseXiTav->ListeProxies(), service);
      service->Creer(ALibelleVille, ANumeroDepartement, ANumeroVille);
    }
  } catch (...) {
    // the place is converted as far as the services allowed
  }
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const QString& ALieu, uint32_t& ANumeroDepartement,
                                                         uint32_t& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  QString ville, code;
  if (DecomposerLieu(ALieu, ville, code)) ConvertirDepuisLibelles(code, ville, ANumeroVille, ANumeroDepartement);
}

}  // namespace kvo
