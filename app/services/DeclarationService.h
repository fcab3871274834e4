#pragma once
// The declaration of a service interface. An interface is written once, as a
// list of its methods in slot order; each method gives its result type, its
// name, its special authorisations (4: allowed in temporary consultation, 8:
// in exclusive mode; | KVO_SAFECALL for the safecall convention) and its
// parameters as (flag, type, name), the flag being val, const, var, out or
// adresse (the address flag: in and out by value). A type holding a comma
// is given an alias first. The list is one macro, its lines joined by
// backslashes (left out here):
//
//   #define IServiceSalles_METHODES(M)
//     M(IPtr<IResultat>, Creer, 0, (const, QString, ANom), (out, uint32_t, ANumeroCree))
//     M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauSalles))
//     M(void, Recalculer, 4)
//   KVO_SERVICE(IServiceSalles, IInvokable, "{5C1F...}")
//
// From it come the interface (pure virtual methods with those parameters),
// the method and parameter descriptors of the automatic proxy, a client stub
// that answers the interface by packing the call for the proxy's invoker,
// and a dispatcher that unpacks a call onto an implementation. No code is
// written per method.
//
// Values cross between their C++ types and the calls' containers through
// TValeurs<T>: numbers, enumerations, sets and Boolean as raw bytes of their
// size, QString, std::vector<T> (dynamic arrays), std::array<T, N> and
// enumeration-indexed arrays (fixed arrays), KVO_RECORD records field by
// field, IPtr<I> and pointers to serialisable objects.
#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/services/ProxyGeneriqueServiceInvocable.h"
#include "app/services/SerialisateursParametres.h"
#include "core/rtl/Format.h"

namespace kvo {

// The root of service interfaces.
KVO_INTERFACE(IInvokable, IInterface, "{A3E1F6C0-5B7D-4E2A-9C18-7D4B2E6F9A01}")
};

inline constexpr int64_t cSafeCall = int64_t(1) << 32;
inline constexpr int32_t cAutoriseeEnConsultTemporaire = 4;
inline constexpr int32_t cAutoriseeEnModeExclusif = 8;

enum class TypeFlagParametre : uint8_t { fpValeur, fpConst, fpVar, fpOut, fpAdresse };

// What a C++ type gives the descriptors: its kind, its size in the 32-bit
// argument area, whether it needs finalisation there (strings, dynamic
// arrays, interfaces, records holding them), and what its serialiser needs.
struct TTypeParametre {
  TTypeKind Genre = TTypeKind::tkUnknown;
  int32_t Taille = 0;
  bool Gere = false;
  const TTypeInfo* Info = nullptr;              // records, numbers, sets ...
  const TTypeParametre* Element = nullptr;      // arrays
  int32_t NombreElements = 0;                   // fixed arrays
  TGUID Guid{};                                 // interfaces
  TClass Classe = nullptr;                      // objects
};

struct TDeclParametre {
  const char* Nom;
  TypeFlagParametre Flag;
  const TTypeParametre* Type;
};

struct TDeclMethode {
  const char* Nom;
  int32_t AutorisationsSpeciales;
  bool SafeCall;
  const TTypeParametre* Resultat;  // nil for a procedure
  const TDeclParametre* Parametres;
  int32_t NombreParametres;
};

struct TDeclarationService {
  const char* Nom;
  TGUID Guid;
  const TDeclMethode* const* Methodes;
  int32_t NombreMethodes;
  // Contained in the proxy: its counting and queries go to the proxy.
  TObjetInterfacable* (*CreerStub)(TProxyGeneriqueServiceInvocable* AProxy);
  // Asks the implementation for the interface and calls the method.
  void (*Distribuer)(IInterface* AImplementation, int32_t AIndiceMethode, TAppelService& AAppel);
};

// --- run-time helpers, driven by the type information

