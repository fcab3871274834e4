#pragma once
// Typed parameters: small serialisable objects holding one named value of one
// simple type, with the value methods of that type (MethodesValeurs.h). The
// settings commands carry their values as parameters in a dictionary; the
// meta-information links each value type to its parameter class, so that a
// TSerializable finds how to make a parameter for each published property.
//
//   TParametreCardinal* p = CreerParametre<TParametreCardinal>(12u, "AC");   // temporary
//   dictionnaire->AjouterParametre(p);                                       // the dictionary owns it
//   uint32_t v = dictionnaire->GetCardinal("AC");
//
// Published-property descriptors (TProprietePubliee, TListeProprietesPubliees)
// read the tables that classes declare with KVO_PUBLISHED (InfosProprietes.h).
#include <QString>
#include <type_traits>

#include "core/containers/AssociationStringObject.h"
#include "core/objects/MethodesValeurs.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/rtl/ObjectList.h"

namespace kvo {

// --- links between value types and parameter classes

// On a parameter class's meta-information: its value type's.
KVO_INTERFACE(IAvecMetaInfoTypeDonnee, IInterface, "{562E19EB-E9DE-4043-8C4C-C79148289B61}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
};
// On a value type's meta-information: its parameter class's.
KVO_INTERFACE(IAvecClasseParametre, IInterface, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public IAvecMetaInfoTypeDonnee {
  KVO_CLASS(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  KVO_IMPLEMENTS(IAvecMetaInfoTypeDonnee)

 public:
  explicit TAvecMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfo)
      : TObjetInterfacable(true), FMetaInfoTypeDonnee(std::move(AMetaInfo)) {}
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }

 protected:
  ~TAvecMetaInfoTypeDonnee() override = default;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeDonnee;
};

class TAvecClasseParametre : public TObjetInterfacable, public IAvecClasseParametre {
  KVO_CLASS(TAvecClasseParametre, TObjetInterfacable)
  KVO_IMPLEMENTS(IAvecClasseParametre)

 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfo) : TObjetInterfacable(true), FMetaInfoClasseParametre(AMetaInfo) {}
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasseParametre; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasseParametre = AMetaInfo; }

 protected:
  ~TAvecClasseParametre() override = default;

 private:
  // Not counted: both live as long as the registry.
  IMetaInfoClasse* FMetaInfoClasseParametre;
};

// --- parameters

// Class operations of parameter classes.
class TClasseParametre : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // A TInstanciateurParametre under IInstanciateur and IInstanciateurParametre.
  void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const override;
  // The inherited declaration, then the links with the value type, once.
  IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
  // The value type's meta-information; nil for the abstract classes.
  virtual IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() const { return nullptr; }
  // A new attached parameter with the name, handed to the garbage collector
  // when ATemporaire; nil for an abstract class.
  TCustomParametre* CreerParNom(const QString& ANom, bool ATemporaire) const;
};

template <class T>
class TMetaClasseParametre : public TMetaClasseSerialisable<T, TClasseParametre> {
 public:
  using TMetaClasseSerialisable<T, TClasseParametre>::TMetaClasseSerialisable;
  IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() const override {
    if constexpr (requires { T::DeclarerMetaInfoTypeDonnee(); })
      return T::DeclarerMetaInfoTypeDonnee();
    else
      return nullptr;
  }
};

class TCustomParametre : public TObjetSerialisable, public ISerialisableElements, public ITracable {
 public:
  using TMetaClasseDeTCustomParametre = TMetaClasseParametre<TCustomParametre>;
  KVO_CLASS_META(TCustomParametre, TObjetSerialisable, TMetaClasseDeTCustomParametre)
  KVO_IMPLEMENTS(ISerialisableElements, ITracable)

 public:
  explicit TCustomParametre(bool ADetacher) : TObjetSerialisable(ADetacher) {}

