#pragma once
// Publish-subscribe over a tree of event paths. A path is a list of texts
// (["API", object reference, "ApresModification", "12"]); a notification
// reaches the callbacks of the longest existing prefix of its path, then those
// of every shorter prefix up to the root, each receiving the rest of the path.
// A branch switched off (ActivationEvenement) silences every path through it.
//
// Callbacks may subscribe and unsubscribe while a notification runs: a
// callback added waits for the next notification, a callback removed is not
// called any more (its object may be gone), and a node emptied meanwhile is
// cleaned up once the notification has left it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/objects/TypesStandard.h"
#include "core/rtl/Method.h"
#include "core/rtl/Object.h"

namespace kvo {

class TPublisher;

// (publisher, remainder of the path beyond the subscriber's node, the
// notifier's argument: a pointer to whatever the notifier passes, or nil).
using TypeCallbackNotification = TMethod<void(TPublisher* ASender, const QStringList& AEvenement, void* AArg)>;

class TNoeudEvenement : public TObject {
  KVO_CLASS(TNoeudEvenement, TObject)

 public:
  TNoeudEvenement(QString AContenu, TNoeudEvenement* AParent);

  // Length << 24, plus the last code unit, the second-last << 8 and the
  // third-last << 16 (missing ones count 0), modulo 2^32.
  static uint32_t HashContenu(const QString& AContenu);

  const QString& Contenu() const { return FContenu; }
  TNoeudEvenement* Parent() const { return FParent; }
  int32_t Niveau() const { return FNiveau; }
  int32_t NbDesactivations() const { return FNbDesactivations; }
  int32_t NbSuffixes() const { return int32_t(FSuffixes.size()); }
  TNoeudEvenement* Suffixe(int32_t AIndex) const { return FSuffixes.at(std::size_t(AIndex)).get(); }
  int32_t NbCallbacks() const { return int32_t(FCallbacks.size()); }
  TNoeudEvenement* ChercherSuffixe(const QString& AContenu) const;

 protected:
  ~TNoeudEvenement() override = default;

 private:
  friend class TPublisher;
  struct TCallbackInscrit {
    TypeCallbackNotification Callback;
    uint64_t Serial;  // increasing in subscription order: the list is sorted by it
  };
  bool EncoreInscrit(uint64_t ASerial) const;
  bool Vide() const;

  QString FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  uint32_t FHashContenu;
  std::vector<Owned<TNoeudEvenement>> FSuffixes;
  std::vector<TCallbackInscrit> FCallbacks;
  // Notifications going through this node: while above 0 the node is not
  // removed, however empty.
  int32_t FNotificationsEnCours = 0;
};

class TPublisher : public TObject {
  KVO_CLASS(TPublisher, TObject)

 public:
  TPublisher();

  // Creates the missing nodes of the path; false, adding nothing, when the
  // last node already holds the callback.
  bool Abonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
  // On the root: hears every notification that is not switched off.
  bool AbonnerATout(const TypeCallbackNotification& ACallback);
  // Removes the callback from the deepest existing node of the path (the root
  // when nothing matches); true when it was there.
  bool Desabonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
  bool AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement, const TypeCallbackNotification& ACallback);
  // Removes every callback; the nodes stay.
  void ViderAbonnes();
  // A callback's exception stops the notification and reaches the caller.
  void Notifier(const QStringList& AEvenement, void* AArg = nullptr);
  // Switches the branch off (AActiver false) or back on; calls pair up.
  void ActivationEvenement(const QStringList& AEvenement, bool AActiver);

  TNoeudEvenement* Racine() const { return FRacine.get(); }

 protected:
  ~TPublisher() override = default;

 private:
  // The node of the path or its deepest existing ancestor; for a notification,
  // nil when the search meets a switched-off node.
  TNoeudEvenement* Chercher(const QStringList& AEvenement, bool APourNotification) const;
  TNoeudEvenement* Creer(const QStringList& AEvenement);
  // Removes the node if nothing needs it any more, then its parent likewise.
  void Nettoyer(TNoeudEvenement* ANoeud) noexcept;

  Owned<TNoeudEvenement> FRacine;
  uint64_t FSerialSuivant = 0;
};

// Adds the standard paths of the API ("API") and of the weekly timetable
// ("HEBDO"), the readers of a received path and the inhibition counters.
class TPublisherStd : public TPublisher {
  KVO_CLASS(TPublisherStd, TPublisher)

 public:
  // Answered by the concrete publisher: while true, NotifierApi and
  // NotifierApiHebdo notify nothing.
  virtual bool NotificationsInhibees() = 0;

  // "API", the object, then the operation unless it is generic with a zero
  // AID, then AID when not 0.
  static QStringList EvenementApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID);
  static QStringList EvenementApi(const QStringList& AElements);
  void NotifierApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID, void* AArg = nullptr);
  // "HEBDO", the operation, then AID when not 0.
  static QStringList EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID);
  // "HEBDO", the operation, AID1 and AID2 always.
  static QStringList EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1, uint32_t AID2);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID, void* AArg = nullptr);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1, uint32_t AID2, void* AArg = nullptr);

  // Switches ["API"] off on the first call, back on when the count returns to
  // 0; an extra Desinhiber is ignored.
  void InhiberAffichage();
  void DesinhiberAffichage();
  int32_t CompteurInhibationAffichage() const { return FCompteurInhibationAffichage; }

  // A counter for subscribers to read; the publisher itself ignores it.
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

  // Readers of the remainder a callback receives.
  static TypeOperation QuelleOperation(const QString& AMorceauEvt);  // case-sensitive; generic when unknown
  static uint32_t QuelArticle(const QString& AMorceauEvt);           // 0 when not a number
  static uint32_t Article(const QStringList& AEvenement);
  static TypeOperation OpEtArticle(const QStringList& AEvenement, uint32_t& AArticle);
  static TypeOperation NetXiOpEtArticle(const QStringList& AEvenement, uint32_t& AArticle, QString& ANomTable);
  static TypeOperation OpEtParametre(const QStringList& AEvenement, QString& ANomParametre);

 protected:
  ~TPublisherStd() override = default;

 private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

// Adds the paths of the settings blocks: "PARAMBASE", the block's class name,
// then, for an operation other than the generic one, its text and the
// parameter name when there is one.
class TPublisherParametresBase : public TPublisherStd {
  KVO_CLASS(TPublisherParametresBase, TPublisherStd)

 public:
  static QStringList EvenementParametreBase(const TObject* AParametreBase, TypeOperation AOperation,
                                            const QString& ANomParametre);
  // Not subject to NotificationsInhibees.
  void NotifierParametreBase(const TObject* AParametreBase, TypeOperation AOperation, const QString& ANomParametre,
                             void* AArg = nullptr);
  bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                      const TObject* AParametreBase, const QString& ANomParametre,
                                      TypeOperation AOperation);

 protected:
  ~TPublisherParametresBase() override = default;
};

}  // namespace kvo