TTypeParametre TypeParametreDepuisInfo(const TTypeInfo* AInfo);
// Nil for a kind without serialiser (short and ANSI strings, pointers ...).
IPtr<ISerialisateurParametre> CreerSerialiseur(const TTypeParametre* AType, const QString& AChemin);
// A value in memory described by its type information, and back; a kind
// without serialiser raises.
void ValeurDepuisMemoire(const void* AMemoire, const TTypeInfo* AInfo, TValeurParametre& AValeur);
void MemoireDepuisValeur(const TValeurParametre& AValeur, const TTypeInfo* AInfo, void* AMemoire);
[[noreturn]] void LeverValeurIncorrecte(const char* AAttendu);

// --- values of each C++ type

// On the client, values come from the caller (never owned) and objects read
// back are handed to it; on the server, objects read stay with the call and
// are freed with it, as are the objects the implementation hands back.
template <class T, class = void>
struct TValeurs {
  static const TTypeParametre* Type() {
    static const TTypeParametre t = TypeParametreDepuisInfo(TypeInfo<T>());
    return &t;
  }
  static void VersValeur(const T& A, TValeurParametre& V, bool) { ValeurDepuisMemoire(&A, TypeInfo<T>(), V); }
  static void DepuisValeur(TValeurParametre& V, T& A, bool) { MemoireDepuisValeur(V, TypeInfo<T>(), &A); }
};

// Integers, characters, enumerations and the usual floats: their bytes.
template <class T>
struct TValeurs<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T> ||
                                    std::is_same_v<T, float> || std::is_same_v<T, double>>> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t = TypeParametreDepuisInfo(TypeInfo<T>());
    return &t;
  }
  static void VersValeur(const T& A, TValeurParametre& V, bool) {
    auto& o = V.Comme<TValeurParametre::TOctets>();
    o.resize(sizeof(T));
    std::memcpy(o.data(), &A, sizeof(T));
  }
  static void DepuisValeur(TValeurParametre& V, T& A, bool) {
    if (V.EstVide()) {
      A = T{};
      return;
    }
    const auto* o = V.Si<TValeurParametre::TOctets>();
    if (!o || o->size() != qsizetype(sizeof(T))) LeverValeurIncorrecte(TypeInfo<T>()->Name);
    std::memcpy(&A, o->data(), sizeof(T));
  }
};

template <>
struct TValeurs<QString> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t = TypeParametreDepuisInfo(TypeInfo<QString>());
    return &t;
  }
  static void VersValeur(const QString& A, TValeurParametre& V, bool) { V.Comme<QString>() = A; }
  static void DepuisValeur(TValeurParametre& V, QString& A, bool) {
    if (V.EstVide()) {
      A.clear();
      return;
    }
    const QString* s = V.Si<QString>();
    if (!s) LeverValeurIncorrecte("string");
    A = *s;
  }
};

