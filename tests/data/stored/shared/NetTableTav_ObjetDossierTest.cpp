// The stored case-file objects: the current layout byte for byte with its
// ordinals checked, the two grade-book layouts with the origin of the
// category and label, and the letter-sent object and the examples through
// a test service.
#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "data/stored/shared/NetTableTav_ObjetDossier.h"
#include "data/stored/shared/ServiceTav_ObjetDossier.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using O = TypeOrigineCreationObjetDossier;
using C = TypeGenreCategorieDossier;
constexpr int32_t cLigneObjetDossier = 53;

QByteArray chaine(const QString& t) { return u32(uint32_t(t.toUtf8().size())) + t.toUtf8(); }

// A current article: ident, origin, category, label, mandatory flag, colour.
QByteArray objet16(uint32_t AIdent, uint32_t AOrigine, uint32_t ACategorie, const QString& ALibelle, bool AObligatoire,
                   uint32_t ACouleur) {
  return cArTi + u32(AIdent) + u32(AOrigine) + u32(ACategorie) + chaine(ALibelle) + u8(AObligatoire ? 1 : 0) +
         u32(ACouleur);
}
// Grade-book layouts before 11.0.0 (52 bytes) and 12.0.0.0 (92 bytes).
QByteArray objetQRN(bool ALarge, uint32_t AIdent, uint8_t ACategorie, const QString& ALibelle, bool AObligatoire,
                    uint32_t ACouleur) {
  if (ALarge) return u32(AIdent) + u8(ACategorie) + large(40, ALibelle) + u8(AObligatoire ? 1 : 0) + u32(ACouleur);
  return u32(AIdent) + u8(ACategorie) + ansi(40, ALibelle) + u8(AObligatoire ? 1 : 0) + zeros(1) + u32(ACouleur);
}

TXiObjetDossier* Objets(TBaseTavFichier& b) { return b.FBaseXi->FObjetDossier; }
// An article as the in-memory table holds it.
TypeObjetDossier Objet(uint32_t AIdent, O AOrigine, C ACategorie, const QString& ALibelle) {
  TypeObjetDossier o{};
  o.Ident = AIdent;
  o.OrigineCreation = AOrigine;
  o.GenreCategorieDossier = ACategorie;
  o.Libelle = ALibelle;
  o.Couleur = 0x808000;
  return o;
}
const TypeObjetDossier& Objet(TBaseTavFichier& b, uint32_t AIdent) {
  return *Objets(b)->Contenu(Objets(b)->IdentEnNumero(AIdent));
}

}  // namespace

TEST(NetObjetDossier, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(10, 9, 9, 9), "TNetObjetDossierQRNAvant11_0_0"},
      // three numbers for 11.0.0: the sub-release is not compared
      {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetObjetDossierQRNAvant12_0_0"},
      {P::PVH_QUIRANE, Version(11, 9, 9, 9), "TNetObjetDossierQRNAvant12_0_0"},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetObjetDossier"},
      {P::PVH_KVO, Version(10, 5, 0, 0), "TNetObjetDossier"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_TRUE(b.NetXi(cLigneObjetDossier));
    EXPECT_EQ(b.NetXi(cLigneObjetDossier)->ClassName(), c.Classe);
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".ODO"));
}

TEST(NetObjetDossier, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(8, 2) + objet16(3, 1, 4, "Envoi courrier", false, 0x808000) +
                             objet16(8, 0, 0, QString::fromUtf8("Retard répété"), true, 0x0000FF);
  TBaseTavFichier::Lire(b.NetXi(cLigneObjetDossier), fichier);
  ASSERT_EQ(2u, Objets(b)->NombreArticles());
  EXPECT_EQ(O::OCOD_Pre_Stage_EnvoieCourrier, Objet(b, 3).OrigineCreation);
  EXPECT_EQ(C::CD_Stage, Objet(b, 3).GenreCategorieDossier);
  EXPECT_EQ(QString::fromUtf8("Retard répété"), Objet(b, 8).Libelle);
  EXPECT_TRUE(Objet(b, 8).DossierObligatoire);
  EXPECT_EQ(0x0000FF, Objet(b, 8).Couleur);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneObjetDossier)).toHex());
}

