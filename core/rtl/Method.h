#pragma once
// TMethod<R(A...)>: a method pointer bound to its object ("procedure of
// object"): comparable by object and method, so handlers can be found and
// removed by identity. Lambdas have no identity: use std::function where
// nothing compares or removes the handler.
//
//   TNotifyEvent e(this, &TFiche::SurClic);   e(sender);   if (e == autre) ...
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kvo {

class TObject;

template <class Sig>
class TMethod;

template <class R, class... A>
class TMethod<R(A...)> {
 public:
  TMethod() = default;
  TMethod(std::nullptr_t) {}

  template <class C>
  TMethod(C* AObjet, R (C::*AMethode)(A...)) : FData(AObjet) {
    using Pm = R (C::*)(A...);
    static_assert(sizeof(Pm) <= sizeof(FCode), "member pointers are two words");
    std::memcpy(FCode.data(), &AMethode, sizeof(Pm));
    FThunk = [](void* AData, const std::byte* ACode, A... AArgs) -> R {
      Pm m;
      std::memcpy(&m, ACode, sizeof(Pm));
      return (static_cast<C*>(AData)->*m)(std::forward<A>(AArgs)...);
    };
  }
  template <class C>
  TMethod(const C* AObjet, R (C::*AMethode)(A...) const) : FData(const_cast<C*>(AObjet)) {
    using Pm = R (C::*)(A...) const;
    static_assert(sizeof(Pm) <= sizeof(FCode), "member pointers are two words");
    std::memcpy(FCode.data(), &AMethode, sizeof(Pm));
    FThunk = [](void* AData, const std::byte* ACode, A... AArgs) -> R {
      Pm m;
      std::memcpy(&m, ACode, sizeof(Pm));
      return (static_cast<const C*>(AData)->*m)(std::forward<A>(AArgs)...);
    };
  }

  R operator()(A... AArgs) const { return FThunk(FData, FCode.data(), std::forward<A>(AArgs)...); }
  // Assigned()
  explicit operator bool() const { return FThunk != nullptr; }
  void* Data() const { return FData; }

  friend bool operator==(const TMethod& a, const TMethod& b) {
    return a.FData == b.FData && a.FCode == b.FCode && (a.FThunk == nullptr) == (b.FThunk == nullptr);
  }

 private:
  void* FData = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> FCode{};
  R (*FThunk)(void*, const std::byte*, A...) = nullptr;
};

using TNotifyEvent = TMethod<void(TObject*)>;

}  // namespace kvo
