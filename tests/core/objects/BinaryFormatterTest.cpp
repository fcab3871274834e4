#include "core/objects/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <functional>

namespace kvo {
namespace {

QString Hex(const QByteArray& AOctets) { return QString::fromLatin1(AOctets.toHex(' ').toUpper()); }

KVO_ENUM(TypeCouleurTest, uint8_t, Rouge, Vert, Bleu)
using TypeEnsembleTest = TSet<uint8_t, 3, 10>;

struct FormatterTest : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, false)};
  Owned<TBinaryFormatterWithSize> S{Create<TBinaryFormatterWithSize>(Flux.get(), false, false)};

  QString Octets() const { return Hex(Flux->Bytes()); }
  void Relire(const QByteArray& AOctets) {
    Flux->Clear();
    Flux->WriteBytes(AOctets);
    Flux->SetPosition(0);
  }
};

struct CasEcriture {
  const char* Nom;
  std::function<int32_t(IBinaryFormatter*)> Ecrire;
  const char* Attendu;
  const char* AttenduAvecTaille;
};

TEST_F(FormatterTest, GoldenBytesPlainAndSized) {
  const CasEcriture cas[] = {
      {"Bool", [](IBinaryFormatter* f) { return f->WriteBool(true); }, "01", "01 00 00 00 01"},
      {"Char", [](IBinaryFormatter* f) { return f->WriteChar(u'é'); }, "E9 00", "02 00 00 00 E9 00"},
      {"ShortInt", [](IBinaryFormatter* f) { return f->WriteShortInt(int8_t(-1)); }, "FF", "01 00 00 00 FF"},
      {"SmallInt", [](IBinaryFormatter* f) { return f->WriteSmallInt(int16_t(-2)); }, "FE FF", "02 00 00 00 FE FF"},
      {"LongInt", [](IBinaryFormatter* f) { return f->WriteLongInt(-2); }, "FE FF FF FF", "04 00 00 00 FE FF FF FF"},
      {"Integer", [](IBinaryFormatter* f) { return f->WriteInteger(1); }, "01 00 00 00", "04 00 00 00 01 00 00 00"},
      {"Int64", [](IBinaryFormatter* f) { return f->WriteInt64(int64_t(-2)); }, "FE FF FF FF FF FF FF FF",
       "08 00 00 00 FE FF FF FF FF FF FF FF"},
      {"Byte", [](IBinaryFormatter* f) { return f->WriteByte(uint8_t(200)); }, "C8", "01 00 00 00 C8"},
      {"Word", [](IBinaryFormatter* f) { return f->WriteWord(uint16_t(258)); }, "02 01", "02 00 00 00 02 01"},
      {"Cardinal", [](IBinaryFormatter* f) { return f->WriteCardinal(0x01020304u); }, "04 03 02 01",
       "04 00 00 00 04 03 02 01"},
      {"Single", [](IBinaryFormatter* f) { return f->WriteSingle(1.0f); }, "00 00 80 3F", "04 00 00 00 00 00 80 3F"},
      {"Real", [](IBinaryFormatter* f) { return f->WriteReal(0.5); }, "00 00 00 00 00 00 E0 3F",
       "08 00 00 00 00 00 00 00 00 00 E0 3F"},
      {"Extended", [](IBinaryFormatter* f) { return f->WriteExtended(1.0L); }, "00 00 00 00 00 00 00 80 FF 3F",
       "0A 00 00 00 00 00 00 00 00 00 00 80 FF 3F"},
      {"TDateTime", [](IBinaryFormatter* f) { return f->WriteTDateTime(TDateTime(2.0)); }, "00 00 00 00 00 00 00 40",
       "08 00 00 00 00 00 00 00 00 00 00 40"},
      {"StringVide", [](IBinaryFormatter* f) { return f->WriteString(QString()); }, "00 00 00 00", "00 00 00 00"},
      {"StringE", [](IBinaryFormatter* f) { return f->WriteString(QStringLiteral("é")); }, "02 00 00 00 C3 A9",
       "02 00 00 00 C3 A9"},
      {"GUID", [](IBinaryFormatter* f) { return f->WriteGUID("{01020304-0506-0708-090A-0B0C0D0E0F10}"_guid); },
       "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10",
       "10 00 00 00 04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"},
  };
  for (const CasEcriture& c : cas) {
    SCOPED_TRACE(c.Nom);
    Flux->Clear();
    const int32_t n = c.Ecrire(F.get());
    EXPECT_EQ(Octets(), c.Attendu);
    EXPECT_EQ(n, Flux->Size());
    Flux->Clear();
    const int32_t t = c.Ecrire(S.get());
    EXPECT_EQ(Octets(), c.AttenduAvecTaille);
    EXPECT_EQ(t, Flux->Size());
  }
}

