#include <gtest/gtest.h>

#include "data/shared/TableTav_Site.h"
#include "data/tables/TableKVO_ServiceVUV.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreGroupeServiceVUV;
using enum TypeGenreRelationRessourceVUV;

// VUV teachers, groups and divisions are stand-in tables (a site's name
// carries the VUV teacher's establishment); the kinds are registered as the
// base does: 0 the divisions, 1 the groups.
struct TServicesVUVTest : ::testing::Test {
  TServicesVUVTest() {
    Genres->Definir(TypeInfo<TypeGenreGroupeServiceVUV>(), {Divisions.get(), GroupesVUV.get()});
    Genres->Definir(TypeInfo<TypeGenreRelationRessourceVUV>(), {Divisions.get(), GroupesVUV.get()});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Services.get(), CoursServices.get(),
                                                                           GroupesDivisions.get(), Profs.get()}) {
      t->SetInfoParGenre(Genres.get());
      t->InitialiserReferencement();
    }
    for (TXiSite* t : {ProfsVUV.get(), GroupesVUV.get(), Divisions.get()})
      for (int i = 1; i <= 6; ++i) {
        TypeSite s{};
        // odd numbers in the first establishment, then the number
        s.Nom = QString::number(i % 2 ? Etab1 : Etab2) + QString::number(i);
        (void)Creer(t, s);
      }
    Profs->SetEtablissementProfesseurVUV([](TXiClientServeur_* ATable, uint32_t ANumero) -> uint32_t {
      const TypeSite* s = static_cast<TXiSite*>(ATable)->Contenu(ANumero);
      return s ? s->Nom.EnChaine().left(1).toUInt() : 0;
    });
    Modalite = Creer(Modalites.get(), TypeModaliteVUV{0, QStringLiteral("S"), false, false});
    TypeDisciplineVUV d{};
    d.Nom = QStringLiteral("L13");
    Discipline = Creer(DisciplinesVUV.get(), d);
    for (const char* code : {"M1", "M2"}) {
      TypeMatiereVUV m{};
      m.Code = QString::fromLatin1(code);
      m.Matricule = QString::fromLatin1(code);
      (void)Creer(MatieresVUV.get(), m);
    }
  }
  uint32_t Service(const QString& AMatricule, TypeGenreGroupeServiceVUV AGenre, uint32_t AGroupe, uint32_t AProf,
                   uint32_t AMatiere = 1, uint32_t ADiscipline = 0, uint32_t AEtablissement = 1) {
    TypeServiceVUV s = Services->NouvelArticle();
    s.Matricule = AMatricule;
    AffecterGenreGroupeServiceVUV(s, AGenre);
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProf;
    s.NumeroMatiere = AMatiere;
    s.NumeroModalite = Modalite;
    s.NumeroDiscipline = ADiscipline;
    s.NumeroEtablissement = AEtablissement;
    return Creer(Services.get(), s);
  }
  static constexpr uint32_t Etab1 = 1, Etab2 = 2;

  TTablesRessources R;
  Owned<TAssocParGenreValeurEtTable> Genres{Create<TAssocParGenreValeurEtTable>()};
  Owned<TXiSite> ProfsVUV{TXiSite::CreerTableIndexee()};
  Owned<TXiSite> GroupesVUV{TXiSite::CreerTableIndexee()};
  Owned<TXiSite> Divisions{TXiSite::CreerTableIndexee()};
  Owned<TXiDisciplineVUV> DisciplinesVUV{TXiDisciplineVUV::CreerTableIndexee()};
  Owned<TXiMatiereVUV> MatieresVUV{TXiMatiereVUV::CreerTableIndexee(R.Etablissements.get())};
  Owned<TXiModaliteVUV> Modalites{TXiModaliteVUV::CreerTableIndexee()};
  Owned<TXiServiceVUV> Services{TXiServiceVUV::CreerTableIndexee(DisciplinesVUV.get(), R.Etablissements.get(),
                                                                 GroupesVUV.get(), MatieresVUV.get(), Modalites.get(),
                                                                 ProfsVUV.get())};
  Owned<TXiRelationCoursServiceVUV> CoursServices{
      TXiRelationCoursServiceVUV::CreerTableIndexee(R.Cours.Cours.get(), Services.get())};
  Owned<TXiRelationGroupeDivisionVUV> GroupesDivisions{
      TXiRelationGroupeDivisionVUV::CreerTableIndexee(Divisions.get(), GroupesVUV.get())};
  Owned<TXiRelationProfesseurProfesseurVUV> Profs{
      TXiRelationProfesseurProfesseurVUV::CreerTableIndexee(R.Professeurs.get(), ProfsVUV.get())};
  uint32_t Modalite = 0, Discipline = 0;
};

