#pragma once
// An SQL table described in memory: its columns (SQL type, NOT NULL), its
// indexes and its primary key, and one row's values, for a chosen dialect.
// A stored table that is also an SQL table declares itself through
// IStructureSQLNetXi; the stored table of external files is the one here.
//
//   Owned<TStructureTable> s(Create<TStructureTable>(TypeFormatSpecifiqueSQL::FSSQL_MySQL));
//   auto* c = s->AjouterChamp(Create<TStructureChampChaine>("CHEMIN", 255));
//   c->SetNullInterdit(true);   c->GetDeclaration() == "VARCHAR (255) NOT NULL"
//
// GetValeur gives a column's value as an SQL literal, for script text only:
// anything that runs SQL binds the values (ExecuteurSQL.h), never pastes them.
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Object.h"
#include "data/shared/I_ServiceFichierExterne.h"

namespace kvo {

KVO_ENUM(TypeFormatSpecifiqueSQL, uint8_t, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle)

// One column. The setters of another type than the column's do nothing.
class TStructureChamp : public TObject {
  KVO_CLASS(TStructureChamp, TObject)

 public:
  explicit TStructureChamp(const QString& ANom) : FNom(ANom) {}

  QString Nom() const { return FNom; }
  void SetNom(const QString& ANom) { FNom = ANom; }
  bool NullInterdit() const { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQLST; }
  void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) { FFormatSQLST = AFormat; }

  // The SQL type, then " NOT NULL" when nulls are refused.
  QString GetDeclaration() const { return DeclarationType() + (FNullInterdit ? QStringLiteral(" NOT NULL") : QString()); }
  // The value as an SQL literal (script text).
  virtual QString GetValeur() const = 0;
  // The value for a bound parameter.
  virtual QVariant ValeurSQL() const = 0;

  virtual void SetValeur(const QString& AValeur) {}
  virtual void SetValeur(uint32_t AValeur) {}
  virtual void SetValeur(int32_t AValeur) {}
  virtual void SetValeur(TDateTime AValeur) {}
  virtual void SetValeur(bool AValeur) {}
  virtual void SetValeur(const TypeDomaine& AValeur) {}

 protected:
  ~TStructureChamp() override = default;
  virtual QString DeclarationType() const = 0;

