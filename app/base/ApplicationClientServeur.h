#pragma once
// The client/server level of the application object: the per-base globals
// updater, the event journals and the rights object registered for the
// program's life, the journal categories, the subscribers, the change flags
// of the automatic exports, the ranks of the open bases.
#include <QDateTime>
#include <functional>

#include "app/base/ApplicationCommuneVarnholt.h"
#include "app/base/InformationApplication.h"
#include "core/containers/ArrayOfBooleen.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/ObjectList.h"
#include "core/tables/BaseXi.h"

namespace kvo {

// The GUID under which the product's rights object is registered; its
// interface, IDroitDeKVO, belongs to the database layer (data/objects/DroitDeKVO.h).
inline constexpr TGUID cGuidDroitDeKVO = "{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}"_guid;

KVO_ENUM(EnumTypeChangement, uint8_t, TC_KVO, TC_ABSENCE)

// What the database layer makes for the application: the per-base globals
// updater and the rights object (none while unset). The database layer fills
// them at start-up.
struct TFabriquesApplication {
  static std::function<IPtr<IMajGlobalesTablesXi>()>& MajGlobalesTablesXiKVO();
  static std::function<IPtr<IInterface>()>& DroitDeKVO();
  // Frees the user bases of the process (the users layer sets it).
  static std::function<void()>& LibererBasesUtilisateurs();
};

class TApplicationClientServeur : public TApplicationCommuneVarnholt {
  KVO_CLASS(TApplicationClientServeur, TApplicationCommuneVarnholt)

 public:
  TApplicationClientServeur() = default;

  // Called first by Initialize.
  virtual void AvantInitialize() {}
  // The update language of the distribution country ("fr", "it" ...).
  virtual QString LangueMajFtp();
  virtual bool IsEtatAutomateClient(const QString& AInfo) { return false; }
  virtual void AnnulerLogin() {}
  virtual void RetourChoixServeur() {}
  virtual void NotificationLoginUtilisateurConnexion(TObject* AInfo) {}
  virtual void NotificationRechargement(bool AbAvant) {}
  virtual bool ModeConsultationTemporaire() { return false; }
  virtual void SetModeConsultationTemporaire(bool AMode) {}

  // Updater, journals (as IJournauxEvenements), rights object (under cGuidDroitDeKVO).
  void Initialize() override;
  // Creates the journals and declares the application's five categories.
  void LancerApplication() override;
  // Releases the updater, then the rights object's and the journals'
  // registrations (what was registered before comes back).
  void Finalize() override;

  void AjouterAbonne(IInterface* AAbonne);
  void SupprimerAbonne(IInterface* AAbonne);
  // A new list of the subscribers that answer AGuid, in subscription order.
  Owned<TInterfaceList> GetListeAbonnes(const TGUID& AGuid);

  // Recorded only while the base of rank 0 is current, on both sides.
  static void NotifierChangement(EnumTypeChangement AChangement);
  static bool ChangementEffectueDuType(EnumTypeChangement AChangement, bool APourSocle);
  static void CleanChangements(bool APourSocle);

  static int32_t RangBasePrincipale();
  // The first rank from 0 to 3, other than ASaufRang, with no base loaded; -1 when none.
  static int32_t RangNetBaseLibre(int32_t ASaufRang);
  // Now for a time not set (an infinite value), else the time itself.
  static TDateTime DateTimeExecution(TDateTime AHeure);

  static TApplicationClientServeur* GetApplicationClientServeur();

  bool FModeConsultationTemporaire = false;

 protected:
  ~TApplicationClientServeur() override;

 private:
  TArrayOfBooleen* Changements(bool APourSocle, bool ACreer);
  Owned<TInterfaceList> FListInterfaceNotification;
  TArrayOfBooleen* FChangements[2] = {nullptr, nullptr};
  IPtr<IInterface> FJournauxPrecedents;
  IPtr<IInterface> FDroitPrecedent;
  bool FEnregistre = false;
};

TApplicationClientServeur* ApplicationClientServeurCourante();

// Lets the pending messages be handled between the two hooks (each called
// when set: the single-user level saves and restores the current articles).
extern std::function<void()> gAvantTraiterMessages;
extern std::function<void()> gApresTraiterMessages;
void TraiterMessagesEnSauvantCourants();

}  // namespace kvo
