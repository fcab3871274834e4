#include "app/base/UtilitaireXML.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "core/objects/Traduction.h"
#include "core/rtl/Encoding.h"

using namespace kvo;

namespace {

const char* kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:kvo:export"
           xmlns="urn:kvo:export" elementFormDefault="qualified">
  <xs:element name="Export">
    <xs:complexType><xs:sequence>
      <xs:element name="Eleve" maxOccurs="unbounded">
        <xs:complexType><xs:attribute name="nom" type="xs:string" use="required"/></xs:complexType>
      </xs:element>
    </xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>
)";

class UtilitaireXML : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    // The texts of the language module, as a language file gives them.
    DefinirTraduction("UtilitaireXMLFichierIntrouvable", "Fichier %s introuvable");
    DefinirTraduction("UtilitaireXMLErreurChargement", "Chargement impossible : %s, ligne %d");
    DefinirTraduction("UtilitaireXMLErreurValidation", "Fichier non conforme : %s, ligne %d");
    FTraceur.reset(Create<TTraceurTexte>(QString()));
  }
  void TearDown() override {
    for (const char* cle : {"UtilitaireXMLFichierIntrouvable", "UtilitaireXMLErreurChargement",
                            "UtilitaireXMLErreurValidation"})
      DefinirTraduction(cle, QString());
  }
  QString Ecrire(const QString& ANom, const QByteArray& ATexte) {
    const QString chemin = FDossier.filePath(ANom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ATexte);
    return chemin;
  }
  QString Trace() {
    FTraceur->Stream()->SetPosition(0);
    return TEncodage::ANSI().Decoder(FTraceur->Stream()->ReadBytes(FTraceur->Stream()->Size()));
  }
  static bool EstUtilisateur(IErreurStatut* e) { return e && e->EstErreur() && e->EstTraceUser(); }

  QTemporaryDir FDossier;
  Owned<TTraceurTexte> FTraceur;
};

TEST_F(UtilitaireXML, LoadingReportsMissingFilesAndParseErrorsWithTheirLine) {
  TDocumentXML doc = TDocumentXML::DepuisTexte("<garde/>");
  IPtr<IErreurStatut> e = TUtilitaireXML::ChargerXML(FDossier.filePath("absent.xml"), doc, FTraceur.get());
  ASSERT_TRUE(EstUtilisateur(e.get()));
  EXPECT_EQ(e->GetStrMessage(), "Fichier " + FDossier.filePath("absent.xml") + " introuvable");
  EXPECT_EQ(doc.Racine().Nom(), "garde");  // left as it was
  EXPECT_TRUE(TUtilitaireXML::VerifierExistanceFichier(FDossier.filePath("absent.xml")));

  e = TUtilitaireXML::ChargerXML(Ecrire("casse.xml", "<a>\n<b/>\n<c x='1' y>\n</a>\n"), doc, FTraceur.get());
  ASSERT_TRUE(EstUtilisateur(e.get()));
  EXPECT_TRUE(e->GetStrMessage().startsWith("Chargement impossible : ")) << e->GetStrMessage().toStdString();
  EXPECT_TRUE(e->GetStrMessage().endsWith(", ligne 3")) << e->GetStrMessage().toStdString();
  EXPECT_TRUE(Trace().contains("ErreurStatut ligne 3")) << Trace().toStdString();
  EXPECT_TRUE(Trace().contains("Code ")) << Trace().toStdString();
  EXPECT_EQ(doc.Racine().Nom(), "garde");

  const QString bon = Ecrire("bon.xml", "<Export a=\"1\"><Eleve nom=\"Zoé\"/></Export>");
  EXPECT_FALSE(TUtilitaireXML::VerifierExistanceFichier(bon));
  EXPECT_FALSE(TUtilitaireXML::ChargerXML(bon, doc, FTraceur.get()));
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(doc.Racine().PremierElement(), "nom"), "Zoé");
  EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(doc.Racine(), "absent"), "");
}

TEST_F(UtilitaireXML, ExternalEntitiesAreNotResolved) {
  const QString secret = Ecrire("secret.txt", "SECRET");
  const QByteArray texte = "<!DOCTYPE a [<!ENTITY x SYSTEM \"" + QUrl::fromLocalFile(secret).toEncoded() +
                           "\">]><a>&x;</a>";
  TDocumentXML doc;
  TUtilitaireXML::ChargerXML(Ecrire("entite.xml", texte), doc, nullptr);
  EXPECT_FALSE(doc.Racine().Texte().contains("SECRET"));
}

