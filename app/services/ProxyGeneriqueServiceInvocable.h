#pragma once
// The generic proxy of a service interface: one descriptor per method (name,
// argument size, result in the register, special authorisations, parameters)
// and one per parameter (offset, modes, serialiser). A call is packed into a
// binary stream through the serialisers, handed to the proxy's invoker, and
// its outputs unpacked from the reply; InvoquerLocalement does the reverse on
// the implementation's side. The typed halves (the client stub answering the
// interface, the dispatcher calling the implementation) come from the
// interface's declaration (DeclarationService.h); this unit only knows values
// held in the call's containers.
//
// Sizes and offsets are those of the 32-bit argument area of the original
// calling convention: descriptive values written in the serialised and
// described forms, never addresses.
#include <QVarLengthArray>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/persistence/ProxiesServicesInvocables.h"

namespace kvo {

KVO_ENUM(TypeModeParametre, uint8_t, mpEntrant, mpSortant, mpParReference)
using TypeModesParametre = TSet<TypeModeParametre>;  // one byte

// An object travelling in a call. A copy only refers to it. The holder that
// owns it (an object read from a stream and not yet handed out, an object
// the implementation handed back) frees it, or, for a detached object,
// holds a counted reference to it.
class TObjetParametre {
 public:
  TObjetParametre() = default;
  TObjetParametre(TObject* AObjet, bool APosseder);
  TObjetParametre(const TObjetParametre& o) : FObjet(o.FObjet), FReference(o.FReference) {}
  TObjetParametre(TObjetParametre&& o) noexcept
      : FObjet(o.FObjet), FPossede(std::exchange(o.FPossede, false)), FReference(std::move(o.FReference)) {}
  TObjetParametre& operator=(const TObjetParametre& o) {
    if (this != &o) TObjetParametre(o).swap(*this);
    return *this;
  }
  TObjetParametre& operator=(TObjetParametre&& o) noexcept {
    TObjetParametre(std::move(o)).swap(*this);
    return *this;
  }
  ~TObjetParametre();
  void swap(TObjetParametre& o) noexcept {
    std::swap(FObjet, o.FObjet);
    std::swap(FPossede, o.FPossede);
    FReference.swap(o.FReference);
  }
  TObject* Objet() const { return FObjet; }
  // The object, handed over to the caller as Create gives it.
  TObject* Ceder();

 private:
  TObject* FObjet = nullptr;
  bool FPossede = false;
  IPtr<IInterface> FReference;
};

// A value of a call, as the serialisers see it: raw bytes (numbers,
// enumerations, sets), a text, an interface, an object, or a list (the
// elements of an array, the fields of a record). Values copy and free
// themselves, so no count is kept by hand.
class TValeurParametre {
 public:
  using TOctets = QVarLengthArray<uint8_t, 16>;
  using TListe = std::vector<TValeurParametre>;

  bool EstVide() const { return FValeur.index() == 0; }
  void Vider() { FValeur = std::monostate{}; }
  // The alternative asked for, made empty when the value held another one.
  template <class A>
  A& Comme() {
    if (!std::holds_alternative<A>(FValeur)) FValeur.template emplace<A>();
    return std::get<A>(FValeur);
  }
  template <class A>
  const A* Si() const {
    return std::get_if<A>(&FValeur);
  }
  template <class A>
  A* Si() {
    return std::get_if<A>(&FValeur);
  }

 private:
  std::variant<std::monostate, TOctets, QString, IPtr<IInterface>, TObjetParametre, TListe> FValeur;
};

class TInfoParametreServiceInvocable;
class TGestionnaireConteneurs;
class TInfosParametresParNomComplet;

// The value of one parameter or sub-parameter during a call. A record's
// container points at its fields' containers, an array's at its element
// container, a number with its kind at the kind parameter's container.
class TConteneurParametre : public TObject {
  KVO_CLASS(TConteneurParametre, TObject)

 public:
  explicit TConteneurParametre(QString ANom) : FNom(std::move(ANom)) {}
  const QString& Nom() const { return FNom; }

  TValeurParametre FValeur;
  std::vector<TConteneurParametre*> FSousConteneurs;  // not owned
  TConteneurParametre* FConteneurLie = nullptr;       // not owned

 protected:
  ~TConteneurParametre() override = default;

