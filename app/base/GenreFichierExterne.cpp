#include "app/base/GenreFichierExterne.h"

#include <cstdlib>

#include "app/base/VHPath.h"
#include "core/objects/Formatter.h"
#include "core/objects/MetaInfo.h"

namespace kvo {

QString GetMessage(TypeCompteRenduActionFichierExterne ACompteRendu) {
  switch (ACompteRendu) {
    using enum TypeCompteRenduActionFichierExterne;
    case CRFEX_OK: return QStringLiteral("Succès");
    case CRFEX_FichierInexistant: return QStringLiteral("Le fichier externe n'existe pas dans la base");
    case CRFEX_FichierVerrouille: return QStringLiteral("Le fichier externe est utilisé par un autre processus");
    case CRFEX_FichierDesynchroniseBase:
      return QStringLiteral("Le fichier physique est desynchronisé des informations de la base");
    case CRFEX_ErreurCopieFlux: return QStringLiteral("Erreur de copie de flux");
    case CRFEX_ArticleInexistant: return QStringLiteral("L'article n'existe pas dans la base");
    case CRFEX_ErreurCreationRepertoire: return QStringLiteral("Erreur lors de la création des répertoires");
    case CRFEX_ErreurRenommageFichierPhysique: return QStringLiteral("Erreur lors du renommage du fichier physique");
    case CRFEX_ErreurSuppressionFichierPhysique:
      return QStringLiteral("Erreur lors de la suppression du fichier physique");
    default: return QStringLiteral("Erreur indéterminée");
  }
}

QString TInfosGenreFichierExterne::RepertoireRacine() const {
  if (FSousRepertoireGenre.isEmpty()) return FRepertoireRacinePrincipal;
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre);
}

void TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu) {
  auto* r = Create<TResultatFichierExterne>(true);
  r->SetCompteRendu(ACompteRendu);
  IPtr<IResultat> garde(static_cast<IResultat*>(r));
  garde->DeclencherException();
  // A virtual call does not carry [[noreturn]] to the compiler (an override
  // need not repeat it); every override raises.
  std::abort();
}

void TResultatFichierExterne::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(uint32_t(FCompteRendu));
}

void TResultatFichierExterne::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  uint32_t code = 0;
  if (AFormatter->ReadCardinal(code) < 0) TCustomFormatter::LeverErreurLecture();
  FCompteRendu = TypeCompteRenduActionFichierExterne(uint8_t(code));
}

void InitialiserModule_GenreFichierExterne() { DeclarerMetaInfoClasse(&TResultatFichierExterne::StaticClass()); }

}  // namespace kvo
