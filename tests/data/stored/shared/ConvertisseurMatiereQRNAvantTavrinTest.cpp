// The conversions of the subjects of grade-book files before 12.0.0.0 once
// the base is read: each SCONET code tied to a national nomenclature subject
// of the main base establishment (found by its registration number, else made
// under the first free code), and every teacher's preferred subject made the
// empty subject.
#include <gtest/gtest.h>

#include "core/objects/Convertisseurs.h"
#include "data/stored/shared/ConvertisseurMatiereQRNAvantTavrin.h"
#include "data/stored/shared/NetTableTav_Matiere.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavMatiereTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneMatiere = 96;
constexpr uint32_t cIdentGroupe = 21;

// A grade-book 11.5 subject record behind its marker.
QByteArray Matiere115(uint32_t AIdent, const QString& ACode, const QString& ALibelle, const QString& ASconet) {
  return cArTi + u32(AIdent) + large(16, ACode) + large(30, ALibelle) + large(65, "") + u32(cIdentGroupe) +
         large(6, ASconet);
}

// A grade-book 11.5 base with its main and a second base establishment, the
// subject group 21, and the services the conversion calls.
struct TBaseConversion : TBaseTavFichier {
  TBaseConversion() : TBaseTavFichier(P::PVH_QUIRANE, Version(11, 5, 0, 0)) {
    TypeEtablissementBase e = FBaseXi->FEtablissementBase->NouvelArticle();
    e.Ident = 2;
    e.Rang = TypeRangEtablissement::Et_Secondaire;
    Secondaire = FBaseXi->FEtablissementBase->CreerArticle(e);
    e.Ident = 1;
    e.Rang = TypeRangEtablissement::Et_Principal;
    Principal = FBaseXi->FEtablissementBase->CreerArticle(e);
    TypeMetaMatiere g = FBaseXi->FMetaMatiere->NouvelArticle();
    g.Ident = cIdentGroupe;
    g.Libelle = "SCIENCES";
    (void)FBaseXi->FMetaMatiere->CreerArticle(g);
    Nomenclature = EnregistrerServiceTest<TServiceMatiereVUVTest>(Proxies(), FBaseXi->FMatiereVUV);
    Liens = EnregistrerServiceTest<TServiceRelationMatiereMatiereVUVTest>(Proxies(), FBaseXi->FRelationMatiereMatiereVUV);
  }
  // A national subject of that establishment.
  uint32_t VUV(uint32_t AEtablissement, const QString& AMatricule, const QString& ACode) {
    TypeMatiereVUV v = FBaseXi->FMatiereVUV->NouvelArticle();
    v.Ident = ++FIdentVUV;
    v.Matricule = AMatricule;
    v.Code = ACode;
    v.NumeroEtablissementBase = AEtablissement;
    return FBaseXi->FMatiereVUV->CreerArticle(v);
  }
  // Reads the subjects, then runs the post-read step of the base's converters.
  void LireEtConvertir(const QByteArray& AMatieres, int32_t ANombre) {
    TBaseTavFichier::Lire(NetXi(cLigneMatiere), EnteteTable(50, ANombre) + AMatieres, true);
    FBase->Convertisseurs()->TraiterPostLecture();
  }
  uint32_t NumeroMatiere(uint32_t AIdent) const { return FBaseXi->FMatiere->IdentEnNumero(AIdent); }
  // "subject VUV-subject code registration" of every link.
  QStringList LiensCrees() const {
    QStringList r;
    TXiRelationMatiereMatiereVUV* t = FBaseXi->FRelationMatiereMatiereVUV;
    for (uint32_t n : *t) {
      const TypeRelationMatiereMatiereVUV l = t->Get(n);
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(l.NumeroMatiere)
               .arg(l.NumeroMatiereVUV)
               .arg(l.CodeMatiereVUV.EnChaine(), l.MatriculeMatiereVUV.EnChaine());
    }
    return r;
  }

