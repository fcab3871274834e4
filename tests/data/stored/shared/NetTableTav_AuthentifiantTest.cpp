// The stored credentials and staff authorisation profiles: their packed
// records byte for byte (the enciphered values copied, never deciphered),
// the creation versions, bad bytes, and the built-in profile "Profil 1"
// through a test service.
#include <gtest/gtest.h>

#include <cstring>

#include "data/stored/shared/NetTableTav_Authentifiant.h"
#include "data/stored/shared/NetTableTav_AutorisationPersonnel.h"
#include "data/stored/shared/ServiceTav_AutorisationPersonnel.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneAuthentifiant = 10;
constexpr int32_t cLigneAutorisationPersonnel = 99;

QByteArray f64(double v) {
  QByteArray r(8, '\0');
  std::memcpy(r.data(), &v, 8);   // the tests run on little-endian hosts only
  return r;
}
QByteArray Suite(int n, uint8_t depart) {
  QByteArray r;
  for (int i = 0; i < n; ++i) r += char(uint8_t(depart + i));
  return r;
}

// Ident 5, CAS, guardians, login bytes 10.., password bytes 0xA0.., hidden,
// set by the user on day 45000.5.
const QByteArray cAuthentifiant = u32(5) + u8(2) + u8(1) + Suite(68, 10) + Suite(28, 0xA0) + u8(1) + u8(2) + f64(45000.5);

}  // namespace

TEST(NetAuthentifiant, ThePackedRecordIsCopiedBothWaysByteForByte) {
  ASSERT_EQ(112, cAuthentifiant.size());
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(5, 1) + cArTi + cAuthentifiant;
  TBaseTavFichier::Lire(b.NetXi(cLigneAuthentifiant), fichier);
  TXiAuthentifiant* t = b.FBaseXi->FAuthentifiant;
  ASSERT_EQ(1u, t->NombreArticles());
  const TypeAuthentifiant& a = *t->Contenu(t->IdentEnNumero(5));
  EXPECT_EQ(TypeGenreAuthentifiant::GAut_CAS, a.GenreAuthentifiant);
  EXPECT_EQ(TypeGenreConnexion::GConnex_Resp, a.GenreConnexion);
  EXPECT_EQ(10, a.Login[0]);
  EXPECT_EQ(77, a.Login[67]);
  EXPECT_EQ(0xA0, a.MotDePasse[0]);
  EXPECT_EQ(0xBB, a.MotDePasse[27]);
  EXPECT_TRUE(a.MasquerMDP);
  EXPECT_EQ(TypeModificationMotDePasse::TMMDP_Utilisateur, a.GenreModifMDP);
  EXPECT_EQ(45000.5, a.DateModifMDP.Value);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneAuthentifiant)).toHex());
}

TEST(NetAuthentifiant, OnlyGradeBookFilesCarryTheCreationVersion) {
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Version12;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(12, 5, 0, 0), true},
                     {P::PVH_KVO, Version(16, 0, 3, 0), false},
                     {P::PVH_TAVRIN, Version(16, 0, 3, 0), false}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    auto* net = b.NetXi(cLigneAuthentifiant);
    ASSERT_TRUE(net);
    EXPECT_EQ(c.Version12 ? 12u : 0u, net->VersionCreation().NoVersion);
    EXPECT_EQ(0u, net->VersionCreation().NoSousVersion);
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(QStringLiteral(".AUTH")));
  }
}

TEST(NetAuthentifiant, BadBytesAreReportedNotPassedOn) {
  // kinds beyond their enumerations: 0 and an error each, the article kept
  QByteArray mauvais = cAuthentifiant;
  mauvais[4] = char(9);
  mauvais[5] = char(5);
  mauvais[103] = char(3);
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneAuthentifiant), EnteteTable(5, 1) + cArTi + mauvais);
  EXPECT_TRUE(erreur.contains("Champ GenreAuthentifiant : valeur 9")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Champ GenreConnexion : valeur 5"));
  EXPECT_TRUE(erreur.contains("Champ GenreModifMDP : valeur 3"));
  TXiAuthentifiant* t = b.FBaseXi->FAuthentifiant;
  ASSERT_EQ(1u, t->NombreArticles());
  EXPECT_EQ(TypeGenreAuthentifiant::GAut_Tavrin, t->Contenu(t->IdentEnNumero(5))->GenreAuthentifiant);

  // an article cut short, a count beyond the bytes
  for (const QByteArray& octets : {EnteteTable(5, 1) + cArTi + cAuthentifiant.left(111),
                                   EnteteTable(5, 100000000) + cArTi + cAuthentifiant}) {
    TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
    const QString texte = TBaseTavFichier::ErreurLecture(c.NetXi(cLigneAuthentifiant), octets);
    EXPECT_TRUE(texte.contains("incomplet") || texte.contains("incorrect")) << texte.toStdString();
    EXPECT_EQ(0u, c.FBaseXi->FAuthentifiant->NombreArticles());
  }
}