  // The value alone.
  virtual void SerialiserValeur(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  // Copies the name and the freeing flag; each member then copies the value
  // from ASrc, which must hold the same type (EInvalidCast otherwise).
  virtual void Assign(TCustomParametre* ASrc);

  // Temporary flag, name, freeing flag, index, then the value.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // The elements format writes a parameter whole.
  void SerialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    SerialiserTout(AFormatter, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    DeserialiserTout(AFormatter, AFormat);
  }

  const QString& GetNom() const { return FNom; }
  void SetNom(const QString& ANom) { FNom = ANom; }
  bool GetLibererValeur() const { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
  int32_t GetIndiceParcours() const { return FIndiceParcours; }
  void SetIndiceParcours(int32_t AValeur) { FIndiceParcours = AValeur; }
  // A sensitive value (password, key) is traced as "***".
  bool GetSensible() const { return FSensible; }
  void SetSensible(bool AValeur) { FSensible = AValeur; }

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  QString TracerAttributs(TCustomTraceur*) override { return QString(); }
  QString TracerElements(bool, TCustomTraceur*) override { return QString(); }
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override;

 protected:
  ~TCustomParametre() override;
  // Resets the held value with the current freeing flag.
  virtual void ViderValeur() = 0;
  TCustomTracable* DelegueTracable();

  TCustomTracable* FDelegueTracable = nullptr;  // owned
  QString FNom;
  bool FLibererValeur = false;
  int32_t FIndiceParcours = 0;
  bool FSensible = false;
};

// One parameter class per value type, M being its value methods; each named
// member (TParametreCardinal ...) derives from its instance and adds nothing.
template <class M>
class TParametreValeur : public TCustomParametre {
 public:
  using TMetaClasseDeTParametreValeur = TMetaClasseParametre<TParametreValeur>;
  KVO_CLASS_META(TParametreValeur, TCustomParametre, TMetaClasseDeTParametreValeur)

 public:
  using TFamilleMeta = TClasseParametre;
  using TMethodes = M;
  using TypeValeur = typename M::TypeValeur;

  explicit TParametreValeur(bool ADetacher) : TCustomParametre(ADetacher) {}

  static IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }

  virtual TypeValeur GetValeur() const { return FValeur; }
  // The held value is reset first (an owned object is freed).
  virtual void SetValeur(const TypeValeur& AValeur) {
    M::Vider(FValeur, FLibererValeur);
    FValeur = AValeur;
  }

  void Assign(TCustomParametre* ASrc) override {
    auto* source = dynamic_cast<TParametreValeur*>(ASrc);
    if (!source) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
    if (source == this) return;
    ViderValeur();
    TCustomParametre::Assign(ASrc);
    FValeur = source->FValeur;
    // The object stays its source's: two owners would free it twice.
    if constexpr (std::is_same_v<TypeValeur, TObject*>) FLibererValeur = false;
  }

  void SerialiserValeur(IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    M::Serialiser(FValeur, AFormatter, AFormat);
  }
  void DeserialiserValeur(IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    ViderValeur();
    FValeur = M::Deserialiser(AFormatter, AFormat);
    // An object read here exists nowhere else: the parameter owns it.
    if constexpr (std::is_same_v<TypeValeur, TObject*>) FLibererValeur = FLibererValeur || FValeur != nullptr;
  }

  QString TracerAttributs(TCustomTraceur* ATraceur) override {
    if (!GetTraceActive()) return QString();
    return TCustomParametre::TracerAttributs(ATraceur) + M::Tracer(FValeur, false, ATraceur, FSensible);
  }

 protected:
  ~TParametreValeur() override { M::Vider(FValeur, FLibererValeur); }
  void ViderValeur() override { M::Vider(FValeur, FLibererValeur); }

  TypeValeur FValeur{};
};

#define KVO_PARAMETRE(Name, Methodes)                                            \
  class Name : public TParametreValeur<Methodes> {                               \
   public:                                                                       \
    using TMetaClasseDe##Name = TMetaClasseParametre<Name>;                      \
    KVO_CLASS_META(Name, TParametreValeur<Methodes>, TMetaClasseDe##Name)        \
                                                                                 \
   public:                                                                       \
    explicit Name(bool ADetacher) : TParametreValeur<Methodes>(ADetacher) {}     \
                                                                                 \
   protected:                                                                    \
    ~Name() override = default;                                                  \
  };

KVO_PARAMETRE(TParametreBooleen, TMethodesBooleen)
KVO_PARAMETRE(TParametreCardinal, TMethodesCardinal)
KVO_PARAMETRE(TParametreDuree, TMethodesDuree)
KVO_PARAMETRE(TParametreInt64, TMethodesInt64)
KVO_PARAMETRE(TParametreInteger, TMethodesInteger)
KVO_PARAMETRE(TParametreInterface, TMethodesInterface)
KVO_PARAMETRE(TParametreObject, TMethodesObject)
KVO_PARAMETRE(TParametreReal, TMethodesReal)
KVO_PARAMETRE(TParametreSingle, TMethodesSingle)
KVO_PARAMETRE(TParametreString, TMethodesString)
KVO_PARAMETRE(TParametreDateTime, TMethodesDateTime)
KVO_PARAMETRE(TParametreDomaine, TMethodesValeurDomaine)
KVO_PARAMETRE(TParametreClass, TMethodesClass)

#undef KVO_PARAMETRE

// A new parameter of class P named ANom (not detached); handed to the garbage
// collector when ATemporaire, until a container takes it.
template <class P>
P* CreerParametreParNom(const QString& ANom, bool ATemporaire) {
  return static_cast<P*>(P::StaticClass().CreerParNom(ANom, ATemporaire));
}
// A temporary parameter holding AValeur: every parameter made from a value is.
template <class P>
P* CreerParametre(const typename P::TypeValeur& AValeur, const QString& ANom = QString()) {
  P* p = CreerParametreParNom<P>(ANom, true);
  p->SetValeur(AValeur);
  return p;
}
// The parameter as P's value type, EInvalidCast when it holds another type.
template <class P>
TParametreValeur<typename P::TMethodes>* ParametreDeType(TCustomParametre* AParametre) {
  auto* p = dynamic_cast<TParametreValeur<typename P::TMethodes>*>(AParametre);
  if (!p) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return p;
}

class TInstanciateurParametre : public TCustomInstanciateur, public IInstanciateurParametre {
  KVO_CLASS(TInstanciateurParametre, TCustomInstanciateur)
  KVO_IMPLEMENTS(IInstanciateurParametre)