TEST(NetObjetDossier, StoredOrdinalsKeepTheirLowByteWithinTheirEnumeration) {
  struct Cas {
    uint32_t Origine, Categorie;
    O OrigineLue;
    C CategorieLue;
    const char* Erreur;  // empty: none
  };
  const Cas cas[] = {
      {0x105, 0x204, O::OCOD_Expl_Stage_Autres, C::CD_Stage, ""},
      {20, 4, O::OCOD_Utilisateur, C::CD_Stage, "OrigineCreation : valeur 20"},
      {2, 6, O::OCOD_Expl_Stage_EnvoiFax, C::CD_Comportement, "GenreCategorieDossier : valeur 6"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Erreur);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLigneObjetDossier), EnteteTable(3, 1) + objet16(3, c.Origine, c.Categorie, "X", false, 0));
    if (*c.Erreur)
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Erreur))) << erreur.toStdString();
    else
      EXPECT_EQ("", erreur);
    ASSERT_EQ(1u, Objets(b)->NombreArticles());
    EXPECT_EQ(c.OrigineLue, Objet(b, 3).OrigineCreation);
    EXPECT_EQ(c.CategorieLue, Objet(b, 3).GenreCategorieDossier);
  }
}

TEST(NetObjetDossier, GradeBookLayoutsGetTheOriginOfTheirCategoryAndLabel) {
  EXPECT_EQ(52, objetQRN(false, 1, 0, "", false, 0).size());
  EXPECT_EQ(92, objetQRN(true, 1, 0, "", false, 0).size());
  struct Cas {
    uint8_t Categorie;
    const char* Libelle;
    O Origine;
  };
  const Cas cas[] = {
      {4, "  courrier envoyé \t", O::OCOD_Pre_Stage_EnvoieCourrier},
      {4, "ENVOI COURRIER", O::OCOD_Pre_Stage_EnvoieCourrier},
      {4, "Appel téléphonique", O::OCOD_Expl_Stage_AppelTel},
      {2, "Divorce/Séparation", O::OCOD_Expl_Social_Divorce},
      {1, "accident", O::OCOD_Expl_Sante_Accident},
      // a label counts only under its own category
      {2, "Accident", O::OCOD_Utilisateur},
      {1, "Insulte", O::OCOD_Utilisateur},
      {0, "Dégradation", O::OCOD_Expl_Comportement_Degradation},
      {3, "Autres", O::OCOD_Utilisateur},
      {5, "Autres", O::OCOD_Utilisateur},
  };
  for (bool large_ : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.Libelle);
      const QString libelle = QString::fromUtf8(c.Libelle);
      const TypeVersion v = large_ ? Version(11, 5, 0, 0) : Version(10, 5, 0, 0);
      TBaseTavFichier b(P::PVH_QUIRANE, v);
      const QByteArray marqueur = large_ ? cArTi : QByteArray();
      TBaseTavFichier::Lire(b.NetXi(cLigneObjetDossier),
                            EnteteTable(6, 1) + marqueur + objetQRN(large_, 6, c.Categorie, libelle, true, 0x00FFFF),
                            true);
      ASSERT_EQ(1u, Objets(b)->NombreArticles());
      EXPECT_EQ(c.Origine, Objet(b, 6).OrigineCreation);
      EXPECT_EQ(C(c.Categorie), Objet(b, 6).GenreCategorieDossier);
      EXPECT_EQ(libelle, Objet(b, 6).Libelle);
      EXPECT_TRUE(Objet(b, 6).DossierObligatoire);
      EXPECT_EQ(0x00FFFF, Objet(b, 6).Couleur);
    }
  }
  // a category byte beyond the enumeration: 0 with an error, the article read
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneObjetDossier), EnteteTable(6, 1) + objetQRN(false, 6, 9, "Insulte", false, 0), true);
  EXPECT_TRUE(erreur.contains("GenreCategorieDossier : valeur 9")) << erreur.toStdString();
  ASSERT_EQ(1u, Objets(b)->NombreArticles());
  EXPECT_EQ(C::CD_Comportement, Objet(b, 6).GenreCategorieDossier);
  EXPECT_EQ(O::OCOD_Expl_Comportement_Insulte, Objet(b, 6).OrigineCreation);
}

TEST(NetObjetDossier, BadInputStopsWithAnError) {
  const QByteArray complet = objet16(3, 0, 0, "Retard", false, 0);
  struct Cas {
    P Produit;
    TypeVersion V;
    QByteArray Octets;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + complet.left(complet.size() - 2)},
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + u32(3) + u32(0) + u32(0) + u32(0x7FFFFFF0)},
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), EnteteTable(3, 1) + objetQRN(false, 3, 0, "X", false, 0).left(50)},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), EnteteTable(3, 2) + cArTi + objetQRN(true, 3, 0, "X", false, 0)},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneObjetDossier), c.Octets, true).isEmpty());
  }
}

