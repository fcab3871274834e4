#pragma once
// Runs an SQL table's declaration and rows on a Qt Sql connection. Names come
// from the program's own declarations and are quoted by the driver; values
// are always bound parameters, so no text of a row can change a statement.
//
//   QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", "export");
//   CreerTableSQL(base, structure);         // CREATE TABLE, then its indexes
//   InsererLigneSQL(base, structure);       // INSERT of the columns' current values
#include <QSqlDatabase>

#include "data/tables/StructureTable.h"

namespace kvo {

// Raise Exception "Erreur SQL : ..." with the driver's text when a statement fails.
void CreerTableSQL(QSqlDatabase& ABase, const TStructureTable* AStructure);
void InsererLigneSQL(QSqlDatabase& ABase, const TStructureTable* AStructure);

}  // namespace kvo
