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

#include "core/objects/Formatter.h"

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
class TClasseObjetSerialisable : public TClassInfo {
 public:
  using TClassInfo::TClassInfo;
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

void InitialiserModule_ObjetSerialisable();

}  // namespace kvo

// Inside a serialisable class body: class information with a metaclass that
// builds the class (its constructor taking ADetacher).
#define KVO_CLASS_SERIALISABLE(Name, Parent)                                                  \
 public:                                                                                      \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseSerialisable<Name, typename Parent::TFamilleMeta>; \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)
