#pragma once
// Parent-teacher meeting sessions as the meeting planner sees them: the
// weeks of a session, whether a guardian has another child in it, and
// whether a pupil's guardians come together or one at a time. Nothing here
// writes.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_RelationRencontreResponsable.h"
#include "data/tables/TableKVO_Rencontre.h"
#include "data/tables/TableKVO_SessionRencontre.h"

namespace kvo {

class TRequetesRencontres : public TRequetesXi {
  KVO_CLASS(TRequetesRencontres, TRequetesXi)

 public:
  // The tables are the base's; none is owned.
  TRequetesRencontres(TXiResponsablesEleve* AXiResponsablesEleve, TXiRencontre* AXiRencontre,
                      TXiSessionRencontre* AXiSessionRencontre,
                      TXiRelationRencontreResponsable* AXiRelationRencontreResponsable,
                      TXiPeriodeCalendrier* AXiPeriodeCalendrier)
      : FXiResponsablesEleve(AXiResponsablesEleve),
        FXiRencontre(AXiRencontre),
        FXiSessionRencontre(AXiSessionRencontre),
        FXiRelationRencontreResponsable(AXiRelationRencontreResponsable),
        FXiPeriodeCalendrier(AXiPeriodeCalendrier) {}

  // Some meeting of the session concerns a pupil of the guardian other
  // than ANumeroEleve.
  bool ResponsableNumeroAAutreEleveDansSessionNumero(uint32_t ANumeroResponsable, uint32_t ANumeroEleve,
                                                     uint32_t ANumeroSession) const;
  // The weeks of the session's calendar period; a missing session or period
  // raises EExceptionArticleInexistant.
  TypeDomaine DomaineDeLaSessionRencontreNumero(uint32_t ANumeroSessionRencontre) const;
  // Both False for a pupil with fewer than two guardians; both True for a
  // pupil with two guardians and no meeting in the session. Otherwise:
  // some meeting of the pupil is attended by both guardians ...
  bool LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                  uint32_t ANumeroSession) const;
  // ... or by one guardian alone.
  bool LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                  uint32_t ANumeroSession) const;

 protected:
  ~TRequetesRencontres() override = default;

 private:
  // The common walk of the two questions above: AAccepte judges the number
  // of guardians attending one meeting.
  template <class Critere>
  bool UneRencontreDeLEleve(uint32_t ANumeroEleve, uint32_t ANumeroSession, Critere AAccepte) const;

  TXiResponsablesEleve* FXiResponsablesEleve;
  TXiRencontre* FXiRencontre;
  TXiSessionRencontre* FXiSessionRencontre;
  TXiRelationRencontreResponsable* FXiRelationRencontreResponsable;
  TXiPeriodeCalendrier* FXiPeriodeCalendrier;
};

}  // namespace kvo
