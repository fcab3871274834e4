// The stored levels, competence pillars and stages: the current layouts
// byte for byte (the level's label before its origin), each older layout
// from a hand-written fixture with the origin or order it gives, deletion
// commands, the framing's guards, and the seven built-in levels through a
// test service.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Niveau.h"
#include "data/stored/shared/NetTableTav_Palier.h"
#include "data/stored/shared/NetTableTav_PilierDeCompetence.h"
#include "data/stored/shared/ServiceTav_Niveau.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using ON = TypeOrigineCreationNiveau;
constexpr int32_t cLigneNiveau = 14, cLignePilier = 29, cLignePalier = 83;

// A field-by-field string: u32 count then UTF-8 (16) or cp1252 (14, 15).
QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

const TypeNiveau& Niveau(TBaseTavFichier& b, uint32_t AIdent) {
  TXiNiveau* t = b.FBaseXi->FNiveau;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypePilierDeCompetence& Pilier(TBaseTavFichier& b, uint32_t AIdent) {
  TXiPilierDeCompetence* t = b.FBaseXi->FPilierDeCompetence;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// A current level article: ident, label, origin, text, flag.
QByteArray niveau16(uint32_t AIdent, const QString& ALibelle, uint32_t AOrigine, const QString& ATexte, bool APublier,
                    bool AAnsi = false) {
  return u32(AIdent) + chaine(ALibelle, AAnsi) + u32(AOrigine) + chaine(ATexte, AAnsi) + u8(APublier ? 1 : 0);
}

}  // namespace

TEST(NetNiveau, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    int32_t Ligne;
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {cLigneNiveau, P::PVH_QUIRANE, Version(10, 9, 9, 9), "TNetNiveauQRNAvant11_0_0"},
      // three numbers: the sub-release is not compared
      {cLigneNiveau, P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetNiveauQRNAvant12_0_0"},
      {cLigneNiveau, P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetNiveau"},
      {cLigneNiveau, P::PVH_KVO, Version(14, 9, 0, 0), "TNetNiveauKVOAvant1500"},
      {cLigneNiveau, P::PVH_KVO, Version(15, 0, 0, 7), "TNetNiveauKVOAvant1600"},
      {cLigneNiveau, P::PVH_KVO, Version(16, 0, 0, 0), "TNetNiveau"},
      {cLigneNiveau, P::PVH_TAVRIN, Version(10, 0, 0, 0), "TNetNiveau"},
      {cLignePilier, P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetPilierDeCompetenceQRNAvant11_0_0"},
      {cLignePilier, P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetPilierDeCompetence"},
      {cLignePilier, P::PVH_KVO, Version(10, 0, 0, 0), "TNetPilierDeCompetence"},
      {cLignePalier, P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetPalier"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_TRUE(net) << c.Classe;
    EXPECT_EQ(net->ClassName(), c.Classe) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".NIV"));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".PIL"));
  EXPECT_EQ(10u, b.NetXi(cLignePilier)->VersionCreation().NoVersion);
}

TEST(NetNiveau, TheCurrentLayoutWritesTheLabelBeforeTheOrigin) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(9, 2) + cArTi +
                             niveau16(3, "2NDE", 5, QString::fromUtf8("Entrée en lycée"), true) + cArTi +
                             niveau16(9, "BTS 1", 0, "", false);
  TBaseTavFichier::Lire(b.NetXi(cLigneNiveau), fichier);
  ASSERT_EQ(2u, b.FBaseXi->FNiveau->NombreArticles());
  EXPECT_EQ("2NDE", Niveau(b, 3).Libelle);
  EXPECT_EQ(ON::OCN_Pre_2ND, Niveau(b, 3).OrigineCreation);
  EXPECT_EQ(QString::fromUtf8("Entrée en lycée"), Niveau(b, 3).TexteInformatif);
  EXPECT_TRUE(Niveau(b, 3).PublierTexteInformatif);
  EXPECT_EQ(ON::OCN_Utilisateur, Niveau(b, 9).OrigineCreation);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneNiveau)).toHex());

  // a grade-book file of 12 and later is read by the current class (strings as the formatter gives them)
  TBaseTavFichier q(P::PVH_QUIRANE, Version(12, 1, 0, 0));
  TBaseTavFichier::Lire(q.NetXi(cLigneNiveau),
                        EnteteTable(3, 1) + cArTi + niveau16(3, "TERM", 0, QString::fromUtf8("Bac à préparer"), false, true),
                        true);
  EXPECT_EQ(QString::fromUtf8("Bac à préparer"), Niveau(q, 3).TexteInformatif);
}

