#include "core/objects/FormateurTexte.h"

#include <gtest/gtest.h>

#include <deque>

namespace kvo {
namespace {

KVO_ENUM(TypeJourTexteTest, uint8_t, Lundi, Mardi)

// Reads back texts queued by the test, as the XML formatter would deliver them.
class TLecteurTexteTest : public TCustomFormateurTexte {
  KVO_CLASS(TLecteurTexteTest, TCustomFormateurTexte)

 public:
  TLecteurTexteTest() : TCustomFormateurTexte(TEncodage::UTF8(), false, nullptr, true, QString()) {}
  std::deque<QString> Textes;
  int32_t WriteStartingBlock(const QString&) override { return 0; }
  int32_t ReadStartingBlock(const QString&) override { return 0; }
  int32_t WriteEndingBlock() override { return 0; }
  int32_t ReadEndingBlock() override { return 0; }
  int32_t LireTexte(QString& ATexte) override {
    ATexte = Textes.front();
    Textes.pop_front();
    return int32_t(ATexte.size());
  }
};

struct FormateurTexteTest : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TFormateurTexte> F{
      Create<TFormateurTexte>(TEncodage::UTF8(), false, Flux.get(), false, QString(), QStringLiteral("  "))};
  Owned<TLecteurTexteTest> L{Create<TLecteurTexteTest>()};
  QByteArray Texte() const { return Flux->Bytes(); }
};

TEST_F(FormateurTexteTest, IndentedLines) {
  F->WriteStartingBlock("Cours");
  F->WriteLongInt(-5);
  F->WriteEndingBlock();
  F->WriteBool(true);
  EXPECT_EQ(Texte(), QByteArray("Cours\r\n  -5\r\ntrue\r\n"));
  F->WriteEndingBlock();
  EXPECT_TRUE(F->IndentationCourante().isEmpty());
}

TEST_F(FormateurTexteTest, ValueForms) {
  F->WriteDouble(0.5);
  F->WriteTDateTime(EncodeDate(2011, 8, 30) + EncodeTime(14, 5, 9, 0));
  F->WriteGUID("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"_guid);
  F->WriteWord(uint16_t(65535));
  TypeJourTexteTest j = TypeJourTexteTest::Mardi;
  F->PrmWrite(&j, TypeInfo<TypeJourTexteTest>());
  EXPECT_EQ(Texte(), QByteArray("0.5\r\n2011-08-30T14:05:09\r\n{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}\r\n65535\r\nMardi\r\n"));
}

TEST_F(FormateurTexteTest, HeaderOnlyAtPositionZero) {
  Owned<TFormateurTexte> f(Create<TFormateurTexte>(TEncodage::UTF8(), false, Flux.get(), false, QStringLiteral("<h>"),
                                                   QString()));
  f->WriteString("a");
  f->WriteString("b");
  EXPECT_EQ(Texte(), QByteArray("<h>a\r\nb\r\n"));
}

TEST_F(FormateurTexteTest, ReadsBackTheWrittenForms) {
  L->Textes = {"2011-08-30T14:05:09", "0.5", "true", "Mardi", "-7"};
  TDateTime d;
  double x = 0;
  bool b = false;
  TypeJourTexteTest j = TypeJourTexteTest::Lundi;
  int8_t i = 0;
  L->ReadTDateTime(d);
  L->ReadDouble(x);
  L->ReadBool(b);
  L->PrmRead(&j, TypeInfo<TypeJourTexteTest>());
  L->ReadShortInt(i);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", d), "2011-08-30 14:05:09");
  EXPECT_EQ(x, 0.5);
  EXPECT_TRUE(b);
  EXPECT_EQ(j, TypeJourTexteTest::Mardi);
  EXPECT_EQ(i, -7);
}

TEST_F(FormateurTexteTest, ReadingErrors) {
  struct Cas {
    const char* Texte;
    std::function<void(TLecteurTexteTest*)> Lire;
    const char* Message;
  };
  const Cas cas[] = {
      {"True", [](TLecteurTexteTest* l) { bool b; l->ReadBool(b); }, "'True' n'est pas une valeur booléenne"},
      {"ab", [](TLecteurTexteTest* l) { char16_t c; l->ReadChar(c); },
       "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
      {"256", [](TLecteurTexteTest* l) { uint8_t o; l->ReadByte(o); }, "Débordement d'entier"},
      {"30/08/2011", [](TLecteurTexteTest* l) { TDateTime d; l->ReadTDateTime(d); },
       "'30/08/2011' n'est pas une date correcte"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    L->Textes = {c.Texte};
    try {
      c.Lire(L.get());
      ADD_FAILURE();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
    }
  }
  L->Textes = {"Mercredi"};
  TypeJourTexteTest j;
  EXPECT_THROW(L->PrmRead(&j, TypeInfo<TypeJourTexteTest>()), ERangeError);
}

TEST_F(FormateurTexteTest, ByteOverflowStoresTheTruncatedValue) {
  L->Textes = {"256"};
  uint8_t o = 9;
  EXPECT_THROW(L->ReadByte(o), EConvertError);
  EXPECT_EQ(o, 0);
}

TEST_F(FormateurTexteTest, BaseReadsNothing) {
  Owned<TFormateurTexte> f(Create<TFormateurTexte>(TEncodage::UTF8(), false, Flux.get(), false, QString(), QString()));
  int32_t v = 3;
  EXPECT_EQ(f->ReadLongInt(v), 0);
  EXPECT_EQ(v, 3);
}

}  // namespace
}  // namespace kvo
