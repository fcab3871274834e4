#include "data/objects/RequetesEtablissement.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiTav.h"

namespace kvo {
namespace {

class RequetesEtablissementTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Ville(const char* ALibelle, const char* ACodeDepartement) {
    uint32_t d = 0;
    if (*ACodeDepartement) {
      TypeDepartement dep = B->FDepartement->NouvelArticle();
      dep.Code = QString::fromLatin1(ACodeDepartement);
      d = Creer(B->FDepartement, dep);
    }
    TypeVille v = B->FVille->NouvelArticle();
    v.Libelle = QString::fromUtf8(ALibelle);
    v.NumeroDepartement = d;
    return Creer(B->FVille, v);
  }
  uint32_t Etablissement(const char* ANom, const char* ASigle, const char* ARNE, uint32_t AVille,
                         const char* AEmail = "") {
    TypeCoordonnees c = B->FCoordonnees->NouvelArticle();
    c.NumeroVille = AVille;
    c.TelephoneFixe = QStringLiteral("0102030405");
    c.TelephonePortable.Numero = QStringLiteral("0607080910");
    c.AutreTelephone = QStringLiteral("fax");
    c.EMail = QString::fromUtf8(AEmail);
    TypeEtablissement e = B->FEtablissement->NouvelArticle();
    e.Nom = QString::fromUtf8(ANom);
    e.Sigle = QString::fromUtf8(ASigle);
    e.NumeroRNE = QString::fromUtf8(ARNE);
    e.NumeroCoordonnees = Creer(B->FCoordonnees, c);
    return Creer(B->FEtablissement, e);
  }
  uint32_t EtablissementBase(TypeRangEtablissement ARang, uint32_t AEtablissement, bool ASconet = false) {
    TypeEtablissementBase b = B->FEtablissementBase->NouvelArticle();
    b.Rang = ARang;
    b.NumeroEtablissement = AEtablissement;
    b.DateFichiersSconet = ASconet ? EncodeDate(2024, 9, 1) : TDateTime{};
    b.NumeroHebergement = QStringLiteral("H1");
    return Creer(B->FEtablissementBase, b);
  }
  Owned<TBaseXiTav> B{Create<TBaseXiTav>(0u)};
};

TEST_F(RequetesEtablissementTest, FormattedNamesAndPlaces) {
  const uint32_t e = Etablissement("Victor Hugo", "LGT", "0350001A", Ville("Rennes", "35"));
  TRequetesVisuEtablissement* v = B->FRequetesVisuEtablissement;
  EXPECT_EQ(v->StrNomFormate(e, true, true), "0350001A - LGT Victor Hugo - Rennes");
  EXPECT_EQ(v->StrNomFormate(e, false, false), "LGT Victor Hugo");
  const uint32_t seul = Etablissement("Jean Moulin", "", "", 0);
  EXPECT_EQ(v->StrNomFormate(seul, true, true), "Jean Moulin");
  EXPECT_EQ(v->StrNomEtCodeDepartement(e), "Victor Hugo (35)");
  EXPECT_EQ(v->StrNomEtCodeDepartement(seul), "Jean Moulin");
  EXPECT_EQ(v->StrDepartementNomEtVille(e), "35-Victor Hugo (Rennes)");
  EXPECT_EQ(v->StrDepartementNomEtVille(seul), "-Jean Moulin");
  EXPECT_EQ(v->StrVilleEtDepartement(e), "Rennes(35)");
  EXPECT_EQ(v->StrVilleEtDepartement(seul), "()");
  EXPECT_EQ(v->StrNomSimple(999), "");
  EXPECT_EQ(v->StrVilleEtDepartement(999), "");
}

TEST_F(RequetesEtablissementTest, ContactDetailsAndLookUps) {
  const uint32_t rennes = Ville("Rennes", "35");
  const uint32_t e = Etablissement("Victor Hugo", "", "0350001A", rennes);
  TRequetesEtablissement* r = B->FRequetesEtablissement;
  const TypeCoordonneesEtablissement c = r->GetCoordonnees(e);
  EXPECT_EQ(c.TelSecretariat, "0102030405");
  EXPECT_EQ(c.TelScolarite, "0607080910");
  EXPECT_EQ(c.Fax, "fax");
  EXPECT_EQ(r->InfosTelephone(e).TelScolarite, "0607080910");
  EXPECT_EQ(r->NumerosEtablissementsDeVilleNumero(rennes), (TCardinalDynArray{e}));
  EXPECT_EQ(r->NombreEtablissementsDeVilleNumero(rennes), 1u);
  // Missing: the default contact values, not empty ones.
  TypeCoordonneesEtablissement defaut;
  r->InitialiserCoordonnees(defaut);
  EXPECT_EQ(r->GetCoordonnees(999).TelSecretariat, defaut.TelSecretariat);
  EXPECT_TRUE(r->InfosAdresse(999).CourrierPapierAutorise);
  // By RNE first, else by name and town, case aside.
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("0350001A", "", QString()), e);
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("9999999Z", "Victor Hugo", "Rennes"), 0u);
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("", "Victor Hugo", "RENNES"), e);
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("", "Victor Hugo", rennes), e);
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("", "Victor Hugo", "Brest"), 0u);
  EXPECT_EQ(r->NumeroEtablissementDepuisInfos("", "Victor Hugo", QString()), 0u);
}

TEST_F(RequetesEtablissementTest, EstablishmentsOfTheBase) {
  TRequetesEtablissementBase* r = B->FRequetesEtablissementBase;
  EXPECT_FALSE(r->IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  EXPECT_TRUE(r->LEtablissementPrincipalAUnNumeroRNEVide());
  EXPECT_EQ(r->StatutEtablissementPrincipal(), TypeStatutEtablissement::SE_Public);
  const uint32_t e1 = Etablissement("Principal", "", "0350001a", 0, "a@b.fr");
  const uint32_t p = EtablissementBase(TypeRangEtablissement::Et_Principal, e1, true);
  EXPECT_TRUE(r->IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  const uint32_t e2 = Etablissement("Annexe", "", "", 0);
  const uint32_t s = EtablissementBase(TypeRangEtablissement::Et_Secondaire, e2);
  EXPECT_TRUE(r->IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  EXPECT_FALSE(r->IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());  // two establishments
  EXPECT_EQ(r->NomPrincipal(), "Principal");
  EXPECT_EQ(r->RNEPrincipal(), "0350001a");
  EXPECT_EQ(r->EmailPrincipal(), "a@b.fr");
  EXPECT_EQ(r->NumeroDeNumeroRNE("0350001A"), p);
  EXPECT_EQ(r->NombreEtablissementBaseAvecRNE(), 1u);
  EXPECT_EQ(r->NumeroEtablissement(s), e2);
  EXPECT_EQ(r->NumeroEtablissement(999), 0u);
  // A missing establishment of the base: empty fields, not defaults.
  const TypeCoordonneesEtablissement vide = r->GetCoordonnees(999);
  EXPECT_EQ(vide.TelSecretariat, "");
  EXPECT_EQ(vide.NumeroPays, 0u);
  EXPECT_EQ(B->FRequetesVisuEtablissementBase->StrNom(p), "Principal");
  EXPECT_EQ(B->FRequetesVisuEtablissementBase->StrNumeroHebergement(s), "H1");
  EXPECT_EQ(B->FRequetesVisuEtablissementBase->StrNom(999), "");
}

}  // namespace
}  // namespace kvo
