#include "data/objects/RequetesRelationPartiesDeClasse.h"

#include <gtest/gtest.h>

#include "data/objects/RequetesRelationRessourceEleve.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using S = TypeStatutCours;

// Class 3A with the parts Grp1 and Grp2 of one partition and Lat and Esp of
// another; class 3B with a part of its own. A course of the whole 3A sits
// on Tuesday places 12-13 of every week.
class RequetesRelationPartiesDeClasseTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    Classe = NouvelleClasse(QStringLiteral("3A"));
    Grp1 = NouvellePartie(QStringLiteral("Grp1"), Classe);
    Grp2 = NouvellePartie(QStringLiteral("Grp2"), Classe);
    Lat = NouvellePartie(QStringLiteral("Lat"), Classe);
    Esp = NouvellePartie(QStringLiteral("Esp"), Classe);
    Classe2 = NouvelleClasse(QStringLiteral("3B"));
    Autre = NouvellePartie(QStringLiteral("3B g1"), Classe2);
    CoursClasse = Cours(12, 2, E::Pose);
    Relation(CoursClasse, G::Classe, Classe);
  }
  uint32_t NouvelleClasse(const QString& ANom) {
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = ANom;
    return Creer(B->FClasse, k);
  }
  uint32_t NouvellePartie(const QString& ANom, uint32_t AClasse) {
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    return Creer(B->FPartieDeClasse, p);
  }
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, E AEtat, S AStatut = S::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.DomaineCours = DomaineComplet;
    c.DomainePotentiel = DomaineComplet;
    return Creer(B->FCours, c);
  }
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, TypeDomaine ADomaine = DomaineComplet) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return Creer(B->FRelationCoursRessource, r);
  }
  uint32_t Groupe(std::initializer_list<uint32_t> AParties) {
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QStringLiteral("G%1").arg(++FGroupes);
    const uint32_t groupe = Creer(B->FGroupe, g);
    for (uint32_t p : AParties) {
      TypeRelationGroupeComposante r = B->FRelationGroupeComposante->NouvelArticle();
      r.NumeroGroupe = groupe;
      r.GenreComposante = G::PartieDivision;
      r.NumeroComposante = p;
      Creer(B->FRelationGroupeComposante, r);
    }
    return groupe;
  }
  bool Impossible(uint32_t AP1, uint32_t AP2) { return R()->LeLienEntreLesPartiesNEstPasPossible(AP1, AP2); }
  TCardinalDynArray Interdisants(uint32_t AP1, uint32_t AP2) {
    return R()->NumerosCoursInterdisantLiensEntresParties(AP1, AP2);
  }
  TRequetesRelationPartiesDeClasse* R() { return B->FRequetesRelationPartiesDeClasse; }
  uint32_t Classe = 0, Grp1 = 0, Grp2 = 0, Lat = 0, Esp = 0, Classe2 = 0, Autre = 0, CoursClasse = 0;
  int FGroupes = 0;
};

TEST_F(RequetesRelationPartiesDeClasseTest, PartsOfACommonGroup) {
  EXPECT_FALSE(Impossible(Grp1, Lat));
  Groupe({Grp1, Lat});  // no course at all
  EXPECT_TRUE(Impossible(Grp1, Lat));
  EXPECT_TRUE(Impossible(Lat, Grp1));
  EXPECT_TRUE(Interdisants(Grp1, Lat).empty());  // groups are not looked at there
  EXPECT_FALSE(Impossible(Grp1, Grp1));           // a part with itself
  EXPECT_FALSE(Impossible(Grp2, Lat));
}

// Lat's course at the time of the whole class's course, by its state and
// status; and the same course against a part of another class.
TEST_F(RequetesRelationPartiesDeClasseTest, ACourseAtTheTimeOfTheClassOrOfThePart) {
  struct Cas {
    const char* quoi;
    uint32_t place;
    E etat;
    S statut;
    bool interdit;
  };
  const Cas cas[] = {
      {"placed at the class's time", 13, E::Pose, S::EnseignementNormal, true},
      {"locked at the class's time", 12, E::Impose, S::EnseignementNormal, true},
      {"to place", 12, E::APoser, S::EnseignementNormal, false},
      {"failed", 12, E::EnEchec, S::EnseignementNormal, false},
      {"placed at another time", 14, E::Pose, S::EnseignementNormal, false},
      {"a substitute", 12, E::Pose, S::EnseignementRemplacement, false},
      {"cancelled", 12, E::Pose, S::EnseignementAnnule, false},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = Cours(c.place, 1, c.etat, c.statut);
    const uint32_t relation = Relation(cours, G::PartieDivision, Lat);
    EXPECT_EQ(c.interdit, Impossible(Grp1, Lat)) << c.quoi;
    EXPECT_EQ(c.interdit ? TCardinalDynArray{cours} : TCardinalDynArray{}, Interdisants(Grp1, Lat)) << c.quoi;
    EXPECT_FALSE(Impossible(Autre, Lat)) << c.quoi;  // 3B has nothing at that time
    B->FRelationCoursRessource->DetruireArticle(relation);
  }
}