 private:
  QString FNom;
};

// What a parameter's serialiser does with its values (the family is in
// SerialisateursParametres.h).
KVO_INTERFACE(ISerialisateurParametre, IInterface, "{BAC53061-D6D5-4963-857D-48129418906F}")
  // Array elements or a record field; nil when none.
  virtual TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) = 0;
  virtual void Enregistrer(TInfosParametresParNomComplet* AInfos) = 0;
  // After a description was read: finds the parameters it refers to by name.
  virtual void ResoudreParametresLies(TInfosParametresParNomComplet* AInfos) = 0;
  // Sub-containers first, through the manager.
  virtual TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const QString& ANom) = 0;
  virtual void ViderConteneur(TConteneurParametre* AConteneur) = 0;
  virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
  virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
  // Bytes of one value in the 32-bit argument area.
  virtual int32_t TailleMemoire() = 0;
};

// One parameter of a method, a field of a record parameter or the elements of
// an array parameter. Attached: its list or its serialiser owns it.
class TInfoParametreServiceInvocable : public TObjetSerialisable, public ISerialisableTraceInvocation {
  KVO_CLASS_SERIALISABLE(TInfoParametreServiceInvocable, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisableTraceInvocation)

 public:
  explicit TInfoParametreServiceInvocable(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}

  QString FNom;
  QString FNomComplet;  // dotted path from the method's parameter
  int32_t FOffset = 0;
  TypeModesParametre FModes;
  IPtr<ISerialisateurParametre> FSerialisateur;  // nil for a kind without serialiser

  bool RetourSurPlace() const {
    return FModes == TypeModesParametre{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};
  }
  // The serialiser's size rounded up to 4.
  int32_t TailleSurPile() const;
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNomEx(const QString& ANom) const;
  // Raises "Le paramètre %s n'a pas de sérialiseur" when there is none.
  ISerialisateurParametre* Serialisateur() const;

  // The form inside a method's form: names, offset, modes, serialiser.
  void EcrireForme(IFormatter* AFormatter);
  void LireForme(IFormatter* AFormatter);
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // "Classe", "Nom", "Serialisateur".
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTraceInvocation(IFormatter*, TFormatSerialisation) override {}

 protected:
  ~TInfoParametreServiceInvocable() override = default;
};

// The parameters of a method, or the fields of a record. Owns them.
class TListeInfoParametresServiceInvocable : public TObjetSerialisable, public ISerialisableTraceInvocation {
  KVO_CLASS_SERIALISABLE(TListeInfoParametresServiceInvocable, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisableTraceInvocation)

 public:
  explicit TListeInfoParametresServiceInvocable(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}

  int32_t Nombre() const { return int32_t(FInfoParametres.size()); }
  // Frees the surplus, creates the missing entries.
  void SetNombre(int32_t ANombre);
  // ERangeError outside.
  TInfoParametreServiceInvocable* Info(int32_t AIndice) const;
  // The first component compared without case, the rest asked of its
  // serialiser; nil when absent.
  TInfoParametreServiceInvocable* InfoDeNom(const QString& ANom) const;
  void Enregistrer(TInfosParametresParNomComplet* AInfos);

  // The count, then each parameter's form.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // One "Parametre" block each.
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTraceInvocation(IFormatter*, TFormatSerialisation) override {}

 protected:
  ~TListeInfoParametresServiceInvocable() override;

 private:
  std::vector<TInfoParametreServiceInvocable*> FInfoParametres;  // owned
};

// One method of the interface. Entries 0 to 2 of a proxy stand for the
// three operations of IInterface.
class TInfoMethodeServiceInvocable : public TObjetSerialisable, public ISerialisableTraceInvocation {
  KVO_CLASS_SERIALISABLE(TInfoMethodeServiceInvocable, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisableTraceInvocation)

 public:
  explicit TInfoMethodeServiceInvocable(bool ADetacher = false);

  QString FNom;
  uint16_t FTaillePile = 0;  // bytes of stack arguments, Self included
  bool FResultatDansEax = false;
  int32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;

  TListeInfoParametresServiceInvocable* Parametres() const { return FInfoParametres.get(); }
  // Self: its offset, then 4 more bytes.
  void NoterParametreInterface();

  void EcrireForme(IFormatter* AFormatter);
  void LireForme(IFormatter* AFormatter);
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // "Classe", "Nom", "Parametres".
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTraceInvocation(IFormatter*, TFormatSerialisation) override {}

 protected:
  ~TInfoMethodeServiceInvocable() override = default;

 private:
  Owned<TListeInfoParametresServiceInvocable> FInfoParametres;
};

// Parameters and sub-parameters of a method by full name.
class TInfosParametresParNomComplet {
 public:
  void EnregistrerParametre(TInfoParametreServiceInvocable* AInfo);
  // Nil when absent (names compared without case).
  TInfoParametreServiceInvocable* Info(const QString& ANomComplet) const;
  std::vector<TInfoParametreServiceInvocable*> Tous() const;

