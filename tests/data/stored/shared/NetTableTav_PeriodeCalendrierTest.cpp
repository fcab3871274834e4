#include "data/stored/shared/NetTableTav_PeriodeCalendrier.h"

#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;
using enum TypeOrigineCreationPeriodeCalendrier;
using enum TypeNetCommande;

struct TPaysDistribution {
  explicit TPaysDistribution(TypePaysDistribution APays) : FAncien(GetPaysDistribution()) {
    DefinirPaysDistribution(APays);
  }
  ~TPaysDistribution() { DefinirPaysDistribution(FAncien); }
  TypePaysDistribution FAncien;
};

TEST(NetTableTav_PeriodeCalendrier, LaFormeCouranteFaitAllerEtRetour) {
  const QByteArray fixture = u32(3) + u8(2) + large(25, "Trimestre 1") + QByteArray::fromHex("FEFF0F0000000000") +
                             large(2, "T1") + large(25, "Trimestre 1") + u32(0x0066CC) + u8(1);
  ASSERT_EQ(fixture.size(), TypeNetPeriodeCalendrier::Taille);
  TypePeriodeCalendrier p{};
  EXPECT_FALSE(TypeNetPeriodeCalendrier::Deserialiser(fixture, p, C));
  EXPECT_EQ(p.Ident, 3u);
  EXPECT_EQ(p.OrigineCreation, OCPC_Expl_Trimestriel);
  EXPECT_EQ(p.Libelle.EnChaine(), "Trimestre 1");
  EXPECT_EQ(p.DomainePeriode.Compter(), 19);  // weeks 1 to 19
  EXPECT_EQ(p.Abreviation.EnChaine(), "T1");
  EXPECT_EQ(p.Couleur, 0x0066CC);
  EXPECT_TRUE(p.EstCloturee);
  QByteArray ecrit;
  TypeNetPeriodeCalendrier::Serialiser(p, ecrit, C);
  EXPECT_EQ(ecrit.toHex(), fixture.toHex());
}

TEST(NetTableTav_PeriodeCalendrier, LesFormesAnciennesDonnentLOrigineDuLibelleRacine) {
  const QByteArray v15 = u32(5) + large(25, "S 12") + QByteArray::fromHex("0010000000000000") + large(2, "S") +
                         large(25, "12") + u32(0x123456) + u8(0);
  // Weeks 1 and 52, with the set's non-week bits 0 and 53 to 55 set.
  const QByteArray v14 = u32(5) + ansi(25, "Année") + QByteArray::fromHex("030000000000F0") + ansi(2, "AC") +
                         ansi(25, "  Année Complète") + zeros(2) + u32(0x123456) + u8(1) + zeros(3);
  ASSERT_EQ(v15.size(), TypeNetPeriodeCalendrierKVOAvant1600::Taille);
  ASSERT_EQ(v14.size(), TypeNetPeriodeCalendrierKVOAvant1500::Taille);
  TypePeriodeCalendrier a{}, b{};
  EXPECT_FALSE(TypeNetPeriodeCalendrierKVOAvant1600::Deserialiser(v15, a, C));
  EXPECT_EQ(a.OrigineCreation, OCPC_Expl_Hebdo);
  EXPECT_EQ(a.Libelle.EnChaine(), "S 12");
  EXPECT_TRUE(a.DomainePeriode.Contient(12));
  EXPECT_EQ(a.LibelleRacine.EnChaine(), "12");
  EXPECT_EQ(a.Couleur, 0x123456);
  EXPECT_FALSE(a.EstCloturee);
  EXPECT_FALSE(TypeNetPeriodeCalendrierKVOAvant1500::Deserialiser(v14, b, C));
  EXPECT_EQ(b.OrigineCreation, OCPC_Pre_AnneeComplete);
  EXPECT_EQ(b.Libelle.EnChaine(), QStringLiteral("Année"));
  EXPECT_EQ(b.Abreviation.EnChaine(), "AC");
  EXPECT_EQ(b.DomainePeriode.EnMot(), TypeDomaine({1, 52}).EnMot());
  EXPECT_EQ(b.DomainePeriode.FEmpty, 0);
  EXPECT_TRUE(b.EstCloturee);
}

TEST(NetTableTav_PeriodeCalendrier, OrigineDuLibelleRacineSelonLePays) {
  struct Cas {
    TypePaysDistribution Pays;
    const char* Libelle;
    TypeOrigineCreationPeriodeCalendrier Origine;
  };
  using enum TypePaysDistribution;
  const Cas cas[] = {
      {FRANCE, "  Année Complète", OCPC_Pre_AnneeComplete}, {FRANCE, "  ANNÉE COMPLÈTE", OCPC_Pre_AnneeComplete},
      {FRANCE, "Année Complète", OCPC_Utilisateur},        {FRANCE, "trimestre 3", OCPC_Expl_Trimestriel},
      {FRANCE, "Semestre 2", OCPC_Expl_Semestriel},         {FRANCE, "Trimestre 4", OCPC_Utilisateur},
      {FRANCE, "Trimestre 1 ", OCPC_Utilisateur},           {ITALIE, "Semestre 1", OCPC_Utilisateur},
      {ITALIE, "Quadrimestre 1", OCPC_Expl_Semestriel},     {ITALIE, "Trimestre 2", OCPC_Expl_Trimestriel},
      {ANGLETERRE, "Trimestre 1", OCPC_Utilisateur},        {ANGLETERRE, "Term 1", OCPC_Expl_Trimestriel},
      {ANGLETERRE, "Semester 2", OCPC_Expl_Semestriel},     {PAYSBAS, "Trimester 3", OCPC_Expl_Trimestriel},
      {PAYSBAS, "Semestre 1", OCPC_Expl_Semestriel},        {BELGIQUE, "Semestre 1", OCPC_Expl_Semestriel},
      {FRANCE, "f", OCPC_Expl_Hebdo},                       {FRANCE, "F", OCPC_Expl_Hebdo},
      {FRANCE, "7", OCPC_Expl_Hebdo},                       {FRANCE, "52", OCPC_Expl_Hebdo},
      {FRANCE, "1", OCPC_Expl_Hebdo},                       {FRANCE, "0", OCPC_Utilisateur},
      {FRANCE, "53", OCPC_Utilisateur},                     {FRANCE, "07", OCPC_Utilisateur},
      {FRANCE, " 7", OCPC_Utilisateur},                     {FRANCE, "+7", OCPC_Utilisateur},
      {FRANCE, "", OCPC_Utilisateur},                       {FRANCE, "FF", OCPC_Utilisateur},
  };
  for (const Cas& c : cas) {
    TPaysDistribution pays(c.Pays);
    EXPECT_EQ(OrigineCreationPeriodeCalendrierAvantTavrin(QString::fromUtf8(c.Libelle)), c.Origine)
        << c.Libelle << " " << EnumTraits<TypePaysDistribution>::Nom(c.Pays).toStdString();
  }
}

}  // namespace
}  // namespace kvo
