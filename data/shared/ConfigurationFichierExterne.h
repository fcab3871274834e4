#pragma once
// The external-file configuration of a base: where each kind of external file
// lies. TConfigurationFichierExterne keeps the kinds' descriptions;
// this product's realisation declares the letter models (kind 2) and the sent
// letters (kind 3) under the user's application-data folder (the program's
// folder is read-only here), each in the translated sub-folder of its kind.
#include <QString>
#include <cstdint>

#include "app/base/GenreFichierExterne.h"

namespace kvo {

class TBaseXi;

constexpr uint32_t GenreFichierExterneLettreType = 2;
constexpr uint32_t GenreFichierExterneLettreEnvoyee = 3;

class TConfigurationFichierExterne : public TObjetInterfacable, public IConfigurationFichierExterne {
  KVO_CLASS(TConfigurationFichierExterne, TObjetInterfacable)
  KVO_IMPLEMENTS(IConfigurationFichierExterne)

 public:
  explicit TConfigurationFichierExterne(TBaseXi* ABaseXi);

  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override;
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return FAssociation.get(); }
  // The folder under which the files of a transaction are staged.
  virtual QString RacineRepertoireTransaction() = 0;

 protected:
  ~TConfigurationFichierExterne() override = default;
  // Adds a description under its kind, after the hook.
  void AjouterInfosGenre(TInfosGenreFichierExterne* AInfos);
  virtual void TraiterInfosGenre(TInfosGenreFichierExterne* AInfos) {}
  TBaseXi* FBaseXi;
  Owned<TAssociationCardinalObjet> FAssociation;
};

class TConfigurationFichierExterneTAV : public TConfigurationFichierExterne {
  KVO_CLASS(TConfigurationFichierExterneTAV, TConfigurationFichierExterne)

 public:
  // ARacine empty: the application's data folder.
  TConfigurationFichierExterneTAV(TBaseXi* ABaseXi, const QString& ARacine = {});

  // Kinds 2 and 3, without options; the base name is not used.
  void Initialiser(const QString& ANomBase) override;
  QString RepertoireRacineExecutable() override { return FRepertoireRacineExecutable; }
  QString RacineRepertoireTransaction() override { return FRepertoireRacineExecutable; }

  // The translated sub-folders of the two kinds.
  static QString SousRepertoireLettreType();
  static QString SousRepertoireLettreEnvoyee();
  // The user's application-data folder of the application, with its delimiter.
  static QString RepertoireDonneesApplication();
  // The read-only data folder of the installation (the models shipped with
  // the program), with its delimiter; tests set another.
  static QString RepertoireDonneesInstallation();
  static void DefinirRepertoireDonneesInstallation(const QString& ARepertoire);

 protected:
  ~TConfigurationFichierExterneTAV() override = default;

 private:
  QString FRepertoireRacineExecutable;
};

class TInstanciateurConfigurationFichierExterneTAV : public TInstanciateurConfigurationFichierExterne {
  KVO_CLASS(TInstanciateurConfigurationFichierExterneTAV, TInstanciateurConfigurationFichierExterne)

 public:
  explicit TInstanciateurConfigurationFichierExterneTAV(TBaseXi* ABaseXi, const QString& ARacine = {})
      : TInstanciateurConfigurationFichierExterne(ABaseXi), FRacine(ARacine) {}
  IPtr<IConfigurationFichierExterne> Instancier() override;

 protected:
  ~TInstanciateurConfigurationFichierExterneTAV() override = default;

 private:
  QString FRacine;
};

}  // namespace kvo
