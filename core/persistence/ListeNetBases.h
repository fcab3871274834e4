#pragma once
// The program-wide list of open bases, indexed by base number (0: the main
// base). A base is built on first request by the base instantiator; the list
// owns the base on disk and the database object of each pair, keeps the
// per-rank globals up to date and publishes arrivals and departures:
//
//   ListeNetBases()->SetInstanciateurBase(Create<TInstanciateurBaseProduit>());
//   TNetBase* b = NetBaseDeNumero(0);                // built on first use
//   ListeNetBases()->Publisher()->Abonner(TListeNetBases::EvenementListeBases(ELB_Suppression), cb);
//   LibererNetBase(0);
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Publisher.h"
#include "core/rtl/Enums.h"
#include "core/tables/BaseXi.h"
#include "core/persistence/InstanciateurBase.h"

namespace kvo {

class TNetBase;

KVO_ENUM(TypeEvenementListeBase, uint8_t, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// The argument of its notifications is the pair concerned (a
// TypeCoupleBaseXiNetBase*, valid during the notification).
class TPublisherListeBases : public TPublisher {
  KVO_CLASS(TPublisherListeBases, TPublisher)

 protected:
  ~TPublisherListeBases() override = default;
};

class TListeNetBases : public TObject {
  KVO_CLASS(TListeNetBases, TObject)

 public:
  // Base numbers above this are refused (ERangeError): the list grows up to
  // the number asked.
  static constexpr uint32_t cNumeroNetBaseMax = 255;

  TListeNetBases();

  // The one-element path holding the event's name.
  static QStringList EvenementListeBases(TypeEvenementListeBase AEvenement);
  // False for a text that names no event.
  static bool QuelEvenementListeBases(const QString& AMorceauEvt, TypeEvenementListeBase& AEvenement);

  // With the list's instantiator.
  TNetBase* GetNetBase(uint32_t ANumero) { return GetNetBase(ANumero, FInstanciateurBase.get()); }
  // Builds the pair when it is empty and an instantiator is given; nil when
  // no base could be built.
  TNetBase* GetNetBase(uint32_t ANumero, TCustomInstanciateurBase* AInstanciateurBase);
  TBaseXi* GetBaseXi(uint32_t ANumero) const;
  void FreeNetBase(uint32_t ANumero);
  // -1 for nil or a base not in the list.
  int32_t RangNetBase(const TNetBase* ANetBase) const;
  bool NetBaseAssignee(uint32_t ANumero) const { return NetBaseDe(ANumero) != nullptr; }
  bool NetBaseChargee(uint32_t ANumero) const;
  bool NetBaseModifiee(uint32_t ANumero) const;
  // File name without folder, and folder, of a loaded base; empty otherwise.
  QString NomFichierNetBase(uint32_t ANumero) const;
  QString RepertoireNetBase(uint32_t ANumero) const;
  // The lowest number without base, the length of the list when all are used.
  uint32_t RangLibre() const;
  // Frees every pair, publishing nothing and leaving the globals alone.
  void Vider();
  TNetBase* NetBasePubliee() const;

  int32_t Count() const { return int32_t(FCouplesBases.size()); }
  TPublisherListeBases* Publisher() const { return FPublisher.get(); }
  // Owned.
  void SetInstanciateurBase(TCustomInstanciateurBase* AInstanciateurBase) {
    FInstanciateurBase.reset(AInstanciateurBase);
  }
  TCustomInstanciateurBase* InstanciateurBase() const { return FInstanciateurBase.get(); }
  void SetMajGlobalesTablesXi(IMajGlobalesTablesXi* AMajGlobales) { FMajGlobalesTablesXi = AMajGlobales; }
  IMajGlobalesTablesXi* MajGlobalesTablesXi() const { return FMajGlobalesTablesXi.get(); }

 protected:
  ~TListeNetBases() override;

 private:
  TNetBase* NetBaseDe(uint32_t ANumero) const {
    return ANumero < FCouplesBases.size() ? FCouplesBases[ANumero].NetBase : nullptr;
  }
  void LibererCouple(TypeCoupleBaseXiNetBase& ACouple);

  std::vector<TypeCoupleBaseXiNetBase> FCouplesBases;
  Owned<TPublisherListeBases> FPublisher;
  Owned<TCustomInstanciateurBase> FInstanciateurBase;
  IPtr<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

// The one list of the program: made on first use, freed at program end.
class TSingletonListeNetBases : public TClasseFinalisable {
  KVO_CLASS(TSingletonListeNetBases, TClasseFinalisable)

 public:
  static TListeNetBases* Liste();
  static void FinaliserClasse();
};

// --- program-wide accessors; those taking a number answer nil, empty or
// false when no base is assigned to it
TListeNetBases* ListeNetBases();
TNetBase* NetBaseDeNumero(uint32_t ANumero);
// The base of the current base number.
TNetBase* NetBaseCourante();
TBaseXi* BaseXiDeNumero(uint32_t ANumero);
void LibererNetBase(uint32_t ANumero);
int32_t RangDeNetBase(const TNetBase* ANetBase);
bool ExisteNetBaseDeNumero(uint32_t ANumero);
bool NetBaseChargeeDeNumero(uint32_t ANumero);
uint32_t RangLibreNetBase();
// Full file name.
QString NomBaseDeNumero(uint32_t ANumero);
// File name without folder.
QString NomFichierBaseDeNumero(uint32_t ANumero);
// File name without folder nor extension.
QString NomBaseSansExtensionDeNumero(uint32_t ANumero);
// Folder, with its trailing delimiter.
QString RepertoireBaseDeNumero(uint32_t ANumero);
bool SessionBaseModifiee(uint32_t ANumero);

}  // namespace kvo
