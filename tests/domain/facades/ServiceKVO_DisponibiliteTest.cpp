#include "domain/facades/ServiceKVO_Disponibilite.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxDisponibilite, IServiceDisponibilite)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceDisponibilite) { VerifierGetter<TFauxDisponibilite>(&kvo::GetServiceDisponibilite); }

}  // namespace kvotest
