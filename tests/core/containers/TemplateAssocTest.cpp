#include <gtest/gtest.h>

#include <vector>

#include "core/containers/AssociationCardinalCardinal.h"
#include "core/containers/AssociationCardinalObjet.h"
#include "core/containers/TemplateAssoc.h"

using namespace kvo;

namespace {

// An object value that records its destruction.
class TValeurSuivie : public TObject {
  KVO_CLASS(TValeurSuivie, TObject)

 public:
  explicit TValeurSuivie(int& ALiberations) : FLiberations(ALiberations) {}

 protected:
  ~TValeurSuivie() override { ++FLiberations; }

 private:
  int& FLiberations;
};

template <class T>
std::vector<T> Cles(TEMPLATE_ASSOC<T, uint32_t>& A) {
  std::vector<T> v;
  T k{};
  for (bool encore = A.PremiereCle(k); encore; encore = A.CleSuivante(k)) v.push_back(k);
  return v;
}

std::vector<uint32_t> ValeursDeCle(TBaseAssociationCardinalCardinal& A, uint32_t ACle) {
  std::vector<uint32_t> v;
  uint32_t x;
  for (bool encore = A.PremiereValeurPourCle(ACle, x); encore; encore = A.ValeurSuivantePourCle(ACle, x))
    v.push_back(x);
  return v;
}

class AssociationCardinalCardinal : public ::testing::Test {
 protected:
  Owned<TAssociationCardinalCardinal> A{Create<TAssociationCardinalCardinal>(0u, true)};
  Owned<TMultiAssociationCardinalCardinal> M{Create<TMultiAssociationCardinalCardinal>(0u, true)};
};

class AssociationObjets : public ::testing::Test {
 protected:
  TObject* Nouvelle() { return Create<TValeurSuivie>(FLiberations); }
  int FLiberations = 0;
};

}  // namespace

TEST_F(AssociationCardinalCardinal, DefaultValueIsNeverStored) {
  EXPECT_EQ(A->GetValeur(7), 0u);
  A->SetValeur(7, 0);  // absent: nothing
  EXPECT_EQ(A->NombreCles(), 0);
  A->SetValeur(7, 70);
  A->SetValeur(8, 80);
  EXPECT_EQ(A->GetValeur(7), 70u);
  EXPECT_TRUE(A->CleEstPresente(7));
  A->SetValeur(7, 0);
  EXPECT_FALSE(A->CleEstPresente(7));
  EXPECT_EQ(A->GetValeur(7), 0u);
  EXPECT_EQ(A->NombreCles(), 1);
  // A default of its own.
  Owned<TAssociationCardinalCardinal> b(Create<TAssociationCardinalCardinal>(5u, false));
  EXPECT_EQ(b->GetValeur(1), 5u);
  b->SetValeur(1, 5);
  EXPECT_EQ(b->NombreCles(), 0);
}

TEST_F(AssociationCardinalCardinal, ReplacingAValueMovesItInValueOrder) {
  A->SetValeur(1, 30);
  A->SetValeur(2, 20);
  A->SetValeur(3, 10);
  const int32_t slot = A->SlotDeCle(1);
  A->SetValeur(1, 30);  // equal: nothing
  A->SetValeur(1, 5);
  EXPECT_EQ(A->NombreCles(), 3);
  EXPECT_EQ(A->SlotDeCle(1), slot);  // the couple stays in its slot
  uint32_t cle, valeur;
  std::vector<uint32_t> ordre;
  for (bool encore = A->PremierCoupleParValeur(cle, valeur); encore; encore = A->CoupleSuivantParValeur(cle, valeur))
    ordre.push_back(cle);
  EXPECT_EQ(ordre, (std::vector<uint32_t>{1, 3, 2}));
  EXPECT_TRUE(A->ValeurEstPresente(5, cle));
  EXPECT_EQ(cle, 1u);
  EXPECT_FALSE(A->ValeurEstPresente(30, cle));
}