  uint32_t Principal = 0, Secondaire = 0, FIdentVUV = 100;
  TServiceMatiereVUVTest* Nomenclature = nullptr;
  TServiceRelationMatiereMatiereVUVTest* Liens = nullptr;
};

}  // namespace

TEST(ConvertisseurMatiereQRN, ASconetCodeFindsOrMakesTheNationalSubjectOfTheMainEstablishment) {
  struct Cas {
    const char* Nom;
    const char* Code;         // the subject's
    QStringList CodesPris;    // national codes of the main establishment, no registration number
    const char* CodeAttendu;  // nil: nothing made, no link
  };
  QStringList tousPris = {"MATHS"};
  for (int i = 0; i <= 97; ++i) tousPris << QStringLiteral("MATH%1").arg(i);
  const Cas cas[] = {
      {"first 6 characters", "HISTOIRE", {}, "HISTOI"},
      {"taken: first 4 and 0", "MATHS", {"MATHS"}, "MATH0"},
      {"then 1", "MATHS", {"MATHS", "MATH0"}, "MATH1"},
      {"a short code", "AB", {"AB"}, "AB0"},
      {"the 99th candidate", "MATHS", tousPris.mid(0, 98), "MATH97"},
      {"no free candidate after 99 tries", "MATHS", tousPris, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseConversion b;
    // registration numbers are unique within an establishment
    for (int32_t i = 0; i < c.CodesPris.size(); ++i) b.VUV(b.Principal, QStringLiteral("X%1").arg(i), c.CodesPris[i]);
    // a code of another establishment does not count
    b.VUV(b.Secondaire, "X0", "HISTOI");
    const uint32_t avant = b.FBaseXi->FMatiereVUV->NombreArticles();
    b.LireEtConvertir(Matiere115(4, QString::fromLatin1(c.Code), "Une matière au libellé long", "061300"), 1);
    const uint32_t matiere = b.NumeroMatiere(4);
    if (!c.CodeAttendu) {
      EXPECT_EQ(avant, b.FBaseXi->FMatiereVUV->NombreArticles());
      EXPECT_TRUE(b.LiensCrees().isEmpty());
      EXPECT_TRUE(b.Nomenclature->FAppels.isEmpty());
      continue;
    }
    ASSERT_EQ(avant + 1, b.FBaseXi->FMatiereVUV->NombreArticles());
    const uint32_t cree = b.FBaseXi->FMatiereVUV->NumeroArticleDEtablissementBaseEtMatricule(b.Principal, "061300");
    ASSERT_NE(0u, cree);
    const TypeMatiereVUV v = b.FBaseXi->FMatiereVUV->Get(cree);
    EXPECT_EQ(c.CodeAttendu, v.Code.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Une matière au libellé lo"), v.Libelle.EnChaine());  // cut to 25
    EXPECT_EQ(b.Principal, v.NumeroEtablissementBase);
    EXPECT_EQ(QStringList({QStringLiteral("%1 %2 %3 061300").arg(matiere).arg(cree).arg(c.CodeAttendu)}),
              b.LiensCrees());
  }
}

TEST(ConvertisseurMatiereQRN, AKnownRegistrationNumberIsReusedAndAnEmptyCodeLeftAlone) {
  TBaseConversion b;
  const uint32_t existante = b.VUV(b.Principal, "061300", "MATHE");
  // the same registration number in another establishment is not the one
  b.VUV(b.Secondaire, "070100", "PHYS");
  b.LireEtConvertir(Matiere115(4, "MATHS", "Maths", "061300") + Matiere115(5, "PHYS", "Physique", "") +
                        Matiere115(6, "CHIMIE", "Chimie", "070100"),
                    3);
  EXPECT_TRUE(b.Nomenclature->FAppels.filter("061300").isEmpty());
  const uint32_t chimie = b.FBaseXi->FMatiereVUV->NumeroArticleDEtablissementBaseEtMatricule(b.Principal, "070100");
  ASSERT_NE(0u, chimie);
  EXPECT_EQ(QStringList({QStringLiteral("%1 %2 MATHE 061300").arg(b.NumeroMatiere(4)).arg(existante),
                         QStringLiteral("%1 %2 CHIMIE 070100").arg(b.NumeroMatiere(6)).arg(chimie)}),
            b.LiensCrees());
}

TEST(ConvertisseurMatiereQRN, AFailingLinkUndoesItsSubjectAloneAndTheOthersGoOn) {
  TBaseConversion b;
  b.Liens->FMatiereEnEchec = 1;  // the first subject read
  b.LireEtConvertir(Matiere115(4, "MATHS", "Maths", "061300") + Matiere115(5, "PHYS", "Physique", "070100"), 2);
  ASSERT_EQ(b.NumeroMatiere(4), 1u);
  // the national subject made for the refused link is rolled back
  EXPECT_EQ(0u, b.FBaseXi->FMatiereVUV->NumeroArticleDEtablissementBaseEtMatricule(b.Principal, "061300"));
  const uint32_t phys = b.FBaseXi->FMatiereVUV->NumeroArticleDEtablissementBaseEtMatricule(b.Principal, "070100");
  ASSERT_NE(0u, phys);
  EXPECT_EQ(QStringList({QStringLiteral("%1 %2 PHYS 070100").arg(b.NumeroMatiere(5)).arg(phys)}), b.LiensCrees());
}

TEST(ConvertisseurMatiereQRN, CodesAreCollectedOncePerIdent) {
  Owned<TConvertisseurMatiereQRNAvantTavrin> c(Create<TConvertisseurMatiereQRNAvantTavrin>(nullptr));
  c->Ajouter(4, "");
  EXPECT_EQ("", c->GetCode(4));
  c->Ajouter(4, "061300");
  EXPECT_EQ("061300", c->GetCode(4));
  EXPECT_THROW(c->Ajouter(4, "070100"), EListError);
  EXPECT_EQ("061300", c->GetCode(4));
  // without a base, the post-read step does nothing
  c->TraiterPostLecture();

  // a file holding one ident twice reports the second
  TBaseConversion b;
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneMatiere),
      EnteteTable(4, 2) + Matiere115(4, "MATHS", "Maths", "061300") + Matiere115(4, "MATHS2", "Maths 2", "061301"), true);
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("Doublons non autorisés"))) << erreur.toStdString();
}

