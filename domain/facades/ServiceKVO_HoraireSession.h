#pragma once
// The service of the opening hours of the council sessions and its facade
// over the current base.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_HoraireSession.h"

namespace kvo {

#define IServiceHoraireSession_METHODES(M)                                                                      \
  M(void, CreerSurModele, 0, (const, TypeHoraireSession, AHoraireSession), (out, uint32_t, ANumeroCree))        \
  M(void, Creer, 0, (val, uint32_t, ANumeroSession), (val, uint32_t, APlaceDansJour),                           \
    (val, TypePositionPlage, APositionPlage), (val, TDateTime, AHoraire), (out, uint32_t, ANumeroCree))          \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroHoraireSession))                                                 \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauHorairesSession),                  \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierHoraire, 0, (val, uint32_t, ANumeroHoraireSession), (val, TDateTime, AHoraire))
KVO_SERVICE(IServiceHoraireSession, IInvokable, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceHoraireSession> GetServiceHoraireSession(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceHoraireSession>(AListe);
}

// The new hour becomes the current article of FHoraireSession.
bool CreerSurModeleHoraireSession(const TypeHoraireSession& AHoraireSession);
bool SupprimerTableauHoraireSession(const TCardinalDynArray& ATableau);
bool ModifierHoraireHoraireSession(uint32_t ANumeroHoraireSession, TDateTime AHoraire);
bool ModifierHoraireHoraireSessionCourant(TDateTime AHoraire);

}  // namespace kvo
