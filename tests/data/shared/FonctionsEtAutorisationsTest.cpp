#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/Exceptions.h"
#include "data/shared/TableTav_AutorisationPersonnel.h"
#include "data/shared/TableTav_FonctionEntreprise.h"
#include "data/shared/TableTav_FonctionPersonnel.h"
#include "data/shared/TableTav_FonctionProf.h"

using namespace kvo;
using namespace kvotest;

namespace {

using OP = TypeOrigineCreationFonctionPersonnel;
using GF = TypeGenreFonctionPersonnel;

// The staff functions' built-ins, registered as their stored table does:
// by origin, else by display name (keeping its own origin), else created.
void EnregistrerFonctionsPersonnel(TXiFonctionPersonnel* ATable) {
  const std::pair<OP, GF> preexistants[] = {{OP::OCFP_Professeur, GF::FP_Encadrement},
                                            {OP::OCFP_AssistanteSociale, GF::FP_VieScolaire},
                                            {OP::OCFP_Proviseur, GF::FP_Direction},
                                            {OP::OCFP_Surveillant, GF::FP_Encadrement},
                                            {OP::OCFP_CPE, GF::FP_VieScolaire}};
  for (auto [origine, genre] : preexistants) {
    uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (!n) n = ATable->NumeroArticleDeNom(NomOrigineCreationFonctionPersonnel(origine));
    if (!n) {
      TypeFonctionPersonnel f = ATable->NouvelArticle();
      f.OrigineCreation = origine;
      f.Nom = NomOrigineCreationFonctionPersonnel(origine);
      f.GenreFonction = genre;
      n = Creer(ATable, f);
    }
    ATable->AjouterPreExistants(n);
  }
}

}  // namespace

TEST(TableTav_FonctionPersonnel, BuiltInsInOrderAndTheTeacherFunction) {
  Owned<TXiFonctionPersonnel> t(TXiFonctionPersonnel::CreerTableIndexee());
  EXPECT_EQ(t->NouvelArticle().GenreFonction, GF::FP_Autre);
  EnregistrerFonctionsPersonnel(t.get());
  const char* noms[] = {"Professeur", "Assistante sociale", "Proviseur", "Surveillant", "CPE"};
  for (uint32_t n = 1; n <= 5; ++n) {
    EXPECT_EQ(t->StrNom(n), noms[n - 1]);
    EXPECT_FALSE(t->EstSupprimable(n));
  }
  EXPECT_EQ(t->GetGenreFonction(3), GF::FP_Direction);
  EXPECT_EQ(t->NumeroFonctionProfesseur(), 1u);
  EXPECT_EQ(t->GetGenreFonction(0), GF::FP_Aucune);
  EXPECT_EQ(t->StrNom(0), "");
  EXPECT_EQ(NomOrigineCreationFonctionPersonnel(OP::OCFP_Utilisateur), "Utilisateur");
  t->Vider();
  EXPECT_EQ(t->NumeroFonctionProfesseur(), 0u);
  EXPECT_TRUE(t->EstSupprimable(1));
}

TEST(TableTav_FonctionPersonnel, AUserFunctionNamedLikeABuiltInKeepsItsOrigin) {
  Owned<TXiFonctionPersonnel> t(TXiFonctionPersonnel::CreerTableIndexee());
  TypeFonctionPersonnel f = t->NouvelArticle();
  f.Nom = QStringLiteral("Professeur");
  const uint32_t utilisateur = Creer(t, f);
  EnregistrerFonctionsPersonnel(t.get());
  EXPECT_EQ(t->Get(utilisateur).OrigineCreation, OP::OCFP_Utilisateur);
  EXPECT_FALSE(t->EstModifiable(utilisateur));
  EXPECT_EQ(t->NumeroFonctionProfesseur(), 0u);
  // A number that is no article: added, then the read raises.
  EXPECT_THROW(t->AjouterPreExistants(77), EExceptionArticleInexistant);
  EXPECT_TRUE(t->EstPreExistant(77));
}

TEST(TableTav_FonctionPersonnel, NamesAreCutAt30BeforeTheSearch) {
  Owned<TXiFonctionPersonnel> t(TXiFonctionPersonnel::CreerTableIndexee());
  TypeFonctionPersonnel f = t->NouvelArticle();
  const QString trente = QStringLiteral("Responsable des ressources hum");
  ASSERT_EQ(trente.size(), 30);
  f.Nom = trente + QStringLiteral("aines");
  const uint32_t n = Creer(t, f);
  EXPECT_EQ(t->NumeroArticleDeNom(trente + QStringLiteral("ainesXYZ")), n);
  EXPECT_EQ(t->NumeroArticleDeNom(trente.toUpper()), n);
  Owned<TXiFonctionEntreprise> e(TXiFonctionEntreprise::CreerTableIndexee());
  const uint32_t m = Creer(e, TypeFonctionEntreprise{0, trente + QStringLiteral("!")});
  EXPECT_EQ(e->NumeroArticleDeNom(trente + QStringLiteral("?")), m);
  EXPECT_EQ(Creer(e, TypeFonctionEntreprise{0, trente.toLower()}), 0u);
  EXPECT_TRUE(e->EstSupprimable(m));
}

