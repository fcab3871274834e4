#include "data/objects/Type_DroitsFonctionnelsKVO.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/rtl/Exceptions.h"

namespace kvo {
namespace {

using enum TypeGenreAutorisation;

// "1..106, 110..142" as written in the product's documentation.
TypeDroitsGroupeUtilisateurs Liste(const char* ATexte) {
  TypeDroitsGroupeUtilisateurs d;
  for (const QString& morceau : QString::fromLatin1(ATexte).split(',', Qt::SkipEmptyParts)) {
    const QStringList bornes = morceau.trimmed().split("..");
    const int debut = bornes[0].toInt(), fin = bornes.value(1, bornes[0]).toInt();
    for (int n = debut; n <= fin; ++n) d.Inclure(uint8_t(n));
  }
  return d;
}

struct Masques {
  TypeGenreAutorisation Genre;
  const char* Elementaire;
  const char* Transversal;
};
const Masques cMasques[] = {
    {GA_Admin, "1..106, 110..142",
     "1..118, 120..125, 127, 133, 136, 137, 139, 140, 142..159, 162..167, 176"},
    {GA_Modif, "1..106, 110..142",
     "1..118, 120..125, 127, 133, 134, 136, 137, 139, 140, 142..144, 146..159, 162..167, 176"},
    {GA_ModifRestreinte, "1..106, 110..142",
     "1..118, 120..125, 127, 133, 134, 136, 137, 139, 140, 142..144, 146..159, 162..167, 176"},
    {GA_Consult, "1, 2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128, 129, 134, 135, 139",
     "1..7, 31, 46..48, 62..67, 80, 89..116, 132, 133, 135, 136, 138, 139, 142..144, 146, 157..159, 162..164, 166"},
};

struct Defauts {
  TypeGenreAutorisation Genre;
  const char* Elementaire;
  const char* Transversal;
  uint32_t Avant, Apres;
};
const Defauts cDefauts[] = {
    {GA_Admin, "1..106, 110..142, 152..255",
     "1..118, 120..125, 127, 133, 136, 137, 139, 140, 142..159, 162..167, 176..255", 52, 52},
    {GA_Modif, "1..99, 102..106, 110, 112, 113, 115..142, 152..255",
     "1..67, 80..116, 133, 136, 137, 139, 142..144, 146..159, 162..167, 177..255", 52, 52},
    {GA_ModifRestreinte, "1..99, 102..106, 110, 112, 113, 115..142, 152..255",
     "1..67, 80..116, 133, 136, 137, 139, 142..144, 146..159, 162..167, 177..255", 52, 52},
    {GA_Consult,
     "1, 2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128, 129, 134, 135, 139, 152..255",
     "1..7, 31, 46..48, 62..67, 80, 89..93, 95..116, 133, 136, 139, 142..144, 146, 157..159, 162..164, 166, 177..255",
     0, 1},
};

TypeDroitsFonctionnelsKVO Tout() {
  TypeDroitsFonctionnelsKVO d;
  d.FDFElementaires = Liste("0..255");
  d.FDFTransversaux = Liste("0..255");
  d.FNbSemainesAvant = 7;
  d.FNbSemainesApres = 8;
  return d;
}

TEST(DroitsFonctionnels, LayoutIsSeventyTwoBytes) {
  TypeDroitsFonctionnelsKVO d;
  d.FDFElementaires = Liste("1, 9");
  d.FDFTransversaux = Liste("255");
  d.FNbSemainesAvant = 0x01020304;
  d.FNbSemainesApres = 5;
  d.FDFElementaires += ElementairesReserves();
  d.FDFTransversaux += TransversauxReserves();
  QByteArray o;
  DroitsEnOctets(d, GA_Admin, o);
  ASSERT_EQ(o.size(), 72);
  EXPECT_EQ(uint8_t(o[0]), 0x02);  // right 1: bit 1 of byte 0
  EXPECT_EQ(uint8_t(o[1]), 0x02);  // right 9: bit 1 of byte 1
  EXPECT_EQ(uint8_t(o[63]), 0xFF);
  EXPECT_EQ(o.mid(64, 8), QByteArray::fromHex("0403020105000000"));
  TypeDroitsFonctionnelsKVO relu;
  OctetsEnDroits(relu, GA_Admin, o);
  EXPECT_TRUE(DroitsEgaux(relu, d));
  QByteArray encore;
  DroitsEnOctets(relu, GA_Admin, encore);
  EXPECT_EQ(encore, o);
  // A single set alone: its 32 bytes.
  QByteArray groupe;
  DroitsGroupeEnOctets(d.FDFElementaires, groupe);
  EXPECT_EQ(groupe, o.left(32));
  // Fewer bytes than a record: an error, the record untouched.
  TypeDroitsFonctionnelsKVO garde = Tout();
  try {
    OctetsEnDroits(garde, GA_Admin, o.left(71));
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Droits fonctionnels incomplets : 71 octets au lieu de 72"));
  }
  EXPECT_TRUE(DroitsEgaux(garde, Tout()));
  // Bytes beyond the record are ignored.
  OctetsEnDroits(relu, GA_Admin, o + QByteArray(10, '\xFF'));
  EXPECT_TRUE(DroitsEgaux(relu, d));
}

TEST(DroitsFonctionnels, NormalisationKeepsTheKindsMaskAndTheReservedNumbers) {
  for (const Masques& m : cMasques) {
    EXPECT_EQ(MasqueElementaire(m.Genre), Liste(m.Elementaire)) << int(m.Genre);
    EXPECT_EQ(MasqueTransversal(m.Genre), Liste(m.Transversal)) << int(m.Genre);
    TypeDroitsFonctionnelsKVO d = Tout();
    NormaliserDroits(d, m.Genre);
    EXPECT_EQ(d.FDFElementaires, Liste(m.Elementaire) + Liste("152..255"));
    EXPECT_EQ(d.FDFTransversaux, Liste(m.Transversal) + Liste("177..255"));
    EXPECT_EQ(d.FNbSemainesAvant, 7u);  // counts stay
    // Even an empty record gets the reserved numbers.
    TypeDroitsFonctionnelsKVO vide;
    NormaliserDroits(vide, m.Genre);
    EXPECT_EQ(vide.FDFElementaires, Liste("152..255"));
    EXPECT_EQ(vide.FDFTransversaux, Liste("177..255"));
  }
  TypeDroitsFonctionnelsKVO admin;
  DroitsParDefautDuGenre(admin, GA_Admin);
  NormaliserDroits(admin, GA_Consult);
  EXPECT_EQ(admin.FDFElementaires, Liste(cMasques[3].Elementaire) + Liste("152..255"));
  // The administrator's defaults lack the permanent T 132, 135 and 138 that the mask lets through.
  EXPECT_EQ(admin.FDFTransversaux, Liste(cMasques[3].Transversal) - Liste("132, 135, 138") + Liste("177..255"));
}

TEST(DroitsFonctionnels, DefaultsByKindAndForANewProfile) {
  for (const Defauts& d : cDefauts) {
    TypeDroitsFonctionnelsKVO r = Tout();
    DroitsParDefautDuGenre(r, d.Genre);
    EXPECT_EQ(r.FDFElementaires, Liste(d.Elementaire)) << int(d.Genre);
    EXPECT_EQ(r.FDFTransversaux, Liste(d.Transversal)) << int(d.Genre);
    EXPECT_EQ(r.FNbSemainesAvant, d.Avant);
    EXPECT_EQ(r.FNbSemainesApres, d.Apres);
  }
  TypeDroitsFonctionnelsKVO n = Tout();
  DroitsParDefautNouveauProfil(n);
  EXPECT_EQ(n.FDFElementaires,
            Liste("1, 2, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 24, 25, 27, 28, 47..52, 59..61, 68..71, 78..81, 97, "
                  "116, 118, 124, 128, 129, 134, 135, 139, 152..255"));
  EXPECT_EQ(n.FDFTransversaux, Liste("1..7, 31, 65..67, 80, 89, 91, 93, 97, 99, 110, 116, 133, 134, 136, 137, 139, "
                                     "142..144, 146, 162..164, 166, 177..255"));
  EXPECT_EQ(n.FNbSemainesAvant, 0u);
  EXPECT_EQ(n.FNbSemainesApres, 1u);
  QByteArray o;
  DroitsParDefautNouveauProfilEnOctets(o);
  TypeDroitsFonctionnelsKVO attendu = n;
  NormaliserDroits(attendu, GA_Modif);
  QByteArray oAttendu;
  DroitsEnOctets(attendu, GA_Modif, oAttendu);
  EXPECT_EQ(o, oAttendu);
  ViderDroits(n);
  EXPECT_TRUE(DroitsEgaux(n, TypeDroitsFonctionnelsKVO{}));
}

TEST(DroitsFonctionnels, PermanentExclusiveAnd146) {
  TypeDroitsFonctionnelsKVO d;
  AjouterDroitsPermanents(d);
  EXPECT_EQ(d.FDFElementaires, Liste("107..109"));
  EXPECT_EQ(d.FDFTransversaux, Liste("119, 126, 128..132, 135, 138, 141, 160, 161"));
  d = Tout();
  RestreindreSelonModeExclusif(d);
  EXPECT_EQ(d.FDFTransversaux, Liste("0..51, 62..146, 150..255"));
  RetirerDroit146(d);
  EXPECT_FALSE(d.FDFTransversaux.Contient(146));
  EXPECT_TRUE(d.FDFTransversaux.Contient(145));
}

// Converting: T 81 becomes T 167 only beside T 80.
TEST(DroitsFonctionnels, Right81BecomesRight167) {
  struct Cas {
    const char* Avant;
    const char* Apres;
  } const cas[] = {{"80, 81", "80, 167"}, {"81", ""}, {"1, 2", "1, 2"}, {"80, 167", "80, 167"}, {"167", ""}};
  for (const Cas& c : cas) {
    TypeDroitsFonctionnelsKVO d;
    d.FDFTransversaux = Liste(c.Avant);
    d.FNbSemainesApres = 3;
    QByteArray o;
    DroitsEnOctets(d, GA_Modif, o);
    o += "fin";
    ConvertirDroit81En167(o);
    EXPECT_TRUE(o.endsWith("fin"));
    TypeDroitsFonctionnelsKVO r;
    OctetsEnDroits(r, GA_Modif, o);
    EXPECT_EQ(r.FDFTransversaux, Liste(c.Apres) + Liste("177..255")) << c.Avant;
    EXPECT_EQ(r.FNbSemainesApres, 3u);
  }
  struct Harmonie {
    const char* Avant;
    const char* Apres;
  } const harmonies[] = {{"80, 81", "80, 81, 167"}, {"81, 167", ""}, {"80, 167", "80"}, {"80", "80"}};
  for (const Harmonie& h : harmonies) {
    TypeDroitsFonctionnelsKVO d;
    d.FDFTransversaux = Liste(h.Avant);
    HarmoniserDroit167(d);
    EXPECT_EQ(d.FDFTransversaux, Liste(h.Apres)) << h.Avant;
  }
}

TEST(DroitsFonctionnels, ConsultationNarrowedToTheBasesFeatures) {
  TypeFonctionnalitesConsult tout;
  tout.FStructuresTRMD = tout.FConseils = tout.FServices = tout.FAvecVSProf = tout.FAbsences = true;
  tout.FAvecMotifAbsProf = tout.FAvecOngletProf = tout.FAvecRencontre = tout.FImpression = true;
  tout.FDonneesPersonnellesProf = tout.FDonneesPersonnellesEleve = tout.FAccesCourrierSMS = tout.FAvecBilanKVO = true;
  tout.FNbSemainesAvant = tout.FNbSemainesApres = 52;
  {
    TypeDroitsFonctionnelsKVO d = Tout();
    RestreindreSelonFonctionnalitesConsult(d, tout);
    EXPECT_TRUE(DroitsEgaux(d, Tout()));
  }
  // Each feature withdrawn alone takes its rights away.
  struct Cas {
    bool TypeFonctionnalitesConsult::*Champ;
    const char* Elementaires;
    const char* Transversaux;
  } const cas[] = {
      {&TypeFonctionnalitesConsult::FStructuresTRMD, "", "46..48"},
      {&TypeFonctionnalitesConsult::FConseils, "", "31"},
      {&TypeFonctionnalitesConsult::FAvecRencontre, "", "1..7"},
      {&TypeFonctionnalitesConsult::FImpression, "", "142..144"},
      {&TypeFonctionnalitesConsult::FAccesCourrierSMS, "", "63, 64, 158, 159"},
      {&TypeFonctionnalitesConsult::FAvecMotifAbsProf, "117..119", ""},
      {&TypeFonctionnalitesConsult::FAvecOngletProf, "", "90..92, 96..98, 103, 106, 109, 114, 166"},
      {&TypeFonctionnalitesConsult::FAvecBilanKVO, "", "101..104"},
      {&TypeFonctionnalitesConsult::FServices, "22, 52", ""},
      {&TypeFonctionnalitesConsult::FAvecVSProf, "19..21", ""},
      {&TypeFonctionnalitesConsult::FDonneesPersonnellesProf, "16, 19, 135", ""},
      {&TypeFonctionnalitesConsult::FDonneesPersonnellesEleve, "61, 129", ""},
      {&TypeFonctionnalitesConsult::FAutoriserModifImp, "", ""},
  };
  for (const Cas& c : cas) {
    TypeFonctionnalitesConsult f = tout;
    f.*c.Champ = false;
    TypeDroitsFonctionnelsKVO d = Tout();
    RestreindreSelonFonctionnalitesConsult(d, f);
    EXPECT_EQ(Tout().FDFElementaires - d.FDFElementaires, Liste(c.Elementaires)) << c.Transversaux;
    EXPECT_EQ(Tout().FDFTransversaux - d.FDFTransversaux, Liste(c.Transversaux)) << c.Elementaires;
  }
  // Without absences: their rights go and the weeks are 0; the sub-features no longer matter.
  TypeFonctionnalitesConsult sansAbsences = tout;
  sansAbsences.FAbsences = false;
  sansAbsences.FAvecOngletProf = false;
  TypeDroitsFonctionnelsKVO d = Tout();
  RestreindreSelonFonctionnalitesConsult(d, sansAbsences);
  EXPECT_EQ(Tout().FDFElementaires - d.FDFElementaires, Liste("116..127"));
  EXPECT_EQ(Tout().FDFTransversaux - d.FDFTransversaux, Liste("82..116, 166"));
  EXPECT_EQ(d.FNbSemainesAvant, 0u);
  EXPECT_EQ(d.FNbSemainesApres, 0u);
}

TEST(DroitsFonctionnels, WeekLimitsOfTheBaseReplaceRight94) {
  struct Cas {
    uint32_t Avant, Apres;
    bool Garde94;
    uint32_t AttenduAvant, AttenduApres;
  } const cas[] = {{2, 3, false, 2, 3}, {52, 3, true, 7, 8}, {3, 52, true, 7, 8}, {0, 0, false, 0, 0}};
  for (const Cas& c : cas) {
    TypeFonctionnalitesConsult f;
    f.FAbsences = true;
    f.FAvecOngletProf = f.FAvecBilanKVO = f.FAvecMotifAbsProf = true;
    f.FNbSemainesAvant = c.Avant;
    f.FNbSemainesApres = c.Apres;
    TypeDroitsFonctionnelsKVO d = Tout();
    RestreindreSelonFonctionnalitesConsult(d, f);
    EXPECT_EQ(d.FDFTransversaux.Contient(94), c.Garde94) << c.Avant << " " << c.Apres;
    EXPECT_EQ(d.FNbSemainesAvant, c.AttenduAvant);
    EXPECT_EQ(d.FNbSemainesApres, c.AttenduApres);
  }
  // Without T 94 the record's own counts stay.
  TypeFonctionnalitesConsult f;
  f.FAbsences = true;
  f.FNbSemainesAvant = 2;
  f.FNbSemainesApres = 3;
  TypeDroitsFonctionnelsKVO d = Tout();
  d.FDFTransversaux.Exclure(94);
  RestreindreSelonFonctionnalitesConsult(d, f);
  EXPECT_EQ(d.FNbSemainesAvant, 7u);
}

}  // namespace
}  // namespace kvo
