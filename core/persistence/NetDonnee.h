#pragma once
// The stored data units of a base: a named unit read from and written to the
// base file (TCustomNetDonnee) and the unit made of fixed-size stored
// articles (TCustomNetTable). Reading and writing gather their errors and
// raise them once, at the end of the unit:
//
//   try { netDonnee->DeserialiserTout(formatter, TFSComplet::Instance()); }
//   catch (const EExceptionDeserializationNetDonnee& e) { ... e.GetResultat() ... }
//
// Stored articles are preceded by a 4-byte marker: "ArTi" when the article
// follows, "AnEc" when it could not be written (nothing follows).
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/containers/AssociationStringObject.h"
#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Resultat.h"
#include "core/objects/Version.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Format.h"
#include "core/persistence/EnvoiPartiel.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetBase.h"

namespace kvo {

class TCommandeModification;
class TCustomNetDonnee;

// The kind of change of an article: creation, modification, deletion.
KVO_ENUM(TypeNetCommande, uint8_t, C, M, S)

inline constexpr uint32_t cMarqueurArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr uint32_t cMarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"

// Fired once with the unit at the start of its destruction.
struct TOnDeleteCustomNetDonnee {
  using Signature = void(TCustomNetDonnee* ANetDonnee);
};

// Adds AErreur under AParent, made on first use with AFormat filled with
// AArguments (formatted only then); nothing for a nil AErreur.
void AjouterSousErreurFmt(IResultat* AErreur, IPtr<IErreur>& AParent, const QString& AFormat,
                          std::initializer_list<TFormatArg> AArguments);

// Attached: the base that declares it owns it.
class TCustomNetDonnee : public TObjetSerialisable, public IEnvoiPartiel {
  KVO_CLASS_SERIALISABLE(TCustomNetDonnee, TObjetSerialisable)
  KVO_IMPLEMENTS(IEnvoiPartiel)

 public:
  TCustomNetDonnee(TNetBase* ANetBase, QString ANomDonnee);
  // Units are built by their base, never from a stream.
  static TObject* CreerVirtuel(bool) { return nullptr; }
  void BeforeDestruction() override;

  // Before-reading hook, header, data, after-reading hook; the errors are
  // gathered and raised at the end as EExceptionDeserializationNetDonnee.
  // Short reads and markers out of step raise EExceptionLectureFichier at once.
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // The same for writing, raising EExceptionSerializationNetDonnee.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  // Replays a recorded command on the unit; nil when all went well.
  virtual void TraiterCommandeModification(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
  }

  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;
  bool VerifierBase(const TNetBase* ANetBase) const { return ANetBase == FNetBase; }

  const QString& NomDonnee() const { return FNomDonnee; }
  TNetBase* NetBase() const { return FNetBase; }
  int32_t IndiceRangement() const { return FIndiceRangement; }
  void SetIndiceRangement(int32_t AValeur) { FIndiceRangement = AValeur; }
  TMulticastEvent<TOnDeleteCustomNetDonnee>& OnDelete() { return *FOnDelete; }

  // The program version that created the unit (the four numbers only); a
  // file holding only units newer than the base's version is not read.
  const TypeVersion& VersionCreation() const { return FVersionCreation; }
  void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease) {
    FVersionCreation.NoVersion = AVersion;
    FVersionCreation.NoSousVersion = ASousVersion;
    FVersionCreation.NoRelease = ARelease;
    FVersionCreation.NoSousRelease = ASousRelease;
  }

 protected:
  ~TCustomNetDonnee() override = default;

  virtual void EnvoiPartielActive() {}
  virtual void EnvoiPartielDesactive() {}
  virtual void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void FaireAvantEcritureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresEcritureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  // Whether the base is in the state (false without a base).
  bool BaseDansEtat(TypeEtatBase AEtat) const { return FNetBase && FNetBase->EtatsBase().Contient(AEtat); }

  Owned<TMulticastEvent<TOnDeleteCustomNetDonnee>> FOnDelete;
  bool FEnvoiPartiel = false;
  QString FNomDonnee;
  TypeVersion FVersionCreation;
  int32_t FIndiceRangement = 0;
  TNetBase* FNetBase;  // not owned
  // While the after-reading hook runs: what reading gathered.
  IPtr<IErreur> FErreur;
};

