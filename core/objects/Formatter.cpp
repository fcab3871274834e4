#include "core/objects/Formatter.h"

#include "core/objects/AttributsType.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

// Holds the meta-information lock for the scope.
struct TVerrouMetaInfo {
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

const QString kNil = QStringLiteral("NIL");

QString NomClasseDe(IInterface* AInterface) {
  if (auto* o = dynamic_cast<TObject*>(AInterface)) return o->ClassName();
  if (auto* e = dynamic_cast<Exception*>(AInterface)) return e->ClassName();
  return QStringLiteral("?");
}

}  // namespace

// --- formats

void TCustomFormatSerialisation::SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  void* intf = nullptr;
  if (!AObjet || !AObjet->ChercherInterface(IInterface::IID, &intf)) return;
  IPtr<IInterface> garde = IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
  SerialiserInterface(garde.get(), AFormatter);
}

void TCustomFormatSerialisation::DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const {
  void* intf = nullptr;
  if (!AObjet || !AObjet->ChercherInterface(IInterface::IID, &intf)) return;
  IPtr<IInterface> garde = IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
  DeserialiserInterface(garde.get(), AFormatter);
}

TFormatSerialisation TFSComplet::Instance() {
  static const TFSComplet instance;
  return &instance;
}
void TFSComplet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisable> s = Supports<ISerialisable>(AInterface)) s->SerialiserTout(AFormatter, this);
}
void TFSComplet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisable> s = Supports<ISerialisable>(AInterface)) s->DeserialiserTout(AFormatter, this);
}

TFormatSerialisation TFSElements::Instance() {
  static const TFSElements instance;
  return &instance;
}
void TFSElements::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableElements> s = Supports<ISerialisableElements>(AInterface))
    s->SerialiserElements(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}
void TFSElements::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableElements> s = Supports<ISerialisableElements>(AInterface))
    s->DeserialiserElements(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

TFormatSerialisation TFSDeclarationObjet::Instance() {
  static const TFSDeclarationObjet instance;
  return &instance;
}
void TFSDeclarationObjet::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableDeclarationObjet> s = Supports<ISerialisableDeclarationObjet>(AInterface))
    s->SerialiserDeclarationObjet(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}
void TFSDeclarationObjet::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableDeclarationObjet> s = Supports<ISerialisableDeclarationObjet>(AInterface))
    s->DeserialiserDeclarationObjet(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

TFormatSerialisation TFSTraceInfoInvocation::Instance() {
  static const TFSTraceInfoInvocation instance;
  return &instance;
}
void TFSTraceInfoInvocation::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableTraceInvocation> s = Supports<ISerialisableTraceInvocation>(AInterface))
    s->SerialiserTraceInvocation(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

// --- TCustomFormatter

TCustomFormatter::TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                   IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FOwnedStream(AStream ? AOwnedStream : true),
      FWithExceptions(AAvecExceptions),
      FStream(AStream ? AStream : Create<TMemoryStream>()),
      FEncodage(AEncodage) {}

TCustomFormatter::~TCustomFormatter() {
  FContexte = nullptr;
  if (FOwnedStream && FStream) FStream->Free();
}

void TCustomFormatter::LeverErreurLecture() { throw EReadError(MessageRtl(TMessageRtl::ErreurLectureFlux)); }
void TCustomFormatter::LeverErreurEcriture() { throw EWriteError(MessageRtl(TMessageRtl::ErreurEcritureFlux)); }

IPtr<IFormatter> TCustomFormatter::FormatterPourContenu() {
  return As<IFormatter>(IPtr<IFormatter>(static_cast<IFormatter*>(this)));
}

int32_t TCustomFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  return WriteString(AMetaInfo ? AMetaInfo->GetNom() : kNil);
}

int32_t TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  AMetaInfo = nullptr;
  QString nom;
  const int32_t r = ReadString(nom);
  if (r < 0 || nom == kNil) return r;
  TSingletonMetaInfo::GetMetaInfoParNom(nom, AMetaInfo);
  if (!AMetaInfo)
    throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."), {nom}));
  return r;
}

int32_t TCustomFormatter::ReadInteger(int32_t& AValeur) {
  int32_t v = 0;
  const int32_t r = ReadLongInt(v);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TCustomFormatter::ReadCardinal(uint32_t& AValeur) {
  uint32_t v = 0;
  const int32_t r = ReadLongWord(v);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TCustomFormatter::ReadReal(double& AValeur) {
  double v = 0;
  const int32_t r = ReadDouble(v);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TCustomFormatter::WriteTClass(TClass AValeur) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m;
  if (AValeur) TSingletonMetaInfo::GetMetaInfoClasse(AValeur, m);
  return EcrireMetaInfo(m.get());
}

int32_t TCustomFormatter::ReadTClass(TClass& AValeur) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> m;
  const int32_t r = LireMetaInfo(m);
  if (r < 0) return r;
  IPtr<IMetaInfoClasse> c = Supports<IMetaInfoClasse>(m);
  AValeur = c ? c->GetClasse() : nullptr;
  return r;
}

int32_t TCustomFormatter::PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) {
  using enum TTypeKind;
  switch (ATypeInfo->Kind) {
    case tkInteger:
      switch (ATypeInfo->OrdType) {
        case TOrdType::otSByte: return WriteShortInt(*static_cast<const int8_t*>(AValeur));
        case TOrdType::otUByte: return WriteByte(*static_cast<const uint8_t*>(AValeur));
        case TOrdType::otSWord: return WriteSmallInt(*static_cast<const int16_t*>(AValeur));
        case TOrdType::otUWord: return WriteWord(*static_cast<const uint16_t*>(AValeur));
        case TOrdType::otSLong:
        case TOrdType::otULong: return WriteCardinal(*static_cast<const uint32_t*>(AValeur));
      }
      return 0;
    case tkFloat:
      switch (ATypeInfo->FloatType) {
        case TFloatType::ftSingle: return WriteSingle(*static_cast<const float*>(AValeur));
        case TFloatType::ftDouble: return WriteDouble(*static_cast<const double*>(AValeur));
        case TFloatType::ftExtended: return WriteExtended(*static_cast<const long double*>(AValeur));
        default: return 0;
      }
    case tkClassRef:
    case tkClass: return WriteTClass(*static_cast<const TClass*>(AValeur));
    case tkInt64: return WriteInt64(*static_cast<const int64_t*>(AValeur));
    case tkUString:
    case tkWString: return WriteString(*static_cast<const QString*>(AValeur));
    default:
      throw Exception(Format(QStringLiteral("%s.Write () ne sait pas écrire une donnée de type %s"),
                             {ClassName(), EnumTraits<TTypeKind>::Nom(ATypeInfo->Kind)}));
  }
}

int32_t TCustomFormatter::PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) {
  using enum TTypeKind;
  switch (ATypeInfo->Kind) {
    case tkInteger:
      switch (ATypeInfo->OrdType) {
        case TOrdType::otSByte: return ReadShortInt(*static_cast<int8_t*>(AValeur));
        case TOrdType::otUByte: return ReadByte(*static_cast<uint8_t*>(AValeur));
        case TOrdType::otSWord: return ReadSmallInt(*static_cast<int16_t*>(AValeur));
        case TOrdType::otUWord: return ReadWord(*static_cast<uint16_t*>(AValeur));
        case TOrdType::otSLong: return ReadInteger(*static_cast<int32_t*>(AValeur));
        case TOrdType::otULong: return ReadCardinal(*static_cast<uint32_t*>(AValeur));
      }
      return 0;
    case tkFloat:
      switch (ATypeInfo->FloatType) {
        case TFloatType::ftSingle: return ReadSingle(*static_cast<float*>(AValeur));
        case TFloatType::ftDouble: return ReadDouble(*static_cast<double*>(AValeur));
        case TFloatType::ftExtended: return ReadExtended(*static_cast<long double*>(AValeur));
        default: return 0;
      }
    case tkClassRef:
    case tkClass: return ReadTClass(*static_cast<TClass*>(AValeur));
    case tkInt64: return ReadInt64(*static_cast<int64_t*>(AValeur));
    case tkUString:
    case tkWString: {
      QString& s = *static_cast<QString*>(AValeur);
      s.clear();
      return ReadString(s);
    }
    default:
      throw Exception(Format(QStringLiteral("%s.Read () ne sait pas lire une donnée de type %s"),
                             {ClassName(), EnumTraits<TTypeKind>::Nom(ATypeInfo->Kind)}));
  }
}

void TCustomFormatter::SerialiserInterface(IInterface* AInterface, TFormatSerialisation AFormat) {
  if (!AInterface) {
    EcrireMetaInfo(nullptr);
    return;
  }
  // Writing the content without the class name would leave a reader out of
  // step: an object that cannot name its class is refused.
  IPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(AInterface);
  if (!avec)
    throw Exception(Format(QStringLiteral("L'objet de classe %s n'a pas de méta-informations : il ne peut pas être sérialisé."),
                           {NomClasseDe(AInterface)}));
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = avec->GetMetaInfoClasse();
    if (EcrireMetaInfo(m.get()) < 0) return;
  }
  AFormat->SerialiserInterface(AInterface, FormatterPourContenu().get());
}

IPtr<IInterface> TCustomFormatter::CreerObjetLu(TClass AClasseAttendue) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> m;
  // A name that could not be read is no "NIL": the object is lost, say so.
  if (LireMetaInfo(m) < 0) LeverErreurLecture();
  if (!m) return {};
  // The stream chooses the class: check it before anything is built.
  IPtr<IMetaInfoClasse> mc = Supports<IMetaInfoClasse>(m);
  TClass classe = mc ? mc->GetClasse() : nullptr;
  if (!classe || !classe->InheritsFrom(*AClasseAttendue))
    throw Exception(Format(QStringLiteral("La classe \"%s\" lue dans le flux ne descend pas de %s."),
                           {m->GetNom(), AClasseAttendue->ClassName()}));
  if (AClasseAttendue->InheritsFrom(Exception::StaticClass())) {
    IPtr<IInstanciateurException> ie = Supports<IInstanciateurException>(m);
    if (!ie)
      throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" n'ont pas d'instanciateur."),
                             {m->GetNom()}));
    Exception* e = ie->InstancierException();
    auto* intf = dynamic_cast<IInterface*>(e);
    if (!intf) {
      delete e;
      throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" n'ont pas d'instanciateur."),
                             {m->GetNom()}));
    }
    return IPtr<IInterface>(intf);
  }
  IPtr<IInstanciateur> inst = Supports<IInstanciateur>(m);
  if (!inst)
    throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" n'ont pas d'instanciateur."),
                           {m->GetNom()}));
  IPtr<IInterface> o = inst->InstancierInterface();
  if (!o)
    throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" n'ont pas d'instanciateur."),
                           {m->GetNom()}));
  return o;
}

namespace {
// Gives up a counted reference without the last-release freeing: the caller
// of DeserialiserObjet receives the object as Create<> gives it.
struct TAccesRelacher : TObjetInterfacable {
  static void Relacher(TObjetInterfacable* AObjet) {
    auto relacher = &TAccesRelacher::RelacherSansLiberer;
    (AObjet->*relacher)();
  }
};
}  // namespace

IPtr<IInterface> TCustomFormatter::DeserialiserInterface(TFormatSerialisation AFormat) {
  IPtr<IInterface> o = CreerObjetLu(&TObject::StaticClass());
  if (!o) return o;
  auto* oi = dynamic_cast<TObjetInterfacable*>(o.get());
  try {
    AFormat->DeserialiserInterface(o.get(), FormatterPourContenu().get());
  } catch (...) {
    if (oi && !oi->EstDetache()) {
      o.Detacher();
      TAccesRelacher::Relacher(oi);
      oi->Free();
    }
    throw;
  }
  // Reached through interfaces only from here: the last release frees it.
  if (oi && !oi->EstDetache()) oi->Detacher();
  return o;
}

void TCustomFormatter::SerialiserObjet(TObject* AObjet, TFormatSerialisation AFormat) {
  if (!AObjet) {
    SerialiserInterface(nullptr, AFormat);
    return;
  }
  void* intf = nullptr;
  if (!AObjet->ChercherInterface(IInterface::IID, &intf))
    throw Exception(Format(QStringLiteral("L'objet de classe %s n'a pas de méta-informations : il ne peut pas être sérialisé."),
                           {AObjet->ClassName()}));
  IPtr<IInterface> garde = IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
  SerialiserInterface(garde.get(), AFormat);
}

TObject* TCustomFormatter::DeserialiserObjet(TFormatSerialisation AFormat, TClass AClasseAttendue) {
  IPtr<IInterface> o = CreerObjetLu(AClasseAttendue ? AClasseAttendue : &TObject::StaticClass());
  if (!o) return nullptr;
  auto* objet = dynamic_cast<TObject*>(o.get());
  auto* oi = dynamic_cast<TObjetInterfacable*>(objet);
  try {
    AFormat->DeserialiserInterface(o.get(), FormatterPourContenu().get());
  } catch (...) {
    if (oi && !oi->EstDetache()) {
      o.Detacher();
      TAccesRelacher::Relacher(oi);
      objet->Free();
    }
    throw;  // a detached object goes with the last reference
  }
  if (oi) {
    o.Detacher();
    TAccesRelacher::Relacher(oi);
  }
  return objet;
}

void TCustomFormatter::SerialiserException(Exception* AException, TFormatSerialisation AFormat) {
  if (!AException) {
    SerialiserInterface(nullptr, AFormat);
    return;
  }
  auto* intf = dynamic_cast<IInterface*>(AException);
  if (!intf)
    throw Exception(Format(QStringLiteral("L'objet de classe %s n'a pas de méta-informations : il ne peut pas être sérialisé."),
                           {AException->ClassName()}));
  SerialiserInterface(intf, AFormat);
}

