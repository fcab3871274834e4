#pragma once
// Fakes that record their calls as the recording fakes do and then hand each
// call to the test, which can write into the base's tables as the real
// service would (the facades' routines that read the tables again after a
// call need it):
//
//   KVO_FAUX_APPLIQUANT(TServiceMEFAppliquant, IServiceRelationMatiereMEF)
//   faux->FEffet = [&](const QString& AMethode, const TArgumentsFaux& A, IPtr<IResultat>& AResultat) {
//     if (AMethode == "ModifierDureeMinimum") ... *Arg<uint32_t>(A, 0) ... *Arg<double>(A, 1)
//   };
//
// The arguments come as pointers to the method's own parameters (an out
// number can be set), in declaration order; a result set by the effect is
// what a method returning a result object answers. The effect runs only when
// the call is answered normally (FReponse), and what it raises goes to the
// caller.
#include <any>
#include <functional>
#include <vector>

#include "tests/domain/facades/FauxService.h"

namespace kvotest {

using TArgumentsFaux = std::vector<std::any>;

// The I-th argument of a call, as a pointer to its parameter.
template <class T>
T* Arg(const TArgumentsFaux& AArgs, std::size_t I) {
  return std::any_cast<T*>(AArgs.at(I));
}

class TFauxAppliquant : public TFauxService {
  KVO_CLASS(TFauxAppliquant, TFauxService)

 public:
  std::function<void(const QString& AMethode, const TArgumentsFaux& AArgs, kvo::IPtr<kvo::IResultat>& AResultat)>
      FEffet;

 protected:
  ~TFauxAppliquant() override = default;

  template <class R, class... A>
  R Appliquer(const char* AMethode, std::initializer_list<kvo::TypeFlagParametre> AFlags, A&... AArgs) {
    if constexpr (std::is_void_v<R>) {
      this->template Enregistrer<void>(AMethode, AFlags, AArgs...);
      kvo::IPtr<kvo::IResultat> r;
      Effet(AMethode, r, AArgs...);
    } else {
      R reponse = this->template Enregistrer<R>(AMethode, AFlags, AArgs...);
      kvo::IPtr<kvo::IResultat> r;
      if (FReponse != TypeReponseFaux::Normale) return reponse;
      Effet(AMethode, r, AArgs...);
      if constexpr (kvo::facade::TEstResultat<R>::value)
        if (r) reponse = kvo::Supports<typename detail::TEstIPtr<R>::Interface>(r);
      return reponse;
    }
  }

 private:
  template <class... A>
  void Effet(const char* AMethode, kvo::IPtr<kvo::IResultat>& AResultat, A&... AArgs) {
    if (!FEffet || FReponse != TypeReponseFaux::Normale) return;
    FEffet(QLatin1String(AMethode), TArgumentsFaux{std::any(&AArgs)...}, AResultat);
  }
};

}  // namespace kvotest

#define KVO_FAP_METHODE(R, M_, O_, ...)                                                                           \
  R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) override {                                                           \
    return this->template Appliquer<R>(                                                                           \
        #M_, {KVO_POUR_CHAQUE_(KVO_SP_DRAPEAU, __VA_ARGS__)} __VA_OPT__(, ) KVO_LISTE_(KVO_SP_NOM, __VA_ARGS__)); \
  }

// The applying fake Nom of the service interface Interface (namespace kvo).
#define KVO_FAUX_APPLIQUANT(Nom, Interface)                    \
  namespace kvotest {                                          \
  using namespace ::kvo;                                       \
  class Nom final : public TFauxAppliquant, public Interface { \
    KVO_CLASS(Nom, TFauxAppliquant)                            \
    KVO_IMPLEMENTS(Interface)                                  \
                                                               \
   public:                                                     \
    using TInterface = Interface;                              \
    Interface##_METHODES(KVO_FAP_METHODE)                      \
                                                               \
        protected : ~Nom() override = default;                 \
  };                                                           \
  }
