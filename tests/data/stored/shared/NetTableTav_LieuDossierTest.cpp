// The stored places of pupils' files: the reader of each file, the current
// layout field by field (ordinals by their low byte, checked), the three
// grade-book layouts with the origin recognised from kind and old label, the
// example places through a test service, and the service interface.
#include <gtest/gtest.h>

#include <tuple>

#include "core/objects/Traduction.h"
#include "data/stored/shared/NetTableTav_LieuDossier.h"
#include "data/stored/shared/ServiceTav_LieuDossier.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;
using O = TypeOrigineCreationLieuDossier;
using G = TypeGenreLieuDossier;
constexpr int32_t cLigneLieuDossier = 47;

// A field-by-field string: u32 count then UTF-8 (16) or cp1252 (before).
QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

TypeLieuDossier Lieu(TBaseTavFichier& b, uint32_t AIdent) {
  TXiLieuDossier* t = b.FBaseXi->FLieuDossier;
  return t->Get(t->IdentEnNumero(AIdent));
}

class TServiceLieuDossierTest : public TServiceTavTest<TXiLieuDossier>, public IServiceLieuDossier {
  KVO_CLASS(TServiceLieuDossierTest, TServiceTavTest<TXiLieuDossier>)
  KVO_IMPLEMENTS(IServiceLieuDossier)

 public:
  using TInterface = IServiceLieuDossier;
  using TServiceTavTest<TXiLieuDossier>::TServiceTavTest;

  IPtr<IResultat> CreerSurModele(TypeLieuDossier& ALieu, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(int(ALieu.OrigineCreation)));
    ANumeroCree = FTable->CreerCS(ALieu);
    return nullptr;
  }
  IPtr<IResultat> Creer(TypeGenreLieuDossier, QString, uint32_t&) override { return Autre("Creer"); }
  IPtr<IResultat> ModifierSurModele(uint32_t ANumero, TypeLieuDossier& ALieu) override {
    Appel(QStringLiteral("ModifierSurModele %1").arg(int(ALieu.OrigineCreation)));
    FTable->ModifierCS(ANumero, ALieu);
    return nullptr;
  }
  IPtr<IResultat> ModifierNom(uint32_t ANumero, QString ANom) override {
    Appel(QStringLiteral("ModifierNom %1").arg(ANom));
    TypeLieuDossier l = FTable->Get(ANumero);
    l.Nom = ANom;
    FTable->ModifierCS(ANumero, l);
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceLieuDossierTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

// The texts of the six translated examples while it lives (the test
// program has no translation table of its own): their older labels.
struct TTraductionsLieux {
  TTraductionsLieux() {
    for (const TypeAnciensLibellesLieuDossier& l : cAnciensLibellesLieuxDossier)
      for (const TypeLieuDossierIntegre& e : cLieuxDossierIntegres)
        if (e.Traduit && e.Origine == l.Origine) DefinirTraduction(QString::fromLatin1(e.Nom), QString::fromUtf8(l.Libelles[0]));
  }
  ~TTraductionsLieux() {
    for (const TypeLieuDossierIntegre& e : cLieuxDossierIntegres)
      if (e.Traduit) DefinirTraduction(QString::fromLatin1(e.Nom), QString());
  }
};

TEST(NetLieuDossier, EachFilePicksItsReader) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(9, 5, 0, 0), "TNetLieuDossierQRNAvant10_0_0"},
                     {P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetLieuDossierQRNAvant11_0_0"},
                     {P::PVH_QUIRANE, Version(10, 9, 9, 9), "TNetLieuDossierQRNAvant11_0_0"},
                     {P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetLieuDossierQRNAvant12_0_0"},
                     {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetLieuDossier"},
                     {P::PVH_KVO, Version(10, 0, 0, 0), "TNetLieuDossier"},
                     {P::PVH_KVO, Version(16, 0, 3, 0), "TNetLieuDossier"}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    EXPECT_EQ(QString::fromLatin1(c.Classe), b.NetXi(cLigneLieuDossier)->ClassName())
        << TypeVersion::EnChaine(c.V, false, 4).toStdString();
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".LDO"));
  }
}

