#include <gtest/gtest.h>

#include "harness/MessageDe.h"

#include <cstring>

#include "core/containers/InfosGlobales.h"
#include "core/objects/BinaryFormatter.h"
#include "core/objects/ChaineCourte.h"

using namespace kvo;


TEST(ChaineCourte, LayoutIsLengthThenUnitsWithAZeroTail) {
  static_assert(sizeof(TChaineCourte<4>) == 10);
  static_assert(offsetof(TChaineCourte<4>, FCaracteres) == 2);
  static_assert(sizeof(TypeChaineCourte3Ansi) == 4);
  TChaineCourte<4> c = QStringLiteral("ab");
  unsigned char octets[10];
  std::memcpy(octets, &c, sizeof(c));
  const unsigned char attendus[10] = {2, 0, 'a', 0, 'b', 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(octets, attendus, 10), 0);

  TypeChaineCourte3Ansi a = QStringLiteral("é");
  EXPECT_EQ(a.FLongueur, 1);
  EXPECT_EQ(uint8_t(a.FCaracteres[0]), 0xE9);  // cp1252
  EXPECT_EQ(QString(a), QStringLiteral("é"));
}

TEST(ChaineCourte, StoringCutsAndTheRecordsCompareByBytes) {
  TChaineCourte<4> c = QStringLiteral("abcdef");
  EXPECT_EQ(c.FLongueur, 4);
  EXPECT_EQ(QString(c), "abcd");
  EXPECT_TRUE(c == TChaineCourte<4>(QStringLiteral("abcd")));

  // shorter text afterwards: the tail goes back to zeros, so equality holds
  TChaineCourte<4> d = QStringLiteral("wxyz");
  d = QStringLiteral("ab");
  EXPECT_TRUE(d == TChaineCourte<4>("ab"));
  EXPECT_TRUE(d == QStringLiteral("ab"));
  EXPECT_FALSE(d == QStringLiteral("AB"));
  EXPECT_EQ(d + QStringLiteral("!"), "ab!");
  EXPECT_EQ(QStringLiteral(">") + d, ">ab");

  TypeChaineCourte10Ansi ansi = QStringLiteral("àbcdefghijkl");
  EXPECT_EQ(QString(ansi), QStringLiteral("àbcdefghij"));
  TChaineCourte<10> large = ansi;
  EXPECT_EQ(QString(large), QStringLiteral("àbcdefghij"));
  TChaineCourte<4> etroit = ansi;
  EXPECT_EQ(QString(etroit), QStringLiteral("àbcd"));
}

TEST(ChaineCourte, ACutNeverSplitsASurrogatePair) {
  const QString emoji = QString::fromUtf8("ab\xF0\x9F\x98\x80");  // a, b, then U+1F600 as two units
  TChaineCourte<3> c = emoji;
  EXPECT_EQ(c.FLongueur, 2);
  EXPECT_EQ(QString(c), "ab");
  EXPECT_EQ(c.FCaracteres[2], 0);
  TChaineCourte<4> d = emoji;
  EXPECT_EQ(QString(d), emoji);
}

TEST(ChaineCourte, ALengthBeyondTheCapacityRaises) {
  TChaineCourte<4> c;
  c.FLongueur = 7;
  EXPECT_EQ(MessageDe([&] { QString s = c; }),
            QStringLiteral("Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte4"));
  TChaineCourteAnsi<3> a;
  a.FLongueur = 9;
  EXPECT_EQ(MessageDe([&] { a.EnChaine(); }),
            QStringLiteral("Une chaîne courte ANSI de taille 9 ne peut être traitée en tant que TypeChaineCourte3Ansi"));
  EXPECT_THROW(c.EnChaine(), EConvertError);
}

TEST(ChaineCourte, ReadingByByteSize) {
  TChaineCourte<4> c = QStringLiteral("abcd");
  EXPECT_EQ(ChaineCourteEnChaineParTaille(&c, 10), "abcd");
  TChaineCourte<255> grande = QString(255, u'x');
  EXPECT_EQ(ChaineCourteEnChaineParTaille(&grande, 512).size(), 255);
  for (int taille : {3, 7, 514, 2}) {
    SCOPED_TRACE(taille);
    EXPECT_EQ(MessageDe([&] { ChaineCourteEnChaineParTaille(&grande, taille); }),
              QStringLiteral("Taille incorrecte pour une chaîne courte (%1)").arg(taille));
  }
  // 10 bytes whose length word says 5: more than the capacity of 4
  TChaineCourte<8> longue = QStringLiteral("abcde");
  EXPECT_THROW(ChaineCourteEnChaineParTaille(&longue, 10), EConvertError);
}

