#include "domain/facades/ServiceKVO_CoursConseilDeClasse.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxCoursConseilDeClasse, IServiceCoursConseilDeClasse)

namespace kvotest {

TEST_F(TEssaiFacade, GetServiceCoursConseilDeClasse) {
  VerifierGetter<TFauxCoursConseilDeClasse>(&kvo::GetServiceCoursConseilDeClasse);
}

}  // namespace kvotest
