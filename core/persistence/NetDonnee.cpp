#include "core/persistence/NetDonnee.h"

#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

void AjouterSousErreurFmt(IResultat* AErreur, IPtr<IErreur>& AParent, const QString& AFormat,
                          std::initializer_list<TFormatArg> AArguments) {
  if (!AErreur) return;
  AjouterSousErreur(AErreur, AParent, AParent ? QString() : Format(AFormat, AArguments));
}

// --- TCustomNetDonnee

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, QString ANomDonnee)
    : TObjetSerialisable(false),
      FOnDelete(Create<TMulticastEvent<TOnDeleteCustomNetDonnee>>()),
      FNomDonnee(std::move(ANomDonnee)),
      FNetBase(ANetBase) {}

void TCustomNetDonnee::BeforeDestruction() {
  FOnDelete->Invoke(this);
  inherited::BeforeDestruction();
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    EnvoiPartielActive();
  else
    EnvoiPartielDesactive();
}

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  IPtr<IErreur> erreurs;
  const QString titre = Format(QStringLiteral("Erreur de désérialisation NetDonnee %s"), {FNomDonnee});
  IPtr<IErreur> e;
  FaireAvantLectureDonnee(e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  LireEntete(AFormatter, e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  LireDonnee(AFormatter, e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  FErreur = erreurs;
  auto fin = Finally([this] { FErreur = nullptr; });
  FaireApresLectureDonnee(e);
  AjouterSousErreur(e.get(), erreurs, titre);
  if (erreurs) throw EExceptionDeserializationNetDonnee(IPtr<IResultat>(erreurs));
}

void TCustomNetDonnee::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  IPtr<IErreur> erreurs;
  const QString titre = Format(QStringLiteral("Erreur de sérialisation NetDonnee %s"), {FNomDonnee});
  IPtr<IErreur> e;
  FaireAvantEcritureDonnee(e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  EcrireEntete(AFormatter, e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  EcrireDonnee(AFormatter, e);
  AjouterSousErreur(e.get(), erreurs, titre);
  e = nullptr;
  FaireApresEcritureDonnee(e);
  AjouterSousErreur(e.get(), erreurs, titre);
  if (erreurs) throw EExceptionSerializationNetDonnee(IPtr<IResultat>(erreurs));
}

// --- TCustomNetTable

void TCustomNetTable::AfterConstruction() {
  inherited::AfterConstruction();
  FInfosArticle = TypeInfosArticle{};
  RemplirInfosArticle(FInfosArticle);
  if (FInfosArticle.TailleNetArticle < 0) FInfosArticle.TailleNetArticle = 0;
  FBufferNetArticle = QByteArray(FInfosArticle.TailleNetArticle, '\0');
}

void TCustomNetTable::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // The initial articles are managed only after a clean read.
  if (FErreur) return;
  const bool chercherSeulement = BaseDansEtat(TypeEtatBase::ebEnChargementDepuisStream) ||
                                 (FNetBase && FNetBase->RangBase() != 0);
  GererArticlesInitiaux(chercherSeulement);
}

void TCustomNetTable::GererArticlesInitiaux(bool AChercherSeulement) {
  if (!FGestionnaireArticlesInitiaux) return;
  try {
    const int32_t n = GetNombreArticles();
    FGestionnaireArticlesInitiaux->GererArticleVide(AChercherSeulement);
    FGestionnaireArticlesInitiaux->GererArticlesPreExistants(AChercherSeulement);
    if (!AChercherSeulement) FGestionnaireArticlesInitiaux->GererArticlesExemples(n);
  } catch (...) {
    // A manager that fails leaves the table as read: the base still opens.
  }
}

void TCustomNetTable::AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte) {
  IPtr<IErreur> e(Create<TErreur>(ATexte));
  AjouterSousErreurFmt(e.get(), AErreur, QStringLiteral("Erreur conversion déserialisation %s (%s)"),
                       {FNomDonnee, ClassName()});
}

void TCustomNetTable::AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const QString& ATexte) {
  IPtr<IErreur> e(Create<TErreur>(ATexte));
  AjouterSousErreurFmt(e.get(), AErreur, QStringLiteral("Erreur conversion sérialisation %s"), {FNomDonnee});
}

}  // namespace kvo

namespace kvo {

void TCustomNetTable::SauverInfos(TAssociationStringObject* AInfos) {
  TObject* infos = CreerInfos();
  if (!infos) return;
  try {
    SauverInfosDans(infos);
  } catch (...) {
    infos->Free();
    throw;
  }
  AInfos->SetValeur(FNomDonnee, infos);
}

void TCustomNetTable::RestaurerInfos(TAssociationStringObject* AInfos) {
  if (TObject* infos = AInfos->GetValeur(FNomDonnee)) RestaurerInfosDepuis(infos);
}

}  // namespace kvo