TEST(NetNiveau, OlderLayoutsDecodeTheirFixturesWithTheOriginOfTheLabel) {
  const QString texte = QString::fromUtf8("Année d'orientation");
  // grade book before 11 (276) and 12 (540), this product before 15 (16) and 16 (26)
  auto article = [&](P AProduit, bool ALarge, const QString& ALibelle) -> QByteArray {
    if (AProduit == P::PVH_QUIRANE)
      return ALarge ? u32(4) + large(10, ALibelle) + u8(1) + large(255, texte) + u8(1)
                    : u32(4) + ansi(10, ALibelle) + u8(1) + ansi(255, texte) + u8(1) + zeros(3);
    return ALarge ? u32(4) + large(10, ALibelle) : u32(4) + ansi(10, ALibelle) + zeros(1);
  };
  EXPECT_EQ(276, article(P::PVH_QUIRANE, false, "").size());
  EXPECT_EQ(540, article(P::PVH_QUIRANE, true, "").size());
  EXPECT_EQ(16, article(P::PVH_KVO, false, "").size());
  EXPECT_EQ(26, article(P::PVH_KVO, true, "").size());
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Large;
    const char* Libelle;
    ON Origine;
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), false, "6eme", ON::OCN_Pre_6EME},
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), false, "2ND", ON::OCN_Pre_2ND},
      // read as a user's level, then adopted by its label once the table is read
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), true, "2NDE", ON::OCN_Pre_2ND},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), true, "1ere", ON::OCN_Pre_1ERE},
      {P::PVH_KVO, Version(14, 5, 0, 0), false, "terminale", ON::OCN_Pre_TERMINALE},
      {P::PVH_KVO, Version(14, 5, 0, 0), false, " 3EME", ON::OCN_Utilisateur},
      {P::PVH_KVO, Version(15, 2, 0, 0), true, "4EME", ON::OCN_Pre_4EME},
      {P::PVH_KVO, Version(15, 2, 0, 0), true, "5EME", ON::OCN_Pre_5EME},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const QString libelle = QString::fromUtf8(c.Libelle);
    const bool quirane = c.Produit == P::PVH_QUIRANE;
    // grade-book files from 11.0.0 put the marker before each article
    const QByteArray marqueur = quirane && c.V.NoVersion >= 11 ? cArTi : QByteArray();
    TBaseTavFichier b(c.Produit, c.V);
    TBaseTavFichier::Lire(b.NetXi(cLigneNiveau), EnteteTable(4, 1) + marqueur + article(c.Produit, c.Large, libelle),
                          true);
    ASSERT_EQ(1u, b.FBaseXi->FNiveau->NombreArticles());
    EXPECT_EQ(libelle, Niveau(b, 4).Libelle);
    EXPECT_EQ(c.Origine, Niveau(b, 4).OrigineCreation);
    // the grade book kept the informative text; this product's older files had none
    EXPECT_EQ(quirane ? texte : QString(), Niveau(b, 4).TexteInformatif);
    EXPECT_EQ(quirane, Niveau(b, 4).PublierTexteInformatif);
  }
  // the reader itself gives "2NDE" no origin
  TypeNiveau n{};
  TypeNetNiveauQRNAvant12_0_0::Deserialiser(article(P::PVH_QUIRANE, true, "2NDE"), n, TypeNetCommande::C);
  EXPECT_EQ(ON::OCN_Utilisateur, n.OrigineCreation);
}

