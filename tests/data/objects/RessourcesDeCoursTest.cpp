#include <gtest/gtest.h>

#include "core/rtl/Finally.h"
#include "data/objects/BaseXiKVO.h"
#include "data/objects/RessourcesDeCours.h"
#include "tests/data/tables/TablesCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;
using V = std::vector<uint32_t>;

// The course tables, the five resource tables (teachers named "C", "A",
// "B"; classes 1 and 2; parts 1 and 2 of class 1, part 3 of class 2) and
// the relation table.
struct TRessourcesDeCours : ::testing::Test {
  TRessourcesDeCours() {
    Genres->Definir(TypeInfo<TypeGenreRessource>(),
                    {Professeurs.get(), Groupes.get(), Classes.get(), Parties.get(), Salles.get()});
    Relations->SetInfoParGenre(Genres.get());
    Relations->InitialiserReferencement();
    for (const char* nom : {"C", "A", "B"}) {
      TypeProfesseur p{};
      p.Ident = Professeurs->GetIdentValide();
      p.Nom = QString::fromLatin1(nom);
      if (!Professeurs->CreerArticle(p)) std::abort();
    }
    Peupler(Groupes.get(), 4);
    Peupler(Classes.get(), 2);
    for (uint32_t classe : {1u, 1u, 2u}) {
      TypePartieDeClasse p{};
      p.Ident = Parties->GetIdentValide();
      p.Nom = QString::number(Parties->NombreArticles() + 1);
      p.NumeroClasse = classe;
      if (!Parties->CreerArticle(p)) std::abort();
    }
    Peupler(Salles.get(), 4);
  }
  uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine) {
    TypeRelationCoursRessource r = Relations->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return Creer(Relations.get(), r);
  }

  TTablesCours T;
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

}  // namespace

