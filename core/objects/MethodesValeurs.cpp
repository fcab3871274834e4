#include "core/objects/MethodesValeurs.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/objects/FormateursDuree.h"
#include "core/objects/MethodesDomaine.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

QString TexteReference(const void* AReference) {
  return QStringLiteral("$") + IntToHex(int64_t(reinterpret_cast<uintptr_t>(AReference)), 8);
}

template <class T>
T Lire(IFormatter* AFormateur, int32_t (IFormatterTypesSimples::*ALecture)(T&)) {
  T v{};
  (AFormateur->*ALecture)(v);
  return v;
}

// A double read from a stream may lie outside a float's range: converting it
// as is would be undefined, so it becomes the infinity of its sign.
float EnSingle(double AValeur) {
  if (std::isfinite(AValeur) && std::fabs(AValeur) > double(FLT_MAX))
    return AValeur < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  return float(AValeur);
}

}  // namespace

// --- TCustomComparable

bool TCustomComparable::EstComparable(TObject* AInstance) {
  return dynamic_cast<IComparable*>(AInstance) != nullptr;
}

TypeResultatComparaison TCustomComparable::ComparerInstances(TObject* AInstance1, TObject* AInstance2,
                                                             int32_t AMode) {
  if (auto* c = dynamic_cast<IComparable*>(AInstance1)) return c->ComparerAvec(AInstance2, AMode);
  if (auto* c = dynamic_cast<IComparable*>(AInstance2)) return -c->ComparerAvec(AInstance1, AMode);
  return TCustomMethodes::Ordonner(reinterpret_cast<uintptr_t>(AInstance1), reinterpret_cast<uintptr_t>(AInstance2),
                                   AMode);
}

// --- TCustomMethodes

TypeResultatComparaison TCustomMethodes::ComparerReelsTolerant(double A1, double A2, double ATolerance) {
  const bool nul1 = std::isnan(A1), nul2 = std::isnan(A2);
  if (nul1 || nul2) return nul1 == nul2 ? 0 : (nul1 ? -1 : 1);
  if (A1 == A2) return 0;  // equal infinities differ by NaN
  const double tolerance = std::max(std::min(std::fabs(A1), std::fabs(A2)) * ATolerance, ATolerance);
  if (std::fabs(A1 - A2) <= tolerance) return 0;
  return A1 < A2 ? -1 : 1;
}

TCustomTraceur* TCustomMethodes::TraceurOuDefaut(TCustomTraceur* ATraceur) {
  return ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
}

QString TCustomMethodes::TracerDonnee(const QString& ALibelle, const QString& AValeur, TCustomTraceur* ATraceur,
                                      bool ASensible, const std::function<QString(TCustomTraceur*)>& AContenu) {
  TCustomTraceur* t = TraceurOuDefaut(ATraceur);
  QString r = t->TracerDebutParagraphe(QStringLiteral("Donnee"), ALibelle);
  r += t->TracerAttribut(QStringLiteral("Valeur"), AValeur, ASensible);
  // A hidden value hides what it refers to as well.
  if (AContenu && !ASensible) r += AContenu(t);
  r += t->TracerFinParagraphe(QStringLiteral("Donnee"));
  return r;
}

IPtr<IMetaInfo> TCustomMethodes::MetaInfoType(const TGUID& AGuid, const QString& ANom,
                                              std::initializer_list<QString> AAlias) {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo(AGuid, ANom, m, AAlias);
  return m;
}

// --- Boolean

IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return MetaInfoType("{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, QStringLiteral("BOOLEAN"));
}
TypeResultatComparaison TMethodesBooleen::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                   TObject*) {
  return Ordonner(A1, A2, AMode);
}
QString TMethodesBooleen::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("BOOLEAN"), AValeur ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), ATraceur,
                      ASensible);
}
void TMethodesBooleen::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteBool(AValeur);
}
TMethodesBooleen::TypeValeur TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<bool>(AFormateur, &IFormatterTypesSimples::ReadBool);
}

// --- Cardinal

IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return MetaInfoType("{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid, QStringLiteral("CARDINAL"),
                      {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}
TypeResultatComparaison TMethodesCardinal::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                    TObject*) {
  return Ordonner(A1, A2, AMode);
}
QString TMethodesCardinal::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("CARDINAL"), QString::number(AValeur), ATraceur, ASensible);
}
void TMethodesCardinal::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteCardinal(AValeur);
}
TMethodesCardinal::TypeValeur TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<uint32_t>(AFormateur, &IFormatterTypesSimples::ReadCardinal);
}

// --- TDateTime

IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return MetaInfoType("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid, QStringLiteral("TDateTime"));
}
bool TMethodesDateTime::EstValeurNulle(const TypeValeur& AValeur) { return std::isnan(AValeur.Value); }
TypeResultatComparaison TMethodesDateTime::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                    TObject*) {
  return AppliquerMode(ComparerReelsTolerant(A1.Value, A2.Value, 1e-12), AMode);
}
QString TMethodesDateTime::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  QString texte;
  // A date outside the calendar (NaN included) cannot be written as one.
  try {
    texte = DateTimeToStr(AValeur);
  } catch (const EConvertError&) {
    texte = FloatToStr(AValeur.Value);
  }
  return TracerDonnee(QStringLiteral("TDateTime"), texte, ATraceur, ASensible);
}
void TMethodesDateTime::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteTDateTime(AValeur);
}
TMethodesDateTime::TypeValeur TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<TDateTime>(AFormateur, &IFormatterTypesSimples::ReadTDateTime);
}

// --- TypeDuree

IPtr<IMetaInfo> TMethodesValeur<TypeDuree>::DeclarerMetaInfo() {
  return MetaInfoType("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"_guid, QStringLiteral("TypeDuree"));
}
void TMethodesValeur<TypeDuree>::Vider(TypeValeur& AValeur, bool) { AValeur = TypeDuree(0.0); }
bool TMethodesValeur<TypeDuree>::EstValeurNulle(const TypeValeur& AValeur) { return AValeur.EstNulle(); }
TypeResultatComparaison TMethodesValeur<TypeDuree>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t,
                                                             TObject*) {
  return ComparerReelsTolerant(A1.FValeur, A2.FValeur, 1e-12);
}
QString TMethodesValeur<TypeDuree>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur,
                                           bool ASensible) {
  Owned<TFormateurDureePourDebogage> f(Create<TFormateurDureePourDebogage>());
  return TracerDonnee(QStringLiteral("TypeDuree"), f->DureeEnChaine(AValeur), ATraceur, ASensible);
}
void TMethodesValeur<TypeDuree>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteDouble(AValeur.FValeur);
}
TypeDuree TMethodesValeur<TypeDuree>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return TypeDuree(Lire<double>(AFormateur, &IFormatterTypesSimples::ReadDouble));
}

// --- Int64

IPtr<IMetaInfo> TMethodesValeur<int64_t>::DeclarerMetaInfo() {
  return MetaInfoType("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid, QStringLiteral("INT64"));
}
void TMethodesValeur<int64_t>::Vider(TypeValeur& AValeur, bool) { AValeur = 0; }
bool TMethodesValeur<int64_t>::EstValeurNulle(const TypeValeur&) { return false; }
TypeResultatComparaison TMethodesValeur<int64_t>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                           TObject*) {
  return Ordonner(A1, A2, AMode);
}
QString TMethodesValeur<int64_t>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("INT64"), QString::number(AValeur), ATraceur, ASensible);
}
void TMethodesValeur<int64_t>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteInt64(AValeur);
}
int64_t TMethodesValeur<int64_t>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<int64_t>(AFormateur, &IFormatterTypesSimples::ReadInt64);
}

// --- Integer

IPtr<IMetaInfo> TMethodesValeur<int32_t>::DeclarerMetaInfo() {
  return MetaInfoType("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, QStringLiteral("INTEGER"),
                      {QStringLiteral("LONGINT")});
}
void TMethodesValeur<int32_t>::Vider(TypeValeur& AValeur, bool) { AValeur = 0; }
bool TMethodesValeur<int32_t>::EstValeurNulle(const TypeValeur&) { return false; }
TypeResultatComparaison TMethodesValeur<int32_t>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                           TObject*) {
  return Ordonner(A1, A2, AMode);
}
QString TMethodesValeur<int32_t>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("INTEGER"), QString::number(AValeur), ATraceur, ASensible);
}
void TMethodesValeur<int32_t>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteInteger(AValeur);
}
int32_t TMethodesValeur<int32_t>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<int32_t>(AFormateur, &IFormatterTypesSimples::ReadInteger);
}

// --- interface

