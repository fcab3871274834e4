#pragma once
// Value methods: for each simple type, one struct of class operations that
// resets a value, tests it for the null value, compares two values, traces
// one, moves one through a formatter and declares the type's
// meta-information. Typed arrays, typed parameters and field descriptors
// take the struct as a template parameter and never ask the type itself:
//
//   template <class M> void Trier(std::vector<typename M::TypeValeur>& v) {
//     std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return M::Comparer(a, b, 0, nullptr) < 0; });
//   }
//   Trier<TMethodesCardinal>(cardinaux);
//
// Every comparison answers -1, 0 or 1; AMode 1 reverses the order (durations
// ignore it); AParam is passed along unused.
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/objects/Domaine.h"
#include "core/objects/Duree.h"
#include "core/objects/Formatter.h"
#include "core/objects/MetaInfo.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Trace.h"
#include "core/rtl/DateTime.h"

namespace kvo {

// -2..2; the comparisons here answer -1, 0 or 1.
using TypeResultatComparaison = int32_t;

// --- comparison of objects

KVO_INTERFACE(IComparable, IInterface, "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}")
  virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
  KVO_CLASS(TCustomComparable, TObjetInterfacable)
  KVO_IMPLEMENTS(IComparable)

 public:
  using TObjetInterfacable::TObjetInterfacable;

  static bool EstComparable(TObject* AInstance);
  // The first instance's ComparerAvec when it is comparable, else the second
  // one's negated, else the order of the two addresses (reversed by AMode 1).
  static TypeResultatComparaison ComparerInstances(TObject* AInstance1, TObject* AInstance2, int32_t AMode);

 protected:
  ~TCustomComparable() override = default;
};

// --- value methods

struct TCustomMethodes {
  // -1, 0, 1 from an order, reversed when AMode is 1.
  template <class T>
  static TypeResultatComparaison Ordonner(const T& A1, const T& A2, int32_t AMode) {
    const TypeResultatComparaison r = A1 < A2 ? -1 : (A2 < A1 ? 1 : 0);
    return AMode == 1 ? -r : r;
  }
  static TypeResultatComparaison AppliquerMode(TypeResultatComparaison AResultat, int32_t AMode) {
    return AMode == 1 ? -AResultat : AResultat;
  }
  // Equal when they differ by at most max(ATolerance x min(|a|, |b|),
  // ATolerance). A NaN (the null value) comes before every number and
  // equals another NaN, so sorting stays a total order.
  static TypeResultatComparaison ComparerReelsTolerant(double A1, double A2, double ATolerance);

  // The trace of one value: paragraph "Donnee" named ALibelle, the attribute
  // "Valeur" (hidden as "***" when ASensible), what AContenu traces inside
  // the paragraph, and the paragraph end. The default tracer when ATraceur
  // is nil.
  static QString TracerDonnee(const QString& ALibelle, const QString& AValeur, TCustomTraceur* ATraceur,
                              bool ASensible,
                              const std::function<QString(TCustomTraceur*)>& AContenu = nullptr);
  static TCustomTraceur* TraceurOuDefaut(TCustomTraceur* ATraceur);
  static IPtr<IMetaInfo> MetaInfoType(const TGUID& AGuid, const QString& ANom,
                                      std::initializer_list<QString> AAlias = {});
};

// Defaults: Vider zeroes the value, nothing is null.
template <class T>
struct TMethodes : TCustomMethodes {
  using TypeValeur = T;
  static void Vider(TypeValeur& AValeur, bool) { AValeur = TypeValeur{}; }
  static bool EstValeurNulle(const TypeValeur&) { return false; }
};

struct TMethodesBooleen : TMethodes<bool> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode, TObject* AParam);
  static QString Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur, bool ASensible = false);
  static void Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation AFormat);
  static TypeValeur Deserialiser(IFormatter* AFormateur, TFormatSerialisation AFormat);
};

struct TMethodesCardinal : TMethodes<uint32_t> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode, TObject* AParam);
  static QString Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur, bool ASensible = false);
  static void Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation AFormat);
  static TypeValeur Deserialiser(IFormatter* AFormateur, TFormatSerialisation AFormat);
};

// NaN is null; Vider gives 0.0, which is not.
struct TMethodesDateTime : TMethodes<TDateTime> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(const TypeValeur& AValeur);
  static TypeResultatComparaison Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode, TObject* AParam);
  static QString Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur, bool ASensible = false);
  static void Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation AFormat);
  static TypeValeur Deserialiser(IFormatter* AFormateur, TFormatSerialisation AFormat);
};