// --- the letter-sent object and the examples

namespace {

class TServiceObjetDossierTest : public TServiceTavTest<TXiObjetDossier>, public IServiceObjetDossier {
  KVO_CLASS(TServiceObjetDossierTest, TServiceTavTest<TXiObjetDossier>)
  KVO_IMPLEMENTS(IServiceObjetDossier)

 public:
  using TInterface = IServiceObjetDossier;
  using TServiceTavTest<TXiObjetDossier>::TServiceTavTest;

  IPtr<IResultat> Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(int(AObjetDossier.OrigineCreation)));
    ANumeroCree = FTable->CreerCS(AObjetDossier);
    return nullptr;
  }
  IPtr<IResultat> Modifier(uint32_t ANumero, TypeObjetDossier& AObjetDossier) override {
    Appel(QStringLiteral("Modifier %1").arg(AObjetDossier.Libelle));
    FTable->ModifierCS(ANumero, AObjetDossier);
    return nullptr;
  }
  IPtr<IResultat> ModifierCouleur(uint32_t, TColor) override { return Autre("ModifierCouleur"); }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceObjetDossierTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

void Gerer(TBaseTavFichier& b, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(cLigneObjetDossier))->GererArticlesInitiaux(AChercherSeulement);
}

// The translated example labels for the test's duration (the key without its prefix).
struct TTraductionsExemples {
  TTraductionsExemples() {
    for (const TypeObjetDossierIntegre& o : cObjetsDossierIntegres)
      if (o.Traduit) DefinirTraduction(QString::fromLatin1(o.Libelle), QString::fromLatin1(o.Libelle + 3));
  }
  ~TTraductionsExemples() {
    for (const TypeObjetDossierIntegre& o : cObjetsDossierIntegres)
      if (o.Traduit) DefinirTraduction(QString::fromLatin1(o.Libelle), QString());
  }
};

}  // namespace

TEST(NetObjetDossier, AnEmptyTableReceivesTheBuiltInObjectThenTheEighteenExamples) {
  TTraductionsExemples traductions;
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  auto* s = EnregistrerServiceTest<TServiceObjetDossierTest>(b.Proxies(), Objets(b));
  Gerer(b, false);
  QStringList attendus{"Creer 1"};
  for (int o = 6; o <= 19; ++o) attendus << QStringLiteral("Creer %1").arg(o);
  for (int o = 2; o <= 5; ++o) attendus << QStringLiteral("Creer %1").arg(o);
  EXPECT_EQ(attendus, s->FAppels);
  ASSERT_EQ(19u, Objets(b)->NombreArticles());
  const uint32_t courrier = Objets(b)->NumeroEnvoiCourrierStage();
  ASSERT_NE(0u, courrier);
  EXPECT_EQ("Envoi courrier", Objets(b)->Get(courrier).Libelle);
  EXPECT_EQ(C::CD_Stage, Objets(b)->Get(courrier).GenreCategorieDossier);
  EXPECT_EQ(0x808000, Objets(b)->Get(courrier).Couleur);
  for (const TypeObjetDossierIntegre& m : cObjetsDossierIntegres) {
    const uint32_t n = Objets(b)->NumeroArticleDOrigineCreationSaufUtilisateur(m.Origine);
    ASSERT_NE(0u, n) << int(m.Origine);
    EXPECT_EQ(m.Couleur, Objets(b)->Get(n).Couleur);
    EXPECT_EQ(m.DossierObligatoire, Objets(b)->Get(n).DossierObligatoire);
    EXPECT_EQ(m.Categorie, Objets(b)->Get(n).GenreCategorieDossier);
    EXPECT_EQ(ArticleObjetDossierIntegre(Objets(b), m).Libelle, Objets(b)->Get(n).Libelle);
  }
  EXPECT_EQ("ObjetDossierInsulte",
            Objets(b)->Get(Objets(b)->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCOD_Expl_Comportement_Insulte))
                .Libelle);

  // a table holding one article receives no example; search-only mode creates nothing
  for (bool chercher : {false, true}) {
    TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* sc = EnregistrerServiceTest<TServiceObjetDossierTest>(c.Proxies(), Objets(c));
    ASSERT_NE(0u, Objets(c)->CreerArticle(Objet(3, O::OCOD_Utilisateur, C::CD_Comportement, "Retard")));
    Gerer(c, chercher);
    EXPECT_EQ(chercher ? QStringList() : QStringList{"Creer 1"}, sc->FAppels);
    EXPECT_EQ(chercher ? 1u : 2u, Objets(c)->NombreArticles());
    EXPECT_EQ(chercher, Objets(c)->NumeroEnvoiCourrierStage() == 0);
  }
}

