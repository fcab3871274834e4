#include "core/objects/Publisher.h"

#include <algorithm>

#include "core/rtl/Finally.h"

namespace kvo {

// --- TNoeudEvenement

TNoeudEvenement::TNoeudEvenement(QString AContenu, TNoeudEvenement* AParent)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(HashContenu(FContenu)) {}

uint32_t TNoeudEvenement::HashContenu(const QString& AContenu) {
  const qsizetype l = AContenu.size();
  auto unite = [&](qsizetype ADepuisFin) -> uint32_t { return l >= ADepuisFin ? AContenu[l - ADepuisFin].unicode() : 0; };
  return (uint32_t(l) << 24) + unite(1) + (unite(2) << 8) + (unite(3) << 16);
}

TNoeudEvenement* TNoeudEvenement::ChercherSuffixe(const QString& AContenu) const {
  const uint32_t hash = HashContenu(AContenu);
  for (const Owned<TNoeudEvenement>& s : FSuffixes)
    if (s->FHashContenu == hash && s->FContenu == AContenu) return s.get();
  return nullptr;
}

bool TNoeudEvenement::EncoreInscrit(uint64_t ASerial) const {
  auto it = std::lower_bound(FCallbacks.begin(), FCallbacks.end(), ASerial,
                             [](const TCallbackInscrit& c, uint64_t s) { return c.Serial < s; });
  return it != FCallbacks.end() && it->Serial == ASerial;
}

bool TNoeudEvenement::Vide() const {
  return FNbDesactivations == 0 && FCallbacks.empty() && FSuffixes.empty() && FNotificationsEnCours == 0;
}

// --- TPublisher

TPublisher::TPublisher() : FRacine(Create<TNoeudEvenement>(QString(), nullptr)) {}

TNoeudEvenement* TPublisher::Chercher(const QStringList& AEvenement, bool APourNotification) const {
  TNoeudEvenement* n = FRacine.get();
  for (;;) {
    if (APourNotification && n->FNbDesactivations > 0) return nullptr;
    if (n->FNiveau >= AEvenement.size()) return n;
    TNoeudEvenement* suivant = n->ChercherSuffixe(AEvenement[n->FNiveau]);
    if (!suivant) return n;
    n = suivant;
  }
}

TNoeudEvenement* TPublisher::Creer(const QStringList& AEvenement) {
  TNoeudEvenement* n = FRacine.get();
  for (const QString& element : AEvenement) {
    TNoeudEvenement* suivant = n->ChercherSuffixe(element);
    if (!suivant) {
      n->FSuffixes.emplace_back(Create<TNoeudEvenement>(element, n));
      suivant = n->FSuffixes.back().get();
    }
    n = suivant;
  }
  return n;
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) noexcept {
  while (ANoeud && ANoeud->FParent && ANoeud->Vide()) {
    TNoeudEvenement* parent = ANoeud->FParent;
    std::erase_if(parent->FSuffixes, [&](const Owned<TNoeudEvenement>& s) { return s.get() == ANoeud; });
    ANoeud = parent;
  }
}

bool TPublisher::Abonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = Creer(AEvenement);
  for (const auto& c : n->FCallbacks)
    if (c.Callback == ACallback) return false;
  n->FCallbacks.push_back({ACallback, FSerialSuivant++});
  return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner({}, ACallback); }

bool TPublisher::Desabonner(const QStringList& AEvenement, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = Chercher(AEvenement, false);
  const bool retire = std::erase_if(n->FCallbacks, [&](const auto& c) { return c.Callback == ACallback; }) > 0;
  Nettoyer(n);
  return retire;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement,
                                     const TypeCallbackNotification& ACallback) {
  return AAbonner ? Abonner(AEvenement, ACallback) : Desabonner(AEvenement, ACallback);
}

void TPublisher::ViderAbonnes() {
  std::vector<TNoeudEvenement*> aVoir{FRacine.get()};
  while (!aVoir.empty()) {
    TNoeudEvenement* n = aVoir.back();
    aVoir.pop_back();
    n->FCallbacks.clear();
    for (const auto& s : n->FSuffixes) aVoir.push_back(s.get());
  }
}