TEST(NetNiveau, ADeletionCommandCopiesNothing) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  auto* net = dynamic_cast<TNetNiveau*>(b.NetXi(cLigneNiveau));
  ASSERT_TRUE(net);
  TypeNetNiveau stocke{7, "3EME", ON::OCN_Pre_3EME, "t", true};
  TypeNiveau article{};
  EXPECT_FALSE(net->DeserialiserArticle(stocke, article, TypeNetCommande::S));
  EXPECT_EQ(0u, article.Ident);
  EXPECT_TRUE(article.Libelle.isEmpty());
  net->DeserialiserArticle(stocke, article, TypeNetCommande::M);
  EXPECT_EQ(7u, article.Ident);
  EXPECT_EQ(ON::OCN_Pre_3EME, article.OrigineCreation);
  TypeNetNiveau vide{};
  net->SerialiserArticle(article, vide, TypeNetCommande::S, 1);
  EXPECT_EQ(0u, vide.Ident);
  EXPECT_TRUE(vide.Libelle.isEmpty());

  // the grade-book layouts copy nothing either; this product's older ones do not look
  TypeNiveau ancien{};
  const QByteArray qrn = u32(4) + ansi(10, "6EME") + u8(1) + ansi(255, "") + u8(0) + zeros(3);
  EXPECT_FALSE(TypeNetNiveauQRNAvant11_0_0::Deserialiser(qrn, ancien, TypeNetCommande::S));
  EXPECT_EQ(0u, ancien.Ident);
  TypeNetNiveauKVOAvant1600::Deserialiser(u32(4) + large(10, "6EME"), ancien, TypeNetCommande::S);
  EXPECT_EQ(ON::OCN_Pre_6EME, ancien.OrigineCreation);
}

TEST(NetNiveau, BadInputStopsWithAnErrorAndKeepsNothingHalfRead) {
  struct Cas {
    P Produit;
    TypeVersion V;
    QByteArray Octets;
  };
  const QByteArray complet = niveau16(3, "2NDE", 5, "texte", true);
  const Cas cas[] = {
      // cut inside the article, current layout
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + complet.left(complet.size() - 3)},
      // a string count beyond the bytes left
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + u32(3) + u32(0x7FFFFFF0) + QByteArray("abc")},
      // an origin beyond the enumeration
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + niveau16(3, "X", 8, "", false)},
      // cut inside a raw article of an older layout
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), EnteteTable(4, 1) + cArTi + u32(4) + large(10, "6EME")},
      // two articles announced, one present
      {P::PVH_KVO, Version(15, 5, 0, 0), EnteteTable(4, 2) + u32(4) + large(10, "6EME")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Octets.toHex().toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneNiveau), c.Octets, true).isEmpty());
  }
  // a label longer than its slot is cut with an error of the article
  TypeNiveau n{};
  const IPtr<IErreur> e = TypeNetNiveauKVOAvant1500::Deserialiser(u32(4) + u8(200) + QByteArray(11, 'A'), n,
                                                                  TypeNetCommande::C);
  EXPECT_TRUE(e);
  EXPECT_EQ(QString(10, 'A'), n.Libelle);
}

// --- pillars and stages

TEST(NetPilierDeCompetence, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  const QByteArray article = u32(6) + u32(3) + chaine("MATH") + chaine(QString::fromUtf8("Mathématiques")) +
                             chaine("Maths") + u32(uint32_t(-3));
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(6, 1) + cArTi + article;
  TBaseTavFichier::Lire(b.NetXi(cLignePilier), fichier);
  EXPECT_EQ(TypeOrigineCreationPilier::OCPIL_MATH, Pilier(b, 6).OrigineCreation);
  EXPECT_EQ(QString::fromUtf8("Mathématiques"), Pilier(b, 6).Libelle);
  EXPECT_EQ("Maths", Pilier(b, 6).LibelleCourt);
  EXPECT_EQ(-3, Pilier(b, 6).Ordre);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLignePilier)).toHex());

  // a 15 file: cp1252 strings, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(15, 0, 2, 0));
  TBaseTavFichier::Lire(c.NetXi(cLignePilier),
                        EnteteTable(6, 1) + u32(6) + u32(3) + chaine("MATH", true) +
                            chaine(QString::fromUtf8("Mathématiques"), true) + chaine("Maths", true) + u32(4),
                        true);
  EXPECT_EQ(QString::fromUtf8("Mathématiques"), Pilier(c, 6).Libelle);
  EXPECT_EQ(4, Pilier(c, 6).Ordre);
}

