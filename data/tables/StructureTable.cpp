#include "data/tables/StructureTable.h"

#include "core/rtl/Format.h"

namespace kvo {

QString TStructureChampChaine::DeclarationType() const {
  return Format(QStringLiteral("VARCHAR (%d)"), {FTaille});
}

QString TStructureChampChaine::GetValeur() const {
  QString v = FValeurChaine;
  if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL) v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  v.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString TStructureChampCardinal::DeclarationType() const {
  return FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? QStringLiteral("INTEGER UNSIGNED")
                                                              : QStringLiteral("INTEGER");
}

TStructureChamp* TStructureTable::Champ(const QString& ANom) const {
  for (const Owned<TStructureChamp>& c : FChamps)
    if (c->Nom() == ANom) return c.get();
  return nullptr;
}

std::vector<TStructureChamp*> TStructureTable::Champs() const {
  std::vector<TStructureChamp*> r;
  for (const Owned<TStructureChamp>& c : FChamps) r.push_back(c.get());
  return r;
}

std::vector<TStructureIndex*> TStructureTable::Indexes() const {
  std::vector<TStructureIndex*> r;
  for (const Owned<TStructureIndex>& i : FIndexes) r.push_back(i.get());
  return r;
}

TLigneValeursSQL::TLigneValeursSQL(const TStructureTable* AStructure) {
  for (TStructureChamp* c : AStructure->Champs()) FChamps.insert(c->Nom(), c);
}

void DeclarerStructureFichierExterne(TStructureTable* AStructure) {
  AStructure->SetNom(QStringLiteral("OST_FICHIEREXTERNE"));
  auto* ident = AStructure->AjouterChamp(Create<TStructureChampCardinal>(QStringLiteral("IDENT")));
  ident->SetNullInterdit(true);
  auto* genre = AStructure->AjouterChamp(Create<TStructureChampCardinal>(QStringLiteral("GENRE")));
  genre->SetNullInterdit(true);
  auto* chemin = AStructure->AjouterChamp(Create<TStructureChampChaine>(QStringLiteral("CHEMINRELATIF"), 255));
  chemin->SetNullInterdit(true);
  AStructure->AjouterChamp(Create<TStructureChampInteger>(QStringLiteral("TAILLE")));
  AStructure->AjouterChamp(Create<TStructureChampChaine>(QStringLiteral("CHECKSUM"), 65));
  AStructure->SetClePrimaire(Create<TStructureContraintePK>(QStringLiteral("PK_OST_FICHIEREXTERNE"),
                                                            std::vector<TStructureChamp*>{ident}));
  AStructure->AjouterIndex(
      Create<TStructureIndex>(QStringLiteral("IX_OST_FICHIEREXTERNE"), std::vector<TStructureChamp*>{genre, chemin}, true));
}

void AffecterValeursFichierExterne(TLigneValeursSQL* ALigne, uint32_t AIdent, uint32_t AGenre,
                                   const QString& ACheminRelatif, int32_t ATaille, const QString& AChecksum) {
  ALigne->SetValeur(QStringLiteral("IDENT"), AIdent);
  ALigne->SetValeur(QStringLiteral("GENRE"), AGenre);
  ALigne->SetValeur(QStringLiteral("CHEMINRELATIF"), ACheminRelatif);
  ALigne->SetValeur(QStringLiteral("TAILLE"), ATaille);
  ALigne->SetValeur(QStringLiteral("CHECKSUM"), AChecksum);
}

}  // namespace kvo