void TPublisher::Notifier(const QStringList& AEvenement, void* AArg) {
  TNoeudEvenement* trouve = Chercher(AEvenement, true);
  if (!trouve) return;
  // The nodes of the chain stay in the tree until the notification is over,
  // whatever the callbacks unsubscribe.
  for (TNoeudEvenement* n = trouve; n; n = n->FParent) ++n->FNotificationsEnCours;
  auto fin = Finally([&]() noexcept {
    for (TNoeudEvenement* n = trouve; n; n = n->FParent) --n->FNotificationsEnCours;
    Nettoyer(trouve);
  });
  for (TNoeudEvenement* n = trouve; n; n = n->FParent) {
    if (n->FCallbacks.empty()) continue;
    const QStringList reste = AEvenement.mid(n->FNiveau);
    const std::vector<TNoeudEvenement::TCallbackInscrit> instantane = n->FCallbacks;
    for (const auto& c : instantane)
      if (n->EncoreInscrit(c.Serial)) c.Callback(this, reste, AArg);
  }
}

void TPublisher::ActivationEvenement(const QStringList& AEvenement, bool AActiver) {
  TNoeudEvenement* n = Creer(AEvenement);
  n->FNbDesactivations += AActiver ? -1 : 1;
  Nettoyer(n);
}

// --- TPublisherStd

QStringList TPublisherStd::EvenementApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID) {
  QStringList chemin{cEvenementApi, AObjetRef};
  if (AOperation != TypeOperation::cNotifGenerique || AID != 0) chemin << TexteOperation(AOperation);
  if (AID != 0) chemin << QString::number(AID);
  return chemin;
}

QStringList TPublisherStd::EvenementApi(const QStringList& AElements) { return QStringList{cEvenementApi} + AElements; }

void TPublisherStd::NotifierApi(const QString& AObjetRef, TypeOperation AOperation, uint32_t AID, void* AArg) {
  if (!NotificationsInhibees()) Notifier(EvenementApi(AObjetRef, AOperation, AID), AArg);
}

QStringList TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID) {
  QStringList chemin{cEvenementHebdo, TexteOperation(AOperation)};
  if (AID != 0) chemin << QString::number(AID);
  return chemin;
}

QStringList TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1, uint32_t AID2) {
  return {cEvenementHebdo, TexteOperation(AOperation), QString::number(AID1), QString::number(AID2)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID, void* AArg) {
  if (!NotificationsInhibees()) Notifier(EvenementApiHebdo(AOperation, AID), AArg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AID1, uint32_t AID2, void* AArg) {
  if (!NotificationsInhibees()) Notifier(EvenementApiHebdo(AOperation, AID1, AID2), AArg);
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({cEvenementApi}, false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({cEvenementApi}, true);
}

TypeOperation TPublisherStd::QuelleOperation(const QString& AMorceauEvt) {
  for (TypeOperation o : ToutesLesValeurs<TypeOperation>{})
    if (TexteOperation(o) == AMorceauEvt) return o;
  return TypeOperation::cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(const QString& AMorceauEvt) {
  bool ok = false;
  const uint32_t n = AMorceauEvt.toUInt(&ok);
  return ok ? n : 0;
}

uint32_t TPublisherStd::Article(const QStringList& AEvenement) {
  return AEvenement.isEmpty() ? 0 : QuelArticle(AEvenement[0]);
}

TypeOperation TPublisherStd::OpEtArticle(const QStringList& AEvenement, uint32_t& AArticle) {
  AArticle = AEvenement.size() >= 2 ? QuelArticle(AEvenement[1]) : 0;
  return AEvenement.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(AEvenement[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(const QStringList& AEvenement, uint32_t& AArticle, QString& ANomTable) {
  ANomTable = AEvenement.isEmpty() ? QString() : AEvenement[0];
  AArticle = AEvenement.size() >= 3 ? QuelArticle(AEvenement[2]) : 0;
  return AEvenement.size() >= 2 ? QuelleOperation(AEvenement[1]) : TypeOperation::cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(const QStringList& AEvenement, QString& ANomParametre) {
  ANomParametre = AEvenement.size() >= 2 ? AEvenement[1] : QString();
  return AEvenement.isEmpty() ? TypeOperation::cNotifGenerique : QuelleOperation(AEvenement[0]);
}

// --- TPublisherParametresBase

QStringList TPublisherParametresBase::EvenementParametreBase(const TObject* AParametreBase, TypeOperation AOperation,
                                                             const QString& ANomParametre) {
  QStringList chemin{cEvenementParametresBase, AParametreBase ? AParametreBase->ClassName() : QString()};
  if (AOperation != TypeOperation::cNotifGenerique) {
    chemin << TexteOperation(AOperation);
    if (!ANomParametre.isEmpty()) chemin << ANomParametre;
  }
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TObject* AParametreBase, TypeOperation AOperation,
                                                     const QString& ANomParametre, void* AArg) {
  Notifier(EvenementParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              const TObject* AParametreBase,
                                                              const QString& ANomParametre, TypeOperation AOperation) {
  return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(AParametreBase, AOperation, ANomParametre), ACallback);
}

}  // namespace kvo