TEST_F(FormatterTest, RoundTripOfEveryType) {
  IBinaryFormatter* f = S.get();
  const TGUID g = "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid;
  f->WriteBool(true);
  f->WriteInt64(INT64_MIN);
  f->WriteExtended(1.0L / 3.0L);
  f->WriteString(QStringLiteral("Cours d'été"));
  f->WriteGUID(g);
  f->WriteTDateTime(TDateTime(40785.5));
  Flux->SetPosition(0);
  bool b = false;
  int64_t i = 0;
  long double e = 0;
  QString s;
  TGUID g2;
  TDateTime d;
  EXPECT_EQ(f->ReadBool(b), 5);
  EXPECT_EQ(f->ReadInt64(i), 12);
  EXPECT_EQ(f->ReadExtended(e), 14);
  EXPECT_GT(f->ReadString(s), 4);
  EXPECT_EQ(f->ReadGUID(g2), 20);
  EXPECT_EQ(f->ReadTDateTime(d), 12);
  EXPECT_TRUE(b);
  EXPECT_EQ(i, INT64_MIN);
  EXPECT_EQ(TExtended80::DepuisLongDouble(e), TExtended80::DepuisLongDouble(1.0L / 3.0L));
  EXPECT_EQ(s, QStringLiteral("Cours d'été"));
  EXPECT_EQ(g2, g);
  EXPECT_EQ(d.Value, 40785.5);
}

TEST_F(FormatterTest, ShortReadAnswersMinusOneOrRaises) {
  Relire(QByteArray::fromHex("0102"));
  int32_t v = 77;
  EXPECT_EQ(F->ReadInteger(v), -1);
  EXPECT_EQ(v, 77);
  uint32_t c = 5;
  Flux->SetPosition(0);
  EXPECT_EQ(F->ReadCardinal(c), -1);
  EXPECT_EQ(c, 5u);
  F->SetWithExceptions(true);
  Flux->SetPosition(0);
  try {
    F->ReadInteger(v);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
  }
}

TEST_F(FormatterTest, CountsBeyondTheStreamAreRefused) {
  // A string announcing 1 GB with 2 bytes behind it, then a negative count.
  for (const char* hex : {"00000040 4142", "FFFFFFFF"}) {
    SCOPED_TRACE(hex);
    Relire(QByteArray::fromHex(QByteArray(hex).replace(' ', "")));
    QString s = QStringLiteral("x");
    F->SetWithExceptions(false);
    EXPECT_EQ(F->ReadString(s), -1);
    EXPECT_TRUE(s.isEmpty());
    Flux->SetPosition(0);
    Owned<TMemoryStream> dest(Create<TMemoryStream>());
    EXPECT_EQ(F->ReadStream(dest.get()), -1);
    EXPECT_EQ(dest->Size(), 0);
    Flux->SetPosition(0);
    F->SetWithExceptions(true);
    EXPECT_THROW(F->ReadString(s), EReadError);
  }
}

TEST_F(FormatterTest, ZeroCountStreamReadsNothingMore) {
  Relire(QByteArray::fromHex("00000000FF"));
  Owned<TMemoryStream> dest(Create<TMemoryStream>());
  EXPECT_EQ(F->ReadStream(dest.get()), 4);
  EXPECT_EQ(Flux->Position(), 4);
}

TEST_F(FormatterTest, WriteStreamCopiesFromFirstByteAndKeepsSourcePosition) {
  Owned<TMemoryStream> source(Create<TMemoryStream>(QByteArray("abc")));
  source->SetPosition(2);
  EXPECT_EQ(F->WriteStream(source.get()), 7);
  EXPECT_EQ(Octets(), "03 00 00 00 61 62 63");
  EXPECT_EQ(source->Position(), 2);
}

TEST_F(FormatterTest, SizedValueWithWrongStoredSize) {
  // A LongInt stored with size 2: skipped, variable kept, stream after the 2 bytes.
  Relire(QByteArray::fromHex("020000000102AA"));
  int32_t v = 9;
  EXPECT_EQ(S->ReadLongInt(v), -1);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(Flux->Position(), 6);
  Flux->SetPosition(0);
  S->SetWithExceptions(true);
  EXPECT_THROW(S->ReadLongInt(v), EReadError);
  // A stored size beyond the stream does not seek.
  Relire(QByteArray::fromHex("FFFFFF7F01"));
  S->SetWithExceptions(false);
  EXPECT_EQ(S->ReadLongInt(v), -1);
  EXPECT_EQ(Flux->Position(), 4);
}

TEST_F(FormatterTest, NestedBlocksAreBackPatched) {
  S->WriteStartingBlock("externe");
  S->WriteByte(uint8_t(1));
  S->WriteStartingBlock("interne");
  S->WriteWord(uint16_t(2));
  EXPECT_EQ(S->WriteEndingBlock(), 10);
  S->WriteByte(uint8_t(3));
  EXPECT_EQ(S->WriteEndingBlock(), 4 + 20);
  EXPECT_EQ(Octets(), "14 00 00 00 01 00 00 00 01 06 00 00 00 02 00 00 00 02 00 01 00 00 00 03");
  Flux->SetPosition(0);
  uint8_t a = 0, c = 0;
  uint16_t b = 0;
  EXPECT_EQ(S->ReadStartingBlock("externe"), 24);
  S->ReadByte(a);
  S->ReadStartingBlock("interne");
  S->ReadWord(b);
  EXPECT_EQ(S->ReadEndingBlock(), 0);
  S->ReadByte(c);
  EXPECT_EQ(S->ReadEndingBlock(), 0);
  EXPECT_EQ(std::tuple(a, b, c), std::tuple(1, 2, 3));
  EXPECT_EQ(S->NiveauBlocs(), 0);
}

