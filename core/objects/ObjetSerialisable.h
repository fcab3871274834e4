#pragma once
// The serialisable chain: TObjetTemporaire (may be handed to the garbage
// collector) -> TObjetSerialisable (content, meta-information, virtual
// constructor) -> TSerializable. A serialisable class declares itself with
// KVO_CLASS_SERIALISABLE, which gives it a metaclass able to build it, and
// its unit calls DeclarerMetaInfoClasse in its initialisation so that its
// name is known before anything is read:
//
//   class TExemple : public TObjetSerialisable {
//     KVO_CLASS_SERIALISABLE(TExemple, TObjetSerialisable)
//    public:
//     explicit TExemple(bool ADetacher) : TObjetSerialisable(ADetacher) {}
//     void SerialiserTout(IFormatter* F, TFormatSerialisation AFormat) override {
//       inherited::SerialiserTout(F, AFormat);   // the temporary flag first
//       F->WriteLongInt(FValeur);
//     }
//   };
//   DeclarerMetaInfoClasse(&TExemple::StaticClass());
#include <type_traits>
#include <vector>

#include "core/objects/Duree.h"
#include "core/objects/Formatter.h"
#include "core/objects/InfosProprietes.h"
#include "core/objects/Trace.h"

namespace kvo {

KVO_INTERFACE(IMarquageTemporaire, IInterface, "{8638122B-7032-4D53-891D-9CAB88D654E1}")
  virtual void MarquerTemporaire(bool AValeur) = 0;
};
KVO_INTERFACE(IObjetTemporaire, IInterface, "{397ECA05-205C-468F-B884-4B81E979DA40}")
  virtual bool GetEstTemporaire() = 0;
  virtual void SetEstTemporaire(bool AValeur) = 0;
};
KVO_INTERFACE(IInstanciateurObjetSerialisable, IInterface, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
  virtual TObject* InstancierAvecDetacher(bool ADetacher) = 0;
};

// The class operations of serialisable classes (their metaclass).
class TClasseObjetSerialisable : public TClassInfo, public TClasseAvecProprietesPubliees {
 public:
  using TClassInfo::TClassInfo;
  std::span<const TInfosPropriete> ProprietesPubliees() const override { return {}; }
  // The virtual constructor; nil for an abstract class.
  virtual TObject* Creer(bool ADetacher) const = 0;
  // Attaches the class's instantiators to its meta-information.
  virtual void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const;
  // The class's meta-information, its instantiators declared on first call.
  virtual IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const;
};

template <class T, class Famille>
class TMetaClasseSerialisable : public Famille {
 public:
  using Famille::Famille;
  // A class whose constructor does not take ADetacher gives a static
  // CreerVirtuel(ADetacher).
  TObject* Creer(bool ADetacher) const override {
    if constexpr (requires { T::CreerVirtuel(ADetacher); })
      return T::CreerVirtuel(ADetacher);
    else if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Create<T>(ADetacher);
  }
  std::span<const TInfosPropriete> ProprietesPubliees() const override { return ProprietesPublieesPropres<T>(); }
};

// The meta-information of a serialisable class (declared on first call), or
// the plain class meta-information of any other class.
IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse);

class TObjetTemporaire : public TObjetInterfacable, public IMarquageTemporaire, public IObjetTemporaire {
  KVO_CLASS(TObjetTemporaire, TObjetInterfacable)
  KVO_IMPLEMENTS(IMarquageTemporaire, IObjetTemporaire)

 public:
  explicit TObjetTemporaire(bool ADetacher) : TObjetInterfacable(ADetacher) {}

  virtual void MarquerTemporaire(bool AValeur) override { FEstTemporaire = AValeur; }
  bool GetEstTemporaire() override { return FEstTemporaire; }
  // True hands the object to the garbage collector of the calling thread,
  // false takes it back.
  void SetEstTemporaire(bool AValeur) override;

  void BeforeDestruction() override;

 protected:
  ~TObjetTemporaire() override = default;

  bool FEstTemporaire = false;
};

class TObjetSerialisable : public TObjetTemporaire, public ISerialisable, public IAvecMetaInfoClasse {
 public:
  using TMetaClasseDeTObjetSerialisable = TMetaClasseSerialisable<TObjetSerialisable, TClasseObjetSerialisable>;
  KVO_CLASS_META(TObjetSerialisable, TObjetTemporaire, TMetaClasseDeTObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisable, IAvecMetaInfoClasse)

 public:
  using TFamilleMeta = TClasseObjetSerialisable;
  explicit TObjetSerialisable(bool ADetacher) : TObjetTemporaire(ADetacher) {}

  // The temporary flag; descendants move their own content after it.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  ~TObjetSerialisable() override = default;
};

// Builds a serialisable class through its virtual constructor.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public IInstanciateurObjetSerialisable {
  KVO_CLASS(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  KVO_IMPLEMENTS(IInstanciateurObjetSerialisable)

 public:
  explicit TInstanciateurObjetSerialisable(TClass AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override { return InstancierAvecDetacher(false); }
  TObject* InstancierAvecDetacher(bool ADetacher) override;

 protected:
  ~TInstanciateurObjetSerialisable() override = default;
};

// A memory stream that travels as an object: its bytes, then its position.
// Reached through interfaces but owned by its creator (counts nothing).
class TFluxSerialisable : public TMemoryStream, public ISerialisable, public IAvecMetaInfoClasse {
  KVO_CLASS(TFluxSerialisable, TMemoryStream)
  KVO_IMPLEMENTS(ISerialisable, IAvecMetaInfoClasse)

 public:
  TFluxSerialisable() = default;
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();

 protected:
  ~TFluxSerialisable() override = default;
};

// --- objects described by named typed parameters

class TCustomParametre;
using TCustomParametres = std::vector<TCustomParametre*>;

// Creates a parameter of one class under a name.
KVO_INTERFACE(IInstanciateurParametre, IInterface, "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}")
  virtual TCustomParametre* InstancierParametre(const QString& ANom, bool ATemporaire) = 0;
};

