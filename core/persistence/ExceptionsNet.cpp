#include "core/persistence/ExceptionsNet.h"

namespace kvo {

EExceptionNet::EExceptionNet(QString AMessage)
    : EResultat(AMessage.isEmpty() ? IPtr<IResultat>() : IPtr<IResultat>(TErreur::Creer(AMessage))) {
  // A bare text still shows as the message even when no error is carried.
  SetMessage(AMessage);
}

void InitialiserModule_ExceptionsNet() {
  DeclarerMetaInfoException<EExceptionNet>();
  DeclarerMetaInfoException<EExceptionAbandonUtilisateur>();
  DeclarerMetaInfoException<EExceptionDeserializationNetDonnee>();
  DeclarerMetaInfoException<EExceptionLectureStream>();
  DeclarerMetaInfoException<EExceptionLectureFichier>();
  DeclarerMetaInfoException<EExceptionFormatFichierInconnu>();
  DeclarerMetaInfoException<EExceptionFichierManquant>();
  DeclarerMetaInfoException<EExceptionLectureCommandesSurConversion>();
  DeclarerMetaInfoException<EExceptionSerializationNetDonnee>();
  DeclarerMetaInfoException<EExceptionEcritureFichier>();
  DeclarerMetaInfoException<EExceptionEcritureFichierPhysique>();
  DeclarerMetaInfoException<EExceptionEcritureDisqueNonPret>();
  DeclarerMetaInfoException<EExceptionEcritureCommande>();
  DeclarerMetaInfoException<EExceptionSerialisationArticle>();
  DeclarerMetaInfoException<EExceptionDeserialisationArticle>();
  DeclarerMetaInfoException<EExceptionVerrouillageFichier>();
  DeclarerMetaInfoException<EExceptionControlePostLecture>();
  DeclarerMetaInfoException<EExceptionArretServeurNecessaire>();
  // Their cause, title and backup name are not part of the stream: they
  // read back with their defaults.
  DeclarerMetaInfoException<EExceptionAbandonLecture>();
  DeclarerMetaInfoException<EExceptionAbandonPourRecuperationBackup>();
}

}  // namespace kvo
