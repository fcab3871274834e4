#pragma once
// The service of the labels settings block (TParametresLibelle): names of
// weeks A and B, hour labels of the grid and sequence labels; callers fetch
// it with the getter and call it inside their own guard. The unit also
// carries the display routines run after a change of the displayed weeks or
// of the councils selection; they act on the display layer's engine and
// councils windows (I_MoteurAffichage.h), do without them when none is
// registered, and catch nothing.
#include <vector>

#include "core/containers/ArrayOfNumero.h"
#include "data/objects/TypeTableauIndices.h"
#include "data/tables/Type_PositionPlage.h"
#include "domain/facades/FacadeService.h"
#include "domain/facades/I_MoteurAffichage.h"

namespace kvo {

#define IServiceParametresLibelle_METHODES(M)                                                                          \
  M(void, ModifierLibelleSemaineA, 0, (val, QString, AValeur))                                                         \
  M(void, ModifierLibelleSemaineB, 0, (val, QString, AValeur))                                                         \
  M(void, ModifierHeureLibelleHoraire, 0, (val, TypePositionPlage, APosition), (val, uint32_t, APlace),                \
    (val, TDateTime, AHoraire))                                                                                        \
  M(void, ModifierStrLibelleHoraire, 0, (val, TypePositionPlage, APosition), (val, uint32_t, APlace),                  \
    (val, QString, AStrHeure))                                                                                         \
  M(void, ModifierAfficherHeureLibelleHoraire, 0, (val, TypePositionPlage, APosition), (val, uint32_t, APlace),        \
    (val, TypeSortie, ATypeSortie), (val, bool, AVisible))                                                             \
  M(void, RemplirLibelleHeures, 0, (val, uint32_t, APlaceDebut), (val, TypePositionPlage, APositionPlage),             \
    (val, bool, ARepercuter), (val, bool, ADepuisSaisie), (val, TDateTime, AHoraire))                                  \
  M(void, ModifierStrSequence, 0, (val, uint32_t, APlace), (val, QString, AValeur))                                    \
  M(void, ModifierAffichageSequence, 0, (val, uint32_t, APlace), (val, TypeSortie, ATypeSortie), (val, bool, AValeur)) \
  M(void, RemplirSequencesParDefaut, 0)
KVO_SERVICE(IServiceParametresLibelle, IInvokable, "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}")

inline IPtr<IServiceParametresLibelle> GetServiceParametresLibelle(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceParametresLibelle>(AListe);
}

// The councils selected (in the councils module), in the order given.
const std::vector<uint32_t>& ConseilsSelectionnes();
void DefinirConseilsSelectionnes(const TypeTableauIndices& AConseils);
// Nil empties the selection.
void DefinirConseilsSelectionnes(const TArrayOfNumero* AConseils);

// Hands the selection to the councils list when it is shown; with
// ARemarquer, marks again each selected council that is extracted (the
// current council restored afterwards); then refreshes the councils module.
void ActualiserSelectionConseils(bool ARemarquer);
// Shows the selection in the councils planning when it is open, else
// refreshes the councils list (or the current display).
void AfficherConseilsDansPlanning();

// The description of the council's course; empty when the council or its
// course does not exist.
QString LibelleCoursDuConseil(uint32_t ANumeroConseil);
QString LibelleCoursDuConseilCourant();
// The council's closing date in AFormat (FormatDateTime); empty without council.
QString LibelleDateConseil(uint32_t ANumeroConseil, const QString& AFormat);

// After the displayed weeks changed: the closed weeks, the period choices,
// then every display rebuilt under a wait window.
void MettreAJourAffichageSurChangementDomaineAffichage();
// A change of the displayed weeks; with ASuivreSession they become the
// weeks of the council session the subscribed councils windows show.
void ChangerDomaineAffichage(bool ASuivreSession);
// The daily-management group is shown and ADomaine, less the locked weeks,
// is not the displayed weeks (weeks 1 to 52).
bool DomaineVisibleEnGestionQuotidienne(const TypeDomaine& ADomaine);
// ADomaine without the locked weeks of the current base, weeks 1 to 52 only.
TypeDomaine DomaineSansSemainesVerrouillees(const TypeDomaine& ADomaine);

}  // namespace kvo
