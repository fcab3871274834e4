#pragma once
// Default type services: for a field's type, its comparer, serialiser and text
// form, worked out once per type and cached for the run. A type's attributes
// (AttributsType.h) win; otherwise the comparer and the serialiser follow the
// kind of the type.
//
//   TComparateur_ c = ComparateurParDefaut(TypeInfo<uint16_t>(), 2);   // ComparerWord
#include <memory>
#include <unordered_map>

#include "core/objects/AttributsType.h"

namespace kvo {

// A process-wide cache from a type's information to a value worked out by
// CalculerInfo (nil answers are cached too). The caches live from the start
// of their unit to its end and never forget a type.
template <class T>
class TSingletonInfosGlobales {
 public:
  virtual ~TSingletonInfosGlobales() = default;

  T GetInfo(const TTypeInfo* AInfos, int32_t ASize) {
    auto it = FInfos.find(AInfos);
    if (it != FInfos.end()) return it->second;
    T info = CalculerInfo(AInfos, ASize);
    FInfos.emplace(AInfos, info);
    return info;
  }

 protected:
  virtual T CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) = 0;

 private:
  std::unordered_map<const TTypeInfo*, T> FInfos;
};

// The DefaultComparer attribute, else by kind: 1-, 2- and 4-byte integers
// (signed or not, by their ordinal type), characters, 1-byte enumerations
// and sets, doubles (tolerant), short strings and strings (French collation,
// case ignored). Other kinds and sizes have none.
class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_> {
 public:
  static TInfosGlobalesComparateurs& Instance();

 protected:
  TComparateur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) override;
};

// The DefaultSerializer attribute, else by kind through TBaseSerialiseur.
class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_> {
 public:
  static TInfosGlobalesSerialiseurs& Instance();

 protected:
  TSerialiseur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) override;
};

// The DefaultStringRepr attribute only.
class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl> {
 public:
  static TInfosGlobalesStringRepr& Instance();

 protected:
  TClassStringReprDecl CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) override;
};

TComparateur_ ComparateurParDefaut(const TTypeInfo* AInfos, int32_t ASize);
TSerialiseur_ SerialiseurParDefaut(const TTypeInfo* AInfos, int32_t ASize);
TClassStringReprDecl StringReprParDefaut(const TTypeInfo* AInfos, int32_t ASize);

void InitialiserModule_InfosGlobales();
void FinaliserModule_InfosGlobales();

}  // namespace kvo
