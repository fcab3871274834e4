// The stored contact details and departments: the 19 fields of a contact
// record in their stored order with their three optional references, the
// 14/15 files' Windows-1252 strings, the creation version of grade-book
// files; the departments' three layouts and the normalisation of every code
// read.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Coordonnees.h"
#include "data/stored/shared/NetTableTav_Departement.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneDepartement = 21, cLigneCoordonnees = 24;

QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

const TypeCoordonnees& Coordonnees(TBaseTavFichier& b, uint32_t AIdent) {
  TXiCoordonnees* t = b.FBaseXi->FCoordonnees;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypeDepartement& Departement(TBaseTavFichier& b, uint32_t AIdent) {
  TXiDepartement* t = b.FBaseXi->FDepartement;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// Department 12, town 11 in it and country 13 in the base's tables.
struct TReferencesCoordonnees {
  uint32_t Ville, Departement, Pays;
};
TReferencesCoordonnees ReferencesCoordonnees(TBaseTavFichier& b) {
  TypeDepartement d{};
  d.Ident = 12;
  d.Code = "075";
  const uint32_t departement = b.FBaseXi->FDepartement->CreerArticle(d);
  TypeVille v{};
  v.Ident = 11;
  v.Libelle = QStringLiteral("Paris");
  v.NumeroDepartement = departement;
  TypePays p{};
  p.Ident = 13;
  p.Code = "FRA";
  p.Nom = "FRANCE";
  return {b.FBaseXi->FVille->CreerArticle(v), departement, b.FBaseXi->FPays->CreerArticle(p)};
}

// The 19 fields after the ident, in their stored order.
QByteArray CorpsCoordonnees(bool AAnsi, uint32_t AIdentVille = 11, uint32_t AIdentDepartement = 12) {
  return chaine(QString::fromUtf8("12 rue de l'Église"), AAnsi) + chaine("Bât. B", AAnsi) + chaine("", AAnsi) +
         chaine("BP 7", AAnsi) + chaine("75005", AAnsi) + u32(AIdentVille) + u32(AIdentDepartement) + u32(13) + u8(1) +
         chaine("0145000000", AAnsi) + chaine("+33", AAnsi) + chaine("612345678", AAnsi) + u8(1) +
         chaine("0146000000", AAnsi) + chaine(QString::fromUtf8("secrétariat@ecole.fr"), AAnsi) + u8(0) + u8(1) +
         chaine("https://ecole.fr", AAnsi);
}

}  // namespace

// --- contact details

TEST(NetCoordonnees, TheNineteenFieldsReadInTheirOrderAndWriteBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const TReferencesCoordonnees r = ReferencesCoordonnees(b);
  const QByteArray fichier = EnteteTable(9, 1) + cArTi + u32(9) + CorpsCoordonnees(false);
  TBaseTavFichier::Lire(b.NetXi(cLigneCoordonnees), fichier);
  const TypeCoordonnees& c = Coordonnees(b, 9);
  EXPECT_EQ(QString::fromUtf8("12 rue de l'Église"), c.Adresse1);
  EXPECT_EQ(QString::fromUtf8("Bât. B"), c.Adresse2);
  EXPECT_TRUE(c.Adresse3.isEmpty());
  EXPECT_EQ("BP 7", c.Adresse4);
  EXPECT_EQ("75005", c.CodePostal);
  EXPECT_EQ(r.Ville, c.NumeroVille);
  EXPECT_EQ(r.Departement, c.NumeroDepartement);
  EXPECT_EQ(r.Pays, c.NumeroPays);
  EXPECT_TRUE(c.AdressePrivee);
  EXPECT_EQ("0145000000", c.TelephoneFixe);
  EXPECT_EQ("+33", c.TelephonePortable.Indicatif);
  EXPECT_EQ("612345678", c.TelephonePortable.Numero);
  EXPECT_TRUE(c.SMSAutorise);
  EXPECT_EQ("0146000000", c.AutreTelephone);
  EXPECT_EQ(QString::fromUtf8("secrétariat@ecole.fr"), c.EMail);
  EXPECT_FALSE(c.EMailAutorise);
  EXPECT_TRUE(c.CourrierPapierAutorise);
  EXPECT_EQ("https://ecole.fr", c.SiteInternet);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneCoordonnees)).toHex());
}

