#pragma once
// TObjectList and TInterfaceList: the runtime's plain lists of objects and of
// interfaces, in insertion order. A TObjectList created owning frees its
// objects when they are removed (Remove, Delete, Clear) or when it is freed;
// Extract takes an object out without freeing it. A TInterfaceList holds a
// counted reference to each item; identity is the canonical IInterface.
#include <vector>

#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"

namespace kvo {

class TObjectList : public TObject {
  KVO_CLASS(TObjectList, TObject)

 public:
  explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool AValeur) { FOwnsObjects = AValeur; }

  int32_t Count() const { return int32_t(FItems.size()); }
  TObject* Items(int32_t AIndex) const;  // EListError out of range
  int32_t Add(TObject* AObjet);
  int32_t IndexOf(const TObject* AObjet) const;
  // Former position, -1 when absent; frees the object when owning.
  int32_t Remove(TObject* AObjet);
  // Takes the object out without freeing it; nil when absent.
  TObject* Extract(TObject* AObjet);
  void Delete(int32_t AIndex);
  void Clear();
  const std::vector<TObject*>& Elements() const { return FItems; }

 protected:
  ~TObjectList() override;

 private:
  bool FOwnsObjects;
  std::vector<TObject*> FItems;
};

class TInterfaceList : public TObject {
  KVO_CLASS(TInterfaceList, TObject)

 public:
  TInterfaceList() = default;

  int32_t Count() const { return int32_t(FItems.size()); }
  IPtr<IInterface> Items(int32_t AIndex) const;  // EListError out of range
  int32_t Add(IInterface* AItem);
  int32_t IndexOf(IInterface* AItem) const;
  // Former position, -1 when absent.
  int32_t Remove(IInterface* AItem);
  void Delete(int32_t AIndex);
  void Clear();

 protected:
  ~TInterfaceList() override = default;

 private:
  std::vector<IPtr<IInterface>> FItems;
};

}  // namespace kvo
