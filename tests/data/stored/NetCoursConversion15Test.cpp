// A version-15 timetable (courses, a father-son link, course resources;
// hand-built records, ANSI strings, no article markers) read, converted to
// the current version, written as version 16 and read back into a new base:
// the same articles.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_Cours.h"
#include "data/stored/NetTableKVO_RelationCours.h"
#include "data/stored/NetTableKVO_RelationCoursRessource.h"
#include "tests/data/stored/NetCoursFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

// A 92-byte course of version 15.
QByteArray Cours15(uint32_t AIdent, uint8_t AStatut, uint8_t AParente, uint32_t AIdentifiant) {
  QByteArray o(92, '\0');
  Poser32(o, 0, AIdent);
  o[4] = char(AStatut);
  o[5] = 0x01;                                 // ChoixSemaine {S1}
  Poser64(o, 6, 0x001FFFFFFFFFFFFEull);        // DomaineCours weeks 1 to 52
  Poser64(o, 14, 0x0000000000000006ull);       // DomainePotentiel weeks 1, 2
  Poser32(o, 22, 8 + AIdent);                  // Place
  Poser32(o, 26, 2);                           // Duree
  Poser32(o, 30, TReferencesCours::cLibelle);
  o[34] = 2;                                   // Etat Pose
  o[35] = 2;                                   // Periode SemaineAB
  o[39] = char(AParente);
  Poser32(o, 40, AIdentifiant);
  PoserReel(o, 48, 45000.25);                  // DerniereModif
  Poser32(o, 57, TReferencesCours::cMatiere);
  Poser32(o, 65, TReferencesCours::cPonderation);
  Poser32(o, 69, TReferencesCours::cAlternance);
  Poser32(o, 73, TReferencesCours::cModalite);
  o[90] = 0x01;                                // ImpressionMonoBloc {TISC_Regroupement}
  o[91] = 1;                                   // ImpressionSeancesProfs TISP_Classes
  return o;
}

// A 68-byte course resource of version 15: a room with a wide group name.
QByteArray Ressource15(uint32_t AIdent, uint32_t ACours) {
  QByteArray o(68, '\0');
  Poser32(o, 0, AIdent);
  Poser32(o, 4, ACours);
  Poser32(o, 8, TReferencesCours::cSalle);
  o[12] = 4;                                   // GenreRessource Salle
  o[13] = 2;                                   // NomGroupe "G1"
  o[15] = 'G';
  o[17] = '1';
  Poser64(o, 47, 0x0000000000000006ull);       // DomaineRelation weeks 1, 2
  Poser32(o, 55, TReferencesCours::cAlternance);
  Poser32(o, 63, TReferencesCours::cMatiere);  // no weighting
  o[67] = 1;                                   // RessourceObligatoire
  return o;
}

const char* const cUnites[] = {"COURS", "RELATIONCOURS", "RELATIONCOURSRESSOURCE"};

}  // namespace

