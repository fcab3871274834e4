#include "data/objects/RequetesPersonne.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"
#include "data/objects/BaseXiTav.h"

namespace kvo {
namespace {

class RequetesPersonneTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Departement(const char* ACode) {
    TypeDepartement d = B->FDepartement->NouvelArticle();
    d.Code = QString::fromLatin1(ACode);
    d.Libelle = QString::fromLatin1(ACode);
    return Creer(B->FDepartement, d);
  }
  uint32_t Ville(const char* ALibelle, uint32_t ADepartement) {
    TypeVille v = B->FVille->NouvelArticle();
    v.Libelle = QString::fromUtf8(ALibelle);
    v.NumeroDepartement = ADepartement;
    return Creer(B->FVille, v);
  }
  uint32_t Coordonnees(const char* AAdresse1, uint32_t AVille = 0, const char* ACodePostal = "",
                       const char* AAdresse2 = "") {
    TypeCoordonnees c = B->FCoordonnees->NouvelArticle();
    c.Adresse1 = QString::fromUtf8(AAdresse1);
    c.Adresse2 = QString::fromUtf8(AAdresse2);
    c.CodePostal = QString::fromUtf8(ACodePostal);
    c.NumeroVille = AVille;
    return Creer(B->FCoordonnees, c);
  }
  uint32_t Responsable(const char* ANom, const char* APrenoms, uint32_t ACoordonnees, uint32_t ACivilite = 0) {
    TypeResponsable r = B->FResponsable->NouvelArticle();
    r.Nom = QString::fromUtf8(ANom);
    r.Prenoms = QString::fromUtf8(APrenoms);
    r.NumeroCoordonnees = ACoordonnees;
    r.NumeroCivilite = ACivilite;
    return Creer(B->FResponsable, r);
  }
  Owned<TBaseXiTav> B{Create<TBaseXiTav>(0u)};
  TRequetesPersonne* P() { return B->FRequetesPersonne; }
};

TEST_F(RequetesPersonneTest, MissingContactRecordsReadAsTheDefaults) {
  const uint32_t r = Responsable("Sans", "Adresse", 0);
  const TypeInfosAdresse a = P()->InfosAdresseResponsable(r);
  EXPECT_TRUE(a.CourrierPapierAutorise);
  EXPECT_FALSE(a.AdressePrivee);
  EXPECT_EQ(a.NumeroVille, 0u);
  EXPECT_EQ(a.NumeroDepartement, 0u);
  EXPECT_TRUE(P()->ResponsableAccepteCourrier(r));
  EXPECT_FALSE(P()->ResponsableAccepteSMS(r));
  EXPECT_FALSE(P()->ResponsableAccepteEMail(r));
  const TypeInfosTelephone t = P()->InfosTelephoneResponsable(r);
  EXPECT_EQ(t.IndicatifTelPortable, B->FCoordonnees->IndicatifTelephoniqueDef());
  EXPECT_EQ(t.NumeroTelPortable, "");
  EXPECT_FALSE(P()->LeResponsableAUnTelephonePortableDefini(r));
  EXPECT_TRUE(P()->InfosAdresseProfesseur(999).CourrierPapierAutorise);  // nobody: the defaults too
}

TEST_F(RequetesPersonneTest, TownDepartmentAndListsByTown) {
  const uint32_t d = Departement("35");
  const uint32_t rennes = Ville("Rennes", d);
  const uint32_t c = Coordonnees("1 rue Haute", rennes, "35000");
  const uint32_t r1 = Responsable("Alpha", "A", c);
  const uint32_t r2 = Responsable("Beta", "B", 0);
  const uint32_t r3 = Responsable("Gamma", "C", Coordonnees("2 rue", 0));
  const TypeInfosAdresse a = P()->InfosAdresseResponsable(r1);
  EXPECT_EQ(a.Ville, "Rennes");
  EXPECT_EQ(a.NumeroDepartement, d);  // the town's, the record having none
  EXPECT_EQ(a.CodeDepartement, "35");
  EXPECT_EQ(a.CodePostal, "35000");
  EXPECT_EQ(P()->NumerosResponsableDeVilleNumero(rennes), (TCardinalDynArray{r1}));
  EXPECT_EQ(P()->NumerosResponsableDeVilleNumero(0), (TCardinalDynArray{r2, r3}));  // without contact too
  EXPECT_EQ(P()->NumerosResponsableDePaysNumero(0), (TCardinalDynArray{r1, r2, r3}));
  EXPECT_EQ(P()->NombreProfesseursReferencantsVilleNumero(rennes), 0u);
}

TEST_F(RequetesPersonneTest, DifferentAddressesCaseAccentsAndBlanksAside) {
  const uint32_t d = Departement("35");
  const uint32_t v1 = Ville("Rennes", d), v2 = Ville("Brest", d);
  struct Cas {
    const char* A1;
    uint32_t VilleA;
    const char* B1;
    const char* B2;
    const char* CPB;
    uint32_t VilleB;
    bool Differentes;
  } const cas[] = {
      {"1 Rue Élise", v1, " 1 rue elise ", "", "", 0, false},
      {"1 rue A", v1, "2 rue B", "", "", 0, true},
      {"1 rue A", v1, "", "", "", v2, true},      // empty first line: the town decides
      {"1 rue A", v1, "", "", "", v1, false},
      {"1 rue A", v1, "", "bât. C", "", 0, true},
      {"1 rue A", v1, "", "", "29000", 0, true},
  };
  for (const Cas& c : cas) {
    const uint32_t a = Responsable("A", c.A1, Coordonnees(c.A1, c.VilleA));
    const uint32_t b = Responsable("B", c.B1, Coordonnees(c.B1, c.VilleB, c.CPB, c.B2));
    EXPECT_EQ(P()->LesResponsablesOntDesAdressesDifferentes(a, b), c.Differentes) << c.B1 << "|" << c.B2;
  }
}

TEST_F(RequetesPersonneTest, GuardianByNameFirstNamesAndAddress) {
  const uint32_t a = Responsable("Dupont", "Jean", Coordonnees("1 rue A"), 1);
  const uint32_t b = Responsable("Dupont", "Jean", Coordonnees("2 rue B"), 1);
  Responsable("Dupont", "Jean", Coordonnees("2 rue B"), 2);
  EXPECT_EQ(P()->NumeroResponsableDeNomEtPrenomsAdresse("Dupont", "Jean", "2 rue B", 1), b);
  EXPECT_EQ(P()->NumeroResponsableDeNomEtPrenomsAdresse("Dupont", "Jean", "2 RUE B", 1), 0u);  // exact line
  EXPECT_EQ(P()->TrouverNumeroResponsableDeClePrimaire("Dupont", "Jean", "1 rue A", 1, false), a);
  // With accents: names and lines compared without case and accents.
  const uint32_t e = Responsable("Éric", "Hélène", Coordonnees("3 Allée des Pins"), 1);
  EXPECT_EQ(P()->TrouverNumeroResponsableDeClePrimaire("ERIC", "helene", "3 allee des pins", 1, true), e);
  EXPECT_EQ(P()->TrouverNumeroResponsableDeClePrimaire("Éric", "Hélène", "4 allée", 1, true), 0u);
  EXPECT_EQ(P()->TrouverNumeroResponsableDeClePrimaire("Éric", "Hélène", "3 allée des pins", 2, true), 0u);
}

}  // namespace
}  // namespace kvo

