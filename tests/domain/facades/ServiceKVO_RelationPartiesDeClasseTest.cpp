#include "domain/facades/ServiceKVO_RelationPartiesDeClasse.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationPartiesDeClasse, IServiceRelationPartiesDeClasse)

namespace kvotest {
namespace {

using namespace kvo;

// Links 1: parts 3-4, 2: parts 4-3, 3: parts 3-5.
void TroisLiens(TEssaiFacade& E, TFauxService&) {
  for (auto [p1, p2] : {std::pair{3u, 4u}, {4u, 3u}, {3u, 5u}}) {
    TypeRelationPartiesDeClasse r{};
    r.NumeroPartie1 = p1;
    r.NumeroPartie2 = p2;
    r.Obligatoire = true;
    E.Creer(E.B->FRelationPartiesDeClasse, r);
  }
}

// The second link made current.
void LienCourant(TEssaiFacade& E, TFauxService& F) {
  TroisLiens(E, F);
  EXPECT_TRUE(E.B->FRelationPartiesDeClasse->AccederParNumero(2));
}

// The fake answers the number of an article the test made.
void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  TypeRelationPartiesDeClasse r{};
  r.NumeroPartie1 = 6;
  r.NumeroPartie2 = 7;
  F.FNumeroCree = E.Creer(E.B->FRelationPartiesDeClasse, r);
}

TypeRelationPartiesDeClasse Modele() {
  TypeRelationPartiesDeClasse r{};
  r.NumeroPartie1 = 3;
  r.NumeroPartie2 = 4;
  r.Obligatoire = true;
  return r;
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationPartiesDeClasse", TypeRoutine::Creation, "Creer(3, 4, True, 0)",
     [] { return CreerRelationPartiesDeClasse(3, 4, true); }},
    {"CreerSurModeleRelationPartiesDeClasse", TypeRoutine::CreationCourante,
     "CreerSurModele({0, 3, 4, True, False}, 0)", [] { return CreerSurModeleRelationPartiesDeClasse(Modele()); },
     nullptr, CreationReelle},
    {"SupprimerRelationPartiesDeClasse", TypeRoutine::Action, "Supprimer(7)",
     [] { return SupprimerRelationPartiesDeClasse(7); }},
    {"SupprimerRelationPartiesDeClasseCourant", TypeRoutine::Action, "Supprimer(2)",
     [] { return SupprimerRelationPartiesDeClasseCourant(); }, nullptr, LienCourant},
    {"SupprimerTableauRelationPartiesDeClasse", TypeRoutine::Tableau, "SupprimerTableau([7, 9], OOT_ContinuerSiErreur)",
     [] {
       return SupprimerTableauRelationPartiesDeClasse({7, 9});
     },
     [](TEssaiFacade&) { return SupprimerTableauRelationPartiesDeClasse({}); }},
    {"ModifierObligatoireRelationPartiesDeClasse", TypeRoutine::Action, "ModifierObligatoire(7, False)",
     [] { return ModifierObligatoireRelationPartiesDeClasse(7, false); }},
    {"ModifierObligatoireRelationPartiesDeClasseCourant", TypeRoutine::Action, "ModifierObligatoire(2, True)",
     [] { return ModifierObligatoireRelationPartiesDeClasseCourant(true); }, nullptr, LienCourant},
    {"ModifierObligatoireTableauRelationPartiesDeClasse", TypeRoutine::Tableau,
     "ModifierObligatoireTableau([7], True, OOT_ContinuerSiErreur)",
     [] { return ModifierObligatoireTableauRelationPartiesDeClasse({7}, true); },
     [](TEssaiFacade&) { return ModifierObligatoireTableauRelationPartiesDeClasse({}, true); }},
    {"ModifierCreationManuelleRelationPartiesDeClasse", TypeRoutine::Action, "ModifierCreationManuelle(7, True)",
     [] { return ModifierCreationManuelleRelationPartiesDeClasse(7, true); }},
    {"ModifierCreationManuelleRelationPartiesDeClasseCourant", TypeRoutine::Action,
     "ModifierCreationManuelle(2, False)", [] { return ModifierCreationManuelleRelationPartiesDeClasseCourant(false); },
     nullptr, LienCourant},
    {"LierLesPartiesRelationPartiesDeClasse", TypeRoutine::Action, "LierLesParties(3, 4, True, False)",
     [] { return LierLesPartiesRelationPartiesDeClasse(3, 4, true, false); }},
    // The links between two parts, in either order, and no other.
    {"SupprimerRelationsPartiesDeClasseEntreParties", TypeRoutine::Tableau,
     "SupprimerTableau([2, 1], OOT_ContinuerSiErreur)",
     [] { return SupprimerRelationsPartiesDeClasseEntreParties(4, 3); },
     [](TEssaiFacade&) { return SupprimerRelationsPartiesDeClasseEntreParties(4, 5); }, TroisLiens},
    {"ModifierObligatoireRelationsPartiesDeClasseEntreParties", TypeRoutine::Tableau,
     "ModifierObligatoireTableau([3], False, OOT_ContinuerSiErreur)",
     [] { return ModifierObligatoireRelationsPartiesDeClasseEntreParties(3, 5, false); },
     [](TEssaiFacade&) { return ModifierObligatoireRelationsPartiesDeClasseEntreParties(3, 3, false); }, TroisLiens},
    {"RendreFacultativesToutesRelationsPartiesDeClasse", TypeRoutine::Tableau,
     "ModifierObligatoireTableau([1, 2, 3], False, OOT_ContinuerSiErreur)",
     [] { return RendreFacultativesToutesRelationsPartiesDeClasse(); },
     [](TEssaiFacade& E) {
       E.B->FRelationPartiesDeClasse->Vider();
       return RendreFacultativesToutesRelationsPartiesDeClasse();
     },
     TroisLiens},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationPartiesDeClasse, TFauxRelationPartiesDeClasse, cRoutines)

