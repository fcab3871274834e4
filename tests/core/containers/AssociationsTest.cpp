// The instances of the association template: their key and value orders and
// the operations some of them add.
#include <gtest/gtest.h>

#include <vector>

#include "core/containers/AssociationCardinalDomaine.h"
#include "core/containers/AssociationCardinalDuree.h"
#include "core/containers/AssociationCardinalInt64.h"
#include "core/containers/AssociationCardinalSet.h"
#include "core/containers/AssociationCardinalString.h"
#include "core/containers/AssociationClasseClasse.h"
#include "core/containers/AssociationClasseObjet.h"
#include "core/containers/AssociationInt64Objet.h"
#include "core/containers/AssociationLoginHexaObjet.h"
#include "core/containers/AssociationObjetClasse.h"
#include "core/containers/AssociationStringCardinal.h"
#include "core/containers/AssociationStringObject.h"
#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

template <class A>
std::vector<typename A::TCle> Cles(A& AAssoc) {
  std::vector<typename A::TCle> v;
  typename A::TCle k{};
  for (bool encore = AAssoc.PremiereCle(k); encore; encore = AAssoc.CleSuivante(k)) v.push_back(k);
  return v;
}

class TAutre : public TObject {
  KVO_CLASS(TAutre, TObject)
};

}  // namespace

TEST(Associations, TextKeysInOrdinalOrder) {
  Owned<TAssociationStringCardinal> a(Create<TAssociationStringCardinal>(0u, true));
  for (const char* k : {"a", "B", "ab"}) a->SetValeur(QString::fromLatin1(k), 1);
  EXPECT_EQ(Cles(*a), (std::vector<QString>{"B", "a", "ab"}));
  EXPECT_FALSE(a->CleEstPresente(QStringLiteral("A")));
  Owned<TAssociationCardinalString> b(Create<TAssociationCardinalString>(QString(), true));
  b->SetValeur(1, QStringLiteral("x"));
  b->SetValeur(2, QString());  // the default: not stored
  uint32_t cle;
  EXPECT_TRUE(b->ValeurEstPresente(QStringLiteral("x"), cle));
  EXPECT_EQ(b->NombreCles(), 1);
}

TEST(Associations, ClassesAndObjectsByIdentity) {
  Owned<TAssociationClasseClasse> cc(Create<TAssociationClasseClasse>());
  EXPECT_EQ(cc->GetValeur(&TAutre::StaticClass()), &TObject::StaticClass());
  cc->SetValeur(&TAutre::StaticClass(), &TAutre::StaticClass());
  EXPECT_EQ(cc->GetValeur(&TAutre::StaticClass()), &TAutre::StaticClass());
  EXPECT_FALSE(cc->AvecLookupInverse());

  Owned<TAutre> o1(Create<TAutre>()), o2(Create<TAutre>());
  Owned<TAssociationObjetClasse> oc(Create<TAssociationObjetClasse>());
  oc->SetValeur(o1.get(), &TAutre::StaticClass());
  EXPECT_EQ(oc->GetValeur(o2.get()), &TObject::StaticClass());
  EXPECT_EQ(oc->GetValeur(o1.get()), &TAutre::StaticClass());

  Owned<TAssociationClasseObjet> co(Create<TAssociationClasseObjet>(true, true));
  co->SetValeur(&TAutre::StaticClass(), Create<TAutre>());
  EXPECT_TRUE(co->GetValeur(&TAutre::StaticClass())->Is<TAutre>());

  Owned<TAssociationStringObject> so(Create<TAssociationStringObject>(true, false));
  so->SetValeur(QStringLiteral("x"), Create<TAutre>());  // freed with the association
}

TEST(Associations, SignedSixtyFourBitKeysAndValues) {
  Owned<TAssociationInt64Objet> a(Create<TAssociationInt64Objet>(false, false));
  Owned<TAutre> o(Create<TAutre>());
  for (int64_t k : {int64_t(5), int64_t(-3), int64_t(1) << 40}) a->SetValeur(k, o.get());
  EXPECT_EQ(Cles(*a), (std::vector<int64_t>{-3, 5, int64_t(1) << 40}));
  Owned<TAssociationCardinalInt64> b(Create<TAssociationCardinalInt64>(-1, true));
  b->SetValeur(1, -7);
  b->SetValeur(2, 7);
  EXPECT_EQ(b->GetValeur(3), -1);
  uint32_t k;
  EXPECT_TRUE(b->ValeurEstPresente(-7, k));
  EXPECT_EQ(k, 1u);
}