TEST(NetCoordonnees, FilesOf14And15ReadTheSameFieldsInWindows1252) {
  for (const TypeVersion& v : {Version(14, 0, 2, 0), Version(15, 5, 0, 0)}) {
    SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, v);
    const TReferencesCoordonnees r = ReferencesCoordonnees(b);
    TBaseTavFichier::Lire(b.NetXi(cLigneCoordonnees), EnteteTable(9, 1) + u32(9) + CorpsCoordonnees(true), true);
    EXPECT_EQ(QString::fromUtf8("12 rue de l'Église"), Coordonnees(b, 9).Adresse1);
    EXPECT_EQ(QString::fromUtf8("secrétariat@ecole.fr"), Coordonnees(b, 9).EMail);
    EXPECT_EQ(r.Pays, Coordonnees(b, 9).NumeroPays);
  }
}

TEST(NetCoordonnees, ReferencesAreOptionalAndAnUnknownOneIsAWarning) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  ReferencesCoordonnees(b);
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneCoordonnees), EnteteTable(9, 2) + cArTi + u32(8) + CorpsCoordonnees(false, 0, 12) + cArTi +
                                      u32(9) + CorpsCoordonnees(false, 11, 77));
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("Erreur conversion déserialisation TXiCoordonnees")))
      << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiDepartement - IDENT = 77")) << erreur.toStdString();
  EXPECT_FALSE(erreur.contains("TXiVille")) << erreur.toStdString();
  ASSERT_EQ(2u, b.FBaseXi->FCoordonnees->NombreArticles());
  EXPECT_EQ(0u, Coordonnees(b, 8).NumeroVille);
  EXPECT_EQ(0u, Coordonnees(b, 9).NumeroDepartement);
  EXPECT_EQ("75005", Coordonnees(b, 9).CodePostal);
}

TEST(NetCoordonnees, OneLayoutForEveryFileAndNoneInGradeBookFilesBefore12) {
  struct Cas {
    P Produit;
    TypeVersion V;
    TypeVersion Creation;
  };
  const Cas cas[] = {{P::PVH_KVO, Version(14, 0, 0, 0), TypeVersion{}},
                     {P::PVH_KVO, Version(16, 0, 3, 0), TypeVersion{}},
                     {P::PVH_QUIRANE, Version(11, 5, 0, 0), Version(12, 0, 0, 0)},
                     {P::PVH_QUIRANE, Version(13, 0, 0, 0), Version(12, 0, 0, 0)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(cLigneCoordonnees);
    ASSERT_TRUE(net);
    EXPECT_EQ("TNetCoordonnees", net->ClassName());
    EXPECT_TRUE(TypeVersion::EgaleA(c.Creation, net->VersionCreation(), 4));
  }
}

TEST(NetCoordonnees, BadInputStopsTheReadingAndKeepsNoArticle) {
  const QByteArray entier = u32(9) + CorpsCoordonnees(false, 0, 0);
  for (const QByteArray& article :
       {entier.left(entier.size() - 3), entier.left(30), u32(9) + chaine("A") + u32(0x7FFFFFF0) + QByteArray("xyz")}) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(
        TBaseTavFichier::ErreurLecture(b.NetXi(cLigneCoordonnees), EnteteTable(9, 1) + cArTi + article).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FCoordonnees->NombreArticles());
  }
}

// --- departments