namespace {

// A grade-book 11.5 base whose teachers refer to everything a teacher
// must, their preferred subject left to the converter.
struct TBaseProfesseurs : TBaseTavFichier {
  TBaseProfesseurs() : TBaseTavFichier(P::PVH_QUIRANE, Version(11, 5, 0, 0)) {
    TypeAuthentifiant a = FBaseXi->FAuthentifiant->NouvelArticle();
    a.Ident = 1;
    Authentifiant = FBaseXi->FAuthentifiant->CreerArticle(a);
    TypeContraintesProfesseur c = FBaseXi->FContraintesProfesseur->NouvelArticle();
    c.Ident = 1;
    Contraintes = FBaseXi->FContraintesProfesseur->CreerArticle(c);
    TypeAutorisationProfesseur p = FBaseXi->FAutorisationProfesseur->NouvelArticle();
    p.Ident = 1;
    p.Libelle = "Profil 1";
    Profil = FBaseXi->FAutorisationProfesseur->CreerArticle(p);
    TypeStatut s = FBaseXi->FStatut->NouvelArticle();
    s.Ident = 1;
    s.Libelle = "Titulaire";
    Statut = FBaseXi->FStatut->CreerArticle(s);
    TypeMetaMatiere g = FBaseXi->FMetaMatiere->NouvelArticle();
    g.Ident = cIdentGroupe;
    g.Libelle = "SCIENCES";
    (void)FBaseXi->FMetaMatiere->CreerArticle(g);
  }
  // A teacher as read before the subjects: no preferred subject yet.
  uint32_t Professeur(uint32_t AIdent, bool AAvecAuthentifiant = true) {
    TypeProfesseur p = FBaseXi->FProfesseur->NouvelArticle();
    p.Ident = AIdent;
    p.Nom = QStringLiteral("PROF%1").arg(AIdent);
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantOstrel =
        AAvecAuthentifiant ? Authentifiant : 0;
    p.NumeroContraintes = Contraintes;
    p.NumeroAutorisation = Profil;
    p.NumeroStatut = Statut;
    p.NumeroMatierePref = 0;
    return FBaseXi->FProfesseur->CreerArticle(p);
  }
  uint32_t Authentifiant = 0, Contraintes = 0, Profil = 0, Statut = 0;
};

}  // namespace