TEST_F(TRessourcesDeCours, ResourcesOfACourseAndItsSonsOnWeeks) {
  const uint32_t pere = T.NouveauCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t fils = T.Fils(pere, 0, 2);
  Lien(pere, Salle, 3, {1, 2});
  Lien(pere, Professeur, 2, {5});
  Lien(pere, Classe, 1, {1});
  Lien(pere, Salle, 1, {});
  Lien(fils, Groupe, 4, {2});
  Lien(fils, Salle, 3, {2});
  struct Cas {
    TypeDomaine Domaine;
    bool AussiVide, Tous;
    V Salles, Professeurs, Groupes, Classes;
  };
  const Cas cas[] = {
      {{1}, false, false, {3}, {}, {}, {1}},
      {{2}, false, false, {3}, {}, {4}, {}},
      {{1, 5}, false, false, {3}, {2}, {}, {1}},
      {{}, false, false, {}, {}, {}, {}},
      {{}, true, false, {1}, {}, {}, {}},
      {{9}, false, true, {1, 3}, {2}, {4}, {1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Domaine.Compter());
    TypeTableauDeRessources r;
    ParcourirRessourcesDeCoursSurDomaine(Relations.get(), pere, &AjouterRessourceVisitee, &r, c.Domaine, c.AussiVide,
                                         c.Tous);
    EXPECT_EQ(r[Salle].Items(), c.Salles);
    EXPECT_EQ(r[Professeur].Items(), c.Professeurs);
    EXPECT_EQ(r[Groupe].Items(), c.Groupes);
    EXPECT_EQ(r[Classe].Items(), c.Classes);
  }
  // One kind, for the current course.
  T.Cours->AccederParNumero(pere);
  TypeTableauDeRessources salles;
  ParcourirRessourcesDuGenreDeCoursCourantSurDomaine(Salle, &AjouterRessourceVisitee, &salles, {1, 2}, false, true,
                                                     Relations.get());
  EXPECT_EQ(salles[Salle].Items(), (V{1, 3}));
  EXPECT_EQ(salles[Groupe].Items(), V{});
  TypeTableauDeRessources r;
  RemplirRessourcesDuCours(Relations.get(), pere, {1, 2, 5}, r);
  EXPECT_EQ(r[Salle].Items(), (V{3}));
  EXPECT_EQ(r[Groupe].Items(), (V{4}));
  // A visitor that answers true stops the walk.
  int visites = 0;
  EXPECT_TRUE(ParcourirRessourcesDeCoursSurDomaine(
      Relations.get(), pere,
      [](const TypeRessourceVisitee& v) {
        ++*static_cast<int*>(v.Donnees);
        return true;
      },
      &visites, {1, 2, 5}));
  EXPECT_EQ(visites, 1);
  // The resource's table is on the resource during the visit, restored after.
  Salles->AccederParNumero(4);
  ParcourirRessourcesDeCoursSurDomaine(
      Relations.get(), fils,
      [](const TypeRessourceVisitee& v) {
        EXPECT_EQ((*v.Tables)[v.Genre]->NumeroArticleCourant(), v.Numero);
        return false;
      },
      nullptr, {2});
  EXPECT_EQ(Salles->NumeroArticleCourant(), 4u);
}

TEST_F(TRessourcesDeCours, RanksByNameAndLinkedResources) {
  const TypeTablesRessources tables = TablesRessourcesDeRelations(Relations.get());
  TypeTableauDeRessources r;
  TableauIndicesDepuisTableau({1, 3, 99}, r[Professeur]);
  TableauIndicesDepuisTableau({2, 1}, r[Classe]);  // not sorted: ranks are added sorted
  TableauDeRessourcesEnRangsParNom(tables, r);
  EXPECT_EQ(r[Professeur].Items(), (V{0, 2, 3}));  // "C" is third, "B" second, 99 no article
  EXPECT_EQ(r[Classe].Items(), (V{1, 2}));
  EXPECT_EQ(r[Salle].Items(), V{});

  TypeTableauDeRessources rangs;
  Professeurs->AccederParNumero(2);
  AjouterRangArticleCourant(TypeRessourceVisitee{&rangs, Professeur, 0, &tables});
  EXPECT_EQ(rangs[Professeur].Items(), (V{1}));

  // A class takes its parts with it; a part takes its class.
  TypeTableauDeRessources e;
  TableauIndicesDepuisTableau({1, 2}, e[Classe]);
  TableauIndicesDepuisTableau({1, 2, 3}, e[PartieDivision]);
  Classes->AccederParNumero(1);
  EnleverRessourcesLiees(TypeRessourceVisitee{&e, Classe, 1, &tables});
  EXPECT_EQ(e[Classe].Items(), (V{2}));
  EXPECT_EQ(e[PartieDivision].Items(), (V{3}));
  Parties->AccederParNumero(3);
  EnleverRessourcesLiees(TypeRessourceVisitee{&e, PartieDivision, 3, &tables});
  EXPECT_EQ(e[Classe].Items(), V{});
  EXPECT_EQ(e[PartieDivision].Items(), V{});
}

TEST(RessourcesDeCours, WithoutCurrentBaseNothingIsVisited) {
  const uint32_t rang = RangBaseCourante();
  TBaseXiKVO* avant = BaseXiCourante();
  auto fin = Finally([&] {
    if (rang < cNombreBasesXiKVO) GBasesXiKVO[rang] = avant;
  });
  if (rang < cNombreBasesXiKVO) GBasesXiKVO[rang] = nullptr;
  TypeTableauDeRessources r;
  RemplirRessourcesDuCours(1, {1}, r);
  RemplirRessourcesDuCoursCourant({1}, r);
  TableauIndicesDepuisTableau({4}, r[Salle]);
  TableauDeRessourcesEnRangsParNom(r);
  EXPECT_EQ(r[Salle].Items(), (V{0}));
  EXPECT_EQ(r[Professeur].Items(), V{});
}
