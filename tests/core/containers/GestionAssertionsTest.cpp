#include "core/containers/GestionAssertions.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/containers/DialogueAssertion.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

// Two assertion sites: each has its own failure address.
void PremierSite(bool ACondition) { KVO_ASSERT(ACondition, "premier"); }
void SecondSite(bool ACondition) { KVO_ASSERT(ACondition); }

bool gDebogueur = false;
int gPointsArret = 0;
std::vector<QString> gSortie;

class TDialogueScripte : public IDialogueAssertion {
 public:
  int32_t Afficher(const QString& ATitre, const QString& ATexte, const QString& AQuestion) override {
    Titres.push_back(ATitre);
    Textes.push_back(ATexte);
    Questions.push_back(AQuestion);
    int32_t r = Reponses.empty() ? cReponseAssertionContinuer : Reponses.front();
    if (!Reponses.empty()) Reponses.pop_front();
    return r;
  }
  std::deque<int32_t> Reponses;
  std::vector<QString> Titres, Textes, Questions;
};

class GestionAssertionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gDebogueur = false;
    gPointsArret = 0;
    gSortie.clear();
    FPlateforme = DefinirPlateformeDebogage({[] { return gDebogueur; }, [] { ++gPointsArret; },
                                             [](const QString& t) { gSortie.push_back(t); }});
    FDialoguePrecedent = DefinirDialogueAssertion(&FDialogue);
    FOptionPrecedente = OptionsLibrairies().AssertionsAsmInt3;
    InstallerGestionAssertions();
  }
  void TearDown() override {
    RetirerGestionAssertions();
    OptionsLibrairies().AssertionsAsmInt3 = FOptionPrecedente;
    DefinirDialogueAssertion(FDialoguePrecedent);
    DefinirPlateformeDebogage(FPlateforme);
  }
  void Mode(TypeOptionAssert AMode) { OptionsLibrairies().AssertionsAsmInt3 = AMode; }

  TDialogueScripte FDialogue;
  TPlateformeDebogage FPlateforme{};
  IDialogueAssertion* FDialoguePrecedent = nullptr;
  TypeOptionAssert FOptionPrecedente{};
};

TEST_F(GestionAssertionsTest, StandardModeRaisesWithMessageFileAndLine) {
  Mode(TypeOptionAssert::cAssertStd);
  PremierSite(true);
  try {
    PremierSite(false);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(e.Message().startsWith("premier (")) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains("GestionAssertionsTest.cpp, ligne ")) << e.Message().toStdString();
  }
  try {
    SecondSite(false);
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(e.Message().startsWith("Echec de l'assertion (")) << e.Message().toStdString();
  }
  EXPECT_TRUE(FDialogue.Titres.empty());
}

TEST_F(GestionAssertionsTest, BreakModeBreaksOnlyUnderADebugger) {
  Mode(TypeOptionAssert::cAssertAsmInt3);
  PremierSite(false);  // ignored
  EXPECT_EQ(gPointsArret, 0);
  gDebogueur = true;
  PremierSite(false);
  EXPECT_EQ(gPointsArret, 1);
  EXPECT_TRUE(FDialogue.Titres.empty());
}

TEST_F(GestionAssertionsTest, DialogModeIgnoresForeverOnlyTheConfirmedAssertion) {
  Mode(TypeOptionAssert::cAssertDialogue);
  FDialogue.Reponses = {cReponseAssertionToujoursIgnorer};
  PremierSite(false);
  PremierSite(false);  // same address: silent from now on
  SecondSite(false);   // another assertion still asks
  EXPECT_EQ(FDialogue.Titres.size(), 2u);
  EXPECT_EQ(FDialogue.Titres[0], "Assertion non valide : premier");
  EXPECT_EQ(FDialogue.Titres[1], "Echec de l'assertion");
  EXPECT_EQ(gPointsArret, 0);
  EXPECT_TRUE(gSortie.empty());  // no debugger: nothing written to its output

  // A new installation forgets the ignored assertions.
  RetirerGestionAssertions();
  InstallerGestionAssertions();
  PremierSite(false);
  EXPECT_EQ(FDialogue.Titres.size(), 3u);
}

TEST_F(GestionAssertionsTest, DialogModeUnderADebuggerWritesAndBreaksWhenAsked) {
  Mode(TypeOptionAssert::cAssertDialogue);
  gDebogueur = true;
  FDialogue.Reponses = {cReponseAssertionArreter, cReponseAssertionContinuer};
  PremierSite(false);
  PremierSite(false);
  EXPECT_EQ(gPointsArret, 1);
  ASSERT_EQ(gSortie.size(), 2u);
  EXPECT_TRUE(gSortie[0].startsWith("Assertion non valide ")) << gSortie[0].toStdString();
  EXPECT_TRUE(gSortie[0].endsWith(") :premier")) << gSortie[0].toStdString();

  // An answer to break without a debugger does not end the program.
  gDebogueur = false;
  FDialogue.Reponses = {cReponseAssertionArreter};
  PremierSite(false);
  EXPECT_EQ(gPointsArret, 1);
}

TEST_F(GestionAssertionsTest, RemovalRestoresThePreviousHandler) {
  EXPECT_TRUE(GestionAssertionsInstallee());
  InstallerGestionAssertions();  // a second installation keeps the first chain
  RetirerGestionAssertions();
  EXPECT_FALSE(GestionAssertionsInstallee());
  EXPECT_EQ(AssertErrorProc, nullptr);
  Mode(TypeOptionAssert::cAssertDialogue);
  EXPECT_THROW(PremierSite(false), EAssertionFailed);  // standard handling again
  InstallerGestionAssertions();
}

TEST(TextesDialogueAssertion, TitleTextAndQuestion) {
  struct TCas {
    QString Message, Titre, FinTexte;
  };
  const TCas cas[] = {
      {"  ", "Assertion non valide : Unite.cpp (ligne 12)", "(Aucun message)"},
      {"Echec de l'assertion", "Echec de l'assertion", "Echec de l'assertion"},
      {"index hors bornes", "Assertion non valide : index hors bornes", "index hors bornes"},
  };
  for (const TCas& c : cas) {
    const TTextesDialogueAssertion t = TextesDialogueAssertion(c.Message, "/src/core/Unite.cpp", 12);
    EXPECT_EQ(t.Titre, c.Titre);
    EXPECT_EQ(t.Texte, "Unite.cpp (ligne 12)\n\n" + c.FinTexte);
    EXPECT_EQ(t.QuestionConfirmation,
              "Etes vous certains de vouloir désactiver cette assertion ?\n\n/src/core/Unite.cpp\nLigne : 12");
  }
}

}  // namespace