IPtr<IMetaInfo> TMethodesValeur<IPtr<IInterface>>::DeclarerMetaInfo() {
  return MetaInfoType(IInterface::IID, QStringLiteral("IINTERFACE"));
}
void TMethodesValeur<IPtr<IInterface>>::Vider(TypeValeur& AValeur, bool) { AValeur = nullptr; }
bool TMethodesValeur<IPtr<IInterface>>::EstValeurNulle(const TypeValeur& AValeur) { return !AValeur; }
TypeResultatComparaison TMethodesValeur<IPtr<IInterface>>::Comparer(const TypeValeur& A1, const TypeValeur& A2,
                                                                    int32_t AMode, TObject*) {
  return Ordonner(reinterpret_cast<uintptr_t>(A1.get()), reinterpret_cast<uintptr_t>(A2.get()), AMode);
}
QString TMethodesValeur<IPtr<IInterface>>::Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur,
                                                  bool ASensible) {
  return TracerDonnee(QStringLiteral("IINTERFACE"), TexteReference(AValeur.get()), ATraceur, ASensible,
                      [&](TCustomTraceur* t) {
                        if (!AValeur) return t->TracerChaine(QStringLiteral("NIL"));
                        if (IPtr<ITracable> tracable = Supports<ITracable>(AValeur)) return tracable->Tracer(AComplet, t);
                        return t->TracerChaine(QStringLiteral("Interface non traçable"));
                      });
}
void TMethodesValeur<IPtr<IInterface>>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur,
                                                   TFormatSerialisation AFormat) {
  AFormateur->SerialiserInterface(AValeur.get(), AFormat);
}
IPtr<IInterface> TMethodesValeur<IPtr<IInterface>>::Deserialiser(IFormatter* AFormateur,
                                                                 TFormatSerialisation AFormat) {
  return AFormateur->DeserialiserInterface(AFormat);
}

// --- object

IPtr<IMetaInfo> TMethodesValeur<TObject*>::DeclarerMetaInfo() {
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(&TObject::StaticClass(), m);
  return m;
}
void TMethodesValeur<TObject*>::Vider(TypeValeur& AValeur, bool ALiberer) {
  if (ALiberer)
    FreeAndNil(AValeur);
  else
    AValeur = nullptr;
}
bool TMethodesValeur<TObject*>::EstValeurNulle(const TypeValeur& AValeur) { return AValeur == nullptr; }
TypeResultatComparaison TMethodesValeur<TObject*>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                            TObject*) {
  return TCustomComparable::ComparerInstances(A1, A2, AMode);
}
QString TMethodesValeur<TObject*>::Tracer(const TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur,
                                          bool ASensible) {
  return TracerDonnee(QStringLiteral("TOBJECT"), TexteReference(AValeur), ATraceur, ASensible, [&](TCustomTraceur* t) {
    if (!AValeur) return t->TracerChaine(QStringLiteral("NIL"));
    if (auto* tracable = dynamic_cast<ITracable*>(AValeur)) return tracable->Tracer(AComplet, t);
    return t->TracerChaine(QStringLiteral("Objet non traçable"));
  });
}
void TMethodesValeur<TObject*>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur,
                                           TFormatSerialisation AFormat) {
  AFormateur->SerialiserObjet(AValeur, AFormat);
}
TObject* TMethodesValeur<TObject*>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation AFormat) {
  return AFormateur->DeserialiserObjet(AFormat);
}

// --- Real

IPtr<IMetaInfo> TMethodesValeur<double>::DeclarerMetaInfo() {
  return MetaInfoType("{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, QStringLiteral("REAL"), {QStringLiteral("DOUBLE")});
}
void TMethodesValeur<double>::Vider(TypeValeur& AValeur, bool) { AValeur = 0.0; }
bool TMethodesValeur<double>::EstValeurNulle(const TypeValeur& AValeur) { return std::isnan(AValeur); }
TypeResultatComparaison TMethodesValeur<double>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                          TObject*) {
  return AppliquerMode(ComparerReelsTolerant(A1, A2, 1e-12), AMode);
}
QString TMethodesValeur<double>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("REAL"), FloatToStr(AValeur), ATraceur, ASensible);
}
void TMethodesValeur<double>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteDouble(AValeur);
}
double TMethodesValeur<double>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<double>(AFormateur, &IFormatterTypesSimples::ReadDouble);
}

// --- Single

IPtr<IMetaInfo> TMethodesValeur<float>::DeclarerMetaInfo() {
  return MetaInfoType("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"_guid, QStringLiteral("SINGLE"));
}
void TMethodesValeur<float>::Vider(TypeValeur& AValeur, bool) { AValeur = 0.0f; }
bool TMethodesValeur<float>::EstValeurNulle(const TypeValeur& AValeur) { return std::isnan(AValeur); }
TypeResultatComparaison TMethodesValeur<float>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                         TObject*) {
  return AppliquerMode(ComparerReelsTolerant(A1, A2, 1e-4), AMode);
}
QString TMethodesValeur<float>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("SINGLE"), FloatToStrGeneral(AValeur, 7), ATraceur, ASensible);
}
void TMethodesValeur<float>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteDouble(double(AValeur));
}
float TMethodesValeur<float>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return EnSingle(Lire<double>(AFormateur, &IFormatterTypesSimples::ReadDouble));
}

// --- string

