#pragma once
// TCustomArray: the base of the typed arrays (ARRAY_Classe, TemplateArray.h):
// a growable serialisable array of one element type that can keep itself
// sorted, refuse duplicates and own its objects, comparing its elements
// through the element type's value methods (MethodesValeurs.h) under a
// comparison mode and parameter.
//
// The capacity (Taille) is a number the array keeps and travels with it; the
// memory follows the count, so a capacity read from a stream costs nothing.
//
// Each array class declares, with its class meta-information, an extension
// holding the meta-information of its element type (IAvecMetaInfoTypeElements)
// and records itself on that type's meta-information (IAvecClasseArray); its
// general instantiator builds it as Create(0, 100).
#include <QString>
#include <cstdint>

#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Trace.h"

namespace kvo {

class TCustomArray;
class TCustomParametre;

// The class operations of array classes (their metaclass).
class TClasseArray : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The element type's meta-information; nil for an abstract array class.
  virtual IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const { return {}; }
  // A new array of this class made by Create(ATaille, AIncrementTaille); nil
  // for an abstract class.
  virtual TCustomArray* CreerTableau(int32_t, int32_t) const { return nullptr; }
  // The general instantiator builds with Create(0, 100).
  void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const override;
  // Also links the class and its element type, once.
  IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
};

template <class T>
class TMetaClasseArray : public TMetaClasseSerialisable<T, TClasseArray> {
 public:
  using TMetaClasseSerialisable<T, TClasseArray>::TMetaClasseSerialisable;
  IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const override {
    if constexpr (std::is_abstract_v<T>)
      return {};
    else
      return T::TypeMethodes::DeclarerMetaInfo();
  }
  TCustomArray* CreerTableau(int32_t ATaille, int32_t AIncrementTaille) const override {
    if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Create<T>(ATaille, AIncrementTaille);
  }
};

// On an array class's meta-information: the meta-information of its elements.
KVO_INTERFACE(IAvecMetaInfoTypeElements, IInterface, "{8D082EE7-7F81-40DE-B11E-28549D51DC2C}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
};
// On an element type's meta-information: the array class of that type.
KVO_INTERFACE(IAvecClasseArray, IInterface, "{EFB5C863-01ED-46D8-8977-0F9CE3929DB3}")
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public IAvecMetaInfoTypeElements {
  KVO_CLASS(TAvecMetaInfoTypeElements, TObjetInterfacable)
  KVO_IMPLEMENTS(IAvecMetaInfoTypeElements)

 public:
  explicit TAvecMetaInfoTypeElements(IPtr<IMetaInfo> AMetaInfo)
      : TObjetInterfacable(true), FMetaInfoTypeElements(std::move(AMetaInfo)) {}
  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }

 protected:
  ~TAvecMetaInfoTypeElements() override = default;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeElements;
};

// Holds the class meta-information uncounted: both live as long as the registry.
class TAvecClasseArray : public TObjetInterfacable, public IAvecClasseArray {
  KVO_CLASS(TAvecClasseArray, TObjetInterfacable)
  KVO_IMPLEMENTS(IAvecClasseArray)

 public:
  explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfo) : TObjetInterfacable(true), FMetaInfoClasseArray(AMetaInfo) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasseArray() override { return IPtr<IMetaInfoClasse>(FMetaInfoClasseArray); }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasseArray = AMetaInfo; }

 protected:
  ~TAvecClasseArray() override = default;

 private:
  IMetaInfoClasse* FMetaInfoClasseArray;
};

// Builds an array class with Create(0, 100).
class TInstanciateurArray : public TCustomInstanciateur {
  KVO_CLASS(TInstanciateurArray, TCustomInstanciateur)

 public:
  explicit TInstanciateurArray(const TClasseArray* AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;

 protected:
  ~TInstanciateurArray() override = default;
};

class TCustomArray : public TObjetSerialisable, public ITracable {
 public:
  using TMetaClasseDeTCustomArray = TMetaClasseArray<TCustomArray>;
  KVO_CLASS_META(TCustomArray, TObjetSerialisable, TMetaClasseDeTCustomArray)
  KVO_IMPLEMENTS(ITracable)

 public:
  using TFamilleMeta = TClasseArray;

  // Capacity ATaille, growth step AIncrementTaille; sorted, duplicates
  // allowed, traced; not owning, not always sorted, mode 0, no parameter.
  TCustomArray(int32_t ATaille, int32_t AIncrementTaille);
  // The serialisation framework's constructor: every setting at zero, for
  // DeserialiserTout to fill.
  explicit TCustomArray(bool ADetacher) : TObjetSerialisable(ADetacher) {}

  void BeforeDestruction() override;

