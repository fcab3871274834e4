// The course marks of the calculations: bit 7 of Familles and the previous
// place, over the courses table of the current base.
#include "domain/facades/MarquesCours.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/tables/ExceptionsXi.h"
#include "tests/domain/facades/EssaiRoutines.h"

namespace kvotest {

using namespace kvo;

namespace {

TypeSmallSet Familles(uint8_t AOctet) {
  TypeSmallSet s;
  for (uint8_t m = 0; m < 8; ++m)
    if (AOctet & (1u << m)) s.Inclure(m);
  return s;
}
uint8_t Octet(const TypeSmallSet& ASet) {
  uint8_t o = 0;
  for (uint8_t m = 0; m < 8; ++m)
    if (ASet.Contient(m)) o |= uint8_t(1u << m);
  return o;
}

}  // namespace

// The courses of the in-memory base made the current one.
class MarquesCours : public TEssaiFacade {
 protected:
  uint32_t Cours(uint32_t APlace, uint8_t AFamilles, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 uint32_t AAnciennePlace = 999) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Place = APlace;
    c.AnciennePlace = AAnciennePlace;
    c.Familles = Familles(AFamilles);
    c.Parente = AParente;
    return Creer(B->FCours, c);
  }
  bool Marque(uint32_t ACours) { return B->FCours->Get(ACours).Familles.Contient(cMembreMarqueCours); }
  EnsembleCardinal Marques() {
    EnsembleCardinal e{12345};  // emptied by the routine
    CoursMarques(e);
    return e;
  }
};

TEST_F(MarquesCours, InitialisationClearsEveryMarkAndKeepsThePlace) {
  const uint32_t a = Cours(3, 0x80);
  const uint32_t b = Cours(17, 0xFF);
  const uint32_t fils = Cours(25, 0x81, TypeParenteCours::CoursFils);
  InitialiserMarquesCours();
  for (auto [n, place, familles] : {std::tuple{a, 3u, 0x00}, {b, 17u, 0x7F}, {fils, 25u, 0x01}}) {
    const TypeCours c = B->FCours->Get(n);
    EXPECT_EQ(place, c.AnciennePlace) << n;
    EXPECT_EQ(place, c.Place) << n;
    EXPECT_EQ(familles, Octet(c.Familles)) << n;
  }
  EXPECT_TRUE(Marques().IsEqualArray({}));
}

TEST_F(MarquesCours, MarkingCollectingAndRestoringLeaveChildCoursesOut) {
  const uint32_t a = Cours(1, 0);
  const uint32_t pere = Cours(2, 0, TypeParenteCours::CoursPere);
  const uint32_t fils = Cours(3, 0, TypeParenteCours::CoursFils);
  const uint32_t d = Cours(4, 0);
  InitialiserMarquesCours();

  MarquerCours({});
  EXPECT_TRUE(Marques().IsEqualArray({}));

  const uint32_t choisis[] = {pere, fils, d};
  MarquerCours(choisis);
  EXPECT_TRUE(Marque(fils));  // the child course carries the mark
  const EnsembleCardinal e = Marques();
  EXPECT_TRUE(e.IsEqualArray({pere, d}));  // but is not reported

  // the calculation moves on: other marks, then the saved ones come back
  InitialiserMarquesCours();
  const uint32_t autres[] = {a, fils};
  MarquerCours(autres);
  RestaurerMarquesCours(e);
  for (auto [n, marque] : {std::pair{a, false}, {pere, true}, {fils, false}, {d, true}})
    EXPECT_EQ(marque, Marque(n)) << n;

  // a child course in the set is unmarked all the same
  RestaurerMarquesCours(EnsembleCardinal{a, fils});
  for (auto [n, marque] : {std::pair{a, true}, {pere, false}, {fils, false}, {d, false}})
    EXPECT_EQ(marque, Marque(n)) << n;
  // a number without course in the set changes nothing else
  RestaurerMarquesCours(EnsembleCardinal{d, 9999});
  EXPECT_TRUE(Marques().IsEqualArray({d}));
}

TEST_F(MarquesCours, MarkingANumberThatIsNoCourseRaisesAfterTheCoursesBeforeIt) {
  const uint32_t a = Cours(1, 0);
  const uint32_t b = Cours(2, 0);
  const uint32_t c = Cours(3, 0);
  const uint32_t nombres[] = {a, 777, b};
  EXPECT_THROW(MarquerCours(nombres), EExceptionArticleInexistant);
  EXPECT_TRUE(Marque(a));
  EXPECT_FALSE(Marque(b));
  EXPECT_FALSE(Marque(c));
}

// Whatever the routine, members 0 to 6 of Familles stay as they were.
TEST_F(MarquesCours, OnlyTheMarkMemberOfFamillesChanges) {
  const uint8_t octets[] = {0x00, 0x01, 0x55, 0x7F, 0x80, 0xAA, 0xFF};
  std::vector<uint32_t> cours;
  for (uint8_t o : octets) {
    cours.push_back(Cours(o, o));
    cours.push_back(Cours(o, o, TypeParenteCours::CoursFils));
  }
  const std::pair<const char*, std::function<void()>> routines[] = {
      {"InitialiserMarquesCours", [] { InitialiserMarquesCours(); }},
      {"MarquerCours", [&] { MarquerCours(cours); }},
      {"CoursMarques",
       [] {
         EnsembleCardinal e;
         CoursMarques(e);
       }},
      {"RestaurerMarquesCours",
       [&] {
         EnsembleCardinal e;
         e.AssignSorted(cours);
         RestaurerMarquesCours(e);
       }},
      {"RestaurerMarquesCours (vide)", [] { RestaurerMarquesCours(EnsembleCardinal{}); }},
  };
  for (const auto& [nom, routine] : routines) {
    for (uint32_t n : cours) {
      TypeCours c = B->FCours->Get(n);
      c.Familles = Familles(uint8_t(c.Place));  // each course back to its pattern
      ASSERT_TRUE(B->FCours->ModifierArticle(n, c));
    }
    routine();
    for (uint32_t n : cours) {
      const TypeCours c = B->FCours->Get(n);
      EXPECT_EQ(c.Place & 0x7F, Octet(c.Familles) & 0x7Fu) << nom << " course " << n;
    }
  }
}

TEST_F(MarquesCours, WithNoBaseOpenNothingHappens) {
  const uint32_t a = Cours(1, 0x80);
  BaseOuverte(false);
  InitialiserMarquesCours();
  const uint32_t nombres[] = {a, 42};
  EXPECT_NO_THROW(MarquerCours(nombres));
  RestaurerMarquesCours(EnsembleCardinal{});
  EXPECT_TRUE(Marques().IsEqualArray({}));
  BaseOuverte(true);
  EXPECT_TRUE(Marque(a));
  EXPECT_EQ(999u, B->FCours->Get(a).AnciennePlace);
}

}  // namespace kvotest
