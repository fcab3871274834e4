#include "core/rtl/Exceptions.h"

#include "core/rtl/Object.h"

namespace kvo {

const char* Exception::what() const noexcept {
  if (FUtf8.isEmpty()) FUtf8 = FMessage.toUtf8();
  return FUtf8.constData();
}

const TClassInfo& Exception::StaticClass() {
  static const TClassInfo info("Exception", &TObject::StaticClass());
  return info;
}

QString MessageRtl(TMessageRtl AMessage) {
  switch (AMessage) {
    case TMessageRtl::VerificationEtendue: return QStringLiteral("Erreur de vérification d'étendue");
    case TMessageRtl::InterfaceNonSupportee: return QStringLiteral("Interface non supportée");
    case TMessageRtl::TranstypageInvalide: return QStringLiteral("Transtypage de type incorrect");
    case TMessageRtl::ValeurEntiereIncorrecte: return QStringLiteral("'%s' n'est pas une valeur entière correcte");
    case TMessageRtl::ValeurFlottanteIncorrecte:
      return QStringLiteral("'%s' n'est pas une valeur en virgule flottante correcte");
    case TMessageRtl::GuidInvalide: return QStringLiteral("'%s' n'est pas un GUID correct");
    case TMessageRtl::FormatInvalide: return QStringLiteral("Format '%s' incorrect ou incompatible avec l'argument");
    case TMessageRtl::DebordementEntier: return QStringLiteral("Débordement d'entier");
    case TMessageRtl::OperationFlottanteInvalide: return QStringLiteral("Opération en virgule flottante incorrecte");
    case TMessageRtl::DivisionParZero: return QStringLiteral("Division par zéro");
    case TMessageRtl::ErreurLectureFlux: return QStringLiteral("Erreur de lecture du flux");
    case TMessageRtl::ErreurEcritureFlux: return QStringLiteral("Erreur d'écriture dans le flux");
    case TMessageRtl::IndiceListeHorsLimites: return QStringLiteral("Indice de liste hors limites (%d)");
    case TMessageRtl::ListeSansDoublons: return QStringLiteral("La liste de chaînes n'autorise pas les doublons");
    case TMessageRtl::ListeTriee: return QStringLiteral("Opération non autorisée sur une liste triée");
    case TMessageRtl::CreationFichier: return QStringLiteral("Impossible de créer le fichier %s");
    case TMessageRtl::OuvertureFichier: return QStringLiteral("Impossible d'ouvrir le fichier %s");
    case TMessageRtl::DateIncorrecte: return QStringLiteral("'%s' n'est pas une date correcte");
    case TMessageRtl::DateHorsLimites: return QStringLiteral("Date hors limites");
    case TMessageRtl::ErreurAbstraite: return QStringLiteral("Erreur abstraite");
    case TMessageRtl::Operation: return QStringLiteral("Opération abandonnée");
    case TMessageRtl::EncodageDateIncorrect: return QStringLiteral("Argument incorrect pour l'encodage de la date");
    case TMessageRtl::EncodageHeureIncorrect: return QStringLiteral("Argument incorrect pour l'encodage de l'heure");
    case TMessageRtl::PositionFluxIncorrecte: return QStringLiteral("Position incorrecte dans le flux");
    case TMessageRtl::TailleFluxImpossible: return QStringLiteral("Impossible de modifier la taille du flux");
    case TMessageRtl::MemoireInsuffisante: return QStringLiteral("Mémoire insuffisante");
    case TMessageRtl::PageDeCodeInconnue: return QStringLiteral("Page de code %d non prise en charge");
  }
  return {};
}

}  // namespace kvo