TEST_F(RequetesRelationPartiesDeClasseTest, ACourseAtTheTimeOfTheOtherPartsCourse) {
  const uint32_t grp1 = Cours(30, 2, E::Pose);
  Relation(grp1, G::PartieDivision, Grp1);
  const uint32_t lat = Cours(31, 1, E::Pose);
  Relation(lat, G::PartieDivision, Lat, TypeDomaine{1, 2, 3});
  EXPECT_TRUE(Impossible(Grp1, Lat));
  EXPECT_EQ(TCardinalDynArray{lat}, Interdisants(Grp1, Lat));
  EXPECT_TRUE(Impossible(Lat, Grp1));
  EXPECT_EQ(TCardinalDynArray{grp1}, Interdisants(Lat, Grp1));
  EXPECT_FALSE(Impossible(Esp, Lat));
  // the weeks that meet are those of the relation and of the course
  TypeCours c = B->FCours->Get(grp1);
  c.DomaineCours = TypeDomaine{4, 5};
  ASSERT_TRUE(B->FCours->ModifierArticle(grp1, c));
  EXPECT_FALSE(Impossible(Grp1, Lat));
}

TEST_F(RequetesRelationPartiesDeClasseTest, SharedCourses) {
  const uint32_t commun = Cours(40, 1, E::APoser);  // shared, even unplaced
  Relation(commun, G::PartieDivision, Esp);
  const uint32_t esp = Relation(commun, G::PartieDivision, Lat);
  EXPECT_TRUE(Impossible(Esp, Lat));
  EXPECT_EQ(TCardinalDynArray{commun}, Interdisants(Esp, Lat));
  // a relation without weeks forbids nothing by itself
  TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(esp);
  r.DomaineRelation = DomaineVide;
  ASSERT_TRUE(B->FRelationCoursRessource->ModifierArticle(esp, r));
  EXPECT_FALSE(Impossible(Esp, Lat));
  EXPECT_TRUE(Interdisants(Esp, Lat).empty());
}

// A father at the class's time with two children of its own time: the
// father forbids nothing by its place, a child does, and a child forbids
// the link with the part of a neighbouring brother.
TEST_F(RequetesRelationPartiesDeClasseTest, FatherAndChildCourses) {
  const uint32_t pere = Cours(12, 2, E::Pose, S::EnseignementNormal, TypeParenteCours::CoursPere);
  Relation(pere, G::PartieDivision, Lat);
  EXPECT_FALSE(Impossible(Grp1, Lat));
  const uint32_t fils1 = Cours(0, 1, E::APoser, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const uint32_t fils2 = Cours(0, 1, E::APoser, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const uint32_t lat = Relation(fils1, G::PartieDivision, Lat);
  Relation(fils2, G::PartieDivision, Esp);
  EXPECT_TRUE(Impossible(Esp, Lat));  // brothers side by side
  EXPECT_EQ(TCardinalDynArray{fils1}, Interdisants(Esp, Lat));
  EXPECT_FALSE(Impossible(Grp2, Lat));  // a child's own state: not placed
  TypeCours c = B->FCours->Get(fils1);
  c.Etat = E::Pose;
  ASSERT_TRUE(B->FCours->ModifierArticle(fils1, c));
  EXPECT_TRUE(Impossible(Grp2, Lat));  // placed at 12 within its father, the class's time
  EXPECT_EQ(TCardinalDynArray{fils1}, Interdisants(Grp2, Lat));
  B->FRelationCoursRessource->DetruireArticle(lat);
  EXPECT_FALSE(Impossible(Grp2, Lat));
}

TEST_F(RequetesRelationPartiesDeClasseTest, MissingParts) {
  const uint32_t cours = Cours(12, 1, E::Pose);
  Relation(cours, G::PartieDivision, Lat);
  EXPECT_FALSE(Impossible(999, Lat));
  EXPECT_FALSE(Impossible(Lat, 999));
  EXPECT_TRUE(Interdisants(999, Lat).empty());
}

class RequetesRelationRessourceEleveTest : public RequetesRelationPartiesDeClasseTest {
 protected:
  uint32_t Eleve(const QString& ANom, std::initializer_list<std::pair<G, uint32_t>> AMembre) {
    TypeEleve e = B->FEleve->NouvelArticle();
    e.Nom = ANom;
    const uint32_t eleve = Creer(B->FEleve, e);
    for (auto [genre, ressource] : AMembre) {
      TypeRelationRessourceEleve r = B->FRelationRessourceEleve->NouvelArticle();
      r.GenreRessource = genre;
      r.NumeroRessource = ressource;
      r.NumeroEleve = eleve;
      Creer(B->FRelationRessourceEleve, r);
    }
    return eleve;
  }
  bool Ajoutable(uint32_t AEleve, uint32_t APartie) {
    return B->FRequetesRelationRessourceEleve->LElevePeutEtreAjouteDansPartie(AEleve, APartie);
  }
};

TEST_F(RequetesRelationRessourceEleveTest, APupilIntoAPart) {
  Groupe({Grp1, Lat});
  const uint32_t eleve = Eleve(QStringLiteral("Dupont"), {{G::Classe, Classe}, {G::PartieDivision, Grp1}});
  const uint32_t autre = Eleve(QStringLiteral("Martin"), {{G::Classe, Classe2}});
  const uint32_t sansClasse = Eleve(QStringLiteral("Durand"), {});
  struct Cas {
    const char* quoi;
    uint32_t eleve, partie;
    bool attendu;
  };
  const Cas cas[] = {
      {"a part linkable with his", eleve, Esp, true},
      {"a part that makes a group with his", eleve, Lat, false},
      {"the part he is in already", eleve, Grp1, true},
      {"a part of another class", eleve, Autre, false},
      {"a pupil of another class", autre, Esp, false},
      {"the part of his class", autre, Autre, true},
      {"a pupil in no class", sansClasse, Esp, false},
      {"a missing part", eleve, 999, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.attendu, Ajoutable(c.eleve, c.partie)) << c.quoi;
}

}  // namespace
}  // namespace kvo