 public:
  explicit TInstanciateurParametre(const TClasseParametre* AClasse) : TCustomInstanciateur(AClasse) {}
  // Empty name, not temporary.
  TObject* Instancier() override;
  TCustomParametre* InstancierParametre(const QString& ANom, bool ATemporaire) override;

 protected:
  ~TInstanciateurParametre() override = default;
};

// Parameter name to parameter; owns its parameters.
class TDictionnaireParametres : public TAssociationStringObject {
  KVO_CLASS(TDictionnaireParametres, TAssociationStringObject)

 public:
  TDictionnaireParametres() : TAssociationStringObject(true, false) {}

  // Takes AParametre under its name (out of the garbage collector's hands);
  // a parameter already under that name is freed.
  void AjouterParametre(TCustomParametre* AParametre);
  // Nil when absent.
  TCustomParametre* GetParametre(const QString& ANomParametre) const;

  // False, AValeur untouched, when absent; EInvalidCast when the parameter
  // holds another type.
  bool TryGetBoolean(const QString& ANomParametre, bool& AValeur) const;
  bool TryGetInteger(const QString& ANomParametre, int32_t& AValeur) const;
  bool TryGetCardinal(const QString& ANomParametre, uint32_t& AValeur) const;
  bool TryGetChaine(const QString& ANomParametre, QString& AValeur) const;
  bool TryGetReal(const QString& ANomParametre, double& AValeur) const;
  bool TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const;
  bool TryGetInt64(const QString& ANomParametre, int64_t& AValeur) const;
  bool TryGetDomaine(const QString& ANomParametre, TypeDomaine& AValeur) const;

  // EExceptionLectureFichier "Nom de paramètres inconnu" when absent.
  bool GetBoolean(const QString& ANomParametre) const;
  int32_t GetInteger(const QString& ANomParametre) const;
  uint32_t GetCardinal(const QString& ANomParametre) const;
  QString GetChaine(const QString& ANomParametre) const;
  double GetReal(const QString& ANomParametre) const;
  TDateTime GetDateTime(const QString& ANomParametre) const;
  int64_t GetInt64(const QString& ANomParametre) const;
  TypeDomaine GetDomaine(const QString& ANomParametre) const;

 protected:
  ~TDictionnaireParametres() override = default;

