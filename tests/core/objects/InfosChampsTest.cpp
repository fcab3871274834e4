#include <gtest/gtest.h>

#include "harness/MessageDe.h"

#include "core/objects/ChaineCourte.h"
#include "core/objects/InfosChamps.h"
#include "core/rtl/DateTime.h"

using namespace kvo;

namespace {

KVO_ENUM(TypeCouleur, uint8_t, Rouge, Vert, Bleu)

struct TypeSousRecord {
  int32_t A;
  double B;
};
KVO_RECORD(TypeSousRecord, KVO_FIELD(A), KVO_FIELD(B))

struct TypeEchantillon {
  uint32_t Ident;
  TypeSousRecord Sous;
  TEnumArray<TypeCouleur, uint16_t> T;
  TypeChaineCourte4 Nom;
  TypeCouleur Couleur;
  TDateTime Date;
  TEnumArray<TypeCouleur, TypeSousRecord> Par;
};
KVO_RECORD(TypeEchantillon, KVO_FIELD(Ident), KVO_FIELD(Sous), KVO_FIELD(T), KVO_FIELD(Nom), KVO_FIELD(Couleur),
           KVO_FIELD(Date), KVO_FIELD(Par))

class InfosChamps : public ::testing::Test {
 protected:
  Owned<TInfosChamps> FInfos{Create<TInfosChamps>(TypeInfo<TypeEchantillon>())};
  TInfosChamps& infos = *FInfos;

  static TypeEchantillon Exemple() {
    TypeEchantillon e{};
    e.Ident = 42;
    e.Sous = {-3, 2.5};
    e.T[TypeCouleur::Vert] = 7;
    e.Nom = QStringLiteral("abc");
    e.Couleur = TypeCouleur::Bleu;
    e.Date = EncodeDate(2024, 9, 2);
    return e;
  }
  QStringList Noms() const {
    QStringList r;
    for (TInfoChamp* c : infos.GetListeChamps()) r << c->NomChamp();
    return r;
  }
};


}  // namespace

TEST_F(InfosChamps, DescribesNestedRecordsAndEnumerationIndexedArrays) {
  EXPECT_EQ(Noms().join(' '),
            "Ident Sous Sous.A Sous.B T T[Rouge] T[Vert] T[Bleu] Nom Nom.FLongueur Nom.FCaracteres Couleur Date Par "
            "Par[Rouge] Par[Rouge].A Par[Rouge].B Par[Vert] Par[Vert].A Par[Vert].B Par[Bleu] Par[Bleu].A Par[Bleu].B");

  TInfoChamp* b = infos.GetInfoChamp(QStringLiteral("sous.b"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Offset(), int(offsetof(TypeEchantillon, Sous) + offsetof(TypeSousRecord, B)));
  EXPECT_EQ(b->Parent(), infos.GetInfoChamp(QStringLiteral("Sous")));
  EXPECT_EQ(b->Size(), 8);

  const std::vector<TInfoChamp*> t = infos.GetChamps(QStringLiteral("T[*]"));
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2]->NomChamp(), "T[Bleu]");
  EXPECT_EQ(t[2]->Offset(), int(offsetof(TypeEchantillon, T)) + 4);
  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("T"))->ValeursEnum(), QStringList({"Rouge", "Vert", "Bleu"}));

  const std::vector<TInfoChamp*> pa = infos.GetChamps(QStringLiteral("Par[*].B"));
  ASSERT_EQ(pa.size(), 3u);
  EXPECT_EQ(pa[1]->Offset(), int(offsetof(TypeEchantillon, Par) + sizeof(TypeSousRecord) + 8));
  EXPECT_TRUE(infos.GetChamps(QStringLiteral("Ident[*]")).empty());
  EXPECT_TRUE(infos.GetChamps(QStringLiteral("Inconnu[*]")).empty());
  ASSERT_EQ(infos.GetChamps(QStringLiteral("Inconnu")).size(), 1u);
  EXPECT_EQ(infos.GetChamps(QStringLiteral("Inconnu"))[0], nullptr);

  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("Ident"))->ToString(), "Ident @0 : tkInteger");
  EXPECT_TRUE(infos.ToString().startsWith("Ident @0 : tkInteger; Sous @8 : tkRecord; "));
  EXPECT_TRUE(Owned<TInfosChamps>(Create<TInfosChamps>(nullptr))->GetListeChamps().empty());
}

TEST_F(InfosChamps, FieldsTakeTheComparerOfTheirType) {
  struct Cas {
    const char* champ;
    TComparateur_ attendu;
  };
  const Cas cas[] = {
      {"Ident", &TBaseComparer::ComparerInteger}, {"T[Vert]", &TBaseComparer::ComparerWord},
      {"Couleur", &TBaseComparer::ComparerByte},  {"Date", &TBaseComparer::ComparerReal},
      {"Sous", nullptr},                          {"T", nullptr},
      {"Nom", DefaultComparer<TComparerChaineCourte<4>>()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.champ);
    EXPECT_EQ(infos.GetInfoChamp(QString::fromLatin1(c.champ))->Comparateur(), c.attendu);
  }
}

