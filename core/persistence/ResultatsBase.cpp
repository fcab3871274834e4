#include "core/persistence/ResultatsBase.h"

#include "core/objects/Formatter.h"
#include "core/objects/MetaInfo.h"

namespace kvo {

TResultatBaseArticleInexistant::TResultatBaseArticleInexistant(TObject* ANetTable, TXiClientServeur_* ATableXi)
    : TResultatBaseOperationTable(QStringLiteral("Article Inexistant"), ANetTable, ATableXi) {}

TResultatBaseCreationImpossible::TResultatBaseCreationImpossible(TObject* ANetTable, TXiClientServeur_* ATableXi,
                                                                 QString AIdentifiantIndexErreur)
    : TResultatBaseInfosIndex(QStringLiteral("Cet article existe déjà"), ANetTable, ATableXi,
                              std::move(AIdentifiantIndexErreur)) {}

TResultatBaseModificationImpossible::TResultatBaseModificationImpossible(TObject* ANetTable,
                                                                         TXiClientServeur_* ATableXi,
                                                                         QString AIdentifiantIndexErreur)
    : TResultatBaseInfosIndex(QStringLiteral("Modification impossible"), ANetTable, ATableXi,
                              std::move(AIdentifiantIndexErreur)) {}

TResultatBaseSuppressionImpossible::TResultatBaseSuppressionImpossible(TObject* ANetTable,
                                                                       TXiClientServeur_* ATableXi)
    : TResultatBaseOperationTable(QStringLiteral("Suppression impossible"), ANetTable, ATableXi) {}

TResultatBaseArticleParDefaut::TResultatBaseArticleParDefaut(TObject* ANetTable, TXiClientServeur_* ATableXi)
    : TResultatBaseOperationTable(QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"),
                                  ANetTable, ATableXi) {}

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FIdentifiantIndexErreur);
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FIdentifiantIndexErreur);
}

void InitialiserModule_ResultatsBase() {
  DeclarerMetaInfoClasse(&TResultatBaseArticleInexistant::StaticClass());
  DeclarerMetaInfoClasse(&TResultatBaseCreationImpossible::StaticClass());
  DeclarerMetaInfoClasse(&TResultatBaseModificationImpossible::StaticClass());
  DeclarerMetaInfoClasse(&TResultatBaseSuppressionImpossible::StaticClass());
  DeclarerMetaInfoClasse(&TResultatBaseArticleParDefaut::StaticClass());
}

}  // namespace kvo
