#include "core/persistence/NotifiantReseau.h"

#include "core/rtl/Finally.h"

namespace kvo {

TNetNotifiantReseau::TNetNotifiantReseau(int32_t ASeuil, int32_t AAutorisationsSpeciales, int32_t ANbNotifications)
    : FSeuil(ASeuil), FNbNotifications(ANbNotifications), FAutorisationsSpeciales(AAutorisationsSpeciales) {}

TNetNotifiantReseau::~TNetNotifiantReseau() {
  for (TCommandeReseau* o : FBuffer) o->Free();
}

void TNetNotifiantReseau::SetSeuil(int32_t AValeur) {
  if (AValeur <= 0) return;
  FSeuil = AValeur;
  if (FNbNotifications > FSeuil) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(int32_t AValeur) {
  if (AValeur > 0 && AValeur <= FSeuil) FNbNotifications = AValeur;
}

void TNetNotifiantReseau::AjouterCommandeModif(TCommandeReseau* ACommande) {
  if (!ACommande) return;
  FBuffer.push_back(ACommande);
  if (!FTraitementReseauEnCours)
    EnvoyerLot(1);
  else if (int32_t(FBuffer.size()) >= FSeuil)
    EnvoyerLot(FNbNotifications);
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  auto fin = Finally([this] { FTraitementReseauEnCours = false; });
  EnvoyerLot(0);
}

void TNetNotifiantReseau::EnvoyerLot(int32_t ATaille) {
  if (FBuffer.empty()) return;
  IPtr<IResultat> resultat;
  if (ATaille == 1) {
    // Out of the queue before it is sent, so that a failing send cannot free
    // it twice; freed whatever the send does.
    Owned<TCommandeReseau> ordre(FBuffer.front());
    FBuffer.pop_front();
    ordre->Executer(&TComportementAsynchrone::StaticClass(), FAutorisationsSpeciales, resultat);
    return;
  }
  Owned<TNotificationsReseau> lot(Create<TNotificationsReseau>(nullptr));
  const std::size_t n = (ATaille <= 0 || std::size_t(ATaille) > FBuffer.size()) ? FBuffer.size() : std::size_t(ATaille);
  for (std::size_t i = 0; i < n; ++i) {
    TCommandeReseau* o = FBuffer.front();
    FBuffer.pop_front();
    lot->AjouterSousCommande(o);
  }
  lot->Executer(&TComportementAsynchrone::StaticClass(), FAutorisationsSpeciales, resultat);
}

}  // namespace kvo
