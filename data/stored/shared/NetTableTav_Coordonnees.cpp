#include "data/stored/shared/NetTableTav_Coordonnees.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/stored/shared/CodecNetTavScalaires.h"

namespace kvo {

void TypeNetCoordonnees::Lire(IFormatter* AFormatter, TypeNetCoordonnees& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Adresse1);
  CodecNetTav::Lire(AFormatter, ANet.Adresse2);
  CodecNetTav::Lire(AFormatter, ANet.Adresse3);
  CodecNetTav::Lire(AFormatter, ANet.Adresse4);
  CodecNetTav::Lire(AFormatter, ANet.CodePostal);
  CodecNetTav::Lire(AFormatter, ANet.IdentVille);
  CodecNetTav::Lire(AFormatter, ANet.IdentDepartement);
  CodecNetTav::Lire(AFormatter, ANet.IdentPays);
  CodecNetTavScalaires::Lire(AFormatter, ANet.AdressePrivee);
  CodecNetTav::Lire(AFormatter, ANet.TelephoneFixe);
  CodecNetTav::Lire(AFormatter, ANet.TelephonePortable.Indicatif);
  CodecNetTav::Lire(AFormatter, ANet.TelephonePortable.Numero);
  CodecNetTavScalaires::Lire(AFormatter, ANet.SMSAutorise);
  CodecNetTav::Lire(AFormatter, ANet.AutreTelephone);
  CodecNetTav::Lire(AFormatter, ANet.EMail);
  CodecNetTavScalaires::Lire(AFormatter, ANet.EMailAutorise);
  CodecNetTavScalaires::Lire(AFormatter, ANet.CourrierPapierAutorise);
  CodecNetTav::Lire(AFormatter, ANet.SiteInternet);
}

void TypeNetCoordonnees::Ecrire(IFormatter* AFormatter, const TypeNetCoordonnees& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Adresse1);
  CodecNetTav::Ecrire(AFormatter, ANet.Adresse2);
  CodecNetTav::Ecrire(AFormatter, ANet.Adresse3);
  CodecNetTav::Ecrire(AFormatter, ANet.Adresse4);
  CodecNetTav::Ecrire(AFormatter, ANet.CodePostal);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentVille);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentDepartement);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentPays);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.AdressePrivee);
  CodecNetTav::Ecrire(AFormatter, ANet.TelephoneFixe);
  CodecNetTav::Ecrire(AFormatter, ANet.TelephonePortable.Indicatif);
  CodecNetTav::Ecrire(AFormatter, ANet.TelephonePortable.Numero);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.SMSAutorise);
  CodecNetTav::Ecrire(AFormatter, ANet.AutreTelephone);
  CodecNetTav::Ecrire(AFormatter, ANet.EMail);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.EMailAutorise);
  CodecNetTavScalaires::Ecrire(AFormatter, ANet.CourrierPapierAutorise);
  CodecNetTav::Ecrire(AFormatter, ANet.SiteInternet);
}

IPtr<IErreur> TNetCoordonnees::DeserialiserArticle(const TypeNetCoordonnees& ANet, TypeCoordonnees& AArticle,
                                                   TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Adresse1 = ANet.Adresse1;
  AArticle.Adresse2 = ANet.Adresse2;
  AArticle.Adresse3 = ANet.Adresse3;
  AArticle.Adresse4 = ANet.Adresse4;
  AArticle.CodePostal = ANet.CodePostal;
  AArticle.AdressePrivee = ANet.AdressePrivee;
  AArticle.TelephoneFixe = ANet.TelephoneFixe;
  AArticle.TelephonePortable = ANet.TelephonePortable;
  AArticle.SMSAutorise = ANet.SMSAutorise;
  AArticle.AutreTelephone = ANet.AutreTelephone;
  AArticle.EMail = ANet.EMail;
  AArticle.EMailAutorise = ANet.EMailAutorise;
  AArticle.CourrierPapierAutorise = ANet.CourrierPapierAutorise;
  AArticle.SiteInternet = ANet.SiteInternet;
  TBaseXiTav* b = BaseXiTav();
  TXiCoordonnees* moi = b ? b->FCoordonnees : nullptr;
  AArticle.NumeroVille = IdentEnNumeroAvecErreur(b ? b->FVille : nullptr, ANet.IdentVille, false, 0, false, erreur, moi);
  AArticle.NumeroDepartement =
      IdentEnNumeroAvecErreur(b ? b->FDepartement : nullptr, ANet.IdentDepartement, false, 0, false, erreur, moi);
  AArticle.NumeroPays = IdentEnNumeroAvecErreur(b ? b->FPays : nullptr, ANet.IdentPays, false, 0, false, erreur, moi);
  return erreur;
}

IPtr<IErreur> TNetCoordonnees::SerialiserArticle(const TypeCoordonnees& AArticle, TypeNetCoordonnees& ANet,
                                                 TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.Adresse1 = AArticle.Adresse1;
  ANet.Adresse2 = AArticle.Adresse2;
  ANet.Adresse3 = AArticle.Adresse3;
  ANet.Adresse4 = AArticle.Adresse4;
  ANet.CodePostal = AArticle.CodePostal;
  ANet.AdressePrivee = AArticle.AdressePrivee;
  ANet.TelephoneFixe = AArticle.TelephoneFixe;
  ANet.TelephonePortable = AArticle.TelephonePortable;
  ANet.SMSAutorise = AArticle.SMSAutorise;
  ANet.AutreTelephone = AArticle.AutreTelephone;
  ANet.EMail = AArticle.EMail;
  ANet.EMailAutorise = AArticle.EMailAutorise;
  ANet.CourrierPapierAutorise = AArticle.CourrierPapierAutorise;
  ANet.SiteInternet = AArticle.SiteInternet;
  TBaseXiTav* b = BaseXiTav();
  TXiCoordonnees* moi = b ? b->FCoordonnees : nullptr;
  ANet.IdentVille = NumeroEnIdentAvecErreur(b ? b->FVille : nullptr, AArticle.NumeroVille, false, 0, false, erreur, moi);
  ANet.IdentDepartement =
      NumeroEnIdentAvecErreur(b ? b->FDepartement : nullptr, AArticle.NumeroDepartement, false, 0, false, erreur, moi);
  ANet.IdentPays = NumeroEnIdentAvecErreur(b ? b->FPays : nullptr, AArticle.NumeroPays, false, 0, false, erreur, moi);
  return erreur;
}

TNetXi* TInstanciateurCoordonnees::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetCoordonnees>, &TXiCoordonnees::StaticClass(),
                                    QStringLiteral("COORDONNEES"));
  if (net && ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE) net->SetVersionCreation(12, 0, 0, 0);
  return net;
}

}  // namespace kvo
