#include "app/base/InfosDynamiques.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

#include "app/base/AccesRegistre.h"
#include "app/base/ApplicationVarnholt.h"
#include "app/base/OuvertureDocument.h"
#include "app/base/PaysDistribution.h"
#include "app/base/Registre.h"
#include "app/base/Telechargement.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/OutilsXML.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString cNomFichierCache = QStringLiteral("CacheInfosDyn.xml");
const QString cValeurStatut = QStringLiteral("Infos Dynamiques");
const QString cNomUtilisateurs = QStringLiteral("users");

std::mutex gVerrouNomCache;
QString gFichierCacheImpose;

QString LireMachine(const QString& ANom) {
  QString valeur, erreur;
  return TAccesRegistre::Lire(TypeRacineRegistre::LocalMachine, cCleParametresInfosDynamiques, ANom, 4096, valeur,
                              erreur)
             ? valeur.trimmed()
             : QString();
}

// A deep copy of an element (attributes, elements and texts) under AParent.
void CopierElement(const TNoeudXML& ASource, TNoeudXML AParent) {
  TNoeudXML copie = AParent.AjouterElement(ASource.Nom());
  for (const TNoeudXML& a : ASource.Selectionner(QStringLiteral("@*"))) copie.SetAttribut(a.Nom(), a.Valeur());
  for (TNoeudXML n = ASource.PremierFils(); n; n = n.Suivant()) {
    switch (n.Genre()) {
      case TNoeudXML::TGenre::Element:
        CopierElement(n, copie);
        break;
      case TNoeudXML::TGenre::Texte:
      case TNoeudXML::TGenre::Autre:  // CDATA
        copie.AjouterTexte(n.Valeur());
        break;
      default:
        break;
    }
  }
}

TNoeudXML ElementFils(const TNoeudXML& AElement, const QString& ANom) {
  for (TNoeudXML e = AElement.PremierElement(); e; e = e.ElementSuivant())
    if (e.Nom() == ANom) return e;
  return {};
}

QString NomLocal(const QString& ANom) { return ANom.mid(ANom.lastIndexOf(u':') + 1); }

// The first element of that local name, depth first.
TNoeudXML ChercherElement(const TNoeudXML& ADepart, const QString& ANomLocal) {
  for (TNoeudXML e = ADepart.PremierElement(); e; e = e.ElementSuivant()) {
    if (NomLocal(e.Nom()) == ANomLocal) return e;
    if (TNoeudXML t = ChercherElement(e, ANomLocal)) return t;
  }
  return {};
}

