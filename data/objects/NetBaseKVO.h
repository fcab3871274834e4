#pragma once
// The stored bases of the school data: TNetBaseTav registers the shared
// settings blocks and every stored shared table, TNetBaseKVO adds the
// timetable blocks and every stored timetable table. What they register, and
// in which order, is the content and the order of the units of the base
// file's data section: one constant table (OrdreFichier) of rows {row,
// name, condition, instantiator}. A row whose condition does not hold for
// the file read registers nothing; the rows after it keep their order.
//
// A row whose stored table exists names its instantiator (the stored shared
// tables, data/stored/shared/); the others are stand-ins so far: a stored
// table keeping only the idents of its in-memory table (TNetXiProvisoire),
// or an empty unit for the rows of older files that have no table here
// (TNetDonneeProvisoire).
//
// The settings blocks are not data units: their stored twins belong to the
// "PARAMBASE" unit, and the parameter section of the file writes them in
// the section order (OrdreSectionParametres), each behind its code.
#include <QString>
#include <array>
#include <span>

#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NetParametresBase.h"
#include "core/persistence/NetXi.h"
#include "data/objects/BaseXiKVO.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetBaseTav;

// When a row of the file order is registered, for the product and version
// of the file read (a new base: this program's, for which only Toujours holds).
KVO_ENUM(TypeConditionLigne, uint8_t, Toujours, QuiraneAvant12, QuiraneAvant10, Avant16, KVOAvant16, Avant14,
         Avant14_0_99)
bool ConditionLigneRemplie(TypeConditionLigne ACondition, TypeProduitVarnholt AProduitLu, const TypeVersion& AVersion);

// Registers the row's unit under its name; nil when it registers nothing.
using TInstanciateurLigne = TCustomNetDonnee* (*)(TNetBaseTav* ANetBase, const QString& ANom);

struct TypeLigneOrdreFichier {
  int32_t Ligne;
  const char* Nom;
  TypeConditionLigne Condition;
  TInstanciateurLigne Instanciateur;
};

// Rows 2 to 203 ("PARAMBASE", row 1, is the settings unit, made first).
// Rows up to cDerniereLigneTav are the shared ones.
std::span<const TypeLigneOrdreFichier> OrdreFichier();
inline constexpr int32_t cDerniereLigneTav = 101;
inline constexpr int32_t cNombreLignesOrdreFichier = 203;

// The order of the settings blocks' codes in the parameter section of a base file.
std::span<const char* const> OrdreSectionParametres();
// Writes every block of the unit in the section order (a code the unit does
// not hold raises EExceptionEcritureFichier).
void EcrireSectionParametres(TNetDonneeParametresBase* AUnite, IFormatter* AFormatter);
// Reads them back in the same order: a file written by a version later than
// 16.0.3 is refused, and a block out of step stops at its code or guard
// (EExceptionLectureFichier), the blocks before it being read. The properties
// block is given AVersionLue first.
void LireSectionParametres(TNetDonneeParametresBase* AUnite, IFormatter* AFormatter, const TypeVersion& AVersionLue);

// The stand-in stored table: each article as its ident alone (4 bytes).
class TNetXiProvisoire : public TNetXiMonoFichier {
  KVO_CLASS(TNetXiProvisoire, TNetXiMonoFichier)

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur, uint32_t,
                          bool) override;
  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                            TypeNetCommande) override;

 protected:
  ~TNetXiProvisoire() override = default;
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override;
};

// The stand-in unit of a row without table here: it reads and writes nothing.
class TNetDonneeProvisoire : public TCustomNetDonnee {
  KVO_CLASS(TNetDonneeProvisoire, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

 protected:
  ~TNetDonneeProvisoire() override = default;
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
};

class TNetBaseTav : public TNetBaseMonoFichier {
  KVO_CLASS_NET_BASE(TNetBaseTav, TNetBaseMonoFichier)

 public:
  // The single-file base whose formatter is always the binary one, whatever
  // AFormatterClass says.
  TNetBaseTav(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass AFormatterClass,
              IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
              TMulticastEventsManager* AGestionnaireEvenementsExterne, TCreateControleBase ANetControleBaseClass,
              TSessionDeTravailClass ASessionDeTravailClass);

  // EInvalidCast for a database object that is not a shared one (nil drops it).
  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  // The settings unit, the five shared blocks in it, then the shared rows.
  void DeclarerNetDonnees() override;
  // Every stored table lands in the base's single file, whatever suffix it names.
  TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi,
                       const QString& ASuffixe) override;
  virtual QString SuffixeEffectif(const QString& ASuffixe) { return GetSuffixe(); }