TEST(ChaineCourte, CharactersAreOneBasedAndChecked) {
  TChaineCourte<3> c = QStringLiteral("abc");
  EXPECT_EQ(c[1], u'a');
  c[3] = u'z';
  EXPECT_EQ(QString(c), "abz");
  EXPECT_THROW(c[0], ERangeError);
  EXPECT_THROW(c[4], ERangeError);
}

TEST(ChaineCourte, TypeInformationCarriesComparerAndTextForm) {
  const TTypeInfo* t = TypeInfo<TypeChaineCourte12>();
  EXPECT_EQ(t->Kind, TTypeKind::tkRecord);
  EXPECT_EQ(t->NomType(), "TypeChaineCourte12");
  EXPECT_EQ(t->Size, 26);
  ASSERT_EQ(t->Fields.size(), 2u);
  EXPECT_STREQ(t->Fields[1].Name, "FCaracteres");
  EXPECT_EQ(t->Fields[1].Type->NombreElements(), 12);

  const TTypeInfo* a = TypeInfo<TypeNomApplication>();
  EXPECT_EQ(a->Kind, TTypeKind::tkString);
  EXPECT_EQ(a->NomType(), "TypeChaineCourte255Ansi");
  EXPECT_EQ(a->Size, 256);

  TComparateur_ comparer = ComparateurParDefaut(t, t->Size);
  ASSERT_NE(comparer, nullptr);
  TypeChaineCourte12 x = QStringLiteral("abc"), y = QStringLiteral("ABC"), z = QStringLiteral("abd");
  EXPECT_EQ(comparer(&x, &y), 0);  // case ignored
  EXPECT_EQ(comparer(&x, &z), -1);
  EXPECT_EQ(comparer(&z, &x), 1);

  TComparateur_ comparerAnsi = ComparateurParDefaut(a, a->Size);
  ASSERT_NE(comparerAnsi, nullptr);
  TypeNomApplication p = QStringLiteral("Élève"), q = QStringLiteral("élève");
  EXPECT_EQ(comparerAnsi(&p, &q), 0);

  TClassStringReprDecl repr = StringReprParDefaut(t, t->Size);
  ASSERT_NE(repr, nullptr);
  EXPECT_EQ(repr->ToStringRepr(&x), "abc");
  EXPECT_TRUE(repr->FromStrinRepr(&x, QStringLiteral("un texte trop long")));
  EXPECT_EQ(QString(x), "un texte tro");
}

TEST(ChaineCourte, TravelsAsAStringOfItsLength) {
  Owned<TBinaryFormatter> formatter(Create<TBinaryFormatter>());
  IFormatterTypesSimples* f = formatter.get();
  const TTypeInfo* t = TypeInfo<TypeChaineCourte12>();
  TSerialiseur_ large = SerialiseurParDefaut(t, t->Size);
  ASSERT_NE(large, nullptr);
  TypeChaineCourte12 c = QStringLiteral("abc");
  EXPECT_EQ(large(TypeModeSerialisation::mSerialise, &c, f), 4 + 3);
  TypeChaineCourte3Ansi a = QStringLiteral("é");
  EXPECT_EQ(TSerializerChaineCourteAnsi<3>::Serialiser(TypeModeSerialisation::mSerialise, &a, f), 4 + 2);
  ASSERT_NE(TBaseSerialiseur::SerialiserShortString, nullptr);
  TypeNomApplication nom = QStringLiteral("KVO");
  EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mSerialise, &nom, f), 4 + 3);

  f->GetStream()->SetPosition(0);
  TChaineCourte<2> etroite = QStringLiteral("zz");
  EXPECT_EQ(TSerializerChaineCourte<2>::Serialiser(TypeModeSerialisation::mDeserialise, &etroite, f), 7);
  EXPECT_TRUE(etroite == TChaineCourte<2>("ab"));  // cut to the capacity
  TypeChaineCourte3Ansi b;
  EXPECT_EQ(TSerializerChaineCourteAnsi<3>::Serialiser(TypeModeSerialisation::mDeserialise, &b, f), 6);
  EXPECT_TRUE(b == a);
  TypeNomApplication relu;
  EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, &relu, f), 7);
  EXPECT_EQ(QString(relu), "KVO");
  // nothing left: the read fails and the value stays
  EXPECT_EQ(large(TypeModeSerialisation::mDeserialise, &c, f), -1);
  EXPECT_EQ(QString(c), "abc");
}