TEST_F(FormatterTest, EndingBlockWithoutBlockMovesNothing) {
  EXPECT_EQ(S->WriteEndingBlock(), -1);
  EXPECT_EQ(S->ReadEndingBlock(), -1);
  EXPECT_EQ(Flux->Size(), 0);
  EXPECT_EQ(F->WriteStartingBlock("x"), 0);
}

TEST_F(FormatterTest, EnumerationsAndTheirRange) {
  TypeCouleurTest c = TypeCouleurTest::Bleu;
  EXPECT_EQ(F->PrmWrite(&c, TypeInfo<TypeCouleurTest>()), 4);
  EXPECT_EQ(Octets(), "02 00 00 00");
  Flux->SetPosition(0);
  TypeCouleurTest lu = TypeCouleurTest::Rouge;
  EXPECT_EQ(F->PrmRead(&lu, TypeInfo<TypeCouleurTest>()), 4);
  EXPECT_EQ(lu, TypeCouleurTest::Bleu);

  Relire(QByteArray::fromHex("03000000"));
  try {
    F->PrmRead(&lu, TypeInfo<TypeCouleurTest>());
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
  }
  EXPECT_EQ(lu, TypeCouleurTest::Bleu);

  uint8_t horsType = 7;
  F->SetWithExceptions(true);
  EXPECT_THROW(F->PrmWrite(&horsType, TypeInfo<TypeCouleurTest>()), ERangeError);
}

TEST_F(FormatterTest, SetsAndTheirRange) {
  TypeEnsembleTest e;
  e.Inclure(3);
  e.Inclure(10);
  EXPECT_EQ(F->PrmWrite(&e, TypeInfo<TypeEnsembleTest>()), 2);
  EXPECT_EQ(Octets(), "08 04");
  Flux->SetPosition(0);
  TypeEnsembleTest lu;
  EXPECT_EQ(F->PrmRead(&lu, TypeInfo<TypeEnsembleTest>()), 2);
  EXPECT_TRUE(lu == e);

  // Bit 0 of the first byte is below 3: refused, and the variable keeps its value.
  Relire(QByteArray::fromHex("0100"));
  EXPECT_THROW(F->PrmRead(&lu, TypeInfo<TypeEnsembleTest>()), ERangeError);
  EXPECT_TRUE(lu == e);
  uint8_t brut[2] = {0x01, 0x00};
  F->SetWithExceptions(true);
  EXPECT_THROW(F->PrmWrite(brut, TypeInfo<TypeEnsembleTest>()), ERangeError);
}

TEST_F(FormatterTest, DynamicArrays) {
  const std::vector<int16_t> t{1, -1};
  EXPECT_EQ(PrmWriteTableau(F.get(), t), 8);
  EXPECT_EQ(Octets(), "02 00 00 00 01 00 FF FF");
  Flux->SetPosition(0);
  std::vector<int16_t> lu;
  EXPECT_EQ(PrmReadTableau(F.get(), lu), 8);
  EXPECT_EQ(lu, t);

  Relire(QByteArray::fromHex("FFFFFF7F"));
  lu = {5};
  EXPECT_EQ(PrmReadTableau(F.get(), lu), -1);
  EXPECT_TRUE(lu.empty());
}

TEST_F(FormatterTest, SharedDispatchRefusesUnknownKinds) {
  QByteArray a;
  try {
    F->PrmWrite(&a, TypeInfo<QByteArray>());
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkLString"));
  }
  uint16_t w = 513;
  EXPECT_EQ(F->PrmWrite(&w, TypeInfo<uint16_t>()), 2);
  QString s = QStringLiteral("ab");
  EXPECT_EQ(F->PrmWrite(&s, TypeInfo<QString>()), 6);
}

TEST_F(FormatterTest, ShortWriteAnswersMinusOneOrRaises) {
  // A file stream opened for reading refuses writes.
  const QString nom = QStringLiteral("/tmp/kvo_binaryformatter_lecture_seule");
  { Owned<TFileStream>(Create<TFileStream>(nom, fmCreate)); }
  Owned<TFileStream> lecture(Create<TFileStream>(nom, fmOpenRead));
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(lecture.get(), false, false));
  EXPECT_EQ(f->WriteLongInt(1), -1);
  f->SetWithExceptions(true);
  EXPECT_THROW(f->WriteLongInt(1), EWriteError);
}

}  // namespace
}  // namespace kvo
