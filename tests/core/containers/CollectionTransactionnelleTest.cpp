#include <gtest/gtest.h>

#include "core/containers/CollectionTransactionnelle.h"

using namespace kvo;

namespace {

using TListe = TListe_Transactionnelle<uint32_t>;
using TEnsemble = TEnsemble_Transactionnel<uint32_t>;
std::vector<uint32_t> V(std::initializer_list<uint32_t> l) { return l; }

class CollectionTransactionnelle : public ::testing::Test {
 protected:
  Owned<TListe> FListe{Create<TListe>()};
  TListe& l = *FListe;
  void Remplir(std::initializer_list<uint32_t> AValeurs) {
    for (uint32_t v : AValeurs) l.Append(v);
  }
};

}  // namespace

TEST_F(CollectionTransactionnelle, RollbackOfAppendsEmptiesAndDropsTheJournal) {
  l.InitTrans();
  Remplir({1, 2, 3});
  EXPECT_EQ(l.Journal()->NbTrans(), 1);
  l.Rollback();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST_F(CollectionTransactionnelle, RollbackUndoesDeleteSetMoveInReverseOrder) {
  Remplir({5, 6});
  l.InitTrans();
  EXPECT_EQ(l.Delete(0), 5u);
  EXPECT_EQ(l.SetValue(0, 9), 6u);
  l.Insert(0, 1);
  l.Append(2);
  l.MovePos(0, 2);
  EXPECT_EQ(l.Items(), V({9, 2, 1}));
  l.Rollback();
  EXPECT_EQ(l.Items(), V({5, 6}));
}

TEST_F(CollectionTransactionnelle, ClearInsideATransactionKeepsTheBlockAsBackup) {
  Remplir({1, 2});
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.Capacity(), 0);
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Append(7);
  l.Rollback();
  EXPECT_EQ(l.Items(), V({1, 2}));

  l.InitTrans();
  l.Clear();
  l.Append(7);
  l.Commit();
  EXPECT_EQ(l.Items(), V({7}));
  EXPECT_EQ(l.Journal(), nullptr);

  l.Clear();  // outside a transaction the block stays
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacity(), 20);
}

