#include <gtest/gtest.h>

#include "core/objects/FluxTexte.h"
#include "core/objects/FormateurXml.h"
#include "data/objects/BaseXiKVO.h"
#include "data/stored/NetParametresProprietes.h"
#include "data/objects/CarteIdentiteBaseKVO.h"

using namespace kvo;

namespace {

template <class Xi, class T>
void Creer(Xi* ATable, T AArticle) {
  AArticle.Ident = ATable->GetIdentValide();
  ASSERT_NE(ATable->CreerArticle(AArticle), 0u);
}

// Every field of a card.
QStringList Decrire(TCarteIdentiteKVO* ACarte) {
  QStringList r;
  for (uint32_t n : {ACarte->FNbMatieres, ACarte->FNbProfs, ACarte->FNbClasses, ACarte->FNbParties, ACarte->FNbGroupes,
                     ACarte->FNbSalles, ACarte->FNbSites, ACarte->FNbEleves, ACarte->FNbResponsables,
                     ACarte->FNbPersonnels, ACarte->FNbCours, ACarte->FNbConseils, ACarte->FNbRencontres,
                     ACarte->FNbAbsences, ACarte->FNbMefs, ACarte->FNbServPrev})
    r << QString::number(n);
  r << QString::number(ACarte->FDateEcriture.Value, 'f', 6) << ACarte->FNomBaseOriginal;
  return r;
}

// A card whose fields hold 1, 2, ... 16, a date and a name.
void Remplir(TCarteIdentiteKVO* ACarte) {
  uint32_t v = 0;
  for (uint32_t* n : {&ACarte->FNbMatieres, &ACarte->FNbProfs, &ACarte->FNbClasses, &ACarte->FNbParties,
                      &ACarte->FNbGroupes, &ACarte->FNbSalles, &ACarte->FNbSites, &ACarte->FNbEleves,
                      &ACarte->FNbResponsables, &ACarte->FNbPersonnels, &ACarte->FNbCours, &ACarte->FNbConseils,
                      &ACarte->FNbRencontres, &ACarte->FNbAbsences, &ACarte->FNbMefs, &ACarte->FNbServPrev})
    *n = ++v;
  ACarte->FDateEcriture = EncodeDate(2020, 1, 2) + EncodeTime(3, 4, 5, 0);
  ACarte->FNomBaseOriginal = QStringLiteral("Lycée");
}

const char* const kCarte =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITEKVO><NBMATIERES>1</NBMATIERES><NBPROFS>2</NBPROFS>"
    "<NBCLASSES>3</NBCLASSES><NBPARTIES>4</NBPARTIES><NBGROUPES>5</NBGROUPES><NBSALLES>6</NBSALLES>"
    "<NBSITES>7</NBSITES><NBELEVES>8</NBELEVES><NBRESPONSABLES>9</NBRESPONSABLES><NBPERSONNELS>10</NBPERSONNELS>"
    "<NBCOURS>11</NBCOURS><NBCONSEILS>12</NBCONSEILS><NBRENCONTRES>13</NBRENCONTRES><NBABSENCES>14</NBABSENCES>"
    "<NBMEFS>15</NBMEFS><NBSERVICEPREISIONNELS>16</NBSERVICEPREISIONNELS>"
    "<DATEECRITURE>2020-01-02T03:04:05</DATEECRITURE><NOMBASEORIGINAL>Lycée</NOMBASEORIGINAL></CARTEIDENTITEKVO>";

}  // namespace

TEST(CarteIdentiteKVO, WrittenByteExactAndReadBackByBothReaders) {
  Owned<TCarteIdentiteKVO> carte(Create<TCarteIdentiteKVO>());
  Remplir(carte.get());
  Owned<TFluxMemoireTexte> flux(Create<TFluxMemoireTexte>());
  {
    Owned<TFormateurXml> f(Create<TFormateurXml>(true, QString(), false, flux.get()));
    TFSElements::Instance()->SerialiserObjet(carte.get(), f.get());
  }
  EXPECT_EQ(flux->Bytes(), "\xEF\xBB\xBF" + QByteArray(kCarte));

  // The element reading mirrors the writing.
  Owned<TCarteIdentiteKVO> relue(Create<TCarteIdentiteKVO>());
  flux->SetPosition(0);
  {
    Owned<TFormateurXml> f(Create<TFormateurXml>(true, QString(), false, flux.get()));
    TFSElements::Instance()->DeserialiserObjet(relue.get(), f.get());
  }
  EXPECT_EQ(Decrire(relue.get()), Decrire(carte.get()));

  Owned<TCarteIdentiteKVO> chargee(Create<TCarteIdentiteKVO>());
  chargee->ChargerLaCarteIdentite(QString::fromUtf8(kCarte));
  EXPECT_EQ(Decrire(chargee.get()), Decrire(carte.get()));
}

