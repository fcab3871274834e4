// The stored VUV divisions, nomenclature subjects and groups: their current
// 16.0 records with the references to the establishment of the base, the
// contract and the head teacher, and the records of older timetable files
// whose establishment goes through the translator the older establishment
// table left.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_DivisionVUV.h"
#include "data/stored/shared/NetTableTav_GroupeVUV.h"
#include "data/stored/shared/NetTableTav_MatiereVUV.h"
#include "tests/data/stored/shared/EtablissementsKVOAvantTavrinTest.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
enum : int32_t { cLigneGroupeVUV = 77, cLigneMatiereVUV = 87, cLigneDivisionVUV = 88 };

template <class Xi>
const auto& Article(Xi* ATable, uint32_t AIdent) {
  const auto* a = ATable->Contenu(ATable->IdentEnNumero(AIdent));
  if (!a) throw Exception(QStringLiteral("pas d'article %1").arg(AIdent));
  return *a;
}

// The text of the error a writing raised; empty when none.
QString ErreurEcriture(TCustomNetDonnee* AUnite) {
  try {
    TBaseTavFichier::Ecrire(AUnite);
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    return e.Message() + QStringLiteral("|") + TexteDuResultat(copie.GetResultat().get());
  }
  return {};
}

// The referenced articles: establishment of the base 2, contract 5, VUV teacher 6.
struct TReferences {
  explicit TReferences(TBaseTavFichier& b) {
    TypeEtablissementBase e{};
    e.Ident = 2;
    Etablissement = b.FBaseXi->FEtablissementBase->CreerArticle(e);
    TypeContrat c{};
    c.Ident = 5;
    c.Code = QStringLiteral("3");
    Contrat = b.FBaseXi->FContrat->CreerArticle(c);
    TypeProfesseurVUV p{};
    p.Ident = 6;
    p.Nom = QStringLiteral("MARTIN");
    Prof = b.FBaseXi->FProfesseurVUV->CreerArticle(p);
  }
  uint32_t Etablissement, Contrat, Prof;
};

QByteArray Division(uint32_t AProf, uint32_t AEtablissement, uint32_t AContrat) {
  return u32(3) + large(16, QString::fromUtf8("3ème A")) + u32(28) + u8(1) + u32(AProf) + u8(1) + large(4, "AB") +
         u32(AEtablissement) + u32(AContrat);
}
QByteArray Matiere(uint32_t AEtablissement) {
  return u32(3) + large(6, "030201") + large(6, "FRANC") + large(25, QString::fromUtf8("Français")) +
         large(40, QString::fromUtf8("Français langue maternelle")) + u8(1) + u8(0) + u32(AEtablissement);
}
QByteArray Groupe(uint32_t AEtablissement, uint32_t AContrat) {
  return u32(3) + large(16, "LV2 ESP") + u32(17) + u8(1) + large(4, "CD") + u32(AEtablissement) + u32(AContrat);
}

}  // namespace

TEST(NetVUV, DivisionsSubjectsAndGroupsPickTheReaderOfTheirBound) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {cLigneDivisionVUV, Version(14, 0, 98, 0), "TNetDivisionGEPKVOAvant1500"},
      {cLigneDivisionVUV, Version(14, 0, 99, 0), "TNetDivisionGEPKVOAvant1600"},
      {cLigneDivisionVUV, Version(15, 5, 0, 0), "TNetDivisionGEPKVOAvant1600"},
      {cLigneDivisionVUV, Version(16, 0, 0, 0), "TNetDivisionVUV"},
      {cLigneMatiereVUV, Version(14, 0, 98, 0), "TNetMatiereGEPKVOAvant1500"},
      {cLigneMatiereVUV, Version(15, 0, 99, 0), "TNetMatiereGEPKVOAvant1600"},
      {cLigneMatiereVUV, Version(16, 0, 0, 0), "TNetMatiereVUV"},
      {cLigneGroupeVUV, Version(14, 0, 98, 0), "TNetGroupeGEPKVOAvant1500"},
      {cLigneGroupeVUV, Version(15, 0, 99, 0), "TNetGroupeGEPKVOAvant1600"},
      {cLigneGroupeVUV, Version(16, 0, 0, 0), "TNetGroupeVUV"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_TRUE(net) << c.Classe;
    EXPECT_EQ(net->ClassName(), c.Classe) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
  }
  // a grade-book file reads all three with the current classes
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 0, 0, 0));
  EXPECT_EQ("TNetDivisionVUV", q.NetXi(cLigneDivisionVUV)->ClassName());
  EXPECT_EQ("TNetMatiereVUV", q.NetXi(cLigneMatiereVUV)->ClassName());
  EXPECT_EQ("TNetGroupeVUV", q.NetXi(cLigneGroupeVUV)->ClassName());
}

