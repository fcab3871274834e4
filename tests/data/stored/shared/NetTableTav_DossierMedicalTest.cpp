// The stored medical records and pupils of the history: the current layouts
// byte for byte (16: UTF-8 and markers; 15: cp1252, none), the readers by
// version, the grade-book records with their comments from the file's texts,
// and articles cut short or over-counted.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ConversionQrn.h"
#include "data/stored/shared/NetTableTav_DossierMedical.h"
#include "data/stored/shared/NetTableTav_EleveHistorique.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneTexte = 2, cLigneDossierMedical = 28, cLigneEleveHistorique = 82;

// A field-by-field string: the u32 byte count, then UTF-8 (16 files) or
// cp1252 (older files).
QByteArray chaineNet(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

const TypeDossierMedical& Dossier(TBaseTavFichier& b, uint32_t AIdent) {
  TXiDossierMedical* t = b.FBaseXi->FDossierMedical;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypeEleveHistorique& Eleve(TBaseTavFichier& b, uint32_t AIdent) {
  TXiEleveHistorique* t = b.FBaseXi->FEleveHistorique;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

QByteArray dossier(uint32_t AIdent, const QString& ANom, const QString& ATelephone, bool AHospitalisation,
                   const QString& ACommentaire, const QString& ACommentaireParent, bool AAnsi = false) {
  return u32(AIdent) + chaineNet(ANom, AAnsi) + chaineNet(ATelephone, AAnsi) + u8(AHospitalisation ? 1 : 0) +
         chaineNet(ACommentaire, AAnsi) + chaineNet(ACommentaireParent, AAnsi);
}

// 38238.42..., every bit of the mantissa in use.
const QByteArray cDateNaissance = Octets("452301EFCDABE240");

// A piece of text of the grade-book files before 11.0.0: 264 raw bytes.
QByteArray piece(uint32_t AIdent, const QString& ATexte, uint32_t ASuivant) {
  return u32(AIdent) + ansi(255, ATexte) + u32(ASuivant);
}

}  // namespace

// --- medical records

TEST(NetDossierMedical, ReadersByVersionTheCreationVersionAndTheOldSuffix) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    int32_t Taille;
    bool Marqueurs;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetDossierMedicalQRNAvant11_0_0", 88, false},
                     {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetDossierMedicalQRNAvant12_0_0", 157, true},
                     {P::PVH_QUIRANE, Version(11, 5, 0, 0), "TNetDossierMedicalQRNAvant12_0_0", 157, true},
                     {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetDossierMedical", 21, true},
                     {P::PVH_KVO, Version(10, 0, 0, 0), "TNetDossierMedical", 21, false},
                     {P::PVH_KVO, Version(16, 0, 3, 0), "TNetDossierMedical", 21, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(cLigneDossierMedical);
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_EQ(c.Marqueurs, MarqueursArticlesLus(c.Produit, c.V));
    EXPECT_TRUE(TypeVersion::EgaleA(Version(10, 0, 0, 0), net->VersionCreation(), 4));
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".DME"));
  }
}

TEST(NetDossierMedical, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  const QString nom = QString::fromUtf8("Dr Hélène Müller"), commentaire = QString::fromUtf8("Allergie à l'arachide");
  const QByteArray fichier =
      EnteteTable(9, 2) + cArTi + dossier(3, nom, "01 02 03 04 05", true, commentaire, QString::fromUtf8("Prévenir")) +
      cArTi + dossier(9, "", "", false, "", "");
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneDossierMedical), fichier);
  ASSERT_EQ(2u, b.FBaseXi->FDossierMedical->NombreArticles());
  const TypeDossierMedical& d = Dossier(b, 3);
  EXPECT_EQ(nom, d.NomMedecin);
  EXPECT_EQ("01 02 03 04 05", d.TelephoneMedecin);
  EXPECT_TRUE(d.HospitatlisationAutorise);
  EXPECT_EQ(commentaire, d.Commentaire);
  EXPECT_EQ(QString::fromUtf8("Prévenir"), d.CommentaireParent);
  EXPECT_FALSE(Dossier(b, 9).HospitatlisationAutorise);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneDossierMedical)).toHex());

  // a 15 file: the same fields in cp1252, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(c.NetXi(cLigneDossierMedical),
                        EnteteTable(3, 1) + dossier(3, nom, "0102", true, commentaire, "", true), true);
  EXPECT_EQ(nom, Dossier(c, 3).NomMedecin);
  EXPECT_EQ(commentaire, Dossier(c, 3).Commentaire);
  EXPECT_TRUE(Dossier(c, 3).HospitatlisationAutorise);
}