TEST_F(TServicesVUVTest, ServicesParGroupeEtParDivision) {
  ASSERT_EQ(R.Etablissement, 1u);
  const uint32_t g4 = Service("00001", EstUnGroupeVUV, 4, 1);
  const uint32_t d4 = Service("00002", EstUneDivisionVUV, 4, 1);
  EXPECT_EQ(Services->NumerosArticlesDeGroupeVUVNumero(4), (TCardinalDynArray{g4}));
  EXPECT_EQ(Services->NumerosArticlesDeDivisionVUVNumero(4), (TCardinalDynArray{d4}));
  EXPECT_TRUE(ServiceVUVEstUnGroupe(*Services->Contenu(g4)));
  // unique by establishment and number, and by the seven values
  EXPECT_EQ(Service("00001", EstUnGroupeVUV, 5, 2), 0u);
  EXPECT_EQ(Service("00003", EstUnGroupeVUV, 4, 1), 0u);
  // another teacher: the same subject, group and modality
  const uint32_t g4b = Service("00003", EstUnGroupeVUV, 4, 2);
  EXPECT_NE(g4b, 0u);
  EXPECT_EQ(Services->NumeroArticleDEtablissementMatricule(1, Type_ChaineCourte5(QStringLiteral("00003"))), g4b);
  EXPECT_EQ(Services->NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
                1, 2, EstUnGroupeVUV, 4, 1, Modalite, TypeModaliteDElection::SansModalite),
            g4b);
  EXPECT_EQ(Services->NumerosArticlesDEtablissementNumero(1), (TCardinalDynArray{g4, d4, g4b}));
  // the group is checked in the table of its kind
  EXPECT_THROW(Service("00009", EstUnGroupeVUV, 77, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(GroupesVUV->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Divisions->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(Divisions->DetruireCS(5));
}

TEST_F(TServicesVUVTest, DisciplineDuPremierService) {
  EXPECT_EQ(Services->NumeroDisciplineAffecteALaMatiereDansLesServices(1), 0u);
  // the first by group kind then group: the division 2 comes before the group 1
  Service("00001", EstUnGroupeVUV, 1, 1, 1, Discipline);
  Service("00002", EstUneDivisionVUV, 2, 1, 1, 0);
  EXPECT_EQ(Services->NumeroDisciplineAffecteALaMatiereDansLesServices(1), 0u);
  Service("00003", EstUneDivisionVUV, 1, 1, 2, Discipline);
  Service("00004", EstUnGroupeVUV, 1, 1, 2, 0);
  EXPECT_EQ(Services->NumeroDisciplineAffecteALaMatiereDansLesServices(2), Discipline);
  EXPECT_EQ(Services->NumerosArticlesDeDisciplineNumero(Discipline), (TCardinalDynArray{1, 3}));
}

TEST_F(TServicesVUVTest, CorrespondancesAvecLaBase) {
  const uint32_t s1 = Service("00001", EstUnGroupeVUV, 1, 1), s2 = Service("00002", EstUnGroupeVUV, 2, 1);
  const uint32_t c1 = R.Cours.NouveauCours(), c2 = R.Cours.NouveauCours();
  Creer(CoursServices.get(), TypeRelationCoursServiceVUV{0, c1, s2});
  Creer(CoursServices.get(), TypeRelationCoursServiceVUV{0, c1, s1});
  Creer(CoursServices.get(), TypeRelationCoursServiceVUV{0, c2, s1});
  EXPECT_EQ(Creer(CoursServices.get(), TypeRelationCoursServiceVUV{0, c2, s1}), 0u);
  EXPECT_EQ(CoursServices->NumerosServicesVUVDeCoursKvoNumero(c1), (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(CoursServices->NumerosCoursKvosDeServiceVUVNumero(s1), (TCardinalDynArray{c1, c2}));
  EXPECT_THROW(Services->DetruireCS(s1), EExceptionReferencementArticleSurSuppression);

  auto lien = [&](TypeGenreRelationRessourceVUV AGenre, uint32_t AGroupe, uint32_t ADivision) {
    return Creer(GroupesDivisions.get(), TypeRelationGroupeDivisionVUV{0, AGenre, AGroupe, ADivision});
  };
  lien(tgr_ClassePartie, 1, 3);
  lien(tgr_ClassePartie, 1, 2);
  lien(tgr_GroupeComposante, 1, 6);
  EXPECT_EQ(lien(tgr_ClassePartie, 1, 2), 0u);
  EXPECT_EQ(GroupesDivisions->NumerosPartiesVUVDeDivisionVUVNumero(1), (TCardinalDynArray{2, 3}));
  EXPECT_EQ(GroupesDivisions->NumeroDivisionVUVDePartieVUVNumero(3), 1u);
  EXPECT_EQ(GroupesDivisions->NumeroDivisionVUVDePartieVUVNumero(6), 0u);
  EXPECT_EQ(GroupesDivisions->NumerosArticlesDeDivisionNumero(6), (TCardinalDynArray{3}));
  EXPECT_THROW(lien(tgr_GroupeComposante, 99, 1), EExceptionReferencementInvalide);

  const uint32_t p = R.Prof("DUPONT");
  auto match = [&](uint32_t AVUV) {
    return Creer(Profs.get(), TypeRelationProfesseurProfesseurVUV{0, p, AVUV, Type_ChaineCourte10()});
  };
  match(0);
  match(3);  // establishment 1
  EXPECT_EQ(Profs->NumeroProfesseurVUVDeProfesseurEtDEtablissementBase(p, Etab2), 0u);
  match(4);  // establishment 2
  EXPECT_EQ(Profs->NumeroProfesseurVUVDeProfesseurEtDEtablissementBase(p, Etab2), 4u);
  EXPECT_EQ(Profs->NumeroProfesseurVUVDeProfesseurEtDEtablissementBase(p, Etab1), 3u);
  EXPECT_EQ(Profs->NumerosProfesseursVUVDeProfesseurNumero(p), (TCardinalDynArray{0, 3, 4}));
  EXPECT_EQ(Profs->NumerosProfesseursDeProfesseurVUVNumero(4), (TCardinalDynArray{p}));
  EXPECT_EQ(match(4), 0u);
}

}  // namespace