TEST(NetDivisionVUV, TheCurrentLayoutReadsAndWritesBackWithItsReferences) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  ASSERT_EQ(66, Division(6, 2, 5).size());
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + Division(6, 2, 5);
  TBaseTavFichier::Lire(b.NetXi(cLigneDivisionVUV), fichier);
  const TypeDivisionVUV& d = Article(b.FBaseXi->FDivisionVUV, 3);
  EXPECT_EQ(QString::fromUtf8("3ème A"), d.Nom.EnChaine());
  EXPECT_EQ(28u, d.Effectif);
  EXPECT_TRUE(d.Partie);
  EXPECT_TRUE(d.Traite);
  EXPECT_EQ("AB", d.ANFF.EnChaine());
  EXPECT_EQ(r.Prof, d.NumeroProfPrincipal);
  EXPECT_EQ(r.Etablissement, d.NumeroEtablissementBase);
  EXPECT_EQ(r.Contrat, d.NumeroContrat);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneDivisionVUV)).toHex());
}

// A division without contract used to be read without error but written
// with one at every save: it is optional both ways.
TEST(NetDivisionVUV, ADivisionWithoutContractOrHeadTeacherIsReadAndWrittenWithoutError) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + Division(0, 2, 0);
  EXPECT_EQ("", TBaseTavFichier::ErreurLecture(b.NetXi(cLigneDivisionVUV), fichier).toStdString());
  EXPECT_EQ(0u, Article(b.FBaseXi->FDivisionVUV, 3).NumeroContrat);
  EXPECT_EQ("", ErreurEcriture(b.NetXi(cLigneDivisionVUV)).toStdString());
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneDivisionVUV)).toHex());
}

TEST(NetDivisionVUV, TheEstablishmentOfTheBaseIsMandatoryBothWays) {
  struct Cas {
    uint32_t Etablissement, Contrat, Prof;
    const char* Attendu;
  };
  const Cas cas[] = {{0, 5, 6, "Article inexistant TXiEtablissementBase - IDENT = 0"},
                     {9, 5, 6, "Article inexistant TXiEtablissementBase - IDENT = 9"},
                     {2, 8, 6, "Article inexistant TXiContrat - IDENT = 8"},
                     {2, 5, 7, "Article inexistant TXiProfesseurVUV - IDENT = 7"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TReferences r(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLigneDivisionVUV), EnteteTable(3, 1) + cArTi + Division(c.Prof, c.Etablissement, c.Contrat));
    EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiDivisionVUV")) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FDivisionVUV->NombreArticles());
  }
  // written without establishment: ident 0 and an error, the division written all the same
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  TBaseTavFichier::Lire(b.NetXi(cLigneDivisionVUV), EnteteTable(3, 1) + cArTi + Division(6, 2, 5));
  TypeDivisionVUV d = Article(b.FBaseXi->FDivisionVUV, 3);
  d.NumeroEtablissementBase = 0;
  b.FBaseXi->FDivisionVUV->ModifierArticle(b.FBaseXi->FDivisionVUV->IdentEnNumero(3), d);
  EXPECT_TRUE(ErreurEcriture(b.NetXi(cLigneDivisionVUV)).contains("Article inexistant TXiEtablissementBase - Numero = 0"));
}

TEST(NetDivisionVUV, OlderRecordsTranslateTheirEstablishment) {
  const QByteArray avant1500 = u32(3) + ansi(19, QString::fromUtf8("3ème A de l'annexe")) + u32(28) + u8(1) + zeros(3) +
                               u32(6) + u8(1) + ansi(6, "ABCDEF") + u32(7) + u32(5);
  ASSERT_EQ(52, avant1500.size());
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    const char* Nom;
    const char* ANFF;
  };
  const Cas cas[] = {{Version(14, 0, 98, 0), avant1500, "3ème A de l'anne", "ABCD"},
                     {Version(15, 5, 0, 0), Division(6, 7, 5), "3ème A", "AB"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TReferences r(b);
    TraduireEtablissementsKVOAvantTavrin(b.FBase, {{7, 2}});
    EXPECT_EQ("", TBaseTavFichier::ErreurLecture(b.NetXi(cLigneDivisionVUV), EnteteTable(3, 1) + c.Article, true)
                      .toStdString());
    const TypeDivisionVUV& d = Article(b.FBaseXi->FDivisionVUV, 3);
    EXPECT_EQ(QString::fromUtf8(c.Nom), d.Nom.EnChaine());
    EXPECT_EQ(QString::fromUtf8(c.ANFF), d.ANFF.EnChaine());
    EXPECT_EQ(28u, d.Effectif);
    EXPECT_TRUE(d.Partie);
    EXPECT_TRUE(d.Traite);
    EXPECT_EQ(r.Prof, d.NumeroProfPrincipal);
    EXPECT_EQ(r.Etablissement, d.NumeroEtablissementBase);
    EXPECT_EQ(r.Contrat, d.NumeroContrat);
  }
}