// Elements held as bytes come packed, one block for the whole array.
template <class E>
struct TValeurs<std::vector<E>> {
  static constexpr bool Brut = (std::is_arithmetic_v<E> && !std::is_same_v<E, bool> && !std::is_same_v<E, long double>) ||
                               std::is_enum_v<E>;
  static const TTypeParametre* Type() {
    static const TTypeParametre t{TTypeKind::tkDynArray, 4, true, nullptr, TValeurs<E>::Type()};
    return &t;
  }
  static void VersValeur(const std::vector<E>& A, TValeurParametre& V, bool AServeur) {
    if constexpr (Brut) {
      auto& o = V.Comme<TValeurParametre::TOctets>();
      o.resize(qsizetype(A.size() * sizeof(E)));
      if (!A.empty()) std::memcpy(o.data(), A.data(), A.size() * sizeof(E));
    } else {
      auto& l = V.Comme<TValeurParametre::TListe>();
      l.clear();
      l.resize(A.size());
      for (std::size_t i = 0; i < A.size(); ++i) TValeurs<E>::VersValeur(A[i], l[i], AServeur);
    }
  }
  static void DepuisValeur(TValeurParametre& V, std::vector<E>& A, bool AServeur) {
    A.clear();
    if (V.EstVide()) return;
    if (const auto* o = V.Si<TValeurParametre::TOctets>()) {
      const int32_t taille = TValeurs<E>::Type()->Taille;
      if (taille <= 0 || o->size() % taille != 0) LeverValeurIncorrecte("DynArray");
      A.resize(std::size_t(o->size() / taille));
      if constexpr (Brut) {
        static_assert(sizeof(E) <= 8);
        if (taille != int32_t(sizeof(E))) LeverValeurIncorrecte("DynArray");
        if (!A.empty()) std::memcpy(A.data(), o->data(), std::size_t(o->size()));
      } else {
        TValeurParametre element;
        auto& octets = element.Comme<TValeurParametre::TOctets>();
        octets.resize(taille);
        for (std::size_t i = 0; i < A.size(); ++i) {
          std::memcpy(octets.data(), o->data() + qsizetype(i) * taille, std::size_t(taille));
          TValeurs<E>::DepuisValeur(element, A[i], AServeur);
        }
      }
      return;
    }
    auto* l = V.Si<TValeurParametre::TListe>();
    if (!l) LeverValeurIncorrecte("DynArray");
    A.resize(l->size());
    for (std::size_t i = 0; i < l->size(); ++i) TValeurs<E>::DepuisValeur((*l)[i], A[i], AServeur);
  }
};

template <class E, std::size_t N>
struct TValeurs<std::array<E, N>> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t{TTypeKind::tkArray, int32_t(N) * TValeurs<E>::Type()->Taille, TValeurs<E>::Type()->Gere,
                                  nullptr, TValeurs<E>::Type(), int32_t(N)};
    return &t;
  }
  static void VersValeur(const std::array<E, N>& A, TValeurParametre& V, bool AServeur) {
    auto& l = V.Comme<TValeurParametre::TListe>();
    l.clear();
    l.resize(N);
    for (std::size_t i = 0; i < N; ++i) TValeurs<E>::VersValeur(A[i], l[i], AServeur);
  }
  static void DepuisValeur(TValeurParametre& V, std::array<E, N>& A, bool AServeur) {
    if (V.EstVide()) {
      A = {};
      return;
    }
    auto* l = V.Si<TValeurParametre::TListe>();
    if (!l || l->size() != N) LeverValeurIncorrecte("Array");
    for (std::size_t i = 0; i < N; ++i) TValeurs<E>::DepuisValeur((*l)[i], A[i], AServeur);
  }
};

template <class J>
struct TValeurs<IPtr<J>> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t{.Genre = TTypeKind::tkInterface, .Taille = 4, .Gere = true, .Guid = J::IID};
    return &t;
  }
  static void VersValeur(const IPtr<J>& A, TValeurParametre& V, bool) {
    V.Comme<IPtr<IInterface>>() = IPtr<IInterface>(static_cast<IInterface*>(A.get()));
  }
  static void DepuisValeur(TValeurParametre& V, IPtr<J>& A, bool) {
    A = nullptr;
    if (V.EstVide()) return;
    auto* i = V.Si<IPtr<IInterface>>();
    if (!i) LeverValeurIncorrecte(J::InterfaceName);
    if (*i) A = As<J>(*i);
  }
};

template <class J>
struct TValeurs<J*, std::enable_if_t<std::is_base_of_v<TObject, J>>> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t{.Genre = TTypeKind::tkClass, .Taille = 4, .Classe = &J::StaticClass()};
    return &t;
  }
  // On the server an object the implementation hands back goes with the
  // call, unless it is the one the call brought.
  static void VersValeur(J* const& A, TValeurParametre& V, bool AServeur) {
    if (auto* o = V.Si<TObjetParametre>(); o && o->Objet() == A) return;
    V.Comme<TObjetParametre>() = TObjetParametre(A, AServeur);
  }
  static void DepuisValeur(TValeurParametre& V, J*& A, bool AServeur) {
    A = nullptr;
    if (V.EstVide()) return;
    auto* o = V.Si<TObjetParametre>();
    if (!o) LeverValeurIncorrecte(J::StaticClass().Nom());
    if (o->Objet() && !dynamic_cast<J*>(o->Objet())) LeverValeurIncorrecte(J::StaticClass().Nom());
    A = static_cast<J*>(AServeur ? o->Objet() : o->Ceder());
  }
};

