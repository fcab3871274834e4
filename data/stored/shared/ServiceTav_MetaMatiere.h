#pragma once
// The editing service of the subject groups, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_MetaMatiere.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceMetaMatiere_METHODES(M)                                                                       \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeMetaMatiere, AMetaMatiere), (out, uint32_t, ANumeroCree))  \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ALibelle), (val, QString, ALibelleLong),                       \
    (out, uint32_t, ANumeroCree))                                                                             \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroMetaMatiere), (var, TypeMetaMatiere, AMetaMatiere)) \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroMetaMatiere), (val, QString, ALibelle))      \
  M(IPtr<IResultat>, ModifierCouleur, 0, (val, uint32_t, ANumeroMetaMatiere), (val, TColor, ACouleur))       \
  M(IPtr<IResultat>, ModifierCouleurTableau, 0, (val, TCardinalDynArray, ATableauMetaMatieres),              \
    (val, TColor, ACouleur), (val, TypeOptionOperationTableau, AOption))                                      \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroMetaMatiere))                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauMetaMatieres),                    \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceMetaMatiere, IInvokable, "{690CA196-816F-42EB-B26A-23D8C6E0844B}")

inline void ProxyServiceMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceMetaMatiere>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
