#include <gtest/gtest.h>

#include <utility>

#include "core/objects/BinaryFormatter.h"
#include "data/shared/Type_ChaineCourte.h"
#include "harness/MessageDe.h"

using namespace kvo;

namespace {

// The capacities of the shared tables with their record sizes.
template <int... N>
void VerifierCapacites(std::integer_sequence<int, N...>) {
  auto une = []<int C>(std::integral_constant<int, C>) {
    using S = TChaineCourte<C>;
    SCOPED_TRACE(C);
    EXPECT_EQ(TypeInfo<S>()->Size, 2 + 2 * C);
    EXPECT_EQ(TypeInfo<S>()->NomType(), QStringLiteral("TypeChaineCourte%1").arg(C));
    // N + 1 characters keep the first N; the empty text zeroes every byte.
    const QString texte(C + 1, u'x');
    S s = texte;
    EXPECT_EQ(s.FLongueur, C);
    EXPECT_EQ(QString(s), texte.left(C));
    s = QString();
    EXPECT_TRUE(s == S{});
  };
  (une(std::integral_constant<int, N>{}), ...);
}

}  // namespace

TEST(Type_ChaineCourte, EveryCapacityCutsAtItsSize) {
  VerifierCapacites(std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 16, 20, 25, 30, 32, 40, 45, 50, 60, 65, 80, 100, 150, 255>{});
  EXPECT_EQ(TypeInfo<Type_ChaineCourte3Ansi>()->Size, 4);
  EXPECT_EQ(TypeInfo<Type_ChaineCourte50Ansi>()->Size, 51);
  // the older ANSI records of 16 and 32 characters
  Type_ChaineCourte32Ansi ancien = QStringLiteral("Utilisateur €");
  EXPECT_TRUE(QString(ancien) == QStringLiteral("Utilisateur €"));
  EXPECT_FALSE(QString(ancien) == QStringLiteral("utilisateur €"));
  Type_ChaineCourte16Ansi partie = QString(20, u'p');
  Type_ChaineCourte16 large = partie;
  EXPECT_EQ(large.FLongueur, 16);
  // position 1 gives the first character (initials)
  EXPECT_EQ(Type_ChaineCourte16(QStringLiteral("Jean"))[1], u'J');
}

TEST(Type_ChaineCourte, BytesCountCaseButTheComparerDoesNot) {
  Type_ChaineCourte30 a = QStringLiteral("Dupont"), b = QStringLiteral("dupont");
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == QStringLiteral("Dupont"));
  EXPECT_FALSE(a == QStringLiteral("dupont"));
  EXPECT_EQ(TComparerChaineCourte<30>::ComparerChaineCourte(&a, &b), 0);
  EXPECT_EQ(a + QStringLiteral("!"), "Dupont!");
  EXPECT_EQ(QStringLiteral("<") + a, "<Dupont");
  // Capacity 30 writes a character without changing the length.
  a[8] = u'z';
  EXPECT_EQ(a.FLongueur, 6);
  EXPECT_EQ(QString(a), "Dupont");
  a[1] = u'L';
  EXPECT_EQ(QString(a), "Lupont");
}

TEST(Type_ChaineCourte, AStoredLengthBeyondTheCapacityRaises) {
  Type_ChaineCourte12 c;
  c.FLongueur = 13;
  EXPECT_EQ(MessageDe([&] { QString s = c; }),
            "Une chaîne courte de taille 13 ne peut être traitée en tant que TypeChaineCourte12");
  Type_ChaineCourte40Ansi a;
  a.FLongueur = 41;
  EXPECT_EQ(MessageDe([&] { [[maybe_unused]] Type_ChaineCourte40 w = a; }),
            "Une chaîne courte ANSI de taille 41 ne peut être traitée en tant que TypeChaineCourte40Ansi");
}

TEST(Type_ChaineCourte, AnsiFormsOfCapacities40And255) {
  Type_ChaineCourte40Ansi a = QStringLiteral("Élève €");
  EXPECT_EQ(a.FLongueur, 7);
  Type_ChaineCourte40 w = a;
  EXPECT_EQ(QString(w), "Élève €");
  Type_ChaineCourte255Ansi longue = QString(300, u'a');
  EXPECT_EQ(longue.FLongueur, 255);
  Type_ChaineCourte255 w2 = longue;
  EXPECT_EQ(QString(w2).size(), 255);
  Type_ChaineCourte3Ansi hors = QStringLiteral("ŒΩ");  // Ω is not in the code page
  EXPECT_EQ(QString(hors), "Œ?");
}

TEST(Type_ChaineCourte, SerialisedTakesTheRoomOfItsText) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  Type_ChaineCourte100 m = QStringLiteral("M.");
  EXPECT_EQ(TSerializerChaineCourte<100>::Serialiser(TypeModeSerialisation::mSerialise, &m, f.get()), 4 + 2);
  EXPECT_EQ(f->GetStream()->Size(), 4 + 2);
}

TEST(Type_ChaineCourte, DepartmentCodes) {
  const std::pair<const char*, const char*> normalises[] = {
      {" 5 ", "005"}, {"2b", "2B"}, {"", ""}, {"75", "075"}, {"1", "001"}, {"971", "971"}, {" 2a ", "2A"}, {"abcd", "ABC"},
  };
  for (auto [entree, attendu] : normalises) {
    Type_ChaineCourte3 code = QString::fromUtf8(entree);
    NormaliserCodeDepartement(code);
    EXPECT_EQ(QString(code), attendu) << entree;
  }
  const std::pair<const char*, const char*> affiches[] = {{"075", "75"}, {"001", "01"}, {"2B", "2B"}, {"971", "971"}, {"05", "05"}, {"", ""}};
  for (auto [code, attendu] : affiches)
    EXPECT_EQ(CodeDepartementPourAffichage(Type_ChaineCourte3(QString::fromUtf8(code))), attendu) << code;
}