TEST(NetPilierDeCompetence, OldGradeBookCodesGiveTheOrderAndTheCurrentCode) {
  struct Cas {
    const char* Code;
    const char* CodeLu;
    int32_t Ordre;
  };
  const Cas cas[] = {
      {"b2icollege", "B2I Collège", -2},
      {" B2ILycée ", "B2I Lycée", -1},
      {"B2ILYCEE", "B2I Lycée", -1},
      {"LVE-A2", "LVE-A2", 2},
      {"lve-a2", "lve-a2", 2},
      {"MATH", "MATH", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Code);
    const QByteArray article = u32(5) + ansi(10, QString::fromUtf8(c.Code)) +
                               ansi(255, QString::fromUtf8("Maîtrise de la langue")) + zeros(1);
    ASSERT_EQ(272, article.size());
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 2, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLignePilier), EnteteTable(5, 1) + article, true);
    ASSERT_EQ(1u, b.FBaseXi->FPilierDeCompetence->NombreArticles());
    EXPECT_EQ(QString::fromUtf8(c.CodeLu), Pilier(b, 5).Code);
    EXPECT_EQ(c.Ordre, Pilier(b, 5).Ordre);
    EXPECT_EQ(QString::fromUtf8("Maîtrise de la langue"), Pilier(b, 5).Libelle);
    EXPECT_EQ(TypeOrigineCreationPilier::OCPIL_Utilisateur, Pilier(b, 5).OrigineCreation);
    EXPECT_TRUE(Pilier(b, 5).LibelleCourt.isEmpty());
  }
}

TEST(NetPalier, TheOnlyLayoutReadsAndWritesBackByteForByte) {
  const QByteArray fichier = EnteteTable(2, 2) + cArTi + u32(1) + chaine(QString::fromUtf8("Palier Collège")) +
                             chaine("P3") + u32(3) + chaine("A2") + cArTi + u32(2) +
                             chaine(QString::fromUtf8("Palier Lycée")) + chaine("P4") + u32(uint32_t(-1)) + chaine("");
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TBaseTavFichier::Lire(b.NetXi(cLignePalier), fichier);
  TXiPalier* t = b.FBaseXi->FPalier;
  ASSERT_EQ(2u, t->NombreArticles());
  const TypePalier& p = t->Get(t->IdentEnNumero(1));
  EXPECT_EQ(QString::fromUtf8("Palier Collège"), p.Libelle);
  EXPECT_EQ("P3", p.Code);
  EXPECT_EQ(3, p.Ordre);
  EXPECT_EQ("A2", p.EquivalenceCadreEuropeen);
  EXPECT_EQ(-1, t->Get(t->IdentEnNumero(2)).Ordre);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLignePalier)).toHex());
  // cut inside the last string
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_FALSE(TBaseTavFichier::ErreurLecture(c.NetXi(cLignePalier), fichier.left(fichier.size() - 1)).isEmpty());
}

// --- built-in levels

namespace {

class TServiceNiveauTest : public TServiceTavTest<TXiNiveau>, public IServiceNiveau {
  KVO_CLASS(TServiceNiveauTest, TServiceTavTest<TXiNiveau>)
  KVO_IMPLEMENTS(IServiceNiveau)

 public:
  using TInterface = IServiceNiveau;
  using TServiceTavTest<TXiNiveau>::TServiceTavTest;

