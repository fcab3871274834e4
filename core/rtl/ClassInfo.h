#pragma once
// Class references: one TClassInfo per class, holding the class name exactly as
// it is written in files, and the parent class. KVO_CLASS declares it.
#include <QString>
#include <type_traits>

namespace kvo {

class TClassInfo {
 public:
  using TFinaliseur = void (*)();
  constexpr TClassInfo(const char* ANom, const TClassInfo* AParent, TFinaliseur AFinaliseur = nullptr)
      : FNom(ANom), FParent(AParent), FFinaliseur(AFinaliseur) {}
  virtual ~TClassInfo() = default;
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const char* Nom() const { return FNom; }
  QString ClassName() const { return QString::fromLatin1(FNom); }
  const TClassInfo* Parent() const { return FParent; }
  // The class operation that frees the class's process-wide instance (class
  // singletons), nil for ordinary classes.
  TFinaliseur Finaliseur() const { return FFinaliseur; }
  bool InheritsFrom(const TClassInfo& AClasse) const {
    for (const TClassInfo* c = this; c; c = c->FParent)
      if (c == &AClasse) return true;
    return false;
  }

 private:
  const char* FNom;
  const TClassInfo* FParent;
  TFinaliseur FFinaliseur;
};

using TClass = const TClassInfo*;

namespace detail {
template <class T>
constexpr TClassInfo::TFinaliseur FinaliseurDe() {
  if constexpr (requires { T::FinaliserClasse(); })
    return &T::FinaliserClasse;
  else
    return nullptr;
}
}  // namespace detail

}  // namespace kvo

// Inside a class body: class information, ClassType() and `inherited`.
// Leaves the access at private. A class that needs a richer metaclass (virtual
// class methods) uses KVO_CLASS_META with its own TClassInfo descendant, whose
// constructor takes (name, parent, finaliser).
#define KVO_CLASS_META(Name, Parent, MetaClass)                                                  \
 public:                                                                                         \
  using inherited = Parent;                                                                      \
  static const MetaClass& StaticClass() {                                                        \
    static const MetaClass info(#Name, &Parent::StaticClass(), ::kvo::detail::FinaliseurDe<Name>()); \
    return info;                                                                                 \
  }                                                                                              \
  const ::kvo::TClassInfo& ClassType() const override { return StaticClass(); }                  \
                                                                                                 \
 private:

#define KVO_CLASS(Name, Parent) KVO_CLASS_META(Name, Parent, ::kvo::TClassInfo)
