#pragma once
// The maker's news (the dynamic information): a worker thread asks the news
// web service for them (a SOAP 1.1 POST over HTTPS, the server's certificate
// verified), merges the answer into the XML cache file of the user's
// application-data folder, and the interface reads only that cache. Messages
// are targeted at kinds of users and carry a priority; the messages a login
// has read are remembered in the cache.
//
// The endpoint, the access key ("MagicKey", 32 letters and digits) and the
// authorities that certify the server are settings of the installation (the
// machine settings under cCleParametresInfosDynamiques); without an endpoint
// or a well-formed key nothing is asked.
//
//   TEtatInfosDynamiques etat;
//   etat.Demarrer(demande, LireParametresInfosDynamiques());   // the worker runs
//   ... later, on the interface thread:
//   if (etat.InformationsDisponibles()) TInfosDynamiques::AfficheNewsStd(cibles, false, login, {}, fenetre);
//   etat.TermineEtFree();                                       // stops and joins
#include <QByteArray>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "app/base/ClassesInternesInfosDynamiques.h"
#include "core/containers/LoginCrypte.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Version.h"
#include "core/rtl/DocumentXML.h"

namespace kvo {

// What the news manager asks for.
struct TypeDemandeInfosDynamiques {
  QString Produit;
  QString Composant;
  QString IDLangue;
  QString PaysDistribution;  // the two-letter code
  bool Vs = false;
  TypeVersion Version;
};

// The installation's settings of the news service.
struct TParametresInfosDynamiques {
  QString Adresse;            // the endpoint (https only)
  QString MagicKey;           // the access key: 32 letters and digits
  QString FichierAutorites;   // a PEM file of the authorities to trust; empty: the system's
};
inline const QString cCleParametresInfosDynamiques = QStringLiteral("Software\\Varnholt\\KVO\\InfosDynamiques");
// Read from the machine settings ("Adresse", "MagicKey", "AutoritesCertification").
TParametresInfosDynamiques LireParametresInfosDynamiques();
bool MagicKeyValide(const QString& AMagicKey);

// An answer of the service is refused beyond this size.
inline constexpr int64_t kTailleMaxReponseInfosDynamiques = 10LL * 1024 * 1024;

// The news window.
KVO_INTERFACE(IHTMLAffichable, IInterface, "{D3F3D86A-F1FE-4141-BF38-6361DB87F1CC}")
  virtual void SetHTML(const QString& AHTML) = 0;
  // The window's own style text, added after the cached style sheet.
  virtual QString GetStyle() = 0;
  virtual void SetPrioritaires(bool APrioritaires) = 0;
  virtual void Afficher() = 0;
  // After the window was shown: whether the shown messages count as read.
  virtual bool MessagesLus() = 0;
};

// The worker: asks the service once, merges the answer into the cache under
// the shared section, and ends; any failure leaves the cache as it was. It
// is stopped (its stop token, checked during the transfer) and joined by
// its owner before anything it uses goes away.
class TThreadInfosDynamiques : public TObject {
  KVO_CLASS(TThreadInfosDynamiques, TObject)

 public:
  TThreadInfosDynamiques(const TypeDemandeInfosDynamiques& AInfosDemande, std::shared_ptr<std::mutex> ACriticalSection,
                         const TParametresInfosDynamiques& AParametres, const QString& AFichierCache);
  bool Termine() const { return FTermine.load(); }
  void DemanderArret() { FFil.request_stop(); }
  void Attendre();

  // The request document's text (the SOAP member "Demande").
  static QByteArray TexteDemande(const TypeDemandeInfosDynamiques& ADemande, const QString& AMagicKey,
                                 const QString& AVersionStyle, const QString& ALastBuiltDate);
  // The new cache: the answer's root whole (with the cached style when the
  // answer has none), then the read messages still present in the answer.
  // Raises EErreurXML when the answer is not XML.
  static TDocumentXML FusionnerReponse(const TDocumentXML* ACache, const QByteArray& AReponse);

 protected:
  ~TThreadInfosDynamiques() override;

 private:
  void Execute(std::stop_token AStop);

  TypeDemandeInfosDynamiques FDemande;
  std::shared_ptr<std::mutex> FCriticalSection;
  TParametresInfosDynamiques FParametres;
  QString FFichierCache;
  std::atomic<bool> FTermine{false};
  std::jthread FFil;  // last: started once everything above is set
};

// The state the news manager keeps.
class TEtatInfosDynamiques : public TObject {
  KVO_CLASS(TEtatInfosDynamiques, TObject)

 public:
  TEtatInfosDynamiques() = default;

