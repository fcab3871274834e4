#include "data/objects/RequetesVisuFamille.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

template <class Xi, class T>
uint32_t Creer(Xi* ATable, T AArticle) {
  AArticle.Ident = ATable->GetIdentValide();
  const uint32_t n = ATable->CreerArticle(AArticle);
  EXPECT_NE(n, 0u);
  return n;
}

TEST(RequetesVisuFamille, FamiliesOfAKindAndResourceKinds) {
  Owned<TXiFamille> familles(TXiFamille::CreerTableIndexee());
  Owned<TXiSousFamille> sous(TXiSousFamille::CreerTableIndexee(familles.get()));
  Owned<TRequetesVisuFamille> r(Create<TRequetesVisuFamille>(familles.get(), nullptr, sous.get()));
  auto famille = [&](const char* ANom, TypeGenreFamille AGenre) {
    TypeFamille f = familles->NouvelArticle();
    f.Nom = QString::fromUtf8(ANom);
    f.GenreFamille = AGenre;
    return Creer(familles.get(), f);
  };
  const uint32_t b = famille("Bêta", TypeGenreFamille::FamSalle);
  const uint32_t a = famille("Alpha", TypeGenreFamille::FamSalle);
  famille("Autre", TypeGenreFamille::FamClasse);
  Owned<TStringList> l(Create<TStringList>());
  r->RemplirListeFamilles(TypeGenreFamille::FamSalle, *l);
  ASSERT_EQ(l->Count(), 2);
  EXPECT_EQ(NumeroDeChoix(*l, 0), a);
  EXPECT_EQ(NumeroDeChoix(*l, 1), b);
  TypeSousFamille s = sous->NouvelArticle();
  s.Nom = QStringLiteral("Étage 1");
  s.NumeroFamille = a;
  EXPECT_EQ(r->NomSousFamille(Creer(sous.get(), s)), "Étage 1");
  EXPECT_EQ(r->NomSousFamille(999), "");

  using GF = TypeGenreFamille;
  using GR = TypeGenreRessource;
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleAGenreRessource(GF::FamMatiere), GR::Professeur);
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleAGenreRessource(GF::FamGroupe), GR::Groupe);
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleAGenreRessource(GF::FamSalle), GR::Salle);
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeGenreRessource(GR::PartieDivision), GF::FamProfesseur);
  EXPECT_EQ(TRequetesVisuFamille::GenreFamilleDeGenreRessource(GR::Classe), GF::FamClasse);
}

}  // namespace
}  // namespace kvo
