#pragma once
// The serialisers of service parameters: each knows one kind of value, how
// big it is in the 32-bit argument area, how to hold it in a call's
// container and how to write it to and read it from a formatter. They are
// serialisable objects themselves, so a whole method description travels.
//
//   raw          the bytes, one byte write each
//   string       a string
//   interface    the object with its class ("NIL" for none), kept only when
//                it answers the declared GUID
//   object       the object with its class, checked against the declared
//                class before it is built
//   record       each field in order
//   dynamic array  Integer count, then the elements (empty array: 0)
//   fixed array  the elements, no count
//   article number            the article's ident (0 as 0)
//   article number and kind   the kind byte, then the ident through the
//                             kind's table (the raw number for a kind
//                             without table)
#include "app/services/ProxyGeneriqueServiceInvocable.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

// Always detached: descriptors hold them through counted references.
class TSerialisateurParametre : public TObjetSerialisable,
                                public ISerialisateurParametre,
                                public ISerialisableTraceInvocation {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisateurParametre, ISerialisableTraceInvocation)

 public:
  explicit TSerialisateurParametre(bool ADetacher = true) : TObjetSerialisable(true) { (void)ADetacher; }

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString&) override { return nullptr; }
  void Enregistrer(TInfosParametresParNomComplet*) override {}
  void ResoudreParametresLies(TInfosParametresParNomComplet*) override {}
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const QString& ANom) override;
  void ViderConteneur(TConteneurParametre* AConteneur) override { AConteneur->FValeur.Vider(); }

  // "Classe", then the serialiser's own blocks.
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // The size of a value held as its bytes (raw kinds, Cardinals), -1 for
  // the others. The elements of a dynamic array of such values are held
  // packed, one block of bytes for the whole array.
  virtual int32_t TailleBrute() { return -1; }
  void DeserialiserTraceInvocation(IFormatter*, TFormatSerialisation) override {}

 protected:
  ~TSerialisateurParametre() override = default;
  virtual void EcrireDescription(IFormatter*) {}
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreRaw(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  static TSerialisateurParametreRaw* Creer(int32_t ATaille);
  int32_t Taille() const { return FTaille; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return FTaille; }
  int32_t TailleBrute() override { return FTaille; }
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurParametreRaw() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  int32_t FTaille = 0;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreString(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }

 protected:
  ~TSerialisateurParametreString() override = default;
};

// The wide strings of the other side travel as strings.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametreString)

 public:
  explicit TSerialisateurParametreWideString(bool ADetacher = true) : TSerialisateurParametreString(ADetacher) {}

 protected:
  ~TSerialisateurParametreWideString() override = default;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreInterface(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  static TSerialisateurParametreInterface* Creer(const TGUID& AGuid);
  const TGUID& Guid() const { return FGuid; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  // An interface read back that does not answer the GUID raises.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurParametreInterface() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  TGUID FGuid{};
};

// The declared class is checked against the class a stream names before the
// object is built; it is known from the interface's declaration (a
// serialiser read back from a stream expects any serialisable object).
class TSerialisateurParametreObject : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreObject(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  static TSerialisateurParametreObject* Creer(TClass AClasse);
  TClass Classe() const { return FClasse; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }

 protected:
  ~TSerialisateurParametreObject() override = default;

 private:
  TClass FClasse = &TObjetSerialisable::StaticClass();
};

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreRecord(bool ADetacher = true);
  // The fields are added by the caller (InfoChamps()).
  static TSerialisateurParametreRecord* Creer(int32_t ATaille);
  TListeInfoParametresServiceInvocable* InfoChamps() const { return FInfoChamps.get(); }

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) override;
  void Enregistrer(TInfosParametresParNomComplet* AInfos) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const QString& ANom) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return FTaille; }
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurParametreRecord() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  int32_t FTaille = 0;
  Owned<TListeInfoParametresServiceInvocable> FInfoChamps;
};

