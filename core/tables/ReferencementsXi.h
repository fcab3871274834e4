#pragma once
// References between tables: a field of a table's records (the owner) holds
// article numbers, or idents, of another table. Each declared reference knows
// the owner's sorted index whose leading fields are its own (an existing one
// when one qualifies, else an internal index made for it), so that "which
// articles refer to this one" is a binary search plus a run of equal keys.
//
//   cours->DeclarerReference("NumeroMatiere", matieres, false);
//   matieres->ArticleEstReference(n);   // through matieres' inverse references
#include <QString>
#include <cstdint>
#include <vector>

#include "core/objects/InfosChamps.h"
#include "core/tables/IndexXi.h"

namespace kvo {

class TXiClientServeur_;

// An unnumbered non-unique index made for a reference.
class TIndexComparaisonInterne : public TIndexComparaison_ {
  KVO_CLASS(TIndexComparaisonInterne, TIndexComparaison_)

 public:
  TIndexComparaisonInterne(TXi* ATable, const TypeComparateurChamps& AComparateur);

 protected:
  QString TexteComparaison() const override;
};

class TReferencement : public TObject {
  KVO_CLASS(TReferencement, TObject)

 public:
  // The table a record's reference points to, nil when none.
  virtual TXiClientServeur_* TableReferencee(const void* AArticle) const = 0;
  virtual void DeclarerInverse() = 0;
  virtual bool EstAutoReference() const = 0;
  virtual QString StrTableReferencee() const = 0;
  virtual bool ChampsEgaux(const void* A, const void* B) const;
  // The owner's articles that refer to article ANumero of ATable, in the
  // search index's order; with AAutoReference an article of the owner
  // referring to itself is left out.
  std::vector<uint32_t> ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, bool AAutoReference);
  // The same one by one, until AAction answers true (then true).
  virtual bool ParcourirNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, bool AAutoReference,
                                           const std::function<bool(uint32_t)>& AAction) = 0;
  // A referenced table is going away.
  virtual void OublierTable(const TXiClientServeur_* ATable) = 0;
  virtual std::vector<TXiClientServeur_*> TablesReferencees() const = 0;

  // "TXiCours : (par_ident, null_ok) NumeroMatiere -> TXiMatiere"
  QString ToString() const;
  // The same followed by "[1, 5]".
  QString ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const;

  TXiClientServeur_* Owner() const { return FOwner; }
  TInfoChamp* Champ() const { return FChamp; }
  bool NullAutorise() const { return FNullAutorise; }
  bool ParIdent() const { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const { return FIndexRecherche_; }
  uint32_t Valeur(const void* AArticle) const {
    uint32_t v;
    std::memcpy(&v, static_cast<const char*>(AArticle) + FChamp->Offset(), sizeof(v));
    return v;
  }

 protected:
  TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent);
  // Builds the comparator over the reference's fields and picks the search index.
  void InitialiserRecherche(const std::vector<TInfoChamp*>& AChamps);
  // One search with AMasque, skipping AExclu.
  bool Chercher(const void* AMasque, uint32_t AExclu, const std::function<bool(uint32_t)>& AAction);

  TXiClientServeur_* FOwner;
  TInfoChamp* FChamp;
  bool FNullAutorise;
  bool FParIdent;
  TypeComparateurChamps FComparateur;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
};

class TReferencementSimple : public TReferencement {
  KVO_CLASS(TReferencementSimple, TReferencement)

 public:
  TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATable, bool ANullAutorise,
                       bool AParIdent);

  TXiClientServeur_* TableReferencee(const void* AArticle) const override { return FTableDest; }
  void DeclarerInverse() override;
  bool EstAutoReference() const override;
  QString StrTableReferencee() const override;
  bool ParcourirNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, bool AAutoReference,
                                   const std::function<bool(uint32_t)>& AAction) override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  std::vector<TXiClientServeur_*> TablesReferencees() const override;

 private:
  TXiClientServeur_* FTableDest;
};

// The referenced table is chosen by a kind byte of the record.
class TReferencementParGenre : public TReferencement {
  KVO_CLASS(TReferencementParGenre, TReferencement)

 public:
  TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChampGenre, TInfoChamp* AChamp,
                         const TTypeInfo* AGenre, bool ANullAutorise, bool AParIdent);

  TXiClientServeur_* TableReferencee(const void* AArticle) const override;
  void DeclarerInverse() override;
  bool EstAutoReference() const override;
  QString StrTableReferencee() const override;
  bool ChampsEgaux(const void* A, const void* B) const override;
  bool ParcourirNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero, bool AAutoReference,
                                   const std::function<bool(uint32_t)>& AAction) override;
  void OublierTable(const TXiClientServeur_* ATable) override;
  std::vector<TXiClientServeur_*> TablesReferencees() const override;

 private:
  int32_t FMaxValGenre = 0;
  TInfoChamp* FChampGenre;
  const TTypeInfo* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
};

}  // namespace kvo
