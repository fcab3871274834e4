#include "data/stored/shared/NetTableTav_Etablissement.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

void TypeNetEtablissement::Lire(IFormatter* AFormatter, TypeNetEtablissement& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
  CodecNetTav::Lire(AFormatter, ANet.Abreviation);
  CodecNetTav::Lire(AFormatter, ANet.Sigle);
  CodecNetTav::Lire(AFormatter, ANet.IdentCoordonnees);
  CodecNetTav::Lire(AFormatter, ANet.IdentGenreEtablissement);
  CodecNetTav::LireEnum(AFormatter, ANet.Utilisation);
  CodecNetTav::Lire(AFormatter, ANet.NumeroRNE);
  CodecNetTav::Lire(AFormatter, ANet.Academie);
  CodecNetTav::Lire(AFormatter, ANet.IdentZone);
  CodecNetTav::LireEnum(AFormatter, ANet.Statut);
}

void TypeNetEtablissement::Ecrire(IFormatter* AFormatter, const TypeNetEtablissement& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
  CodecNetTav::Ecrire(AFormatter, ANet.Abreviation);
  CodecNetTav::Ecrire(AFormatter, ANet.Sigle);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentCoordonnees);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentGenreEtablissement);
  CodecNetTav::EcrireEnum(AFormatter, ANet.Utilisation);
  CodecNetTav::Ecrire(AFormatter, ANet.NumeroRNE);
  CodecNetTav::Ecrire(AFormatter, ANet.Academie);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentZone);
  CodecNetTav::EcrireEnum(AFormatter, ANet.Statut);
}

IPtr<IErreur> TNetEtablissement::DeserialiserArticle(const TypeNetEtablissement& ANet, TypeEtablissement& AArticle,
                                                     TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  AArticle.Abreviation = ANet.Abreviation;
  AArticle.Sigle = ANet.Sigle;
  AArticle.Utilisation = ANet.Utilisation;
  AArticle.NumeroRNE = ANet.NumeroRNE;
  AArticle.Academie = ANet.Academie;
  AArticle.Statut = ANet.Statut;
  TBaseXiTav* b = BaseXiTav();
  TXiEtablissement* moi = b ? b->FEtablissement : nullptr;
  AArticle.NumeroCoordonnees =
      IdentEnNumeroAvecErreur(b ? b->FCoordonnees : nullptr, ANet.IdentCoordonnees, false, 0, false, erreur, moi);
  AArticle.NumeroGenreEtablissement = IdentEnNumeroAvecErreur(
      b ? b->FGenreEtablissement : nullptr, ANet.IdentGenreEtablissement, false, 0, false, erreur, moi);
  AArticle.NumeroZone = IdentEnNumeroAvecErreur(b ? b->FZone : nullptr, ANet.IdentZone, false, 0, false, erreur, moi);
  return erreur;
}

IPtr<IErreur> TNetEtablissement::SerialiserArticle(const TypeEtablissement& AArticle, TypeNetEtablissement& ANet,
                                                   TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  ANet.Abreviation = AArticle.Abreviation;
  ANet.Sigle = AArticle.Sigle;
  ANet.Utilisation = AArticle.Utilisation;
  ANet.NumeroRNE = AArticle.NumeroRNE;
  ANet.Academie = AArticle.Academie;
  ANet.Statut = AArticle.Statut;
  TBaseXiTav* b = BaseXiTav();
  TXiEtablissement* moi = b ? b->FEtablissement : nullptr;
  ANet.IdentCoordonnees =
      NumeroEnIdentAvecErreur(b ? b->FCoordonnees : nullptr, AArticle.NumeroCoordonnees, false, 0, false, erreur, moi);
  ANet.IdentGenreEtablissement = NumeroEnIdentAvecErreur(b ? b->FGenreEtablissement : nullptr,
                                                         AArticle.NumeroGenreEtablissement, false, 0, false, erreur, moi);
  ANet.IdentZone = NumeroEnIdentAvecErreur(b ? b->FZone : nullptr, AArticle.NumeroZone, false, 0, false, erreur, moi);
  return erreur;
}

TNetXi* TInstanciateurEtablissement::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetEtablissement>, &TXiEtablissement::StaticClass(),
                             QStringLiteral("ETABLISSEMENT"));
}

}  // namespace kvo