template <>
struct TValeurs<bool> {
  static const TTypeParametre* Type() {
    static const TTypeParametre t = TypeParametreDepuisInfo(TypeInfo<bool>());
    return &t;
  }
  static void VersValeur(const bool& A, TValeurParametre& V, bool) {
    auto& o = V.Comme<TValeurParametre::TOctets>();
    o.resize(1);
    o[0] = A ? 1 : 0;
  }
  // A byte other than 0 or 1 is refused: it is no Boolean.
  static void DepuisValeur(TValeurParametre& V, bool& A, bool) {
    A = false;
    if (V.EstVide()) return;
    const auto* o = V.Si<TValeurParametre::TOctets>();
    if (!o || o->size() != 1 || (*o)[0] > 1) LeverValeurIncorrecte("Boolean");
    A = (*o)[0] == 1;
  }
};

// --- methods

template <class F>
struct TSignature;
template <class R, class C, class... P>
struct TSignature<R (C::*)(P...)> {
  using Resultat = R;
  using Interface = C;
  using Parametres = std::tuple<P...>;
  using Valeurs = std::tuple<std::remove_cvref_t<P>...>;
  static constexpr std::size_t Nombre = sizeof...(P);
};

// The method entries of an interface, in slot order (the trailing void ends
// the list the declaration writes).
template <class... M>
struct TListeMethodes;
template <>
struct TListeMethodes<void> {
  using Tuple = std::tuple<>;
};
namespace detail {
template <class M, class Tuple>
struct TPrefixer;
template <class M, class... X>
struct TPrefixer<M, std::tuple<X...>> {
  using Type = std::tuple<M, X...>;
};
}  // namespace detail
template <class M, class... Reste>
struct TListeMethodes<M, Reste...> {
  using Tuple = typename detail::TPrefixer<M, typename TListeMethodes<Reste...>::Tuple>::Type;
};

template <class M>
struct TMethode {
  using S = TSignature<decltype(M::Methode())>;
  using R = typename S::Resultat;
  static constexpr bool SafeCall = (M::Options & cSafeCall) != 0;
  // Parameter 0 is the result of a function, or "HResult" for safecall;
  // a safecall result is the last.
  static constexpr int32_t Decalage = (SafeCall || !std::is_void_v<R>) ? 1 : 0;
  static constexpr int32_t IndiceResultat = SafeCall ? int32_t(S::Nombre) + 1 : 0;
  template <std::size_t J>
  using P = std::tuple_element_t<J, typename S::Parametres>;
  template <std::size_t J>
  using T = std::remove_cvref_t<P<J>>;
  template <std::size_t J>
  static constexpr bool Entree() {
    constexpr TypeFlagParametre f = M::Flags[J];
    return f != TypeFlagParametre::fpOut;
  }
  template <std::size_t J>
  static constexpr bool Sortie() {
    constexpr TypeFlagParametre f = M::Flags[J];
    return f == TypeFlagParametre::fpVar || f == TypeFlagParametre::fpOut || f == TypeFlagParametre::fpAdresse;
  }

  static const TDeclMethode* Declaration() {
    static const auto parametres = []<std::size_t... J>(std::index_sequence<J...>) {
      return std::array<TDeclParametre, sizeof...(J)>{TDeclParametre{M::Noms[J], M::Flags[J], TValeurs<T<J>>::Type()}...};
    }(std::make_index_sequence<S::Nombre>{});
    static const TDeclMethode d{M::NomMethode, int32_t(M::Options & 0xFFFFFFFF), SafeCall, TypeResultat(),
                                parametres.data(), int32_t(S::Nombre)};
    return &d;
  }
  static const TTypeParametre* TypeResultat() {
    if constexpr (std::is_void_v<R>)
      return nullptr;
    else
      return TValeurs<R>::Type();
  }