TEST(NetLieuDossier, CurrentLayoutFieldByFieldAndOrdinalsByTheirLowByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
  const QString cour = QString::fromUtf8("Cours de récréation");
  const QByteArray fichier = EnteteTable(3, 2) + cArTi + u32(2) + u32(2) + u32(1) + chaine(cour) + cArTi + u32(3) +
                             u32(0) + u32(0) + chaine("Garage");
  TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier), fichier);
  EXPECT_EQ(O::OCLD_Expl_VieScolaire_CoursRecreation, Lieu(b, 2).OrigineCreation);
  EXPECT_EQ(G::LD_VieScolaire, Lieu(b, 2).GenreLieu);
  EXPECT_EQ(cour, Lieu(b, 2).Nom);
  EXPECT_EQ(G::LD_Stage, Lieu(b, 3).GenreLieu);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneLieuDossier)).toHex());

  // a 15 file: cp1252, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(15, 0, 2, 0));
  TBaseTavFichier::Lire(c.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + u32(2) + u32(2) + u32(1) + chaine(cour, true),
                        true);
  EXPECT_EQ(cour, Lieu(c, 2).Nom);

  struct Cas {
    uint32_t Origine, Genre;
    O OrigineLue;
    G GenreLu;
    const char* Erreur;
  };
  const Cas cas[] = {{0x104, 0x201, O::OCLD_Expl_VieScolaire_Gymnase, G::LD_VieScolaire, nullptr},
                     {10, 1, O::OCLD_Utilisateur, G::LD_VieScolaire, "Champ OrigineCreation : valeur 10"},
                     {9, 2, O::OCLD_Expl_Stage_Entreprise, G::LD_Stage, "Champ GenreLieu : valeur 2"},
                     {0xFF, 0xFF, O::OCLD_Utilisateur, G::LD_Stage, "Champ GenreLieu : valeur 255"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Origine);
    TBaseTavFichier d(P::PVH_KVO, Version(16, 0, 3, 0));
    const QString erreur = TBaseTavFichier::ErreurLecture(
        d.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + cArTi + u32(2) + u32(k.Origine) + u32(k.Genre) + chaine("X"));
    if (k.Erreur)
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(k.Erreur))) << erreur.toStdString();
    else
      EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    ASSERT_EQ(1u, d.FBaseXi->FLieuDossier->NombreArticles());
    EXPECT_EQ(k.OrigineLue, Lieu(d, 2).OrigineCreation);
    EXPECT_EQ(k.GenreLu, Lieu(d, 2).GenreLieu);
  }
}

TEST(NetLieuDossier, AStringCountBeyondTheBytesLeftIsRefused) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + cArTi + u32(2) + u32(0) + u32(1) + u32(0x7FFFFFF0) + "abc");
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_EQ(0u, b.FBaseXi->FLieuDossier->NombreArticles());
  for (int n : {3, 9, 13, 17})
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(
                     b.NetXi(cLigneLieuDossier),
                     EnteteTable(2, 1) + (cArTi + u32(2) + u32(0) + u32(1) + chaine("Garage")).left(n))
                     .isEmpty())
        << n;
}

TEST(NetLieuDossier, GradeBookLayoutsRecogniseTheOriginFromKindAndOldLabel) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    G Genre;
    O Origine;
    const char* Nom;
  };
  const Cas cas[] = {
      // before 10: no kind, a school-life place
      {Version(9, 5, 0, 0), u32(2) + ansi(40, "gymnase") + zeros(3), G::LD_VieScolaire,
       O::OCLD_Expl_VieScolaire_Gymnase, "gymnase"},
      {Version(9, 5, 0, 0), u32(2) + ansi(40, "  Au collège ") + zeros(3), G::LD_VieScolaire, O::OCLD_Utilisateur,
       "  Au collège "},
      {Version(10, 2, 0, 0), u32(2) + u8(0) + ansi(40, "L'entreprise") + zeros(2), G::LD_Stage,
       O::OCLD_Expl_Stage_Entreprise, "L'entreprise"},
      // the school-life labels are not tried for placements
      {Version(10, 2, 0, 0), u32(2) + u8(0) + ansi(40, "Maison") + zeros(2), G::LD_Stage, O::OCLD_Utilisateur,
       "Maison"},
      {Version(10, 2, 0, 0), u32(2) + u8(1) + ansi(40, "MAISON") + zeros(2), G::LD_VieScolaire,
       O::OCLD_Expl_VieScolaire_Maison, "MAISON"},
      {Version(11, 4, 0, 0), cArTi + u32(2) + u8(0) + large(40, " au LYCÉE "), G::LD_Stage, O::OCLD_Expl_Stage_Lycee,
       " au LYCÉE "},
      {Version(11, 4, 0, 0), cArTi + u32(2) + u8(1) + large(40, QString::fromUtf8("L'établissement")),
       G::LD_VieScolaire, O::OCLD_Expl_VieScolaire_Etablissement, "L'établissement"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseTavFichier b(P::PVH_QUIRANE, c.V);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + c.Article);
    ASSERT_EQ(1u, b.FBaseXi->FLieuDossier->NombreArticles());
    EXPECT_EQ(c.Genre, Lieu(b, 2).GenreLieu);
    EXPECT_EQ(c.Origine, Lieu(b, 2).OrigineCreation);
    EXPECT_EQ(QString::fromUtf8(c.Nom), Lieu(b, 2).Nom);
  }
  EXPECT_EQ(48, cas[0].Article.size());
  EXPECT_EQ(48, cas[2].Article.size());
  EXPECT_EQ(4 + 87, cas[5].Article.size());

  // a kind byte beyond the two: a placement, with an error
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 2, 0, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneLieuDossier),
                                                        EnteteTable(2, 1) + u32(2) + u8(7) + ansi(40, "Gymnase") + zeros(2));
  EXPECT_TRUE(erreur.contains("Champ GenreLieu : valeur 7")) << erreur.toStdString();
  EXPECT_EQ(G::LD_Stage, Lieu(b, 2).GenreLieu);
  EXPECT_EQ(O::OCLD_Utilisateur, Lieu(b, 2).OrigineCreation);
}

