#pragma once
// Meta-information: the names under which types travel in serialised data.
// Every simple type of the typed parameters and every serialisable class has
// one meta-information object, found by GUID or by upper-case name; factories
// and declarations are attached to it as extensions (AjouterInterface). One
// program-wide registry holds them all behind one re-entrant lock.
//
//   IPtr<IMetaInfo> m;
//   TSingletonMetaInfo::GetMetaInfo(kGuidCardinal, "CARDINAL", m, {"LONGWORD", "DWORD"});
//   IPtr<IMetaInfoClasse> c;
//   TSingletonMetaInfo::GetMetaInfoClasse(&TResultat::StaticClass(), c);   // "TRESULTAT"
#include <QHash>
#include <QString>
#include <initializer_list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/objects/ObjetInterfacable.h"

namespace kvo {

struct IMetaInfoClasse;

// The name of a type. It also offers AjouterInterface, as IInterfaceExtensible
// does (it is declared here again rather than inherited, because
// TObjetInterfacableExtensible holds that interface as a plain base).
KVO_INTERFACE(IMetaInfo, IInterface, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
  virtual bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
  virtual QString GetNom() = 0;
};

KVO_INTERFACE(IMetaInfoClasse, IMetaInfo, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
  virtual TClass GetClasse() = 0;
  // Nil at the root.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() = 0;
};

KVO_INTERFACE(IMetaInfoGuid, IInterface, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidAffecte() = 0;
  virtual void SetGuidAffecte(bool AGuidAffecte) = 0;
};

// The meta-information of the implementing object's own class.
KVO_INTERFACE(IAvecMetaInfoClasse, IInterface, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

// Detached: lives as long as the registry (or whoever still holds it).
class TMetaInfo : public TObjetInterfacableExtensible,
                  public IMetaInfoGuid,
                  public IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  KVO_CLASS(TMetaInfo, TObjetInterfacableExtensible)
  KVO_INTERFACE_TABLE(IMetaInfoGuid, IAvecMetaInfoClasse, IMetaInfo)

 public:
  TMetaInfo(const TGUID& AGuid, const QString& ANom, bool AGuidAffecte);

  bool ChercherInterface(const TGUID& AIID, void** AObj) override { return ChercherDansTable(AIID, AObj); }
  bool AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) override {
    return TObjetInterfacableExtensible::AjouterInterface(AGuid, AExtension);
  }
  QString GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidAffecte() override { return FGuidAffecte; }
  void SetGuidAffecte(bool AGuidAffecte) override { FGuidAffecte = AGuidAffecte; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 private:
  TGUID FGuid;
  bool FGuidAffecte;
  QString FNom;
};

// A class's meta-information: its name is the class name in upper case
// (TRESULTAT for TResultat); it has no GUID until one is asked for.
class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse {
  KVO_CLASS(TMetaInfoClasse, TMetaInfo)
  KVO_IMPLEMENTS(IMetaInfoClasse)

 public:
  TMetaInfoClasse(const QString& ANom, IPtr<IMetaInfoClasse> AMetaInfoClasseMere, TClass AClasse);
  TClass GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasseMere() override { return FMetaInfoClasseMere; }

 private:
  TClass FClasse;
  IPtr<IMetaInfoClasse> FMetaInfoClasseMere;
};

// The registry: by upper-case name (a name may hold several entries) and by
// GUID. A simple type is under its GUID, its name and each alias; a class
// under its name, and under a GUID once one was asked for.
class TListeMetaInfo : public TObject {
  KVO_CLASS(TListeMetaInfo, TObject)

 public:
  std::vector<IPtr<IMetaInfo>>& ListeParNom(const QString& ANom) { return FAssocStringInterface[ANom.toUpper()]; }
  IPtr<IMetaInfo> ParGuid(const TGUID& AGuid) const;
  void EnregistrerGuid(const TGUID& AGuid, const IPtr<IMetaInfo>& AMetaInfo) { FAssocGuidInterface[AGuid] = AMetaInfo; }

 private:
  QHash<QString, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>, TGUIDHash> FAssocGuidInterface;
};

// Class operations over the one registry, made on first use and freed at
// program end with the class singletons. Every operation holds the
// meta-information lock while it runs; callers that need several steps to
// be atomic hold it around them (EntrerSectionCritique ... SortirSectionCritique,
// always paired with Finally).
class TSingletonMetaInfo : public TClasseFinalisable {
  KVO_CLASS(TSingletonMetaInfo, TClasseFinalisable)

 public:
  // The meta-information under AGuid; when there is none, a new one named
  // ANom, registered under AGuid, ANom and each alias (upper case). An
  // existing GUID answers its meta-information, name and aliases unread.
  static void GetMetaInfo(const TGUID& AGuid, const QString& ANom, IPtr<IMetaInfo>& AMetaInfo,
                          std::initializer_list<QString> AAlias = {});
  // The meta-information of a class, registering its ancestors on the way;
  // nil for nil.
  static void GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfoClasse);
  // Case-insensitive; nil for an unknown name and for an ambiguous one.
  static void GetMetaInfoParNom(const QString& ANom, IPtr<IMetaInfo>& AMetaInfo);
  // The GUID of a meta-information; one without gets a new random GUID (so a
  // class's GUID changes from one run to the next) and is registered under it.
  static void GetGuidMetaInfo(IMetaInfo* AMetaInfo, TGUID& AGuid);

  // The meta-information lock (re-entrant for its holder).
  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static bool SectionCritiqueFinalisee();

  static void FinaliserClasse();

 private:
  static TListeMetaInfo& Liste();
};

}  // namespace kvo