TEST_F(AssociationCardinalCardinal, SeveralValuesPerKey) {
  M->SetCouple(4, 5, true);
  M->SetCouple(4, 5, true);
  M->SetCouple(4, 2, true);
  M->SetCouple(4, 9, true);
  M->SetCouple(6, 1, true);
  M->SetCouple(3, 5, true);
  EXPECT_EQ(M->NombreCouples(), 5);
  EXPECT_EQ(M->NombreCles(), 3);
  EXPECT_EQ(M->GetValeur(4), 2u);  // the lowest value
  EXPECT_EQ(M->IndexOf(4), 1);
  EXPECT_EQ(ValeursDeCle(*M, 4), (std::vector<uint32_t>{2, 5, 9}));
  EXPECT_EQ(ValeursDeCle(*M, 7), (std::vector<uint32_t>{}));
  EXPECT_EQ(Cles(*M), (std::vector<uint32_t>{3, 4, 6}));
  // The keys of one value.
  std::vector<uint32_t> cles;
  uint32_t k;
  for (bool encore = M->PremiereClePourValeur(5, k); encore; encore = M->CleSuivantePourValeur(5, k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<uint32_t>{3, 4}));
  // Distinct values.
  std::vector<uint32_t> valeurs;
  uint32_t v;
  for (bool encore = M->PremiereValeur(v); encore; encore = M->ValeurSuivante(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 2, 5, 9}));
  M->SetCouple(4, 5, false);
  EXPECT_FALSE(M->CoupleEstPresent(4, 5));
  M->SetCouple(4, 0, false);  // the default removes every couple of the key
  EXPECT_FALSE(M->CleEstPresente(4));
  EXPECT_EQ(M->NombreCouples(), 2);
}

TEST_F(AssociationCardinalCardinal, FreedSlotsAreReusedLastFreedFirst) {
  for (uint32_t k = 1; k <= 6; ++k) A->SetValeur(k, k * 10);
  const int32_t s2 = A->SlotDeCle(2), s4 = A->SlotDeCle(4), s5 = A->SlotDeCle(5);
  A->SetValeur(2, 0);
  A->SetValeur(4, 0);
  A->SetValeur(5, 0);
  A->SetValeur(20, 1);
  A->SetValeur(21, 1);
  A->SetValeur(22, 1);
  EXPECT_EQ(A->SlotDeCle(20), s5);
  EXPECT_EQ(A->SlotDeCle(21), s4);
  EXPECT_EQ(A->SlotDeCle(22), s2);
  A->SetValeur(23, 1);
  EXPECT_EQ(A->SlotDeCle(23), 6);  // no hole left: the next unused slot
}

TEST_F(AssociationCardinalCardinal, MarksAreRemovedAfterTheWalk) {
  M->SetCouple(1, 10, true);
  M->SetCouple(1, 11, true);
  M->SetCouple(2, 20, true);
  M->SetCouple(2, 21, true);
  uint32_t k, v;
  for (bool encore = M->PremierCoupleParCle(k, v); encore; encore = M->CoupleSuivantParCle(k, v)) {
    if (k == 1) M->MarquerAssoc(1, 0);  // every couple of key 1 (marked twice)
    if (v == 21) M->MarquerAssoc(2, 21);
  }
  M->MarquerAssoc(9, 90);  // absent: nothing
  EXPECT_EQ(M->SupprimerAssocsMarquees(), 3);
  EXPECT_EQ(ValeursDeCle(*M, 2), (std::vector<uint32_t>{20}));
  EXPECT_EQ(M->SupprimerAssocsMarquees(), 0);  // no mark left
  M->MarquerAssoc(2, 20);
  M->AnnulerMarques();
  EXPECT_EQ(M->SupprimerAssocsMarquees(), 0);
}