TEST(NetLieuDossier, AnEmptyTableGetsTheNineExamplesAndAUserPlaceNone) {
  {
    const TTraductionsLieux traductions;
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TXiLieuDossier* t = b.FBaseXi->FLieuDossier;
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), t);
    // search only: nothing
    b.NetXi(cLigneLieuDossier)->GererArticlesInitiaux(true);
    EXPECT_EQ(0u, t->NombreArticles());
    b.NetXi(cLigneLieuDossier)->GererArticlesInitiaux(false);
    ASSERT_EQ(9u, t->NombreArticles());
    EXPECT_EQ(9, s->FAppels.filter("CreerSurModele").size());
    for (const TypeLieuDossierIntegre& e : cLieuxDossierIntegres) {
      const uint32_t n = t->NumeroArticleDOrigineCreationSaufUtilisateur(e.Origine);
      ASSERT_NE(0u, n);
      EXPECT_EQ(e.Genre, t->Get(n).GenreLieu);
      EXPECT_EQ(ArticleLieuDossierIntegre(t, e).Nom, t->Get(n).Nom);
    }
    EXPECT_EQ("Au lycée", t->Get(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCLD_Expl_Stage_Lycee)).Nom);
    EXPECT_EQ("Gymnase", t->Get(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCLD_Expl_VieScolaire_Gymnase)).Nom);
  }
  {
    // one user place read: no example
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier),
                          EnteteTable(2, 1) + cArTi + u32(2) + u32(0) + u32(1) + chaine("Garage"));
    EXPECT_EQ(1u, b.FBaseXi->FLieuDossier->NombreArticles());
    EXPECT_TRUE(s->FAppels.isEmpty());
  }
  {
    // a failing service is swallowed, one call per example
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    s->FLever = true;
    b.NetXi(cLigneLieuDossier)->GererArticlesInitiaux(false);
    EXPECT_EQ(9, s->FAppels.size());
    EXPECT_EQ(0u, b.FBaseXi->FLieuDossier->NombreArticles());
  }
  {
    // no service at all: nothing, nothing raised
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    b.NetXi(cLigneLieuDossier)->GererArticlesInitiaux(false);
    EXPECT_EQ(0u, b.FBaseXi->FLieuDossier->NombreArticles());
  }
}

TEST(NetLieuDossier, AFileBefore11RenamesItsCompanyPlacementOrGivesItTheOrigin) {
  {
    // read with the old label, renamed after the reading
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 2, 0, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + u32(2) + u8(0) + ansi(40, "L'entreprise") + zeros(2));
    EXPECT_EQ(QStringList{"ModifierNom En entreprise"}, s->FAppels);
    EXPECT_EQ("En entreprise", Lieu(b, 2).Nom);
    EXPECT_EQ(O::OCLD_Expl_Stage_Entreprise, Lieu(b, 2).OrigineCreation);
    EXPECT_EQ(1u, b.FBaseXi->FLieuDossier->NombreArticles());
  }
  {
    // a user placement of today's label takes the origin
    TBaseTavFichier b(P::PVH_KVO, Version(10, 0, 0, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier),
                          EnteteTable(2, 1) + u32(2) + u32(0) + u32(0) + chaine("En entreprise", true), true);
    EXPECT_EQ(QStringList{"ModifierSurModele 9"}, s->FAppels);
    EXPECT_EQ(O::OCLD_Expl_Stage_Entreprise, Lieu(b, 2).OrigineCreation);
  }
  {
    // none: created
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 2, 0, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + u32(2) + u8(1) + ansi(40, "Gymnase") + zeros(2));
    EXPECT_EQ(QStringList{"CreerSurModele 9"}, s->FAppels);
    EXPECT_EQ(2u, b.FBaseXi->FLieuDossier->NombreArticles());
  }
  {
    // from 11 on, nothing
    TBaseTavFichier b(P::PVH_QUIRANE, Version(11, 0, 0, 0));
    auto* s = EnregistrerServiceTest<TServiceLieuDossierTest>(b.Proxies(), b.FBaseXi->FLieuDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneLieuDossier), EnteteTable(2, 1) + cArTi + u32(2) + u8(0) + large(40, "L'entreprise"));
    EXPECT_TRUE(s->FAppels.isEmpty());
    EXPECT_EQ("L'entreprise", Lieu(b, 2).Nom);
  }
}

TEST(NetLieuDossier, ServiceGuidAndOperationOrder) {
  QStringList r;
  std::apply([&r](auto... m) { ((r << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
             IServiceLieuDossier::KvoMethodes::Tuple{});
  EXPECT_EQ("{377F8B67-BFEA-4424-B5F5-D419F0573FCE}", GUIDToString(IServiceLieuDossier::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierSurModele ModifierNom Supprimer SupprimerTableau", r.join(' '));
}

}  // namespace
}  // namespace kvotest