  IPtr<IResultat> Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    TypeNiveau n = FTable->NouvelArticle();
    n.Libelle = ALibelle;
    ANumeroCree = FTable->CreerCS(n);
    return nullptr;
  }
  IPtr<IResultat> CreerSurModele(TypeNiveau&, uint32_t&) override { return Autre("CreerSurModele"); }
  IPtr<IResultat> Modifier(uint32_t, TypeNiveau&) override { return Autre("Modifier"); }
  IPtr<IResultat> ModifierLibelle(uint32_t, const QString&) override { return Autre("ModifierLibelle"); }
  IPtr<IResultat> ModifierTexteInformatif(uint32_t, const QString&) override {
    return Autre("ModifierTexteInformatif");
  }
  IPtr<IResultat> ModifierPublierTexteInformatif(uint32_t, bool) override {
    return Autre("ModifierPublierTexteInformatif");
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceNiveauTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

void Gerer(TBaseTavFichier& b, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(cLigneNiveau))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetNiveau, TheSevenBuiltInLevelsAreCreatedInOrderAndRecordedByRank) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiNiveau* t = b.FBaseXi->FNiveau;
  auto* s = EnregistrerServiceTest<TServiceNiveauTest>(b.Proxies(), t);
  Gerer(b, false);
  EXPECT_EQ(QStringList({"Creer 6EME", "Creer 5EME", "Creer 4EME", "Creer 3EME", "Creer 2NDE", "Creer 1ERE",
                         "Creer TERMINALE"}),
            s->FAppels);
  ASSERT_EQ(7u, t->NombreArticles());
  for (uint8_t rang = 1; rang <= 7; ++rang) {
    const uint32_t n = t->GetNiveauPredefiniDeRang(rang);
    ASSERT_NE(0u, n);
    EXPECT_EQ(ON(rang), t->Get(n).OrigineCreation);
    EXPECT_EQ(LibelleNiveauPredefini(ON(rang)), t->Get(n).Libelle);
  }
  // found by origin the next time: nothing called
  Gerer(b, false);
  EXPECT_EQ(7, s->FAppels.size());
}

TEST(NetNiveau, ABuiltInLabelIsAdoptedAlsoInSearchOnlyModeAndNothingIsCreatedThere) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiNiveau* t = b.FBaseXi->FNiveau;
  auto* s = EnregistrerServiceTest<TServiceNiveauTest>(b.Proxies(), t);
  // a user's level labelled "2NDE"
  TypeNiveau seconde = t->NouvelArticle();
  seconde.Ident = 4;
  seconde.Libelle = QStringLiteral("2NDE");
  ASSERT_NE(0u, t->CreerArticle(seconde));
  Gerer(b, true);
  EXPECT_TRUE(s->FAppels.isEmpty());
  EXPECT_EQ(1u, t->NombreArticles());
  EXPECT_EQ(ON::OCN_Pre_2ND, Niveau(b, 4).OrigineCreation);
  for (uint8_t rang = 1; rang <= 7; ++rang)
    EXPECT_EQ(rang == 5 ? t->IdentEnNumero(4) : 0u, t->GetNiveauPredefiniDeRang(rang)) << int(rang);

  // a failing service is swallowed: the missing levels stay 0
  s->FLever = true;
  Gerer(b, false);
  EXPECT_EQ(6, s->FAppels.size());
  EXPECT_EQ(1u, t->NombreArticles());
  EXPECT_EQ(0u, t->GetNiveauPredefiniDeRang(1));
  EXPECT_EQ(t->IdentEnNumero(4), t->GetNiveauPredefiniDeRang(5));

  // and without any service registered
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  Gerer(c, false);
  EXPECT_EQ(0u, c.FBaseXi->FNiveau->NombreArticles());
  EXPECT_EQ(0u, c.FBaseXi->FNiveau->GetNiveauPredefiniDeRang(7));
}

}  // namespace kvotest