TEST_F(AssociationCardinalCardinal, FusionnerAndAssign) {
  A->SetValeur(1, 10);
  A->SetValeur(5, 50);
  Owned<TAssociationCardinalCardinal> b(Create<TAssociationCardinalCardinal>(0u, false));
  b->SetValeur(2, 20);
  b->SetValeur(5, 50);
  b->SetValeur(4, 40);
  EXPECT_TRUE(A->Fusionner(*b));
  EXPECT_EQ(Cles(*A), (std::vector<uint32_t>{1, 2, 4, 5}));
  uint32_t cle;
  EXPECT_TRUE(A->ValeurEstPresente(40, cle));  // merged couples enter the value index
  // A conflicting value stops the merge; the couples before it stay.
  b->SetValeur(3, 30);
  b->SetValeur(4, 41);
  b->SetValeur(9, 90);
  EXPECT_FALSE(A->Fusionner(*b));
  EXPECT_EQ(A->GetValeur(3), 30u);
  EXPECT_EQ(A->GetValeur(4), 40u);
  EXPECT_FALSE(A->CleEstPresente(9));
  // Different defaults: nothing changes.
  Owned<TAssociationCardinalCardinal> c(Create<TAssociationCardinalCardinal>(1u, false));
  c->SetValeur(100, 2);
  EXPECT_FALSE(A->Fusionner(*c));
  EXPECT_FALSE(A->CleEstPresente(100));
  // Several values per key: couples are added.
  M->SetCouple(2, 1, true);
  EXPECT_TRUE(M->Fusionner(*b));
  EXPECT_EQ(ValeursDeCle(*M, 2), (std::vector<uint32_t>{1, 20}));

  // Assign from a source without the value index rebuilds this one's.
  A->Assign(*b);
  EXPECT_EQ(Cles(*A), Cles(*b));
  EXPECT_TRUE(A->ValeurEstPresente(41, cle));
  EXPECT_EQ(cle, 4u);
  A->Assign(*A);
  EXPECT_EQ(A->NombreCles(), b->NombreCles());
}

TEST_F(AssociationCardinalCardinal, LookupsAndErrors) {
  A->SetValeur(10, 1);
  A->SetValeur(20, 2);
  struct {
    uint32_t Cherchee;
    bool Trouve;
    uint32_t Cle;
  } const cas[] = {{15, true, 10}, {20, true, 20}, {5, false, 0}, {25, true, 20}, {10, true, 10}};
  for (const auto& c : cas) {
    uint32_t cle = 0;
    EXPECT_EQ(A->ChercherCle(c.Cherchee, cle), c.Trouve) << c.Cherchee;
    if (c.Trouve) {
      EXPECT_EQ(cle, c.Cle) << c.Cherchee;
    }
  }
  EXPECT_EQ(A->IndexOf(20), 1);
  EXPECT_EQ(A->IndexOf(21), -1);
  EXPECT_EQ(A->NiemeCle(1), 20u);
  EXPECT_THROW(A->NiemeCle(2), ERangeError);
  EXPECT_THROW(A->NiemeCle(-1), ERangeError);
  // Value-side operations need the value index.
  Owned<TAssociationCardinalCardinal> sans(Create<TAssociationCardinalCardinal>(0u, false));
  sans->SetValeur(1, 1);
  uint32_t x;
  EXPECT_THROW(sans->ValeurEstPresente(1, x), EAssociationInvalide);
  EXPECT_THROW(sans->PremiereValeur(x), EAssociationInvalide);
  EXPECT_THROW(sans->PremiereClePourValeur(1, x), EAssociationInvalide);
  EXPECT_THROW(sans->PremierCoupleParValeur(x, x), EAssociationInvalide);
  Owned<TAssociationCardinalCardinal> vide(Create<TAssociationCardinalCardinal>(0u, false));
  EXPECT_FALSE(vide->ChercherCle(3, x));
  EXPECT_FALSE(vide->PremiereCle(x));
}

namespace {
class TArret : public TObject {
  KVO_CLASS(TArret, TObject)
 public:
  TArret() = default;
  bool Visiter(const uint32_t& ACle, const uint32_t&, TObject*) {
    Vues.push_back(ACle);
    return ACle == Arret;
  }
  std::vector<uint32_t> Vues;
  uint32_t Arret = 0;
};
}  // namespace

TEST_F(AssociationCardinalCardinal, WalksWithACallback) {
  A->SetValeur(3, 1);
  A->SetValeur(1, 3);
  A->SetValeur(2, 2);
  Owned<TArret> visiteur(Create<TArret>());
  const TBaseAssociationCardinalCardinal::TMethodeParcours m(visiteur.get(), &TArret::Visiter);
  EXPECT_FALSE(A->ParcourirParCles(m, nullptr));
  EXPECT_EQ(visiteur->Vues, (std::vector<uint32_t>{1, 2, 3}));
  visiteur->Vues.clear();
  visiteur->Arret = 2;
  EXPECT_TRUE(A->ParcourirParValeurs(m, nullptr));
  EXPECT_EQ(visiteur->Vues, (std::vector<uint32_t>{3, 2}));
  // A walk ended by BreakParcoursParCle yields nothing more.
  uint32_t k;
  ASSERT_TRUE(A->PremiereCle(k));
  A->BreakParcoursParCle();
  EXPECT_FALSE(A->CleSuivante(k));
}