// --- staff authorisation profiles

namespace {

// Ident 3, "Vie scolaire", grade-book rubric: input and absences only; web
// rubric: SMS and menus only.
QByteArray ProfilStocke() {
  return u32(3) + large(30, "Vie scolaire") + Octets("01 01 00 00 00 00 00 00 00 00 00 00") +
         Octets("00 00 00 00 00 00 00 00 01 00 00 01");
}

class TServiceAutorisationPersonnelTest : public TServiceTavTest<TXiAutorisationPersonnel>,
                                          public IServiceAutorisationPersonnel {
  KVO_CLASS(TServiceAutorisationPersonnelTest, TServiceTavTest<TXiAutorisationPersonnel>)
  KVO_IMPLEMENTS(IServiceAutorisationPersonnel)

 public:
  using TInterface = IServiceAutorisationPersonnel;
  using TServiceTavTest<TXiAutorisationPersonnel>::TServiceTavTest;

  IPtr<IResultat> Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    TypeAutorisationPersonnel a{};
    FTable->InitialiserArticle(a);
    a.Libelle = Type_ChaineCourte30(ALibelle);
    ANumeroCree = FTable->CreerCS(a);
    return nullptr;
  }
  IPtr<IResultat> CreerSurModele(TypeAutorisationPersonnel&, uint32_t&) override { return Autre("CreerSurModele"); }
  IPtr<IResultat> Modifier(uint32_t, TypeAutorisationPersonnel&) override { return Autre("Modifier"); }
  IPtr<IResultat> ModifierLibelle(uint32_t, const QString&) override { return Autre("ModifierLibelle"); }
#define KVO_TEST_BOOLEEN(Nom) \
  IPtr<IResultat> Nom(uint32_t, TypeModeConnectionPersonnel, const bool&) override { return Autre(#Nom); }
  KVO_TEST_BOOLEEN(ModifierSaisieAutorisee)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_AutoriserSaisieAbsence)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_AutoriserSaisie_FeuilleAppel)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_SaisieSimplifiee)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_ModifierMotifs)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_ModifierAbsencesRepas)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_ModifierAbsencesInternat)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_AutoriserEnvoiCourrier)
  KVO_TEST_BOOLEEN(ModifierAutAbsence_AutoriserEnvoiSMS)
  KVO_TEST_BOOLEEN(ModifierAutVieEtablissement_ConsulterActualites)
  KVO_TEST_BOOLEEN(ModifierAutVieEtablissement_ConsulterMenus)
  KVO_TEST_BOOLEEN(ModifierAutVieEtablissement_ConsulterAgenda)
#undef KVO_TEST_BOOLEEN
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceAutorisationPersonnelTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

struct TBaseProfils : TBaseTavFichier {
  TBaseProfils()
      : TBaseTavFichier(P::PVH_KVO, Version(16, 0, 3, 0)),
        FService(EnregistrerServiceTest<TServiceAutorisationPersonnelTest>(Proxies(), FBaseXi->FAutorisationPersonnel)) {}
  TXiAutorisationPersonnel* T() const { return FBaseXi->FAutorisationPersonnel; }
  void Gerer(bool AChercherSeulement) {
    static_cast<TCustomNetTable*>(NetXi(cLigneAutorisationPersonnel))->GererArticlesInitiaux(AChercherSeulement);
  }
  TServiceAutorisationPersonnelTest* FService;
};

}  // namespace