  // The implementation's side: inputs from the containers, the call, the
  // outputs and the result into the containers.
  static void Distribuer(typename S::Interface* AService, TAppelService& AAppel) {
    typename S::Valeurs args;
    [&]<std::size_t... J>(std::index_sequence<J...>) {
      (
          [&] {
            if constexpr (Entree<J>())
              TValeurs<T<J>>::DepuisValeur(AAppel.Conteneur(int32_t(J) + Decalage)->FValeur, std::get<J>(args), true);
          }(),
          ...);
      if constexpr (std::is_void_v<R>) {
        (AService->*M::Methode())(std::get<J>(args)...);
      } else {
        R r = (AService->*M::Methode())(std::get<J>(args)...);
        TValeurs<R>::VersValeur(r, AAppel.Conteneur(IndiceResultat)->FValeur, true);
      }
      (
          [&] {
            if constexpr (Sortie<J>())
              TValeurs<T<J>>::VersValeur(std::get<J>(args), AAppel.Conteneur(int32_t(J) + Decalage)->FValeur, true);
          }(),
          ...);
    }(std::make_index_sequence<S::Nombre>{});
    if constexpr (SafeCall) TSerialisateurParametreCardinal::SetValeur(AAppel.Conteneur(0), 0);
  }
};

// The client stub: answers the interface inside its proxy and packs each call.
class TStubClientService : public TObjetInterfacable {
  KVO_CLASS(TStubClientService, TObjetInterfacable)

 public:
  explicit TStubClientService(TProxyGeneriqueServiceInvocable* AProxy)
      : TObjetInterfacable(static_cast<IProxyServiceInvocable*>(AProxy), false), FProxy(AProxy) {}

 protected:
  ~TStubClientService() override = default;

  template <class M, class... A>
  typename TMethode<M>::R Appeler(A&... AArgs) {
    using Mt = TMethode<M>;
    using R = typename Mt::R;
    const int32_t indice = M::Indice + 3;
    TAppelService appel(FProxy->InfoMethode(indice));
    auto args = std::forward_as_tuple(AArgs...);
    [&]<std::size_t... J>(std::index_sequence<J...>) {
      (
          [&] {
            if constexpr (Mt::template Entree<J>())
              TValeurs<typename Mt::template T<J>>::VersValeur(std::get<J>(args),
                                                               appel.Conteneur(int32_t(J) + Mt::Decalage)->FValeur, false);
          }(),
          ...);
      FProxy->AppelSortant(indice, appel);
      (
          [&] {
            if constexpr (Mt::template Sortie<J>() && !std::is_const_v<std::remove_reference_t<decltype(std::get<J>(args))>>)
              TValeurs<typename Mt::template T<J>>::DepuisValeur(appel.Conteneur(int32_t(J) + Mt::Decalage)->FValeur,
                                                                 std::get<J>(args), false);
          }(),
          ...);
    }(std::index_sequence_for<A...>{});
    if constexpr (!std::is_void_v<R>) {
      R r{};
      TValeurs<R>::DepuisValeur(appel.Conteneur(Mt::IndiceResultat)->FValeur, r, false);
      return r;
    }
  }

  TProxyGeneriqueServiceInvocable* FProxy;  // the container
};

namespace detail {
template <class I, class Tuple>
struct TTableMethodes;
template <class I, class... M>
struct TTableMethodes<I, std::tuple<M...>> {
  static const TDeclMethode* const* Declarations() {
    static const TDeclMethode* const table[] = {TMethode<M>::Declaration()..., nullptr};
    return table;
  }
  static constexpr int32_t Nombre = int32_t(sizeof...(M));
  static void Distribuer(I* AService, int32_t AIndice, TAppelService& AAppel) {
    using TFonction = void (*)(I*, TAppelService&);
    static constexpr TFonction table[] = {&TMethode<M>::Distribuer..., nullptr};
    table[AIndice](AService, AAppel);
  }
};
}  // namespace detail