QByteArray EnveloppeSoap(const QByteArray& ADemande) {
  TDocumentXML doc;
  TNoeudXML enveloppe = doc.CreerRacine(QStringLiteral("SOAP-ENV:Envelope"));
  enveloppe.SetAttribut(QStringLiteral("xmlns:SOAP-ENV"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
  enveloppe.SetAttribut(QStringLiteral("xmlns:NS1"), QStringLiteral("urn:InfosDynamiquesIntf-InfosDynamiquesPortType"));
  TNoeudXML appel = enveloppe.AjouterElement(QStringLiteral("SOAP-ENV:Body"))
                        .AjouterElement(QStringLiteral("NS1:DemanderInfosDynamiques"));
  appel.AjouterElement(QStringLiteral("Demande"))
      .AjouterElement(QStringLiteral("Demande"))
      .AjouterTexte(QString::fromUtf8(ADemande));
  return doc.EnTexte();
}

QString VersionEnTexte(const TypeVersion& AVersion) {
  return Format("%u.%u.%u.%u", {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease});
}

}  // namespace

// --- settings

TParametresInfosDynamiques LireParametresInfosDynamiques() {
  TParametresInfosDynamiques p;
  p.Adresse = LireMachine(QStringLiteral("Adresse"));
  p.MagicKey = LireMachine(QStringLiteral("MagicKey"));
  p.FichierAutorites = LireMachine(QStringLiteral("AutoritesCertification"));
  return p;
}

bool MagicKeyValide(const QString& AMagicKey) {
  if (AMagicKey.size() != 32) return false;
  for (QChar c : AMagicKey)
    if (!(c.isDigit() || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
  return true;
}

// --- the SOAP call

bool DemanderInfosDynamiques(const TParametresInfosDynamiques& AParametres, const QByteArray& ADemande,
                             std::stop_token AStop, QByteArray& AReponse, QString& AErreur) {
  TRequeteHttps requete;
  requete.Corps = EnveloppeSoap(ADemande);
  requete.Entetes = {"Content-Type: text/xml; charset=utf-8",
                     "SOAPAction: \"urn:InfosDynamiquesIntf-InfosDynamiquesPortType#DemanderInfosDynamiques\""};
  requete.TailleMax = kTailleMaxReponseInfosDynamiques;
  requete.Arreter = [AStop] { return AStop.stop_requested(); };
  requete.FichierAutorites = AParametres.FichierAutorites;
  QByteArray corps;
  if (!EnvoyerRequeteHttps(AParametres.Adresse, requete, corps, AErreur)) return false;
  try {
    const TDocumentXML reponse = TDocumentXML::DepuisTexte(corps);
    const TNoeudXML r = ChercherElement(reponse.Noeud(), QStringLiteral("Reponse"));
    AReponse = r.Texte().toUtf8();
  } catch (const Exception& e) {
    AErreur = e.Message();
    return false;
  }
  if (AReponse.trimmed().isEmpty()) {
    AErreur = QStringLiteral("Réponse vide");
    return false;
  }
  return true;
}

// --- the worker

TThreadInfosDynamiques::TThreadInfosDynamiques(const TypeDemandeInfosDynamiques& AInfosDemande,
                                               std::shared_ptr<std::mutex> ACriticalSection,
                                               const TParametresInfosDynamiques& AParametres,
                                               const QString& AFichierCache)
    : FDemande(AInfosDemande),
      FCriticalSection(std::move(ACriticalSection)),
      FParametres(AParametres),
      FFichierCache(AFichierCache.isEmpty() ? TInfosDynamiques::GetNomFichierCache() : AFichierCache),
      FFil([this](std::stop_token s) { Execute(s); }) {}

TThreadInfosDynamiques::~TThreadInfosDynamiques() {
  FFil.request_stop();
  Attendre();
}

void TThreadInfosDynamiques::Attendre() {
  if (FFil.joinable()) FFil.join();
}

QByteArray TThreadInfosDynamiques::TexteDemande(const TypeDemandeInfosDynamiques& ADemande, const QString& AMagicKey,
                                                const QString& AVersionStyle, const QString& ALastBuiltDate) {
  TDocumentXML doc;
  TNoeudXML racine = doc.CreerRacine(QStringLiteral("Demande"));
  const std::pair<const char*, QString> champs[] = {
      {"Produit", ADemande.Produit},
      {"Version", VersionEnTexte(ADemande.Version)},
      {"Composant", ADemande.Composant},
      {"VS", ADemande.Vs ? QStringLiteral("1") : QStringLiteral("0")},
      {"ID_Langue", ADemande.IDLangue},
      {"PaysDistribution", ADemande.PaysDistribution},
      {"StyleSheetVersion", AVersionStyle},
      {"MagicKey", AMagicKey},
      {"LastBuiltDate", ALastBuiltDate},
  };
  for (const auto& [nom, valeur] : champs) racine.AjouterElement(QString::fromLatin1(nom)).AjouterTexte(valeur);
  return doc.EnTexte();
}

TDocumentXML TThreadInfosDynamiques::FusionnerReponse(const TDocumentXML* ACache, const QByteArray& AReponse) {
  const TDocumentXML reponse = TDocumentXML::DepuisTexte(AReponse);  // "Xml reçu invalide" when it fails
  const TNoeudXML racineReponse = reponse.Racine();
  if (racineReponse.Nom() != u"InfosDynamiques") throw EErreurXML(QStringLiteral("Xml reçu invalide"));
  // The service leaves the style out when the client's version is current.
  if (ACache) {
    const TNoeudXML style =
        SelectionnerNoeud(ACache->Noeud(), QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style"));
    TNoeudXML canal = ElementFils(racineReponse, QStringLiteral("channel"));
    if (style && canal && !ElementFils(canal, QStringLiteral("style"))) CopierElement(style, canal);
  }
  QSet<QString> presents;
  for (const TNoeudXML& g : reponse.Noeud().Selectionner(QStringLiteral("/InfosDynamiques/channel/item/guid")))
    presents.insert(g.Texte().trimmed());

  TDocumentXML cache;
  TNoeudXML racine = cache.CreerRacine(cRacineCacheInfosDyn);
  CopierElement(racineReponse, racine);
  TNoeudXML utilisateurs = racine.AjouterElement(cNomUtilisateurs);
  if (ACache) {
    const TUsersMessagesLus lus = LireMessagesLus(*ACache);
    QStringList logins = lus.keys();
    logins.sort();
    for (const QString& login : logins) {
      QStringList gardes;
      for (const QString& g : lus.value(login).FMessages)
        if (presents.contains(g) && !gardes.contains(g)) gardes.append(g);
      if (gardes.isEmpty()) continue;
      TNoeudXML u = utilisateurs.AjouterElement(QStringLiteral("user"));
      u.SetAttribut(QStringLiteral("login"), login);
      for (const QString& g : gardes) u.AjouterElement(QStringLiteral("item_guid")).AjouterTexte(g);
    }
  }
  return cache;
}

void TThreadInfosDynamiques::Execute(std::stop_token AStop) {
  auto fin = Finally([this] { FTermine = true; });
  try {
    if (FParametres.Adresse.isEmpty() || !MagicKeyValide(FParametres.MagicKey)) return;
    std::optional<TDocumentXML> cache;
    QString versionStyle, dateConstruction;
    {
      std::lock_guard verrou(*FCriticalSection);
      TDocumentXML doc;
      if (QFileInfo::exists(FFichierCache) && TInfosDynamiques::GetXMLCache(doc, true, FFichierCache)) {
        versionStyle = ValeurNoeud(doc.Noeud(), QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style/@version"));
        dateConstruction = ValeurNoeud(doc.Noeud(), QStringLiteral("/cache_infosdyn/InfosDynamiques/LastBuiltDate/text()"));
        cache = doc;
      }
    }
    const QByteArray demande = TexteDemande(FDemande, FParametres.MagicKey, versionStyle, dateConstruction);
    QByteArray reponse;
    QString erreur;
    if (!DemanderInfosDynamiques(FParametres, demande, AStop, reponse, erreur) || AStop.stop_requested()) return;
    std::lock_guard verrou(*FCriticalSection);
    const TDocumentXML nouveau = FusionnerReponse(cache ? &*cache : nullptr, reponse);
    EnregistrerCacheInfosDynamiques(nouveau, FFichierCache);
  } catch (...) {
    // the previous cache stays
  }
}

// --- the state

TEtatInfosDynamiques::~TEtatInfosDynamiques() { TermineEtFree(); }

void TEtatInfosDynamiques::Demarrer(const TypeDemandeInfosDynamiques& ADemande,
                                    const TParametresInfosDynamiques& AParametres, const QString& AFichierCache) {
  TermineEtFree();
  FCriticalSection = std::make_shared<std::mutex>();
  FThread.reset(Create<TThreadInfosDynamiques>(ADemande, FCriticalSection, AParametres, AFichierCache));
}

void TEtatInfosDynamiques::TermineEtFree() {
  if (FThread) {
    FThread->DemanderArret();
    FThread->Attendre();
    FThread.reset();
  }
  FCriticalSection.reset();
}

bool TEtatInfosDynamiques::InformationsDisponibles() const {
  if (FThread && !FThread->Termine()) return false;
  return QFileInfo::exists(TInfosDynamiques::GetNomFichierCache());
}

void TEtatInfosDynamiques::NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin) {
  QString login = DecoderLoginCrypte(ALogin);
  if (ATypeUsers != FCibles || login != FLoginUserConnecte) {
    FMenusBaseNonChargee = false;
    FMenusBaseChargee = false;
  }
  FCibles = ATypeUsers;
  FLoginUserConnecte = login;
  EffacerTexte(login);
}

bool TEtatInfosDynamiques::LoginDejaVu(const QString& ALogin) const {
  if (ALogin.trimmed().isEmpty()) return FMessagesPrioritairesVusParUtilisateurAnonyme;
  const QString cherche = ALogin.trimmed().toUpper();
  for (const TypeLoginCrypte& l : FMessagesPrioritairesVusParCrypte) {
    QString clair = DecoderLoginCrypte(l);
    const bool egal = clair == cherche;
    EffacerTexte(clair);
    if (egal) return true;
  }
  return false;
}

bool TEtatInfosDynamiques::IlYaDesMessagesAAfficher(QSet<int32_t>& APriorites) const {
  bool r = false;
  if (APriorites.contains(1) || APriorites.contains(3)) {
    if (!FPrioritairesVusSession) {
      r = true;
    } else {
      APriorites.remove(1);
      APriorites.remove(3);
    }
  }
  if (APriorites.contains(2) && !LoginDejaVu(FLoginUserConnecte)) r = true;
  return r;
}

void TEtatInfosDynamiques::MarquerLesMessagesPrioritairesVus(const QSet<int32_t>& APriorites) {
  if (APriorites.contains(1) || APriorites.contains(3)) FPrioritairesVusSession = true;
  if (!APriorites.contains(2) || LoginDejaVu(FLoginUserConnecte)) return;
  if (FLoginUserConnecte.trimmed().isEmpty()) {
    FMessagesPrioritairesVusParUtilisateurAnonyme = true;
    return;
  }
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, FLoginUserConnecte);
  FMessagesPrioritairesVusParCrypte.push_back(l);
}

// --- the cache for the interface

QString TInfosDynamiques::GetNomFichierCache() {
  {
    std::lock_guard verrou(gVerrouNomCache);
    if (!gFichierCacheImpose.isEmpty()) return gFichierCacheImpose;
  }
  if (TApplicationVarnholt* app = TInstanceApplicationVarnholt::Instance())
    return app->RepertoireUserApplicationData() + cNomFichierCache;
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  return base + QStringLiteral("/Varnholt/") + cNomFichierCache;
}

void TInfosDynamiques::DefinirNomFichierCache(const QString& AFichier) {
  std::lock_guard verrou(gVerrouNomCache);
  gFichierCacheImpose = AFichier;
}

bool TInfosDynamiques::GetXMLCache(TDocumentXML& AXmlCache, bool AFromFile, const QString& AFichier) {
  const QString fichier = AFichier.isEmpty() ? GetNomFichierCache() : AFichier;
  if (AFromFile && QFileInfo::exists(fichier)) {
    bool bon = false;
    try {
      TDocumentXML doc = TDocumentXML::DepuisFichier(fichier);  // "Erreur Lecture Fichier XML Cache" when it fails
      bon = doc.Racine().Nom() == cRacineCacheInfosDyn;        // else "root invalide"
      if (bon) AXmlCache = doc;
    } catch (...) {
    }
    if (!bon) QFile::remove(fichier);
    return bon;
  }
  TDocumentXML vide;
  vide.CreerRacine(cRacineCacheInfosDyn);
  AXmlCache = vide;
  return true;
}

int32_t TInfosDynamiques::LireStatut() {
  int32_t statut = 2;
  if (!TryStrToInt(LireValeurSession(cValeurStatut).trimmed(), statut) || statut < 0 || statut > 2) statut = 2;
  return statut;
}

void TInfosDynamiques::EcrireStatut(int32_t AStatut) {
  if (AStatut < 0 || AStatut > 2) AStatut = 2;
  EcrireValeurSession(cValeurStatut, QString::number(AStatut));
}

void TInfosDynamiques::AfficheNewsStd(TypeEnsCibleInfosDyn ACibles, bool AForceAffichage, const QString& ALogin,
                                      const QSet<int32_t>& APriorites, IHTMLAffichable* AHTMLAffichable) {
  if (!AHTMLAffichable) return;
  QString login = ALogin;
  if (login.isEmpty() && !APriorites.isEmpty())
    if (IPtr<IGestionInfosDynamiques> g = GetGestionInfosDynamiques(); g && g->Etat())
      login = g->Etat()->FLoginUserConnecte;
  const QString fichier = GetNomFichierCache();
  TDocumentXML cache;
  if (!GetXMLCache(cache, true, fichier)) GetXMLCache(cache, false, fichier);
  const TFeuilleDeStyle style = LireFeuilleDeStyle(cache);
  QStringList lus;
  if (!login.isEmpty()) lus = LireMessagesLus(cache).value(login.toUpper()).FMessages;

  QStringList montres, corps;
  for (const TMessageRSS& m : LireMessagesRSS(cache)) {
    if (!PourLesCibles(m.FCibles, ACibles)) continue;
    if (!APriorites.isEmpty() && !APriorites.contains(m.FPriorite)) continue;
    if (!login.isEmpty() && lus.contains(m.FGUID)) continue;
    corps.append(m.FHTML);
    montres.append(m.FGUID);
  }
  if (montres.isEmpty() && !AForceAffichage) return;
  AHTMLAffichable->SetHTML(Format("<HTML><STYLE>%s %s</STYLE><BODY>%s</BODY></HTML>",
                                  {style.FHTML, AHTMLAffichable->GetStyle(), corps.join(QStringLiteral("<BR><BR><HR>"))}));
  AHTMLAffichable->SetPrioritaires(!APriorites.isEmpty());
  AHTMLAffichable->Afficher();
  if (!AHTMLAffichable->MessagesLus() || login.isEmpty() || montres.isEmpty()) return;
  TNoeudXML u = ElementUtilisateur(cache, login);
  if (!u) {
    TNoeudXML users = SelectionnerNoeud(cache.Noeud(), QStringLiteral("/cache_infosdyn/users"));
    if (!users) users = cache.Racine().AjouterElement(cNomUtilisateurs);
    u = users.AjouterElement(QStringLiteral("user"));
    u.SetAttribut(QStringLiteral("login"), login.toUpper());
  }
  for (const QString& g : montres)
    if (!lus.contains(g)) u.AjouterElement(QStringLiteral("item_guid")).AjouterTexte(g);
  EnregistrerCacheInfosDynamiques(cache, fichier);
}

// --- the manager

TGestionInfosDynamiques::TGestionInfosDynamiques() : TObjetInterfacable(true), FEtat(Create<TEtatInfosDynamiques>()) {}

TGestionInfosDynamiques::~TGestionInfosDynamiques() { FEtat->TermineEtFree(); }

TypeDemandeInfosDynamiques TGestionInfosDynamiques::DemandeDuProgramme() {
  TypeDemandeInfosDynamiques d;
  if (IPtr<IInformationApplication> i = GetInformationApplication()) {
    d.Produit = i->GetIDNomProduit();
    d.Composant = i->GetIDNomComposant();
    d.IDLangue = i->GetLangueMaj();
    d.Version = i->GetVersion();
  }
  d.PaysDistribution = CodePaysDistribution();
  return d;
}

void TGestionInfosDynamiques::Lancer() { FEtat->Demarrer(DemandeDuProgramme(), LireParametresInfosDynamiques()); }

int32_t TGestionInfosDynamiques::GetStatut() { return TInfosDynamiques::LireStatut(); }

void TGestionInfosDynamiques::SetStatut(int32_t AStatut) { TInfosDynamiques::EcrireStatut(AStatut); }

bool OuvrirLienInfosDynamiques(const QString& AUrl) {
  const QUrl url(AUrl.trimmed(), QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (schema != u"http" && schema != u"https")) return false;
  return OuvrirDocument(url);
}

bool EnregistrerCacheInfosDynamiques(const TDocumentXML& ACache, const QString& AFichier) {
  QDir().mkpath(QFileInfo(AFichier).absolutePath());
  QSaveFile f(AFichier);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray texte = ACache.EnTexte();
  if (f.write(texte) != texte.size()) return false;
  return f.commit();
}

}  // namespace kvo