  TBaseXiTav* BaseXiTav() const { return FBaseXiTav; }
  // The "PARAMBASE" unit, which a derived class creates (nil otherwise).
  TNetDonneeParametresBaseTavrin* NetDonneeParametresBaseTav() const { return FNetDonneeParametresBaseTav; }
  // The unit a row of the file order registered; nil when it registered nothing.
  TCustomNetDonnee* NetDonneeDeLigne(int32_t ALigne) const {
    return ALigne >= 0 && ALigne <= cNombreLignesOrdreFichier ? FNetDonneesParLigne[size_t(ALigne)] : nullptr;
  }

  TNetParametresBase* FNetParametresGrille = nullptr;
  TNetParametresBase* FNetParametresAnnee = nullptr;
  TNetParametresBase* FNetParametresPrevisionnel = nullptr;
  TNetParametresBase* FNetParametresContact = nullptr;
  TNetParametresBase* FNetParametresRessources = nullptr;

 protected:
  ~TNetBaseTav() override = default;
  // Calls the instantiators of the rows ADe to AA whose condition holds.
  void DeclarerLignes(int32_t ADe, int32_t AA);
  // The stored twin of a block under its code (a block without a stored
  // form of its own writes its code alone).
  TNetParametresBase* AjouterNetParametres(TParametresBase* AParametres, const char* ACode);
  // The block's own stored twin.
  template <class TNet, class TBloc>
  TNetParametresBase* AjouterNetParametres(TBloc* AParametres) {
    if (!FNetDonneeParametresBaseTav || !AParametres) return nullptr;
    TNetParametresBase* net = Create<TNet>(this, AParametres);
    FNetDonneeParametresBaseTav->AjouterNetParametresBase(net);
    return net;
  }

  std::array<TCustomNetDonnee*, cNombreLignesOrdreFichier + 1> FNetDonneesParLigne{};

 private:
  TBaseXiTav* FBaseXiTav = nullptr;                                // not owned
  TNetDonneeParametresBaseTavrin* FNetDonneeParametresBaseTav = nullptr;   // the file owns it
};

// The application's stored base derives from it and gives the two abstract
// operations.
class TNetBaseKVO : public TNetBaseTav {
  KVO_CLASS(TNetBaseKVO, TNetBaseTav)

 public:
  using TNetBaseTav::TNetBaseTav;

  // EInvalidCast for a database object that is not a timetable one.
  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  // The shared part, the conversion state, the nine timetable blocks, then
  // the timetable rows.
  void DeclarerNetDonnees() override;
  // No file chosen here; the application's class asks the user.
  bool ChoixFichierEnregistrerSous(const QString& AInitialDir, QString& ANomFichier,
                                   bool& AAvecSuppressionFichiersResiduels) override;

  virtual bool GetBaseChargee() = 0;
  // After the parameter section of the file has been read.
  virtual void FaireApresLireParametres() = 0;

  TBaseXiKVO* BaseXiKVO() const { return FBaseXiKVO; }
  TNetDonneeParametresBaseKVO* NetDonneeParametresBaseKVO() const { return FNetDonneeParametresBaseKVO; }

  TNetParametresBase* FNetParametresSite = nullptr;
  TNetParametresBase* FNetParametresTachesAuto = nullptr;
  TNetParametresBase* FNetParametresProprietes = nullptr;
  TNetParametresBase* FNetParametresStatistiques = nullptr;
  TNetParametresBase* FNetParametresVUV = nullptr;
  TNetParametresBase* FNetParametresConfiguration = nullptr;
  TNetParametresBase* FNetParametresCalculateur = nullptr;
  TNetParametresBase* FNetParametresIdentite = nullptr;
  TNetParametresBase* FNetParametresLibelle = nullptr;

 protected:
  ~TNetBaseKVO() override = default;
  // The "PARAMBASE" unit, first unit of the file.
  void DeclarerParametresBase() override;

 private:
  TBaseXiKVO* FBaseXiKVO = nullptr;   // not owned
  TNetDonneeParametresBaseKVO* FNetDonneeParametresBaseKVO = nullptr;   // the file owns it
};

// The stored base of a number in the list of open bases, when it is a
// timetable one; nil otherwise.
TNetBaseKVO* NetBaseKVODeNumero(int32_t ANumero);
TNetBaseKVO* NetBaseKVOCourante();
// False when the list has no base of that number.
bool BaseChargeeDeNumero(int32_t ANumero);

}  // namespace kvo
