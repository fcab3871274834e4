#pragma once
// Recording fakes of service interfaces for the facade tests. One line makes
// the fake of an interface from its declaration list:
//
//   KVO_FAUX_SERVICE(TFauxRelationPartiesDeClasse, IServiceRelationPartiesDeClasse)
//
// Every method of the fake records its call as "Methode(arg, arg, ...)"
// (arguments as they came in: numbers, True/False, enumeration names, "text",
// [arrays], {record fields}), then answers as FReponse says: normally (out
// numbers take FNumeroCree, a result object is nil, a number or Boolean is
// FValeur, a text FTexte), by raising (an Exception, std::bad_alloc, or an
// object of no exception class), or with an error result / a result whose
// EstUneErreur raises (methods returning a result object; the others answer
// normally then).
#include <QStringList>
#include <initializer_list>
#include <new>
#include <ostream>
#include <type_traits>

#include "app/services/DeclarationService.h"
#include "app/services/ServiceInvocable.h"
#include "core/objects/Resultat.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "domain/facades/FacadeService.h"

// Texts in test messages.
inline void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << '"' << ATexte.toStdString() << '"'; }

namespace kvotest {

// Fields of any value that has type information, "{a, b}" for records.
QString DecrireMemoire(const void* AValeur, const kvo::TTypeInfo* AInfo);

template <class T>
QString Decrire(const T& AValeur);

namespace detail {
template <class T>
struct TEstVecteur : std::false_type {};
template <class E>
struct TEstVecteur<std::vector<E>> : std::true_type {};
template <class T>
struct TEstIPtr : std::false_type {};
template <class J>
struct TEstIPtr<kvo::IPtr<J>> : std::true_type {
  using Interface = J;
};
}  // namespace detail

template <class T>
QString Decrire(const T& AValeur) {
  if constexpr (std::is_same_v<T, bool>) {
    return AValeur ? QStringLiteral("True") : QStringLiteral("False");
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires { kvo::EnumTraits<T>::Nom(AValeur); })
      return kvo::EnumTraits<T>::Nom(AValeur);
    else
      return QString::number(int64_t(AValeur));
  } else if constexpr (std::is_integral_v<T>) {
    return QString::number(AValeur);
  } else if constexpr (std::is_floating_point_v<T>) {
    return QString::number(double(AValeur), 'g', 17);
  } else if constexpr (std::is_same_v<T, QString>) {
    return QLatin1Char('"') + AValeur + QLatin1Char('"');
  } else if constexpr (detail::TEstVecteur<T>::value) {
    QStringList elements;
    for (const auto& e : AValeur) elements << Decrire(e);
    return QLatin1Char('[') + elements.join(QStringLiteral(", ")) + QLatin1Char(']');
  } else if constexpr (detail::TEstIPtr<T>::value || std::is_pointer_v<T>) {
    return AValeur ? QStringLiteral("obj") : QStringLiteral("nil");
  } else if constexpr (requires { AValeur.ToString(); }) {
    return AValeur.ToString();
  } else {
    return DecrireMemoire(&AValeur, kvo::TypeInfo<T>());
  }
}

// "a, b, c": the arguments as a fake records them.
template <class... A>
QString DecrireArguments(const A&... AArgs) {
  return QStringList{Decrire(AArgs)...}.join(QStringLiteral(", "));
}

enum class TypeReponseFaux : uint8_t { Normale, Exception, BadAlloc, Etrangere, ResultatErreur, ResultatQuiLeve };

// Raised by a fake: belongs to no exception family.
struct TExceptionEtrangere {
  int Code = 42;
};

// A result that raises when asked whether it is an error.
class TResultatQuiLeve : public kvo::TResultat {
  KVO_CLASS(TResultatQuiLeve, kvo::TResultat)

 public:
  TResultatQuiLeve() = default;
  bool GetEstUneErreur() override { throw kvo::Exception(QStringLiteral("résultat illisible")); }

 protected:
  ~TResultatQuiLeve() override = default;
};

