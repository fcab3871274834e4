#include "domain/appbase/ParametrageCreationBaseKVO.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/rtl/Stream.h"

using namespace kvo;

namespace {

TEST(ParametrageCreationBaseKVOTest, TheGridSettingsAreTheirThirtyTwoBytes) {
  TypeParametresGrilleNouvelleBase p;
  p.JoursOuvres = {true, true, false, true, true, true, false};
  p.PremierJourSemaine = 2;
  p.PlacesParSequence = 4;
  p.SequencesParJour = 0x01020304;
  p.DureeSequence = TypeDuree(1.0 / 24);
  const auto o = OctetsParametresGrille(p);
  const uint8_t attendu[32] = {1, 1, 0, 1, 1, 1, 0, 0,                          // open days, pad
                               2, 0, 0, 0, 4, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0,  // first day, places, sequences, pad
                               0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xA5, 0x3F};  // 1/24 as a double
  EXPECT_TRUE(std::equal(o.begin(), o.end(), attendu));
  const TypeParametresGrilleNouvelleBase relu = ParametresGrilleDepuisOctets(o.data());
  EXPECT_EQ(relu.JoursOuvres, p.JoursOuvres);
  EXPECT_EQ(relu.SequencesParJour, p.SequencesParJour);
  EXPECT_EQ(relu.DureeSequence.FValeur, p.DureeSequence.FValeur);

  for (int octet : {0, 7, 20, 23}) {
    auto faux = o;
    faux[octet] = 2;
    EXPECT_THROW(ParametresGrilleDepuisOctets(faux.data()), EReadError) << octet;
  }
}

TEST(ParametrageCreationBaseKVOTest, ARoundTripThroughTheBinaryFormatterKeepsTheSettingsAndAShortStreamStops) {
  IPtr<IParametrageCreationBase> garde;
  auto* p = Create<TParametrageCreationBaseKVO>(true);
  garde = p;
  EXPECT_EQ(p->FParametresGrilleNouvelleBase.PremierJourSemaine, 2u);  // new-base defaults
  EXPECT_EQ(p->FParametresGrilleNouvelleBase.DureeSequence.FValeur, 1.0 / 24);
  p->FParametresGrilleNouvelleBase.PlacesParSequence = 3;

  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    p->SerialiserTout(f.get(), TFSComplet::Instance());
  }
  const int64_t taille = flux->Size();
  EXPECT_GE(taille, 32);
  flux->SetPosition(0);
  auto* relu = Create<TParametrageCreationBaseKVO>(true);
  IPtr<IParametrageCreationBase> garde2(relu);
  {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    relu->DeserialiserTout(f.get(), TFSComplet::Instance());
  }
  EXPECT_EQ(relu->FParametresGrilleNouvelleBase.PlacesParSequence, 3u);

  flux->SetSize(taille - 1);
  flux->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  EXPECT_THROW(relu->DeserialiserTout(f.get(), TFSComplet::Instance()), EReadError);
}

}  // namespace