TEST(NetDossierMedical, GradeBookRecordsTakeTheirCommentsFromTheFilesTexts) {
  const QString nom50 = QString::fromUtf8("Docteur Jean-Frédéric de La Tour d'Auvergne-Müller");
  ASSERT_EQ(50, nom50.size());
  {
    // before 11.0.0: 88 aligned bytes, no marker; texts as chains of pieces
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 9, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneTexte),
                          EnteteTable(7, 3) + piece(1, "Asthme ", 2) + piece(2, QString::fromUtf8("léger"), 0) +
                              piece(7, "Appeler la famille", 0),
                          true);
    const QByteArray article = u32(3) + ansi(50, nom50) + ansi(20, "0102030405") + u8(1) + Octets("CCCCCC") +
                               u32(1) + u32(7);
    ASSERT_EQ(88, article.size());
    TBaseTavFichier::Lire(b.NetXi(cLigneDossierMedical), EnteteTable(3, 1) + article, true);
    const TypeDossierMedical& d = Dossier(b, 3);
    EXPECT_EQ(nom50, d.NomMedecin);
    EXPECT_EQ("0102030405", d.TelephoneMedecin);
    EXPECT_TRUE(d.HospitatlisationAutorise);
    EXPECT_EQ(QString::fromUtf8("Asthme léger"), d.Commentaire);
    EXPECT_EQ("Appeler la famille", d.CommentaireParent);
  }
  {
    // before 12.0.0.0: 157 packed bytes behind markers; ident 0 or unknown: ''
    TBaseTavFichier b(P::PVH_QUIRANE, Version(11, 5, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneTexte),
                          EnteteTable(4, 1) + cArTi + u32(4) + chaineNet(QString::fromUtf8("Régime"), true), true);
    const QByteArray a4 = u32(4) + large(50, nom50) + large(20, "06") + u8(0) + u32(0) + u32(99);
    const QByteArray a5 = u32(5) + large(50, "") + large(20, "") + u8(1) + u32(4) + u32(4);
    ASSERT_EQ(157, a4.size());
    TBaseTavFichier::Lire(b.NetXi(cLigneDossierMedical), EnteteTable(5, 2) + cArTi + a4 + cArTi + a5, true);
    EXPECT_EQ(nom50, Dossier(b, 4).NomMedecin);
    EXPECT_EQ("06", Dossier(b, 4).TelephoneMedecin);
    EXPECT_FALSE(Dossier(b, 4).HospitatlisationAutorise);
    EXPECT_EQ("", Dossier(b, 4).Commentaire);
    EXPECT_EQ("", Dossier(b, 4).CommentaireParent);
    EXPECT_TRUE(Dossier(b, 5).HospitatlisationAutorise);
    EXPECT_EQ(QString::fromUtf8("Régime"), Dossier(b, 5).Commentaire);
    EXPECT_EQ(QString::fromUtf8("Régime"), Dossier(b, 5).CommentaireParent);
  }
}

// --- pupils of the history

TEST(NetEleveHistorique, TheCurrentLayoutKeepsTheDateOfBirthToTheBit) {
  const QString nom = QString::fromUtf8("Lefèvre"), prenom = QString::fromUtf8("Zoé");
  const QByteArray fichier = EnteteTable(5, 2) + cArTi + u32(4) + chaineNet(nom) + chaineNet(prenom) + cDateNaissance +
                             cArTi + u32(5) + chaineNet(nom) + chaineNet("Paul") + Octets("000000000000F8BF");
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TNetXi* net = b.NetXi(cLigneEleveHistorique);
  ASSERT_NE(nullptr, net);
  EXPECT_EQ("TNetEleveHistorique", net->ClassName());
  TBaseTavFichier::Lire(net, fichier);
  ASSERT_EQ(2u, b.FBaseXi->FEleveHistorique->NombreArticles());
  EXPECT_EQ(nom, Eleve(b, 4).Nom);
  EXPECT_EQ(prenom, Eleve(b, 4).Prenom);
  EXPECT_EQ(-1.5, Eleve(b, 5).DateDeNaissance.Value);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(net).toHex());

  // a 15 file: cp1252, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(15, 0, 2, 0));
  TBaseTavFichier::Lire(c.NetXi(cLigneEleveHistorique),
                        EnteteTable(4, 1) + u32(4) + chaineNet(nom, true) + chaineNet(prenom, true) + cDateNaissance, true);
  EXPECT_EQ(prenom, Eleve(c, 4).Prenom);
  EXPECT_EQ(Eleve(b, 4).DateDeNaissance.Value, Eleve(c, 4).DateDeNaissance.Value);
}

// --- bad input

TEST(NetDossierMedicalEtEleveHistorique, AnArticleCutShortOrAStringCountBeyondTheBytesLeftStopsTheReading) {
  const QByteArray medical = dossier(3, "Dr X", "01", true, "Un commentaire", "");
  const QByteArray eleve = u32(4) + chaineNet("Nom") + chaineNet(QString::fromUtf8("Prénom")) + cDateNaissance;
  struct Cas {
    int32_t Ligne;
    QByteArray Articles;
  };
  const Cas cas[] = {
      {cLigneDossierMedical, cArTi + medical.left(medical.size() - 5)},  // inside the comment
      {cLigneDossierMedical, cArTi + medical.left(17)},                  // inside the telephone's count
      {cLigneDossierMedical, cArTi + u32(3) + u32(0x7FFFFFF0) + QByteArray("Dr X")},
      {cLigneEleveHistorique, cArTi + eleve.left(eleve.size() - 3)},  // inside the date
      {cLigneEleveHistorique, cArTi + u32(4) + chaineNet("Nom") + u32(0xFFFFFFF0) + QByteArray("abc")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Articles.toHex().toStdString());
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), EnteteTable(4, 1) + c.Articles).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FDossierMedical->NombreArticles());
    EXPECT_EQ(0u, b.FBaseXi->FEleveHistorique->NombreArticles());
  }
  // the grade-book layouts, cut inside their article
  struct CasQRN {
    TypeVersion V;
    QByteArray Articles;
  };
  const CasQRN casQRN[] = {{Version(10, 9, 0, 0), u32(3) + zeros(70)},
                           {Version(11, 5, 0, 0), cArTi + u32(3) + zeros(140)}};
  for (const CasQRN& c : casQRN) {
    TBaseTavFichier b(P::PVH_QUIRANE, c.V);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneDossierMedical), EnteteTable(3, 1) + c.Articles, true)
                     .isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FDossierMedical->NombreArticles());
  }
}

}  // namespace kvotest
