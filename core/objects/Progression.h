#pragma once
// The wait window through which long flows (loading, saving, compacting a
// base) report their progress. Every caller skips the calls when it was given
// no window, so a nil IProgression* means "no progress shown".
//
//   if (AProgression) {
//     AProgression->SetChangeTitre(Format(QStringLiteral("Lecture de la base %s"), {nom}));
//     AProgression->SetValeurMax(n);
//     AProgression->Afficher();
//   }
#include <QString>

#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TVHPatienceOption, uint8_t, poAvecBoutonAnnuler, poProgressionSansFin, poAvecTemps)
using TVHPatienceOptions = TSet<TVHPatienceOption, 0, 7>;

KVO_INTERFACE(IProgression, IInterface, "{5B0D8E61-3C7A-4F3E-9A52-6E1D2C4B7A90}")
  virtual void SetChangeTitre(const QString& ATexte) = 0;
  virtual void SetValeur(int32_t AValeur) = 0;
  virtual void SetValeurMax(int32_t AValeur) = 0;
  virtual void Progresser() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  virtual TVHPatienceOptions GetOptions() = 0;
  virtual void SetOptions(TVHPatienceOptions AOptions) = 0;
};

}  // namespace kvo