 private:
  QHash<QString, TInfoParametreServiceInvocable*> FInfos;
};

// The containers of one call, one per descriptor, emptied from the last
// made to the first.
class TGestionnaireConteneurs {
 public:
  TGestionnaireConteneurs() = default;
  TGestionnaireConteneurs(const TGestionnaireConteneurs&) = delete;
  TGestionnaireConteneurs& operator=(const TGestionnaireConteneurs&) = delete;
  ~TGestionnaireConteneurs();
  // The existing container, else the one the descriptor's serialiser makes
  // (a plain one without serialiser).
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* AInfo);
  void Vider() noexcept;

 private:
  std::unordered_map<const TInfoParametreServiceInvocable*, TConteneurParametre*> FConteneurs;
  std::vector<std::pair<TInfoParametreServiceInvocable*, TConteneurParametre*>> FOrdre;  // owned
};

// One call of a method: the containers of its parameters and the order in
// which they travel (inputs first to last, outputs last to first).
class TAppelService {
 public:
  explicit TAppelService(TInfoMethodeServiceInvocable* AMethode);
  TAppelService(const TAppelService&) = delete;
  TAppelService& operator=(const TAppelService&) = delete;

  TInfoMethodeServiceInvocable* Methode() const { return FMethode; }
  int32_t NombreParametres() const { return int32_t(FConteneurs.size()); }
  TConteneurParametre* Conteneur(int32_t AIndice) const { return FConteneurs.at(std::size_t(AIndice)); }
  TInfoParametreServiceInvocable* Info(int32_t AIndice) const;

  void EcrireEntrees(IFormatter* AFormateur);
  void LireEntrees(IFormatter* AFormateur);
  void EcrireSorties(IFormatter* AFormateur);
  void LireSorties(IFormatter* AFormateur);

 private:
  TInfoMethodeServiceInvocable* FMethode;
  TGestionnaireConteneurs FGestionnaire;
  std::vector<TConteneurParametre*> FConteneurs;  // of the parameters, in order
};

class TProxyGeneriqueServiceInvocable;

// The typed side of a service interface (DeclarationService.h).
struct TDeclarationService;

// The declarations known to the process, by GUID (made on first use of an
// interface's declaration); nil for an unknown GUID.
const TDeclarationService* DeclarationDeService(const TGUID& AGuid);
void RecenserDeclarationService(const TDeclarationService* ADeclaration);

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  KVO_CLASS_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

 public:
  explicit TProxyGeneriqueServiceInvocable(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) {}

  // The service interface, answered by the client stub once built.
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  const QString& NomService() const { return FNomService; }
  void SetNomService(const QString& ANom) { FNomService = ANom; }
  int32_t NombreMethodes() const { return int32_t(FInfoMethodes.size()); }
  // Frees the surplus, creates the missing entries.
  void SetNombreMethodes(int32_t ANombre);
  // ERangeError outside.
  TInfoMethodeServiceInvocable* InfoMethode(int32_t AIndice) const;
  // Without case; nil when absent.
  TInfoMethodeServiceInvocable* InfoMethodeDeNom(const QString& ANom) const;

  // Finds the typed side of the service GUID and makes the client stub; a
  // proxy of an interface this process does not declare only describes it.
  IPtr<IInterface> ConstruireConcentrateur();
  const TDeclarationService* Declaration() const { return FDeclaration; }

  // An outgoing call: inputs packed from the call's containers, the invoker
  // called, outputs unpacked into them. Raises when there is no invoker.
  void AppelSortant(int32_t AIndiceMethode, TAppelService& AAppel);
  // An incoming call: the method index checked ("L'indice de méthode %d est
  // invalide"), inputs read, the implementation called, outputs written in
  // place of the inputs.
  void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexteSerialisation,
                          TStream* ADonnees) override;

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // After "Classe" and "Service": "NomService", then "Methodes" with one
  // "Methode" per method of the interface's own.
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TProxyGeneriqueServiceInvocable() override;

 private:
  QString FNomService;
  std::vector<TInfoMethodeServiceInvocable*> FInfoMethodes;  // owned
  const TDeclarationService* FDeclaration = nullptr;
  Owned<TObjetInterfacable> FStub;
};

// A binary formatter over a call's stream, raising on short reads.
Owned<TBinaryFormatter> CreerFormateurAppel(TStream* AFlux, IContexteSerialisation* AContexte);

void InitialiserModule_ProxyGeneriqueServiceInvocable();

}  // namespace kvo
