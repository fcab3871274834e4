#pragma once
// Declared published properties: a class lists, in its body, the properties
// that descriptors (TListeProprietesPubliees) and serialisable objects
// (TSerializable: one typed parameter per property) read, in declaration
// order. Each entry gives the name, the type (its language name and kind are
// taken from the C++ type), and optionally a declared index, "not stored",
// "sensitive" (traced as "***") and accessors.
//
//   class TExemple : public TSerializable {
//     KVO_CLASS_SERIALISABLE(TExemple, TSerializable)
//     KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Ident).Indice(0),
//                   KVO_PROPERTY(QString, MotDePasse).Indice(2).Sensible(),
//                   KVO_PROPERTY(TResultat*, Resultat).NonStockee()
//                       .Acces<&TExemple::GetResultat, &TExemple::SetResultat>())
//    public:
//     explicit TExemple(bool ADetacher) : TSerializable(ADetacher) {}
//   };
//
// A class whose metaclass does not come from the serialisable family
// declares itself with KVO_CLASS_PUBLIEE(Name, Parent) to carry its table.
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

inline constexpr int32_t kProprieteSansIndice = std::numeric_limits<int32_t>::min();

namespace detail {
template <class T>
struct EstIPtr : std::false_type {};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type {
  using Interface = I;
};
// One address per property type: an accessor called with a value of another
// type is refused instead of reading the wrong bytes.
template <class T>
inline const char kCleTypePropriete = 0;

template <class M>
struct ClasseDuMembre;
template <class C, class R>
struct ClasseDuMembre<R (C::*)() const> {
  using Classe = C;
  using Valeur = std::remove_cvref_t<R>;
};
template <class C, class R>
struct ClasseDuMembre<R (C::*)()> {
  using Classe = C;
  using Valeur = std::remove_cvref_t<R>;
};
}  // namespace detail

struct TInfosPropriete {
  const char* Nom = "";
  const char* NomDuType = "";  // the language's name: "Cardinal", "string", "TResultat" ...
  TTypeKind Genre = TTypeKind::tkUnknown;
  TClass Classe = nullptr;  // class properties only
  bool Stockee = true;
  bool EstSensible = false;
  int32_t IndiceDeclare = kProprieteSansIndice;
  const void* CleType = nullptr;
  void (*FLire)(TObject* AObjet, void* AValeur) = nullptr;
  void (*FEcrire)(TObject* AObjet, const void* AValeur) = nullptr;