  virtual int32_t GetNombreElements() const = 0;
  // Fewer: the last elements are removed (released when owned); more: empty
  // values are appended.
  virtual void SetNombreElements(int32_t ANombre) = 0;
  int32_t GetTaille() const { return FTaille; }
  // Ignored below the count.
  void SetTaille(int32_t ATaille);
  virtual void ViderElement(int32_t AIndice) = 0;
  virtual int32_t ComparerElements(int32_t AIndice1, int32_t AIndice2, TObject* AParam, int32_t AMode) = 0;
  virtual QString TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual void SerialiserElement(int32_t AIndice, IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(int32_t AIndice, IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  // Removes the element (released when owned); nothing outside 0..count-1.
  virtual void ExtraireElement(int32_t AIndice) = 0;
  // True outside 0..count-1.
  virtual bool EstValeurNulle(int32_t AIndice) = 0;
  // Settings and elements of ATableau, of the same array class (EInvalidCast
  // otherwise). A copy never owns objects: the source keeps them.
  virtual void Assign(TCustomArray* ATableau);
  // A new array of the same class (Create(0, 100), then Assign); the caller owns it.
  virtual TCustomArray* Dupliquer();
  virtual void Ajouter(TCustomArray* ATableau) = 0;
  virtual void Enlever(TCustomArray* ATableau) = 0;
  virtual void EchangerElements(int32_t AIndice1, int32_t AIndice2) = 0;
  virtual void DeplacerElement(int32_t AIndiceSrc, int32_t AIndiceDst) = 0;
  IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const;

  // The same operations on the value of a typed parameter of the element
  // type (Parametres.h); a parameter of another type raises EInvalidCast.
  // GetElementParam sets the parameter's value.
  virtual void GetElementParam(int32_t AIndice, TCustomParametre* AParam) = 0;
  virtual void SetElementParam(int32_t AIndice, TCustomParametre* AParam) = 0;
  virtual void InsererElementParam(TCustomParametre* AParam, int32_t AIndice) = 0;
  virtual int32_t AjouterElementParam(TCustomParametre* AParam) = 0;
  virtual int32_t SupprimerValeurParam(TCustomParametre* AParam, int32_t AMaxElementsASupprimer) = 0;
  // With the array's mode and parameter.
  virtual bool ChercherElementParam(TCustomParametre* AParam, int32_t& AIndiceTrouve, int32_t AIndiceDepart = 0,
                                    bool ACroissant = true) = 0;
  bool SupprimerElementParam(TCustomParametre* AParam) { return SupprimerValeurParam(AParam, -1) > 0; }
  bool ElementParamExiste(TCustomParametre* AParam) {
    int32_t indice;
    return ChercherElementParam(AParam, indice, 0, true);
  }

  // Releases every element, count 0; the capacity stays.
  void Vider();
  // Capacity := count.
  virtual void Compacter();
  void Trier(int32_t AMode, TObject* AParam);
  void Trier() { Trier(FModeComparaison, FParamComparaison); }
  bool IlYADesDoublons(int32_t AMode, TObject* AParam);
  bool IlYADesDoublons() { return IlYADesDoublons(FModeComparaison, FParamComparaison); }

  int32_t GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int32_t AValeur) { FIncrementTaille = AValeur; }
  bool GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool GetTrie() const { return FTrie; }
  int32_t GetModeComparaison() const { return FModeComparaison; }
  void SetModeComparaison(int32_t AValeur);
  TObject* GetParamComparaison() const { return FParamComparaison; }
  void SetParamComparaison(TObject* AValeur);
  bool GetToujoursTrie() const { return FToujoursTrie; }
  void SetToujoursTrie(bool AValeur);
  bool GetDoublonsAutorises() const { return FDoublonsAutorises; }
  void SetDoublonsAutorises(bool AValeur);

  // ITracable: nothing while the trace is off.
  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  QString TracerAttributs(TCustomTraceur* ATraceur) override;
  QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // Paragraph "Tableau" named after the class: attributes, "ParamComparaison", "Elements".
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override;

  // The temporary flag, Taille, IncrementTaille, LibererElements, Trie,
  // ModeComparaison, ParamComparaison (an object), ToujoursTrie,
  // DoublonsAutorises, TraceActive, NombreElements, then each element.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // A count beyond the bytes left in the stream raises EReadError before
  // anything is allocated.
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TCustomArray() override = default;

  // Before an insertion: a full capacity grows by one step (at least one).
  void NoterInsertion();
  // Makes room for ANombre elements read from a stream.
  virtual void ReserverElements(int32_t ANombre) = 0;
  // The parameter read from a stream belongs to the array, not to a caller.
  void LibererParamLu();

  int32_t FTaille = 0;
  int32_t FIncrementTaille = 0;
  bool FLibererElements = false;
  bool FTrie = false;
  int32_t FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = false;
  bool FTraceActive = false;

 private:
  // Quicksort of the range with the middle element as pivot; an equal
  // element marks duplicates as present.
  void TriRapide(int32_t ALo, int32_t AHi, int32_t AMode, TObject* AParam);

  TObject* FParamLu = nullptr;  // owned: a comparison parameter read from a stream
};

}  // namespace kvo
