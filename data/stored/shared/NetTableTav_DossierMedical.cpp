#include "data/stored/shared/NetTableTav_DossierMedical.h"

#include "core/persistence/ExceptionsNet.h"
#include "data/stored/shared/NetTableTav_ConversionQrn.h"

namespace kvo {

void TypeNetDossierMedical::Lire(IFormatter* AFormatter, TypeNetDossierMedical& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.NomMedecin);
  CodecNetTav::Lire(AFormatter, ANet.TelephoneMedecin);
  if (AFormatter->ReadBool(ANet.HospitatlisationAutorise) < 0) throw EExceptionLectureFichier();
  CodecNetTav::Lire(AFormatter, ANet.Commentaire);
  CodecNetTav::Lire(AFormatter, ANet.CommentaireParent);
}

void TypeNetDossierMedical::Ecrire(IFormatter* AFormatter, const TypeNetDossierMedical& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.NomMedecin);
  CodecNetTav::Ecrire(AFormatter, ANet.TelephoneMedecin);
  if (AFormatter->WriteBool(ANet.HospitatlisationAutorise) < 0) throw EExceptionEcritureFichier();
  CodecNetTav::Ecrire(AFormatter, ANet.Commentaire);
  CodecNetTav::Ecrire(AFormatter, ANet.CommentaireParent);
}

IPtr<IErreur> TNetDossierMedical::DeserialiserArticle(const TypeNetDossierMedical& ANet, TypeDossierMedical& AArticle,
                                                      TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.NomMedecin = ANet.NomMedecin;
  AArticle.TelephoneMedecin = ANet.TelephoneMedecin;
  AArticle.HospitatlisationAutorise = ANet.HospitatlisationAutorise;
  AArticle.Commentaire = ANet.Commentaire;
  AArticle.CommentaireParent = ANet.CommentaireParent;
  return nullptr;
}

IPtr<IErreur> TNetDossierMedical::SerialiserArticle(const TypeDossierMedical& AArticle, TypeNetDossierMedical& ANet,
                                                    TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.NomMedecin = AArticle.NomMedecin;
  ANet.TelephoneMedecin = AArticle.TelephoneMedecin;
  ANet.HospitatlisationAutorise = AArticle.HospitatlisationAutorise;
  ANet.Commentaire = AArticle.Commentaire;
  ANet.CommentaireParent = AArticle.CommentaireParent;
  return nullptr;
}

QString TexteDossierMedicalQRN(TNetXiTav* ANet, uint32_t AIdent) {
  return TNetTexteQrnAvant1200::StrTexteDIdent(ANet->BaseXiTav(), AIdent, ANet->Xi());
}

namespace {

const TypeLecteurNetXi cLecteursDossierMedical[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetDossierMedicalQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetDossierMedicalQRNAvant12_0_0>},
};

}  // namespace

TNetXi* TInstanciateurDossierMedical::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursDossierMedical, &CreerNetXi<TNetDossierMedical>, ANetBase),
      &TXiDossierMedical::StaticClass(), QStringLiteral("DOSSIERMEDICAL"), QStringLiteral(".DME"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