TEST(TableTav_FonctionProf, LabelsAndBuiltIns) {
  using O = TypeOrigineCreationFonctionProf;
  Owned<TXiFonctionProf> t(TXiFonctionProf::CreerTableIndexee());
  EXPECT_EQ(t->NouvelArticle().OrigineCreation, O::OCFP_Utilisateur);
  for (O o : {O::OCFP_Pre_Enseignement, O::OCFP_Pre_Direction, O::OCFP_Pre_Surveillant, O::OCFP_Pre_Education,
              O::OCFP_Pre_Documentation, O::OCFP_Pre_AssistEtr}) {
    uint32_t n = t->NumeroArticleDOrigineCreationSaufUtilisateur(o);
    if (!n) n = Creer(t, TypeFonctionProf{0, o, TXiFonctionProf::LibelleInitial(o)});
    t->AjouterPreExistants(n);
  }
  EXPECT_EQ(t->NombreArticles(), 6u);
  EXPECT_EQ(QString(t->Get(3).Libelle), "SURVEILL.");
  EXPECT_EQ(t->NumeroArticleDeLibelle(Type_ChaineCourte25("assist etr")), 6u);
  EXPECT_EQ(Creer(t, TypeFonctionProf{0, O::OCFP_Utilisateur, "Direction"}), 0u);  // case ignored
  const uint32_t u1 = Creer(t, TypeFonctionProf{0, O::OCFP_Utilisateur, "Tuteur"});
  const uint32_t u2 = Creer(t, TypeFonctionProf{0, O::OCFP_Utilisateur, "Chef"});
  EXPECT_NE(u1 * u2, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCFP_Utilisateur), 0u);
  EXPECT_FALSE(t->EstModifiable(1));
  EXPECT_TRUE(t->EstModifiable(u1));
}

TEST(TableTav_AutorisationPersonnel, DefaultRightsOfBothConnectionModes) {
  using M = TypeModeConnectionPersonnel;
  Owned<TXiAutorisationPersonnel> t(TXiAutorisationPersonnel::CreerTableIndexee());
  const TypeAutorisationPersonnel a = t->NouvelArticle();
  for (M mode : {M::MCP_Quirane, M::MCP_Net}) {
    const TypeRubriqueAutorisation& r = a.Autorisations[mode];
    const bool quirane = mode == M::MCP_Quirane;
    SCOPED_TRACE(quirane);
    EXPECT_TRUE(r.SaisieAutorisee);
    EXPECT_EQ(r.AutAbsence.AutoriserSaisie_Absence, quirane);
    EXPECT_FALSE(r.AutAbsence.ModifierMotifs_Absence);
    EXPECT_EQ(r.AutAbsence.AutoriserSaisie_AbsenceRepas, quirane);
    EXPECT_FALSE(r.AutAbsence.AutoriserSaisie_AbsenceInternat);
    EXPECT_TRUE(r.AutAbsence.AutoriserSaisie_FeuilleAppel);
    EXPECT_FALSE(r.AutAbsence.SaisieSimplifiee_FeuilleAppel);
    EXPECT_FALSE(r.AutAbsence.AutoriserEnvoi_Courrier);
    EXPECT_FALSE(r.AutAbsence.AutoriserEnvoi_SMS);
    EXPECT_TRUE(r.AutVieEtablissement.ConsulterActualites);
    EXPECT_FALSE(r.AutVieEtablissement.ConsulterAgenda);
    EXPECT_FALSE(r.AutVieEtablissement.ConsulterMenus);
  }
  // Resetting one mode leaves the input flag.
  TypeModeAutorisationPersonnel m = a.Autorisations;
  m[M::MCP_Net].SaisieAutorisee = false;
  m[M::MCP_Net].AutAbsence.AutoriserEnvoi_SMS = true;
  TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(m, M::MCP_Net);
  EXPECT_FALSE(m[M::MCP_Net].SaisieAutorisee);
  EXPECT_FALSE(m[M::MCP_Net].AutAbsence.AutoriserEnvoi_SMS);

  TypeAutorisationPersonnel profil = t->NouvelArticle();
  profil.Libelle = TXiAutorisationPersonnel::LibelleProfil1();
  const uint32_t n = Creer(t, profil);
  t->AjouterPreExistants(n);
  t->SetNumeroProfil1(n);
  EXPECT_EQ(t->NumeroArticleDeLibelle(Type_ChaineCourte30("PROFIL 1")), n);
  EXPECT_FALSE(t->EstSupprimable(n));
  t->Vider();
  EXPECT_EQ(t->NumeroProfil1(), n);  // kept until registered again
  EXPECT_TRUE(t->EstSupprimable(n));
}
