#pragma once
// The editing service of the agenda events, reached by its GUID.
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_InternetEvenement.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInternetEvenement_METHODES(M)                                                                   \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInternetEvenement, AInternetEvenement),                      \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ATitre), (val, TDateTime, ADateDeDebut), (val, TDateTime, ADateDeFin), \
    (val, TDateTime, AHeureDeDebut), (val, TDateTime, AHeureDeFin), (val, bool, ASansHoraire),                 \
    (val, TColor, ACouleur), (val, QString, ACommentaire), (val, TypeListeInternetPublics, AListePublics),      \
    (val, bool, APublie), (val, TypeGenreInternetEvenement, AGenre), (val, uint32_t, AIdentKVOSession),         \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, ModifierTitre, 0, (val, uint32_t, ANumeroInternetEvenement), (val, QString, ATitre))      \
  M(IPtr<IResultat>, ModifierDateDeDebut, 0, (val, uint32_t, ANumeroInternetEvenement),                        \
    (val, TDateTime, ADateDeDebut))                                                                             \
  M(IPtr<IResultat>, ModifierDateDeFin, 0, (val, uint32_t, ANumeroInternetEvenement), (val, TDateTime, ADateDeFin)) \
  M(IPtr<IResultat>, ModifierHeureDeDebut, 0, (val, uint32_t, ANumeroInternetEvenement),                       \
    (val, TDateTime, AHeureDeDebut))                                                                            \
  M(IPtr<IResultat>, ModifierHeureDeFin, 0, (val, uint32_t, ANumeroInternetEvenement),                         \
    (val, TDateTime, AHeureDeFin))                                                                              \
  M(IPtr<IResultat>, ModifierSansHoraire, 0, (val, uint32_t, ANumeroInternetEvenement), (val, bool, ASansHoraire)) \
  M(IPtr<IResultat>, ModifierCouleur, 0, (val, uint32_t, ANumeroInternetEvenement), (val, TColor, ACouleur))   \
  M(IPtr<IResultat>, ModifierCommentaire, 0, (val, uint32_t, ANumeroInternetEvenement),                        \
    (val, QString, ACommentaire))                                                                               \
  M(IPtr<IResultat>, ModifierListePublics, 0, (val, uint32_t, ANumeroInternetEvenement),                       \
    (val, TypeListeInternetPublics, AListePublics))                                                             \
  M(IPtr<IResultat>, ModifierPublie, 0, (val, uint32_t, ANumeroInternetEvenement), (val, bool, APublie))       \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInternetEvenement))                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauInternetEvenements),              \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceInternetEvenement, IInvokable, "{8C7BF32A-4741-404B-B087-4B1D3C563732}")

inline void ProxyServiceInternetEvenement(TListeProxiesServicesInvocables* AListeProxies,
                                          IPtr<IServiceInternetEvenement>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
