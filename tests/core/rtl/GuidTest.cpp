#include "core/rtl/Guid.h"

#include <gtest/gtest.h>

#include "core/rtl/Exceptions.h"

using namespace kvo;

TEST(Guid, LiteralParsesFieldsAndFormatsBackUpperCase) {
  constexpr TGUID g = "{ac15bf1d-9d54-4066-8558-52e28ef62ec8}"_guid;
  static_assert(g.D1 == 0xAC15BF1D && g.D2 == 0x9D54 && g.D3 == 0x4066);
  EXPECT_EQ(g.D4[0], 0x85);
  EXPECT_EQ(g.D4[7], 0xC8);
  EXPECT_EQ(GUIDToString(g), "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  EXPECT_EQ(StringToGUID(GUIDToString(g)), g);
}

TEST(Guid, MalformedTextRaisesConvertError) {
  for (const char* s : {"", "{AC15BF1D-9D54-4066-8558-52E28EF62EC}", "AC15BF1D-9D54-4066-8558-52E28EF62EC8",
                        "{AC15BF1D-9D54-4066-8558-52E28EF62ECG}", "{AC15BF1D+9D54-4066-8558-52E28EF62EC8}"}) {
    TGUID g;
    EXPECT_FALSE(EssayerStringToGUID(QString::fromLatin1(s), g)) << s;
    EXPECT_THROW(StringToGUID(QString::fromLatin1(s)), EConvertError) << s;
  }
}

TEST(Guid, HashSpreadsAndEqualsFollowBytes) {
  constexpr TGUID a = "{00000000-0000-0000-C000-000000000046}"_guid;
  TGUID b = a;
  EXPECT_EQ(TGUIDHash{}(a), TGUIDHash{}(b));
  b.D4[7] ^= 1;
  EXPECT_NE(a, b);
  EXPECT_NE(TGUIDHash{}(a), TGUIDHash{}(b));
  EXPECT_TRUE(TGUID{}.EstNul());
}