TEST(NetAutorisationPersonnel, TheTwoRubricsAreStoredGradeBookFirstThenWeb) {
  using enum TypeModeConnectionPersonnel;
  ASSERT_EQ(90, ProfilStocke().size());
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + ProfilStocke();
  TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationPersonnel), fichier);
  TXiAutorisationPersonnel* t = b.FBaseXi->FAutorisationPersonnel;
  const TypeAutorisationPersonnel& a = *t->Contenu(t->IdentEnNumero(3));
  EXPECT_EQ("Vie scolaire", a.Libelle.EnChaine());
  EXPECT_TRUE(a.Autorisations[MCP_Quirane].SaisieAutorisee);
  EXPECT_TRUE(a.Autorisations[MCP_Quirane].AutAbsence.AutoriserSaisie_Absence);
  EXPECT_FALSE(a.Autorisations[MCP_Quirane].AutAbsence.AutoriserEnvoi_SMS);
  EXPECT_FALSE(a.Autorisations[MCP_Net].SaisieAutorisee);
  EXPECT_TRUE(a.Autorisations[MCP_Net].AutAbsence.AutoriserEnvoi_SMS);
  EXPECT_FALSE(a.Autorisations[MCP_Net].AutVieEtablissement.ConsulterActualites);
  EXPECT_TRUE(a.Autorisations[MCP_Net].AutVieEtablissement.ConsulterMenus);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneAutorisationPersonnel)).toHex());
  EXPECT_EQ(11u, b.NetXi(cLigneAutorisationPersonnel)->VersionCreation().NoVersion);
}

TEST(NetAutorisationPersonnel, ItsOldSuffixAndBadBytes) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(QStringLiteral(".NEL")));
  for (const QByteArray& octets : {EnteteTable(3, 1) + cArTi + ProfilStocke().left(89),
                                   EnteteTable(3, 1000000) + cArTi + ProfilStocke()}) {
    TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(c.NetXi(cLigneAutorisationPersonnel), octets).isEmpty());
    EXPECT_EQ(0u, c.FBaseXi->FAutorisationPersonnel->NombreArticles());
  }
  // a label longer than its 30 characters is cut, with an error, the profile kept
  QByteArray long_ = ProfilStocke();
  long_[4] = char(31);
  const QString erreur =
      TBaseTavFichier::ErreurLecture(b.NetXi(cLigneAutorisationPersonnel), EnteteTable(3, 1) + cArTi + long_);
  EXPECT_TRUE(erreur.contains("longueur 31")) << erreur.toStdString();
  EXPECT_EQ(1u, b.FBaseXi->FAutorisationPersonnel->NombreArticles());
}

TEST(NetAutorisationPersonnel, ABaseWithoutProfil1GetsOneThroughTheService) {
  TBaseProfils b;
  b.Gerer(false);
  ASSERT_EQ(1u, b.T()->NombreArticles());
  const uint32_t n = b.T()->NumeroProfil1();
  ASSERT_NE(0u, n);
  EXPECT_EQ("Profil 1", b.T()->Get(n).Libelle.EnChaine());
  EXPECT_TRUE(b.T()->EstPreExistant(n));
  EXPECT_EQ(QStringList{"Creer Profil 1"}, b.FService->FAppels);
  // found by its label the next time
  b.Gerer(false);
  EXPECT_EQ(n, b.T()->NumeroProfil1());
  EXPECT_EQ(1, b.FService->FAppels.size());
}

TEST(NetAutorisationPersonnel, ARenamedProfileIsNotFoundSearchOnlyAndFailuresLeaveZero) {
  {
    // the profile read holds another label: a new "Profil 1" is created
    TBaseProfils b;
    TBaseTavFichier::Lire(b.NetXi(cLigneAutorisationPersonnel), EnteteTable(3, 1) + cArTi + ProfilStocke());
    b.Gerer(false);
    EXPECT_EQ(2u, b.T()->NombreArticles());
    EXPECT_NE(b.T()->IdentEnNumero(3), b.T()->NumeroProfil1());
  }
  for (bool lever : {false, true}) {
    TBaseProfils b;
    b.FService->FLever = lever;
    b.Gerer(!lever);   // search only, or a service that raises
    EXPECT_EQ(0u, b.T()->NombreArticles());
    EXPECT_EQ(0u, b.T()->NumeroProfil1());
    EXPECT_EQ(lever ? 1 : 0, b.FService->FAppels.size());
  }
}

}  // namespace kvotest