TEST(CarteIdentiteKVO, EcrireXMLCountsTheBaseLessItsBuiltInArticles) {
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  for (int i = 0; i < 12; ++i) {
    TypeMatiere m = base->FMatiere->NouvelArticle();
    m.Code = QStringLiteral("M%1").arg(i);
    m.Libelle = m.Code;
    Creer(base->FMatiere, m);
  }
  for (int i = 0; i < 30; ++i) {
    TypeProfesseur p = base->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("Prof %1").arg(i);
    Creer(base->FProfesseur, p);
  }
  const TDateTime maintenant = EncodeDate(2026, 12, 17) + EncodeTime(16, 5, 9, 400);
  THorlogeFigee horloge(maintenant);
  Owned<TCarteIdentiteBaseKVO> carte(Create<TCarteIdentiteBaseKVO>());
  QString xml;
  carte->EcrireXML(base.get(), TEncodage::UTF8(), xml, QStringLiteral("Collège <Jean> & \"Marie\""));
  EXPECT_EQ(carte->FNbMatieres, 11u);
  EXPECT_EQ(carte->FNbProfs, 28u);
  EXPECT_EQ(carte->FNbEleves, 0u);
  // An empty table with a built-in article counts none.
  EXPECT_EQ(carte->FNbClasses, 0u);
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITEKVO><NBMATIERES>11</NBMATIERES>"
                             "<NBPROFS>28</NBPROFS><NBCLASSES>0</NBCLASSES>"))
      << xml.toStdString();
  EXPECT_TRUE(xml.endsWith("<DATEECRITURE>2026-12-17T16:05:09</DATEECRITURE>"
                           "<NOMBASEORIGINAL>Collège &lt;Jean&gt; &amp; \"Marie\"</NOMBASEORIGINAL></CARTEIDENTITEKVO>"))
      << xml.toStdString();

  Owned<TCarteIdentiteKVO> lue(Create<TCarteIdentiteKVO>());
  lue->ChargerLaCarteIdentite(xml);
  EXPECT_EQ(lue->FNomBaseOriginal, QStringLiteral("Collège <Jean> & \"Marie\""));
  EXPECT_EQ(lue->FDateEcriture, EncodeDate(2026, 12, 17) + EncodeTime(16, 5, 9, 0));  // to the second
  EXPECT_EQ(Decrire(lue.get()).mid(0, 16), Decrire(carte.get()).mid(0, 16));
}

// The data library installs the card's computation at start, so the stored
// properties block writes a card computed from the base.
TEST(CarteIdentiteKVO, InstalledForTheStoredPropertiesBlock) {
  const TCalculCarteIdentite installe = DefinirCalculCarteIdentite(nullptr);
  DefinirCalculCarteIdentite(installe);
  ASSERT_NE(installe, nullptr);
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  const QString xml = installe(base.get(), QStringLiteral("ma.base"));
  EXPECT_TRUE(xml.contains("<CARTEIDENTITEKVO>")) << xml.toStdString();
  EXPECT_TRUE(xml.endsWith("<NOMBASEORIGINAL>ma.base</NOMBASEORIGINAL></CARTEIDENTITEKVO>")) << xml.toStdString();
}

TEST(CarteIdentiteKVO, ChargerLaCarteIdentiteKeepsWhatItCouldRead) {
  const QStringList remplie = [] {
    Owned<TCarteIdentiteKVO> c(Create<TCarteIdentiteKVO>());
    Remplir(c.get());
    return Decrire(c.get());
  }();
  const auto charger = [](const QString& ATexte) {
    Owned<TCarteIdentiteKVO> c(Create<TCarteIdentiteKVO>());
    Remplir(c.get());
    c->ChargerLaCarteIdentite(ATexte);
    return Decrire(c.get());
  };
  const QString carte = QString::fromUtf8(kCarte);
  // Nothing to read, not XML, another root: unchanged, nothing raised.
  EXPECT_EQ(charger(QString()), remplie);
  EXPECT_EQ(charger(QStringLiteral("<CARTEIDENTITEKVO><NBMATIERES>")), remplie);
  EXPECT_EQ(charger(QString(carte).replace("CARTEIDENTITEKVO", "AUTRECARTE")), remplie);

  // A count that is not a number: the counts before it are read, it and
  // those after stay.
  QStringList attendu = remplie;
  attendu.replace(0, "40");
  for (int i = 1; i < 5; ++i) attendu.replace(i, "0");
  EXPECT_EQ(charger(QStringLiteral("<CARTEIDENTITEKVO><NBMATIERES>40</NBMATIERES><NBSALLES>x</NBSALLES>"
                                   "<NBSITES>70</NBSITES></CARTEIDENTITEKVO>")),
            attendu);

  // Missing elements read 0, a date that does not parse 0, a missing name empty;
  // a space is accepted between the date and the time.
  const QStringList vide = charger(QStringLiteral("<CARTEIDENTITEKVO><DATEECRITURE>hier</DATEECRITURE></CARTEIDENTITEKVO>"));
  EXPECT_EQ(vide, QStringList(16, "0") << "0.000000" << "");
  const QStringList espace = charger(QString(carte).replace("2020-01-02T03:04:05", "2020-01-02 03:04:05"));
  EXPECT_EQ(espace, remplie);

  // An entity declared by the text is not expanded, nor an external one fetched.
  const QStringList entites = charger(QStringLiteral(
      "<!DOCTYPE CARTEIDENTITEKVO [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c SYSTEM \"file:///etc/passwd\">]>"
      "<CARTEIDENTITEKVO><NBSITES>3</NBSITES><NOMBASEORIGINAL>&b;&c;</NOMBASEORIGINAL></CARTEIDENTITEKVO>"));
  EXPECT_EQ(entites.value(6), "3");
  EXPECT_FALSE(entites.value(17).contains("aaaaaaaaaa"));
  EXPECT_FALSE(entites.value(17).contains("root"));
}