// The declaration of I, made and made known to the process (by its GUID)
// on first use.
template <class I>
const TDeclarationService& DeclarationService() {
  using Table = detail::TTableMethodes<I, typename I::KvoMethodes::Tuple>;
  static const TDeclarationService d{
      I::InterfaceName, I::IID, Table::Declarations(), Table::Nombre,
      [](TProxyGeneriqueServiceInvocable* AProxy) { return KvoCreerStub(static_cast<const I*>(nullptr), AProxy); },
      [](IInterface* AImplementation, int32_t AIndice, TAppelService& AAppel) {
        IPtr<I> service = Supports<I>(AImplementation);
        if (!service) LeverInterfaceNonSupportee();
        if (AIndice < 3 || AIndice - 3 >= Table::Nombre)
          throw Exception(Format(QStringLiteral("L'indice de méthode %d est invalide"), {AIndice}));
        Table::Distribuer(service.get(), AIndice - 3, AAppel);
      }};
  static const bool recensee = (RecenserDeclarationService(&d), true);
  (void)recensee;
  return d;
}

}  // namespace kvo

// --- the declaration macros

// The option of a method declared safecall.
#define KVO_SAFECALL (::kvo::cSafeCall)

#define KVO_PARENS_ ()
#define KVO_EXPAND_(...) KVO_EXPAND3_(KVO_EXPAND3_(KVO_EXPAND3_(KVO_EXPAND3_(__VA_ARGS__))))
#define KVO_EXPAND3_(...) KVO_EXPAND2_(KVO_EXPAND2_(KVO_EXPAND2_(KVO_EXPAND2_(__VA_ARGS__))))
#define KVO_EXPAND2_(...) KVO_EXPAND1_(KVO_EXPAND1_(KVO_EXPAND1_(KVO_EXPAND1_(__VA_ARGS__))))
#define KVO_EXPAND1_(...) __VA_ARGS__
// M(x) for each argument, one after the other, or separated by commas.
#define KVO_POUR_CHAQUE_(M, ...) __VA_OPT__(KVO_EXPAND_(KVO_POUR_CHAQUE_AIDE_(M, __VA_ARGS__)))
#define KVO_POUR_CHAQUE_AIDE_(M, A, ...) M(A) __VA_OPT__(KVO_POUR_CHAQUE_ENCORE_ KVO_PARENS_(M, __VA_ARGS__))
#define KVO_POUR_CHAQUE_ENCORE_() KVO_POUR_CHAQUE_AIDE_
#define KVO_LISTE_(M, ...) __VA_OPT__(KVO_EXPAND_(KVO_LISTE_AIDE_(M, __VA_ARGS__)))
#define KVO_LISTE_AIDE_(M, A, ...) M(A) __VA_OPT__(, KVO_LISTE_ENCORE_ KVO_PARENS_(M, __VA_ARGS__))
#define KVO_LISTE_ENCORE_() KVO_LISTE_AIDE_

