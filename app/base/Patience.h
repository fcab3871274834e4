#pragma once
// The wait window of the long commands on a base (save, open, create): a
// window showing a text, given to the base operations as their progression.
// The graphical level registers the maker (IFabriquePatience); without one
// the window is silent. Release it on every path:
//
//   IPtr<IProgression> patience;
//   CreerPatience(TraduireCle("WinReseau/EnregistrementEnCours"), {}, true, patience);
//   auto fin = Finally([&] { LibererPatience(patience); });
//   patience->SetChangeTitre(TraduireCle("WinReseau/EnregistrementParametresUtil"));
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Progression.h"

namespace kvo {

KVO_INTERFACE(IFabriquePatience, IInterface, "{2A9CAE42-D844-449D-BE8F-D21F0C46E751}")
  // A new window with its text and options, not shown yet.
  virtual IPtr<IProgression> CreerPatience(const QString& ATexte, TVHPatienceOptions AOptions) = 0;
};

inline IPtr<IFabriquePatience> GetFabriquePatience() { return ExtensionDe<IFabriquePatience>(); }

// A new wait window in APatience, shown when AAfficher.
void CreerPatience(const QString& ATexte, TVHPatienceOptions AOptions, bool AAfficher, IPtr<IProgression>& APatience);
// Hides and releases it; APatience is cleared. Nothing for nil.
void LibererPatience(IPtr<IProgression>& APatience);

}  // namespace kvo