TEST(NetCoursConversion, AVersion15TimetableIsConvertedWrittenAsVersion16AndReadBackUnchanged) {
  TBaseKVOFichier v15(Version(15, 0, 5, 0));
  TReferencesCours r15(v15);
  const QByteArray cours = EnteteTable(16, 3) + Cours15(12, 0, 1, 3) + Cours15(15, 0, 2, 4) + Cours15(16, 1, 0, 9);
  const QByteArray liens = EnteteTable(1, 1) + Octets("01000000 0C000000 0F000000");
  const QByteArray ressources = EnteteTable(2, 2) + Ressource15(1, 12) + Ressource15(2, 15);
  ASSERT_EQ(QStringLiteral("TNetCoursKVOAvant1600"), v15.NetXi("COURS")->ClassName());
  ASSERT_EQ(QStringLiteral("TNetRelationCoursRessourceKVOAvant16_0_3"),
            v15.NetXi("RELATIONCOURSRESSOURCE")->ClassName());
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(v15.NetXi("COURS"), cours, true));
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(v15.NetXi("RELATIONCOURS"), liens, true));
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(v15.NetXi("RELATIONCOURSRESSOURCE"), ressources, true));

  // converted: the current classes write version 16
  v15.FBase->SetVersion(Version(16, 0, 3, 0), true);
  ASSERT_EQ(QStringLiteral("TNetCours"), v15.NetXi("COURS")->ClassName());
  ASSERT_EQ(QStringLiteral("TNetRelationCoursRessource"), v15.NetXi("RELATIONCOURSRESSOURCE")->ClassName());
  std::vector<QByteArray> ecrits;
  for (const char* u : cUnites) ecrits.push_back(TBaseTavFichier::Ecrire(v15.NetXi(u)));
  EXPECT_EQ(EnteteTable(16, 3).size() + 3 * (4 + 93), ecrits[0].size());
  EXPECT_EQ(EnteteTable(2, 2).size() + 2 * (4 + 72), ecrits[2].size());

  TBaseKVOFichier v16(Version(16, 0, 3, 0));
  TReferencesCours r16(v16);
  for (size_t i = 0; i < std::size(cUnites); ++i)
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(v16.NetXi(cUnites[i]), ecrits[i])) << cUnites[i];

  // the same articles, field for field
  for (const TypeVersion& v : {Version(15, 0, 5, 0), Version(16, 0, 3, 0)}) {
    SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString());
    TBaseXiKVO* x = (v.NoVersion == 15 ? v15 : v16).FBaseXi.get();
    TXiCours* c = x->FCours;
    ASSERT_EQ(3u, c->NombreArticles());
    const TypeCours& pere = *c->Contenu(c->IdentEnNumero(12));
    const TypeCours& fils = *c->Contenu(c->IdentEnNumero(15));
    const TypeCours& conseil = *c->Contenu(c->IdentEnNumero(16));
    EXPECT_EQ(c->IdentEnNumero(12), pere.NumeroCoursPere);
    EXPECT_EQ(c->IdentEnNumero(12), fils.NumeroCoursPere);
    EXPECT_EQ(c->IdentEnNumero(16), conseil.NumeroCoursPere);
    EXPECT_EQ(TypeStatutCours::ConseilDeClasse, conseil.StatutCours);
    EXPECT_EQ(0x001FFFFFFFFFFFFEull, fils.DomaineCours.EnMot());
    EXPECT_EQ(23u, fils.Place);
    EXPECT_EQ(TypeEtatCours::Pose, fils.Etat);
    EXPECT_EQ(45000.25, fils.DerniereModif.Value);
    EXPECT_EQ(TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Regroupement}, fils.ImpressionMonoBloc);
    EXPECT_FALSE(fils.VerrouJaune);
    EXPECT_EQ(9u, c->FCompteurIdentifiant);
    EXPECT_EQ(16u, c->CompteurIdent());

    TXiRelationCoursRessource* rr = x->FRelationCoursRessource;
    ASSERT_EQ(2u, rr->NombreArticles());
    const TypeRelationCoursRessource res = rr->Get(rr->IdentEnNumero(2));
    EXPECT_EQ(c->IdentEnNumero(15), res.NumeroCours);
    EXPECT_EQ(TypeGenreRessource::Salle, res.GenreRessource);
    EXPECT_EQ(x->FSalle->IdentEnNumero(TReferencesCours::cSalle), res.NumeroRessource);
    EXPECT_EQ(QStringLiteral("G1"), res.NomGroupe.EnChaine());
    EXPECT_EQ(0x06ull, res.DomaineRelation.EnMot());
    EXPECT_EQ(0u, res.NumeroPonderation);
    EXPECT_EQ(0u, res.NumeroProfesseurProprietaire);
    EXPECT_TRUE(res.RessourceObligatoire);
  }
  // and the new base writes what it read
  for (size_t i = 0; i < std::size(cUnites); ++i)
    EXPECT_EQ(ecrits[i], TBaseTavFichier::Ecrire(v16.NetXi(cUnites[i]))) << cUnites[i];
}

}  // namespace kvotest
