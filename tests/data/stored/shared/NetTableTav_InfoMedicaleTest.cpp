#include "data/stored/shared/NetTableTav_InfoMedicale.h"

#include <gtest/gtest.h>

#include "core/persistence/ExceptionsNet.h"
#include "data/stored/WinFormatterKVO.h"
#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;
using enum TypeOrigineCreationInfoMedicale;
using enum TypeGenreInfoMedicale;
using enum TypeNetCommande;

template <class F>
QByteArray Ecrire(const TypeInfoMedicale& AArticle) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<F> f(Create<F>(flux.get()));
  TypeNetInfoMedicale::EcrireNetArticle(f.get(), AArticle);
  return flux->Bytes();
}

template <class F>
IPtr<IErreur> Lire(const QByteArray& AOctets, TypeInfoMedicale& AArticle) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBuffer(AOctets.constData(), AOctets.size());
  flux->SetPosition(0);
  Owned<F> f(Create<F>(flux.get()));
  IPtr<IErreur> e = TypeNetInfoMedicale::LireNetArticle(f.get(), AArticle);
  EXPECT_EQ(flux->Restant(), 0);
  return e;
}

// Version 16: the string as UTF-8; version 15: as cp1252. Both enumerations
// take 4 bytes.
TEST(NetTableTav_InfoMedicale, LaFormeCouranteChampParChamp) {
  const QByteArray v16 = u32(9) + u32(8) + u32(6) + QByteArray("L\xC3\xA9git") + u32(1) + u8(1);
  const QByteArray v15 = u32(9) + u32(8) + u32(5) + QByteArray("L\xE9git") + u32(1) + u8(1);
  TypeInfoMedicale a{};
  EXPECT_FALSE(Lire<TWinFormatterKVO16>(v16, a));
  EXPECT_EQ(a.Ident, 9u);
  EXPECT_EQ(a.OrigineCreation, OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(a.Libelle, QStringLiteral("Légit"));
  EXPECT_EQ(a.TypeInfo, IFM_Allergie);
  EXPECT_TRUE(a.Alimentaire);
  EXPECT_EQ(Ecrire<TWinFormatterKVO16>(a).toHex(), v16.toHex());
  TypeInfoMedicale b{};
  EXPECT_FALSE(Lire<TWinFormatterKVO15>(v15, b));
  EXPECT_EQ(b.Libelle, QStringLiteral("Légit"));
}

TEST(NetTableTav_InfoMedicale, LesOrdinauxNeGardentQueLeurOctetBasEtSontVerifies) {
  TypeInfoMedicale a{};
  // 0x0108: low byte 8, the Lait allergy.
  EXPECT_FALSE(Lire<TWinFormatterKVO16>(u32(1) + u32(0x0108) + u32(0) + u32(0x0302) + u8(0), a));
  EXPECT_EQ(a.OrigineCreation, OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(a.TypeInfo, IFM_Restriction);
  const IPtr<IErreur> e = Lire<TWinFormatterKVO16>(u32(1) + u32(24) + u32(0) + u32(3) + u8(0), a);
  EXPECT_EQ(a.OrigineCreation, OCIFM_Utilisateur);
  EXPECT_EQ(a.TypeInfo, IFM_Vaccination);
  ASSERT_TRUE(e);
  EXPECT_EQ(TexteDuResultat(e.get()),
            "Champ OrigineCreation : valeur 24 hors de l'énumération, remplacée par 0\r\n"
            "Champ TypeInfo : valeur 3 hors de l'énumération, remplacée par 0");
}

TEST(NetTableTav_InfoMedicale, UnArticleCoupeArreteLaLecture) {
  const QByteArray v16 = u32(9) + u32(8) + u32(4) + QByteArray("Lait") + u32(1) + u8(1);
  for (int n : {0, 3, 8, 11, 15, 16, 20}) {
    TypeInfoMedicale a{};
    EXPECT_THROW(Lire<TWinFormatterKVO16>(v16.left(n), a), EExceptionLectureFichier) << n;
  }
}

// Grade-book files before 11.0.0.0 (60 bytes, cp1252) and 12.0.0.0 (108
// bytes, wide): the origin from the kind and the trimmed old label.
TEST(NetTableTav_InfoMedicale, LesFormesDuCarnetDeNotesReconnaissentLesArticlesPredefinis) {
  struct Cas {
    const char* Libelle;
    TypeGenreInfoMedicale Genre;
    TypeOrigineCreationInfoMedicale Origine;
  };
  const Cas cas[] = {{"  lait ", IFM_Allergie, OCIFM_Pre_Allergene_Lait},
                     {"Lait", IFM_Vaccination, OCIFM_Utilisateur},
                     {"Halal", IFM_Restriction, OCIFM_Utilisateur},
                     {"Halâl", IFM_Restriction, OCIFM_Pre_Restriction_Halal},
                     {"DTPOLIO", IFM_Vaccination, OCIFM_Pre_Vaccin_DTPolio},
                     {"fruits à coques", IFM_Allergie, OCIFM_Pre_Allergene_FruitsCoques}};
  for (const Cas& c : cas) {
    const QByteArray v11 = u32(7) + ansi(50, c.Libelle) + u8(uint8_t(c.Genre)) + u8(1) + zeros(3);
    const QByteArray v12 = u32(7) + large(50, c.Libelle) + u8(uint8_t(c.Genre)) + u8(1);
    ASSERT_EQ(v11.size(), TypeNetInfoMedicaleQRNAvant11_0_0::Taille);
    ASSERT_EQ(v12.size(), TypeNetInfoMedicaleQRNAvant12_0_0::Taille);
    TypeInfoMedicale a{}, b{};
    EXPECT_FALSE(TypeNetInfoMedicaleQRNAvant11_0_0::Deserialiser(v11, a, C));
    EXPECT_FALSE(TypeNetInfoMedicaleQRNAvant12_0_0::Deserialiser(v12, b, C));
    for (const TypeInfoMedicale& i : {a, b}) {
      EXPECT_EQ(i.Ident, 7u);
      EXPECT_EQ(i.Libelle, QString::fromUtf8(c.Libelle));
      EXPECT_EQ(i.TypeInfo, c.Genre);
      EXPECT_TRUE(i.Alimentaire);
      EXPECT_EQ(i.OrigineCreation, c.Origine) << c.Libelle;
    }
  }
  // A kind beyond the three: the user's origin, the first kind, an error.
  TypeInfoMedicale i{};
  EXPECT_TRUE(TypeNetInfoMedicaleQRNAvant12_0_0::Deserialiser(u32(7) + large(50, "Tétanos") + u8(7) + u8(0), i, C));
  EXPECT_EQ(i.OrigineCreation, OCIFM_Utilisateur);
  EXPECT_EQ(i.TypeInfo, IFM_Vaccination);
}

TEST(NetTableTav_InfoMedicale, LesAnciensLibellesSuiventLesLignesPredefinies) {
  const char* attendus[] = {"Tétanos", "BCG",      "Hépatite B", "ROR",       "DTPolio",   "Arachide",
                            "Oeuf",    "Lait",     "Soja",       "Poisson",   "Gluten",    "Fruits à coques",
                            "Crustacés", "Acariens", "Graminées", "Pollens",  "Aspirine",  "Chlore",
                            "Pénicilline", "Cortisone", "Casher", "Halâl",   "Végétarien"};
  ASSERT_EQ(std::size(attendus), cAnciensLibellesInfosMedicales.size());
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    EXPECT_STREQ(cAnciensLibellesInfosMedicales[i], attendus[i]);
    EXPECT_EQ(uint8_t(cInfosMedicalesStd[i].OrigineCreation), i + 1);
    EXPECT_EQ(OrigineCreationInfoMedicaleAvantTavrin(cInfosMedicalesStd[i].TypeInfo, QString::fromUtf8(attendus[i])),
              cInfosMedicalesStd[i].OrigineCreation);
  }
}

}  // namespace
}  // namespace kvo
