#include <gtest/gtest.h>

#include <vector>

#include "app/ModulesApp.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Method.h"
#include "core/rtl/Modules.h"

using namespace kvo;

namespace {
struct TCompteur {
  int Total = 0;
  void Ajouter(int n) { Total += n; }
  void Retirer(int n) { Total -= n; }
  int Lire() const { return Total; }
};
}  // namespace

TEST(Method, CallsTheBoundObjectAndComparesByObjectAndMethod) {
  TCompteur a, b;
  TMethod<void(int)> ajouterA(&a, &TCompteur::Ajouter), ajouterB(&b, &TCompteur::Ajouter),
      retirerA(&a, &TCompteur::Retirer);
  ajouterA(5);
  retirerA(2);
  ajouterB(1);
  EXPECT_EQ(a.Total, 3);
  EXPECT_EQ(b.Total, 1);
  EXPECT_TRUE(ajouterA == TMethod<void(int)>(&a, &TCompteur::Ajouter));
  EXPECT_FALSE(ajouterA == ajouterB);
  EXPECT_FALSE(ajouterA == retirerA);
  TMethod<void(int)> vide;
  EXPECT_FALSE(vide);
  EXPECT_TRUE(vide == TMethod<void(int)>(nullptr));
  TMethod<int()> lire(&a, &TCompteur::Lire);
  EXPECT_EQ(lire(), 3);
}

namespace {
std::vector<std::string> gOrdre;
const TModule kModules[] = {
    {"A", [] { gOrdre.push_back("+A"); }, [] { gOrdre.push_back("-A"); }},
    {"B", nullptr, [] { gOrdre.push_back("-B"); throw EAbort("ignorée"); }},
    {"C", [] { gOrdre.push_back("+C"); }, [] { gOrdre.push_back("-C"); }},
};
}  // namespace

TEST(Modules, InitialiseInOrderOnceAndFinaliseInReverseSwallowingErrors) {
  // The test program's own modules are already initialised: finalise them
  // around this test and restore them after.
  FinaliserModules();
  auto restaurer = Finally([] { InitialiserModules({ModulesCore(), ModulesApp()}); });
  gOrdre.clear();
  InitialiserModules({kModules});
  InitialiserModules({kModules});
  EXPECT_TRUE(ModulesInitialises());
  FinaliserModules();
  EXPECT_EQ(gOrdre, (std::vector<std::string>{"+A", "+C", "-C", "-B", "-A"}));
  EXPECT_FALSE(ModulesInitialises());
}

TEST(Exceptions, CarryFrenchTextsClassNamesAndRaisePolymorphically) {
  std::unique_ptr<Exception> e = std::make_unique<EReadError>(MessageRtl(TMessageRtl::ErreurLectureFlux));
  EXPECT_EQ(e->ClassName(), "EReadError");
  EXPECT_TRUE(e->InheritsFrom(EStreamError::StaticClass()));
  EXPECT_FALSE(e->InheritsFrom(EWriteError::StaticClass()));
  std::unique_ptr<Exception> copie = e->Clone();
  EXPECT_THROW(copie->Raise(), EReadError);
  try {
    copie->Raise();
  } catch (const EFilerError& x) {
    EXPECT_EQ(x.Message(), "Erreur de lecture du flux");
    EXPECT_STREQ(x.what(), "Erreur de lecture du flux");
  }
}
