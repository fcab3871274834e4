#pragma once
// Windows and controls reached through interfaces: a Qt widget lives by its
// parent, not by references, so its interfaces count nothing. A widget class
// derives from TInterfacesWidget<itself, its interfaces...> and answers them.
//
//   class TGrille : public QWidget, public TInterfacesWidget<TGrille, IGrilleCours> { ... };
#include "core/rtl/Interface.h"

namespace kvo {

template <class Self, class... Is>
class TInterfacesWidget : public Is... {
 public:
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override {
    if (detail::ChercherInterfaces<Self, Is...>(static_cast<Self*>(this), AIID, AObj)) return S_OK;
    *AObj = nullptr;
    return E_NOINTERFACE;
  }
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }
};

}  // namespace kvo
