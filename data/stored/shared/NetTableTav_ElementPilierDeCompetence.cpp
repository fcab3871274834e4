#include "data/stored/shared/NetTableTav_ElementPilierDeCompetence.h"

#include "app/users/ConversionIdentNumero.h"
#include "core/persistence/ExceptionsNet.h"
#include "data/stored/shared/NetTableTav_ConversionQrn.h"

namespace kvo {

void TypeNetElementPilierDeCompetence::Lire(IFormatter* AFormatter, TypeNetElementPilierDeCompetence& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.IdentPilierDeCompetence);
  if (AFormatter->ReadInteger(ANet.Ordre) < 0) throw EExceptionLectureFichier();
  CodecNetTav::Lire(AFormatter, ANet.CodeReference);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
}

void TypeNetElementPilierDeCompetence::Ecrire(IFormatter* AFormatter, const TypeNetElementPilierDeCompetence& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.IdentPilierDeCompetence);
  if (AFormatter->WriteInteger(ANet.Ordre) < 0) throw EExceptionEcritureFichier();
  CodecNetTav::Ecrire(AFormatter, ANet.CodeReference);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
}

uint32_t NumeroPilierDeCompetenceDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentPilier, IPtr<IErreur>& AErreur) {
  return IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FPilierDeCompetence : nullptr, AIdentPilier, true, 0, false,
                                 AErreur, ABaseXiTav ? ABaseXiTav->FElementPilierDeCompetence : nullptr);
}

IPtr<IErreur> TNetElementPilierDeCompetence::DeserialiserArticle(const TypeNetElementPilierDeCompetence& ANet,
                                                                 TypeElementPilierDeCompetence& AArticle,
                                                                 TypeNetCommande) {
  IPtr<IErreur> erreur;
  AArticle.Ident = ANet.Ident;
  AArticle.Ordre = ANet.Ordre;
  AArticle.CodeReference = ANet.CodeReference;
  AArticle.Libelle = ANet.Libelle;
  AArticle.NumeroPilierDeCompetence = NumeroPilierDeCompetenceDepuisIdent(BaseXiTav(), ANet.IdentPilierDeCompetence, erreur);
  return erreur;
}

IPtr<IErreur> TNetElementPilierDeCompetence::SerialiserArticle(const TypeElementPilierDeCompetence& AArticle,
                                                               TypeNetElementPilierDeCompetence& ANet,
                                                               TypeNetCommande, uint32_t) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = BaseXiTav();
  ANet.Ident = AArticle.Ident;
  ANet.Ordre = AArticle.Ordre;
  ANet.CodeReference = AArticle.CodeReference;
  ANet.Libelle = AArticle.Libelle;
  ANet.IdentPilierDeCompetence =
      NumeroEnIdentAvecErreur(b ? b->FPilierDeCompetence : nullptr, AArticle.NumeroPilierDeCompetence, true, 0, false,
                              erreur, b ? b->FElementPilierDeCompetence : nullptr);
  return erreur;
}

IPtr<IErreur> DeserialiserElementPilierDeCompetenceQRN(TNetXiTav* ANetXi, uint32_t AIdent, uint32_t AIdentPilier,
                                                      int32_t AOrdre, const QString& ACodeReference,
                                                      uint32_t AIdentLibelle, TypeElementPilierDeCompetence& AArticle) {
  IPtr<IErreur> erreur;
  AArticle.Ident = AIdent;
  AArticle.Ordre = AOrdre;
  AArticle.CodeReference = ACodeReference;
  AArticle.Libelle = TNetTexteQrnAvant1200::StrTexteDIdent(ANetXi->BaseXiTav(), AIdentLibelle, ANetXi->Xi());
  AArticle.NumeroPilierDeCompetence = NumeroPilierDeCompetenceDepuisIdent(ANetXi->BaseXiTav(), AIdentPilier, erreur);
  return erreur;
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursElementPilierDeCompetence[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetElementPilierDeCompetenceQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0, 0}, &CreerNetXi<TNetElementPilierDeCompetenceQRNAvant12_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurElementPilierDeCompetence::Lecteurs() {
  return cLecteursElementPilierDeCompetence;
}

TNetXi* TInstanciateurElementPilierDeCompetence::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(Lecteurs(), &CreerNetXi<TNetElementPilierDeCompetence>, ANetBase),
      &TXiElementPilierDeCompetence::StaticClass(), QStringLiteral("ELEMENTPILIERDECOMPETENCE"), QStringLiteral(".EPL"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
