#include "data/stored/shared/NetTableCP_FichierExterne.h"

#include "core/objects/Version.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetBase.h"
#include "core/rtl/Exceptions.h"
#include "core/tables/BaseXi.h"
#include "data/shared/I_ServiceFichierExterne.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

namespace {

TXiFichierExterne* TableFichierExterneVerifiee(TXiClientServeur_* AXi) {
  auto* table = dynamic_cast<TXiFichierExterne*>(AXi);
  if (AXi && !table) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return table;
}

// The external-files service of the database object's proxy list; nil when
// the base has no list or the list has no such service.
IPtr<IServiceFichierExterne> ServiceRecense(TBaseXi* ABaseXi) {
  TListeProxiesServicesInvocables* liste = ABaseXi ? ABaseXi->ListeProxies() : nullptr;
  if (!liste || !liste->ProxyRecense(IServiceFichierExterne::IID)) return nullptr;
  return GetServiceFichierExterne(liste);
}

}  // namespace

void TNetFichierExterne::TypeNetFichierExterne::Lire(IFormatter* AFormatter, TypeNetFichierExterne& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Genre);
  CodecNetTav::Lire(AFormatter, ANet.CheminRelatif);
  if (AFormatter->ReadInt64(ANet.Taille) < 0) throw EExceptionLectureFichier();
  CodecNetTav::Lire(AFormatter, ANet.Checksum);
}

void TNetFichierExterne::TypeNetFichierExterne::Ecrire(IFormatter* AFormatter, const TypeNetFichierExterne& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Genre);
  CodecNetTav::Ecrire(AFormatter, ANet.CheminRelatif);
  if (AFormatter->WriteInt64(ANet.Taille) < 0) throw EExceptionEcritureFichier();
  CodecNetTav::Ecrire(AFormatter, ANet.Checksum);
}

TNetFichierExterne::TNetFichierExterne(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable)
    : TNetXiMonoFichier(ANetBase, ABaseXi, AXi, std::move(ANomTable)),
      FTableFichierExterne(TableFichierExterneVerifiee(AXi)) {}

void TNetFichierExterne::RemplirInfosArticle(TypeInfosArticle& AInfos) {
  AInfos.TailleNetArticle = 24;
  AInfos.TailleNetArticlePersistanteFixe = false;
  AInfos.NetArticleAvecFinalisation = true;
}

void TNetFichierExterne::ConfigurationSurCreationBase() {
  inherited::ConfigurationSurCreationBase();
  if (FTableFichierExterne && FNetBase) FTableFichierExterne->ResetConfiguration(FNetBase->NomBase());
}

void TNetFichierExterne::DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                                              TypeNetCommande) {
  AErreur = nullptr;
  TypeNetFichierExterne net;
  DepaqueterNet(ANetArticle, net);
  auto* article = static_cast<TypeFichierExterne*>(AXiArticle);
  article->Ident = net.Ident;
  article->Genre = net.Genre;
  article->CheminRelatif = net.CheminRelatif;
  article->Taille = net.Taille;
  article->Checksum = net.Checksum;
}

void TNetFichierExterne::SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur,
                                            uint32_t, bool) {
  AErreur = nullptr;
  const auto* article = static_cast<const TypeFichierExterne*>(AXiArticle);
  TypeNetFichierExterne net;
  net.Ident = article->Ident;
  net.Genre = article->Genre;
  net.CheminRelatif = article->CheminRelatif;
  net.Taille = article->Taille;
  net.Checksum = article->Checksum;
  ANetArticle = EmpaqueterNet(net);
}

void TNetFichierExterne::LireNetArticle_(IFormatter* AFormatter, QByteArray& ANetArticle) {
  inherited::LireNetArticle_(AFormatter, ANetArticle);
  TypeNetFichierExterne net;
  try {
    TypeNetFichierExterne::Lire(AFormatter, net);
  } catch (const EStreamError&) {
    throw EExceptionLectureFichier();
  }
  ANetArticle = EmpaqueterNet(net);
}

void TNetFichierExterne::EcrireNetArticle_(IFormatter* AFormatter, const QByteArray& ANetArticle) {
  inherited::EcrireNetArticle_(AFormatter, ANetArticle);
  TypeNetFichierExterne net;
  DepaqueterNet(ANetArticle, net);
  try {
    TypeNetFichierExterne::Ecrire(AFormatter, net);
  } catch (const EStreamError&) {
    throw EExceptionEcritureFichier();
  }
}

void TNetFichierExterne::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  inherited::FaireApresLectureDonnee(AErreur);
  if (!FNetBase) return;
  if (FTableFichierExterne) FTableFichierExterne->ResetConfiguration(FNetBase->NomBase());
  if (BaseDansEtat(TypeEtatBase::ebEnChargementDepuisStream)) return;
  TypeVersion ecriture;
  FNetBase->GetVersionEcriture(ecriture);
  if (!TypeVersion::EgaleA(FNetBase->VersionLue(), ecriture, 3)) return;
  if (IPtr<IServiceFichierExterne> service = ServiceRecense(FBaseXi)) service->RejouerOperationsEnAttente();
}

void TNetFichierExterne::FaireApresEcritureDonnee(IPtr<IErreur>& AErreur) {
  inherited::FaireApresEcritureDonnee(AErreur);
  if (!FNetBase) return;
  if (FTableFichierExterne && BaseDansEtat(TypeEtatBase::ebEnEnregistrerSous))
    FTableFichierExterne->ResetConfiguration(FNetBase->NomBase());
  if (BaseDansEtat(TypeEtatBase::ebCopieNonProprietaire)) return;
  if (IPtr<IServiceFichierExterne> service = ServiceRecense(FBaseXi)) service->ViderOperationsEnAttente();
}

}  // namespace kvo
