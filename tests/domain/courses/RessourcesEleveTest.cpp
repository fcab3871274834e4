#include "domain/courses/RessourcesEleve.h"

#include "core/tables/XiCourant.h"
#include "tests/domain/facades/EssaiRoutines.h"

namespace kvotest {

using namespace kvo;
using V = TCardinalDynArray;

class TRessourcesEleve : public TEssaiFacade {
 protected:
  uint32_t Lien(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r{};
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    return Creer(B->FRelationRessourceEleve, r);
  }
  uint32_t Classe(const QString& ANom) {
    TypeClasse c = B->FClasse->NouvelArticle();
    c.Nom = ANom;
    return Creer(B->FClasse, c);
  }
  uint32_t Eleve(const QString& ANom) {
    TypeEleve e = B->FEleve->NouvelArticle();
    e.Nom = ANom;
    return Creer(B->FEleve, e);
  }
};

TEST_F(TRessourcesEleve, ChercherRelationRessourceElevePositionsOnTheLinkOfThatKind) {
  const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
  Lien(TypeGenreRessource::PartieDivision, 3, e1);
  const uint32_t classe = Lien(TypeGenreRessource::Classe, 2, e1);
  Lien(TypeGenreRessource::Classe, 1, e2);
  ChercherRelationRessourceEleve(TypeGenreRessource::Classe, e1);
  EXPECT_GT(XiResultatDerniereOperation(), 0);
  EXPECT_EQ(B->FRelationRessourceEleve->NumeroArticleCourant(), classe);
  ChercherRelationRessourceEleve(TypeGenreRessource::Groupe, e1);
  EXPECT_EQ(XiResultatDerniereOperation(), 0);
  ChercherRelationRessourceEleve(TypeGenreRessource::Classe, 9);
  EXPECT_EQ(XiResultatDerniereOperation(), 0);
  BaseOuverte(false);
  ChercherRelationRessourceEleve(TypeGenreRessource::Classe, e1);
  EXPECT_EQ(XiResultatDerniereOperation(), 0);
  BaseOuverte(true);
}

// Each class link of the current pupil with its class current, until the
// callback answers true; the current articles come back, even on a raise.
TEST_F(TRessourcesEleve, PourChaqueClasseDeLEleveCourant) {
  const uint32_t c1 = Classe("6A"), c2 = Classe("6B"), c3 = Classe("6C");
  const uint32_t e = Eleve("A");
  Lien(TypeGenreRessource::Classe, c2, e);
  Lien(TypeGenreRessource::PartieDivision, 1, e);
  Lien(TypeGenreRessource::Classe, c1, e);
  Lien(TypeGenreRessource::Classe, c3, Eleve("B"));
  B->FClasse->AccederParNumero(c3);
  EXPECT_FALSE(PourChaqueClasseDeLEleveCourant(nullptr, [](void*) { return true; })) << "no current pupil";
  B->FEleve->AccederParNumero(e);
  V vues;
  EXPECT_FALSE(PourChaqueClasseDeLEleveCourant(&vues, [&](void* AData) {
    EXPECT_EQ(B->FRelationRessourceEleve->ArticleCourant().NumeroRessource, B->FClasse->NumeroArticleCourant());
    static_cast<V*>(AData)->push_back(B->FClasse->NumeroArticleCourant());
    return false;
  }));
  EXPECT_EQ(vues, (V{c1, c2}));
  EXPECT_TRUE(PourChaqueClasseDeLEleveCourant(nullptr, [](void*) { return true; }));
  EXPECT_THROW(PourChaqueClasseDeLEleveCourant(nullptr, [](void*) -> bool { throw std::bad_alloc(); }),
               std::bad_alloc);
  EXPECT_EQ(B->FClasse->NumeroArticleCourant(), c3);
  EXPECT_EQ(B->FRelationRessourceEleve->NumeroArticleCourant(), 0u);
}

}  // namespace kvotest
