// Reading a version-10 base file through the base's file: the section
// sizes, the base header (the version read chooses the stored layouts),
// the table headers, the chains of pages with holes and empty pages, the
// ident counter of each table; and the chains, counts and sizes out of step.
#include <gtest/gtest.h>

#include <functional>

#include "data/stored/ListeNetFormatterClassKVO.h"
#include "data/stored/WinFormatterKVO.h"
#include "tests/data/stored/NetKVOFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

void Poser32(QByteArray& AFichier, int32_t AOffset, uint32_t AValeur) {
  PutLE<uint32_t>(reinterpret_cast<uint8_t*>(AFichier.data()) + AOffset, AValeur);
}

// A counted name or label: length byte, then the characters.
void PoserNom(QByteArray& AFichier, int32_t AOffset, const char* ANom) {
  const QByteArray nom(ANom);
  AFichier[AOffset] = char(nom.size());
  AFichier.replace(AOffset + 1, nom.size(), nom);
}

// A course label of the older 28-byte layout: ident, then its counted text.
void PoserLibelle(QByteArray& AFichier, int32_t AOffset, uint32_t AIdent, const char* ATexte) {
  Poser32(AFichier, AOffset, AIdent);
  PoserNom(AFichier, AOffset + 4, ATexte);
}

// A file written by 13.0.0.5 announcing 3 tables (so 2 headers): the course
// labels, whose chain runs 716 -> 816 -> 780 (a page of two records, the
// second a hole; a page of its header alone; a page of one record), and a
// table the base does not know, whose first page lies nowhere.
QByteArray FichierLibelles10(uint32_t ACompteur) {
  QByteArray f(824, '\0');
  // section sizes at 0
  f[0] = char(0xED);
  f[1] = char(0xBD);
  Poser32(f, 4, 276);   // TailleEnteteBase
  Poser32(f, 8, 4);     // TailleParametresBase
  Poser32(f, 12, 208);  // TailleEnteteTable
  Poser32(f, 16, 8);    // TailleEntetePage
  // base header at 20: the version (its name, then four numbers at 276), the table count at 292
  PoserNom(f, 20, "KVO");
  Poser32(f, 276, 13);
  Poser32(f, 280, 0);
  Poser32(f, 284, 0);
  Poser32(f, 288, 5);
  Poser32(f, 292, 3);
  // the settings block, 4 bytes at 296
  Poser32(f, 296, 0xDDCCBBAA);
  // first table header at 300: name, record size at 432, first and last pages at 436 and 440, counter at 444
  PoserNom(f, 300, "LIBELLECOURS");
  Poser32(f, 432, 28);
  Poser32(f, 436, 716);
  Poser32(f, 440, 780);
  Poser32(f, 444, ACompteur);
  // second table header at 508
  PoserNom(f, 508, "INCONNUE");
  Poser32(f, 640, 28);
  Poser32(f, 644, 0x7FFFFFFF);
  Poser32(f, 652, 99);
  // page at 716: 64 bytes, next at 816; a record at 724, a hole at 752
  Poser32(f, 716, 64);
  Poser32(f, 720, 816);
  PoserLibelle(f, 724, 3, "Cours");
  f.replace(752, 28, QByteArray(28, char(0xFF)));
  // page at 780: 36 bytes, the last; a record at 788
  Poser32(f, 780, 36);
  Poser32(f, 784, 0);
  PoserLibelle(f, 788, 12, "TP");
  // page at 816: its header alone, next at 780
  Poser32(f, 816, 8);
  Poser32(f, 820, 780);
  return f;
}

struct TLecture {
  QStringList Lues;
  QString Erreur;  // the errors answered
  QString Levee;   // the error raised
};

// The base's file reads AFichier as its image, the reader chosen by the
// product's list.
TLecture Lire(TBaseKVOFichier& b, const QByteArray& AFichier) {
  TLecture r;
  TListeNetFormatterClassKVO* liste = Create<TListeNetFormatterClassKVO>();
  b.FBase->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(liste));
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  uint8_t taille[4];
  PutLE<int32_t>(taille, int32_t(AFichier.size()));
  m->WriteBuffer(taille, 4);
  m->WriteBuffer(AFichier.constData(), AFichier.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  IPtr<IErreur> e;
  try {
    b.FBase->NetFichier(0)->Lire(f.get(), r.Lues, e, nullptr);
  } catch (const EExceptionNet& ex) {
    EExceptionNet copie = ex;
    r.Levee = ex.Message() + QStringLiteral("|") + TexteDuResultat(copie.GetResultat().get());
  }
  r.Erreur = TexteDuResultat(e.get());
  return r;
}

QString Libelle(TBaseKVOFichier& b, uint32_t AIdent) {
  TXiLibelleCours* t = b.FBaseXi->FLibelleCours;
  const uint32_t n = t->IdentEnNumero(AIdent);
  return n ? t->Contenu(n)->Libelle.EnChaine() : QString();
}

}  // namespace