TEST(NetDivisionVUV, AnOlderEstablishmentOrContractThatCannotBeFound) {
  const QByteArray sansContrat14 = u32(3) + ansi(19, "3A") + u32(28) + u8(0) + zeros(3) + u32(0) + u8(0) +
                                   ansi(6, "") + u32(7) + u32(0);
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    bool Traducteur;
    const char* Attendu;  // "" when none
  };
  const Cas cas[] = {
      // an establishment the translator does not know, or no translator at all
      {Version(15, 5, 0, 0), Division(0, 8, 5), true, "Article inexistant TXiEtablissementBase - IDENT = 0"},
      {Version(15, 5, 0, 0), Division(0, 7, 5), false, "Article inexistant TXiEtablissementBase - IDENT = 0"},
      // no contract: an error in a 14 file, none in a 15 one
      {Version(14, 0, 98, 0), sansContrat14, true, "Article inexistant TXiContrat - IDENT = 0"},
      {Version(15, 5, 0, 0), Division(0, 7, 0), true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " " + c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TReferences r(b);
    if (c.Traducteur) TraduireEtablissementsKVOAvantTavrin(b.FBase, {{7, 2}});
    const QString erreur =
        TBaseTavFichier::ErreurLecture(b.NetXi(cLigneDivisionVUV), EnteteTable(3, 1) + c.Article, true);
    if (*c.Attendu)
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    else
      EXPECT_EQ("", erreur.toStdString());
    ASSERT_EQ(1u, b.FBaseXi->FDivisionVUV->NombreArticles());
  }
}

TEST(NetMatiereVUV, CurrentAndOlderRecords) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  ASSERT_EQ(172, Matiere(2).size());
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + Matiere(2);
  TBaseTavFichier::Lire(b.NetXi(cLigneMatiereVUV), fichier);
  const TypeMatiereVUV& m = Article(b.FBaseXi->FMatiereVUV, 3);
  EXPECT_EQ("030201", m.Matricule.EnChaine());
  EXPECT_EQ("FRANC", m.Code.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Français"), m.Libelle.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Français langue maternelle"), m.LibelleLong.EnChaine());
  EXPECT_TRUE(m.ETP);
  EXPECT_FALSE(m.Traite);
  EXPECT_EQ(r.Etablissement, m.NumeroEtablissementBase);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneMatiereVUV)).toHex());

  const QByteArray avant1500 = u32(3) + ansi(6, "030201") + ansi(6, "FRANC") + ansi(25, QString::fromUtf8("Français")) +
                               ansi(40, QString::fromUtf8("Français langue maternelle")) + u8(1) + u8(0) + zeros(1) +
                               u32(7);
  ASSERT_EQ(92, avant1500.size());
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    std::pair<uint32_t, uint32_t> Traduction;
  };
  const Cas cas[] = {{Version(14, 0, 98, 0), avant1500, {7, 2}},
                     {Version(15, 0, 99, 0), Matiere(7), {7, 2}},
                     // an establishment the translator does not know
                     {Version(15, 0, 99, 0), Matiere(7), {8, 2}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier a(P::PVH_KVO, c.V);
    TReferences ra(a);
    TraduireEtablissementsKVOAvantTavrin(a.FBase, {c.Traduction});
    const bool connu = c.Traduction.first == 7;
    const QString erreur = TBaseTavFichier::ErreurLecture(a.NetXi(cLigneMatiereVUV), EnteteTable(3, 1) + c.Article, true);
    EXPECT_EQ(!connu, erreur.contains("Article inexistant TXiEtablissementBase - IDENT = 0")) << erreur.toStdString();
    const TypeMatiereVUV& am = Article(a.FBaseXi->FMatiereVUV, 3);
    EXPECT_EQ(QString::fromUtf8("Français langue maternelle"), am.LibelleLong.EnChaine());
    EXPECT_TRUE(am.ETP);
    EXPECT_EQ(connu ? ra.Etablissement : 0u, am.NumeroEtablissementBase);
  }
}

