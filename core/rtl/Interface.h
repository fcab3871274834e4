#pragma once
// Interfaces with GUIDs and reference counts.
//
// An interface is an abstract struct that inherits its parent interface
// virtually (KVO_INTERFACE), so an object has one sub-object per interface and
// the root object's QueryInterface/AddRef/Release are the only overriders.
// Interface variables are IPtr<I>: copying adds a reference, destroying
// releases it. A class lists the interfaces it adds with KVO_IMPLEMENTS.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/rtl/Guid.h"

namespace kvo {

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = int32_t(0x80004002u);

struct IInterface {
  static constexpr TGUID IID = "{00000000-0000-0000-C000-000000000046}"_guid;
  static constexpr const char* InterfaceName = "IInterface";
  using ParentInterface = void;
  // On S_OK *AObj holds a counted reference to the interface asked for.
  virtual int32_t QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() noexcept = 0;

 protected:
  ~IInterface() = default;  // never deleted through an interface
};
using IUnknown = IInterface;

template <class I>
concept Interface = requires {
  { I::IID } -> std::convertible_to<TGUID>;
} && std::derived_from<I, IInterface>;

// An interface variable.
template <class I>
class IPtr {
 public:
  IPtr() = default;
  IPtr(std::nullptr_t) {}
  IPtr(I* AIntf) : p_(AIntf) {
    if (p_) p_->AddRef();
  }
  IPtr(const IPtr& o) : IPtr(o.p_) {}
  IPtr(IPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class J>
    requires std::derived_from<J, I>
  IPtr(const IPtr<J>& o) : IPtr(static_cast<I*>(o.get())) {}
  template <class J>
    requires std::derived_from<J, I>
  IPtr(IPtr<J>&& o) noexcept : p_(o.Detacher()) {}
  ~IPtr() { reset(); }

  IPtr& operator=(const IPtr& o) {
    IPtr(o).swap(*this);
    return *this;
  }
  IPtr& operator=(IPtr&& o) noexcept {
    IPtr(std::move(o)).swap(*this);
    return *this;
  }
  IPtr& operator=(I* AIntf) {
    IPtr(AIntf).swap(*this);
    return *this;
  }
  IPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Takes over a reference already counted (the result of QueryInterface).
  static IPtr Adopter(I* AIntf) {
    IPtr r;
    r.p_ = AIntf;
    return r;
  }
  // Gives up the reference without releasing it.
  I* Detacher() noexcept { return std::exchange(p_, nullptr); }

  void reset() noexcept {
    if (I* p = std::exchange(p_, nullptr)) p->Release();
  }
  void swap(IPtr& o) noexcept { std::swap(p_, o.p_); }
  I* get() const { return p_; }
  I* operator->() const { return p_; }
  I& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Pointer identity of this interface (same sub-object); for object identity
  // across interfaces use MemeObjet.
  friend bool operator==(const IPtr& a, const IPtr& b) { return a.p_ == b.p_; }
  friend bool operator==(const IPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  I* p_ = nullptr;
};

// QueryInterface through any interface: nil when the object lacks J.
template <Interface J, class I>
IPtr<J> Supports(const IPtr<I>& AIntf) {
  void* obj = nullptr;
  if (AIntf && AIntf->QueryInterface(J::IID, &obj) == S_OK) return IPtr<J>::Adopter(static_cast<J*>(obj));
  return {};
}
template <Interface J, class I>
  requires std::derived_from<I, IInterface>
IPtr<J> Supports(I* AIntf) {
  void* obj = nullptr;
  if (AIntf && AIntf->QueryInterface(J::IID, &obj) == S_OK) return IPtr<J>::Adopter(static_cast<J*>(obj));
  return {};
}
template <Interface J, class I>
bool Supports(const IPtr<I>& AIntf, IPtr<J>& AResultat) {
  AResultat = Supports<J>(AIntf);
  return bool(AResultat);
}

[[noreturn]] void LeverInterfaceNonSupportee();

// The "as" cast: raises EIntfCastError "Interface non supportée" when absent.
template <Interface J, class I>
IPtr<J> As(const IPtr<I>& AIntf) {
  if (!AIntf) return {};
  IPtr<J> r = Supports<J>(AIntf);
  if (!r) LeverInterfaceNonSupportee();
  return r;
}

// Identity of the objects behind two interfaces: compares their canonical
// IInterface (answered by QueryInterface(IInterface::IID)).
bool MemeObjet(IInterface* A, IInterface* B);
IPtr<IInterface> Canonique(IInterface* A);

namespace detail {
// Walks I, then its parent chain up to IInterface, answering the sub-object of
// the one whose IID matches.
template <class Self, class I>
bool ChercherChaine(Self* ASelf, const TGUID& AIID, void** AObj) {
  if (AIID == I::IID) {
    I* intf = static_cast<I*>(ASelf);
    intf->AddRef();
    *AObj = intf;
    return true;
  }
  if constexpr (!std::is_void_v<typename I::ParentInterface>)
    return ChercherChaine<Self, typename I::ParentInterface>(ASelf, AIID, AObj);
  else
    return false;
}
template <class Self, class... Is>
bool ChercherInterfaces(Self* ASelf, const TGUID& AIID, void** AObj) {
  return (ChercherChaine<Self, Is>(ASelf, AIID, AObj) || ...);
}
}  // namespace detail

}  // namespace kvo

// Opens an interface declaration; the author writes the methods and "};".
#define KVO_INTERFACE(Name, Parent, GuidText)                       \
  struct Name : virtual Parent {                                    \
    static constexpr ::kvo::TGUID IID = ::kvo::operator""_guid(GuidText, sizeof(GuidText) - 1); \
    static constexpr const char* InterfaceName = #Name;             \
    using ParentInterface = Parent;

// Inside a class body, after KVO_CLASS: the interfaces this class adds. Its
// interface table answers them and their parents, then asks the parent class.
// A class that looks further (extensions) uses KVO_INTERFACE_TABLE, which only
// defines ChercherDansTable, and writes its own ChercherInterface around it.
#define KVO_INTERFACE_TABLE(...)                                                           \
 public:                                                                                   \
  bool ChercherDansTable(const ::kvo::TGUID& AIID, void** AObj) {                          \
    using Self = std::remove_pointer_t<decltype(this)>;                                    \
    if (::kvo::detail::ChercherInterfaces<Self, __VA_ARGS__>(this, AIID, AObj)) return true; \
    return inherited::ChercherInterface(AIID, AObj);                                       \
  }                                                                                        \
                                                                                           \
 private:

#define KVO_IMPLEMENTS(...)                                                                \
  KVO_INTERFACE_TABLE(__VA_ARGS__)                                                         \
 public:                                                                                   \
  bool ChercherInterface(const ::kvo::TGUID& AIID, void** AObj) override {                 \
    return ChercherDansTable(AIID, AObj);                                                  \
  }                                                                                        \
                                                                                           \
 private:
