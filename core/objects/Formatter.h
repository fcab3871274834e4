#pragma once
// Formatters move typed values to or from a stream. Every operation answers
// the number of bytes moved, or -1 when the stream moved fewer bytes and the
// exceptions switch is off; with it on, EReadError / EWriteError are raised.
//
// Objects travel as the upper-case name of their class ("NIL" for none)
// followed by a content that a serialisation format chooses:
//
//   formatter->SerialiserObjet(resultat, TFSComplet::Instance());
//   TObject* o = formatter->DeserialiserObjet(TFSComplet::Instance(), &TResultat::StaticClass());
//
// Each write has one overload per width and name; a value of another type
// does not compile (no silent narrowing through a formatter).
#include <QString>
#include <cstdint>
#include <memory>

#include "core/objects/MetaInfo.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Stream.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

struct IFormatter;
struct IContexteSerialisation;
class TCustomFormatSerialisation;
using TFormatSerialisation = const TCustomFormatSerialisation*;

KVO_INTERFACE(IFormatterTypesSimples, IInterface, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}")
#define KVO_ECRITURE_STRICTE(Nom) \
  template <class T>              \
  int32_t Nom(T) = delete;
  virtual int32_t WriteBool(bool AValeur) = 0;
  virtual int32_t ReadBool(bool& AValeur) = 0;
  virtual int32_t WriteChar(char16_t AValeur) = 0;
  virtual int32_t ReadChar(char16_t& AValeur) = 0;
  virtual int32_t WriteShortInt(int8_t AValeur) = 0;
  virtual int32_t ReadShortInt(int8_t& AValeur) = 0;
  virtual int32_t WriteSmallInt(int16_t AValeur) = 0;
  virtual int32_t ReadSmallInt(int16_t& AValeur) = 0;
  virtual int32_t WriteLongInt(int32_t AValeur) = 0;
  virtual int32_t ReadLongInt(int32_t& AValeur) = 0;
  virtual int32_t WriteInt64(int64_t AValeur) = 0;
  virtual int32_t ReadInt64(int64_t& AValeur) = 0;
  virtual int32_t WriteInteger(int32_t AValeur) = 0;
  // Leaves AValeur unchanged when the read fails.
  virtual int32_t ReadInteger(int32_t& AValeur) = 0;
  virtual int32_t WriteByte(uint8_t AValeur) = 0;
  virtual int32_t ReadByte(uint8_t& AValeur) = 0;
  virtual int32_t WriteWord(uint16_t AValeur) = 0;
  virtual int32_t ReadWord(uint16_t& AValeur) = 0;
  virtual int32_t WriteLongWord(uint32_t AValeur) = 0;
  virtual int32_t ReadLongWord(uint32_t& AValeur) = 0;
  virtual int32_t WriteCardinal(uint32_t AValeur) = 0;
  virtual int32_t ReadCardinal(uint32_t& AValeur) = 0;
  virtual int32_t WriteSingle(float AValeur) = 0;
  virtual int32_t ReadSingle(float& AValeur) = 0;
  virtual int32_t WriteDouble(double AValeur) = 0;
  virtual int32_t ReadDouble(double& AValeur) = 0;
  virtual int32_t WriteExtended(long double AValeur) = 0;
  virtual int32_t ReadExtended(long double& AValeur) = 0;
  virtual int32_t WriteReal(double AValeur) = 0;
  virtual int32_t ReadReal(double& AValeur) = 0;
  virtual int32_t WriteTDateTime(TDateTime AValeur) = 0;
  virtual int32_t ReadTDateTime(TDateTime& AValeur) = 0;
  virtual int32_t WriteString(const QString& AValeur) = 0;
  virtual int32_t ReadString(QString& AValeur) = 0;
  virtual int32_t WriteTClass(TClass AValeur) = 0;
  virtual int32_t ReadTClass(TClass& AValeur) = 0;
  virtual int32_t WriteGUID(const TGUID& AValeur) = 0;
  virtual int32_t ReadGUID(TGUID& AValeur) = 0;
  // A value described by its type information.
  virtual int32_t PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) = 0;
  virtual int32_t PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) = 0;
  virtual int32_t WriteStartingBlock(const QString& ANom) = 0;
  virtual int32_t ReadStartingBlock(const QString& ANom) = 0;
  virtual int32_t WriteEndingBlock() = 0;
  virtual int32_t ReadEndingBlock() = 0;
  virtual TStream* GetStream() = 0;
  virtual TEncodage GetEncodage() = 0;
  virtual void SetEncodage(TEncodage AEncodage) = 0;
  virtual bool GetWithExceptions() = 0;
  virtual void SetWithExceptions(bool AWithExceptions) = 0;

  KVO_ECRITURE_STRICTE(WriteBool)
  KVO_ECRITURE_STRICTE(WriteChar)
  KVO_ECRITURE_STRICTE(WriteShortInt)
  KVO_ECRITURE_STRICTE(WriteSmallInt)
  KVO_ECRITURE_STRICTE(WriteLongInt)
  KVO_ECRITURE_STRICTE(WriteInt64)
  KVO_ECRITURE_STRICTE(WriteInteger)
  KVO_ECRITURE_STRICTE(WriteByte)
  KVO_ECRITURE_STRICTE(WriteWord)
  KVO_ECRITURE_STRICTE(WriteLongWord)
  KVO_ECRITURE_STRICTE(WriteCardinal)
  KVO_ECRITURE_STRICTE(WriteSingle)
  KVO_ECRITURE_STRICTE(WriteDouble)
  KVO_ECRITURE_STRICTE(WriteExtended)
  KVO_ECRITURE_STRICTE(WriteReal)
#undef KVO_ECRITURE_STRICTE
};

KVO_INTERFACE(IFormatter, IFormatterTypesSimples, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}")
  virtual IPtr<IContexteSerialisation> GetContexte() = 0;
  virtual void SetContexte(IContexteSerialisation* AContexte) = 0;
  virtual void SerialiserInterface(IInterface* AInterface, TFormatSerialisation AFormat) = 0;
  // A new object of a class descending from TObject; nil for "NIL".
  virtual IPtr<IInterface> DeserialiserInterface(TFormatSerialisation AFormat) = 0;
  virtual void SerialiserObjet(TObject* AObjet, TFormatSerialisation AFormat) = 0;
  // A new object whose class must descend from AClasseAttendue (TObject when
  // nil), checked before it is built; nil for "NIL". The caller owns it.
  virtual TObject* DeserialiserObjet(TFormatSerialisation AFormat, TClass AClasseAttendue = nullptr) = 0;
};

// Objects named by deserialised data (a stored unit a command refers to).
KVO_INTERFACE(IContexteSerialisation, IInterface, "{665A926C-FCCC-4A68-93AB-744271BB08A1}")
  virtual TObject* GetObjetConnu(const QString& ANom) = 0;
  virtual void SetObjetConnu(const QString& ANom, TObject* AObjet) = 0;
  virtual IPtr<IInterface> GetInterfaceConnue(const QString& ANom) = 0;
  virtual void SetInterfaceConnue(const QString& ANom, IInterface* AInterface) = 0;
};

// Builds a serialisable exception (they count no references: the reader
// that asked owns it).
KVO_INTERFACE(IInstanciateurException, IInterface, "{6B1F0E52-8C3A-4F1D-9E27-5D4A3B2C1F08}")
  virtual Exception* InstancierException() = 0;
};

// The content of an object, as each format asks for it.
KVO_INTERFACE(ISerialisable, IInterface, "{F6766612-2D48-4121-A057-46E58AF0585A}")
  virtual void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableElements, IInterface, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
  virtual void SerialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableDeclarationObjet, IInterface, "{70BE343D-8445-4E96-8D70-F5A4BD382C9D}")
  virtual void SerialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableTraceInvocation, IInterface, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
  virtual void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};

// A serialisation format: which content of an object moves. Formats hold no
// state: each is one constant instance (TFSComplet::Instance()).
class TCustomFormatSerialisation {
 public:
  // Format classes are known to the meta-information registry by name like
  // any other class (declared at start-up), though they have no instances
  // beyond their one constant.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info("TCustomFormatSerialisation", &TObjetInterfacable::StaticClass());
    return info;
  }
  virtual const TClassInfo& Classe() const { return StaticClass(); }
  const char* Nom() const { return Classe().Nom(); }
  virtual void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  virtual void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const = 0;
  // Content only, no meta-information; an object without IInterface is skipped.
  void SerialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;
  void DeserialiserObjet(TObject* AObjet, IFormatter* AFormatter) const;

 protected:
  ~TCustomFormatSerialisation() = default;
};

// Inside a format class: its class information, parent included, and Classe().
#define KVO_FORMAT(Name, Parent)                                        \
 public:                                                                \
  static const ::kvo::TClassInfo& StaticClass() {                       \
    static const ::kvo::TClassInfo info(#Name, &Parent::StaticClass()); \
    return info;                                                        \
  }                                                                     \
  const ::kvo::TClassInfo& Classe() const override { return StaticClass(); }

// The whole content (ISerialisable).
class TFSComplet : public TCustomFormatSerialisation {
  KVO_FORMAT(TFSComplet, TCustomFormatSerialisation)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
// The elements only (typed parameters), else as TFSComplet.
class TFSElements : public TFSComplet {
  KVO_FORMAT(TFSElements, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
// The declaration of a network object, else as TFSComplet.
class TFSDeclarationObjet : public TFSComplet {
  KVO_FORMAT(TFSDeclarationObjet, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
// What the trace of an invocation shows; reads nothing.
class TFSTraceInfoInvocation : public TFSComplet {
  KVO_FORMAT(TFSTraceInfoInvocation, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface*, IFormatter*) const override {}
};

// What the formatters share: the stream, the encoding, the exceptions switch,
// the context, the derived operations, class references, values described by
// type information, and objects. Created attached, inside AConteneur when
// given (queries for IFormatter then go to the container).
class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  KVO_CLASS(TCustomFormatter, TObjetInterfacable)
  KVO_IMPLEMENTS(IFormatter)

 public:
  // Without a stream, an empty memory stream owned by the formatter.
  TCustomFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                   IInterface* AConteneur = nullptr);

  TStream* GetStream() override { return FStream; }
  TEncodage GetEncodage() override { return FEncodage; }
  void SetEncodage(TEncodage AEncodage) override { FEncodage = AEncodage; }
  bool GetWithExceptions() override { return FWithExceptions; }
  void SetWithExceptions(bool AWithExceptions) override { FWithExceptions = AWithExceptions; }
  IPtr<IContexteSerialisation> GetContexte() override { return FContexte; }
  void SetContexte(IContexteSerialisation* AContexte) override { FContexte = AContexte; }

  virtual int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo);
  // "NIL" gives nil; an unknown name raises the meta-information message.
  virtual int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo);
  virtual int32_t GetTaillePreambule() { return 0; }
  virtual int32_t GetTailleConclusion() { return 0; }

  int32_t WriteInteger(int32_t AValeur) override { return WriteLongInt(AValeur); }
  int32_t ReadInteger(int32_t& AValeur) override;
  int32_t WriteCardinal(uint32_t AValeur) override { return WriteLongWord(AValeur); }
  int32_t ReadCardinal(uint32_t& AValeur) override;
  int32_t WriteReal(double AValeur) override { return WriteDouble(AValeur); }
  int32_t ReadReal(double& AValeur) override;
  int32_t WriteTClass(TClass AValeur) override;
  int32_t ReadTClass(TClass& AValeur) override;
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) override;

  void SerialiserInterface(IInterface* AInterface, TFormatSerialisation AFormat) override;
  IPtr<IInterface> DeserialiserInterface(TFormatSerialisation AFormat) override;
  void SerialiserObjet(TObject* AObjet, TFormatSerialisation AFormat) override;
  TObject* DeserialiserObjet(TFormatSerialisation AFormat, TClass AClasseAttendue = nullptr) override;
  // A serialisable exception written by SerialiserException; nil for "NIL".
  std::unique_ptr<Exception> DeserialiserException(TFormatSerialisation AFormat);
  void SerialiserException(Exception* AException, TFormatSerialisation AFormat);

  // Raises EReadError / EWriteError with the stream messages.
  [[noreturn]] static void LeverErreurLecture();
  [[noreturn]] static void LeverErreurEcriture();

 protected:
  ~TCustomFormatter() override;
  // The IFormatter handed to the formats: the container's when there is one.
  IPtr<IFormatter> FormatterPourContenu();

  bool FOwnedStream;
  bool FWithExceptions;
  TStream* FStream;
  TEncodage FEncodage;
  IPtr<IContexteSerialisation> FContexte;

 private:
  // Reads the class name and builds the object; nil for "NIL".
  IPtr<IInterface> CreerObjetLu(TClass AClasseAttendue);
};

// Fills the default serialisers of simple types (AttributsType.h).
// Declares the meta-information of format classes (at start-up, so that
// their names are known before any reading).
void DeclarerMetaInfoFormats(std::initializer_list<TFormatSerialisation> AFormats);

void InitialiserModule_Formatter();
void FinaliserModule_Formatter();

}  // namespace kvo
