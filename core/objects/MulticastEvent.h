#pragma once
// Multicast events: a list of method handlers of one signature, called
// together. An event signature is a tag type naming its handler signature:
//
//   struct TNotifFermetureApplication { using Signature = void(TObject* ASender); };
//   TMulticastEvent<TNotifFermetureApplication>& e = manager.Event<TNotifFermetureApplication>();
//   e.Add({this, &TFiche::SurFermeture});
//   e.Invoke(sender);
//
// A TMethod type is its own tag: TMulticastEvent<TNotifyEvent>.
//
// Invoke calls the handlers registered when it starts, in order. A handler may
// add or remove handlers while it runs: an added handler waits for the next
// invocation, a removed one that has not been called yet is skipped (its
// object may be gone).
#include <algorithm>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/rtl/Method.h"
#include "core/rtl/Object.h"

namespace kvo {

namespace detail {
template <class Tag>
struct SignatureEvenement {
  using Type = typename Tag::Signature;
};
template <class Sig>
struct SignatureEvenement<TMethod<Sig>> {
  using Type = Sig;
};
}  // namespace detail

// The part of an event that does not depend on its signature.
class TMulticastEventBase : public TObject {
  KVO_CLASS(TMulticastEventBase, TObject)

 public:
  // While disabled (more Disable than Enable calls), Invoke calls nothing.
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }  // calls are expected to pair
  int32_t DisableCount() const { return FDisableCount; }

 protected:
  TMulticastEventBase() = default;
  ~TMulticastEventBase() override = default;

  int32_t FDisableCount = 0;
  // Every handler added gets the next serial number, so the list stays sorted
  // by serial and an invocation can tell whether a handler of its snapshot is
  // still registered.
  uint64_t FSerialSuivant = 0;
};

template <class Tag, class Sig = typename detail::SignatureEvenement<Tag>::Type>
class TMulticastEvent;

template <class Tag, class... A>
class TMulticastEvent<Tag, void(A...)> : public TMulticastEventBase {
  KVO_CLASS(TMulticastEvent, TMulticastEventBase)

 public:
  using THandler = TMethod<void(A...)>;

  TMulticastEvent() = default;

  // Appends the handler; the same handler added twice is called twice.
  void Add(const THandler& AMethod) { FHandlers.push_back({AMethod, FSerialSuivant++}); }

  // Position of the first handler with the same object and method, else -1.
  int32_t IndexOf(const THandler& AMethod) const {
    for (std::size_t i = 0; i < FHandlers.size(); ++i)
      if (FHandlers[i].Methode == AMethod) return int32_t(i);
    return -1;
  }

  // Removes the first such handler; answers its former position, else -1.
  int32_t Remove(const THandler& AMethod) {
    int32_t i = IndexOf(AMethod);
    if (i >= 0) FHandlers.erase(FHandlers.begin() + i);
    return i;
  }

  int32_t Count() const { return int32_t(FHandlers.size()); }

  // Calls every handler with the same arguments; a handler's exception stops
  // the call and reaches the caller.
  void Invoke(A... AArgs) {
    if (FDisableCount > 0 || FHandlers.empty()) return;
    const std::vector<TEntree> instantane = FHandlers;
    for (const TEntree& e : instantane) {
      if (!EncoreInscrit(e.Serial)) continue;
      e.Methode(AArgs...);
    }
  }

 protected:
  ~TMulticastEvent() override = default;

 private:
  struct TEntree {
    THandler Methode;
    uint64_t Serial;
  };

  bool EncoreInscrit(uint64_t ASerial) const {
    auto it = std::lower_bound(FHandlers.begin(), FHandlers.end(), ASerial,
                               [](const TEntree& e, uint64_t s) { return e.Serial < s; });
    return it != FHandlers.end() && it->Serial == ASerial;
  }

  std::vector<TEntree> FHandlers;
};

// One event per signature, created on first request and owned by the manager.
class TMulticastEventsManager : public TObject {
  KVO_CLASS(TMulticastEventsManager, TObject)

 public:
  TMulticastEventsManager() = default;

  // The event of signature Tag; never nil.
  template <class Tag>
  TMulticastEvent<Tag>& Event() {
    Owned<TMulticastEventBase>& e = FMultiCastEventDict[std::type_index(typeid(Tag))];
    if (!e) e.reset(Create<TMulticastEvent<Tag>>());
    return static_cast<TMulticastEvent<Tag>&>(*e);
  }

 protected:
  ~TMulticastEventsManager() override = default;

 private:
  std::unordered_map<std::type_index, Owned<TMulticastEventBase>> FMultiCastEventDict;
};

}  // namespace kvo