 private:
  template <class P>
  bool TryGet(const QString& ANomParametre, typename P::TypeValeur& AValeur) const;
  template <class P>
  typename P::TypeValeur Get(const QString& ANomParametre) const;
};

// --- published-property descriptors

class TProprietePubliee;

// Builds descriptors of one class (and its descendants').
class TClasseProprietePubliee : public TClassInfo {
 public:
  using TClassInfo::TClassInfo;
  virtual TProprietePubliee* Creer(TClass AClasseParente, const QString& ALibelle, const QString& ANomDuType,
                                   TTypeKind AType, TClass AClasse, bool AStockee) const = 0;
  virtual TProprietePubliee* Creer(TClass AClasseParente, const TInfosPropriete& AInfos) const = 0;
};
using TypeClasseProprietePubliee = const TClasseProprietePubliee*;

template <class T>
class TMetaClasseProprietePubliee : public TClasseProprietePubliee {
 public:
  using TClasseProprietePubliee::TClasseProprietePubliee;
  TProprietePubliee* Creer(TClass AClasseParente, const QString& ALibelle, const QString& ANomDuType, TTypeKind AType,
                           TClass AClasse, bool AStockee) const override {
    return Create<T>(AClasseParente, ALibelle, ANomDuType, AType, AClasse, AStockee);
  }
  TProprietePubliee* Creer(TClass AClasseParente, const TInfosPropriete& AInfos) const override {
    return Create<T>(AClasseParente, AInfos);
  }
};

// A descendant declares itself with KVO_CLASS_PROPRIETE_PUBLIEE and both constructors.
#define KVO_CLASS_PROPRIETE_PUBLIEE(Name, Parent)                                   \
 public:                                                                            \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseProprietePubliee<Name>;             \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)

class TProprietePubliee : public TObjetInterfacable, public ITracable {
  KVO_CLASS_PROPRIETE_PUBLIEE(TProprietePubliee, TObjetInterfacable)
  KVO_IMPLEMENTS(ITracable)

 public:
  // ANomDuType is kept upper-cased; AClasse nil means the root class.
  TProprietePubliee(TClass AClasseParente, const QString& ALibelle, const QString& ANomDuType, TTypeKind AType,
                    TClass AClasse, bool AStockee);
  TProprietePubliee(TClass AClasseParente, const TInfosPropriete& AInfos);

  // Called for a property whose position was already taken; nothing here.
  virtual void Verifier(const TInfosPropriete&) {}
  virtual void Verifier(const QString&, const QString&, TTypeKind, TClass, bool) {}

  TClass GetClasseParente() const { return FClasseParente; }
  const QString& GetLibelle() const { return FLibelle; }
  const QString& GetNomDuType() const { return FNomDuType; }
  TTypeKind GetType() const { return FType; }
  TClass GetClasse() const { return FClasse; }
  bool GetStockee() const { return FStockee; }
  bool GetSensible() const { return FSensible; }
  bool EstVide() const { return FLibelle.isEmpty(); }

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  // "Libelle", "NomDuType", "Type" and, for class properties, "Classe".
  QString TracerAttributs(TCustomTraceur* ATraceur) override;
  QString TracerElements(bool, TCustomTraceur*) override { return QString(); }
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override;

 protected:
  ~TProprietePubliee() override;
  TCustomTracable* DelegueTracable();

  TCustomTracable* FDelegueTracable = nullptr;  // owned
  TClass FClasseParente;
  QString FLibelle;
  QString FNomDuType;
  TTypeKind FType;
  TClass FClasse;
  bool FStockee;
  bool FSensible = false;
};

// The published properties of a class, ancestors first, each at its declared
// index when it has one (gaps hold empty descriptors), so that the list can
// be indexed by those indexes.
class TListeProprietesPubliees : public TObjectList {
  KVO_CLASS(TListeProprietesPubliees, TObjectList)

 public:
  // Owning; AClasseElements nil means TProprietePubliee. Filled with the
  // properties of AClasseParente (none for nil).
  explicit TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements = nullptr);
  void AfterConstruction() override;

  // An empty descriptor appended; its index.
  int32_t AjouterProprieteVide();
  TProprietePubliee* Propriete(int32_t AIndice) const { return static_cast<TProprietePubliee*>(Items(AIndice)); }

  TClass ClasseParente() const { return FClasseParente; }
  TypeClasseProprietePubliee ClasseElements() const { return FClasseElements; }

 protected:
  ~TListeProprietesPubliees() override = default;

 private:
  void Remplir();

  TClass FClasseParente;
  TypeClasseProprietePubliee FClasseElements;
};

// Declares the meta-information of every parameter class.
void InitialiserModule_Parametres();

}  // namespace kvo