IPtr<IMetaInfo> TMethodesValeur<QString>::DeclarerMetaInfo() {
  return MetaInfoType("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, QStringLiteral("STRING"));
}
void TMethodesValeur<QString>::Vider(TypeValeur& AValeur, bool) { AValeur.clear(); }
bool TMethodesValeur<QString>::EstValeurNulle(const TypeValeur& AValeur) { return AValeur.isEmpty(); }
TypeResultatComparaison TMethodesValeur<QString>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                           TObject*) {
  const int r = AnsiCompareText(A1, A2);
  return AppliquerMode(r < 0 ? -1 : (r > 0 ? 1 : 0), AMode);
}
QString TMethodesValeur<QString>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("STRING"), AValeur, ATraceur, ASensible);
}
void TMethodesValeur<QString>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteString(AValeur);
}
QString TMethodesValeur<QString>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return Lire<QString>(AFormateur, &IFormatterTypesSimples::ReadString);
}

// --- week sets

IPtr<IMetaInfo> TMethodesValeur<TypeDomaine>::DeclarerMetaInfo() {
  return MetaInfoType("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid, QStringLiteral("TypeDomaine"));
}
void TMethodesValeur<TypeDomaine>::Vider(TypeValeur& AValeur, bool) { AValeur = DomaineVide; }
bool TMethodesValeur<TypeDomaine>::EstValeurNulle(const TypeValeur& AValeur) { return AValeur.Semaines() == 0; }
TypeResultatComparaison TMethodesValeur<TypeDomaine>::Comparer(const TypeValeur& A1, const TypeValeur& A2,
                                                               int32_t AMode, TObject*) {
  return -Ordonner(TMethodesDomaine::DomaineEnInt64(A1), TMethodesDomaine::DomaineEnInt64(A2), AMode);
}
QString TMethodesValeur<TypeDomaine>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur,
                                             bool ASensible) {
  return TracerDonnee(QStringLiteral("TypeDomaine"), AValeur.ToString(), ATraceur, ASensible);
}
void TMethodesValeur<TypeDomaine>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur,
                                              TFormatSerialisation) {
  AFormateur->WriteInt64(TMethodesDomaine::DomaineEnInt64(AValeur));
}
TypeDomaine TMethodesValeur<TypeDomaine>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  return TMethodesDomaine::Int64EnDomaine(Lire<int64_t>(AFormateur, &IFormatterTypesSimples::ReadInt64));
}

// --- class references

IPtr<IMetaInfo> TMethodesValeur<TClass>::DeclarerMetaInfo() {
  return MetaInfoType("{D4EC16E9-4D1B-450B-901E-77AB44827CED}"_guid, QStringLiteral("TCLASS"));
}
void TMethodesValeur<TClass>::Vider(TypeValeur& AValeur, bool) { AValeur = nullptr; }
bool TMethodesValeur<TClass>::EstValeurNulle(const TypeValeur& AValeur) { return AValeur == nullptr; }
TypeResultatComparaison TMethodesValeur<TClass>::Comparer(const TypeValeur& A1, const TypeValeur& A2, int32_t AMode,
                                                          TObject* AParam) {
  return TMethodesString::Comparer(A1 ? A1->ClassName() : QString(), A2 ? A2->ClassName() : QString(), AMode, AParam);
}
QString TMethodesValeur<TClass>::Tracer(const TypeValeur& AValeur, bool, TCustomTraceur* ATraceur, bool ASensible) {
  return TracerDonnee(QStringLiteral("TClass"), AValeur ? AValeur->ClassName() : QStringLiteral("NIL"), ATraceur,
                      ASensible);
}
void TMethodesValeur<TClass>::Serialiser(const TypeValeur& AValeur, IFormatter* AFormateur, TFormatSerialisation) {
  AFormateur->WriteTClass(AValeur);
}
TClass TMethodesValeur<TClass>::Deserialiser(IFormatter* AFormateur, TFormatSerialisation) {
  TClass c = nullptr;
  AFormateur->ReadTClass(c);
  return c;
}

void InitialiserModule_MethodesValeurs() {
  TMethodesBooleen::DeclarerMetaInfo();
  TMethodesCardinal::DeclarerMetaInfo();
  TMethodesDuree::DeclarerMetaInfo();
  TMethodesInt64::DeclarerMetaInfo();
  TMethodesInteger::DeclarerMetaInfo();
  TMethodesInterface::DeclarerMetaInfo();
  TMethodesObject::DeclarerMetaInfo();
  TMethodesReal::DeclarerMetaInfo();
  TMethodesSingle::DeclarerMetaInfo();
  TMethodesString::DeclarerMetaInfo();
  TMethodesDateTime::DeclarerMetaInfo();
  TMethodesValeurDomaine::DeclarerMetaInfo();
  TMethodesClass::DeclarerMetaInfo();
}

}  // namespace kvo
