#pragma once
// The connected user's manager, registered at start-up by the level that
// logs the user in. The base operations receive the user's kind and
// identifier (its per-user settings file is named after them); with no
// manager registered they receive 0 and 0, and the user may modify.
//
//   IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
//   base->SauvegarderInfosUtilisateurDansFichier(GenreUtilisateurConnecte(), IdentUtilisateurConnecte(), nullptr);
#include <cstdint>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IGestionUtilisateurConnecte, IInterface, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}")
  virtual uint8_t GetGenre() = 0;
  virtual uint32_t GetIdent() = 0;
  // The connection obtained by the logged-in user allows consultation only.
  virtual bool ConsultationSeulement() = 0;
};

// Nil when none is registered.
inline IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  return ExtensionDe<IGestionUtilisateurConnecte>();
}
inline uint8_t GenreUtilisateurConnecte() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetGenre() : 0;
}
inline uint32_t IdentUtilisateurConnecte() {
  IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte();
  return g ? g->GetIdent() : 0;
}

}  // namespace kvo
