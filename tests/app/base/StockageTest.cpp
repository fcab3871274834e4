#include "app/base/Stockage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/base/BlocsZero.h"

namespace kvo {
namespace {

TEST(BlocsZeroTest, GrowingKeepsTheBytesAndZeroesTheRestShrinkingKeepsTheFirst) {
  EXPECT_EQ(AllouerBlocZero(0), nullptr);
  void* bloc = AllouerBlocZero(4);
  std::memcpy(bloc, "\x01\x02\x03\x04", 4);
  ReallouerBlocZero(bloc, 4, 8);
  EXPECT_EQ(std::memcmp(bloc, "\x01\x02\x03\x04\0\0\0\0", 8), 0);
  void* avant = bloc;
  EXPECT_EQ(ReallouerBlocZero(bloc, 8, 8), avant);  // equal sizes: nothing happens
  ReallouerBlocZero(bloc, 8, 2);
  EXPECT_EQ(std::memcmp(bloc, "\x01\x02", 2), 0);
  LibererBloc(bloc, 2);
  EXPECT_EQ(bloc, nullptr);
}

TEST(StockageTest, LastInFirstOutAndFirstInFirstOut) {
  Owned<TPile> pile(Create<TPile>());
  Owned<TStockage> file(Create<TStockage>(false));
  for (int v : {1, 2, 3}) {
    pile->Add(v);
    file->Add(v);
  }
  for (int v : {3, 2, 1}) EXPECT_EQ(pile->Extraire(), v);
  for (int v : {1, 2, 3}) EXPECT_EQ(file->Extraire(), v);
  EXPECT_EQ(pile->Extraire(), 0);
  EXPECT_EQ(file->Extraire(), 0);
  EXPECT_FALSE(pile->Encore());
}

TEST(StockageTest, GrowsAndShrinksByPagesOfTen) {
  Owned<TStockage> s(Create<TStockage>(false));
  for (int v = 1; v <= 21; ++v) s->Add(v);
  EXPECT_EQ(s->NbPages, 3);
  for (int i = 0; i < 2; ++i) s->Extraire();
  EXPECT_EQ(s->NbPages, 2);  // 19 values: ten or more below 30 slots releases a page
  Owned<TStockage> autre(Create<TStockage>(true));
  autre->Add(100);
  autre->Add(*s);
  EXPECT_EQ(autre->Len(), 20);
  EXPECT_EQ(autre->Extraire(), 21);  // appended in their stored order
  s->Vider();
  EXPECT_EQ(s->Len(), 0);
  EXPECT_EQ(s->NbPages, 0);
}

}  // namespace
}  // namespace kvo
