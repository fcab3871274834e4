#include "data/stored/shared/NetTableTav_EleveHistorique.h"

#include "core/persistence/ExceptionsNet.h"

namespace kvo {

void TypeNetEleveHistorique::Lire(IFormatter* AFormatter, TypeNetEleveHistorique& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
  CodecNetTav::Lire(AFormatter, ANet.Prenom);
  if (AFormatter->ReadTDateTime(ANet.DateDeNaissance) < 0) throw EExceptionLectureFichier();
}

void TypeNetEleveHistorique::Ecrire(IFormatter* AFormatter, const TypeNetEleveHistorique& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
  CodecNetTav::Ecrire(AFormatter, ANet.Prenom);
  if (AFormatter->WriteTDateTime(ANet.DateDeNaissance) < 0) throw EExceptionEcritureFichier();
}

IPtr<IErreur> TNetEleveHistorique::DeserialiserArticle(const TypeNetEleveHistorique& ANet,
                                                       TypeEleveHistorique& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Prenom = ANet.Prenom;
  AArticle.DateDeNaissance = ANet.DateDeNaissance;
  return nullptr;
}

IPtr<IErreur> TNetEleveHistorique::SerialiserArticle(const TypeEleveHistorique& AArticle,
                                                     TypeNetEleveHistorique& ANet, TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  ANet.Prenom = AArticle.Prenom;
  ANet.DateDeNaissance = AArticle.DateDeNaissance;
  return nullptr;
}

TNetXi* TInstanciateurEleveHistorique::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetEleveHistorique>, &TXiEleveHistorique::StaticClass(),
                             QStringLiteral("ELEVEHISTORIQUE"));
}

}  // namespace kvo
