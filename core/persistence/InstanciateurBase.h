#pragma once
// The builder of the bases of a product: for a base number it makes the base
// on disk and its database object, which the list of open bases then owns.
#include "core/rtl/Object.h"

namespace kvo {

class TNetBase;
class TBaseXi;

// One open base: its base on disk and its database object.
struct TypeCoupleBaseXiNetBase {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

class TCustomInstanciateurBase : public TObject {
  KVO_CLASS(TCustomInstanciateurBase, TObject)

 public:
  // Fills the pair of base number ANumero; what it puts there belongs to the
  // caller, also when it raises afterwards.
  virtual void InstancierBase(uint32_t ANumero, TypeCoupleBaseXiNetBase& ACouple) = 0;
  // The base shown to the user (nil when none).
  virtual TNetBase* NetBasePubliee() { return nullptr; }

 protected:
  ~TCustomInstanciateurBase() override = default;
};

}  // namespace kvo