TEST_F(CollectionTransactionnelle, NestedLevelsHandTheirChangesAndBackupsOutwards) {
  struct Cas {
    const char* nom;
    void (*scenario)(TListe&);
  };
  const Cas cas[] = {
      {"commit B, rollback A undoes B's append",
       [](TListe& c) {
         c.InitTrans();
         c.InitTrans();
         c.Append(4);
         c.Commit();
         c.Rollback();
       }},
      {"Clear in A and in B, commit B, rollback A",
       [](TListe& c) {
         c.InitTrans();
         c.Clear();
         c.InitTrans();
         c.Clear();
         c.Commit();
         c.Rollback();
       }},
      {"B's backup inherited by A, then an append",
       [](TListe& c) {
         c.InitTrans();
         c.InitTrans();
         c.Clear();
         c.Commit();
         EXPECT_EQ(c.Journal()->NbBackups(), 1);
         c.Append(8);
         c.Rollback();
       }},
      {"journalled changes on both sides of an inner Clear",
       [](TListe& c) {
         c.InitTrans();
         c.Append(4);
         c.SetValue(0, 10);
         c.InitTrans();
         c.Delete(1);
         c.InitTrans();
         c.Clear();
         c.Append(5);
         c.Commit();
         c.Insert(0, 6);
         c.Commit();
         c.MovePos(0, 1);
         c.Rollback();
       }},
      {"inner rollback after Clear, outer rollback",
       [](TListe& c) {
         c.InitTrans();
         c.Delete(0);
         c.InitTrans();
         c.Clear();
         c.Append(9);
         c.Rollback();
         EXPECT_EQ(c.Items(), V({2, 3}));
         c.Append(1);
         c.Rollback();
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Owned<TListe> liste(Create<TListe>());
    for (uint32_t v : {1u, 2u, 3u}) liste->Append(v);
    c.scenario(*liste);
    EXPECT_EQ(liste->Items(), V({1, 2, 3}));
    EXPECT_EQ(liste->Journal(), nullptr);
  }
}

TEST_F(CollectionTransactionnelle, CommitsKeepEveryChange) {
  Remplir({1, 2, 3});
  l.InitTrans();
  l.Delete(0);
  l.InitTrans();
  l.Clear();
  l.Append(5);
  l.InitTrans();
  l.Clear();  // a second backup, dropped when the level is committed
  l.Append(6);
  l.Commit();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Commit();
  l.Commit();
  EXPECT_EQ(l.Items(), V({6}));
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST_F(CollectionTransactionnelle, FreeingInsideOpenTransactionsReleasesTheBackups) {
  // nothing may leak (the sanitizer build checks it)
  Owned<TListe> c(Create<TListe>());
  c->Append(1);
  c->InitTrans();
  c->Clear();
  c->InitTrans();
  c->Append(2);
  c->InitTrans();
  c->Clear();
  EXPECT_EQ(c->Journal()->NbBackups(), 2);
}

TEST_F(CollectionTransactionnelle, CommitOrRollbackWithoutTransactionRaises) {
  Remplir({1});
  EXPECT_THROW(l.Commit(), EListError);
  EXPECT_THROW(l.Rollback(), EListError);
  l.InitTrans();
  l.Commit();
  EXPECT_THROW(l.Rollback(), EListError);
  EXPECT_EQ(l.Items(), V({1}));
}

TEST_F(CollectionTransactionnelle, PositionsAreChecked) {
  Remplir({1, 2});
  EXPECT_THROW(l.Insert(3, 0), ERangeError);
  EXPECT_THROW(l.Delete(2), ERangeError);
  EXPECT_THROW(l.GetItem(-1), ERangeError);
  EXPECT_THROW(l.SetValue(2, 0), ERangeError);
  EXPECT_THROW(l.MovePos(0, 2), ERangeError);
  EXPECT_EQ(l.Items(), V({1, 2}));
}

TEST_F(CollectionTransactionnelle, GrowthAssignAndGrow) {
  for (uint32_t i = 0; i < 21; ++i) l.Append(i);
  EXPECT_EQ(l.Capacity(), 31);
  l.Grow(5);
  EXPECT_EQ(l.Count(), 5);
  EXPECT_EQ(l.Capacity(), 5);
  l.Assign({7, 8, 9, 10, 11, 12});
  EXPECT_EQ(l.Capacity(), 26);
  EXPECT_TRUE(l.IsEqual({7, 8, 9, 10, 11, 12}));

  l.InitTrans();
  l.Assign({1});
  EXPECT_EQ(l.Items(), V({1}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({7, 8, 9, 10, 11, 12}));
}

TEST(EnsembleTransactionnel, SortedSetOperationsAndRollback) {
  Owned<TEnsemble> e(Create<TEnsemble>());
  e->AssignSorted({1, 1, 4});
  EXPECT_EQ(e->Items(), V({1, 4}));
  try {
    e->AssignSorted({4, 1});
    ADD_FAILURE();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(e->Count(), 0);

  e->AssignSorted({2, 4000000000u});
  e->InitTrans();
  EXPECT_TRUE(e->Add(3));
  EXPECT_FALSE(e->Add(3));
  EXPECT_TRUE(e->Remove(2));
  EXPECT_EQ(e->Items(), V({3, 4000000000u}));
  EXPECT_EQ(e->Find(5), -3);
  EXPECT_FALSE(e->Contains(2));
  e->Rollback();
  EXPECT_EQ(e->Items(), V({2, 4000000000u}));
}

TEST(EnsembleTransactionnel, HoldsObjectReferences) {
  Owned<TListe_Transactionnelle<TObject*>> l(Create<TListe_Transactionnelle<TObject*>>());
  int a = 0, b = 0;
  auto* pa = reinterpret_cast<TObject*>(&a);
  auto* pb = reinterpret_cast<TObject*>(&b);
  l->Append(pa);
  l->InitTrans();
  l->SetValue(0, pb);
  l->Append(pa);
  l->Rollback();
  EXPECT_EQ(l->Count(), 1);
  EXPECT_EQ(l->GetItem(0), pa);
}
