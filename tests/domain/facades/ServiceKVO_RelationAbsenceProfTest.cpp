#include "domain/facades/ServiceKVO_RelationAbsenceProf.h"

#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationAbsenceProf, IServiceRelationAbsenceProf)

namespace kvotest {
namespace {

using namespace kvo;

// The fake answers the number of a link the test made.
void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  TypeRelationAbsenceProf r{};
  r.NumeroAbsence = 2;
  r.NumeroProf = 3;
  F.FNumeroCree = E.Creer(E.B->FRelationAbsenceProf, r);
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationAbsenceProf", TypeRoutine::CreationCourante, "Creer(2, 3, 0)",
     [] { return CreerRelationAbsenceProf(2, 3); }, nullptr, CreationReelle},
    {"SupprimerRelationAbsenceProf", TypeRoutine::Action, "Supprimer(7)", [] { return SupprimerRelationAbsenceProf(7); }},
    {"SupprimerTableauRelationAbsenceProf", TypeRoutine::Tableau, "SupprimerTableau([7, 8], OOT_ContinuerSiErreur)",
     [] { return SupprimerTableauRelationAbsenceProf({7, 8}); },
     [](TEssaiFacade&) { return SupprimerTableauRelationAbsenceProf({}); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationAbsenceProf, TFauxRelationAbsenceProf, cRoutines)

using TRelationAbsenceProfFacade = TEssaiFacade;

TEST_F(TRelationAbsenceProfFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxRelationAbsenceProf>(&GetServiceRelationAbsenceProf);
}

}  // namespace kvotest
