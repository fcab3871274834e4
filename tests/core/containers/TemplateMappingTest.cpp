#include <gtest/gtest.h>

#include <vector>

#include "core/containers/MappingCardinalCardinal.h"
#include "core/containers/MappingCardinalEnsembleCardinal.h"
#include "core/containers/MappingCardinalListeCardinal.h"
#include "core/containers/MappingIntegerEnsembleInteger.h"
#include "core/containers/MappingIntegerInteger.h"
#include "core/containers/TemplateMapping.h"
#include "core/containers/WinMappingCardinalMappingCardinalEnsembleCardinal.h"
#include "core/rtl/Enums.h"

using namespace kvo;

namespace {

template <class It>
auto Liste(It AIterateur) {
  std::vector<std::decay_t<decltype(AIterateur.Current())>> v;
  for (const auto& x : AIterateur) v.push_back(x);
  return v;
}

// A mapping with the value index: 1 -> 30, 2 -> 10, 3 -> 20, 4 -> 10.
MappingCardinalCardinal Exemple() {
  MappingCardinalCardinal m;
  m.Initialiser(true);
  m.Affecter(3, 20);
  m.Affecter(1, 30);
  m.Affecter(4, 10);
  m.Affecter(2, 10);
  return m;
}

}  // namespace

TEST(Mapping, AVariableNeverSetUpIsAnEmptyMapping) {
  MappingCardinalCardinal m;
  EXPECT_FALSE(m.ContientCle(1));
  EXPECT_EQ(m.NbAssocsIndexees(), 0);
  EXPECT_EQ(m.Valeur(1), 0u);
  EXPECT_FALSE(m.AvecLookupInverse());
  EXPECT_TRUE(Liste(m.IterateurCles(false, false)).empty());
  EXPECT_TRUE(Liste(m.IterateurCles(false, true)).empty());
  m.Supprimer(1);
  m.Affecter(1, 10);
  EXPECT_EQ(m.Valeur(1), 10u);
  // The zero value is stored like any other.
  m.Affecter(1, 0);
  EXPECT_TRUE(m.ContientCle(1));
  EXPECT_EQ(m.NbAssocsIndexees(), 1);
}

TEST(Mapping, CopiesAreIndependentValues) {
  MappingCardinalCardinal a = Exemple();
  MappingCardinalCardinal b = a;
  EXPECT_TRUE(a.PartageSlotsAvec(b));
  a.Affecter(1, 99);
  a.Affecter(7, 70);
  a.Supprimer(2);
  EXPECT_FALSE(a.PartageSlotsAvec(b));
  EXPECT_EQ(a.Valeur(1), 99u);
  EXPECT_EQ(b.Valeur(1), 30u);
  EXPECT_FALSE(b.ContientCle(7));
  EXPECT_TRUE(b.ContientCle(2));
  uint32_t k;
  EXPECT_TRUE(b.CleDeValeur(30, k));
  EXPECT_FALSE(a.CleDeValeur(30, k));

  MappingCardinalCardinal c, d;
  c.Copier(b);
  EXPECT_FALSE(c.PartageSlotsAvec(b));
  EXPECT_EQ(Liste(c.IterateurCles(true, false)), Liste(b.IterateurCles(true, false)));
  b.CopierVers(d, true);
  EXPECT_TRUE(d.PartageSlotsAvec(b));
  b.CopierVers(d, false);
  EXPECT_FALSE(d.PartageSlotsAvec(b));
  EXPECT_EQ(d.Valeur(3), 20u);
}

