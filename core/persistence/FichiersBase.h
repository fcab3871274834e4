#pragma once
// The files of a base by name: the search of the files that belong to a
// base, copying, moving and deleting them, and the names of the per-user
// side files. The locking of a base's own files is TNetBase's
// (VerrouillerFichiers).
//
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
  ~TFichiersBase() noexcept override = default;
};

}  // namespace kvo
