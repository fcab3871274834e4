#pragma once
// The least of the base's forecast settings block that the shared tables
// read: the default numbers of pupils per class and per group.
#include <cstdint>

#include "core/rtl/Object.h"

namespace kvo {

class TParametresPrevisionnel : public TObject {
  KVO_CLASS(TParametresPrevisionnel, TObject)

 public:
  TParametresPrevisionnel() { Initialiser(); }
  void Initialiser() {
    FNombreElevesParClasseParDefaut = 30;
    FNombreElevesParGroupeParDefaut = 15;
  }
  void SetNombreElevesParClasseParDefaut(uint32_t AValeur) { FNombreElevesParClasseParDefaut = AValeur; }
  void SetNombreElevesParGroupeParDefaut(uint32_t AValeur) { FNombreElevesParGroupeParDefaut = AValeur; }

  uint32_t FNombreElevesParClasseParDefaut = 30;
  uint32_t FNombreElevesParGroupeParDefaut = 15;

 protected:
  ~TParametresPrevisionnel() override = default;
};

}  // namespace kvo