TEST(NetObjetDossier, TheBuiltInObjectFoundByOriginIsRenamedOnlyInFilesBeforeEleven) {
  // files before 11.0.0 (three numbers), whatever the product, give it the current label
  struct Cas {
    P Produit;
    TypeVersion V;
    QByteArray Article;
    QString Ancien;
    bool Renomme;
  };
  const QString ancien = QString::fromUtf8(" courrier envoyé ");
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), objetQRN(false, 6, 4, ancien, false, 0), ancien, true},
      {P::PVH_QUIRANE, Version(11, 0, 0, 5), cArTi + objetQRN(true, 6, 4, ancien, false, 0), ancien, false},
      // this product's field-by-field record, without marker before 16
      {P::PVH_KVO, Version(10, 5, 0, 0), objet16(6, 1, 4, "Lettre partie", false, 0).mid(4), "Lettre partie", true},
      {P::PVH_KVO, Version(16, 0, 3, 0), objet16(6, 1, 4, "Lettre partie", false, 0), "Lettre partie", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    auto* s = EnregistrerServiceTest<TServiceObjetDossierTest>(b.Proxies(), Objets(b));
    // the reading runs the manager
    TBaseTavFichier::Lire(b.NetXi(cLigneObjetDossier), EnteteTable(6, 1) + c.Article, c.V.NoVersion < 16);
    ASSERT_EQ(O::OCOD_Pre_Stage_EnvoieCourrier, Objet(b, 6).OrigineCreation);
    EXPECT_EQ(c.Renomme ? QStringList{"Modifier Envoi courrier"} : QStringList(), s->FAppels);
    EXPECT_EQ(Objets(b)->IdentEnNumero(6), Objets(b)->NumeroEnvoiCourrierStage());
    EXPECT_EQ(c.Renomme ? QStringLiteral("Envoi courrier") : c.Ancien, Objet(b, 6).Libelle);
    // never in search-only mode
    if (c.Renomme) {
      TBaseTavFichier d(c.Produit, c.V);
      auto* sd = EnregistrerServiceTest<TServiceObjetDossierTest>(d.Proxies(), Objets(d));
      ASSERT_NE(0u, Objets(d)->CreerArticle(Objet(6, O::OCOD_Pre_Stage_EnvoieCourrier, C::CD_Stage, c.Ancien)));
      Gerer(d, true);
      EXPECT_TRUE(sd->FAppels.isEmpty());
      EXPECT_EQ(Objets(d)->IdentEnNumero(6), Objets(d)->NumeroEnvoiCourrierStage());
    }
  }
  // a user's "Envoi courrier" is adopted by its label and keeps origin 0
  for (bool chercher : {false, true}) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceObjetDossierTest>(b.Proxies(), Objets(b));
    ASSERT_NE(0u, Objets(b)->CreerArticle(Objet(6, O::OCOD_Utilisateur, C::CD_Stage, "Envoi courrier")));
    Gerer(b, chercher);
    EXPECT_EQ(chercher ? QStringList() : QStringList{"Modifier Envoi courrier"}, s->FAppels);
    EXPECT_EQ(Objets(b)->IdentEnNumero(6), Objets(b)->NumeroEnvoiCourrierStage());
    EXPECT_EQ(O::OCOD_Utilisateur, Objet(b, 6).OrigineCreation);
  }
}

TEST(NetObjetDossier, AFailingOrMissingServiceLeavesTheObjectAbsent) {
  TTraductionsExemples traductions;
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceObjetDossierTest>(b.Proxies(), Objets(b));
    s->FLever = true;
    Objets(b)->SetNumeroEnvoiCourrierStage(5);
    Gerer(b, false);
    EXPECT_EQ(19, s->FAppels.size());
    EXPECT_EQ(0u, Objets(b)->NombreArticles());
    EXPECT_EQ(0u, Objets(b)->NumeroEnvoiCourrierStage());
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  Gerer(b, false);
  EXPECT_EQ(0u, Objets(b)->NombreArticles());
  EXPECT_EQ(0u, Objets(b)->NumeroEnvoiCourrierStage());
}

}  // namespace kvotest
