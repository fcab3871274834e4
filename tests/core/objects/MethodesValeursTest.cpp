#include "core/objects/MethodesValeurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Resultat.h"

namespace kvo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct MethodesValeursFlux : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, true)};
  TFormatSerialisation Complet = TFSComplet::Instance();

  template <class M>
  typename M::TypeValeur AllerRetour(const typename M::TypeValeur& AValeur) {
    Flux->Clear();
    M::Serialiser(AValeur, F.get(), Complet);
    Flux->SetPosition(0);
    auto r = M::Deserialiser(F.get(), Complet);
    EXPECT_EQ(Flux->Position(), Flux->Size());
    return r;
  }
};

// Compares by a number it holds.
class TComparableTest : public TCustomComparable {
  KVO_CLASS(TComparableTest, TCustomComparable)

 public:
  explicit TComparableTest(int ARang) : TCustomComparable(false), Rang(ARang) {}
  TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) override {
    const int autre = AObjet ? static_cast<TComparableTest*>(AObjet)->Rang : -1;  // nil first
    return TCustomMethodes::Ordonner(Rang, autre, AMode);
  }
  int Rang;
};

TEST(MethodesValeurs, OrdersOfIntegersAndBooleans) {
  struct Cas {
    TypeResultatComparaison Obtenu, Attendu;
  } cas[] = {
      {TMethodesBooleen::Comparer(false, true, 0, nullptr), -1},
      {TMethodesBooleen::Comparer(false, true, 1, nullptr), 1},
      {TMethodesBooleen::Comparer(true, true, 0, nullptr), 0},
      {TMethodesBooleen::Comparer(true, true, 1, nullptr), 0},
      {TMethodesBooleen::Comparer(true, false, 2, nullptr), 1},  // only mode 1 reverses
      {TMethodesInt64::Comparer(2147483648LL, 2147483647LL, 0, nullptr), 1},
      {TMethodesInt64::Comparer(-1, 0, 0, nullptr), -1},
      {TMethodesInt64::Comparer(-1, 0, 1, nullptr), 1},
      {TMethodesInteger::Comparer(-5, 3, 0, nullptr), -1},
      {TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, 0, nullptr), 1},
      {TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, 1, nullptr), -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu);
}

TEST(MethodesValeurs, ToleranceOfFloatsDatesAndDurations) {
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 5e-13, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 2e-12, 0, nullptr), -1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 2e-12, 1, nullptr), 1);
  EXPECT_EQ(TMethodesReal::Comparer(1e6, 1e6 + 5e-7, 0, nullptr), 0);  // relative to the magnitude
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.00005f, 0, nullptr), 0);
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.001f, 0, nullptr), -1);
  EXPECT_EQ(TMethodesDateTime::Comparer(TDateTime(40000.5), TDateTime(40000.5 + 1e-9), 0, nullptr), 0);
  EXPECT_EQ(TMethodesDateTime::Comparer(TDateTime(40001), TDateTime(40000), 1, nullptr), -1);
  // Durations ignore the mode.
  for (int32_t mode : {0, 1, 2}) {
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree(1.0), TypeDuree(2.0), mode, nullptr), -1);
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree(1.0), TypeDuree(1.0 + 1e-13), mode, nullptr), 0);
  }
  // NaN, the null value, sorts first and equals itself.
  EXPECT_EQ(TMethodesReal::Comparer(kNaN, kNaN, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(kNaN, -1e300, 0, nullptr), -1);
  EXPECT_EQ(TMethodesReal::Comparer(std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::infinity(), 0, nullptr),
            0);
}

TEST(MethodesValeurs, StringsClassesAndWeekSets) {
  EXPECT_EQ(TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("ABC"), 0, nullptr), 0);
  EXPECT_EQ(TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("abd"), 0, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("abd"), 1, nullptr), 1);
  EXPECT_EQ(TMethodesClass::Comparer(&TObject::StaticClass(), &TObjetInterfacable::StaticClass(), 0, nullptr),
            -1);  // by name: "TObjec..." before "TObjet..."
  EXPECT_EQ(TMethodesClass::Comparer(&TObject::StaticClass(), &TObject::StaticClass(), 0, nullptr), 0);

  const TypeDomaine s52{52}, s1{1};
  EXPECT_EQ(TMethodesValeurDomaine::Comparer(s52, s1, 0, nullptr), -1);
  EXPECT_EQ(TMethodesValeurDomaine::Comparer(s52, s1, 1, nullptr), 1);
  EXPECT_EQ(TMethodesValeurDomaine::Comparer(s1, s1, 0, nullptr), 0);
}