// A parameter (flag, type, name): its C++ declaration, its name, its flag.
#define KVO_SP_TYPE_val(T) T
#define KVO_SP_TYPE_const(T) const T&
#define KVO_SP_TYPE_var(T) T&
#define KVO_SP_TYPE_out(T) T&
#define KVO_SP_TYPE_adresse(T) T&
#define KVO_SP_FLAG_val ::kvo::TypeFlagParametre::fpValeur
#define KVO_SP_FLAG_const ::kvo::TypeFlagParametre::fpConst
#define KVO_SP_FLAG_var ::kvo::TypeFlagParametre::fpVar
#define KVO_SP_FLAG_out ::kvo::TypeFlagParametre::fpOut
#define KVO_SP_FLAG_adresse ::kvo::TypeFlagParametre::fpAdresse
#define KVO_SP_DECL_(F, T, N) KVO_SP_TYPE_##F(T) N
#define KVO_SP_DECL(P) KVO_SP_DECL_ P
#define KVO_SP_NOM_(F, T, N) N
#define KVO_SP_NOM(P) KVO_SP_NOM_ P
#define KVO_SP_TEXTE_(F, T, N) #N,
#define KVO_SP_TEXTE(P) KVO_SP_TEXTE_ P
#define KVO_SP_DRAPEAU_(F, T, N) KVO_SP_FLAG_##F,
#define KVO_SP_DRAPEAU(P) KVO_SP_DRAPEAU_ P

// The pieces made from each method entry M(result, name, options, parameters...).
#define KVO_SM_DECLARER(R, M_, O_, ...) virtual R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) = 0;
#define KVO_SM_INDICE(R, M_, O_, ...) KvoIndice_##M_,
#define KVO_SM_DECRIRE(R, M_, O_, ...)                                                               \
  struct KvoMethode_##M_ {                                                                           \
    static constexpr auto Methode() { return &KvoSelf::M_; }                                         \
    static constexpr int32_t Indice = KvoIndice_##M_;                                                \
    static constexpr const char* NomMethode = #M_;                                                   \
    static constexpr int64_t Options = (O_);                                                         \
    static constexpr const char* Noms[] = {KVO_POUR_CHAQUE_(KVO_SP_TEXTE, __VA_ARGS__) nullptr};      \
    static constexpr ::kvo::TypeFlagParametre Flags[] = {                                            \
        KVO_POUR_CHAQUE_(KVO_SP_DRAPEAU, __VA_ARGS__)::kvo::TypeFlagParametre::fpValeur};            \
  };
#define KVO_SM_LISTER(R, M_, O_, ...) KvoMethode_##M_,
#define KVO_SM_STUB(R, M_, O_, ...)                                                  \
  R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) override {                              \
    return Appeler<KvoInterface::KvoMethode_##M_>(KVO_LISTE_(KVO_SP_NOM, __VA_ARGS__)); \
  }

// The interface Name, its descriptors, its client stub. Name##_METHODES
// lists the methods.
#define KVO_SERVICE(Name, Parent, GuidText)                                                                 \
  struct Name : virtual Parent {                                                                            \
    static constexpr ::kvo::TGUID IID = ::kvo::operator""_guid(GuidText, sizeof(GuidText) - 1);              \
    static constexpr const char* InterfaceName = #Name;                                                     \
    using ParentInterface = Parent;                                                                         \
    using KvoSelf = Name;                                                                                   \
    Name##_METHODES(KVO_SM_DECLARER)                                                                        \
    enum : int32_t { Name##_METHODES(KVO_SM_INDICE) KvoNombreMethodes };                                    \
    Name##_METHODES(KVO_SM_DECRIRE)                                                                         \
    using KvoMethodes = ::kvo::TListeMethodes<Name##_METHODES(KVO_SM_LISTER) void>;                         \
  };                                                                                                        \
  class KvoStub_##Name final : public ::kvo::TStubClientService, public Name {                              \
    KVO_CLASS(KvoStub_##Name, ::kvo::TStubClientService)                                                    \
    KVO_IMPLEMENTS(Name)                                                                                    \
    using KvoInterface = Name;                                                                              \
                                                                                                            \
   public:                                                                                                  \
    using ::kvo::TStubClientService::TStubClientService;                                                    \
    Name##_METHODES(KVO_SM_STUB)                                                                            \
  };                                                                                                        \
  inline ::kvo::TObjetInterfacable* KvoCreerStub(const Name*, ::kvo::TProxyGeneriqueServiceInvocable* AProxy) { \
    return ::kvo::Create<KvoStub_##Name>(AProxy);                                                           \
  }