TEST(NetDepartement, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(10, 5, 0, 0), "TNetDepartementQRNAvant11_0_0"},
                     {P::PVH_QUIRANE, Version(11, 0, 0, 3), "TNetDepartementQRNAvantTavrin"},
                     {P::PVH_QUIRANE, Version(11, 2, 0, 0), "TNetDepartementQRNAvantTavrin"},
                     {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetDepartement"},
                     {P::PVH_KVO, Version(10, 0, 0, 0), "TNetDepartement"},
                     {P::PVH_KVO, Version(14, 0, 2, 0), "TNetDepartement"},
                     {P::PVH_KVO, Version(16, 0, 3, 0), "TNetDepartement"}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_TRUE(b.NetXi(cLigneDepartement)) << c.Classe;
    EXPECT_EQ(c.Classe, b.NetXi(cLigneDepartement)->ClassName()) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".DEP"));
}

TEST(NetDepartement, EveryCodeReadIsNormalisedAndWrittenBackSo) {
  struct Cas {
    const char* Lu;
    const char* Attendu;
  };
  const Cas cas[] = {{"075", "075"}, {" 5", "005"}, {"1", "001"}, {"2a", "2A"}, {"974", "974"}, {"", ""}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Lu);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneDepartement),
                          EnteteTable(3, 1) + cArTi + u32(3) + large(3, c.Lu) + large(30, "Paris"));
    EXPECT_EQ(c.Attendu, Departement(b, 3).Code.EnChaine());
    EXPECT_EQ("Paris", Departement(b, 3).Libelle.EnChaine());
    EXPECT_EQ((EnteteTable(3, 1) + cArTi + u32(3) + large(3, c.Attendu) + large(30, "Paris")).toHex(),
              TBaseTavFichier::Ecrire(b.NetXi(cLigneDepartement)).toHex());
  }
}

TEST(NetDepartement, OldGradeBookNumbersBecomeCodes) {
  // "2A" stays itself: only numeric codes are padded; no number gives 000
  struct Cas {
    const char* Numero;
    const char* Code;
  };
  const Cas cas[] = {{"13", "013"}, {"5", "005"}, {"2A", "2A"}, {"2b", "2B"}, {"", "000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Numero);
    TBaseTavFichier b(P::PVH_QUIRANE, Version(11, 2, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneDepartement),
                          EnteteTable(3, 1) + cArTi + u32(3) + large(2, c.Numero) + large(30, QString::fromUtf8("Bouches-du-Rhône")));
    EXPECT_EQ(c.Code, Departement(b, 3).Code.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Bouches-du-Rhône"), Departement(b, 3).Libelle.EnChaine());

    TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 5, 0, 0));
    TBaseTavFichier::Lire(q.NetXi(cLigneDepartement),
                          EnteteTable(3, 1) + u32(3) + ansi(2, c.Numero) + ansi(32, QString::fromUtf8("Rhône")), true);
    EXPECT_EQ(c.Code, Departement(q, 3).Code.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Rhône"), Departement(q, 3).Libelle.EnChaine());
  }
}

TEST(NetDepartement, AnOldLabelRunsToTheEndOfTheRecordAndIsCutTo30) {
  const QString long32 = QStringLiteral("Département au nom de 32 lettres").left(32);
  ASSERT_EQ(32, long32.size());
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  // a second article whose length bytes claim more than their slots: cut, with an error
  const QString erreur = TBaseTavFichier::ErreurLecture(
      q.NetXi(cLigneDepartement),
      EnteteTable(4, 2) + u32(3) + ansi(2, "13") + ansi(32, long32) + u32(4) + ansi(2, "69", 9) + ansi(32, "Rh", 200),
      true);
  EXPECT_FALSE(erreur.isEmpty());
  ASSERT_EQ(2u, q.FBaseXi->FDepartement->NombreArticles());
  EXPECT_EQ(long32.left(30), Departement(q, 3).Libelle.EnChaine());
  EXPECT_EQ("069", Departement(q, 4).Code.EnChaine());
}

}  // namespace kvotest