TEST(NetGroupeVUV, CurrentRecordsHoldTwoMandatoryReferences) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences r(b);
  ASSERT_EQ(61, Groupe(2, 5).size());
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + Groupe(2, 5);
  TBaseTavFichier::Lire(b.NetXi(cLigneGroupeVUV), fichier);
  const TypeGroupeVUV& g = Article(b.FBaseXi->FGroupeVUV, 3);
  EXPECT_EQ("LV2 ESP", g.Nom.EnChaine());
  EXPECT_EQ(17u, g.Effectif);
  EXPECT_TRUE(g.Traite);
  EXPECT_EQ("CD", g.ANFF.EnChaine());
  EXPECT_EQ(r.Etablissement, g.NumeroEtablissementBase);
  EXPECT_EQ(r.Contrat, g.NumeroContrat);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneGroupeVUV)).toHex());
  // without contract: an error on writing, the group written all the same
  TypeGroupeVUV sans = g;
  sans.NumeroContrat = 0;
  b.FBaseXi->FGroupeVUV->ModifierArticle(b.FBaseXi->FGroupeVUV->IdentEnNumero(3), sans);
  EXPECT_TRUE(ErreurEcriture(b.NetXi(cLigneGroupeVUV)).contains("Article inexistant TXiContrat - Numero = 0"));

  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  TReferences rc(c);
  const QString erreur = TBaseTavFichier::ErreurLecture(c.NetXi(cLigneGroupeVUV), EnteteTable(3, 1) + cArTi + Groupe(2, 0));
  EXPECT_TRUE(erreur.contains("Article inexistant TXiContrat - IDENT = 0")) << erreur.toStdString();
}

TEST(NetGroupeVUV, OlderRecordsTranslateTheEstablishmentAndAContractIsOptionalBeforeFifteen) {
  auto avant1500 = [](uint32_t AContrat) {
    return u32(3) + ansi(16, "LV2 ESP") + zeros(3) + u32(17) + u8(1) + ansi(4, "CD") + zeros(2) + u32(7) + u32(AContrat);
  };
  ASSERT_EQ(44, avant1500(0).size());
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    bool Contrat;
    bool Erreur;
  };
  const Cas cas[] = {{Version(14, 0, 98, 0), avant1500(5), true, false},
                     {Version(14, 0, 98, 0), avant1500(0), false, false},
                     {Version(15, 5, 0, 0), Groupe(7, 5), true, false},
                     {Version(15, 5, 0, 0), Groupe(7, 0), false, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TReferences r(b);
    TraduireEtablissementsKVOAvantTavrin(b.FBase, {{7, 2}});
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneGroupeVUV), EnteteTable(3, 1) + c.Article, true);
    EXPECT_EQ(c.Erreur, erreur.contains("Article inexistant TXiContrat - IDENT = 0")) << erreur.toStdString();
    EXPECT_EQ(c.Erreur, !erreur.isEmpty()) << erreur.toStdString();
    const TypeGroupeVUV& g = Article(b.FBaseXi->FGroupeVUV, 3);
    EXPECT_EQ("LV2 ESP", g.Nom.EnChaine());
    EXPECT_EQ("CD", g.ANFF.EnChaine());
    EXPECT_EQ(17u, g.Effectif);
    EXPECT_EQ(r.Etablissement, g.NumeroEtablissementBase);
    EXPECT_EQ(c.Contrat ? r.Contrat : 0u, g.NumeroContrat);
  }
}

TEST(NetVUV, ADivisionSubjectOrGroupCutShortStopsTheReading) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    int32_t Taille;
  };
  const Cas cas[] = {{cLigneDivisionVUV, Version(14, 0, 5, 0), 52},  {cLigneDivisionVUV, Version(15, 0, 0, 0), 66},
                     {cLigneMatiereVUV, Version(14, 0, 5, 0), 92},   {cLigneMatiereVUV, Version(15, 0, 0, 0), 172},
                     {cLigneGroupeVUV, Version(14, 0, 5, 0), 44},    {cLigneGroupeVUV, Version(15, 0, 0, 0), 61}};
  for (const Cas& c : cas)
    for (int n : {1, 4, c.Taille - 1}) {
      TBaseTavFichier b(P::PVH_KVO, c.V);
      const QByteArray article = u32(3) + zeros(c.Taille - 4);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), EnteteTable(3, 1) + article.left(n), true).isEmpty())
          << c.Ligne << " " << n;
    }
}

}  // namespace kvotest