// How a table's articles are stored.
struct TypeInfosArticle {
  int32_t TailleNetArticle = 0;
  // The stored article is a plain block, moved whole.
  bool TailleNetArticlePersistanteFixe = true;
  bool NetArticleAvecFinalisation = false;
  // Each stored article is preceded by a marker when reading.
  bool GestionCanaryArticle = false;
};

KVO_INTERFACE(IGestionnaireArticlesInitiaux, IInterface, "{33E56BCF-ECEB-4121-A218-BF88F4489639}")
  virtual void GererArticleVide(bool AChercherSeulement) = 0;
  virtual void GererArticlesPreExistants(bool AChercherSeulement) = 0;
  virtual void GererArticlesExemples(int32_t ANombreArticlesInitiaux) = 0;
};

// Adds a table's empty, built-in and example articles; nothing at this level.
// Reference counted.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public IGestionnaireArticlesInitiaux {
  KVO_CLASS(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}
  void GererArticleVide(bool AChercherSeulement) override {}
  void GererArticlesPreExistants(bool AChercherSeulement) override {}
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override {}

 protected:
  ~TGestionnaireArticlesInitiaux() override = default;
};

// What a stored table keeps across a change of version or a copy of its
// base (SauverInfos / RestaurerInfos). The stored tables keep nothing of
// their own: their articles travel with their in-memory tables.
class TInfoCustomNetTable : public TObject {
  KVO_CLASS(TInfoCustomNetTable, TObject)

 protected:
  ~TInfoCustomNetTable() override = default;
};

class TCustomNetTable : public TCustomNetDonnee {
  KVO_CLASS_SERIALISABLE(TCustomNetTable, TCustomNetDonnee)

 public:
  TCustomNetTable(TNetBase* ANetBase, QString ANomDonnee) : TCustomNetDonnee(ANetBase, std::move(ANomDonnee)) {}
  // Fills the article information, then sizes the buffer.
  void AfterConstruction() override;

  int32_t TailleNetArticle() const { return FInfosArticle.TailleNetArticle; }
  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  virtual int32_t GetNombreArticles() = 0;

  // Stored form to record (AXiArticle) and back; nil error when all went well.
  virtual void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                                    TypeNetCommande ACommande) = 0;
  virtual void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur,
                                  uint32_t ANumero, bool AFlag) = 0;

  void SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
    FGestionnaireArticlesInitiaux = std::move(AGestionnaire);
  }
  // Empty, built-in and (unless AChercherSeulement) example articles; the
  // manager's exceptions are swallowed.
  void GererArticlesInitiaux(bool AChercherSeulement);

  // What a table keeps across a change of version or a copy of its base:
  // the object made by CreerInfos, stored under the table's name.
  void SauverInfos(TAssociationStringObject* AInfos);
  void RestaurerInfos(TAssociationStringObject* AInfos);

  // Told before a state of the base is set (the base's states are still the
  // old ones) and after it is cleared.
  virtual void NotifierEntreeEtatBase(TypeEtatBase AEtatBase) {}
  virtual void NotifierSortieEtatBase(TypeEtatBase AEtatBase) {}
  // A new base is being created in memory.
  virtual void ConfigurationSurCreationBase() {}
  virtual void SauverArticleCourant() {}
  virtual void RestaurerArticleCourant() {}
  // The base opens and closes: the table is emptied and made ready.
  virtual void OuvrirTable(IPtr<IErreur>& AErreur) = 0;
  virtual void FermerTable(IPtr<IErreur>& AErreur) = 0;

  // Adds ATexte under a parent made on first use.
  void AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte);
  void AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const QString& ATexte);

 protected:
  ~TCustomNetTable() override = default;

  virtual void RemplirInfosArticle(TypeInfosArticle& AInfos) = 0;
  virtual void FaireAvantNetModification() {}
  virtual void FaireApresNetModification() {}
  // Fills the object that SauverInfos stores, made by CreerInfos (none at
  // this level: nothing is kept); RestaurerInfos hands it back.
  virtual TObject* CreerInfos() { return nullptr; }
  virtual void SauverInfosDans(TObject* AInfos) {}
  virtual void RestaurerInfosDepuis(TObject* AInfos) {}
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override;

  TypeInfosArticle FInfosArticle;
  QByteArray FBufferNetArticle;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireArticlesInitiaux;
};

}  // namespace kvo
