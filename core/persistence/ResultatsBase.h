#pragma once
// The results of the writes of a stored table: returned, never raised. A
// creation or a modification refused by a hook that named itself counts as a
// cancellation (the user was told why); refused by nothing named, as an error.
//
//   return IPtr<IErreur>(Create<TResultatBaseCreationImpossible>(netTable, tableXi, hook->Texte()));
#include <QString>

#include "core/objects/Resultat.h"

namespace kvo {

class TXiClientServeur_;

class TResultatBase : public TErreur {
  KVO_CLASS_SERIALISABLE(TResultatBase, TErreur)

 public:
  explicit TResultatBase(QString AMessage) : TErreur(std::move(AMessage)) {}

 protected:
  ~TResultatBase() override = default;
};

class TResultatBaseOperationTable : public TResultatBase {
  KVO_CLASS_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)

 public:
  // The tables are not kept alive by the result.
  TResultatBaseOperationTable(QString AMessage, TObject* ANetTable, TXiClientServeur_* ATableXi)
      : TResultatBase(std::move(AMessage)), FNetTable(ANetTable), FTableXi(ATableXi) {}

  TObject* NetTable() const { return FNetTable; }
  TXiClientServeur_* TableXi() const { return FTableXi; }

 protected:
  ~TResultatBaseOperationTable() override = default;

  TObject* FNetTable;
  TXiClientServeur_* FTableXi;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable {
  KVO_CLASS_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

 public:
  TResultatBaseArticleInexistant(TObject* ANetTable, TXiClientServeur_* ATableXi);
  static TObject* CreerVirtuel(bool) { return Create<TResultatBaseArticleInexistant>(nullptr, nullptr); }

 protected:
  ~TResultatBaseArticleInexistant() override = default;
};

// Carries the text of the index (or hook) that refused, empty when none did.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  KVO_CLASS_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

 public:
  TResultatBaseInfosIndex(QString AMessage, TObject* ANetTable, TXiClientServeur_* ATableXi,
                          QString AIdentifiantIndexErreur)
      : TResultatBaseOperationTable(std::move(AMessage), ANetTable, ATableXi),
        FIdentifiantIndexErreur(std::move(AIdentifiantIndexErreur)) {}

  const QString& IdentifiantIndexErreur() const { return FIdentifiantIndexErreur; }
  bool ErreurDoublon() const { return !FIdentifiantIndexErreur.isEmpty(); }

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TResultatBaseInfosIndex() override = default;

  QString FIdentifiantIndexErreur;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  KVO_CLASS_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

 public:
  TResultatBaseCreationImpossible(TObject* ANetTable, TXiClientServeur_* ATableXi,
                                  QString AIdentifiantIndexErreur = QString());
  static TObject* CreerVirtuel(bool) { return Create<TResultatBaseCreationImpossible>(nullptr, nullptr); }
  bool GetEstAnnulation() override { return ErreurDoublon(); }

 protected:
  ~TResultatBaseCreationImpossible() override = default;
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  KVO_CLASS_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

 public:
  TResultatBaseModificationImpossible(TObject* ANetTable, TXiClientServeur_* ATableXi,
                                      QString AIdentifiantIndexErreur = QString());
  static TObject* CreerVirtuel(bool) { return Create<TResultatBaseModificationImpossible>(nullptr, nullptr); }
  bool GetEstAnnulation() override { return ErreurDoublon(); }

 protected:
  ~TResultatBaseModificationImpossible() override = default;
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  KVO_CLASS_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)

 public:
  TResultatBaseSuppressionImpossible(TObject* ANetTable, TXiClientServeur_* ATableXi);
  static TObject* CreerVirtuel(bool) { return Create<TResultatBaseSuppressionImpossible>(nullptr, nullptr); }

 protected:
  ~TResultatBaseSuppressionImpossible() override = default;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  KVO_CLASS_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)

 public:
  TResultatBaseArticleParDefaut(TObject* ANetTable, TXiClientServeur_* ATableXi);
  static TObject* CreerVirtuel(bool) { return Create<TResultatBaseArticleParDefaut>(nullptr, nullptr); }

 protected:
  ~TResultatBaseArticleParDefaut() override = default;
};

// Declares the result classes that streams may hold.
void InitialiserModule_ResultatsBase();

}  // namespace kvo
