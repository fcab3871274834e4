#pragma once
// The editing service of the subjects, reached through the base's proxy
// list; an operation without a result reports its failure by an exception.
#include "app/services/DeclarationService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceMatiere_METHODES(M)                                                                                \
  M(void, CreerSurModele, 0, (var, TypeMatiere, AMatiere), (out, uint32_t, ANumeroCree))                           \
  M(void, Creer, 0, (const, QString, ALibelle), (const, QString, ACode), (val, uint32_t, ANumeroMetaMatiere),      \
    (val, TColor, ACouleur), (val, bool, AvecSousMatieresParDefaut), (out, uint32_t, ANumeroCree))                 \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroMatiere))                                                            \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauMatieres),                             \
    (val, TypeOptionOperationTableau, AOption))                                                                     \
  M(IPtr<IResultat>, SupprimerToutes, 0, (val, TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierCode, 0, (val, uint32_t, ANumeroMatiere), (const, QString, ACode))                               \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroMatiere), (const, QString, ALibelle))                         \
  M(void, ModifierCodeEtLibelle, 0, (val, uint32_t, ANumeroMatiere), (const, QString, ACode),                      \
    (const, QString, ALibelle))                                                                                     \
  M(void, ModifierLibelleLong, 0, (val, uint32_t, ANumeroMatiere), (const, QString, ALibelleLong))                 \
  M(void, ModifierCouleur, 0, (val, uint32_t, ANumeroMatiere), (val, TColor, ACouleurMatiere))                     \
  M(IPtr<IResultat>, ModifierCouleurTableau, 0, (const, TCardinalDynArray, ATableauMatieres),                       \
    (val, TColor, ACouleurMatiere), (val, TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierEffectifParGroupe, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, AEffectifParGroupe))      \
  M(IPtr<IResultat>, ModifierEffectifParGroupeTableau, 0, (const, TCardinalDynArray, ATableauMatieres),             \
    (val, uint32_t, AEffectifParGroupe), (val, TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierDiscipline, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, ANumeroDiscipline))              \
  M(IPtr<IResultat>, ModifierDisciplineTableau, 0, (const, TCardinalDynArray, ATableauMatieres),                    \
    (val, uint32_t, ANumeroDiscipline), (val, TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierMetaMatiereDeMatiere, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, ANumeroMetaMatiere))   \
  M(IPtr<IResultat>, ModifierMetaMatiereTableau, 0, (const, TCardinalDynArray, ATableauMatieres),                   \
    (val, uint32_t, ANumeroMetaMatiere), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceMatiere, IInvokable, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")

// Raises "Service non recensé %s" when the list has none.
inline void ProxyServiceMatiere(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceMatiere>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
