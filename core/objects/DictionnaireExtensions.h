#pragma once
// The extension registry: the program-wide locator of application singletons,
// each registered under the GUID of the interface through which it is used.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info);
//   IPtr<IInformationApplication> i = ExtensionDe<IInformationApplication>();   // nil when missing
//
// An accessor named after its interface wraps ExtensionDe:
//   inline IPtr<IJournauxEvenements> GetJournauxEvenements() { return ExtensionDe<IJournauxEvenements>(); }
#include <QString>
#include <initializer_list>
#include <unordered_map>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Interface.h"

namespace kvo {

// The text of a refused second registration (the generic dictionary's).
QString MessageDoublonsNonAutorises();

class TDictionnaireExtensions : public TObject {
  KVO_CLASS(TDictionnaireExtensions, TObject)

 public:
  TDictionnaireExtensions() = default;

  // EListError "Doublons non autorisés" when AGuid is taken; the first
  // registration stays.
  void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  // Each GUID in order; those before a duplicate stay registered.
  void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface);
  IPtr<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes AGuid and every other GUID under which the same object is
  // registered.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();
  int32_t Count() const { return int32_t(FExtensions.size()); }

 protected:
  ~TDictionnaireExtensions() override;

 private:
  std::unordered_map<TGUID, IPtr<IInterface>, TGUIDHash> FExtensions;
};

// The process-wide dictionary, created on first use and freed at program end.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
  KVO_CLASS(TSingletonDictionnaireExtensions, TClasseFinalisable)

 public:
  static void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  static void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface);
  static IPtr<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();

  // Whether the process-wide dictionary exists (it does from the first call
  // above until the program-end finalisation).
  static bool Existe();
  // Frees the dictionary, releasing every interface still registered.
  static void FinaliserClasse();
  // Puts ADictionnaire (nil: none yet) in place of the process-wide
  // dictionary and answers that one, not freed: a test works on a dictionary
  // of its own and gives the program's back after.
  static TDictionnaireExtensions* EchangerDictionnaire(TDictionnaireExtensions* ADictionnaire);

 private:
  static TDictionnaireExtensions& Dictionnaire();
};

// The singleton registered under I's GUID, nil when there is none; raises
// EIntfCastError "Interface non supportée" when the registered object lacks I.
template <Interface I>
IPtr<I> ExtensionDe() {
  return As<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

}  // namespace kvo