TEST(Mapping, IteratorsWalkASnapshot) {
  MappingCardinalCardinal m = Exemple();
  std::vector<uint32_t> vues;
  for (uint32_t k : m.IterateurCles(false, false)) {
    vues.push_back(k);
    m.Supprimer(k);
    m.Affecter(k + 100, 1);  // changes after the snapshot are not seen
    m.Supprimer(k + 100);
  }
  EXPECT_EQ(vues, (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(m.NbAssocsIndexees(), 0);

  m = Exemple();
  EXPECT_EQ(Liste(m.IterateurCles(false, true)), (std::vector<uint32_t>{4, 3, 2, 1}));
  // By value, then by key within a value.
  EXPECT_EQ(Liste(m.IterateurCles(true, false)), (std::vector<uint32_t>{2, 4, 3, 1}));
  EXPECT_EQ(Liste(m.IterateurCles(true, true)), (std::vector<uint32_t>{1, 3, 4, 2}));
  EXPECT_EQ(Liste(m.IterateurValeurs(true, false)), (std::vector<uint32_t>{10, 10, 20, 30}));
  EXPECT_EQ(Liste(m.IterateurValeurs(false, false)), (std::vector<uint32_t>{30, 10, 20, 10}));
  // Without the value index, value order falls back to key order.
  MappingCardinalCardinal sans;
  sans.Affecter(2, 1);
  sans.Affecter(1, 2);
  EXPECT_EQ(Liste(sans.IterateurCles(true, false)), (std::vector<uint32_t>{1, 2}));
  // The MoveNext / Current protocol.
  auto it = m.IterateurValeurs(false, true);
  ASSERT_TRUE(it.MoveNext());
  EXPECT_EQ(it.Current(), 10u);
}

TEST(Mapping, ValueChangesMoveInTheValueIndex) {
  MappingCardinalCardinal m = Exemple();
  m.Affecter(1, 5);
  EXPECT_EQ(Liste(m.IterateurCles(true, false)), (std::vector<uint32_t>{1, 2, 4, 3}));
  EXPECT_EQ(m.NiemeCle(0, true), 1u);
  EXPECT_EQ(m.NiemeCle(0, false), 1u);
  EXPECT_EQ(m.NiemeCle(3, false), 4u);
  EXPECT_TRUE(m.ContientValeur(5));
  EXPECT_FALSE(m.ContientValeur(30));
  uint32_t k;
  EXPECT_TRUE(m.CleDeValeur(10, k));
  EXPECT_EQ(k, 2u);  // the lowest key holding it
}

TEST(Mapping, GuardsOutOfRangeAndMissingValueIndex) {
  MappingCardinalCardinal m = Exemple();
  EXPECT_THROW(m.NiemeCle(4, false), ERangeError);
  EXPECT_THROW(m.NiemeCle(-1, true), ERangeError);
  MappingCardinalCardinal sans;
  sans.Affecter(1, 1);
  uint32_t k;
  EXPECT_THROW(sans.ContientValeur(1), EAssociationInvalide);
  EXPECT_THROW(sans.CleDeValeur(1, k), EAssociationInvalide);
  EXPECT_THROW(sans.NiemeCle(0, true), EAssociationInvalide);
}

TEST(Mapping, FreedSlotsAreReusedLastFreedFirst) {
  MappingCardinalCardinal m;
  for (uint32_t k = 1; k <= 5; ++k) m.Affecter(k, k);
  const int32_t s2 = m.SlotDeCle(2), s4 = m.SlotDeCle(4);
  m.Supprimer(2);
  m.Supprimer(4);
  EXPECT_EQ(m.NombreTrous(), 2);
  m.Affecter(8, 8);
  m.Affecter(9, 9);
  EXPECT_EQ(m.SlotDeCle(8), s4);
  EXPECT_EQ(m.SlotDeCle(9), s2);
  EXPECT_EQ(m.NombreTrous(), 0);
  // Slots grow 10 at a time; Vider keeps them.
  EXPECT_EQ(m.LongueurSlots(), 10);
  for (uint32_t k = 10; k < 16; ++k) m.Affecter(k, k);
  EXPECT_EQ(m.LongueurSlots(), 20);
  m.Vider();
  EXPECT_EQ(m.NbAssocsIndexees(), 0);
  EXPECT_EQ(m.LongueurSlots(), 20);
  EXPECT_FALSE(m.ContientCle(1));
}

TEST(Mapping, SetAndListValues) {
  MappingCardinalEnsembleCardinal e;
  e.AjouterElement(1, 7u);
  e.AjouterElement(1, 7u);
  e.AjouterElement(1, 3u);
  EXPECT_EQ(e.ElementsDeCle(1), (std::vector<uint32_t>{3, 7}));
  EXPECT_TRUE(e.ElementsDeCle(2).empty());
  EXPECT_TRUE(e.ContientElement(1, 7u));
  EXPECT_FALSE(e.ContientElement(1, 8u));
  EXPECT_FALSE(e.ContientElement(2, 7u));
  // A value read out and changed leaves the mapping unchanged until stored back.
  EnsembleCardinal lu = e.Valeur(1);
  lu.Add(100);
  EXPECT_FALSE(e.ContientElement(1, 100u));
  e.Affecter(1, lu);
  EXPECT_TRUE(e.ContientElement(1, 100u));

  MappingCardinalListeCardinal l;
  l.AjouterElement(1, 7u);
  l.AjouterElement(1, 7u);
  EXPECT_EQ(l.Valeur(1).Items(), (std::vector<uint32_t>{7, 7}));

  // Set values ordered by count, then element by element (signed here).
  MappingIntegerEnsembleInteger s;
  s.Initialiser(true);
  s.Affecter(1, EnsembleInteger{1, 2});
  s.Affecter(2, EnsembleInteger{5});
  s.Affecter(3, EnsembleInteger{-4, 2});
  s.AjouterElement(4, int32_t(-9));
  EXPECT_EQ(Liste(s.IterateurCles(true, false)), (std::vector<int32_t>{4, 2, 3, 1}));
  int32_t k;
  EXPECT_TRUE(s.CleDeValeur(EnsembleInteger{2, 1}, k));
  EXPECT_EQ(k, 1);
}

TEST(Mapping, NestedMappings) {
  WinMappingCardinalMappingCardinalEnsembleCardinal w;
  EXPECT_EQ(w.Valeur(5).NbAssocsIndexees(), 0);
  EXPECT_FALSE(w.Valeur(5).AvecLookupInverse());
  MappingCardinalEnsembleCardinal interieur;
  interieur.AjouterElement(1, 2u);
  w.Affecter(5, interieur);
  interieur.AjouterElement(1, 3u);  // the stored copy does not change
  EXPECT_EQ(w.Valeur(5).ElementsDeCle(1), (std::vector<uint32_t>{2}));
  WinMappingCardinalMappingCardinalEnsembleCardinal copie = w;
  MappingCardinalEnsembleCardinal change = copie.Valeur(5);
  change.AjouterElement(1, 9u);
  copie.Affecter(5, change);
  EXPECT_EQ(w.Valeur(5).ElementsDeCle(1), (std::vector<uint32_t>{2}));
  EXPECT_EQ(copie.Valeur(5).ElementsDeCle(1), (std::vector<uint32_t>{2, 9}));
}

namespace {
KVO_ENUM(TypeGenreEssai, uint8_t, GE_Premier, GE_Deuxieme, GE_Troisieme)
}  // namespace

TEST(Mapping, EnumerationKeysByOrdinal) {
  TEMPLATE_MAPPING<TypeGenreEssai, EnsembleCardinal, TTraitsElement<TypeGenreEssai>,
                   TTraitsCollectionMapping<EnsembleCardinal>>
      m;
  m.AjouterElement(TypeGenreEssai::GE_Troisieme, 1u);
  m.AjouterElement(TypeGenreEssai::GE_Premier, 2u);
  EXPECT_EQ(Liste(m.IterateurCles(false, false)),
            (std::vector<TypeGenreEssai>{TypeGenreEssai::GE_Premier, TypeGenreEssai::GE_Troisieme}));
}

TEST(Mapping, OperationsUnderTheirInstanceNames) {
  MappingIntegerInteger m;
  InitialiserMappingIntegerInteger(m, true);
  AffecterMappingIntegerInteger(m, -1, 5);
  AffecterMappingIntegerInteger(m, 2, -5);
  EXPECT_EQ(ValeurMappingIntegerInteger(m, -1), 5);
  EXPECT_EQ(NiemeCleMappingIntegerInteger(m, 0, true), 2);
  EXPECT_EQ(NbAssocsIndexeesMappingIntegerInteger(m), 2);
  auto it = IterateurClesMappingIntegerInteger(m, false, false);
  ASSERT_TRUE(it.MoveNext());
  EXPECT_EQ(CleCouranteMappingIntegerInteger(it), -1);
  SupprimerMappingIntegerInteger(m, -1);
  EXPECT_FALSE(ContientCleMappingIntegerInteger(m, -1));
}