  // Starts a worker with a fresh section (the one running is ended first).
  void Demarrer(const TypeDemandeInfosDynamiques& ADemande, const TParametresInfosDynamiques& AParametres,
                const QString& AFichierCache = QString());
  // Stops the worker, waits for it to end and frees it.
  void TermineEtFree();
  TThreadInfosDynamiques* Thread() const { return FThread.get(); }
  std::shared_ptr<std::mutex> CriticalSection() const { return FCriticalSection; }

  // No worker is running and the cache file exists.
  bool InformationsDisponibles() const;
  // A change of targets or of login resets the built-menus flags.
  void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin);
  // Priorities 1 and 3 are shown once per run (once seen they are taken out
  // of the caller's set), priority 2 once per login.
  bool IlYaDesMessagesAAfficher(QSet<int32_t>& APriorites) const;
  void MarquerLesMessagesPrioritairesVus(const QSet<int32_t>& APriorites);

  bool FMenusBaseNonChargee = false;
  bool FMenusBaseChargee = false;
  QString FLoginUserConnecte;
  TypeEnsCibleInfosDyn FCibles;

 protected:
  ~TEtatInfosDynamiques() override;

 private:
  bool LoginDejaVu(const QString& ALogin) const;

  Owned<TThreadInfosDynamiques> FThread;
  std::shared_ptr<std::mutex> FCriticalSection;
  bool FPrioritairesVusSession = false;
  // The logins that saw the priority-2 messages, each kept enciphered.
  std::vector<TypeLoginCrypte> FMessagesPrioritairesVusParCrypte;
  bool FMessagesPrioritairesVusParUtilisateurAnonyme = false;
};

// The news manager of the graphical client.
KVO_INTERFACE(IGestionInfosDynamiques, IInterface, "{8F2C6B1E-4D3A-4E7B-9C05-A1D2E3F40B67}")
  virtual TEtatInfosDynamiques* Etat() = 0;
  // Starts a worker for the program's request.
  virtual void Lancer() = 0;
  virtual int32_t GetStatut() = 0;
  virtual void SetStatut(int32_t AStatut) = 0;
};
inline IPtr<IGestionInfosDynamiques> GetGestionInfosDynamiques() { return ExtensionDe<IGestionInfosDynamiques>(); }

// The manager: the request of the running program (its application
// information and distribution country), the installation's settings, and
// the state, whose worker it stops and joins when it goes.
class TGestionInfosDynamiques : public TObjetInterfacable, public IGestionInfosDynamiques {
  KVO_CLASS(TGestionInfosDynamiques, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionInfosDynamiques)

 public:
  TGestionInfosDynamiques();
  TEtatInfosDynamiques* Etat() override { return FEtat.get(); }
  void Lancer() override;
  int32_t GetStatut() override;
  void SetStatut(int32_t AStatut) override;
  static TypeDemandeInfosDynamiques DemandeDuProgramme();

 protected:
  ~TGestionInfosDynamiques() override;

 private:
  Owned<TEtatInfosDynamiques> FEtat;
};

// Opens a link of the news (http and https only) through the program's opener.
bool OuvrirLienInfosDynamiques(const QString& AUrl);

// Operations on the cache for the interface (each on a fresh reading).
struct TInfosDynamiques {
  // Shows the messages for the targets, of the asked priorities (all when
  // none), not yet read by the login; with AForceAffichage even when there
  // are none. Marks them read in the cache when the window says so.
  static void AfficheNewsStd(TypeEnsCibleInfosDyn ACibles, bool AForceAffichage, const QString& ALogin,
                             const QSet<int32_t>& APriorites, IHTMLAffichable* AHTMLAffichable);
  static QString GetNomFichierCache();
  // Tests put their own file (empty restores the default).
  static void DefinirNomFichierCache(const QString& AFichier);
  // With AFromFile and an existing file: the file's document; a file that
  // does not load, or whose root is not "cache_infosdyn", is deleted and no
  // document comes back (false). Otherwise a new empty cache document.
  static bool GetXMLCache(TDocumentXML& AXmlCache, bool AFromFile, const QString& AFichier = QString());
  // The assistance status ("Infos Dynamiques" of the session): 0 to 2, 2 when
  // missing, not a number or out of range.
  static int32_t LireStatut();
  static void EcrireStatut(int32_t AStatut);
};

// The cache written as a whole: a temporary file of its folder renamed over it.
bool EnregistrerCacheInfosDynamiques(const TDocumentXML& ACache, const QString& AFichier);

// Sends the SOAP call DemanderInfosDynamiques; true with the answer's
// "Reponse" text when the call worked and the answer was not empty.
bool DemanderInfosDynamiques(const TParametresInfosDynamiques& AParametres, const QByteArray& ADemande,
                             std::stop_token AStop, QByteArray& AReponse, QString& AErreur);

}  // namespace kvo
