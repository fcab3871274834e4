#pragma once
// TObject: root of every class. Objects are made only by Create<T>() (which
// runs AfterConstruction) and ended only by Free() (which runs
// BeforeDestruction): `new T` of a TObject descendant does not compile.
#include <QString>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "core/rtl/ClassInfo.h"
#include "core/rtl/Guid.h"

namespace kvo {

class TObject {
 public:
  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  QString ClassName() const { return ClassType().ClassName(); }
  bool InheritsFrom(const TClassInfo& AClasse) const { return ClassType().InheritsFrom(AClasse); }
  template <class T>
  bool Is() const { return InheritsFrom(T::StaticClass()); }

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // BeforeDestruction, then the destructor. Exceptions are logged and swallowed:
  // a destructor never raises.
  void Free() noexcept;

  // Looks an interface up in the class's own interface table (KVO_IMPLEMENTS);
  // on success *AObj holds a counted reference. The root has none.
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);

  // In-place construction for block allocators.
  static void* operator new(std::size_t, void* APlace) noexcept { return APlace; }
  static void operator delete(void*, void*) noexcept {}

 protected:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

 protected:
  // Destructors of descendants need it; only Free reaches it.
  static void operator delete(void* APtr) noexcept { ::operator delete(APtr); }

 private:
  static void* operator new(std::size_t ATaille) { return ::operator new(ATaille); }
  template <class T, class... A>
  friend T* Create(A&&... AArgs);
};

// The one way to make a TObject: construct, then AfterConstruction.
template <class T, class... A>
T* Create(A&&... AArgs) {
  T* o = new T(std::forward<A>(AArgs)...);
  try {
    o->AfterConstruction();
  } catch (...) {
    o->Free();
    throw;
  }
  return o;
}

struct FreeDeleter {
  void operator()(TObject* AObj) const noexcept {
    if (AObj) AObj->Free();
  }
};
// An owned field, freed with its owner.
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

template <class T>
void FreeAndNil(T*& AObj) noexcept {
  T* o = AObj;
  AObj = nullptr;
  if (o) o->Free();
}

}  // namespace kvo
