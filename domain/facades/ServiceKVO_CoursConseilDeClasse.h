#pragma once
// The service of the course that carries a class council. Callers fetch it
// with the getter and call it inside their own guard.
#include "data/tables/Type_EtatCours.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceCoursConseilDeClasse_METHODES(M)                                                                    \
  M(void, DepositionnerCoursConseil, 0, (val, uint32_t, ANoCoursConseil))                                           \
  M(IPtr<IResultat>, DepositionnerTableauCoursConseil, 0, (val, TCardinalDynArray, ATableauCours),                  \
    (val, TypeOptionOperationTableau, AOption))                                                                     \
  M(void, DeverrouillerCoursConseil, 0, (val, uint32_t, ANoCoursConseil))                                           \
  M(void, VerrouillerCoursConseil, 0, (val, uint32_t, ANoCoursConseil))                                             \
  M(void, ModifierDerniereModifCoursConseil, 0, (val, uint32_t, ANoCoursConseil), (val, TDateTime, ADerniereModif)) \
  M(void, ModifierPresidentConseilCoursConseil, 0, (val, uint32_t, ANoCoursConseil),                                \
    (val, uint32_t, ANumeroPresident))                                                                              \
  M(IPtr<IResultat>, ModifierPresidentConseilTableauCoursConseils, 0, (val, TCardinalDynArray, ATableauCours),      \
    (val, uint32_t, ANumeroPresident), (val, TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifieEtatPlaceEtDureeCoursConseil, 0, (val, uint32_t, ANoCoursConseil),                                 \
    (val, TypeEtatCours, AEtatConseil), (val, uint32_t, APlace), (val, uint32_t, ADuree))
KVO_SERVICE(IServiceCoursConseilDeClasse, IInvokable, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}")

inline IPtr<IServiceCoursConseilDeClasse> GetServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceCoursConseilDeClasse>(AListe);
}

}  // namespace kvo