TEST(MethodesValeurs, ResetAndNullValues) {
  double r = 3.5;
  TMethodesReal::Vider(r, false);
  EXPECT_EQ(r, 0.0);
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(r));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(kNaN));
  EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree(kNaN)));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(kNaN)));
  TDateTime d(40000);
  TMethodesDateTime::Vider(d, false);
  EXPECT_EQ(d.Value, 0.0);
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0u));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
  // Bits outside weeks 1..52 do not make a domain non-null.
  EXPECT_TRUE(TMethodesValeurDomaine::EstValeurNulle(TypeDomaine::DepuisMot(1)));
  EXPECT_FALSE(TMethodesValeurDomaine::EstValeurNulle(TypeDomaine{3}));
  TClass c = &TObject::StaticClass();
  TMethodesClass::Vider(c, false);
  EXPECT_TRUE(TMethodesClass::EstValeurNulle(c));

  // An owned object is freed by Vider with ALiberer (the leak checker sees it otherwise).
  TObject* o = Create<TComparableTest>(1);
  TMethodesObject::Vider(o, true);
  EXPECT_EQ(o, nullptr);
  IPtr<IInterface> i(Create<TResultat>());
  TMethodesInterface::Vider(i, false);
  EXPECT_TRUE(TMethodesInterface::EstValeurNulle(i));
}

TEST(MethodesValeurs, ComparableInstances) {
  Owned<TComparableTest> a(Create<TComparableTest>(1)), b(Create<TComparableTest>(2));
  EXPECT_TRUE(TCustomComparable::EstComparable(a.get()));
  EXPECT_EQ(TMethodesObject::Comparer(a.get(), b.get(), 0, nullptr), -1);
  EXPECT_EQ(TMethodesObject::Comparer(a.get(), b.get(), 1, nullptr), 1);
  // Only the second is comparable: its answer (nil first), negated.
  EXPECT_EQ(TCustomComparable::ComparerInstances(nullptr, b.get(), 0), -1);
  EXPECT_EQ(TMethodesObject::Comparer(nullptr, nullptr, 0, nullptr), 0);
}

TEST(MethodesValeurs, TraceTexts) {
  Owned<TTraceurTexte> t(Create<TTraceurTexte>(QString()));
  EXPECT_EQ(TMethodesCardinal::Tracer(7, false, t.get()), "CARDINAL\r\n  Valeur = 7\r\n");
  EXPECT_EQ(t->Indentation(), 0);
  EXPECT_EQ(TMethodesBooleen::Tracer(true, false, t.get()), "BOOLEAN\r\n  Valeur = TRUE\r\n");
  EXPECT_EQ(TMethodesValeurDomaine::Tracer(TypeDomaine{1, 2, 3, 7}, false, t.get()),
            "TypeDomaine\r\n  Valeur = [1..3,7]\r\n");
  EXPECT_EQ(TMethodesDuree::Tracer(TypeDuree(1.5), false, t.get()),
            "TypeDuree\r\n  Valeur = 1.5 soit 1 jour 12 heures\r\n");
  EXPECT_EQ(TMethodesString::Tracer(QStringLiteral("secret"), false, t.get(), true), "STRING\r\n  Valeur = ***\r\n");
  EXPECT_EQ(TMethodesClass::Tracer(&TObject::StaticClass(), false, t.get()), "TClass\r\n  Valeur = TObject\r\n");

  EXPECT_EQ(TMethodesObject::Tracer(nullptr, false, t.get()), "TOBJECT\r\n  Valeur = $00000000\r\n  NIL\r\n");
  Owned<TComparableTest> o(Create<TComparableTest>(1));
  EXPECT_TRUE(TMethodesObject::Tracer(o.get(), false, t.get()).endsWith("  Objet non traçable\r\n"));
  IPtr<IInterface> i(Create<TResultat>());
  EXPECT_TRUE(TMethodesInterface::Tracer(i, false, t.get()).endsWith("  Interface non traçable\r\n"));
  Owned<TCustomTracable> tracable(Create<TCustomTracable>());  // attached: counting does not free it
  EXPECT_TRUE(TMethodesInterface::Tracer(IPtr<IInterface>(static_cast<ITracable*>(tracable.get())), false, t.get())
                  .endsWith("  TCustomTracable\r\n"));
}

