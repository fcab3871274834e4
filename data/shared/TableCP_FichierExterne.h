#pragma once
// The external files: documents kept on disk beside the base (letter models,
// sent letters). One article per file: its kind, its path relative to the
// kind's root folder, and the size and MD5 digest it had when last written
// through the program. The table resolves paths, reads files back and checks
// them against their article.
//
// The relative paths come from the base file: they are never trusted. A path
// that is empty, absolute, or holds a ".." component or a NUL leads nowhere
// (CheminComplet answers '', GetStream raises CRFEX_FichierInexistant); files
// are reached component by component from the kind's root without following
// any symbolic link, and only regular files count as files (a FIFO or a
// device is never opened).
#include <QString>
#include <cstdint>
#include <vector>

#include "app/base/GenreFichierExterne.h"
#include "core/containers/EnsembleString.h"
#include "core/containers/ListeCardinal.h"
#include "core/objects/ObjetSerialisable.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

struct TypeFichierExterne {
  uint32_t Ident;
  uint32_t Genre;
  QString CheminRelatif;
  int64_t Taille;
  QString Checksum;  // 32 upper-case hexadecimal digits
};
KVO_ARTICLE(TableCP_FichierExterne, TypeFichierExterne, KVO_FIELD(Ident), KVO_FIELD(Genre), KVO_FIELD(CheminRelatif),
            KVO_FIELD(Taille), KVO_FIELD(Checksum))

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
  KVO_CLASS(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)

 public:
  TXiFichierExterne_Base() { FIndexParGenreEtCheminRelatif = CreerIndex(true, {"Genre", "CheminRelatif"}, 2); }

  TIndexComparaison<TypeFichierExterne>* IndexParGenreEtCheminRelatif() const { return FIndexParGenreEtCheminRelatif; }
  uint32_t NumeroArticleDeGenreEtCheminRelatif(uint32_t AGenre, const QString& ACheminRelatif) {
    TypeFichierExterne m{};
    m.Genre = AGenre;
    m.CheminRelatif = ACheminRelatif;
    return FIndexParGenreEtCheminRelatif->TrouverNumero(m);
  }

 protected:
  ~TXiFichierExterne_Base() override = default;
  TIndexComparaison<TypeFichierExterne>* FIndexParGenreEtCheminRelatif;
};

// How a file of a kind folder is opened: openat(2)'s form. Tests install
// one that fails to see how a file that exists but cannot be opened is told.
using TOuvertureFichierExterne = int (*)(int ADossier, const char* ANom, int AOptions);
TOuvertureFichierExterne DefinirOuvertureFichierExterne(TOuvertureFichierExterne AOuverture);

class TXiFichierExterne : public TXiFichierExterne_Base {
  KVO_CLASS(TXiFichierExterne, TXiFichierExterne_Base)

 public:
  static TXiFichierExterne* CreerTableIndexee() { return Create<TXiFichierExterne>(); }

  // --- configuration ---
  void SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
    FInstanciateurConfiguration = std::move(AInstanciateur);
  }
  // The configuration in use, obtained from the instantiator when none.
  IPtr<IConfigurationFichierExterne> GetConfiguration();
  // A new configuration, initialised for that base.
  void ResetConfiguration(const QString& ANomBase);
  TAssociationCardinalObjet* GetAssociationGenreInformations();
  QString GetRacineRepertoireTransaction();
  // '' for a kind the configuration does not know.
  QString GetRepertoireRacinePourGenre(uint32_t AGenre);
  QString GetRepertoireRacinePrincipalPourGenre(uint32_t AGenre);
  QString GetSousRepertoireGenrePourGenre(uint32_t AGenre);
  // The kinds carrying that option, by ascending kind.
  ListeCardinal GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne AOption);
  bool ExisteFichiersExternesASynchroniser();
  bool EstUnFichierExterneASynchroniser(uint32_t ANumero);

  // --- lookups and paths ---
  bool FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif);
  // The same, the article's path equal character for character, case included.
  bool FichierExisteDejaEnBase(uint32_t AGenre, const QString& ACheminRelatif, uint32_t& ANumeroFichier);
  QString NomFichier(uint32_t ANumero) const;
  uint32_t Rang(uint32_t ANumero);
  // The file's full path; '' for a missing article, an unknown kind or a
  // path that would lead out of the kind's folder.
  QString CheminComplet(uint32_t ANumero);
  // With AAvecRepertoireGenre, the path under the main root (kind sub-folder
  // then the relative path); '' as above.
  QString CheminRelatif(uint32_t ANumero, bool AAvecRepertoireGenre);
  // The part of ACheminComplet under ACheminRacine; '' when it is not under it.
  static QString MakeCheminRelatif(const QString& ACheminComplet, const QString& ACheminRacine);
  // A relative path that stays under its root: not empty, not absolute, no
  // ".." component, no NUL.
  static bool CheminRelatifSur(const QString& ACheminRelatif);
  int64_t TailleFichier(uint32_t ANumero) const;
  // The size of the regular file at the article's path; 0 when none.
  int64_t TailleFichierSurDisque(uint32_t ANumero);
  // The articles of a kind by relative path.
  ListeCardinal GetListeFichiersExternesDuGenre(uint32_t AGenre);
  bool LeFichierPhysiqueExterneAEteModifie(uint32_t ANumero, const TypeFichierExterne& ANouveauContenu) const;
  bool LeFichierPhysiqueExterneAEteRenomme(uint32_t ANumero, const TypeFichierExterne& ANouveauContenu) const;

  // --- the files ---
  // The whole file in a new stream (the caller owns it), checked against
  // the article: its size before any read, then its digest. Raises the
  // external-file results (TResultatFichierExterne) on failure.
  TFluxSerialisable* GetStream(uint32_t ANumero);
  // False when the file could not be read; else ASynchrone tells whether a
  // file is there with the article's size and digest.
  bool FichierSynchroneBase(uint32_t ANumero, bool& ASynchrone);
  // The paths of AListeFichiersBase (relative to ARepertoireRacineBase) that
  // are regular files under ARepertoireRecherche (the root when empty);
  // symbolic links are neither followed nor counted.
  static EnsembleString GetListeFichiersPhysiquesExistantsEnBase(const EnsembleString& AListeFichiersBase,
                                                                 const QString& ARepertoireRacineBase,
                                                                 const QString& ARepertoireRecherche);
  // The articles of a kind whose file is not on disk, ascending.
  std::vector<uint32_t> GetListeFichiersExternesObsoletesDuGenre(uint32_t AGenre);

 protected:
  ~TXiFichierExterne() override = default;

 private:
  TInfosGenreFichierExterne* Infos(uint32_t AGenre);
  IPtr<IConfigurationFichierExterne> FConfiguration;
  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;
};

}  // namespace kvo
