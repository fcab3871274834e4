#include <gtest/gtest.h>

#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "tests/data/tables/TablesCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;

// The course tables, the resource tables registered for TypeGenreRessource,
// and the relation table.
struct TRelationsTest : ::testing::Test {
  TRelationsTest() {
    Genres->Definir(TypeInfo<TypeGenreRessource>(),
                    {Professeurs.get(), Groupes.get(), Classes.get(), Parties.get(), Salles.get()});
    Relations->SetInfoParGenre(Genres.get());
    Relations->InitialiserReferencement();
    Peupler(Professeurs.get(), 4);
    Peupler(Groupes.get(), 4);
    Peupler(Classes.get(), 4);
    Peupler(Parties.get(), 4);
    Peupler(Salles.get(), 4);
  }
  TXiRelationCoursRessource* R() { return Relations.get(); }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine = {1, 2, 3}) {
    TypeRelationCoursRessource r = R()->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return Creer(R(), r);
  }
  template <class F>
  void Modifier(uint32_t ALien, F&& AModif) {
    TypeRelationCoursRessource r = R()->Get(ALien);
    AModif(r);
    R()->ModifierCS(ALien, r);
  }

  TTablesCours T;
  // The resources of each kind only hold articles.
  Owned<TXiProfesseur> Professeurs{ProfesseursSansReferences()};
  Owned<TXiGroupe> Groupes{TXiGroupe::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiClasse> Classes{TXiClasse::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiPartieDeClasse> Parties{TXiPartieDeClasse::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiSalle> Salles{TXiSalle::CreerTableIndexee(nullptr, nullptr)};
  Owned<TAssocParGenreValeurEtTable> Genres{Create<TAssocParGenreValeurEtTable>()};
  Owned<TXiRelationCoursRessource> Relations{TXiRelationCoursRessource::CreerTableIndexee(
      T.Alternances.get(), Classes.get(), T.Cours.get(), Groupes.get(), T.Matieres.get(), Parties.get(),
      T.Ponderations.get(), Professeurs.get(), Salles.get())};
};

TEST_F(TRelationsTest, NouvelleRelationEtReferences) {
  const TypeRelationCoursRessource r = R()->NouvelArticle();
  EXPECT_EQ(r.DomaineRelation.Compter(), 52);
  EXPECT_EQ(r.NumeroMatiere, T.Matieres->NumeroArticleVide());
  EXPECT_EQ(r.NumeroAlternance, T.Alternances->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide));
  EXPECT_TRUE(r.RessourceObligatoire);
  const uint32_t c = T.NouveauCours();
  Lien(c, Salle, 2);
  // the kind chooses the table: room 2 is held, teacher 2 is not
  EXPECT_THROW(Salles->DetruireCS(2), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(Professeurs->DetruireCS(2));
  EXPECT_THROW(Lien(c, Professeur, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(T.Cours->DetruireCS(c), EExceptionReferencementArticleSurSuppression);
  // a kind beyond the five designates no table: not checked, left out of per-kind results
  const uint32_t hors = Lien(c, TypeGenreRessource(7), 99);
  ASSERT_NE(hors, 0u);
  const TypeListesRessources l = R()->ListesRessourcesDeCoursNumero(c, TypeDomaine{1});
  EXPECT_EQ(l[Salle].Items(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(R()->EnsemblesRessourcesDeCoursNumero(c, TypeDomaine{1})[Salle].Count(), 1);
  EXPECT_EQ(R()->MappingRessourcesDeCoursNumero(c, {}, true, false)[Salle].Count(), 1);
}

TEST_F(TRelationsTest, RessourcesDUnCoursParSemaines) {
  const uint32_t c = T.NouveauCours();
  const uint32_t salle1 = Lien(c, Salle, 3, {1, 2});
  const uint32_t salle2 = Lien(c, Salle, 3, {5});
  const uint32_t prof = Lien(c, Professeur, 1, {2});
  const uint32_t classe = Lien(c, Classe, 4, {});
  EXPECT_EQ(R()->NumerosArticlesDeCoursNumero(c), (TCardinalDynArray{prof, classe, salle1, salle2}));
  EXPECT_EQ(R()->NumerosArticlesDuCoursSurDomaine(c, {2, 5}), (TCardinalDynArray{prof, salle1, salle2}));
  EXPECT_EQ(R()->NumerosArticlesDuCoursDuGenreSurDomaine(c, Salle, {5}), (TCardinalDynArray{salle2}));
  EXPECT_EQ(R()->NumerosArticlesDuCoursDuGenre(c, Salle), (TCardinalDynArray{salle1, salle2}));
  EXPECT_EQ(R()->NumerosArticlesDuCoursDeRessource(c, Salle, 3), (TCardinalDynArray{salle1, salle2}));
  EXPECT_EQ(R()->NumerosArticlesDuCoursDeRessource(c, Salle, 3, {1}), (TCardinalDynArray{salle1}));
  EXPECT_EQ(R()->NumeroArticleDuCoursDeRessource(c, Salle, 3), salle1);
  EXPECT_EQ(R()->NumeroArticleDuCoursDeRessource(c, Salle, 2), 0u);
  const TypeDomaine tout = TypeDomaine::DepuisSemaines(TypeDomaine::kMasqueSemaines);
  // a room linked twice
  EXPECT_EQ(R()->ListesRessourcesDeCoursNumero(c, tout)[Salle].Items(), (std::vector<uint32_t>{3, 3}));
  EXPECT_EQ(R()->EnsemblesRessourcesDeCoursNumero(c, tout)[Salle].Count(), 1);
  EXPECT_EQ(R()->NumerosRessourcesDuCoursDuGenre(c, Salle, tout), (TCardinalDynArray{3}));
  EXPECT_EQ(R()->NombreRessourcesDuCoursDuGenre(c, Salle, {9}), 0);
  using L = std::vector<TypeGenreRessourceEtNumero>;
  EXPECT_EQ(R()->ListeRessourcesDeCoursNumero(c, false, false, false, tout).Items(), (L{{Professeur, 1}, {Salle, 3}}));
  EXPECT_EQ(R()->ListeRessourcesDeCoursNumero(c, false, false, true, tout).Items(),
            (L{{Professeur, 1}, {Salle, 3}, {Salle, 3}}));
  // the class with no week: only with ATout or AAussiDomaineVide
  EXPECT_EQ(R()->ListeRessourcesDeCoursNumero(c, false, true, false, tout).Items(),
            (L{{Professeur, 1}, {Classe, 4}, {Salle, 3}}));
  EXPECT_EQ(R()->ListeRessourcesDeCoursNumero(c, true, false, false, {}).Count(), 3);
  EXPECT_EQ(R()->MappingRessourcesDeCoursNumero(c, {}, false, true)[Classe].Count(), 1);
  EXPECT_EQ(R()->DomaineDeRessourceDuCours(c, Salle, 3), (TypeDomaine{1, 2, 5}));
  EXPECT_TRUE(R()->DomaineDeRessourceDuCours(c, Salle, 1).EstVide());
  // the cursor over the sets: kind by kind, ascending
  TypeEnumEnsembleRessources e;
  InitialiserEnumEnsembleRessources(e, R()->MappingRessourcesDeCoursNumero(c, {}, true, false));
  std::vector<TypeGenreRessourceEtNumero> vus;
  while (EnumEnsembleRessourcesSuivant(e)) vus.push_back(EnumEnsembleRessourcesCourant(e));
  EXPECT_EQ(vus, (L{{Professeur, 1}, {Classe, 4}, {Salle, 3}}));
}

TEST_F(TRelationsTest, CoursDUneRessource) {
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  const uint32_t pere = T.NouveauCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t fils = T.Fils(pere, 0, 1);
  const uint32_t annule = T.NouveauCours([](TypeCours& c) { c.StatutCours = TypeStatutCours::EnseignementAnnule; });
  const uint32_t c = T.NouveauCours();
  const uint32_t r1 = Lien(c, Professeur, 1, {4});
  const uint32_t r2 = Lien(c, Professeur, 1, {1});
  const uint32_t rp = Lien(pere, Professeur, 1, {1});
  const uint32_t rf = Lien(fils, Professeur, 1, {1});
  Lien(annule, Professeur, 1, {1});
  Lien(c, Professeur, 2, {1});
  EXPECT_EQ(R()->NumerosCoursDeRessource(Professeur, 1, normal, {1}, {}, false), (TCardinalDynArray{pere, fils, c}));
  EXPECT_EQ(R()->NumerosCoursDeRessource(Professeur, 1, normal, {4}, {}, false), (TCardinalDynArray{c}));
  EXPECT_EQ(R()->NumerosCoursDeRessource(Professeur, 1, normal, {}, {TypeParenteCours::CoursFils}, true),
            (TCardinalDynArray{pere, c}));
  EXPECT_EQ(R()->NumerosCoursDeRessource(Professeur, 1, normal + TypeEnsembleStatut{TypeStatutCours::EnseignementAnnule},
                                         {1}, {}, false)
                .size(),
            4u);
  EXPECT_EQ(R()->NumerosArticlesDeRessource(Professeur, 1, normal, {1}, false), (TCardinalDynArray{rp, rf, r2}));
  EXPECT_EQ(R()->NumerosArticlesDeRessource(Professeur, 1, {4}), (TCardinalDynArray{r1}));
  EXPECT_EQ(R()->NumerosArticlesDeRessourceNumeroEtGenre(1, Professeur).size(), 5u);
  const TypeNumerosEtDomaines l = R()->ListeCoursDeRessourceNumeroDuGenre(Professeur, 1, normal, {1, 4});
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].Numero, pere);
  EXPECT_EQ(l[3].Domaine, (TypeDomaine{1}));
}

TEST_F(TRelationsTest, ChevauchementsSansPere) {
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  auto place = [&](uint32_t ACours, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat) {
    TypeCours c = T.Cours->Get(ACours);
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.DomaineCours = {1, 2};
    ASSERT_TRUE(T.Cours->ModifierArticle(ACours, c));
  };
  const uint32_t pere = T.NouveauCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t fils = T.Fils(pere, 1, 2);
  const uint32_t avant = T.NouveauCours();
  const uint32_t apres = T.NouveauCours();
  place(pere, 10, 4, TypeEtatCours::Pose);
  place(fils, 1, 2, TypeEtatCours::Pose);  // true place 11..12
  place(avant, 8, 2, TypeEtatCours::Pose);  // 8..9: ends where the given place starts
  place(apres, 12, 1, TypeEtatCours::Pose);
  for (uint32_t c : {pere, fils, avant, apres}) Lien(c, Salle, 1, {2});
  const TypePlaceEtDuree pd = InitialiserPlaceEtDuree(10, 2, TypeGenrePeriode::SemaineAB, {2});
  EXPECT_EQ(R()->NumerosCoursDeRessourceChevauchantSur(Salle, 1, normal, pd), (TCardinalDynArray{fils}));
  const TypePlaceEtDuree large = InitialiserPlaceEtDuree(9, 4, TypeGenrePeriode::SemaineAB, {2});
  EXPECT_EQ(R()->NumerosCoursDeRessourceChevauchantSur(Salle, 1, normal, large), (TCardinalDynArray{fils, avant, apres}));
  const TypePlaceEtDuree autreSemaine = InitialiserPlaceEtDuree(9, 4, TypeGenrePeriode::SemaineAB, {1});
  EXPECT_TRUE(R()->NumerosCoursDeRessourceChevauchantSur(Salle, 1, normal, autreSemaine).empty());
}

TEST_F(TRelationsTest, ValeursPropresEtProprietaires) {
  const uint32_t maths = T.Matiere("MATHS"), svt = T.Matiere("SVT");
  const uint32_t demi = T.Ponderation(1, 2);
  const uint32_t c = T.NouveauCours([&](TypeCours& a) { a.NumeroMatiere = maths; });
  const uint32_t prof = Lien(c, Professeur, 1);
  const uint32_t classe = Lien(c, Classe, 1);
  const uint32_t salle = Lien(c, Salle, 2);
  EXPECT_EQ(R()->NumeroMatiereDeLaRelationCoursRessourceNumero(prof), maths);
  EXPECT_EQ(R()->NumeroPonderationDeLaRelationCoursRessourceNumero(prof), T.Ponderations->NumeroPonderationNeutre());
  for (uint32_t n : {prof, classe})
    Modifier(n, [&](TypeRelationCoursRessource& r) {
      r.NumeroMatiere = svt;
      r.NumeroPonderation = demi;
      r.NumeroAlternance = T.AlternanceQ1;
      r.NomGroupe = QStringLiteral("G1");
    });
  EXPECT_EQ(R()->NumeroMatiereDeLaRelationCoursRessourceNumero(prof), svt);
  EXPECT_EQ(R()->NumeroPonderationDeLaRelationCoursRessourceNumero(prof), demi);
  EXPECT_EQ(R()->NumeroAlternanceDeLaRelationCoursRessourceNumero(prof), T.AlternanceQ1);
  EXPECT_EQ(R()->NumeroMatiereDeLaRelationCoursRessourceNumero(classe), maths);  // only a teacher's counts
  EXPECT_THROW(R()->NumeroMatiereDeLaRelationCoursRessourceNumero(999), EExceptionArticleInexistant);
  EXPECT_EQ(R()->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(c, {1}), Type_ChaineCourte16("G1"));
  Lien(c, Professeur, 2);
  EXPECT_EQ(R()->NomDuGroupePreciseSiUnSeulProfDansCoursNumero(c, {1}), Type_ChaineCourte16());
  // the owner of a room link
  Modifier(salle, [](TypeRelationCoursRessource& r) { r.NumeroProfesseurProprietaire = 3; });
  EXPECT_EQ(R()->NumerosDArticlesDeProfesseurProprietaireNumero(3), (TCardinalDynArray{salle}));
  EXPECT_EQ(R()->NumeroProfesseurProprietaireDuCoursDeRessource(c, Salle, 2), 3u);
  EXPECT_TRUE(R()->EstProfesseurProprietaireDuCoursDuGenreRessource(3, c, Salle));
  EXPECT_FALSE(R()->EstProfesseurProprietaireDuCoursDuGenreRessource(2, c, Salle));
  EXPECT_TRUE(R()->EstProfesseurProprietaireDuCoursDuGenreRessource(0, 999, Salle));
  EXPECT_THROW(Professeurs->DetruireCS(3), EExceptionReferencementArticleSurSuppression);
  // the changed fields
  TypeRelationCoursRessource a = R()->Get(prof), b = a;
  b.Ident = 77;
  b.DomaineRelation = TypeDomaine::DepuisMot(a.DomaineRelation.EnMot() | (uint64_t(1) << 53));
  EXPECT_TRUE(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(a, b).EstVide());
  b.NomGroupe = QStringLiteral("G2");
  b.RessourceObligatoire = false;
  EXPECT_EQ(TXiRelationCoursRessource::ChampsDifferentsEntreRelations(a, b),
            (TypeChampsRelationCoursRessource{TypeChampRelationCoursRessource::rcrNomGroupe,
                                              TypeChampRelationCoursRessource::rcrRessourceObligatoire}));
}

TEST(ParcoursNumerosEtDomainesTest, CroissanceParPaliers) {
  TypeParcoursNumerosEtDomaines p;
  std::vector<std::size_t> tailles;
  for (uint32_t i = 1; i <= 31; ++i) {
    p.Ajouter(i, TypeDomaine{int(i % 52) + 1}, 1);
    if (tailles.empty() || tailles.back() != p.Items.size()) tailles.push_back(p.Items.size());
  }
  EXPECT_EQ(tailles, (std::vector<std::size_t>{10, 20, 30, 130}));
  EXPECT_EQ(p.GetItems().size(), 31u);
  EXPECT_EQ(p.GetItems()[30].Numero, 31u);
  p.Vider();
  EXPECT_EQ(p.NbItems, 0);
}

}  // namespace