TEST_F(InfosChamps, KeyComparatorsAndTheirErrors) {
  TypeComparateurChamps cle;
  cle.Initialiser({QStringLiteral("Nom"), QStringLiteral("!date"), QStringLiteral("Par[Bleu].A")}, &infos);
  EXPECT_EQ(cle.FNbChamps, 3);
  EXPECT_FALSE(cle.FComparateurs[0].FInverse);
  EXPECT_TRUE(cle.FComparateurs[1].FInverse);
  EXPECT_EQ(cle.FComparateurs[1].FOffset, int(offsetof(TypeEchantillon, Date)));
  EXPECT_EQ(cle.ToString(), "[Nom, !Date, Par[Bleu].A]");
  EXPECT_EQ(cle.Champs()[1], infos.GetInfoChamp(QStringLiteral("Date")));

  EXPECT_EQ(MessageDe([&] { cle.Initialiser({QStringLiteral("Ident"), QStringLiteral("!Absent")}, &infos); }),
            QStringLiteral("Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non "
                           "renseignées ! : "));
  EXPECT_EQ(cle.FNbChamps, 0);
  EXPECT_EQ(MessageDe([&] { cle.Initialiser({QStringLiteral("Sous")}, &infos); }),
            QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"Sous\""));
  EXPECT_EQ(cle.FNbChamps, 0);
  EXPECT_THROW(cle.Initialiser({QStringLiteral("Ident")}, nullptr), EExceptionErreurCreationIndex);

  TInfoChamp* champs[] = {infos.GetInfoChamp(QStringLiteral("Ident")), nullptr};
  TypeComparateurChamps parDescripteurs(champs);
  EXPECT_EQ(parDescripteurs.FNbChamps, 2);
  EXPECT_EQ(parDescripteurs.ToString(), "[Ident, (nil)]");
  EXPECT_EQ(parDescripteurs.FComparateurs[1].FComparateur, nullptr);
}

TEST_F(InfosChamps, ContentsAsTextAndDifferences) {
  TypeEchantillon e = Exemple();
  const QStringList textes = infos.StrContenu(&e, true);
  EXPECT_EQ(textes[0], "Ident:42");
  EXPECT_EQ(textes[2], "Sous.A:-3");
  EXPECT_EQ(textes[6], "T[Vert]:7");
  EXPECT_EQ(textes[8], "Nom:abc");
  EXPECT_EQ(textes[11], "Couleur:Bleu");
  EXPECT_EQ(textes[13], "Par:(array)");
  EXPECT_EQ(infos.StrContenu(&e, false)[3], QStringLiteral("2,5"));

  TypeEchantillon f = e;
  f.Sous.B = 3;
  f.T[TypeCouleur::Rouge] = 1;
  QStringList differents;
  for (TInfoChamp* c : infos.CompareContenus(&e, &f)) differents << c->NomChamp();
  EXPECT_EQ(differents, QStringList({"Sous", "Sous.B", "T", "T[Rouge]"}));

  e.Nom.FLongueur = 9;  // beyond the capacity: its text form raises
  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("Nom"))->StrContenuChamp(&e),
            "<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

TEST_F(InfosChamps, DebugDumpsFilterFieldsInsideTextForms) {
  TypeEchantillon e = Exemple();
  Owned<TDebugStream> brut(Create<TDebugStream>()), standard(Create<TDebugStream>());
  infos.AjouterNomsChamps(*brut, TypeModeFiltreChamps::mfRaw);
  infos.AjouterStrContenu(*standard, &e, TypeModeFiltreChamps::mfStd);
  EXPECT_EQ(brut->Decoder().size(), 23);
  const QStringList std = standard->Decoder();
  // no Sous (a record without text form), no Nom.FLongueur / Nom.FCaracteres
  EXPECT_EQ(std.size(), 23 - 1 - 2 - 3);
  EXPECT_EQ(std[0], "42");
  EXPECT_EQ(std[1], "-3");
  EXPECT_EQ(std[7], "abc");

  Owned<TDebugStream> absent(Create<TDebugStream>());
  infos.AjouterContenuInexistant(*absent, TypeModeFiltreChamps::mfStd);
  EXPECT_EQ(absent->Decoder(), QStringList(std.size(), QStringLiteral("<>")));
}

TEST(DebugStream, StringsRoundTrip) {
  Owned<TDebugStream> flux(Create<TDebugStream>());
  flux->AjouterChaine(QStringLiteral("élève"));
  flux->AjouterChaine(QString());
  flux->AjouterChaine(QStringLiteral("x"));
  EXPECT_EQ(flux->Size(), 4 + 7 + 4 + 4 + 1);
  EXPECT_EQ(flux->Memory()[0], 7);  // little-endian length of the UTF-8 bytes
  EXPECT_EQ(flux->Decoder(), QStringList({QStringLiteral("élève"), QString(), QStringLiteral("x")}));

  // truncated data: the strings that are whole, then stop
  EXPECT_EQ(TDebugStream::Decoder(flux->Memory(), flux->Size() - 1), QStringList({QStringLiteral("élève"), QString()}));
  const uint8_t negatif[] = {0xFF, 0xFF, 0xFF, 0xFF, 'a'};
  EXPECT_TRUE(TDebugStream::Decoder(negatif, sizeof(negatif)).isEmpty());
  EXPECT_TRUE(TDebugStream::Decoder(negatif, 3).isEmpty());
}