  QString FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
  bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp {
  KVO_CLASS(TStructureChampChaine, TStructureChamp)

 public:
  TStructureChampChaine(const QString& ANom, int32_t ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
  using TStructureChamp::SetValeur;
  void SetValeur(const QString& AValeur) override { FValeurChaine = AValeur; }
  // Quotes doubled; under MySQL backslashes doubled first.
  QString GetValeur() const override;
  QVariant ValeurSQL() const override { return FValeurChaine; }
  int32_t Taille() const { return FTaille; }

 protected:
  ~TStructureChampChaine() override = default;
  QString DeclarationType() const override;

 private:
  int32_t FTaille;
  QString FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
  KVO_CLASS(TStructureChampCardinal, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  using TStructureChamp::SetValeur;
  void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
  QString GetValeur() const override { return QString::number(FValeur); }
  QVariant ValeurSQL() const override { return QVariant::fromValue<qulonglong>(FValeur); }

 protected:
  ~TStructureChampCardinal() override = default;
  // "INTEGER UNSIGNED" under MySQL only.
  QString DeclarationType() const override;

 private:
  uint32_t FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
  KVO_CLASS(TStructureChampInteger, TStructureChamp)

 public:
  using TStructureChamp::TStructureChamp;
  using TStructureChamp::SetValeur;
  void SetValeur(int32_t AValeur) override { FValeur = AValeur; }
  QString GetValeur() const override { return QString::number(FValeur); }
  QVariant ValeurSQL() const override { return QVariant::fromValue<qlonglong>(FValeur); }

 protected:
  ~TStructureChampInteger() override = default;
  QString DeclarationType() const override { return QStringLiteral("INTEGER"); }

 private:
  int32_t FValeur = 0;
};

// An index: columns of the same table structure, in order.
class TStructureIndex : public TObject {
  KVO_CLASS(TStructureIndex, TObject)

 public:
  TStructureIndex(const QString& ANom, std::vector<TStructureChamp*> AChamps, bool AUnique)
      : FNom(ANom), FChamps(std::move(AChamps)), FUnique(AUnique) {}
  QString Nom() const { return FNom; }
  bool Unique() const { return FUnique; }
  int32_t NombreChamps() const { return int32_t(FChamps.size()); }
  const std::vector<TStructureChamp*>& Champs() const { return FChamps; }

 protected:
  ~TStructureIndex() override = default;

 private:
  QString FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique;
};

class TStructureContraintePK : public TObject {
  KVO_CLASS(TStructureContraintePK, TObject)

 public:
  TStructureContraintePK(const QString& ANom, std::vector<TStructureChamp*> AChamps)
      : FNom(ANom), FChamps(std::move(AChamps)) {}
  QString Nom() const { return FNom; }
  int32_t NombreChamps() const { return int32_t(FChamps.size()); }
  const std::vector<TStructureChamp*>& Champs() const { return FChamps; }

 protected:
  ~TStructureContraintePK() override = default;

 private:
  QString FNom;
  std::vector<TStructureChamp*> FChamps;
};

// The SQL table: it owns its columns, indexes and primary key.
class TStructureTable : public TObject {
  KVO_CLASS(TStructureTable, TObject)

 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormat = TypeFormatSpecifiqueSQL::FSSQL_Aucun) : FFormat(AFormat) {}

  QString Nom() const { return FNom; }
  void SetNom(const QString& ANom) { FNom = ANom; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormat; }
  // Appends the column (taken over), which takes the structure's dialect.
  template <class C>
  C* AjouterChamp(C* AChamp) {
    AChamp->SetFormatSQL(FFormat);
    FChamps.emplace_back(AChamp);
    return AChamp;
  }
  TStructureIndex* AjouterIndex(TStructureIndex* AIndex) {
    FIndexes.emplace_back(AIndex);
    return AIndex;
  }
  // Frees the previous constraint.
  void SetClePrimaire(TStructureContraintePK* AContrainte) { FClePrimaire.reset(AContrainte); }
  TStructureContraintePK* ClePrimaire() const { return FClePrimaire.get(); }
  // Nil when no column has that name.
  TStructureChamp* Champ(const QString& ANom) const;
  std::vector<TStructureChamp*> Champs() const;
  std::vector<TStructureIndex*> Indexes() const;

 protected:
  ~TStructureTable() override = default;

 private:
  QString FNom;
  TypeFormatSpecifiqueSQL FFormat;
  std::vector<Owned<TStructureChamp>> FChamps;
  std::vector<Owned<TStructureIndex>> FIndexes;
  Owned<TStructureContraintePK> FClePrimaire;
};

// One row: the columns by name (a structure's, not owned).
class TLigneValeursSQL : public TObject {
  KVO_CLASS(TLigneValeursSQL, TObject)

 public:
  explicit TLigneValeursSQL(const TStructureTable* AStructure);
  // Nil when no column has that name: setting it then does nothing.
  TStructureChamp* Champ(const QString& ANom) const { return FChamps.value(ANom); }
  template <class V>
  void SetValeur(const QString& ANom, const V& AValeur) {
    if (TStructureChamp* c = Champ(ANom)) c->SetValeur(AValeur);
  }

 protected:
  ~TLigneValeursSQL() override = default;

 private:
  QHash<QString, TStructureChamp*> FChamps;
};

// What a stored table that is also an SQL table answers.
KVO_INTERFACE(IStructureSQLNetXi, IInterface, "{9C3A51E2-6B7D-4F08-A2C4-1E5D7B93F640}")
  // Declares the SQL table into AStructure; true when it did.
  virtual bool DeclarerStructure(TStructureTable* AStructure) = 0;
  // Sets the values of the article into ALigne.
  virtual void AffecterValeurs(TLigneValeursSQL* ALigne, const void* AArticle) = 0;
};

// The SQL table of the stored external files: OST_FICHIEREXTERNE.
void DeclarerStructureFichierExterne(TStructureTable* AStructure);
void AffecterValeursFichierExterne(TLigneValeursSQL* ALigne, uint32_t AIdent, uint32_t AGenre,
                                   const QString& ACheminRelatif, int32_t ATaille, const QString& AChecksum);

}  // namespace kvo
