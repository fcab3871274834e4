#pragma once
// The base on disk of one open base: its files (the control file first), its
// states, its work session and its database object. Only what the list of
// open bases and the work session rely on is here; loading, saving, locking
// and the stored units come with the base on disk itself.
//
//   netBase->AffecterBaseXi(baseXi);            // not owned
//   netBase->SetEtat(TypeEtatBase::ebBaseChargee, true);
//   Supports<ISessionDeTravail>(netBase)->DeclencherSessionModifiee();
#include <QString>

#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "core/tables/NetControleBase.h"
#include "core/tables/SessionDeTravail.h"

namespace kvo {

class TBaseXi;

KVO_ENUM(TypeEtatBase, uint8_t, ebEnChargement, enEnEcriture, ebEnCreation, ebEnConversion,
         ebIgnorerParametresUtilisateurs, ebEnConversionGrilleHoraire, ebEnFusion, ebEnEnvoiPartiel,
         ebCopieNonProprietaire, ebCopiePourEnregistrerSous, ebEnChargementDepuisStream, ebIdentifiantBaseNul,
         ebEcritureDansFichierBase, ebBaseChargee, ebEnEnregistrerSous)
using TypeEtatsBase = TSet<TypeEtatBase, 0, 15>;
static_assert(sizeof(TypeEtatsBase) == 2);

// Attached: its owner (the list of open bases) frees it. It answers
// IControleBase and INetFichierParametres through its control file and
// ISessionDeTravail through its work session.
class TNetBase : public TObjetInterfacable {
  KVO_CLASS(TNetBase, TObjetInterfacable)

 public:
  explicit TNetBase(uint32_t ARangBase, TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // Not owned; nil drops the current one.
  virtual void AffecterBaseXi(TBaseXi* ABaseXi) { FBaseXi = ABaseXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }

  virtual bool GetEstChargee() { return FEtatsBase.Contient(TypeEtatBase::ebBaseChargee); }
  // The work session says so; false without a session.
  bool GetEstModifiee();

  // Full name of the control file.
  const QString& NomBase() const { return FNomBase; }
  void SetNomBase(const QString& ANomBase) { FNomBase = ANomBase; }

  TypeEtatsBase EtatsBase() const { return FEtatsBase; }
  void SetEtat(TypeEtatBase AEtat, bool APresent) {
    if (APresent)
      FEtatsBase.Inclure(AEtat);
    else
      FEtatsBase.Exclure(AEtat);
  }
  uint32_t RangBase() const { return FRangBase; }

  // Owned; the control file is always the first file of the base.
  void SetControleBase(TNetControleBase* AControleBase);
  TNetControleBase* ControleBase() const { return FDelegueControleBase; }
  // Made on first use.
  TNetSessionDeTravail* SessionDeTravail();
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }

 protected:
  ~TNetBase() override;

  Owned<TMulticastEventsManager> FGestionnaireEvenements;
  TNetSessionDeTravail* FDelegueSessionDeTravail = nullptr;  // owned
  TSessionDeTravailClass FSessionDeTravailClass;
  TNetControleBase* FDelegueControleBase = nullptr;  // owned
  TypeEtatsBase FEtatsBase;
  TBaseXi* FBaseXi = nullptr;  // not owned
  uint32_t FRangBase;
  QString FNomBase;
};

}  // namespace kvo
