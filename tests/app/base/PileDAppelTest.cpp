#include "app/base/PileDAppel.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

[[gnu::noinline]] QString PileDepuisIci(int32_t AProfondeur) {
  Owned<TPileDAppel> pile(Create<TPileDAppel>(0));
  return pile->StrPileDAppelSimple(AProfondeur, " | ", false);
}

TEST(PileDAppelTest, CallsAreNamedFromTheModulesSymbols) {
  const QString simple = PileDepuisIci(0);
  EXPECT_TRUE(simple.contains("kvo::(anonymous namespace).PileDepuisIci")) << simple.toStdString();
  EXPECT_TRUE(simple.contains("PileDAppelTest_CallsAreNamedFromTheModulesSymbols_Test.TestBody"))
      << simple.toStdString();

  Owned<TPileDAppel> pile(Create<TPileDAppel>(0));
  ASSERT_GT(pile->Count(), 2);
  EXPECT_EQ(pile->Appel(0)->FLevel, 1u);
  // A depth above the number of calls lists them all.
  EXPECT_EQ(pile->StrPileDAppel(10000, "", "\n", false).count('\n'), pile->Count());
  EXPECT_EQ(pile->StrPileDAppel(2, "", "\n", false).count('\n'), 2);
  const QString complet = pile->StrPileDAppel(1, "", "", false);
  EXPECT_TRUE(complet.startsWith("[")) << complet.toStdString();
  EXPECT_TRUE(complet.contains("] {kvo_app_tests")) << complet.toStdString();
  EXPECT_EQ(pile->StrPileDAppel(1, "autre", "", false), "\r\n");  // a resolved call in another format
}

TEST(PileDAppelTest, FormatsOfOneCall) {
  TypeInfoPosition info;
  info.UnitName = "kvo::TClasse";
  info.ProcedureName = "Methode";
  const uintptr_t a = 0x1234;
  const QString adr = "[0000000000001234]";
  EXPECT_EQ(FormaterAppel(a, nullptr, "", "module"), adr + " {module      }");
  EXPECT_EQ(FormaterAppel(a, nullptr, "simple", "module"), adr);
  EXPECT_EQ(FormaterAppel(a, &info, "simple", "m"), "kvo::TClasse.Methode");
  EXPECT_EQ(FormaterAppel(a, &info, "", "m"), adr + " {m           } kvo::TClasse.Methode");
  info.LineNumber = 42;
  info.SourceName = "Classe.cpp";
  EXPECT_EQ(FormaterAppel(a, &info, "simple", "m"), "kvo::TClasse.Methode (ligne 42)");
  EXPECT_EQ(FormaterAppel(a, &info, "", "m"), adr + " {m           } kvo::TClasse.Methode (Line 42, \"Classe.cpp\")");
  info = TypeInfoPosition();
  info.ProcedureName = "main";
  EXPECT_EQ(FormaterAppel(a, &info, "simple", "m"), "");
  EXPECT_EQ(FormaterAppel(a, &info, "", "m"), adr + " {m           } main");
}

TEST(PileDAppelTest, UnresolvedAddressesAndTheBinaryDump) {
  TypeInfoPosition info;
  EXPECT_FALSE(TListeInfoDebug::GetLocationInfo(0x10, info));
  EXPECT_TRUE(info.ProcedureName.isEmpty());

  Owned<TPileDAppel> pile(Create<TPileDAppel>(0));
  const QString dump = pile->StrPileBinaire();
  EXPECT_TRUE(dump.startsWith("Registre ESP : ")) << dump.left(80).toStdString();
  EXPECT_TRUE(dump.contains("\r\nRegistre EBP : "));
  EXPECT_TRUE(dump.contains("\r\nPile :\r\n     ["));
  EXPECT_EQ(size_t(dump.count("\r\n")), 3 + pile->FPileBinaire.size());
  EXPECT_TRUE(pile->StrPileDAppel(1, "simple", "", true).startsWith(dump + "\r\n"));
}

}  // namespace
}  // namespace kvo