using TRelationPartiesDeClasseFacade = TEssaiFacade;

TEST_F(TRelationPartiesDeClasseFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxRelationPartiesDeClasse>(&GetServiceRelationPartiesDeClasse);
}

// A created link whose positioning fails: False, and the link is not undone.
TEST_F(TRelationPartiesDeClasseFacade, CreationMadeCurrentAnswersFalseWhenThePositioningFails) {
  auto* faux = EnregistrerFaux<TFauxRelationPartiesDeClasse>(Liste());
  TroisLiens(*this, *faux);
  ASSERT_TRUE(B->FRelationPartiesDeClasse->AccederParNumero(2));
  faux->FNumeroCree = 99;  // no such article
  EXPECT_FALSE(CreerSurModeleRelationPartiesDeClasse(Modele()));
  EXPECT_EQ(faux->FAppels, QStringList{"CreerSurModele({0, 3, 4, True, False}, 0)"});
  EXPECT_EQ(XiNombreArticles(B->FRelationPartiesDeClasse->Fenetre()), 3u);

  CreationReelle(*this, *faux);
  EXPECT_TRUE(CreerSurModeleRelationPartiesDeClasse(Modele()));
  EXPECT_EQ(B->FRelationPartiesDeClasse->NumeroArticleCourant(), faux->FNumeroCree);
}

// Without a base open the routines that read the table reach nothing.
TEST_F(TRelationPartiesDeClasseFacade, CurrentVariantsWithoutBaseAnswerFalse) {
  auto* faux = EnregistrerFaux<TFauxRelationPartiesDeClasse>(Liste());
  BaseOuverte(false);
  EXPECT_FALSE(SupprimerRelationPartiesDeClasseCourant());
  EXPECT_FALSE(ModifierObligatoireRelationPartiesDeClasseCourant(true));
  EXPECT_FALSE(ModifierCreationManuelleRelationPartiesDeClasseCourant(true));
  EXPECT_FALSE(RendreFacultativesToutesRelationsPartiesDeClasse());
  EXPECT_FALSE(SupprimerRelationsPartiesDeClasseEntreParties(3, 4));
  EXPECT_TRUE(faux->FAppels.isEmpty());
  BaseOuverte(true);
}

}  // namespace kvotest