TEST(ConvertisseurMatiereQRN, EveryTeacherEndsWithTheEmptySubjectAsPreferredSubject) {
  TBaseProfesseurs b;
  EnregistrerConvertisseurMatierePasEncoreLue(b.FBase);
  ASSERT_NE(nullptr, ConvertisseurMatierePasEncoreLue(b.FBase));
  EXPECT_TRUE(b.FBaseXi->FProfesseur->AutoriserTousReferencementsNuls());
  const uint32_t p1 = b.Professeur(1), p2 = b.Professeur(2);
  // the file's subjects hold the empty one
  TBaseTavFichier::Lire(b.NetXi(cLigneMatiere),
                        EnteteTable(5, 2) + Matiere115(4, "MATHS", "Maths", "") + Matiere115(5, "", "", ""), true);
  const uint32_t vide = b.FBaseXi->FMatiere->NumeroArticleVide();
  ASSERT_EQ(b.FBaseXi->FMatiere->IdentEnNumero(5), vide);
  EXPECT_EQ(vide, b.FBaseXi->FProfesseur->Get(p1).NumeroMatierePref);
  EXPECT_EQ(vide, b.FBaseXi->FProfesseur->Get(p2).NumeroMatierePref);
  EXPECT_FALSE(b.FBaseXi->FProfesseur->AutoriserTousReferencementsNuls());
}

TEST(ConvertisseurMatiereQRN, ATeacherLeftWithAnInvalidReferenceIsReportedAndTheTableStaysLenient) {
  TBaseProfesseurs b;
  EnregistrerConvertisseurMatierePasEncoreLue(b.FBase);
  b.Professeur(1);
  b.Professeur(2, false);
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneMatiere), EnteteTable(5, 1) + Matiere115(5, "", "", ""), true);
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("matière préférée des professeurs"))) << erreur.toStdString();
  EXPECT_TRUE(b.FBaseXi->FProfesseur->AutoriserTousReferencementsNuls());
  // the subjects read stay
  EXPECT_EQ(1u, b.FBaseXi->FMatiere->NombreArticles());
}

TEST(ConvertisseurMatiereQRN, TheConvertersAreRegisteredForGradeBookFilesBefore12Only) {
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Attendu;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(11, 9, 9, 9), true},
                     {P::PVH_QUIRANE, Version(10, 0, 0, 0), true},
                     {P::PVH_QUIRANE, Version(12, 0, 0, 0), false},
                     {P::PVH_KVO, Version(11, 5, 0, 0), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    EnregistrerConvertisseurMatierePasEncoreLue(b.FBase);
    EnregistrerConvertisseurMatierePasEncoreLue(b.FBase);  // once only
    EXPECT_EQ(c.Attendu, ConvertisseurMatierePasEncoreLue(b.FBase) != nullptr);
    EXPECT_EQ(c.Attendu, ConvertisseurCodeSconetMatiere(b.FBase) != nullptr);
    EXPECT_EQ(c.Attendu, b.FBaseXi->FProfesseur->AutoriserTousReferencementsNuls());
  }
}

}  // namespace kvotest
