#include "core/containers/InfosGlobales.h"

namespace kvo {

namespace {
std::unique_ptr<TInfosGlobalesComparateurs> gComparateurs;
std::unique_ptr<TInfosGlobalesSerialiseurs> gSerialiseurs;
std::unique_ptr<TInfosGlobalesStringRepr> gStringRepr;

template <class C>
C& Singleton(std::unique_ptr<C>& ACache) {
  if (!ACache) ACache = std::make_unique<C>();  // also when asked before the unit starts
  return *ACache;
}

// Integers by their width and signedness: a comparer never reads past the field.
TComparateur_ ComparateurEntier(TOrdType AType) {
  switch (AType) {
    case TOrdType::otSByte: return &TBaseComparer::ComparerShortInt;
    case TOrdType::otUByte: return &TBaseComparer::ComparerByte;
    case TOrdType::otSWord: return &TBaseComparer::ComparerSmallInt;
    case TOrdType::otUWord: return &TBaseComparer::ComparerWord;
    case TOrdType::otSLong:
    case TOrdType::otULong: return &TBaseComparer::ComparerInteger;  // 32 bits compare signed
  }
  return nullptr;
}

TSerialiseur_ SerialiseurEntier(TOrdType AType) {
  switch (AType) {
    case TOrdType::otSByte: return TBaseSerialiseur::SerialiserShortInt;
    case TOrdType::otUByte: return TBaseSerialiseur::SerialiserByte;
    case TOrdType::otSWord: return TBaseSerialiseur::SerialiserSmallInt;
    case TOrdType::otUWord: return TBaseSerialiseur::SerialiserWord;
    case TOrdType::otSLong:
    case TOrdType::otULong: return TBaseSerialiseur::SerialiserInteger;
  }
  return nullptr;
}
}  // namespace

TInfosGlobalesComparateurs& TInfosGlobalesComparateurs::Instance() { return Singleton(gComparateurs); }
TInfosGlobalesSerialiseurs& TInfosGlobalesSerialiseurs::Instance() { return Singleton(gSerialiseurs); }
TInfosGlobalesStringRepr& TInfosGlobalesStringRepr::Instance() { return Singleton(gStringRepr); }

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) {
  if (!AInfos) return nullptr;
  if (const TAttributsType* a = AttributsType(AInfos); a && a->Comparateur) return a->Comparateur;
  using enum TTypeKind;
  switch (AInfos->Kind) {
    case tkInteger: return ComparateurEntier(AInfos->OrdType);
    case tkChar: return &TBaseComparer::ComparerAnsiChar;
    case tkWChar: return &TBaseComparer::ComparerChar;
    case tkEnumeration:
    case tkSet: return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case tkFloat: return AInfos->FloatType == TFloatType::ftDouble ? &TBaseComparer::ComparerReal : nullptr;
    case tkString: return &TBaseComparer::ComparerShortTexte;
    case tkUString:
    case tkWString: return &TBaseComparer::ComparerTexte;
    default: return nullptr;
  }
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) {
  if (!AInfos) return nullptr;
  if (const TAttributsType* a = AttributsType(AInfos); a && a->Serialiseur) return a->Serialiseur;
  using enum TTypeKind;
  switch (AInfos->Kind) {
    case tkInteger: return SerialiseurEntier(AInfos->OrdType);
    case tkWChar: return TBaseSerialiseur::SerialiserChar;
    case tkFloat: return AInfos->FloatType == TFloatType::ftDouble ? TBaseSerialiseur::SerialiserReal : nullptr;
    // the built-in one stores up to 255 characters: only for the full-size
    // short string (the others carry their own serialiser)
    case tkString: return ASize == 256 ? TBaseSerialiseur::SerialiserShortString : nullptr;
    case tkUString:
    case tkWString: return TBaseSerialiseur::SerialiserString;
    default: return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* AInfos, int32_t ASize) {
  const TAttributsType* a = AttributsType(AInfos);
  return a ? a->StringRepr : nullptr;
}

TComparateur_ ComparateurParDefaut(const TTypeInfo* AInfos, int32_t ASize) {
  return TInfosGlobalesComparateurs::Instance().GetInfo(AInfos, ASize);
}
TSerialiseur_ SerialiseurParDefaut(const TTypeInfo* AInfos, int32_t ASize) {
  return TInfosGlobalesSerialiseurs::Instance().GetInfo(AInfos, ASize);
}
TClassStringReprDecl StringReprParDefaut(const TTypeInfo* AInfos, int32_t ASize) {
  return TInfosGlobalesStringRepr::Instance().GetInfo(AInfos, ASize);
}

void InitialiserModule_InfosGlobales() {
  Singleton(gComparateurs);
  Singleton(gSerialiseurs);
  Singleton(gStringRepr);
}

void FinaliserModule_InfosGlobales() {
  gComparateurs.reset();
  gSerialiseurs.reset();
  gStringRepr.reset();
}

}  // namespace kvo
