#include "data/tables/ExecuteurSQL.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {

QString Nom(QSqlDatabase& ABase, const QString& ANom) {
  return ABase.driver()->escapeIdentifier(ANom, QSqlDriver::TableName);
}

QString NomsChamps(QSqlDatabase& ABase, const std::vector<TStructureChamp*>& AChamps) {
  QStringList noms;
  for (TStructureChamp* c : AChamps) noms << ABase.driver()->escapeIdentifier(c->Nom(), QSqlDriver::FieldName);
  return noms.join(QStringLiteral(", "));
}

void Executer(QSqlQuery& ARequete) {
  if (!ARequete.exec()) throw Exception(QStringLiteral("Erreur SQL : ") + ARequete.lastError().text());
}

void Executer(QSqlDatabase& ABase, const QString& ATexte) {
  QSqlQuery q(ABase);
  if (!q.prepare(ATexte)) throw Exception(QStringLiteral("Erreur SQL : ") + q.lastError().text());
  Executer(q);
}

}  // namespace

void CreerTableSQL(QSqlDatabase& ABase, const TStructureTable* AStructure) {
  QStringList colonnes;
  for (TStructureChamp* c : AStructure->Champs())
    colonnes << ABase.driver()->escapeIdentifier(c->Nom(), QSqlDriver::FieldName) + QLatin1Char(' ') + c->GetDeclaration();
  if (TStructureContraintePK* pk = AStructure->ClePrimaire())
    colonnes << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                    .arg(Nom(ABase, pk->Nom()), NomsChamps(ABase, pk->Champs()));
  Executer(ABase, QStringLiteral("CREATE TABLE %1 (%2)").arg(Nom(ABase, AStructure->Nom()), colonnes.join(", ")));
  for (TStructureIndex* i : AStructure->Indexes())
    Executer(ABase, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                        .arg(i->Unique() ? QStringLiteral("UNIQUE ") : QString(), Nom(ABase, i->Nom()),
                             Nom(ABase, AStructure->Nom()), NomsChamps(ABase, i->Champs())));
}

void InsererLigneSQL(QSqlDatabase& ABase, const TStructureTable* AStructure) {
  const std::vector<TStructureChamp*> champs = AStructure->Champs();
  QStringList marques;
  for (std::size_t i = 0; i < champs.size(); ++i) marques << QStringLiteral("?");
  QSqlQuery q(ABase);
  if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(Nom(ABase, AStructure->Nom()), NomsChamps(ABase, champs), marques.join(", "))))
    throw Exception(QStringLiteral("Erreur SQL : ") + q.lastError().text());
  for (std::size_t i = 0; i < champs.size(); ++i) q.bindValue(int(i), champs[i]->ValeurSQL());
  Executer(q);
}

}  // namespace kvo
