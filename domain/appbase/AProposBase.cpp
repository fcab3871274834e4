#include "domain/appbase/AProposBase.h"

#include <QFileInfo>

#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/persistence/ListeNetBases.h"
#include "core/persistence/NetBase.h"
#include "core/rtl/DateTime.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/facades/ServiceKVO_ParametresConfiguration.h"

namespace kvo {

namespace {

QString TexteVersion(const TypeVersion& AVersion) {
  if (IPtr<IInformationApplication> i = GetInformationApplication()) return i->NumeroVersionEnChaine(AVersion, 4, "");
  return NumeroVersionEnChaineStandard(AVersion, 4, QString());
}

}  // namespace

QString TexteTailleFichierAPropos(int64_t ATaille) {
  if (ATaille >= 1024) return QString::number(ATaille / 1024 + 1) + u' ' + TraduireCle(QStringLiteral("AProposKo"));
  return QString::number(ATaille);
}

TInfosAProposBase LireInfosAProposBase(TypeInfoAPropos AGenre) {
  TInfosAProposBase infos;
  if (TBaseXiKVO* b = BaseXiCourante(); b && b->FParametresConfiguration)
    infos.Commentaire = b->FParametresConfiguration->FCommentaireBase;
  TNetBase* netBase = NetBaseCourante();
  if (!netBase) return infos;
  infos.NomBase = netBase->NomBase();
  infos.Version = TexteVersion(netBase->Version());
  if (AGenre != TypeInfoAPropos::AProposBase) return infos;
  const QFileInfo fichier(netBase->NomBase());
  infos.NomBase = fichier.fileName();
  infos.TailleFichier = TexteTailleFichierAPropos(fichier.size());
  if (fichier.exists())
    infos.DateModification = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), FromQDateTime(fichier.lastModified()));
  TNetFormatterClass formatter = nullptr;
  TypeVersion version;
  TypeProduitVarnholt produit{};
  if (netBase->InfosVersionFichier(formatter, version, produit) >= 0) infos.Version = TexteVersion(version);
  return infos;
}

bool EnregistrerCommentaireBase(const QString& ACommentaire, ISessionDeTravail* ASession, QString& AErreur) {
  try {
    TBaseXiKVO* b = BaseXiCourante();
    if (!b) throw Exception(QStringLiteral("Aucune base ouverte"));
    IPtr<IServiceParametresConfiguration> s = GetServiceParametresConfiguration(b->ListeProxies());
    if (!s) throw Exception(QStringLiteral("Service des paramètres de configuration absent"));
    s->ModifierCommentaireBase(ACommentaire);
  } catch (const std::exception& e) {
    const auto* ex = dynamic_cast<const Exception*>(&e);
    AErreur = ex ? ex->Message() : QString::fromLocal8Bit(e.what());
    return false;
  } catch (...) {
    AErreur = QStringLiteral("Erreur inconnue");
    return false;
  }
  CommentaireAProposMemorise() = ACommentaire;
  if (ASession) ASession->DeclencherSessionModifiee();
  return true;
}

IPtr<ISessionDeTravail> SessionBaseCourante() {
  TNetBase* b = NetBaseCourante();
  return b ? Supports<ISessionDeTravail>(static_cast<IInterface*>(b)) : IPtr<ISessionDeTravail>();
}

QString& CommentaireAProposMemorise() {
  static QString commentaire;
  return commentaire;
}

bool& AfficherAProposApresEnregistrerSous() {
  static bool afficher = true;
  return afficher;
}

}  // namespace kvo
