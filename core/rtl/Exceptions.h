#pragma once
// The exception family. Every exception carries its French message and a class
// name; exceptions read back from a stream are held in unique_ptr<Exception>
// and re-raised with Raise(). Throw by value, catch by const reference.
#include <QByteArray>
#include <QString>
#include <exception>
#include <memory>

#include "core/rtl/ClassInfo.h"

namespace kvo {

class Exception : public std::exception {
 public:
  explicit Exception(QString AMessage) : FMessage(std::move(AMessage)) {}
  const QString& Message() const { return FMessage; }
  void SetMessage(const QString& AMessage) { FMessage = AMessage; FUtf8.clear(); }
  const char* what() const noexcept override;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  QString ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(const TClassInfo& AClasse) const { return ClassType().InheritsFrom(AClasse); }

  // Raises a copy of this exception with its most derived type.
  [[noreturn]] virtual void Raise() const { throw *this; }
  virtual std::unique_ptr<Exception> Clone() const { return std::make_unique<Exception>(*this); }

 private:
  QString FMessage;
  mutable QByteArray FUtf8;
};

}  // namespace kvo

// Body of an exception class: constructors of the parent, class information,
// polymorphic raise and copy.
#define KVO_EXCEPTION_BODY(Name, Parent)                                                   \
 public:                                                                                   \
  using Parent::Parent;                                                                    \
  using inherited = Parent;                                                                \
  static const ::kvo::TClassInfo& StaticClass() {                                          \
    static const ::kvo::TClassInfo info(#Name, &Parent::StaticClass());                    \
    return info;                                                                           \
  }                                                                                        \
  const ::kvo::TClassInfo& ClassType() const override { return StaticClass(); }            \
  [[noreturn]] void Raise() const override { throw *this; }                                \
  std::unique_ptr<::kvo::Exception> Clone() const override { return std::make_unique<Name>(*this); }

#define KVO_EXCEPTION(Name, Parent) \
  class Name : public Parent {      \
    KVO_EXCEPTION_BODY(Name, Parent) \
  };

namespace kvo {

KVO_EXCEPTION(EAbort, Exception)
KVO_EXCEPTION(EConvertError, Exception)
KVO_EXCEPTION(ERangeError, Exception)
KVO_EXCEPTION(EIntOverflow, Exception)
KVO_EXCEPTION(EInvalidOp, Exception)
KVO_EXCEPTION(EZeroDivide, Exception)
KVO_EXCEPTION(EListError, Exception)
KVO_EXCEPTION(EStringListError, Exception)
KVO_EXCEPTION(EIntfCastError, Exception)
KVO_EXCEPTION(EInvalidCast, Exception)
KVO_EXCEPTION(EInvalidPointer, Exception)
KVO_EXCEPTION(EOutOfMemory, Exception)
KVO_EXCEPTION(EAssertionFailed, Exception)
KVO_EXCEPTION(EAbstractError, Exception)
KVO_EXCEPTION(ENotSupportedException, Exception)
KVO_EXCEPTION(EArgumentException, Exception)
KVO_EXCEPTION(EInOutError, Exception)
KVO_EXCEPTION(EOSError, Exception)
KVO_EXCEPTION(EStreamError, Exception)
KVO_EXCEPTION(EFCreateError, EStreamError)
KVO_EXCEPTION(EFOpenError, EStreamError)
KVO_EXCEPTION(EFilerError, EStreamError)
KVO_EXCEPTION(EReadError, EFilerError)
KVO_EXCEPTION(EWriteError, EFilerError)

// The runtime's own French texts, decided once. Texts with arguments use the
// Format syntax ("%s", "%d").
enum class TMessageRtl {
  VerificationEtendue,         // "Erreur de vérification d'étendue"
  InterfaceNonSupportee,       // "Interface non supportée"
  TranstypageInvalide,         // "Transtypage de type incorrect"
  ValeurEntiereIncorrecte,     // "'%s' n'est pas une valeur entière correcte"
  ValeurFlottanteIncorrecte,   // "'%s' n'est pas une valeur en virgule flottante correcte"
  GuidInvalide,                // "'%s' n'est pas un GUID correct"
  FormatInvalide,              // "Format '%s' incorrect ou incompatible avec l'argument"
  DebordementEntier,           // "Débordement d'entier"
  OperationFlottanteInvalide,  // "Opération en virgule flottante incorrecte"
  DivisionParZero,             // "Division par zéro"
  ErreurLectureFlux,           // "Erreur de lecture du flux"
  ErreurEcritureFlux,          // "Erreur d'écriture dans le flux"
  IndiceListeHorsLimites,      // "Indice de liste hors limites (%d)"
  ListeSansDoublons,           // "La liste de chaînes n'autorise pas les doublons"
  ListeTriee,                  // "Opération non autorisée sur une liste triée"
  CreationFichier,             // "Impossible de créer le fichier %s"
  OuvertureFichier,            // "Impossible d'ouvrir le fichier %s"
  DateIncorrecte,              // "'%s' n'est pas une date correcte"
  DateHorsLimites,             // "Date hors limites"
  ErreurAbstraite,             // "Erreur abstraite"
  Operation,                   // "Opération abandonnée"
  EncodageDateIncorrect,       // "Argument incorrect pour l'encodage de la date"
  EncodageHeureIncorrect,      // "Argument incorrect pour l'encodage de l'heure"
  PositionFluxIncorrecte,      // "Position incorrecte dans le flux"
  TailleFluxImpossible,        // "Impossible de modifier la taille du flux"
  MemoireInsuffisante,         // "Mémoire insuffisante"
  PageDeCodeInconnue,          // "Page de code %d non prise en charge"
};
QString MessageRtl(TMessageRtl AMessage);

}  // namespace kvo