namespace kvo {
namespace {

class RequetesKVOPersonneTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Coordonnees(uint32_t AVille, const char* APortable = "", const char* AEmail = "") {
    TypeCoordonnees c = B->FCoordonnees->NouvelArticle();
    c.NumeroVille = AVille;
    c.TelephonePortable.Numero = QString::fromUtf8(APortable);
    c.EMail = QString::fromUtf8(AEmail);
    return Creer(B->FCoordonnees, c);
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
};

TEST_F(RequetesKVOPersonneTest, StaffCountsPresidentsAndParticipantsOfTheTown) {
  TypeVille v = B->FVille->NouvelArticle();
  v.Libelle = QStringLiteral("Vannes");
  const uint32_t ville = Creer(B->FVille, v);
  TypePersonnel p = B->FPersonnel->NouvelArticle();
  p.Nom = QStringLiteral("P");
  p.NumeroCoordonnees = Coordonnees(ville);
  Creer(B->FPersonnel, p);
  TypePresidentConseil pr = B->FPresidentConseil->NouvelArticle();
  pr.Nom = QStringLiteral("Pr");
  pr.NumeroCoordonnees = Coordonnees(ville);
  Creer(B->FPresidentConseil, pr);
  TypeAutreParticipantConseil a = B->FAutreParticipantConseil->NouvelArticle();
  a.Nom = QStringLiteral("A");
  a.NumeroCoordonnees = Coordonnees(ville);
  const uint32_t na = Creer(B->FAutreParticipantConseil, a);
  TRequetesKVOPersonne* k = B->FRequetesKVOPersonne;
  EXPECT_EQ(k->NombrePersonnelsDeVilleNumero(ville), 3u);
  EXPECT_EQ(B->FRequetesPersonne->NombrePersonnelsDeVilleNumero(ville), 1u);  // the shared object: staff only
  EXPECT_EQ(k->NumerosAutresParticipantsDeVilleNumero(ville), (TCardinalDynArray{na}));
  EXPECT_EQ(k->InfosAdresseAutreParticipantConseil(na).Ville, "Vannes");

  TypeEleve e = B->FEleve->NouvelArticle();
  e.Nom = QStringLiteral("E");
  e.NumeroCoordonnees = Coordonnees(ville, "  ", " a@b.fr ");
  const uint32_t ne = Creer(B->FEleve, e);
  EXPECT_FALSE(k->EleveAUnNumeroDePortable(ne));  // blanks only
  EXPECT_TRUE(k->EleveAUneAdresseMail(ne));
  EXPECT_TRUE(k->EleveAccepteCourrier(ne));
  EXPECT_EQ(k->NumerosEleveDeVilleNumero(ville), (TCardinalDynArray{ne}));
}

}  // namespace
}  // namespace kvo
