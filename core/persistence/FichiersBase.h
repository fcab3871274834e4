#pragma once
// The files of a base: their locking by a list of opening strategies, the
// search of the files that belong to a base by name, copying, moving and
// deleting them, and the names of the per-user side files.
//
//   Owned<TFichiersBase> f(Create<TFichiersBase>(netBase));   // netBase may be nil
//   f->AjouterFichier(nom, true);                             // the control file first
//   f->VerrouillerFichiers({GOF_LectureEcriture, GOF_LectureSeule}, {}, gestionnaire);
//   Owned<TStringList> l(TFichiersBase::ChercherFichiersBase(nom, TFichiersBase::ExtensionsIgnorees(),
//                                                            nullptr, false, true));
#include <vector>

#include <QString>
#include <QStringList>

#include "core/containers/TypesUtilitaires.h"
#include "core/objects/Resultat.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Set.h"
#include "core/rtl/StringList.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/NetBase.h"

namespace kvo {

KVO_ENUM(TypeOptionVerrouillage, uint8_t, ov_PasControleBase, ov_SeulementPasVerrouille)
using TypeOptionsVerrouillage = TSet<TypeOptionVerrouillage, 0, 7>;

// Told of each attempt of a locking; raising in GestionEchecVerrouillage
// stops the locking.
KVO_INTERFACE(IGestionResultatVerrouillageFichier, IInterface, "{07A57DA9-114D-4937-9740-AE1461CDF69C}")
  virtual void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture,
                                        TypeModeOuvertureFichier AProchainMode,
                                        const QStringList& AListeFichierEnEchec) = 0;
  virtual void GestionReussiteVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AModeOuverture) = 0;
};

class TFichiersBase : public TObject {
  KVO_CLASS(TFichiersBase, TObject)

 public:
  // ANetBase is only handed to the lock-result handler; the states that the
  // locking reads are set here by the base's owner.
  explicit TFichiersBase(TNetBase* ANetBase = nullptr) : FNetBase(ANetBase) {}

  // AALire: the file is to be read for the base's version, so a missing one
  // is reported rather than ignored. The first file added is the control file.
  int AjouterFichier(const QString& ANomFichier, bool AALire);
  int NbFichiers() const { return int(FFichiers.size()); }
  TFichierVerrouille* Fichier(int AIndex) const { return FFichiers.at(size_t(AIndex)).Fichier; }
  QStringList NomsFichiers() const;

  TypeEtatsBase EtatsBase() const { return FEtats; }
  void SetEtat(TypeEtatBase AEtat, bool APresent);
  void SetEtatsBase(TypeEtatsBase AEtats) { FEtats = AEtats; }

  void SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier> AGestionnaire) {
    FGestionnaire = std::move(AGestionnaire);
  }
  // The mode of the last successful locking.
  TypeModeOuvertureFichier ModeOuvertureFichier() const { return FModeOuvertureFichier; }

  // Tries each mode in order until every file concerned is open; see the
  // handler for the outcome of each attempt. ADelaiMaxMs bounds the wait for
  // a lock held elsewhere (0: no wait).
  void VerrouillerFichiers(const TModeOuvertureFichierDynArray& AStrategiesOuverture, TypeOptionsVerrouillage AOptions,
                           IPtr<IGestionResultatVerrouillageFichier> AGestionnaire = {}, int ADelaiMaxMs = 0);
  void FermerFichiers();
  int NbFichiersManquants() const;
  int32_t GetTailleBase() const;
  bool FichierControleOuvert() const { return !FFichiers.empty() && FFichiers.front().Fichier->EstOuvert(); }

  // Deletes the files one after the other, stopping at the first failure.
  bool SupprimerFichiers();
  // SupprimerFichiers, then, when it succeeded, the per-user folder's files
  // (failures there ignored).
  bool SupprimerBase();

  // The class operations: they need no base object.
  static QStringList ExtensionsIgnorees();
  // Folder joined to the file name without extension, trimmed of blanks.
  static QString NomBaseSansExtension(const QString& ANomFichier);
  static QString DossierFichiersUtilisateurs(const QString& ANomBase);
  static QString GetNomFichierInfosUtilisateur(const QString& ANomBase, uint8_t AGenre, uint32_t AIdent);
  static QString GetNomFichierImpressionUtilisateur(const QString& ANomBase, uint8_t AGenre, uint32_t AIdent);
  // A new list, the caller frees it. AFichiersPropres: names never taken.
  static TStringList* ChercherFichiersBase(const QString& ANomBase, const QStringList& AExtensions,
                                           const QStringList* AFichiersPropres, bool AAvecFichiersUtilisateurs,
                                           bool AExclureListees);
  // The target of an extra file: the first occurrence of the old stem in its
  // name replaced by the new stem.
  static QString NomCibleAnnexe(const QString& AFichier, const QString& AAncienneBase, const QString& ANouvelleBase);
  // Copies the extra files that exist; the base's own files, when given, are
  // copied first under the new base name (their suffix forced when several).
  static bool CopierFichiersEtAnnexes(const QString& AAncienneBase, const QString& ANouvelleBase,
                                      IPtr<IErreur>& AErreur, const QStringList* AAnnexes,
                                      const QStringList* AFichiersPropres);
  static bool CopierFichiersBase(const QString& ASource, const QString& ACible, IPtr<IErreur>& AErreur,
                                 const QStringList& AExtensions, bool AAvecFichiersUtilisateurs, bool AExclureListees,
                                 bool ADeplacer);
  static bool SupprimerFichiersBase(const QString& ANomBase, const QStringList& AExtensions,
                                    bool AAvecFichiersUtilisateurs, bool AExclureListees);

 protected:
  ~TFichiersBase() noexcept override;
  // Files missing on disk though to be read; the edition may raise here.
  virtual void TraiterFichiersManquants(const QStringList& AManquants) { (void)AManquants; }

 private:
  struct TEntree {
    TFichierVerrouille* Fichier;  // owned
    bool ALire;
  };
  IPtr<IGestionResultatVerrouillageFichier> FGestionnaire;
  std::vector<TEntree> FFichiers;
  TNetBase* FNetBase;  // not owned
  TypeEtatsBase FEtats;
  TypeModeOuvertureFichier FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
};

}  // namespace kvo