class TFauxService : public kvo::TObjetInterfacable {
  KVO_CLASS(TFauxService, kvo::TObjetInterfacable)

 public:
  TFauxService() : kvo::TObjetInterfacable(true) {}

  QStringList FAppels;
  TypeReponseFaux FReponse = TypeReponseFaux::Normale;
  uint32_t FNumeroCree = 0;
  int64_t FValeur = 0;
  QString FTexte;
  // Whether the last method called returns a result object.
  bool FDernierAvecResultat = false;

 protected:
  ~TFauxService() override = default;

  template <class R, class... A>
  R Enregistrer(const char* AMethode, std::initializer_list<kvo::TypeFlagParametre> AFlags, A&... AArgs) {
    FAppels << QStringLiteral("%1(%2)").arg(QLatin1String(AMethode), DecrireArguments(AArgs...));
    FDernierAvecResultat = kvo::facade::TEstResultat<R>::value;
    switch (FReponse) {
      case TypeReponseFaux::Exception:
        throw kvo::Exception(QStringLiteral("service en échec"));
      case TypeReponseFaux::BadAlloc:
        throw std::bad_alloc();
      case TypeReponseFaux::Etrangere:
        throw TExceptionEtrangere{};
      default:
        break;
    }
    [[maybe_unused]] std::size_t i = 0;
    (void)AFlags;
    (
        [&] {
          if constexpr (std::is_same_v<A, uint32_t>)
            if (AFlags.begin()[i] == kvo::TypeFlagParametre::fpOut) AArgs = FNumeroCree;
          ++i;
        }(),
        ...);
    return Reponse<R>();
  }

 private:
  template <class R>
  R Reponse() {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (kvo::facade::TEstResultat<R>::value) {
      kvo::IPtr<kvo::IResultat> r;
      if (FReponse == TypeReponseFaux::ResultatErreur) r = kvo::TErreur::Creer(QStringLiteral("refusé"));
      if (FReponse == TypeReponseFaux::ResultatQuiLeve) r = kvo::Create<TResultatQuiLeve>();
      return kvo::Supports<typename detail::TEstIPtr<R>::Interface>(r);
    } else if constexpr (std::is_same_v<R, QString>) {
      return FTexte;
    } else if constexpr (std::is_arithmetic_v<R> || std::is_enum_v<R>) {
      return static_cast<R>(FValeur);
    } else {
      return R{};
    }
  }
};

// Registers a new fake of class F under its interface's GUID; the list
// keeps it.
template <class F>
F* EnregistrerFaux(kvo::TListeProxiesServicesInvocables* AListe) {
  F* faux = kvo::Create<F>();
  kvo::IPtr<kvo::IInterface> garde(static_cast<typename F::TInterface*>(faux));
  kvo::RecenserProxy(AListe, kvo::IPtr<kvo::IProxyServiceInvocable>(kvo::Create<kvo::TProxyServiceLocal>()).get(),
                     F::TInterface::IID, static_cast<typename F::TInterface*>(faux), -1);
  return faux;
}

}  // namespace kvotest

#define KVO_FM_METHODE(R, M_, O_, ...)                                                                            \
  R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) override {                                                           \
    return this->template Enregistrer<R>(                                                                         \
        #M_, {KVO_POUR_CHAQUE_(KVO_SP_DRAPEAU, __VA_ARGS__)} __VA_OPT__(, ) KVO_LISTE_(KVO_SP_NOM, __VA_ARGS__)); \
  }

// The recording fake Nom of the service interface Interface (namespace kvo).
#define KVO_FAUX_SERVICE(Nom, Interface)                    \
  namespace kvotest {                                       \
  using namespace ::kvo;                                    \
  class Nom final : public TFauxService, public Interface { \
    KVO_CLASS(Nom, TFauxService)                            \
    KVO_IMPLEMENTS(Interface)                               \
                                                            \
   public:                                                  \
    using TInterface = Interface;                           \
    Interface##_METHODES(KVO_FM_METHODE)                    \
                                                            \
        protected : ~Nom() override = default;              \
  };                                                        \
  }
