#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Parametres.h"
#include "core/objects/Resultat.h"
#include "harness/MessageDe.h"

namespace kvo {
namespace {

class TFicheEssai : public TSerializable {
  KVO_CLASS_SERIALISABLE(TFicheEssai, TSerializable)
  KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Ident).Indice(0), KVO_PROPERTY(QString, Nom).Indice(1),
                KVO_PROPERTY(QString, MotDePasse).Indice(2).Sensible(), KVO_PROPERTY(TypeDuree, Duree).Indice(3),
                KVO_PROPERTY(TResultat*, Resultat).Indice(4))

 public:
  explicit TFicheEssai(bool ADetacher) : TSerializable(ADetacher) {}
  uint32_t Ident() const { return GetValeurParametreCardinal(0); }
  void SetIdent(uint32_t AValeur) { SetValeurParametreCardinal(0, AValeur); }

 protected:
  ~TFicheEssai() override = default;
};

// A property type with no parameter class.
class TFicheIncomplete : public TSerializable {
  KVO_CLASS_SERIALISABLE(TFicheIncomplete, TSerializable)
  KVO_PUBLISHED(KVO_PROPERTY(uint16_t, Mot))

 public:
  explicit TFicheIncomplete(bool ADetacher) : TSerializable(ADetacher) {}
};

TEST(Serializable, ParametersFollowThePublishedProperties) {
  Owned<TFicheEssai> a(Create<TFicheEssai>(false)), b(Create<TFicheEssai>(false));
  ASSERT_EQ(a->NombreParametres(), 5);
  EXPECT_EQ(a->Parametre(0)->GetNom(), "Ident");
  EXPECT_TRUE(a->Parametre(0)->Is<TParametreCardinal>());
  EXPECT_TRUE(a->Parametre(3)->Is<TParametreDuree>());
  EXPECT_TRUE(a->Parametre(4)->Is<TParametreObject>());  // by the root class's link
  // Two objects, two arrays.
  EXPECT_NE(a->Parametre(0), b->Parametre(0));
  a->SetIdent(12);
  EXPECT_EQ(b->Ident(), 0u);
  EXPECT_EQ(a->Ident(), 12u);
}

TEST(Serializable, WrongTypedAccessRaisesAnInvalidCast) {
  Owned<TFicheEssai> a(Create<TFicheEssai>(false));
  EXPECT_EQ(MessageDe([&] { a->GetValeurParametreString(0); }), "Transtypage de type incorrect");
  EXPECT_THROW(a->SetValeurParametreCardinal(1, 3), EInvalidCast);
  EXPECT_EQ(a->GetValeurParametreString(1), "");
  EXPECT_THROW(a->GetValeurParametreCardinal(5), ERangeError);
}

TEST(Serializable, RoundTripThroughAFormatter) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  Owned<TFicheEssai> a(Create<TFicheEssai>(false));
  a->SetIdent(77);
  a->SetValeurParametreString(1, QStringLiteral("Dupont"));
  a->SetValeurParametreDuree(3, TypeDuree(0.5));
  f->SerialiserObjet(a.get(), TFSComplet::Instance());
  flux->SetPosition(0);
  Owned<TObject> o(f->DeserialiserObjet(TFSComplet::Instance(), &TFicheEssai::StaticClass()));
  auto* lu = dynamic_cast<TFicheEssai*>(o.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(flux->Position(), flux->Size());
  EXPECT_EQ(lu->Ident(), 77u);
  EXPECT_EQ(lu->GetValeurParametreString(1), "Dupont");
  EXPECT_EQ(lu->GetValeurParametreDuree(3).FValeur, 0.5);
  EXPECT_EQ(lu->GetValeurParametreObject(4), nullptr);
}

TEST(Serializable, SensitiveValuesAreHiddenInTraces) {
  Owned<TFicheEssai> a(Create<TFicheEssai>(false));
  a->SetValeurParametreString(1, QStringLiteral("Dupont"));
  a->SetValeurParametreString(2, QStringLiteral("s3cret"));
  Owned<TTraceurTexte> t(Create<TTraceurTexte>(QString()));
  const QString trace = a->Tracer(false, t.get());
  EXPECT_TRUE(trace.startsWith("TFicheEssai\r\n")) << qPrintable(trace);
  EXPECT_TRUE(trace.contains("Valeur = Dupont")) << qPrintable(trace);
  EXPECT_FALSE(trace.contains("s3cret")) << qPrintable(trace);
  EXPECT_TRUE(trace.contains("Valeur = ***")) << qPrintable(trace);
  a->SetTraceActive(false);
  EXPECT_EQ(a->TraceDebug(), "");
}

TEST(Serializable, MissingParameterTypeIsReported) {
  EXPECT_EQ(MessageDe([] { Owned<TFicheIncomplete> o(Create<TFicheIncomplete>(false)); }),
            "Les méta-informations de nom \"WORD\" sont incomplètes ou manquantes.");
}

}  // namespace
}  // namespace kvo
