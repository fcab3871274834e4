#include "domain/calendar/WinTypeDispo.h"

#include <gtest/gtest.h>

#include "core/objects/ObjetInterfacable.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

namespace kvo {
namespace {

class TOptionsCouleursTest : public TObjetInterfacable, public IOptionsCouleurs {
  KVO_CLASS(TOptionsCouleursTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IOptionsCouleurs)

 public:
  TOptionsCouleursTest() : TObjetInterfacable(false) {}
  bool GetAccessibilite() override { return FAccessibilite; }
  bool FAccessibilite = false;
};

TEST(WinTypeDispo, ColoursFollowTheAccessibilityFlag) {
  struct Cas {
    TColor (*Fonction)();
    TColor Accessible, Normale;
  };
  const Cas cas[] = {
      {&CouleurTypeDispo1, CouleurRGB(153, 0, 0), CouleurRGB(255, 0, 0)},
      {&CouleurTypeDispo2, CouleurRGB(0, 204, 0), CouleurRGB(0, 128, 0)},
      {&CouleurTypeDispo3, CouleurRGB(255, 204, 0), CouleurRGB(255, 191, 0)},
      {&CouleurTypeDispo4, CouleurRGB(153, 0, 0), CouleurRGB(167, 49, 46)},
      {&CouleurTypeDispo5, CouleurRGB(0, 204, 0), CouleurRGB(46, 90, 48)},
      {&CouleurTypeDispo6, CouleurRGB(255, 204, 0), CouleurRGB(221, 166, 0)},
      {&CouleurTypeDispo7, CouleurRGB(153, 0, 0), CouleurRGB(255, 0, 0)},
      {&CouleurTypeDispo8, CouleurRGB(0, 204, 0), CouleurRGB(0, 255, 0)},
      {&CouleurTypeDispo9, CouleurRGB(255, 204, 0), CouleurRGB(255, 255, 0)},
  };
  EXPECT_EQ(CouleurRGB(167, 49, 46), 0x2E31A7);
  Owned<TOptionsCouleursTest> options(Create<TOptionsCouleursTest>());
  {
    kvotest::TEnregistrementExtension aucune(IOptionsCouleurs::IID, nullptr);
    for (const Cas& c : cas) EXPECT_EQ(c.Fonction(), c.Normale);
  }
  kvotest::TEnregistrementExtension enregistrement(IOptionsCouleurs::IID, options.get());
  for (const Cas& c : cas) {
    options->FAccessibilite = true;
    EXPECT_EQ(c.Fonction(), c.Accessible);
    options->FAccessibilite = false;
    EXPECT_EQ(c.Fonction(), c.Normale);
  }
}

TEST(WinTypeDispo, CellOperationsKeepTheKinds) {
  uint32_t c = cBitIndispoDure | cBitComplet | 41;
  OperationIncrementerValeur(c, 0);
  EXPECT_EQ(c, cBitIndispoDure | cBitComplet | 42);
  OperationRemplacerValeur(c, 7);
  EXPECT_EQ(c, cBitIndispoDure | cBitComplet | 7);
  OperationRemplacerValeur(c, cBitVoeu | 9);  // only the value part of the given value
  EXPECT_EQ(c, cBitIndispoDure | cBitComplet | 9);
  uint32_t plein = cBitVoeu | cValeurPlusieursCours;
  OperationIncrementerValeur(plein, 0);  // a full count never spills into the kinds
  EXPECT_EQ(plein, cBitVoeu | cValeurPlusieursCours);
}

}  // namespace
}  // namespace kvo
