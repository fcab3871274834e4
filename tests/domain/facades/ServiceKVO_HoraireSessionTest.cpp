#include "domain/facades/ServiceKVO_HoraireSession.h"

#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxHoraireSession, IServiceHoraireSession)

namespace kvotest {
namespace {

using namespace kvo;

TypeHoraireSession Modele() {
  TypeHoraireSession h{};
  h.NumeroSession = 2;
  h.PlaceDansJour = 3;
  return h;
}

// Hours 1 and 2; the second made current.
void HoraireCourant(TEssaiFacade& E, TFauxService&) {
  E.Creer(E.B->FHoraireSession, Modele());
  TypeHoraireSession h = Modele();
  h.PlaceDansJour = 4;
  E.Creer(E.B->FHoraireSession, h);
  E.B->FHoraireSession->AccederParNumero(2);
}

void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  HoraireCourant(E, F);
  F.FNumeroCree = 1;
}

const TCasRoutine cRoutines[] = {
    {"CreerSurModeleHoraireSession", TypeRoutine::CreationCourante, "CreerSurModele({0, 2, 3, H_Debut, 0, [False, False]}, 0)",
     [] { return CreerSurModeleHoraireSession(Modele()); }, nullptr, CreationReelle},
    {"SupprimerTableauHoraireSession", TypeRoutine::Tableau, "SupprimerTableau([5], OOT_ContinuerSiErreur)",
     [] { return SupprimerTableauHoraireSession({5}); },
     [](TEssaiFacade&) { return SupprimerTableauHoraireSession({}); }},
    {"ModifierHoraireHoraireSession", TypeRoutine::Action, "ModifierHoraire(7, 0.375)",
     [] { return ModifierHoraireHoraireSession(7, TDateTime(0.375)); }},
    {"ModifierHoraireHoraireSessionCourant", TypeRoutine::Action, "ModifierHoraire(2, 0.5)",
     [] { return ModifierHoraireHoraireSessionCourant(TDateTime(0.5)); }, nullptr, HoraireCourant},
};

}  // namespace

KVO_ESSAI_ROUTINES(HoraireSession, TFauxHoraireSession, cRoutines)

using THoraireSessionFacade = TEssaiFacade;

TEST_F(THoraireSessionFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxHoraireSession>(&GetServiceHoraireSession);
}

}  // namespace kvotest
