#include "core/objects/StockageDonnees.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kvo {
namespace {

// An object that counts its frees.
class TTemoin : public TObject {
  KVO_CLASS(TTemoin, TObject)

 public:
  explicit TTemoin(int& ALiberations) : FLiberations(ALiberations) {}

 protected:
  ~TTemoin() override { ++FLiberations; }

 private:
  int& FLiberations;
};

TObjectList* ListeDe(TStockageDonnees* AStockage) { return static_cast<TObjectList*>(AStockage->GetDonnees()); }

TEST(StockageParThreadTest, EachThreadHasItsOwnList) {
  Owned<TStockageObjetsParThread> s(Create<TStockageObjetsParThread>(nullptr, true));
  TObject* principale = s->GetDonnees();
  EXPECT_EQ(s->GetDonnees(), principale);
  TObject* autre = nullptr;
  std::thread([&] { autre = s->GetDonnees(); }).join();
  EXPECT_NE(autre, principale);
  EXPECT_EQ(s->GetNombreThreads(), 2);
}

TEST(StockageParThreadTest, OwningStoreMergesTheObjectsOfAnEndedThreadIntoTheCleaningOne) {
  int liberations = 0;
  Owned<TStockageObjetsParThread> s(Create<TStockageObjetsParThread>(nullptr, true));
  TTemoin* commun = Create<TTemoin>(liberations);
  ListeDe(s.get())->Add(commun);
  std::thread([&] {
    ListeDe(s.get())->Add(Create<TTemoin>(liberations));
    ListeDe(s.get())->Add(commun);  // already in the cleaning thread's list: merged once
  }).join();

  s->Nettoyer();
  EXPECT_EQ(s->GetNombreThreads(), 1);
  EXPECT_EQ(ListeDe(s.get())->Count(), 2);
  EXPECT_EQ(liberations, 0);
  s.reset();
  EXPECT_EQ(liberations, 2);  // each object freed exactly once
}

TEST(StockageParThreadTest, NonOwningStoreReleasesTheListOfAnEndedThreadOnly) {
  int liberations = 0;
  Owned<TStockageObjetsParThread> s(Create<TStockageObjetsParThread>(nullptr, false));
  Owned<TTemoin> objet(Create<TTemoin>(liberations));
  std::thread([&] { ListeDe(s.get())->Add(objet.get()); }).join();
  s->Nettoyer();
  EXPECT_EQ(s->GetNombreThreads(), 0);
  EXPECT_EQ(ListeDe(s.get())->Count(), 0);
  EXPECT_EQ(liberations, 0);
}

TEST(StockageParThreadTest, DestroyingTheStoreLeavesTheObjectsOfALiveThreadAlone) {
  int liberations = 0;
  auto s = Create<TStockageObjetsParThread>(nullptr, true);
  TTemoin* vivant = nullptr;
  std::mutex m;
  std::condition_variable cv;
  bool pret = false, fin = false;
  std::thread t([&] {
    vivant = Create<TTemoin>(liberations);
    ListeDe(s)->Add(vivant);
    std::unique_lock verrou(m);
    pret = true;
    cv.notify_all();
    cv.wait(verrou, [&] { return fin; });
  });
  {
    std::unique_lock verrou(m);
    cv.wait(verrou, [&] { return pret; });
  }
  s->Free();  // the live thread may still use its object
  EXPECT_EQ(liberations, 0);
  {
    std::lock_guard verrou(m);
    fin = true;
  }
  cv.notify_all();
  t.join();
  vivant->Free();
  EXPECT_EQ(liberations, 1);
}

}  // namespace
}  // namespace kvo
