#include "data/objects/RequetesVisuRessource.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {
namespace {

using P = TypeNomEtPrenomProfesseur;

class RequetesVisuRessourceTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Classe(const char* ANom, uint32_t AEffectif = 0) {
    TypeClasse c = B->FClasse->NouvelArticle();
    c.Nom = QString::fromUtf8(ANom);
    c.Effectif = AEffectif;
    return Creer(B->FClasse, c);
  }
  void TearDown() override { Fonctionnalites() = FAvant; }
  TypeFonctionnalites FAvant = Fonctionnalites();
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  TRequetesVisuRessource* V() { return B->FRequetesVisuRessource; }
};

TEST_F(RequetesVisuRessourceTest, ClassesPartsAndJoinedNames) {
  const uint32_t b3 = Classe("3B", 0);
  const uint32_t a3 = Classe("3A", 28);
  EXPECT_EQ(V()->StrEffectifClasse(b3), "-");
  EXPECT_EQ(V()->StrEffectifClasse(a3), "28");
  EXPECT_EQ(V()->StrEffectifClasse(999), "");
  const uint32_t numeros[] = {b3, a3};
  EXPECT_EQ(V()->StrNomsClasses(numeros, ", "), "3B, 3A");
  EXPECT_EQ(V()->StrNomsClassesParNom(numeros, ", "), "3A, 3B");
  const uint32_t avecVide[] = {999, a3};
  EXPECT_EQ(V()->StrNomsClasses(avecVide, ", "), "3A");  // an empty first name takes no separator

  TypePartition pa = B->FPartition->NouvelArticle();
  pa.Nom = QStringLiteral("Langues");
  pa.NumeroClasse = a3;
  const uint32_t npa = Creer(B->FPartition, pa);
  TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.Nom = QStringLiteral("P1");
  pc.NumeroClasse = a3;
  pc.NumeroPartition = npa;
  const uint32_t npc = Creer(B->FPartieDeClasse, pc);
  using C = TypeChainePartieDeClasse;
  EXPECT_EQ(V()->StrNomPartieDeClasse(npc, C::Partie_ClassePartitionNom), "<3A> <Langues> P1");
  EXPECT_EQ(V()->StrNomPartieDeClasse(npc, C::Partie_ClasseNom), "<3A> P1");
  EXPECT_EQ(V()->StrNomPartieDeClasse(npc, C::Partie_PartitionNom), "<Langues> P1");
  EXPECT_EQ(V()->StrNomPartieDeClasse(npc, C::Partie_Nom), "P1");
  EXPECT_EQ(V()->StrNomPartition(npa, TypeChainePartition::Partition_ClasseNom), "<3A> Langues");
  EXPECT_EQ(V()->StrNomRessourceDuGenre(TypeGenreRessource::PartieDivision, npc, P::Prof_Nom, C::Partie_Nom), "P1");
  EXPECT_EQ(V()->StrNomRessourceDuGenre(TypeGenreRessourceEx::greClasse, a3, P::Prof_Nom, C::Partie_Nom), "3A");
  EXPECT_EQ(TRequetesVisuRessource::StrGenre(static_cast<TypeGenreRessource>(9)), "???");
}

TEST_F(RequetesVisuRessourceTest, TeacherLayouts) {
  TypeCivilite c = B->FCivilite->NouvelArticle();
  c.Nom = QStringLiteral("M.");
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  p.Prenom = QStringLiteral("paul");
  p.NumeroCivilite = Creer(B->FCivilite, c);
  const uint32_t np = Creer(B->FProfesseur, p);
  struct Cas {
    P Mode;
    const char* SansCivilite;
    const char* AvecCivilite;
  } const cas[] = {
      {P::Prof_Nom, "Martin", "Martin"},
      {P::Prof_Prenom, "paul", "paul"},
      {P::Prof_Nom_Prenom, "Martin paul", "Martin paul"},
      {P::Prof_Nom_IPrenom, "Martin P.", "Martin P."},
      {P::Prof_INom_IPrenom, "", ""},
      {P::Prof_Civ_Nom_Prenom, "Martin paul", "M. Martin paul"},
      {P::Prof_Civ_Nom_IPrenom, "Martin P.", "M. Martin P."},
      {P::Prof_Civ_Nom, "Martin", "M. Martin"},
      {P::Prof_Prenom_Nom, "paul Martin", "paul Martin"},
      {P::Prof_Civ_Prenom_Nom, "paul Martin", "M. paul Martin"},
      {P::Prof_Nom_Prenom_Civ, "Martin paul", "Martin paul M."},
  };
  for (bool civilites : {false, true}) {
    Fonctionnalites().GestionCivilite = civilites;
    for (const Cas& k : cas)
      EXPECT_EQ(V()->StrNomEtPrenomProf(np, k.Mode), QString::fromUtf8(civilites ? k.AvecCivilite : k.SansCivilite))
          << int(k.Mode);
  }
  EXPECT_EQ(V()->StrNomEtPrenomProf(999, P::Prof_Nom), "");
  const uint32_t profs[] = {np, np};
  EXPECT_EQ(V()->StrNomsEtPrenomsProfs(profs, P::Prof_Nom, "/"), "Martin/Martin");
}

}  // namespace
}  // namespace kvo
