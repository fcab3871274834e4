#pragma once
// The network notifier of a base: it queues the modification commands handed
// to it and sends them to the peers asynchronously. Outside a network
// processing each command leaves at once; during one, the commands wait until
// the queue reaches the threshold, and then leave by batches (a batch of more
// than one travels as one composite notification). The end of the processing
// sends everything still queued.
//
//   TNetNotifiantReseau* n = Create<TNetNotifiantReseau>(3, 0, 2);
//   n->CommencerTraitementReseau();
//   n->AjouterCommandeModif(commande);   // the notifier owns it from now on
//   n->TerminerTraitementReseau();
#include <deque>

#include "core/persistence/OrdreReseau.h"

namespace kvo {

class TNetNotifiantReseau : public TObject {
  KVO_CLASS(TNetNotifiantReseau, TObject)

 public:
  TNetNotifiantReseau(int32_t ASeuil, int32_t AAutorisationsSpeciales, int32_t ANbNotifications);

  int32_t GetSeuil() const { return FSeuil; }
  // Ignored unless above 0; lowers the batch size to the new threshold.
  void SetSeuil(int32_t AValeur);
  int32_t GetNbNotifications() const { return FNbNotifications; }
  // Accepted only within 1..threshold.
  void SetNbNotifications(int32_t AValeur);
  int32_t GetAutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  bool GetTraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  int32_t NombreEnAttente() const { return int32_t(FBuffer.size()); }

  // Takes ownership of ACommande (nil is ignored).
  void AjouterCommandeModif(TCommandeReseau* ACommande);
  void CommencerTraitementReseau() { FTraitementReseauEnCours = true; }
  void TerminerTraitementReseau();

 protected:
  ~TNetNotifiantReseau() override;

 private:
  // 0: everything queued.
  void EnvoyerLot(int32_t ATaille);

  std::deque<TCommandeReseau*> FBuffer;
  int32_t FSeuil;
  int32_t FNbNotifications;
  int32_t FAutorisationsSpeciales;
  bool FTraitementReseauEnCours = false;
};

}  // namespace kvo
