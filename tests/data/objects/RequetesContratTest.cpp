#include "data/objects/RequetesContrat.h"

#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "data/objects/RequetesStructuresVUV.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;

// The empty contract and contracts "1", "2" and "3"; VUV divisions and
// classes tied to them.
class RequetesContratTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    Vide = Contrat(QString());
    B->FContrat->SetNumeroArticleVide(Vide);
    C1 = Contrat(QStringLiteral("1"));
    C2 = Contrat(QStringLiteral("2"));
    C3 = Contrat(QStringLiteral("3"));
  }
  uint32_t Contrat(const QString& ACode) {
    TypeContrat c = B->FContrat->NouvelArticle();
    c.Code = ACode;
    c.LabelCourt = QStringLiteral("C") + ACode;
    return Creer(B->FContrat, c);
  }
  uint32_t Division(const QString& ANom, uint32_t AContrat, bool APartie = false, uint32_t AEffectif = 0) {
    TypeDivisionVUV d = B->FDivisionVUV->NouvelArticle();
    d.Nom = ANom;
    d.NumeroContrat = AContrat;
    d.Partie = APartie;
    d.Effectif = AEffectif;
    return Creer(B->FDivisionVUV, d);
  }
  uint32_t Classe(const QString& ANom, uint32_t ADivision) {
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = ANom;
    k.NumeroDivisionVUV = ADivision;
    return Creer(B->FClasse, k);
  }
  uint32_t Partie(const QString& ANom, uint32_t AClasse) {
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    return Creer(B->FPartieDeClasse, p);
  }
  // A group of those classes (and parts) naming that contract.
  uint32_t Groupe(uint32_t AContrat, std::initializer_list<uint32_t> AClasses,
                  std::initializer_list<uint32_t> AParties = {}) {
    TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QStringLiteral("G%1").arg(++FGroupes);
    g.NumeroContrat = AContrat;
    const uint32_t groupe = Creer(B->FGroupe, g);
    const auto composante = [&](G AGenre, uint32_t ANumero) {
      TypeRelationGroupeComposante r = B->FRelationGroupeComposante->NouvelArticle();
      r.NumeroGroupe = groupe;
      r.GenreComposante = AGenre;
      r.NumeroComposante = ANumero;
      Creer(B->FRelationGroupeComposante, r);
    };
    for (uint32_t c : AClasses) composante(G::Classe, c);
    for (uint32_t p : AParties) composante(G::PartieDivision, p);
    return groupe;
  }
  TRequetesContrat* R() { return B->FRequetesContrat; }
  uint32_t Vide = 0, C1 = 0, C2 = 0, C3 = 0;
  int FGroupes = 0;
};

TEST_F(RequetesContratTest, GroupContractAgainstItsClasses) {
  const uint32_t a1 = Classe(QStringLiteral("3A"), Division(QStringLiteral("3A"), C1));
  const uint32_t b1 = Classe(QStringLiteral("3B"), Division(QStringLiteral("3B"), C1));
  const uint32_t c2 = Classe(QStringLiteral("3C"), Division(QStringLiteral("3C"), C2));
  const uint32_t d3 = Classe(QStringLiteral("3D"), Division(QStringLiteral("3D"), C3));
  const uint32_t e3 = Classe(QStringLiteral("3E"), Division(QStringLiteral("3E"), C3));
  const uint32_t sansDivision = Classe(QStringLiteral("3F"), 0);
  const uint32_t divisionPerdue = Classe(QStringLiteral("3G"), 999);
  struct Cas {
    const char* quoi;
    uint32_t groupe;
    bool valide, modifiable;
    uint32_t ok;
  };
  const Cas cas[] = {
      {"classes of contract 1, group 1", Groupe(C1, {a1, b1}), true, false, C1},
      {"through a part of the class", Groupe(C1, {a1}, {Partie(QStringLiteral("3B g1"), b1)}), true, false, C1},
      {"classes of contract 1, group 2", Groupe(C2, {a1, b1}), false, false, C1},
      {"classes that disagree", Groupe(C1, {a1, c2}), false, false, Vide},
      {"classes of contract 3, group 1", Groupe(C1, {d3, e3}), true, true, C3},
      {"classes of contract 3, group 3", Groupe(C3, {d3, e3}), true, true, C3},
      {"a class without VUV division", Groupe(C1, {a1, sansDivision}), false, false, Vide},
      {"a division that cannot be read is passed over", Groupe(C1, {divisionPerdue, a1}), true, false, C1},
      {"the group names the empty contract", Groupe(Vide, {a1, b1}), false, false, C1},
      {"the empty contract with classes of contract 3", Groupe(Vide, {d3}), false, false, C3},
      {"no class: agreement on nothing", Groupe(C1, {}), false, false, Vide},
  };
  for (const Cas& c : cas) {
    uint32_t ok = 12345;
    EXPECT_EQ(c.valide, R()->LeContratDuGroupeNumeroEstValide(c.groupe, ok)) << c.quoi;
    EXPECT_EQ(c.ok, ok) << c.quoi;
    EXPECT_EQ(c.modifiable, R()->LeContratDuGroupeNumeroEstModifiable(c.groupe)) << c.quoi;
  }
  uint32_t ok = 12345;
  EXPECT_FALSE(R()->LeContratDuGroupeNumeroEstValide(999, ok));
  EXPECT_EQ(12345u, ok);  // a missing group leaves it
  EXPECT_FALSE(R()->LeContratDuGroupeNumeroEstModifiable(999));
}