// One instance per type (the specialisations below); each named member
// (TMethodesInt64 ...) derives from its instance and adds nothing.
template <class T>
struct TMethodesValeur;

#define KVO_METHODES_VALEUR_OPERATIONS                                                                           \
  static IPtr<IMetaInfo> DeclarerMetaInfo();                                                                    \
  static void Vider(TypeValeur& AValeur, bool ALiberer);                                                        \
  static bool EstValeurNulle(const TypeValeur& AValeur);                                                        \
  static TypeResultatComparaison Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,            \
                                          TObject* AParam);                                                     \
  static QString Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur, bool ASensible = false); \
  static void Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation AFormat);      \
  static TypeValeur Deserialiser(IFormatter* AFormateur, TFormatSerialisation AFormat);

// NaN is null; the tolerant duration order, whatever AMode.
template <>
struct TMethodesValeur<TypeDuree> : TCustomMethodes {
  using TypeValeur = TypeDuree;
  KVO_METHODES_VALEUR_OPERATIONS
};
template <>
struct TMethodesValeur<int64_t> : TCustomMethodes {
  using TypeValeur = int64_t;
  KVO_METHODES_VALEUR_OPERATIONS
};
template <>
struct TMethodesValeur<int32_t> : TCustomMethodes {
  using TypeValeur = int32_t;
  KVO_METHODES_VALEUR_OPERATIONS
};
// Counted references; ordered by address.
template <>
struct TMethodesValeur<IPtr<IInterface>> : TCustomMethodes {
  using TypeValeur = IPtr<IInterface>;
  KVO_METHODES_VALEUR_OPERATIONS
};
// Vider frees the object first when ALiberer; ordered by
// TCustomComparable::ComparerInstances. Deserialiser answers a new object the
// caller owns.
template <>
struct TMethodesValeur<TObject*> : TCustomMethodes {
  using TypeValeur = TObject*;
  KVO_METHODES_VALEUR_OPERATIONS
};
// NaN is null; equal within 1e-12 relative.
template <>
struct TMethodesValeur<double> : TCustomMethodes {
  using TypeValeur = double;
  KVO_METHODES_VALEUR_OPERATIONS
};
// NaN is null; equal within 1e-4 relative; travels widened to 8 bytes.
template <>
struct TMethodesValeur<float> : TCustomMethodes {
  using TypeValeur = float;
  KVO_METHODES_VALEUR_OPERATIONS
};
// Empty is null; French collation ignoring case.
template <>
struct TMethodesValeur<QString> : TCustomMethodes {
  using TypeValeur = QString;
  KVO_METHODES_VALEUR_OPERATIONS
};
// Null when no week of 1..52 is held. Ordered by the 8 bytes read as a signed
// Int64, larger first (the type's declared comparer orders the other way).
template <>
struct TMethodesValeur<TypeDomaine> : TCustomMethodes {
  using TypeValeur = TypeDomaine;
  KVO_METHODES_VALEUR_OPERATIONS
};
// Nil is null; ordered by class name ignoring case.
template <>
struct TMethodesValeur<TClass> : TCustomMethodes {
  using TypeValeur = TClass;
  KVO_METHODES_VALEUR_OPERATIONS
};

#undef KVO_METHODES_VALEUR_OPERATIONS

struct TMethodesDuree : TMethodesValeur<TypeDuree> {};
struct TMethodesInt64 : TMethodesValeur<int64_t> {};
struct TMethodesInteger : TMethodesValeur<int32_t> {};
struct TMethodesInterface : TMethodesValeur<IPtr<IInterface>> {};
struct TMethodesObject : TMethodesValeur<TObject*> {};
struct TMethodesReal : TMethodesValeur<double> {};
struct TMethodesSingle : TMethodesValeur<float> {};
struct TMethodesString : TMethodesValeur<QString> {};
struct TMethodesClass : TMethodesValeur<TClass> {};
// Week sets have no named member: TMethodesDomaine is the unrelated struct
// of domain operations.
using TMethodesValeurDomaine = TMethodesValeur<TypeDomaine>;

// Declares the meta-information of every value type.
void InitialiserModule_MethodesValeurs();

}  // namespace kvo
