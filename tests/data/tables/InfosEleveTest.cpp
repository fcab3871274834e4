#include <gtest/gtest.h>

#include <cstring>

#include "core/rtl/Exceptions.h"
#include "data/shared/TableTav_RegimeSortie.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/Type_InfoAnnee.h"
#include "data/tables/Type_InfoNaissance.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

QByteArray Hexa(const char* ATexte) { return QByteArray::fromHex(QByteArray(ATexte).replace(' ', "")); }

template <class T>
QByteArray Octets(const T& AValeur) {
  return QByteArray(reinterpret_cast<const char*>(&AValeur), int(sizeof(T)));
}
template <class T>
T Depuis(const QByteArray& AOctets) {
  EXPECT_EQ(AOctets.size(), int(sizeof(T)));
  T v{};
  std::memcpy(&v, AOctets.constData(), sizeof(T));
  return v;
}

// Born 2010-03-04 in town 0x01020304, nationality 7, born in country 256, female.
const char* const cNaissance =
    "00 00 00 00 20 a6 e3 40"  // 40241.0
    " 04 03 02 01"
    " 07 00 00 00"
    " 00 01 00 00"
    " 01";

// The current year: MEF 5, repeating, board 2, leave 3, no status, from
// 2023-09-04 to 2024-07-05 noon, class "3ème Européennes" (16 characters);
// the previous year: leave 1, class "4A".
const char* const cAnnees =
    "05 00 00 00 01 02 00 00 00 03 00 00 00 00 00 00 00"
    " 00 00 00 00 a0 0e e6 40"  // 45173.0
    " 00 00 00 00 d0 34 e6 40"  // 45478.5
    " 10 00 33 00 e8 00 6d 00 65 00 20 00 45 00 75 00 72 00 6f 00 70 00 e9 00 65 00 6e 00 6e 00 65 00 73 00"
    " 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00"
    " 02 00 34 00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

TypeInfosAnnees Annees() {
  TypeInfosAnnees a{};
  TypeInfoAnnee& c = a[TypeGenreAnnee::IA_EnCours];
  c.NumeroMEF = 5;
  c.Redoublant = true;
  c.NumeroRegimeEleve = 2;
  c.NumeroRegimeSortie = 3;
  c.DateDebutScolarite = EncodeDate(2023, 9, 4);
  c.DateFinScolarite = EncodeDate(2024, 7, 5) + EncodeTime(12, 0, 0, 0);
  c.NomClasse = QStringLiteral("3ème Européennes");
  TypeInfoAnnee& p = a[TypeGenreAnnee::IA_Precedente];
  p.NumeroRegimeSortie = 1;
  p.NomClasse = QStringLiteral("4A");
  return a;
}

TEST(InfosEleve, LaNaissanceStockeeOctetParOctet) {
  TypeInfoNaissance n{};
  n.Date = EncodeDate(2010, 3, 4);
  n.NumeroVilleNaissance = 0x01020304;
  n.NumeroPaysNat = 7;
  n.NumeroPaysNaissance = 256;
  n.Sexe = true;
  EXPECT_EQ(Octets(VersNetInfoNaissance(n)).toHex(' '), Hexa(cNaissance).toHex(' '));
  const TypeInfoNaissance relue = DepuisNetInfoNaissance(Depuis<TypeNetInfoNaissance>(Hexa(cNaissance)));
  EXPECT_EQ(relue.Date.Value, n.Date.Value);
  EXPECT_EQ(relue.NumeroVilleNaissance, n.NumeroVilleNaissance);
  EXPECT_EQ(relue.NumeroPaysNat, 7u);
  EXPECT_EQ(relue.NumeroPaysNaissance, 256u);
  EXPECT_TRUE(relue.Sexe);
  // a Boolean byte other than 0 and 1 reads as true, never as an invalid bool
  QByteArray deux = Hexa(cNaissance);
  deux[20] = char(2);
  EXPECT_TRUE(DepuisNetInfoNaissance(Depuis<TypeNetInfoNaissance>(deux)).Sexe);
  deux[20] = char(0);
  EXPECT_FALSE(DepuisNetInfoNaissance(Depuis<TypeNetInfoNaissance>(deux)).Sexe);
}