class TSerialisateurParametreTableau : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreTableau(bool ADetacher = true);
  // The descriptor "Elements", its serialiser set by the caller.
  TInfoParametreServiceInvocable* SousParametreElements() const { return FSousParametreElements.get(); }

  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const QString& ANom) override;
  void Enregistrer(TInfosParametresParNomComplet* AInfos) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const QString& ANom) override;
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurParametreTableau() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;
  void EcrireElement(TConteneurParametre* AConteneur, const TValeurParametre& AElement, IFormatter* AFormateur);
  void LireElement(TConteneurParametre* AConteneur, TValeurParametre& AElement, IFormatter* AFormateur);

  Owned<TInfoParametreServiceInvocable> FSousParametreElements;
};

// Elements held as bytes travel packed: raw elements through the binary
// formatter in one block (the bytes of one write per byte), the others
// element by element.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

 public:
  explicit TSerialisateurParametreTableauDynamique(bool ADetacher = true) : TSerialisateurParametreTableau(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  // A count below 0 or beyond the bytes left raises before any allocation.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }

 protected:
  ~TSerialisateurParametreTableauDynamique() override = default;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

 public:
  explicit TSerialisateurParametreTableauTailleFixe(bool ADetacher = true) : TSerialisateurParametreTableau(ADetacher) {}
  static TSerialisateurParametreTableauTailleFixe* Creer(int32_t ANombreElements);
  int32_t NombreElements() const { return FNombreElements; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override;
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurParametreTableauTailleFixe() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  int32_t FNombreElements = 0;
};

// A Cardinal whose meaning a subclass gives; this one has no format
// operations and fails on its first write.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  KVO_CLASS_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreCardinal(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  int32_t TailleBrute() override { return 4; }

  // The Cardinal a container holds (0 when empty) and its setter.
  static uint32_t Valeur(const TConteneurParametre* AConteneur);
  static void SetValeur(TConteneurParametre* AConteneur, uint32_t AValeur);

 protected:
  ~TSerialisateurParametreCardinal() override = default;
};

// An article number of one table, travelling as the article's ident. Its
// serialised form names the table's stored form; reading it asks the
// formatter's context for that stored table.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  KVO_CLASS_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

 public:
  explicit TSerialisateurNumeroArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  static TSerialisateurNumeroArticle* Creer(TXiClientServeur_* AXiClientServeur);
  TXiClientServeur_* Table() const { return FXiClientServeur; }

  // An unknown number or ident raises the missing-article exception.
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurNumeroArticle() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  TXiClientServeur_* FXiClientServeur = nullptr;  // not owned
};

// An article number whose table depends on a kind held by another parameter
// of the same method (its full name travels).
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  KVO_CLASS_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

 public:
  explicit TSerialisateurNumeroEtGenreArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  // One table per kind value, nil where the kind has none.
  static TSerialisateurNumeroEtGenreArticle* Creer(TInfoParametreServiceInvocable* AInfoParametreGenre,
                                                   std::vector<TXiClientServeur_*> ATables);
  TInfoParametreServiceInvocable* InfoParametreGenre() const { return FInfoParametreGenre; }
  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }

  void ResoudreParametresLies(TInfosParametresParNomComplet* AInfos) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const QString& ANom) override;
  // A kind beyond the tables raises, written or read.
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TSerialisateurNumeroEtGenreArticle() override = default;
  void EcrireDescription(IFormatter* AFormatter) override;

 private:
  TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;

  TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr;  // not owned
  QString FNomCompletParametreGenre;
  std::vector<TXiClientServeur_*> FTables;  // not owned
};

// The name of a table's stored form ("" when it has none), and the table of
// a stored form the formatter's context knows by that name (nil when none).
QString NomTableStockee(TXiClientServeur_* ATable);
TXiClientServeur_* TableStockeeDuContexte(IFormatter* AFormatter, const QString& ANom);

void InitialiserModule_SerialisateursParametres();

}  // namespace kvo