  template <class T>
  static TInfosPropriete De(const char* ANom) {
    TInfosPropriete r;
    r.Nom = ANom;
    r.CleType = &detail::kCleTypePropriete<T>;
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
      using C = std::remove_cv_t<std::remove_pointer_t<T>>;
      r.Genre = TTypeKind::tkClass;
      r.Classe = &C::StaticClass();
      r.NomDuType = C::StaticClass().Nom();
    } else if constexpr (detail::EstIPtr<T>::value) {
      r.Genre = TTypeKind::tkInterface;
      r.NomDuType = detail::EstIPtr<T>::Interface::InterfaceName;
    } else if constexpr (std::is_same_v<T, TClass>) {
      r.Genre = TTypeKind::tkClassRef;
      r.NomDuType = "TClass";
    } else {
      const TTypeInfo* info = TypeInfo<T>();
      r.Genre = info->Kind;
      r.NomDuType = info->Name;
    }
    return r;
  }

  TInfosPropriete& Indice(int32_t AIndice) {
    IndiceDeclare = AIndice;
    return *this;
  }
  TInfosPropriete& NonStockee() {
    Stockee = false;
    return *this;
  }
  TInfosPropriete& Sensible() {
    EstSensible = true;
    return *this;
  }
  // Getter and setter member functions of the declaring class (either may be
  // nullptr). Their value type must be the property's.
  template <auto Get, auto Set = nullptr>
  TInfosPropriete& Acces() {
    if constexpr (Get != nullptr) {
      using D = detail::ClasseDuMembre<decltype(Get)>;
      FLire = [](TObject* AObjet, void* AValeur) {
        *static_cast<typename D::Valeur*>(AValeur) = (static_cast<typename D::Classe*>(AObjet)->*Get)();
      };
    }
    if constexpr (Set != nullptr) {
      FEcrire = &EcrireAvec<Set>;
    }
    return *this;
  }

  bool AIndiceDeclare() const { return IndiceDeclare != kProprieteSansIndice; }
  bool EstLisible() const { return FLire != nullptr; }
  bool EstModifiable() const { return FEcrire != nullptr; }

  // Reads the property of AObjet; EInvalidCast when T is not its type,
  // EAbstractError when it has no getter.
  template <class T>
  T Lire(TObject* AObjet) const {
    VerifierAcces(&detail::kCleTypePropriete<T>, FLire != nullptr);
    T v{};
    FLire(AObjet, &v);
    return v;
  }
  template <class T>
  void Ecrire(TObject* AObjet, const T& AValeur) const {
    VerifierAcces(&detail::kCleTypePropriete<T>, FEcrire != nullptr);
    FEcrire(AObjet, &AValeur);
  }

 private:
  template <auto Set>
  static void EcrireAvec(TObject* AObjet, const void* AValeur) {
    using P = decltype(Set);
    ([&]<class C, class A>(void (C::*)(A)) {
      (static_cast<C*>(AObjet)->*Set)(*static_cast<const std::remove_cvref_t<A>*>(AValeur));
    })(P(Set));
  }
  void VerifierAcces(const void* ACleType, bool APresent) const {
    if (ACleType != CleType) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
    if (!APresent) throw EAbstractError(MessageRtl(TMessageRtl::ErreurAbstraite));
  }
};

// Metaclasses of classes that carry a declared property table.
class TClasseAvecProprietesPubliees {
 public:
  // The properties the class itself declares (its ancestors' excluded).
  virtual std::span<const TInfosPropriete> ProprietesPubliees() const = 0;

 protected:
  ~TClasseAvecProprietesPubliees() = default;
};

// The class's own table, empty when it declares none (a table found by name
// lookup in an ancestor is not its own).
template <class T>
std::span<const TInfosPropriete> ProprietesPublieesPropres() {
  if constexpr (requires { T::ClasseDesProprietes(); }) {
    if (T::ClasseDesProprietes() == &T::StaticClass()) return T::ProprietesPubliees();
  }
  return {};
}

// The table of a class, from its metaclass; empty when it has none.
inline std::span<const TInfosPropriete> ProprietesPublieesDe(TClass AClasse) {
  if (auto* c = dynamic_cast<const TClasseAvecProprietesPubliees*>(AClasse)) return c->ProprietesPubliees();
  return {};
}

template <class T, class Famille>
class TMetaClassePubliee : public Famille, public TClasseAvecProprietesPubliees {
 public:
  using Famille::Famille;
  std::span<const TInfosPropriete> ProprietesPubliees() const override { return ProprietesPublieesPropres<T>(); }
};

}  // namespace kvo

#define KVO_PROPERTY(Type, Nom) ::kvo::TInfosPropriete::De<Type>(#Nom)

// Inside a class body: its published properties, in declaration order.
#define KVO_PUBLISHED(...)                                                         \
 public:                                                                           \
  static const ::kvo::TClassInfo* ClasseDesProprietes() { return &StaticClass(); } \
  static std::span<const ::kvo::TInfosPropriete> ProprietesPubliees() {            \
    static const ::kvo::TInfosPropriete proprietes[] = {__VA_ARGS__};              \
    return proprietes;                                                             \
  }                                                                                \
                                                                                   \
 private:

// A plain class whose metaclass carries its published properties.
#define KVO_CLASS_PUBLIEE(Name, Parent)                                        \
 public:                                                                       \
  using TMetaClassePublieeDe##Name = ::kvo::TMetaClassePubliee<Name, ::kvo::TClassInfo>; \
  KVO_CLASS_META(Name, Parent, TMetaClassePublieeDe##Name)
