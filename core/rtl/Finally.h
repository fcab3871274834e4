#pragma once
// try ... finally: a scope guard that runs its action when the scope ends,
// whether normally or by an exception.
//
//   EntrerSectionCritique();
//   auto fin = Finally([] { SortirSectionCritique(); });
#include <utility>

namespace kvo {

template <class F>
class [[nodiscard]] TFinally {
 public:
  explicit TFinally(F AAction) : FAction(std::move(AAction)) {}
  TFinally(const TFinally&) = delete;
  TFinally& operator=(const TFinally&) = delete;
  ~TFinally() noexcept(noexcept(std::declval<F&>()())) {
    if (FActif) FAction();
  }
  void Annuler() { FActif = false; }

 private:
  F FAction;
  bool FActif = true;
};

template <class F>
TFinally<F> Finally(F AAction) {
  return TFinally<F>(std::move(AAction));
}

}  // namespace kvo