std::unique_ptr<Exception> TCustomFormatter::DeserialiserException(TFormatSerialisation AFormat) {
  IPtr<IInterface> o = CreerObjetLu(&Exception::StaticClass());
  if (!o) return nullptr;
  // Serialisable exceptions count nothing: this owner frees it.
  std::unique_ptr<Exception> e(dynamic_cast<Exception*>(o.get()));
  AFormat->DeserialiserInterface(o.get(), FormatterPourContenu().get());
  return e;
}

// --- default serialisers of simple types

namespace {
template <class T, int32_t (IFormatterTypesSimples::*Ecrire)(T), int32_t (IFormatterTypesSimples::*Lire)(T&)>
int32_t SerialiserSimple(TypeModeSerialisation AMode, void* AValeur, IFormatterTypesSimples* AFormatter) {
  T& v = *static_cast<T*>(AValeur);
  return AMode == TypeModeSerialisation::mSerialise ? (AFormatter->*Ecrire)(v) : (AFormatter->*Lire)(v);
}
template <class T, int32_t (IFormatterTypesSimples::*Ecrire)(const T&), int32_t (IFormatterTypesSimples::*Lire)(T&)>
int32_t SerialiserParReference(TypeModeSerialisation AMode, void* AValeur, IFormatterTypesSimples* AFormatter) {
  T& v = *static_cast<T*>(AValeur);
  return AMode == TypeModeSerialisation::mSerialise ? (AFormatter->*Ecrire)(v) : (AFormatter->*Lire)(v);
}
using F = IFormatterTypesSimples;
}  // namespace

void InitialiserModule_Formatter() {
  using B = TBaseSerialiseur;
  B::SerialiserBool = &SerialiserSimple<bool, &F::WriteBool, &F::ReadBool>;
  B::SerialiserChar = &SerialiserSimple<char16_t, &F::WriteChar, &F::ReadChar>;
  B::SerialiserShortInt = &SerialiserSimple<int8_t, &F::WriteShortInt, &F::ReadShortInt>;
  B::SerialiserSmallInt = &SerialiserSimple<int16_t, &F::WriteSmallInt, &F::ReadSmallInt>;
  B::SerialiserLongInt = &SerialiserSimple<int32_t, &F::WriteLongInt, &F::ReadLongInt>;
  B::SerialiserInt64 = &SerialiserSimple<int64_t, &F::WriteInt64, &F::ReadInt64>;
  B::SerialiserInteger = &SerialiserSimple<int32_t, &F::WriteInteger, &F::ReadInteger>;
  B::SerialiserByte = &SerialiserSimple<uint8_t, &F::WriteByte, &F::ReadByte>;
  B::SerialiserWord = &SerialiserSimple<uint16_t, &F::WriteWord, &F::ReadWord>;
  B::SerialiserLongWord = &SerialiserSimple<uint32_t, &F::WriteLongWord, &F::ReadLongWord>;
  B::SerialiserCardinal = &SerialiserSimple<uint32_t, &F::WriteCardinal, &F::ReadCardinal>;
  B::SerialiserSingle = &SerialiserSimple<float, &F::WriteSingle, &F::ReadSingle>;
  B::SerialiserDouble = &SerialiserSimple<double, &F::WriteDouble, &F::ReadDouble>;
  B::SerialiserExtended = &SerialiserSimple<long double, &F::WriteExtended, &F::ReadExtended>;
  B::SerialiserReal = &SerialiserSimple<double, &F::WriteReal, &F::ReadReal>;
  B::SerialiserTDateTime = &SerialiserSimple<TDateTime, &F::WriteTDateTime, &F::ReadTDateTime>;
  B::SerialiserString = &SerialiserParReference<QString, &F::WriteString, &F::ReadString>;
  B::SerialiserTClass = &SerialiserSimple<TClass, &F::WriteTClass, &F::ReadTClass>;
  B::SerialiserGUID = &SerialiserParReference<TGUID, &F::WriteGUID, &F::ReadGUID>;
  DeclarerMetaInfoFormats({TFSComplet::Instance(), TFSElements::Instance(), TFSDeclarationObjet::Instance(),
                           TFSTraceInfoInvocation::Instance()});
}

// Their names must be known before anything naming a format is read.
void DeclarerMetaInfoFormats(std::initializer_list<TFormatSerialisation> AFormats) {
  for (TFormatSerialisation f : AFormats) {
    IPtr<IMetaInfoClasse> m;
    TSingletonMetaInfo::GetMetaInfoClasse(&f->Classe(), m);
  }
}

void FinaliserModule_Formatter() {}

}  // namespace kvo