TEST_F(AssociationObjets, OwnedValueSharedByTwoKeysIsFreedOnce) {
  Owned<TAssociationCardinalObjet> a(Create<TAssociationCardinalObjet>(true, true));
  TObject* commune = Nouvelle();
  a->SetValeur(1, commune);
  a->SetValeur(2, commune);
  a->SetValeur(3, Nouvelle());
  a->SetValeur(1, nullptr);
  EXPECT_EQ(FLiberations, 0);  // key 2 still holds it
  a->SetValeur(2, nullptr);
  EXPECT_EQ(FLiberations, 1);
  a->SetValeur(4, commune = Nouvelle());
  a->SetValeur(5, commune);
  a->Vider();
  EXPECT_EQ(FLiberations, 3);
  EXPECT_EQ(a->NombreCles(), 0);
  // Destroying an owning association frees what it holds.
  a->SetValeur(6, Nouvelle());
  a.reset();
  EXPECT_EQ(FLiberations, 4);
}

TEST_F(AssociationObjets, WithoutInverseLookupValuesAreFreedAtOnce) {
  Owned<TMultiAssociationCardinalObjet> a(Create<TMultiAssociationCardinalObjet>(true, false));
  a->SetCouple(1, Nouvelle(), true);
  a->SetCouple(1, Nouvelle(), true);
  a->SetCouple(2, Nouvelle(), true);
  a->SetCouple(1, nullptr, false);
  EXPECT_EQ(FLiberations, 2);
  a->Vider();
  EXPECT_EQ(FLiberations, 3);
}

TEST_F(AssociationObjets, DetacherNeverFrees) {
  Owned<TAssociationCardinalObjet> a(Create<TAssociationCardinalObjet>(true, true));
  TObject* o = Nouvelle();
  a->SetValeur(1, o);
  EXPECT_FALSE(a->DetacherAssociation(2, o));
  EXPECT_TRUE(a->DetacherAssociation(1, o));
  EXPECT_FALSE(a->DetacherAssociation(1, o));
  EXPECT_EQ(FLiberations, 0);
  EXPECT_TRUE(a->LibererValeurs());  // restored after the removal
  EXPECT_EQ(a->NombreCles(), 0);
  o->Free();
}

TEST_F(AssociationObjets, SetLibererValeursOnlyWhenEmpty) {
  Owned<TAssociationCardinalObjet> a(Create<TAssociationCardinalObjet>(false, false));
  TObject* o = Nouvelle();
  a->SetValeur(1, o);
  a->SetLibererValeurs(true);
  EXPECT_FALSE(a->LibererValeurs());
  a->Vider();
  EXPECT_EQ(FLiberations, 0);
  a->SetLibererValeurs(true);
  EXPECT_TRUE(a->LibererValeurs());
  a->SetValeur(1, o);
}

TEST_F(AssociationObjets, TwoOwnersOfTheSameObjectsAreRefused) {
  Owned<TAssociationCardinalObjet> a(Create<TAssociationCardinalObjet>(true, true));
  Owned<TAssociationCardinalObjet> b(Create<TAssociationCardinalObjet>(true, true));
  a->SetValeur(1, Nouvelle());
  b->SetValeur(2, Nouvelle());
  EXPECT_THROW(b->Assign(*a), EAssociationInvalide);
  EXPECT_THROW(b->Fusionner(*a), EAssociationInvalide);
  EXPECT_EQ(b->NombreCles(), 1);  // nothing changed
  // One owner and one borrower may share them.
  Owned<TAssociationCardinalObjet> c(Create<TAssociationCardinalObjet>(false, true));
  c->Assign(*a);
  EXPECT_TRUE(c->Fusionner(*b));
  EXPECT_EQ(c->NombreCles(), 2);
  c.reset();
  EXPECT_EQ(FLiberations, 0);
  a.reset();
  b.reset();
  EXPECT_EQ(FLiberations, 2);
}
