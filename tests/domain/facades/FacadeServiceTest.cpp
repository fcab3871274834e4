// The routine kinds that the part-link facade does not use, on a service
// declared here: a result object, values of three types, and a service of
// the shared database object.
#include "domain/facades/FacadeService.h"

#include "tests/domain/facades/EssaiRoutines.h"

namespace kvo {

#define IServiceEssaiFacade_METHODES(M)                                                               \
  M(IPtr<IResultat>, Verifier, 0, (val, uint32_t, ANumero), (val, TypeOptionOperationTableau, AOption)) \
  M(uint32_t, Compter, 0, (val, QString, ANom))                                                       \
  M(bool, Existe, 0, (val, uint32_t, ANumero))                                                        \
  M(QString, Nom, 0, (val, uint32_t, ANumero))
KVO_SERVICE(IServiceEssaiFacade, IInvokable, "{5E0C9B21-8A44-4D7F-B3E6-2F91C07D5A38}")

#define IServiceEssaiPartage_METHODES(M) M(void, Supprimer, 0, (val, uint32_t, ANumero))
KVO_SERVICE(IServiceEssaiPartage, IInvokable, "{A0D7E35C-1B62-4F98-9C4A-6E8B2D10F7C3}")
template <>
struct TBaseDuService<IServiceEssaiPartage> {
  using Type = TBaseXiTav;
};

}  // namespace kvo

KVO_FAUX_SERVICE(TFauxEssaiFacade, IServiceEssaiFacade)
KVO_FAUX_SERVICE(TFauxEssaiPartage, IServiceEssaiPartage)

namespace kvotest {
namespace {

using I = IServiceEssaiFacade;

const TCasRoutine cRoutines[] = {
    {"Resultat", TypeRoutine::Resultat, "Verifier(8, OOT_AnnulerSiErreur)",
     [] { return RoutineResultat<I>(&I::Verifier, 8u, TypeOptionOperationTableau::OOT_AnnulerSiErreur); }},
    {"ValeurNombre", TypeRoutine::Valeur, R"(Compter("B12"))",
     [] { return RoutineValeur<I>(&I::Compter, QStringLiteral("B12")); }},
    {"ValeurBooleen", TypeRoutine::Valeur, "Existe(3)", [] { return RoutineValeur<I>(&I::Existe, 3u); }, {}, {}, 1},
    {"ValeurTexte", TypeRoutine::Valeur, "Nom(3)",
     [] { return RoutineValeur<I>(&I::Nom, 3u).size(); }, {}, [](TEssaiFacade&, TFauxService& F) { F.FTexte = "abc"; },
     3},
};
KVO_ESSAI_ROUTINES(FacadeService, TFauxEssaiFacade, cRoutines)

// A shared service is looked up in the shared database object of the
// current base: the same object here, reached by the base number.
const TCasRoutine cRoutinesPartage[] = {
    {"ActionPartagee", TypeRoutine::Action, "Supprimer(4)",
     [] { return RoutineAction<IServiceEssaiPartage>(&IServiceEssaiPartage::Supprimer, 4u); }},
};
KVO_ESSAI_ROUTINES(FacadeServicePartage, TFauxEssaiPartage, cRoutinesPartage)

TEST(FacadeService, SharedDatabaseObjectOfABaseNumber) {
  EXPECT_THROW(BaseXiTavDeNumero(-1), ERangeError);
  EXPECT_THROW(BaseXiTavDeNumero(int32_t(cNombreBasesXiKVO)), ERangeError);
  const uint32_t rang = 2;
  TBaseXiKVO* avant = GBasesXiKVO[rang];
  GBasesXiKVO[rang] = nullptr;
  EXPECT_EQ(BaseXiTavDeNumero(rang), nullptr);
  GBasesXiKVO[rang] = avant;
}

}  // namespace
}  // namespace kvotest
