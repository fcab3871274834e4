#include "core/rtl/ObjectList.h"

#include <algorithm>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {
[[noreturn]] void IndiceHorsLimites(int32_t AIndex) {
  throw EListError(Format(MessageRtl(TMessageRtl::IndiceListeHorsLimites), {AIndex}));
}
}  // namespace

TObjectList::~TObjectList() { Clear(); }

TObject* TObjectList::Items(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) IndiceHorsLimites(AIndex);
  return FItems[size_t(AIndex)];
}

int32_t TObjectList::Add(TObject* AObjet) {
  FItems.push_back(AObjet);
  return Count() - 1;
}

int32_t TObjectList::IndexOf(const TObject* AObjet) const {
  auto it = std::find(FItems.begin(), FItems.end(), AObjet);
  return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
}

int32_t TObjectList::Remove(TObject* AObjet) {
  const int32_t i = IndexOf(AObjet);
  if (i >= 0) Delete(i);
  return i;
}

TObject* TObjectList::Extract(TObject* AObjet) {
  const int32_t i = IndexOf(AObjet);
  if (i < 0) return nullptr;
  FItems.erase(FItems.begin() + i);
  return AObjet;
}

void TObjectList::Delete(int32_t AIndex) {
  TObject* o = Items(AIndex);
  FItems.erase(FItems.begin() + AIndex);
  if (FOwnsObjects && o) o->Free();
}

void TObjectList::Clear() {
  // Taken out first: a destructor that looks at the list sees it consistent.
  std::vector<TObject*> items;
  items.swap(FItems);
  if (FOwnsObjects)
    for (TObject* o : items)
      if (o) o->Free();
}

IPtr<IInterface> TInterfaceList::Items(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) IndiceHorsLimites(AIndex);
  return FItems[size_t(AIndex)];
}

int32_t TInterfaceList::Add(IInterface* AItem) {
  FItems.emplace_back(AItem);
  return Count() - 1;
}

int32_t TInterfaceList::IndexOf(IInterface* AItem) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (MemeObjet(FItems[i].get(), AItem)) return int32_t(i);
  return -1;
}

int32_t TInterfaceList::Remove(IInterface* AItem) {
  const int32_t i = IndexOf(AItem);
  if (i >= 0) Delete(i);
  return i;
}

void TInterfaceList::Delete(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= Count()) IndiceHorsLimites(AIndex);
  IPtr<IInterface> item = std::move(FItems[size_t(AIndex)]);
  FItems.erase(FItems.begin() + AIndex);
}  // released after the list is consistent again

void TInterfaceList::Clear() {
  std::vector<IPtr<IInterface>> items;
  items.swap(FItems);
}

}  // namespace kvo