TEST(Associations, DurationsCompareWithTolerance) {
  Owned<TAssociationCardinalDuree> a(Create<TAssociationCardinalDuree>(true));
  a->SetValeur(1, 1e-13);  // equal to the zero default: not stored
  EXPECT_FALSE(a->CleEstPresente(1));
  a->SetValeur(1, 0.5);
  a->SetValeur(2, 0.25);
  a->SetValeur(1, 0.5 + 1e-14);  // the same value
  uint32_t k = 0;
  EXPECT_TRUE(a->ValeurEstPresente(0.5 - 1e-14, k));
  EXPECT_EQ(k, 1u);
  TypeDuree v;
  ASSERT_TRUE(a->PremiereValeur(v));
  EXPECT_EQ(v, TypeDuree(0.25));
}

TEST(Associations, WeekDomains) {
  EXPECT_EQ(ComparerDomainesAssociation(TypeDomaine{1, 9}, TypeDomaine{2}), -1);
  EXPECT_EQ(ComparerDomainesAssociation(TypeDomaine{2, 9}, TypeDomaine{2, 3}), 1);
  EXPECT_EQ(ComparerDomainesAssociation(TypeDomaine::DepuisMot(1), DomaineVide), 0);  // bit 0 is no week
  Owned<TAssociationCardinalDomaine> a(Create<TAssociationCardinalDomaine>());
  EXPECT_EQ(a->GetValeur(4), DomaineVide);
  a->SetValeur(4, TypeDomaine{3, 5});
  a->SetValeur(4, TypeDomaine::DepuisMot(TypeDomaine{3, 5}.EnMot() | 1));  // same weeks: unchanged
  EXPECT_EQ(a->GetValeur(4).EnMot(), (TypeDomaine{3, 5}).EnMot());
  a->SetValeur(4, DomaineVide);
  EXPECT_EQ(a->NombreCles(), 0);
}