TEST(InfosEleve, LesAnneesStockeesOctetParOctet) {
  const TypeInfosAnnees a = Annees();
  EXPECT_EQ(Octets(VersNetInfosAnnees(a)).toHex(' '), Hexa(cAnnees).toHex(' '));
  TypeInfosAnnees relues{};
  DepuisNetInfosAnnees(Depuis<TypeNetInfosAnnees>(Hexa(cAnnees)), relues);
  for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) {
    EXPECT_EQ(relues[g].NumeroMEF, a[g].NumeroMEF);
    EXPECT_EQ(relues[g].Redoublant, a[g].Redoublant);
    EXPECT_EQ(relues[g].NumeroRegimeEleve, a[g].NumeroRegimeEleve);
    EXPECT_EQ(relues[g].NumeroRegimeSortie, a[g].NumeroRegimeSortie);
    EXPECT_EQ(relues[g].NumeroStatutEleve, a[g].NumeroStatutEleve);
    EXPECT_EQ(relues[g].DateDebutScolarite.Value, a[g].DateDebutScolarite.Value);
    EXPECT_EQ(relues[g].DateFinScolarite.Value, a[g].DateFinScolarite.Value);
    EXPECT_EQ(QString(relues[g].NomClasse), QString(a[g].NomClasse));
  }
  // a Boolean byte 0xFF reads as true
  QByteArray octets = Hexa(cAnnees);
  octets[67 + 4] = char(0xFF);
  DepuisNetInfosAnnees(Depuis<TypeNetInfosAnnees>(octets), relues);
  EXPECT_TRUE(relues[TypeGenreAnnee::IA_Precedente].Redoublant);
}

TEST(InfosEleve, UnNomDeClasseTropLongEstRefuseEtLaFicheReste) {
  const TypeInfosAnnees a = Annees();
  QByteArray octets = Hexa(cAnnees);
  octets[67 + 33] = char(17);  // the previous year's class name: 17 characters in a field of 16
  TypeInfosAnnees cible = a;
  EXPECT_THROW(DepuisNetInfosAnnees(Depuis<TypeNetInfosAnnees>(octets), cible), EConvertError);
  EXPECT_EQ(Octets(cible), Octets(a));
  TypeInfoAnnee une = a[TypeGenreAnnee::IA_EnCours];
  EXPECT_THROW(DepuisNetInfoAnnee(Depuis<TypeNetInfosAnnees>(octets)[TypeGenreAnnee::IA_Precedente], une),
               EConvertError);
  EXPECT_EQ(Octets(une), Octets(a[TypeGenreAnnee::IA_EnCours]));
}

// A record holding both, as the pupils' tables hold them.
struct TypeEleveTest {
  uint32_t Ident;
  TypeInfoNaissance InfoNaissance;
  TypeInfosAnnees InfosAnnees;
};
KVO_ARTICLE(TableTest_Eleve, TypeEleveTest, KVO_FIELD(Ident), KVO_FIELD(InfoNaissance), KVO_FIELD(InfosAnnees))

}  // namespace

namespace kvo {
template <>
struct TDescriptionRelation<TypeEleveTest> {
  static constexpr TypeDescriptionIndexDe<TypeEleveTest> Indexes[] = {{2, false, {"InfoNaissance.NumeroPaysNat"}}};
  static constexpr TypeDescriptionReference References[] = {{"InfoNaissance.NumeroVilleNaissance", 0, true},
                                                            {"InfosAnnees[*].NumeroMEF", 0, true},
                                                            {"InfosAnnees[*].NumeroRegimeSortie", 1, false}};
};
}  // namespace kvo

namespace {

class TXiEleveTest : public TXiRelation_Base<TypeEleveTest> {
  KVO_CLASS(TXiEleveTest, TXiRelation_Base<TypeEleveTest>)

 public:
  using TXiRelation_Base<TypeEleveTest>::TXiRelation_Base;
};

TEST(InfosEleve, LesReferencesATraversLesFiches) {
  Owned<TXiRegimeSortie> autres(TXiRegimeSortie::CreerTableIndexee());
  Owned<TXiRegimeSortie> regimes(TXiRegimeSortie::CreerTableIndexee());
  Owned<TXiEleveTest> eleves(
      Create<TXiEleveTest>(std::initializer_list<TXiClientServeur_*>{autres.get(), regimes.get()}));
  eleves->InitialiserReferencement();
  // one for the birth record, one per year kind for each yearly reference
  EXPECT_EQ(eleves->Referencements().size(), 5u);
  const uint32_t vide = Creer(regimes.get(), TypeRegimeSortie{});
  regimes->SetNumeroArticleVide(vide);
  TypeEleveTest e{};
  for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) e.InfosAnnees[g].NumeroRegimeSortie = vide;
  ASSERT_NE(Creer(eleves.get(), e), 0u);
  EXPECT_THROW(regimes->DetruireCS(vide), EExceptionReferencementArticleSurSuppression);
  // the leave regime of either year refuses 0, the other references accept it
  e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeSortie = 0;
  EXPECT_THROW(Creer(eleves.get(), e), EExceptionReferencementInvalide);
  e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeSortie = vide;
  e.InfoNaissance.NumeroVilleNaissance = 42;
  EXPECT_THROW(Creer(eleves.get(), e), EExceptionReferencementInvalide);
}

}  // namespace
