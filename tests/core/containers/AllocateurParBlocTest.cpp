#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/containers/AllocateurParBloc.h"

using namespace kvo;

namespace {

struct TRecordSimple {
  uint32_t A, B, C;
};

int gDestructions = 0;
struct TRecordGere {
  QString Texte;
  explicit TRecordGere(QString t = {}) : Texte(std::move(t)) {}
  ~TRecordGere() { ++gDestructions; }
};

struct TRecordQuiEchoue {
  explicit TRecordQuiEchoue(bool AEchouer) {
    if (AEchouer) throw std::runtime_error("refus");
  }
  ~TRecordQuiEchoue() {}
};

class TArticleBloc : public TObject {
  KVO_CLASS(TArticleBloc, TObject)
  KVO_OBJET_PAR_BLOC

 public:
  explicit TArticleBloc(int AValeur) : FValeur(AValeur) {}
  void AfterConstruction() override { ++Construits; }
  void BeforeDestruction() override { ++Detruits; }
  int Valeur() const { return FValeur; }
  static inline int Construits = 0;
  static inline int Detruits = 0;

 private:
  int FValeur;
  QString FNom = QStringLiteral("article");
};

// Aligned on 16 bytes and needing destruction: its slots carry an 8-byte
// owner word, yet each must start on 16 bytes.
struct TRecordAligne16 {
  long double Valeur = 0;
  QString Texte;
  TRecordAligne16(long double AValeur, QString ATexte) : Valeur(AValeur), Texte(std::move(ATexte)) {}
};
static_assert(alignof(TRecordAligne16) == 16);

template <class A>
Owned<A> Nouveau(auto... args) {
  return Owned<A>(Create<A>(args...));
}

}  // namespace

TEST(AllocateurParBloc, BlocksGrowByHalfPlusOne) {
  auto a = Nouveau<TAllocateurParBloc>(16, 3);
  EXPECT_EQ(a->DernierBloc(), nullptr);
  const int attendus[] = {3, 3, 3, 5, 5, 5, 5, 5, 8};
  for (int taille : attendus) {
    a->Allouer();
    EXPECT_EQ(a->DernierBloc()->NbElems, taille);
  }
  EXPECT_EQ(a->NbElementsProchaineAlloc(), 13);
  EXPECT_EQ(a->NbElemsAlloues(), 9);

  auto un = Nouveau<TAllocateurParBloc>(16, 1);
  for (int taille : {1, 2, 2, 4, 4, 4, 4, 7}) {
    un->Allouer();
    EXPECT_EQ(un->DernierBloc()->NbElems, taille);
  }
}

TEST(AllocateurParBloc, ReleasedSlotsComeBackLastReleasedFirst) {
  auto a = Nouveau<TAllocateurParBloc>(12, 10);
  void* x = a->Allouer();
  void* y = a->Allouer();
  void* z = a->Allouer();
  EXPECT_EQ(static_cast<std::byte*>(y) - static_cast<std::byte*>(x), 16);  // 12 rounded up to a pointer
  a->Liberer(x);
  a->Liberer(y);
  EXPECT_EQ(a->NbElemsAlloues(), 1);
  EXPECT_EQ(a->Allouer(), y);
  EXPECT_EQ(a->Allouer(), x);
  EXPECT_NE(a->Allouer(), z);  // then never-used slots

  a->LibererBlocs();
  EXPECT_EQ(a->DernierBloc(), nullptr);
  a->Allouer();
  EXPECT_EQ(a->DernierBloc()->NbElems, 10);
  EXPECT_EQ(a->NbElemsAlloues(), 1);
}

TEST(AllocateurParBloc, AddedFieldsLieAtTheFormerSlotSize) {
  auto a = Nouveau<TAllocateurParBloc>(12, 2);
  EXPECT_EQ(a->AjouterChamp(4), 12);
  EXPECT_EQ(a->TailleBloc(), 16);
  EXPECT_EQ(a->OffsetOwner(), 0);
}

TEST(AllocateurRawObjects, TrivialRecordsGetNoOwnerWordAndNoDestruction) {
  auto a = Nouveau<TAllocateurRawObjects<TRecordSimple>>(3);
  EXPECT_FALSE(a->DestructeurNecessaire());
  EXPECT_EQ(a->TailleBloc(), int32_t(sizeof(TRecordSimple)));
  EXPECT_EQ(a->OffsetOwner(), 0);
  TRecordSimple* r = a->AllouerObjet();
  EXPECT_EQ(r->A + r->B + r->C, 0u);  // a blank instance
  r->A = 7;
  a->DetruireObjet(r);
  TRecordSimple* s = a->AllouerObjet(TRecordSimple{1, 2, 3});
  EXPECT_EQ(s, r);
  EXPECT_EQ(s->C, 3u);
  a->Clear();
  EXPECT_EQ(a->DernierBloc(), nullptr);

  auto force = Nouveau<TAllocateurRawObjects<TRecordSimple>>(3, true);
  EXPECT_TRUE(force->DestructeurNecessaire());
  EXPECT_EQ(force->OffsetOwner(), 16);
  TRecordSimple* t = force->AllouerObjet();
  EXPECT_EQ(force->Owner(t), force.get());
  force->DetruireObjet(t);
  EXPECT_EQ(force->Owner(t), nullptr);
}