TEST_F(RequetesContratTest, WithoutAContractOfCode3NothingIsModifiable) {
  const uint32_t sans3 = Classe(QStringLiteral("4A"), Division(QStringLiteral("4A"), C3));
  const uint32_t g = Groupe(C1, {sans3});
  TypeContrat c = B->FContrat->Get(C3);
  c.Code = QStringLiteral("9");  // the table has no contract of code "3" now
  ASSERT_TRUE(B->FContrat->ModifierArticle(C3, c));
  uint32_t ok = 0;
  EXPECT_FALSE(R()->LeContratDuGroupeNumeroEstValide(g, ok));
  EXPECT_EQ(C3, ok);
  EXPECT_FALSE(R()->LeContratDuGroupeNumeroEstModifiable(g));
}

TEST_F(RequetesContratTest, AClassThatNoLongerExistsRaises) {
  const uint32_t g = Groupe(C1, {}, {999});  // a part that names no class
  uint32_t ok = 0;
  EXPECT_THROW(R()->LeContratDuGroupeNumeroEstValide(g, ok), EExceptionArticleInexistant);
}

// A division of 3 parts and a VUV group whose pupils are in that division
// or another one; today is 1 December 2026.
class RequetesStructuresVUVTest : public RequetesContratTest {
 protected:
  uint32_t PartieVUV(uint32_t ADivision, uint32_t AEffectif) {
    const uint32_t p = Division(QStringLiteral("P%1").arg(++FParties), Vide, true, AEffectif);
    TypeRelationGroupeDivisionVUV r = B->FRelationGroupeDivisionVUV->NouvelArticle();
    r.GenreRelationRessourceVUV = TypeGenreRelationRessourceVUV::tgr_ClassePartie;
    r.NumeroGroupe = ADivision;
    r.NumeroDivision = p;
    Creer(B->FRelationGroupeDivisionVUV, r);
    return p;
  }
  uint32_t EleveVUV(uint32_t AGroupe, uint32_t ADivision, TDateTime ASortie = TDateTime()) {
    TypeEleveVUV e = B->FEleveVUV->NouvelArticle();
    e.Nom = QStringLiteral("E%1").arg(++FEleves);
    e.NumeroDivision = ADivision;
    e.DateSortieEtablissement = ASortie;
    const uint32_t eleve = Creer(B->FEleveVUV, e);
    TypeRelationGroupeEleveVUV r = B->FRelationGroupeEleveVUV->NouvelArticle();
    r.NumeroEleveVUV = eleve;
    r.NumeroGroupeVUV = AGroupe;
    Creer(B->FRelationGroupeEleveVUV, r);
    return eleve;
  }
  uint32_t GroupeVUV() {
    TypeGroupeVUV g = B->FGroupeVUV->NouvelArticle();
    g.Nom = QStringLiteral("GV%1").arg(++FGroupes);
    return Creer(B->FGroupeVUV, g);
  }
  TRequetesStructuresVUV* S() { return B->FRequetesStructuresVUV; }
  THorlogeFigee FHorloge{EncodeDate(2026, 12, 1)};
  int FParties = 0, FEleves = 0;
};

TEST_F(RequetesStructuresVUVTest, HeadCountOfAPart) {
  const uint32_t division = Division(QStringLiteral("4B"), C1), autre = Division(QStringLiteral("4C"), C1);
  const uint32_t douze = PartieVUV(division, 12), vide = PartieVUV(division, 0);
  const uint32_t orpheline = Division(QStringLiteral("sans division"), Vide, true, 0);
  const uint32_t groupe = GroupeVUV();
  EleveVUV(groupe, division);
  EleveVUV(groupe, division);
  EleveVUV(groupe, division, EncodeDate(2026, 12, 1));  // leaves today: still there
  EleveVUV(groupe, division, EncodeDate(2026, 11, 30));  // left yesterday
  EleveVUV(groupe, autre);
  const uint32_t sansDivision = GroupeVUV();
  EleveVUV(sansDivision, 0);
  struct Cas {
    const char* quoi;
    uint32_t partie, groupe, attendu;
  };
  const Cas cas[] = {
      {"its own head count", douze, groupe, 12},
      {"its own head count without group", douze, 0, 12},
      {"counted in the group", vide, groupe, 3},
      {"no group to count in", vide, 0, 0},
      {"a whole division is no part", division, groupe, 0},
      {"a missing part", 999, groupe, 0},
      {"a missing group", vide, 999, 0},
      {"a part of no division counts nobody", orpheline, sansDivision, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.attendu, S()->EffectifDePartieVUVNumero(c.partie, c.groupe)) << c.quoi;
}

}  // namespace
}  // namespace kvo
