#include "data/objects/RequetesVisuPersonne.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {
namespace {

using M = TypeModeNomEtPrenom;

TEST(RequetesVisuPersonne, NameLayouts) {
  struct Cas {
    const char* Nom;
    const char* Prenoms;
    M Mode;
    const char* Texte;
  } const cas[] = {
      {"Martin", "Paul Louis", M::MNP_Nom, "Martin"},
      {"Martin", "Paul Louis", M::MNP_Prenom, "Paul Louis"},
      {"Martin", "Paul Louis", M::MNP_Nom_Prenom, "Martin Paul Louis"},
      {"Martin", "", M::MNP_Nom_Prenom, "Martin"},
      {"Martin", "paul", M::MNP_Nom_IPrenom, "Martin P."},
      {"Martin", "", M::MNP_Nom_IPrenom, "Martin"},
      {"martin", "paul", M::MNP_INom_IPrenom, "MP"},
      {"Martin", "", M::MNP_INom_IPrenom, "M."},
      {"", "Paul", M::MNP_INom_IPrenom, "P."},
      {"", "", M::MNP_INom_IPrenom, ""},
      {"Martin", "Paul", M::MNP_Prenom_Nom, "Paul Martin"},
      {"", "Paul", M::MNP_Prenom_Nom, "Paul"},
      {"Martin", "Paul", M::MNP_IPrenom_Nom, ""},
      {"Martin", "Paul", M::MNP_1er_Prenom, ""},
      {"Martin", "Paul", M::MNP_2eme_Prenom, ""},
      {"Martin", "Paul", M::MNP_3eme_Prenom, ""},
      {"Martin", "Paul", M::MNP_Prenoms, ""},
      {"Martin", "Paul", M::MNP_Nom_Prenoms, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(StrNomEtPrenomSelonMode(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenoms), c.Mode),
              QString::fromUtf8(c.Texte))
        << c.Nom << "/" << c.Prenoms << " " << int(c.Mode);
}

class RequetesVisuPersonneTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Civilite(const char* ANom) {
    TypeCivilite c = B->FCivilite->NouvelArticle();
    c.Nom = QString::fromUtf8(ANom);
    return Creer(B->FCivilite, c);
  }
  void TearDown() override { Fonctionnalites() = FAvant; }
  TypeFonctionnalites FAvant = Fonctionnalites();
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
};

TEST_F(RequetesVisuPersonneTest, CivilitiesOfGuardiansAndInspectors) {
  TypeResponsable r = B->FResponsable->NouvelArticle();
  r.Nom = QStringLiteral("Martin");
  r.Prenoms = QStringLiteral("Paul Louis");
  r.NumeroCivilite = Civilite("M.");
  const uint32_t nr = Creer(B->FResponsable, r);
  TRequetesVisuPersonne* v = B->FRequetesVisuPersonne;
  Fonctionnalites().GestionCivilite = false;
  EXPECT_EQ(v->StrCiviliteResponsable(nr), "");
  EXPECT_EQ(v->StrNomEtPrenomResponsable(nr, M::MNP_Nom_IPrenom, true), "M. Martin P.");
  EXPECT_EQ(v->StrNomEtPrenomResponsable(nr, M::MNP_Prenoms, true), "M. ");  // kept as it was
  Fonctionnalites().GestionCivilite = true;
  EXPECT_EQ(v->StrCiviliteResponsable(nr), "M.");
  EXPECT_EQ(v->StrNomEtPrenomResponsable(999, M::MNP_Nom, true), "");
  Owned<TStringList> liste(Create<TStringList>());
  v->ListeStrResponsables(*liste);
  ASSERT_EQ(liste->Count(), 1);
  EXPECT_EQ(liste->Strings(0), "M. Martin Paul Louis");
  EXPECT_EQ(NumeroDeChoix(*liste, 0), nr);

  TypeInspecteurPedagogique i = B->FInspecteurPedagogique->NouvelArticle();
  i.Nom = QStringLiteral("Durand");
  i.Prenom = QStringLiteral("Anne");
  const uint32_t ni = Creer(B->FInspecteurPedagogique, i);
  EXPECT_EQ(B->FRequetesVisuInspecteurPedagogique->StrNomEtPrenomInspecteur(ni, M::MNP_Prenom_Nom, true),
            "Anne Durand");  // no civility
  EXPECT_EQ(B->FRequetesVisuInspecteurPedagogique->StrCiviliteInspecteur(ni), "");
}

TEST_F(RequetesVisuPersonneTest, ContactRecordsTeachersAndCouncilParticipants) {
  TypeCoordonnees c = B->FCoordonnees->NouvelArticle();
  c.TelephonePortable = {QStringLiteral("+33"), QStringLiteral("0612345678")};
  c.EMail = QStringLiteral("a@b.fr");
  c.Adresse1 = QStringLiteral("1 rue");
  c.Adresse3 = QStringLiteral("bât. B");
  const uint32_t nc = Creer(B->FCoordonnees, c);
  EXPECT_EQ(B->FRequetesVisuCoordonnees->StrTelPortable(nc), "(+33) 06 12 34 56 78");
  EXPECT_EQ(B->FRequetesVisuCoordonnees->StrEmail(nc), "a@b.fr");
  EXPECT_EQ(B->FRequetesVisuCoordonnees->StrNomPays(nc), "");

  TRequetesVisuKVOPersonne* v = B->FRequetesVisuKVOPersonne;
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Prof");
  const uint32_t np = Creer(B->FProfesseur, p);
  EXPECT_EQ(v->StrIndicatifTelephonePortableProfesseur(np), B->FCoordonnees->IndicatifTelephoniqueDef());
  EXPECT_EQ(v->StrAdresse1Professeur(np), "");
  EXPECT_EQ(v->StrIndicatifTelephonePortableProfesseur(999), "");  // nobody: empty, not the default
  EXPECT_EQ(v->StrVilleProfesseur(999), "");

  TypePresidentConseil pr = B->FPresidentConseil->NouvelArticle();
  pr.Prenom = QStringLiteral("Jean");
  pr.NumeroCivilite = Civilite("Mme");
  pr.NumeroCoordonnees = nc;
  const uint32_t npr = Creer(B->FPresidentConseil, pr);
  EXPECT_EQ(v->StrNomPersonnel(npr, true, true, true), "");  // no name: nothing
  TypeAutreParticipantConseil a = B->FAutreParticipantConseil->NouvelArticle();
  a.Nom = QStringLiteral("Roux");
  a.Prenom = QStringLiteral("Léa");
  a.NumeroCivilite = pr.NumeroCivilite;
  a.NumeroCoordonnees = nc;
  const uint32_t na = Creer(B->FAutreParticipantConseil, a);
  EXPECT_EQ(v->StrNomPersonnel(na, false, true, true), "Mme Roux Léa");
  EXPECT_EQ(v->StrNomPersonnel(na, false, false, false), "Roux");
  EXPECT_EQ(v->StrNomPersonnel(na, true, true, true), "");  // not a president
  EXPECT_EQ(v->StrAdressesPersonnel(na, false), "1 rue bât. B");
  EXPECT_EQ(v->StrAdressesPersonnel(npr, true), "1 rue bât. B");
  EXPECT_EQ(v->StrTelephonePortablePersonnel(npr, true), "0612345678");
  EXPECT_EQ(v->StrEMailPersonnel(na, false), "a@b.fr");
  EXPECT_EQ(v->StrEMailPersonnel(999, false), "");
}

}  // namespace
}  // namespace kvo