TEST(WinFormatterKVO10, AFileAnnouncingThreeTablesLoadsItsTwoTablesPageByPage) {
  struct Cas {
    uint32_t Compteur;
    uint32_t Attendu;
  };
  // the counter of the table header, raised by a greater ident read
  for (const Cas c : {Cas{40, 40}, Cas{5, 12}}) {
    SCOPED_TRACE(c.Compteur);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    const TLecture r = Lire(b, FichierLibelles10(c.Compteur));
    EXPECT_TRUE(r.Levee.isEmpty()) << r.Levee.toStdString();
    EXPECT_TRUE(r.Erreur.isEmpty()) << r.Erreur.toStdString();
    EXPECT_EQ(QStringList{QStringLiteral("LIBELLECOURS")}, r.Lues);
    // the version read chose the older layout
    EXPECT_TRUE(TypeVersion::EgaleA(Version(13, 0, 0, 5), b.FBase->Version(), 4));
    EXPECT_EQ("TNetLibelleCoursKVOAvant1500", b.NetXi("LIBELLECOURS")->ClassName());
    ASSERT_EQ(2u, b.FBaseXi->FLibelleCours->NombreArticles());
    EXPECT_EQ("Cours", Libelle(b, 3));
    EXPECT_EQ("TP", Libelle(b, 12));
    EXPECT_EQ(c.Attendu, b.FBaseXi->FLibelleCours->CompteurIdent());
  }
}

TEST(WinFormatterKVO10, TheTableCountAndTheHeadersAreReadAsTheSizesSay) {
  // the base header may be its version alone, no table announced
  {
    QByteArray f = FichierLibelles10(40);
    Poser32(f, 4, 272);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    const TLecture r = Lire(b, f);
    EXPECT_TRUE(r.Levee.isEmpty() && r.Erreur.isEmpty()) << (r.Levee + r.Erreur).toStdString();
    EXPECT_TRUE(r.Lues.isEmpty());
    EXPECT_EQ(13u, b.FBase->Version().NoVersion);
  }
  // one table announced: no header at all
  QByteArray f = FichierLibelles10(40);
  Poser32(f, 292, 1);
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  const TLecture r = Lire(b, f);
  EXPECT_TRUE(r.Levee.isEmpty() && r.Erreur.isEmpty()) << (r.Levee + r.Erreur).toStdString();
  EXPECT_EQ(0u, b.FBaseXi->FLibelleCours->NombreArticles());
}

TEST(WinFormatterKVO10, ChainsCountsAndSizesOutOfStepStopTheReading) {
  struct Cas {
    const char* Nom;
    std::function<void(QByteArray&)> Modifier;
    bool Levee;           // raised, else answered with nothing read
    const char* Attendu;  // part of the error's text
  };
  const char* entete = "LireDonnee : Erreur lecture de l'entête";
  const char* chargement = "Erreur chargement";
  const Cas cas[] = {
      {"a page met again", [](QByteArray& f) { Poser32(f, 784, 716); }, true, entete},
      {"a page beyond the file", [](QByteArray& f) { Poser32(f, 720, 5000); }, true, entete},
      {"a page at the last bytes", [](QByteArray& f) { Poser32(f, 720, 820); }, true, entete},
      {"a page shorter than its header", [](QByteArray& f) { Poser32(f, 816, 4); }, true, entete},
      {"a page running past the file", [](QByteArray& f) { Poser32(f, 780, 1000); }, true, entete},
      {"records overrunning their page", [](QByteArray& f) { Poser32(f, 716, 50); }, true, entete},
      {"a table header cut", [](QByteArray& f) { f.truncate(600); }, true, entete},
      {"a huge table count in a short file", [](QByteArray& f) { Poser32(f, 292, 0xFFFFFFFF); }, true, entete},
      {"a base header larger than its record", [](QByteArray& f) { Poser32(f, 4, 300); }, false, chargement},
      {"a base header without the version", [](QByteArray& f) { Poser32(f, 4, 271); }, false, chargement},
      {"the sizes cut", [](QByteArray& f) { f.truncate(19); }, false, chargement},
      {"the base header cut", [](QByteArray& f) { f.truncate(200); }, false, chargement},
      {"settings beyond the file", [](QByteArray& f) { Poser32(f, 8, 100000); }, false, chargement},
      {"negative settings", [](QByteArray& f) { Poser32(f, 8, 0xFFFFFFF0); }, false, chargement},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    QByteArray f = FichierLibelles10(40);
    c.Modifier(f);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    const TLecture r = Lire(b, f);
    const QString texte = c.Levee ? r.Levee : r.Erreur;
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Attendu))) << texte.toStdString();
    if (!c.Levee) {
      EXPECT_TRUE(r.Levee.isEmpty()) << r.Levee.toStdString();
      EXPECT_EQ(0u, b.FBaseXi->FLibelleCours->NombreArticles());
    }
  }
}

TEST(WinFormatterKVO10, ArticlesRefusedOneByOneAreReportedAndTheOthersKept) {
  struct Cas {
    uint32_t Ident;
    const char* Attendu;
  };
  for (const Cas c : {Cas{3, "Erreur création doublon"}, Cas{0, "LireArticle LIBELLECOURS : Ident = 0"}}) {
    SCOPED_TRACE(c.Attendu);
    QByteArray f = FichierLibelles10(40);
    Poser32(f, 788, c.Ident);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    const TLecture r = Lire(b, f);
    EXPECT_TRUE(r.Levee.isEmpty()) << r.Levee.toStdString();
    EXPECT_TRUE(r.Erreur.contains(QString::fromUtf8(c.Attendu))) << r.Erreur.toStdString();
    EXPECT_TRUE(r.Erreur.contains(QStringLiteral("LireDonnee de LIBELLECOURS en erreur"))) << r.Erreur.toStdString();
    EXPECT_EQ(1u, b.FBaseXi->FLibelleCours->NombreArticles());
    EXPECT_EQ("Cours", Libelle(b, 3));
  }
}

}  // namespace kvotest