TEST(MethodesValeurs, MetaInformationByNameAndAlias) {
  struct Cas {
    const char* Nom;
    IPtr<IMetaInfo> Attendu;
  } cas[] = {
      {"CARDINAL", TMethodesCardinal::DeclarerMetaInfo()}, {"longword", TMethodesCardinal::DeclarerMetaInfo()},
      {"UINT32", TMethodesCardinal::DeclarerMetaInfo()},   {"DOUBLE", TMethodesReal::DeclarerMetaInfo()},
      {"LongInt", TMethodesInteger::DeclarerMetaInfo()},   {"TDATETIME", TMethodesDateTime::DeclarerMetaInfo()},
      {"IINTERFACE", TMethodesInterface::DeclarerMetaInfo()}, {"TypeDomaine", TMethodesValeurDomaine::DeclarerMetaInfo()},
  };
  for (const Cas& c : cas) {
    IPtr<IMetaInfo> m;
    TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.Nom), m);
    ASSERT_TRUE(m) << c.Nom;
    EXPECT_TRUE(MemeObjet(m.get(), c.Attendu.get())) << c.Nom;
  }
  EXPECT_EQ(TMethodesObject::DeclarerMetaInfo()->GetNom(), "TOBJECT");
  EXPECT_EQ(TMethodesBooleen::DeclarerMetaInfo()->GetNom(), "BOOLEAN");
}

TEST_F(MethodesValeursFlux, RoundTripsThroughAFormatter) {
  EXPECT_EQ(AllerRetour<TMethodesBooleen>(true), true);
  EXPECT_EQ(AllerRetour<TMethodesCardinal>(0xFFFFFFFEu), 0xFFFFFFFEu);
  EXPECT_EQ(AllerRetour<TMethodesInt64>(-2147483649LL), -2147483649LL);
  EXPECT_EQ(AllerRetour<TMethodesInteger>(-7), -7);
  EXPECT_EQ(AllerRetour<TMethodesReal>(0.1), 0.1);
  EXPECT_EQ(AllerRetour<TMethodesDuree>(TypeDuree(0.25)).FValeur, 0.25);
  EXPECT_EQ(AllerRetour<TMethodesString>(QStringLiteral("élève")), "élève");
  EXPECT_EQ(AllerRetour<TMethodesDateTime>(TDateTime(40000.75)).Value, 40000.75);
  EXPECT_EQ(AllerRetour<TMethodesClass>(&TResultat::StaticClass()), &TResultat::StaticClass());
  const TypeDomaine d = TypeDomaine::DepuisMot(0x8000000000000002ull);  // every bit kept
  EXPECT_EQ(AllerRetour<TMethodesValeurDomaine>(d).EnMot(), d.EnMot());

  TObject* o = AllerRetour<TMethodesObject>(nullptr);
  EXPECT_EQ(o, nullptr);
  IPtr<IInterface> r = AllerRetour<TMethodesInterface>(IPtr<IInterface>(TErreur::Creer(QStringLiteral("x"))));
  ASSERT_TRUE(r);
  EXPECT_EQ(As<IResultat>(r)->GetStrMessage(), "x");
}

TEST_F(MethodesValeursFlux, SingleTravelsAsEightBytes) {
  TMethodesSingle::Serialiser(1.5f, F.get(), Complet);
  EXPECT_EQ(Flux->Size(), 8);
  Flux->SetPosition(0);
  EXPECT_EQ(TMethodesSingle::Deserialiser(F.get(), Complet), 1.5f);
  // A double beyond a float's range reads as an infinity, not garbage.
  Flux->Clear();
  F->WriteDouble(1e300);
  Flux->SetPosition(0);
  EXPECT_TRUE(std::isinf(TMethodesSingle::Deserialiser(F.get(), Complet)));
}

TEST_F(MethodesValeursFlux, ShortReadRaises) {
  F->WriteLongInt(3);
  Flux->SetPosition(0);
  EXPECT_THROW(TMethodesInt64::Deserialiser(F.get(), Complet), EReadError);
}

}  // namespace
}  // namespace kvo
