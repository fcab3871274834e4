#pragma once
// Network objects: serialisable objects that carry a GUID and are registered
// process-wide under it, so that a peer can name them. An object created
// without identifier gets a fresh GUID; one given a fixed identifier before
// its creation (the protected constructor) is registered under it; a second
// object under a GUID already taken stays unregistered. An object leaves the
// registry when it is destroyed, and its identifier is then null.
//
//   TObjetReseau* o = Create<TObjetReseau>(false);
//   TGestionnaireIdentificationReseau::AccederObjetReseau(o->GetIdentifiantReseau()) == o;
//
// Mutual referencing of interfaces: a set of links, each registered in the
// set under a GUID and holding one source interface, so that the holder of
// one link reaches the source of another (a class's meta-information and its
// alias, for instance).
#include <unordered_map>

#include "core/objects/ObjetSerialisable.h"

namespace kvo {

KVO_INTERFACE(IObjetReseau, IInterface, "{ACD3522B-93E2-47D4-8BCB-BB7F0700DB82}")
  virtual TGUID GetIdentifiantReseau() = 0;
  virtual void SetIdentifiantReseau(const TGUID& AIdentifiant) = 0;
};

class TObjetReseau : public TSerializable, public IObjetReseau, public ISerialisableDeclarationObjet {
  KVO_CLASS_SERIALISABLE(TObjetReseau, TSerializable)
  KVO_IMPLEMENTS(IObjetReseau, ISerialisableDeclarationObjet)

 public:
  explicit TObjetReseau(bool ADetacher);

  TGUID GetIdentifiantReseau() override { return FIdentifiant; }
  void SetIdentifiantReseau(const TGUID& AIdentifiant) override { FIdentifiant = AIdentifiant; }

  // The declaration of the object is its identifier alone.
  void SerialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  void BeforeDestruction() override;

 protected:
  // Registered under AIdentifiant (a fresh GUID when it is null).
  TObjetReseau(bool ADetacher, const TGUID& AIdentifiant);
  ~TObjetReseau() override = default;

  TGUID FIdentifiant{};
};

// The process-wide registry GUID -> network object (objects not owned),
// created on first registration and freed at program end.
class TGestionnaireIdentificationReseau : public TClasseFinalisable {
  KVO_CLASS(TGestionnaireIdentificationReseau, TClasseFinalisable)

 public:
  // False when the GUID is already registered.
  static bool DeclarerObjetReseau(TObject* AObjetReseau, const TGUID& AIdentifiant);
  // False when the object has no IObjetReseau; a null identifier is first
  // replaced by a fresh GUID.
  static bool DeclarerObjetReseau(TObject* AObjetReseau);
  static void EnleverObjetReseau(const TGUID& AIdentifiant);
  // True when the entry was this very object's; the object's identifier is
  // null afterwards whenever it had one.
  static bool EnleverObjetReseau(TObject* AObjetReseau);
  static TObject* AccederObjetReseau(const TGUID& AIdentifiant);

  static void FinaliserClasse();

  using TDictionnaire = std::unordered_map<TGUID, TObject*, TGUIDHash>;

 private:
  static TDictionnaire* Dictionnaire(bool ACreer);
};

KVO_INTERFACE(ILienInterfaces, IInterface, "{AD4279C9-5EB6-4632-A027-22506A81D04F}")
  virtual IPtr<IInterface> GetSource() = 0;
  virtual void SetSource(IInterface* ASource) = 0;
  // Nil when no link is registered under AGuid.
  virtual IPtr<IInterface> GetSourceDe(const TGUID& AGuid) = 0;
  // Nothing when no link is registered under AGuid.
  virtual void SetSourceDe(const TGUID& AGuid, IInterface* ASource) = 0;
};

class TLienInterfaces;

// The set of links (not owning them). Links are detached: each lives as long
// as its holders, and the last link to go frees the set. A set that never
// handed out a link is freed by its creator.
class TReferencementMutuelDInterfaces : public TObject {
  KVO_CLASS(TReferencementMutuelDInterfaces, TObject)

 public:
  TReferencementMutuelDInterfaces() = default;
  // The link registered under AGuid, created on first request.
  IPtr<ILienInterfaces> Lien(const TGUID& AGuid);
  int32_t NombreLiens() const { return int32_t(FLiens.size()); }

 protected:
  ~TReferencementMutuelDInterfaces() override = default;

 private:
  friend class TLienInterfaces;
  TLienInterfaces* Chercher(const TGUID& AGuid) const;
  void Enlever(const TGUID& AGuid);

  std::unordered_map<TGUID, TLienInterfaces*, TGUIDHash> FLiens;
};

// A source is held without counting: sources usually own, through a
// delegate, the holder of their own link, and a counted reference would keep
// that cycle alive for ever.
class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
  KVO_CLASS(TLienInterfaces, TObjetInterfacable)
  KVO_IMPLEMENTS(ILienInterfaces)

 public:
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);

  IPtr<IInterface> GetSource() override { return FSource; }
  void SetSource(IInterface* ASource) override { FSource = ASource; }
  IPtr<IInterface> GetSourceDe(const TGUID& AGuid) override;
  void SetSourceDe(const TGUID& AGuid, IInterface* ASource) override;

 protected:
  ~TLienInterfaces() override;

 private:
  TReferencementMutuelDInterfaces* FReferencement;
  TGUID FGuid;
  IInterface* FSource = nullptr;
};

}  // namespace kvo
