#pragma once
// The facade routines of the data services. Screens, exchanges and tasks
// never hold a service: they call a routine that fetches the interface from
// the proxy list of the current base by its GUID, calls one method and turns
// every failure into a plain value. A facade unit declares its interface
// (KVO_SERVICE), its getter, and one line per routine over the kinds below:
//
//   inline IPtr<IServiceSalles> GetServiceSalles(TListeProxiesServicesInvocables* AListe) {
//     return GetServiceFacade<IServiceSalles>(AListe);
//   }
//   using I = IServiceSalles;
//   bool SupprimerSalles(uint32_t ANumero) { return RoutineAction<I>(&I::Supprimer, ANumero); }
//   bool SupprimerSallesCourant() { return SupprimerSalles(NumeroCourant<&TBaseXiKVO::FSalle>()); }
//   uint32_t CreerSalles(const QString& ANom) { return RoutineCreation<I>(&I::Creer, ANom); }
//   bool CreerSurModeleSalles(TypeSalle& ASalle) {
//     return RoutineCreationCourante<I, &TBaseXiKVO::FSalle>(&I::CreerSurModele, ASalle);
//   }
//   bool SupprimerTableauSalles(const TCardinalDynArray& ATableau) {
//     return RoutineTableau<I>(ATableau, &I::SupprimerTableau, ATableau, OOT_ContinuerSiErreur);
//   }
//
// Every routine takes the database object of the current base, then inside
// one guard the service, the call and what follows it; the guard catches
// anything (of any type), answers the kind's failure value and releases the
// interfaces on the way out. A method that returns a result object fails
// when that result is an error (or when asking raises). A facade never
// opens a transaction: the service does, so a failure wrote nothing.
//
// The services of the shared school tables live in the shared database
// object of the current base: their unit says so once with
//   template <> struct TBaseDuService<IServiceVille> { using Type = TBaseXiTav; };
#include <type_traits>
#include <utility>

#include "app/services/DeclarationService.h"
#include "data/objects/BaseXiKVO.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

// The shared database object of an open base: ERangeError outside the base
// numbers, nil when that base is not open.
TBaseXiTav* BaseXiTavDeNumero(int32_t ANumero);

// The database object of the current base holding the services of I.
template <class I>
struct TBaseDuService {
  using Type = TBaseXiKVO;
};

// The database object of the current base (the timetable one or the shared
// one); raises when no base is open under the current number.
template <class B>
B* BaseCouranteFacade();
template <>
TBaseXiKVO* BaseCouranteFacade<TBaseXiKVO>();
template <>
TBaseXiTav* BaseCouranteFacade<TBaseXiTav>();

// The getters' form: the service registered under I's GUID in the list
// (else the proxy), as I. Raises Exception "Service non recensé {GUID}" when
// nothing is registered, EIntfCastError when the object is no I; never catches.
template <class I>
IPtr<I> GetServiceFacade(TListeProxiesServicesInvocables* AListeProxies) {
  return ProxyServiceTav<I>(AListeProxies);
}

namespace facade {

template <class R>
struct TEstResultat : std::false_type {};
template <class J>
struct TEstResultat<IPtr<J>> : std::is_base_of<IResultat, J> {};

// False for a result object reporting an error; the other values pass.
template <class R>
bool SansErreur(R& AResultat) {
  if constexpr (TEstResultat<R>::value)
    return !AResultat || !AResultat->GetEstUneErreur();
  else
    return true;
}

// Calls the method on the service of the database object; true unless it
// answered an error result.
template <class I, class B, class M, class... A>
bool AppelerSansErreur(B* ABase, M AMethode, A&&... AArgs) {
  IPtr<I> service = GetServiceFacade<I>(ABase->ListeProxies());
  using R = decltype((service.get()->*AMethode)(std::forward<A>(AArgs)...));
  if constexpr (std::is_void_v<R>) {
    (service.get()->*AMethode)(std::forward<A>(AArgs)...);
    return true;
  } else {
    R r = (service.get()->*AMethode)(std::forward<A>(AArgs)...);
    return SansErreur(r);
  }
}

}  // namespace facade

// Action: the method with the routine's arguments; True, False when anything
// was raised or an error result came back.
template <class I, class M, class... A>
bool RoutineAction(M AMethode, A&&... AArgs) noexcept {
  try {
    using B = typename TBaseDuService<I>::Type;
    return facade::AppelerSansErreur<I>(BaseCouranteFacade<B>(), AMethode, std::forward<A>(AArgs)...);
  } catch (...) {
    return false;
  }
}

// A method returning a result object: True unless the result is an error.
template <class I, class M, class... A>
bool RoutineResultat(M AMethode, A&&... AArgs) noexcept {
  return RoutineAction<I>(AMethode, std::forward<A>(AArgs)...);
}

// Creation returning the number: the method with the arguments and a number
// starting at 0 as its last (out) argument; that number, 0 on any failure.
template <class I, class M, class... A>
uint32_t RoutineCreation(M AMethode, A&&... AArgs) noexcept {
  try {
    using B = typename TBaseDuService<I>::Type;
    uint32_t numero = 0;
    if (!facade::AppelerSansErreur<I>(BaseCouranteFacade<B>(), AMethode, std::forward<A>(AArgs)..., numero)) return 0;
    return numero;
  } catch (...) {
    return 0;
  }
}

// Creation made current: as RoutineCreation, then the created article
// becomes the current article of ATable (a table field of the same database
// object); the answer of that positioning. False on any failure; an article
// created whose positioning fails stays created.
template <class I, auto ATable, class M, class... A>
bool RoutineCreationCourante(M AMethode, A&&... AArgs) noexcept {
  try {
    using B = typename TBaseDuService<I>::Type;
    B* base = BaseCouranteFacade<B>();
    uint32_t numero = 0;
    if (!facade::AppelerSansErreur<I>(base, AMethode, std::forward<A>(AArgs)..., numero)) return false;
    return (base->*ATable)->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

// Table-wide: nothing at all for an empty array (True, the service is not
// even looked up); else the method with the arguments as given (the array
// and OOT_ContinuerSiErreur where the method declares them), True unless it
// raised or answered an error result.
template <class I, class M, class... A>
bool RoutineTableau(const TCardinalDynArray& ATableau, M AMethode, A&&... AArgs) noexcept {
  if (ATableau.empty()) return true;
  return RoutineResultat<I>(AMethode, std::forward<A>(AArgs)...);
}

// A method returning a value: that value; the zero value of its type on any
// failure.
template <class I, class M, class... A>
auto RoutineValeur(M AMethode, A&&... AArgs) noexcept {
  using B = typename TBaseDuService<I>::Type;
  using R = std::remove_cvref_t<decltype((std::declval<I*>()->*AMethode)(std::forward<A>(AArgs)...))>;
  try {
    IPtr<I> service = GetServiceFacade<I>(BaseCouranteFacade<B>()->ListeProxies());
    return R((service.get()->*AMethode)(std::forward<A>(AArgs)...));
  } catch (...) {
    return R{};
  }
}

// The number of the current article of ATable (a table field of the
// database object) in the current base; 0 when no base is open. The
// current-article variant of a routine calls it with this number.
template <auto ATable>
uint32_t NumeroCourant() noexcept {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !(base->*ATable)) return 0;
  return (base->*ATable)->NumeroArticleCourant();
}

}  // namespace kvo
