#include "app/base/Fichier.h"

#include "app/base/VHPath.h"

namespace kvo {

void TFichier::SetCharge(bool AValeur) {
  if (AValeur == FCharge) return;
  FCharge = AValeur;
  if (!AValeur) FModifie = false;
  Signaler(OnCharge);
}

void TFichier::SetModifie(bool AValeur) {
  if (AValeur == FModifie) return;
  FModifie = AValeur;
  Signaler(OnModifie);
}

void TFichier::SetActive(bool AValeur) {
  if (AValeur == FActive) return;
  FActive = AValeur;
  Signaler(OnActive);
}

void TFichier::SetRepertoire(const QString& AValeur) {
  const QString r = TPath::ExcludeTrailingPathDelimiter(AValeur);
  if (r == FRepertoire) return;
  FRepertoire = r;
  Signaler(OnNomFichier);
}

void TFichier::SetNomFichier(const QString& AValeur) {
  if (AValeur == FNomFichier) return;
  FNomFichier = AValeur;
  Signaler(OnNomFichier);
}

}  // namespace kvo