// The parameters a TSerializable class declares, in order: a name and its
// instantiator each (and whether its value is hidden in traces).
KVO_INTERFACE(IInstanciateurParametres, IInterface, "{AD956616-1388-44EB-856F-2999D8559100}")
  // One new parameter per declaration, in order, attached (the caller frees them).
  virtual void InstancierParametres(TCustomParametres& AParametres) = 0;
  virtual void AjouterParametre(const QString& ANom, IInstanciateurParametre* AInstanciateur,
                                bool ASensible = false) = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public IInstanciateurParametres {
  KVO_CLASS(TInstanciateurParametres, TObjetInterfacable)
  KVO_IMPLEMENTS(IInstanciateurParametres)

 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  void InstancierParametres(TCustomParametres& AParametres) override;
  void AjouterParametre(const QString& ANom, IInstanciateurParametre* AInstanciateur, bool ASensible = false) override;
  int32_t Nombre() const { return int32_t(FNoms.size()); }
  const QString& Nom(int32_t AIndice) const { return FNoms.at(std::size_t(AIndice)); }

 protected:
  ~TInstanciateurParametres() override = default;

 private:
  std::vector<QString> FNoms;
  std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
  std::vector<bool> FSensibles;
};

// Class operations of TSerializable classes.
class TClasseSerializable : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The inherited declaration, then, once, the parameter declarations.
  IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
  // The meta-information of the eleven standard parameter classes.
  virtual void DeclarerTypesParametres() const;
  // One parameter per published property, in the order of the property list
  // (ancestors first, declared indexes kept).
  virtual void DeclarerParametres(IInstanciateurParametres* ADeclarations) const;
  // The declarations of the class (declaring it first when needed).
  IPtr<IInstanciateurParametres> InstanciateurParametres() const;
};

// A serialisable object whose content is a fixed list of named typed
// parameters, one per published property by default. Its trace lists them;
// a property declared Sensible() is traced as "***".
class TSerializable : public TObjetSerialisable, public ITracable {
 public:
  using TMetaClasseDeTSerializable = TMetaClasseSerialisable<TSerializable, TClasseSerializable>;
  KVO_CLASS_META(TSerializable, TObjetSerialisable, TMetaClasseDeTSerializable)
  KVO_IMPLEMENTS(ITracable)

 public:
  using TFamilleMeta = TClasseSerializable;
  explicit TSerializable(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  // The parameters are made here: the class is only known once built.
  void AfterConstruction() override;

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  int32_t NombreParametres() const { return int32_t(FParametres.size()); }
  // ERangeError out of range.
  TCustomParametre* Parametre(int32_t ANumeroParametre) const;

  // Typed access by position; EInvalidCast when the parameter there is of
  // another class.
  uint32_t GetValeurParametreCardinal(int32_t ANumeroParametre) const;
  void SetValeurParametreCardinal(int32_t ANumeroParametre, uint32_t AValeur);
  int32_t GetValeurParametreInteger(int32_t ANumeroParametre) const;
  void SetValeurParametreInteger(int32_t ANumeroParametre, int32_t AValeur);
  int64_t GetValeurParametreInt64(int32_t ANumeroParametre) const;
  void SetValeurParametreInt64(int32_t ANumeroParametre, int64_t AValeur);
  bool GetValeurParametreBooleen(int32_t ANumeroParametre) const;
  void SetValeurParametreBooleen(int32_t ANumeroParametre, bool AValeur);
  float GetValeurParametreSingle(int32_t ANumeroParametre) const;
  void SetValeurParametreSingle(int32_t ANumeroParametre, float AValeur);
  double GetValeurParametreReal(int32_t ANumeroParametre) const;
  void SetValeurParametreReal(int32_t ANumeroParametre, double AValeur);
  TypeDuree GetValeurParametreDuree(int32_t ANumeroParametre) const;
  void SetValeurParametreDuree(int32_t ANumeroParametre, TypeDuree AValeur);
  QString GetValeurParametreString(int32_t ANumeroParametre) const;
  void SetValeurParametreString(int32_t ANumeroParametre, const QString& AValeur);
  TDateTime GetValeurParametreDateTime(int32_t ANumeroParametre) const;
  void SetValeurParametreDateTime(int32_t ANumeroParametre, TDateTime AValeur);
  TObject* GetValeurParametreObject(int32_t ANumeroParametre) const;
  void SetValeurParametreObject(int32_t ANumeroParametre, TObject* AValeur);
  IPtr<IInterface> GetValeurParametreInterface(int32_t ANumeroParametre) const;
  void SetValeurParametreInterface(int32_t ANumeroParametre, const IPtr<IInterface>& AValeur);

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  QString TracerAttributs(TCustomTraceur*) override { return QString(); }
  // Each parameter's trace, in order.
  QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override;

 protected:
  ~TSerializable() override;

 private:
  TCustomTracable* DelegueTracable();

  TCustomParametres FParametres;                 // owned
  TCustomTracable* FDelegueTracable = nullptr;  // owned
};

void InitialiserModule_ObjetSerialisable();

}  // namespace kvo

// Inside a serialisable class body: class information with a metaclass that
// builds the class (its constructor taking ADetacher).
#define KVO_CLASS_SERIALISABLE(Name, Parent)                                                  \
 public:                                                                                      \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseSerialisable<Name, typename Parent::TFamilleMeta>; \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)