TEST(Associations, WeeksGatheredPerNumber) {
  Owned<TAssociationCardinalDomaine> a(Create<TAssociationCardinalDomaine>());
  EXPECT_EQ(a->Inclure(7, 3), TypeDomaine{3});
  EXPECT_EQ(a->Inclure(7, 53), TypeDomaine{3});  // not a week
  EXPECT_EQ(a->AjouterDomaine(7, TypeDomaine{1, 2}), (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(a->AjouterDomaine(2, TypeDomaine::DepuisMot(1)), DomaineVide);  // bit 0 is no week
  EXPECT_FALSE(a->CleEstPresente(2));
  EXPECT_EQ(a->EnleverDomaine(7, TypeDomaine{2}), (TypeDomaine{1, 3}));
  EXPECT_EQ(a->Exclure(7, 1), TypeDomaine{3});
  a->AjouterDomaine(3, TypeDomaine{3, 9});
  a->AjouterDomaine(5, TypeDomaine{9});
  EXPECT_EQ(a->Exclure(5, 9), DomaineVide);
  EXPECT_FALSE(a->CleEstPresente(5));  // no week left, the number is gone
  a->AjouterDomaine(5, TypeDomaine{4});
  a->AjouterDomaine(9, TypeDomaine{3});
  const auto liste = [](const TypeNumerosEtDomaines& AListe) {
    std::vector<std::pair<uint32_t, QString>> r;
    for (const TypeNumeroEtDomaine& e : AListe) {
      EXPECT_EQ(e.NbOccurrences, 0);
      r.push_back({e.Numero, e.Domaine.ToString()});
    }
    return r;
  };
  using L = std::vector<std::pair<uint32_t, QString>>;
  EXPECT_EQ(liste(a->GetListe()), (L{{3, "[3,9]"}, {5, "[4]"}, {7, "[3]"}, {9, "[3]"}}));
  EXPECT_EQ(liste(a->GetListe(TypeDomaine{3})), (L{{3, "[3]"}, {7, "[3]"}, {9, "[3]"}}));
  a->EnleverDomainePartout(TypeDomaine{3, 4});
  EXPECT_EQ(liste(a->GetListe()), (L{{3, "[9]"}}));
  EXPECT_EQ(a->NombreCles(), 1);
}

TEST(Associations, SetsOfBytes) {
  Owned<TAssociationCardinalSet> a(Create<TAssociationCardinalSet>());
  EXPECT_EQ(a->Inclure(1, 3), TypeByteSet({3}));
  EXPECT_EQ(a->Inclure(1, 200), TypeByteSet({3, 200}));
  EXPECT_EQ(a->Inclure(1, 256), TypeByteSet({3, 200}));
  EXPECT_EQ(a->Inclure(1, -1), TypeByteSet({3, 200}));
  EXPECT_EQ(a->Exclure(1, 300), TypeByteSet({3, 200}));
  EXPECT_EQ(a->EnleverSet(1, TypeByteSet({200, 7})), TypeByteSet({3}));
  EXPECT_EQ(a->AjouterSet(2, TypeByteSet({0, 255})), TypeByteSet({0, 255}));
  EXPECT_TRUE(a->Exclure(1, 3).EstVide());
  EXPECT_FALSE(a->CleEstPresente(1));  // the last member gone, the key is gone
  EXPECT_TRUE(a->CleEstPresente(2));
  // The lowest number held by one set only decides, its holder first.
  EXPECT_EQ(TTraitsByteSetAssoc::Comparer(TypeByteSet({1, 200}), TypeByteSet({2})), -1);
  EXPECT_EQ(TTraitsByteSetAssoc::Comparer(TypeByteSet({9, 200}), TypeByteSet({9, 10})), 1);
  EXPECT_EQ(TTraitsByteSetAssoc::Comparer(TypeByteSet({9}), TypeByteSet({9})), 0);
}

namespace {
// A stand-in for the user base's cipher: the clear login is the bytes up to
// the first zero, read as Latin-1.
QString DecoderPourTest(std::span<const uint8_t> AOctets) {
  QString s;
  for (uint8_t o : AOctets) {
    if (!o) break;
    s += QChar(o);
  }
  return s;
}
const TChiffrementIdentifiants ChiffrementPourTest{nullptr, &DecoderPourTest};

QString Hexa(const char* AClair) {
  TypeLoginCrypte l{};
  for (std::size_t i = 0; AClair[i]; ++i) l[i] = uint8_t(AClair[i]);
  return LoginCrypteEnHexa(l);
}
}  // namespace

TEST(Associations, HexadecimalLoginsReadStrictly) {
  TypeLoginCrypte l;
  const QString bon = QString(136, QLatin1Char('A'));
  LoginCrypteDepuisHexa(bon, l);
  EXPECT_EQ(l[0], 0xAA);
  EXPECT_EQ(LoginCrypteEnHexa(l), bon);
  for (const QString& mauvais : {QString(135, QLatin1Char('A')), QString(137, QLatin1Char('A')),
                                 QString(136, QLatin1Char('a')), QString(134, QLatin1Char('0')) + "0G", QString()}) {
    try {
      LoginCrypteDepuisHexa(mauvais, l);
      ADD_FAILURE() << mauvais.toStdString();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
    }
  }
}

TEST(Associations, LoginKeysInTheOrderOfTheirClearLogins) {
  const TChiffrementIdentifiants* ancien = DefinirChiffrementIdentifiants(&ChiffrementPourTest);
  {
    Owned<TAssociationLoginHexaObjet> a(Create<TAssociationLoginHexaObjet>(false, false));
    Owned<TAutre> o(Create<TAutre>());
    a->SetValeur(Hexa("bob"), o.get());
    a->SetValeur(Hexa("Alice"), o.get());
    a->SetValeur(Hexa("Carl"), o.get());
    EXPECT_EQ(Cles(*a), (std::vector<QString>{Hexa("Alice"), Hexa("bob"), Hexa("Carl")}));
    EXPECT_EQ(OrdreLoginsCryptes(TypeLoginCrypte{}, TypeLoginCrypte{}), 0);
    // Without the decoder, different logins are ordered by their bytes.
    DefinirChiffrementIdentifiants(nullptr);
    TypeLoginCrypte x{}, y{};
    y[0] = 1;
    EXPECT_EQ(OrdreLoginsCryptes(x, y), -1);
    DefinirChiffrementIdentifiants(&ChiffrementPourTest);
    // A key that is not a hexadecimal login raises when it is compared.
    EXPECT_THROW(a->SetValeur(QStringLiteral("bob"), o.get()), EConvertError);
  }
  DefinirChiffrementIdentifiants(ancien);
}
