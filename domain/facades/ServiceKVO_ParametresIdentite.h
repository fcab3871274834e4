#pragma once
// The service of the identity settings block (TParametresIdentite): the logo
// and the heading lines printed on documents. Callers fetch it with the
// getter and call it inside their own guard.
#include "data/params/ParametresIdentite.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

// The logo settings travel field by field (their lines and fonts are fixed
// arrays indexed from 0).
const TTypeInfo* KvoTypeInfo(const TypeInfosLogo*);

#define IServiceParametresIdentite_METHODES(M)                                                                  \
  M(void, ModifierInfosLogo, 0, (val, TypeInfosLogo, AInfosLogo))                                               \
  M(void, ModifierInfosLogoAfficherLeLogo, 0, (val, bool, AAfficherLeLogo))                                     \
  M(void, ModifierInfosLogoTailleR, 0, (val, uint32_t, ATailleR))                                               \
  M(void, ModifierInfosLogoTailleB, 0, (val, uint32_t, ATailleB))                                               \
  M(void, ModifierInfosLogoAfficherLeTexte, 0, (val, bool, AAfficherLeTexte))                                   \
  M(void, ModifierInfosLogoProportions, 0, (val, bool, AProportions))                                           \
  M(void, ModifierInfosLogoAffichageADroite, 0, (val, bool, AAffichageADroite))                                 \
  M(void, ModifierInfosLogoAffichageCadre, 0, (val, bool, AAffichageCadre))                                     \
  M(void, ModifierInfosLogoTexte, 0, (val, uint32_t, AIndexLigne), (val, QString, ATexte))                      \
  M(void, ModifierInfosLogoAutorisationTexte, 0, (val, uint32_t, AIndexLigne), (val, bool, AAutorisationTexte)) \
  M(void, ModifierInfosLogoPolice, 0, (val, uint32_t, AIndexPolice), (val, QString, APolice))                   \
  M(void, ModifierInfosLogoHeight, 0, (val, uint32_t, AIndexLigne), (val, uint16_t, AHeight))                   \
  M(void, ModifierInfosLogoStyle, 0, (val, uint32_t, AIndexLigne), (val, uint16_t, AStyle))                     \
  M(void, ModifierInfosLogoCouleur, 0, (val, uint32_t, AIndexLigne), (val, int32_t, ACouleur))                  \
  M(void, ModifierInfosLogoAlignementTexte, 0, (val, TypeAlignementTexte, AAlignementTexte))                    \
  M(void, ModifierBitmapLogo, 0, (val, TFluxSerialisable*, ABitmapLogo))
KVO_SERVICE(IServiceParametresIdentite, IInvokable, "{429CF447-69F2-4723-B47A-11E232D59507}")

inline IPtr<IServiceParametresIdentite> GetServiceParametresIdentite(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceParametresIdentite>(AListe);
}

}  // namespace kvo