TEST(AllocateurRawObjects, DestroyAllSkipsReleasedAndUnusedSlots) {
  gDestructions = 0;
  auto a = Nouveau<TAllocateurRawObjects<TRecordGere>>(3);
  ASSERT_TRUE(a->DestructeurNecessaire());
  TRecordGere* objets[5];
  for (int i = 0; i < 5; ++i) objets[i] = a->AllouerObjet(QString::number(i));  // blocks of 3 and 5
  a->DetruireObjet(objets[1]);
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(objets[4]->Texte, "4");

  a->DetruireTousLesObjets();
  EXPECT_EQ(gDestructions, 5);  // the 4 live ones; neither the released slot nor the 3 unused
  EXPECT_EQ(a->NbElemsAlloues(), 0);
  a->DetruireTousLesObjets();
  EXPECT_EQ(gDestructions, 5);

  a->AllouerObjet(QStringLiteral("reste"));
  a.reset();  // the allocator destroys what is still alive
  EXPECT_EQ(gDestructions, 6);
}

TEST(AllocateurRawObjects, SlotsKeepTheAlignmentOfTheirType) {
  auto a = Nouveau<TAllocateurRawObjects<TRecordAligne16>>(3);
  ASSERT_TRUE(a->DestructeurNecessaire());
  EXPECT_EQ(a->OffsetOwner(), int32_t(sizeof(TRecordAligne16)));
  std::vector<TRecordAligne16*> objets;
  for (int i = 0; i < 12; ++i) {  // several blocks, odd and even slots
    objets.push_back(a->AllouerObjet(i * 0.5L, QString::number(i)));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(objets.back()) % 16, 0u) << i;
    EXPECT_EQ(a->Owner(objets.back()), a.get());
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(objets[std::size_t(i)]->Valeur, i * 0.5L);
    EXPECT_EQ(objets[std::size_t(i)]->Texte, QString::number(i));
  }
  a->DetruireObjet(objets[5]);
  TRecordAligne16* recycle = a->AllouerObjet(7.25L, QStringLiteral("recyclé"));
  EXPECT_EQ(recycle, objets[5]);
  EXPECT_EQ(recycle->Texte, QStringLiteral("recyclé"));
  a->Clear();
  EXPECT_EQ(a->NbElemsAlloues(), 0);
}

TEST(AllocateurRawObjects, AFailedConstructionGivesTheSlotBack) {
  auto a = Nouveau<TAllocateurRawObjects<TRecordQuiEchoue>>(2);
  EXPECT_THROW(a->AllouerObjet(true), std::runtime_error);
  EXPECT_EQ(a->NbElemsAlloues(), 0);
  TRecordQuiEchoue* r = a->AllouerObjet(false);
  EXPECT_EQ(a->NbElemsAlloues(), 1);
  a->DetruireObjet(r);
}

TEST(AllocateurRawObjects, ObjectsAreFinalisedIntoTheirSlot) {
  TArticleBloc::Construits = TArticleBloc::Detruits = 0;
  auto a = Nouveau<TAllocateurRawObjects<TArticleBloc>>(2);
  TArticleBloc* x = a->AllouerObjet(4);
  EXPECT_EQ(x->Valeur(), 4);
  EXPECT_EQ(x->ClassName(), "TArticleBloc");
  EXPECT_EQ(TArticleBloc::Construits, 1);

  a->DetruireObjet(x);
  EXPECT_EQ(TArticleBloc::Detruits, 1);
  EXPECT_EQ(a->NbElemsAlloues(), 0);

  // Free of such an object gives its slot back as well
  TArticleBloc* y = a->AllouerObjet(5);
  EXPECT_EQ(y, x);
  y->Free();
  EXPECT_EQ(a->NbElemsAlloues(), 0);
  EXPECT_EQ(a->AllouerObjet(6), x);

  a->AllouerObjet(7);
  a->AllouerObjet(8);
  a->Clear();
  EXPECT_EQ(TArticleBloc::Detruits, 5);
  EXPECT_EQ(a->DernierBloc(), nullptr);
}
