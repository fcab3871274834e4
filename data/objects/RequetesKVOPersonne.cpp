#include "data/objects/RequetesKVOPersonne.h"

#include "core/rtl/Strings.h"

namespace kvo {

uint32_t TRequetesKVOPersonne::NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) {
  return inherited::NombrePersonnelsDeVilleNumero(ANumeroVille) + NombrePresidentsDeVilleNumero(ANumeroVille) +
         NombreAutresParticipantsDeVilleNumero(ANumeroVille);
}

#define KVO_INFOS_DE(Suffixe, Table)                                                        \
  TypeInfosAdresse TRequetesKVOPersonne::InfosAdresse##Suffixe(uint32_t ANumero) {          \
    return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(Table, ANumero));               \
  }                                                                                         \
  TypeInfosTelephone TRequetesKVOPersonne::InfosTelephone##Suffixe(uint32_t ANumero) {      \
    return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(Table, ANumero));             \
  }                                                                                         \
  TypeInfosWeb TRequetesKVOPersonne::InfosWeb##Suffixe(uint32_t ANumero) {                  \
    return FRequetesCoordonnees->InfosWeb(CoordonneesDe(Table, ANumero));                   \
  }
KVO_INFOS_DE(AutreParticipantConseil, FXiAutreParticipantConseil)
KVO_INFOS_DE(PresidentConseil, FXiPresidentConseil)
KVO_INFOS_DE(Eleve, FXiEleve)
#undef KVO_INFOS_DE

bool TRequetesKVOPersonne::EleveAUnNumeroDePortable(uint32_t ANumero) {
  return !Trim(InfosTelephoneEleve(ANumero).NumeroTelPortable).isEmpty();
}

bool TRequetesKVOPersonne::EleveAUneAdresseMail(uint32_t ANumero) { return !Trim(InfosWebEleve(ANumero).Email).isEmpty(); }

}  // namespace kvo