TEST_F(UtilitaireXML, ValidationAgainstASchemaFile) {
  const QString xsd = Ecrire("schema export.xsd", kSchema);
  struct Cas {
    const char* Texte;
    int Ligne;  // 0: valid
  } cas[] = {
      // No namespace: the copy is put in the schema's, as the exports are.
      {"<Export>\n<Eleve nom=\"a\"/>\n</Export>", 0},
      {"<Export xmlns=\"urn:kvo:export\"><Eleve nom=\"a\"/></Export>", 0},
      {"<Export>\n<Eleve nom=\"a\"/>\n<Eleve/>\n</Export>", 3},                  // attribute missing
      {"<Export>\n\n<Professeur/>\n</Export>", 3},                                // unknown element
      {"<Export xmlns=\"urn:autre\">\n<Eleve nom=\"a\"/></Export>", 1},         // root outside the namespace
      // A reference to another location is replaced, never fetched.
      {"<Export xmlns=\"urn:kvo:export\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xsi:schemaLocation=\"urn:kvo:export http://127.0.0.1:9/x.xsd\"><Eleve nom=\"a\"/></Export>", 0},
  };
  for (const Cas& c : cas) {
    TDocumentXML doc = TDocumentXML::DepuisTexte(c.Texte);
    const QByteArray avant = doc.EnTexte();
    IPtr<IErreurStatut> e = TUtilitaireXML::ValiderXML(doc, xsd, FTraceur.get());
    EXPECT_EQ(doc.EnTexte(), avant);  // the validation worked on a copy
    if (c.Ligne == 0) {
      EXPECT_FALSE(e) << c.Texte << " " << (e ? e->GetStrMessage().toStdString() : "");
    } else {
      ASSERT_TRUE(EstUtilisateur(e.get())) << c.Texte;
      EXPECT_TRUE(e->GetStrMessage().startsWith("Fichier non conforme : ")) << e->GetStrMessage().toStdString();
      EXPECT_TRUE(e->GetStrMessage().endsWith(QString(", ligne %1").arg(c.Ligne))) << e->GetStrMessage().toStdString();
    }
  }
  EXPECT_TRUE(Trace().contains("Validé par le schéma : urn:kvo:export file:///")) << Trace().toStdString();
  EXPECT_TRUE(Trace().contains("Erreur ligne 3")) << Trace().toStdString();

  IPtr<IErreurStatut> e =
      TUtilitaireXML::ValiderXML(TDocumentXML::DepuisTexte("<Export/>"), FDossier.filePath("absent.xsd"), nullptr);
  ASSERT_TRUE(EstUtilisateur(e.get()));
  EXPECT_EQ(e->GetStrMessage(), "Fichier " + FDossier.filePath("absent.xsd") + " introuvable");
  // A schema that cannot be read is a technical error.
  e = TUtilitaireXML::ValiderXML(TDocumentXML::DepuisTexte("<Export/>"), Ecrire("faux.xsd", "<xs:schema"), nullptr);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->EstErreur());
  EXPECT_FALSE(e->EstTraceUser());
}

TEST_F(UtilitaireXML, BuildingCountingAndRemovingNodes) {
  TDocumentXML doc;
  TNoeudXML racine = TUtilitaireXML::InitialiserEnteteFichierExport(doc, "Export", "1.0", "ISO-8859-1");
  EXPECT_EQ(doc.VersionXML(), "1.0");
  EXPECT_EQ(doc.EncodageXML(), "ISO-8859-1");
  TNoeudXML eleve;
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNode(racine, "Eleve", eleve));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(eleve, "nom", "Zoé"));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(eleve, "classe", "3A"));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(eleve, "Naissance", "2011"));
  EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(racine, "Fin", "x"));

  IPtr<IErreurStatut> e = TUtilitaireXML::AjouterXMLNode(racine, "pas un nom", eleve);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "L'ajout du noeud pas un nom à échoué");
  EXPECT_EQ(TUtilitaireXML::AjouterXMLNodeAttribut(racine, "1x", "v")->GetStrMessage(),
            "L'ajout de l'attribut 1x à échoué");
  EXPECT_EQ(TUtilitaireXML::AjouterXMLNodeElement(racine, "", "v")->GetStrMessage(),
            "L'ajout de l'element  à échoué");

  // Export: Eleve (2 attributes, Naissance holding a text), Fin holding a text.
  struct Cas {
    TNoeudXML Noeud;
    int Attendu;
  } cas[] = {
      {racine.PremierElement().PremierElement(), 0},  // Naissance: its only child is a text
      {racine.PremierElement(), 2 + 1 + 0},          // attributes, Naissance, Naissance's total
      {racine, 0 + 2 + 3 + 0},                       // Eleve and Fin, Eleve's 3, Fin's 0
  };
  for (const Cas& c : cas) {
    int n = 0;
    EXPECT_FALSE(TUtilitaireXML::GetNombreTotalNoeudFils(c.Noeud, n));
    EXPECT_EQ(n, c.Attendu) << c.Noeud.Nom().toStdString();
  }
  int n = 10;  // added to
  TUtilitaireXML::GetNombreTotalNoeudFils(TDocumentXML::DepuisTexte("<a x='1'><b/>t<!--c--></a>").Racine(), n);
  EXPECT_EQ(n, 10 + 1 + 3);

  TNoeudXML fin = racine.PremierElement().ElementSuivant();
  EXPECT_FALSE(TUtilitaireXML::SupprimerNode(fin));
  EXPECT_FALSE(racine.PremierElement().ElementSuivant());
  EXPECT_EQ(fin.Nom(), "Fin");  // still readable
  EXPECT_EQ(TUtilitaireXML::SupprimerNode(fin)->GetStrMessage(), "La suppression de l'element Fin à échoué");
}

TEST_F(UtilitaireXML, FileUrls) {
  struct Cas {
    const char* Chemin;
    const char* Url;
  } cas[] = {
      {"/x/a b/n-1.xsd", "file:///x/a%20b/n%2D1.xsd"},
      {"/export.xsd", "file:///export.xsd"},
      {"/données/é.xml", "file:///donn%C3%A9es/%C3%A9.xml"},
      {"/sans/extension", "file:///sans/extension"},
      {"/d.ossier/f", "file:///d%2Eossier/f"},
      {"C:\\Mes Documents\\s.xsd", "file:///C:/Mes%20Documents/s.xsd"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TUtilitaireXML::Fichier2Url(QString::fromUtf8(c.Chemin)), c.Url) << c.Chemin;
}

}  // namespace
