#include "domain/facades/ServiceKVO_RelationGroupeComposante.h"

#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxRelationGroupeComposante, IServiceRelationGroupeComposante)

namespace kvotest {
namespace {

using namespace kvo;

// Links 1 and 2 of group 3; the second made current.
void LienCourant(TEssaiFacade& E, TFauxService&) {
  for (uint32_t composante : {5u, 6u}) {
    TypeRelationGroupeComposante r{};
    r.NumeroGroupe = 3;
    r.NumeroComposante = composante;
    r.GenreComposante = TypeGenreRessource::Classe;
    E.Creer(E.B->FRelationGroupeComposante, r);
  }
  E.B->FRelationGroupeComposante->AccederParNumero(2);
}

const TCasRoutine cRoutines[] = {
    {"CreerRelationGroupeComposante", TypeRoutine::Creation, "Creer(3, 5, PartieDivision, 0)",
     [] { return CreerRelationGroupeComposante(3, 5, TypeGenreRessource::PartieDivision); }},
    // True for any number the service gives, the positioning aside.
    {"CreerEtAccederRelationGroupeComposante", TypeRoutine::Creation, "Creer(3, 5, Classe, 0)",
     [] { return CreerEtAccederRelationGroupeComposante(3, 5, TypeGenreRessource::Classe); }, nullptr, nullptr, 1},
    {"SupprimerRelationGroupeComposante", TypeRoutine::Action, "Supprimer(7)",
     [] { return SupprimerRelationGroupeComposante(7); }},
    {"SupprimerRelationGroupeComposanteCourant", TypeRoutine::Action, "Supprimer(2)",
     [] { return SupprimerRelationGroupeComposanteCourant(); }, nullptr, LienCourant},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationGroupeComposante, TFauxRelationGroupeComposante, cRoutines)

using TRelationGroupeComposanteFacade = TEssaiFacade;

TEST_F(TRelationGroupeComposanteFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxRelationGroupeComposante>(&GetServiceRelationGroupeComposante);
}

// The created link becomes current; a service answering 0 leaves the
// current link where it was.
TEST_F(TRelationGroupeComposanteFacade, CreerEtAccederMakesTheNewLinkCurrent) {
  auto* faux = EnregistrerFaux<TFauxRelationGroupeComposante>(Liste());
  LienCourant(*this, *faux);
  faux->FNumeroCree = 1;
  EXPECT_TRUE(CreerEtAccederRelationGroupeComposante(3, 5, TypeGenreRessource::Classe));
  EXPECT_EQ(B->FRelationGroupeComposante->NumeroArticleCourant(), 1u);
  faux->FNumeroCree = 0;
  EXPECT_FALSE(CreerEtAccederRelationGroupeComposante(3, 5, TypeGenreRessource::Classe));
  EXPECT_EQ(B->FRelationGroupeComposante->NumeroArticleCourant(), 1u);
}

}  // namespace kvotest
