#pragma once
// The editing service of the medical information, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_InfoMedicale.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInfoMedicale_METHODES(M)                                                                      \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInfoMedicale, AInfoMedicale), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, Creer, 0, (val, TypeGenreInfoMedicale, ATypeInfo), (val, QString, ALibelle),            \
    (val, bool, AAlimentaire), (out, uint32_t, ANumeroCree))                                                  \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroInfoMedicale), (val, QString, ALibelle))     \
  M(IPtr<IResultat>, ModifierAlimentaire, 0, (val, uint32_t, ANumeroInfoMedicale), (val, bool, AAlimentaire)) \
  M(IPtr<IResultat>, ModifierOrigineCreation, 0, (val, uint32_t, ANumeroInfoMedicale),                       \
    (val, TypeOrigineCreationInfoMedicale, AOrigineCreation))                                                 \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInfoMedicale))                                     \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauInfosMedicales),                  \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceInfoMedicale, IInvokable, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}")

inline void ProxyServiceInfoMedicale(TListeProxiesServicesInvocables* AListeProxies,
                                     IPtr<IServiceInfoMedicale>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
