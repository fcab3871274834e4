#pragma once
// The least of the base's forecast settings block that the shared tables
// read: the default numbers of pupils per class and per group. A change is
// announced on the base's publisher; the full block (its commands) comes
// with the settings subsystem.
#include <QString>
#include <cstdint>

#include "core/objects/ParametresBase.h"

namespace kvo {

class TParametresPrevisionnel : public TParametresBase {
  KVO_CLASS(TParametresPrevisionnel, TParametresBase)

 public:
  TParametresPrevisionnel() { Initialiser(); }
  // 30 pupils per class, 15 per group.
  void Initialiser() override {
    FNombreElevesParClasseParDefaut = 30;
    FNombreElevesParGroupeParDefaut = 15;
  }
  void TraiterCommandeModification(int32_t, TDictionnaireParametres*) override {}

  // Announced only when the value changes.
  void SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
    if (AValeur == FNombreElevesParClasseParDefaut) return;
    FNombreElevesParClasseParDefaut = AValeur;
    NotifierModification(QStringLiteral("NombreElevesParClasseParDefaut"));
  }
  void SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
    if (AValeur == FNombreElevesParGroupeParDefaut) return;
    FNombreElevesParGroupeParDefaut = AValeur;
    NotifierModification(QStringLiteral("NombreElevesParGroupeParDefaut"));
  }

  uint32_t FNombreElevesParClasseParDefaut = 30;
  uint32_t FNombreElevesParGroupeParDefaut = 15;

 protected:
  ~TParametresPrevisionnel() override = default;
};

}  // namespace kvo
