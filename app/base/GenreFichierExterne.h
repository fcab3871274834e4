#pragma once
// External files (letter templates, sent letters ...): files kept on disk
// beside a base whose rows live in the external-file table. Here: the report
// codes of file actions with their messages, the options and description of
// a kind of external file, the result that carries a report code across the
// service boundary, and the interfaces through which a base gets its
// external-file configuration.
//
//   TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne::CRFEX_FichierVerrouille);
//   catch (const EResultat& e) { if (auto r = Supports<IResultatFichierExterne>(copie.GetResultat())) ... }
#include <QString>
#include <cstdint>

#include "core/containers/AssociationCardinalObjet.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Resultat.h"
#include "core/rtl/Set.h"

namespace kvo {

class TBaseXi;

KVO_ENUM(TypeCompteRenduActionFichierExterne, uint8_t, CRFEX_OK, CRFEX_ErreurIndetermine, CRFEX_FichierInexistant,
         CRFEX_FichierVerrouille, CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux, CRFEX_ArticleInexistant,
         CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique, CRFEX_ErreurSuppressionFichierPhysique)
// "Succès" ...; a value outside the enumeration gives "Erreur indéterminée".
QString GetMessage(TypeCompteRenduActionFichierExterne ACompteRendu);

KVO_ENUM(TypeOptionGenreFichierExterne, uint8_t, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes,
         OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TSet<TypeOptionGenreFichierExterne>;
static_assert(sizeof(TypeOptionsGenreFichierExterne) == 1);

// One kind of external file; owned by its configuration's association.
class TInfosGenreFichierExterne : public TObject {
  KVO_CLASS(TInfosGenreFichierExterne, TObject)

 public:
  uint32_t Genre() const { return FGenre; }
  void SetGenre(uint32_t AGenre) { FGenre = AGenre; }
  const QString& RepertoireRacinePrincipal() const { return FRepertoireRacinePrincipal; }
  void SetRepertoireRacinePrincipal(const QString& AValeur) { FRepertoireRacinePrincipal = AValeur; }
  const QString& SousRepertoireGenre() const { return FSousRepertoireGenre; }
  void SetSousRepertoireGenre(const QString& AValeur) { FSousRepertoireGenre = AValeur; }
  TypeOptionsGenreFichierExterne Options() const { return FOptions; }
  void SetOptions(TypeOptionsGenreFichierExterne AOptions) { FOptions = AOptions; }
  // The main root and the kind's sub-folder as one path.
  QString RepertoireRacine() const;

 protected:
  ~TInfosGenreFichierExterne() override = default;

 private:
  uint32_t FGenre = 0;
  QString FRepertoireRacinePrincipal;
  QString FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;
};

KVO_INTERFACE(IResultatFichierExterne, IInterface, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

// Stored as the result's fields, then the code as a Cardinal (read back
// keeping its low byte).
class TResultatFichierExterne : public TResultat, public IResultatFichierExterne {
  KVO_CLASS_SERIALISABLE(TResultatFichierExterne, TResultat)
  KVO_IMPLEMENTS(IResultatFichierExterne)

 public:
  explicit TResultatFichierExterne(bool ADetacher = true) : TResultat(ADetacher) {}
  static TObject* CreerVirtuel(bool ADetacher) { return Create<TResultatFichierExterne>(ADetacher); }
  // Raises the result-carrying exception with that code.
  [[noreturn]] static void RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu);

  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  void SetCompteRendu(TypeCompteRenduActionFichierExterne ACompteRendu) { FCompteRendu = ACompteRendu; }
  QString GetStrMessage() override { return GetMessage(FCompteRendu); }
  bool GetEstUneErreur() override { return FCompteRendu != TypeCompteRenduActionFichierExterne::CRFEX_OK; }
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // A stream cut anywhere raises EReadError.
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TResultatFichierExterne() override = default;

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu = TypeCompteRenduActionFichierExterne::CRFEX_OK;
};

// The external-file configuration of one base.
KVO_INTERFACE(IConfigurationFichierExterne, IInterface, "{7593656A-2E11-4115-8FCD-9F8E02B1C904}")
  // Nil when the kind is not configured.
  virtual TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
  // Kind number -> description, owned by the configuration.
  virtual TAssociationCardinalObjet* GetAssociationGenreInformations() = 0;
  // Builds the descriptions of every kind for the base of that name.
  virtual void Initialiser(const QString& ANomBase) = 0;
  // The running program's folder, under which a realisation may place its kinds.
  virtual QString RepertoireRacineExecutable() = 0;
};

KVO_INTERFACE(IInstanciateurConfigurationFichierExterne, IInterface, "{BF224183-B29F-4592-982E-F0E8ED7E8698}")
  virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

// Each product derives one that makes its own configuration for FBaseXi.
class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public IInstanciateurConfigurationFichierExterne {
  KVO_CLASS(TInstanciateurConfigurationFichierExterne, TObjetInterfacable)
  KVO_IMPLEMENTS(IInstanciateurConfigurationFichierExterne)

 public:
  // Not detached: its owner frees it.
  explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
  IPtr<IConfigurationFichierExterne> Instancier() override = 0;
  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  ~TInstanciateurConfigurationFichierExterne() override = default;
  TBaseXi* FBaseXi;  // not owned
};

// Declares the result class for reading back from streams.
void InitialiserModule_GenreFichierExterne();

}  // namespace kvo
