// The stored courses: the current 93-byte record byte for byte, each older
// layout from hand-written bytes, the father rebuilt from the course links,
// the course identifier counter, the hooks of a modification, bad input.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_Cours.h"
#include "tests/data/stored/NetCoursFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

// Ident 11, every field away from its default.
const QByteArray cCours16 = Octets(
    "0B000000"          // 0 Ident 11
    "02"                // 4 StatutCours EnseignementRemplacement
    "03"                // 5 ChoixSemaine {S1, S2}
    "0600000000001000"  // 6 DomaineCours weeks 1, 2, 52
    "FEFFFFFFFFFF1F02"  // 14 DomainePotentiel weeks 1 to 52, FEmpty 2
    "21000000"          // 22 Place 33
    "02000000"          // 26 Duree 2
    "02000000"          // 30 IdentLibelle 2
    "02"                // 34 Etat Pose
    "03"                // 35 Periode SemaineQ
    "0B"                // 36 RaisonEchec PasEnEchec
    "01"                // 37 ModeRepartition Simple
    "02"                // 38 ModeRepartitionReel Alterne
    "01"                // 39 Parente CoursPere
    "2A000000"          // 40 IdentifiantCours 42
    "04"                // 44 ModaliteDElection Normale
    "01"                // 45 AvecInterClasse
    "0580"              // 46 InfosCours {0, 2, 15}
    "0000000010F9E540"  // 48 DerniereModif 45000.5
    "01"                // 56 Fractionnable
    "05000000"          // 57 IdentMatiere 5
    "07000000"          // 61 IdentSite 7
    "03000000"          // 65 IdentPonderation 3
    "04000000"          // 69 IdentAlternance 4
    "06000000"          // 73 IdentModalite 6
    "08000000"          // 77 IdentCalendrier 8
    "01"                // 81 CoursFilsVolatiles
    "09000000"          // 82 IdentPresident 9
    "02"                // 86 StatusExportationQuirane SWQ_NonExporte
    "01"                // 87 StatutExportationSTSWEB SESTS_ManuelNonExporter
    "01"                // 88 CoEnseignement
    "01"                // 89 PersonnaliseForce
    "05"                // 90 ImpressionMonoBloc {TISC_Regroupement, TISC_Parties}
    "03"                // 91 ImpressionSeancesProfs TISP_Groupes
    "01");              // 92 VerrouJaune

// The current course with other ident, parentage and identifier.
QByteArray Cours16(uint32_t AIdent, uint8_t AParente, uint32_t AIdentifiant) {
  QByteArray o = cCours16;
  Poser32(o, 0, AIdent);
  o[39] = char(AParente);
  Poser32(o, 40, AIdentifiant);
  return o;
}

// A course of the layouts before version 15 (104 bytes, natural alignment).
QByteArray CoursAligne(uint8_t AStatut, uint8_t AEtat, uint32_t AIdentMatiere, uint8_t AOctet99,
                       uint8_t AOctet100) {
  QByteArray o(104, char(0xAA));  // padding bytes are never read
  Poser32(o, 0, 31);              // Ident
  o[4] = char(AStatut);           // StatutCours
  o[5] = 0x01;                    // ChoixSemaine {S1}
  o[6] = 0x06;                    // DomaineCours weeks 1, 2 ...
  o[7] = o[8] = o[9] = o[10] = o[11] = 0;
  o[12] = 0x10;                   // ... and 52 (7 bytes)
  o[13] = 0x02;                   // DomainePotentiel week 1 (7 bytes)
  o[14] = o[15] = o[16] = o[17] = o[18] = o[19] = 0;
  Poser32(o, 20, 33);             // Place
  Poser32(o, 24, 2);              // Duree
  Poser32(o, 28, TReferencesCours::cLibelle);
  o[32] = 1;                      // EnGroupe, dropped
  o[33] = 1;                      // EstAlterne, dropped
  o[34] = char(AEtat);            // Etat (older states)
  o[35] = 1;                      // Periode SemaineB
  o[36] = 2;                      // RaisonEchec PasDePlace
  o[37] = 3;                      // ModeRepartition SimpleQ
  o[38] = 4;                      // ModeRepartitionReel AlterneQ
  o[39] = 0;                      // Parente CoursSimple
  Poser32(o, 40, 17);             // IdentifiantCours
  o[44] = 2;                      // ModaliteDElection Obligatoire
  o[45] = 1;                      // AvecInterClasse
  o[46] = 0x01;                   // InfosCours {0, 15}
  o[47] = char(0x80);
  PoserReel(o, 48, 45000.5);      // DerniereModif
  o[56] = 1;                      // Fractionnable
  Poser32(o, 60, AIdentMatiere);
  Poser32(o, 64, 99);             // IdentDiscipline, dropped
  Poser32(o, 68, TReferencesCours::cSite);
  Poser32(o, 72, TReferencesCours::cPonderation);
  Poser32(o, 76, TReferencesCours::cAlternance);
  Poser32(o, 80, TReferencesCours::cModalite);
  Poser32(o, 84, TReferencesCours::cCalendrier);
  o[88] = 1;                      // CoursFilsVolatiles
  Poser32(o, 92, TReferencesCours::cPresident);
  o[96] = 1;                      // StatusExportationQuirane SWQ_ExporterKVO
  o[97] = 1;                      // CoEnseignement
  o[98] = 1;                      // PersonnaliseForce
  o[99] = char(AOctet99);
  o[100] = char(AOctet100);
  return o;
}

const TypeCours& Cours(TBaseKVOFichier& b, uint32_t AIdent) {
  TXiCours* t = b.FBaseXi->FCours;
  const TypeCours* c = t->Contenu(t->IdentEnNumero(AIdent));
  if (!c) throw std::runtime_error("cours absent");
  return *c;
}

bool Marqueurs(const TypeVersion& AVersion) { return !TypeVersion::PlusAncienneQueNumeros(AVersion, 16, 0, 0, 0, 4); }

// One course unit of that version: header, then the record (behind its
// marker from version 16 on).
QByteArray Unite(const TypeVersion& AVersion, std::initializer_list<QByteArray> AArticles, uint32_t ACompteur = 40) {
  QByteArray r = EnteteTable(ACompteur, int32_t(AArticles.size()));
  for (const QByteArray& a : AArticles) r += (Marqueurs(AVersion) ? cArTi : QByteArray()) + a;
  return r;
}

QString Lire(TBaseKVOFichier& b, const char* ATable, const QByteArray& AUnite) {
  const TypeVersion v = b.FBase->Version();
  return TBaseTavFichier::ErreurLecture(b.NetXi(ATable), AUnite, TypeVersion::PlusAncienneQueNumeros(v, 16, 0, 0, 0, 4));
}

}  // namespace

TEST(NetCours, TheCurrentRecordReadsEveryFieldAndWritesBackByteForByte) {
  ASSERT_EQ(93, cCours16.size());
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TReferencesCours r(b);
  TNetXi* net = b.NetXi("COURS");
  ASSERT_EQ(QStringLiteral("TNetCours"), net->ClassName());
  EXPECT_EQ(93, net->TailleNetArticle());
  const QByteArray unite = Unite(Version(16, 0, 3, 0), {cCours16, Cours16(12, 0, 7)});
  EXPECT_EQ(QString(), Lire(b, "COURS", unite));

  const TypeCours& c = Cours(b, 11);
  EXPECT_EQ(TypeStatutCours::EnseignementRemplacement, c.StatutCours);
  EXPECT_EQ((TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}), c.ChoixSemaine);
  EXPECT_EQ(0x0010000000000006ull, c.DomaineCours.EnMot());
  EXPECT_EQ(0x021FFFFFFFFFFFFEull, c.DomainePotentiel.EnMot());
  EXPECT_EQ(33u, c.Place);
  EXPECT_EQ(2u, c.Duree);
  EXPECT_EQ(r.Libelle, c.NumeroLibelle);
  EXPECT_EQ(TypeEtatCours::Pose, c.Etat);
  EXPECT_EQ(TypeGenrePeriode::SemaineQ, c.Periode);
  EXPECT_EQ(TypeRaisonEchec::PasEnEchec, c.RaisonEchec);
  EXPECT_EQ(TypeModeRepartition::Simple, c.ModeRepartition);
  EXPECT_EQ(TypeModeRepartition::Alterne, c.ModeRepartitionReel);
  EXPECT_EQ(TypeParenteCours::CoursPere, c.Parente);
  EXPECT_EQ(42u, c.IdentifiantCours);
  EXPECT_EQ(TypeModaliteDElection::Normale, c.ModaliteDElection);
  EXPECT_TRUE(c.AvecInterClasse);
  EXPECT_EQ((TypeInfosCours{0, 2, 15}), c.InfosCours);
  EXPECT_EQ(45000.5, c.DerniereModif.Value);
  EXPECT_TRUE(c.Fractionnable);
  EXPECT_EQ(r.Matiere, c.NumeroMatiere);
  EXPECT_EQ(r.Site, c.NumeroSite);
  EXPECT_EQ(r.Ponderation, c.NumeroPonderation);
  EXPECT_EQ(r.Alternance, c.NumeroAlternance);
  EXPECT_EQ(r.Modalite, c.NumeroModalite);
  EXPECT_EQ(r.Calendrier, c.NumeroCalendrier);
  EXPECT_TRUE(c.CoursFilsVolatiles);
  EXPECT_EQ(r.President, c.NumeroPresident);
  EXPECT_EQ(TypeStatusExportationQuirane::SWQ_NonExporte, c.StatusExportationQuirane);
  EXPECT_EQ(TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter, c.StatutExportationSTSWEB);
  EXPECT_TRUE(c.CoEnseignement);
  EXPECT_TRUE(c.PersonnaliseForce);
  EXPECT_EQ((TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Regroupement, TypeImpMonoBloc::TISC_Parties}),
            c.ImpressionMonoBloc);
  EXPECT_EQ(TypeImpSeancesProfs::TISP_Groupes, c.ImpressionSeancesProfs);
  EXPECT_TRUE(c.VerrouJaune);
  // not a son: its own father once loaded
  EXPECT_EQ(b.FBaseXi->FCours->IdentEnNumero(11), c.NumeroCoursPere);
  // the identifier counter ends at the highest identifier loaded
  EXPECT_EQ(42u, b.FBaseXi->FCours->FCompteurIdentifiant);

  EXPECT_EQ(unite, TBaseTavFichier::Ecrire(net));
}

TEST(NetCours, EachOlderLayoutConvertsIntoTheCurrentCourse) {
  using enum TypeImpMonoBloc;
  struct Cas {
    TypeVersion V;
    const char* Classe;
    QByteArray Article;
    TypeEtatCours Etat;
    TypeImpsMonoBloc Blocs;
    TypeImpSeancesProfs Seances;
    const char* Avertissement;  // nullptr: none
  };
  const Cas cas[] = {
      // bytes 99 and 100 unused before 13.0.3.0
      {Version(13, 0, 2, 9), "TNetCoursKVOAvant1303", CoursAligne(0, 3, 5, 1, 2), TypeEtatCours::Pose, {},
       TypeImpSeancesProfs::TISP_Aucun, nullptr},
      // 99 a Boolean until 13.0.4.0
      {Version(13, 0, 3, 0), "TNetCoursKVOAvant1304", CoursAligne(0, 2, 5, 1, 2), TypeEtatCours::Pose,
       {TISC_Regroupement}, TypeImpSeancesProfs::TISP_Parties, nullptr},
      {Version(13, 0, 3, 9), "TNetCoursKVOAvant1304", CoursAligne(0, 1, 5, 0, 3), TypeEtatCours::Impose, {},
       TypeImpSeancesProfs::TISP_Groupes, nullptr},
      // then the set itself
      {Version(13, 0, 4, 0), "TNetCoursKVOAvant1500", CoursAligne(0, 4, 5, 6, 1), TypeEtatCours::APoser,
       {TISC_Groupes, TISC_Parties}, TypeImpSeancesProfs::TISP_Classes, nullptr},
      {Version(14, 0, 98, 0), "TNetCoursKVOAvant1500", CoursAligne(0, 0, 5, 0, 0), TypeEtatCours::EnEchec, {},
       TypeImpSeancesProfs::TISP_Aucun, nullptr},
      // a state beyond the older ones keeps the initial one (failed)
      {Version(14, 0, 98, 0), "TNetCoursKVOAvant1500", CoursAligne(0, 5, 5, 0, 0), TypeEtatCours::EnEchec, {},
       TypeImpSeancesProfs::TISP_Aucun, "Champ Etat : valeur 5 hors de l'énumération, état initial gardé"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " Etat " + std::to_string(c.Article[34]));
    TBaseKVOFichier b(c.V);
    TReferencesCours r(b);
    ASSERT_EQ(QString::fromLatin1(c.Classe), b.NetXi("COURS")->ClassName());
    EXPECT_EQ(104, b.NetXi("COURS")->TailleNetArticle());
    const QString erreur = Lire(b, "COURS", Unite(c.V, {c.Article}));
    if (c.Avertissement)
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Avertissement))) << erreur.toStdString();
    else
      EXPECT_EQ(QString(), erreur);
    const TypeCours& a = Cours(b, 31);
    EXPECT_EQ(c.Etat, a.Etat);
    EXPECT_EQ(c.Blocs, a.ImpressionMonoBloc);
    EXPECT_EQ(c.Seances, a.ImpressionSeancesProfs);
    // the fields every older layout holds
    EXPECT_EQ(TypeStatutCours::EnseignementNormal, a.StatutCours);
    EXPECT_EQ(TypeChoixSemaine{TypeSemaineFrequence::S1}, a.ChoixSemaine);
    EXPECT_EQ(0x0010000000000006ull, a.DomaineCours.EnMot());  // FEmpty 0
    EXPECT_EQ(0x02ull, a.DomainePotentiel.EnMot());
    EXPECT_EQ(33u, a.Place);
    EXPECT_EQ(2u, a.Duree);
    EXPECT_EQ(r.Libelle, a.NumeroLibelle);
    EXPECT_EQ(TypeGenrePeriode::SemaineB, a.Periode);
    EXPECT_EQ(TypeRaisonEchec::PasDePlace, a.RaisonEchec);
    EXPECT_EQ(TypeModeRepartition::SimpleQ, a.ModeRepartition);
    EXPECT_EQ(TypeModeRepartition::AlterneQ, a.ModeRepartitionReel);
    EXPECT_EQ(17u, a.IdentifiantCours);
    EXPECT_EQ(TypeModaliteDElection::Obligatoire, a.ModaliteDElection);
    EXPECT_TRUE(a.AvecInterClasse);
    EXPECT_EQ((TypeInfosCours{0, 15}), a.InfosCours);
    EXPECT_EQ(45000.5, a.DerniereModif.Value);
    EXPECT_TRUE(a.Fractionnable);
    EXPECT_EQ(r.Matiere, a.NumeroMatiere);
    EXPECT_EQ(r.Site, a.NumeroSite);
    EXPECT_EQ(r.Ponderation, a.NumeroPonderation);
    EXPECT_EQ(r.Alternance, a.NumeroAlternance);
    EXPECT_EQ(r.Modalite, a.NumeroModalite);
    EXPECT_EQ(r.Calendrier, a.NumeroCalendrier);
    EXPECT_TRUE(a.CoursFilsVolatiles);
    EXPECT_EQ(r.President, a.NumeroPresident);
    EXPECT_EQ(TypeStatusExportationQuirane::SWQ_ExporterKVO, a.StatusExportationQuirane);
    EXPECT_EQ(TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori, a.StatutExportationSTSWEB);
    EXPECT_TRUE(a.CoEnseignement);
    EXPECT_TRUE(a.PersonnaliseForce);
    EXPECT_FALSE(a.VerrouJaune);
    EXPECT_EQ(b.FBaseXi->FCours->IdentEnNumero(31), a.NumeroCoursPere);
  }
}

TEST(NetCours, AVersion15FileHoldsTheCurrentRecordWithoutTheYellowLock) {
  for (const TypeVersion& v : {Version(14, 0, 99, 0), Version(15, 99, 99, 0)}) {
    SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString());
    TBaseKVOFichier b(v);
    TReferencesCours r(b);
    ASSERT_EQ(QStringLiteral("TNetCoursKVOAvant1600"), b.NetXi("COURS")->ClassName());
    EXPECT_EQ(QString(), Lire(b, "COURS", Unite(v, {cCours16.left(92)})));
    const TypeCours& c = Cours(b, 11);
    EXPECT_EQ(0x021FFFFFFFFFFFFEull, c.DomainePotentiel.EnMot());
    EXPECT_EQ(r.President, c.NumeroPresident);
    EXPECT_EQ(TypeImpSeancesProfs::TISP_Groupes, c.ImpressionSeancesProfs);
    EXPECT_FALSE(c.VerrouJaune);
    EXPECT_EQ(42u, b.FBaseXi->FCours->FCompteurIdentifiant);
  }
  TBaseKVOFichier b(Version(16, 0, 0, 0));
  EXPECT_EQ(QStringLiteral("TNetCours"), b.NetXi("COURS")->ClassName());
}

TEST(NetCours, TheSubjectIsMandatoryOnlyForOrdinaryTeachingInTheLayoutsBeforeVersion15) {
  auto actuel = [](uint8_t AStatut, uint32_t AMatiere) {
    QByteArray o = cCours16;
    o[4] = char(AStatut);
    Poser32(o, 57, AMatiere);
    return o;
  };
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    bool Erreur;
  };
  const Cas cas[] = {
      {Version(13, 0, 2, 0), CoursAligne(1, 0, 0, 0, 0), false},  // class council
      {Version(13, 0, 3, 5), CoursAligne(4, 0, 0, 0, 0), false},  // permanence
      {Version(14, 0, 98, 0), CoursAligne(3, 0, 0, 0, 0), false},  // cancelled
      {Version(14, 0, 98, 0), CoursAligne(0, 0, 0, 0, 0), true},   // ordinary teaching
      {Version(15, 0, 5, 0), actuel(1, 0).left(92), true},
      {Version(16, 0, 3, 0), actuel(1, 0), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " statut " + std::to_string(c.Article[4]));
    TBaseKVOFichier b(c.V);
    TReferencesCours r(b);
    const QString erreur = Lire(b, "COURS", Unite(c.V, {c.Article}));
    EXPECT_EQ(c.Erreur, erreur.contains(QStringLiteral("Article inexistant TXiMatiere - IDENT = 0")))
        << erreur.toStdString();
    EXPECT_EQ(c.Erreur, !erreur.isEmpty());
    ASSERT_EQ(1u, b.FBaseXi->FCours->NombreArticles());  // kept all the same
    EXPECT_EQ(0u, b.FBaseXi->FCours->Contenu(1)->NumeroMatiere);
  }
}

TEST(NetCours, ASonCourseFindsItsFatherInTheCourseLinksReadAfterTheCourses) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TReferencesCours r(b);
  // 12 a father, 15 its son, 16 a son whose link names a missing father
  ASSERT_EQ(QString(),
            Lire(b, "COURS", Unite(Version(16, 0, 3, 0), {Cours16(12, 1, 1), Cours16(15, 2, 2), Cours16(16, 2, 3)})));
  TXiCours* cours = b.FBaseXi->FCours;
  const uint32_t pere = cours->IdentEnNumero(12), fils = cours->IdentEnNumero(15), orphelin = cours->IdentEnNumero(16);
  EXPECT_EQ(pere, cours->Contenu(pere)->NumeroCoursPere);
  EXPECT_EQ(0u, cours->Contenu(fils)->NumeroCoursPere);  // no link read yet
  EXPECT_EQ(0u, cours->Contenu(orphelin)->NumeroCoursPere);

  const QString erreur = Lire(b, "RELATIONCOURS",
                              EnteteTable(3, 3) + cArTi + Octets("01000000 0C000000 0F000000") + cArTi +
                                  Octets("02000000 0C000000 63000000") + cArTi + Octets("03000000 63000000 10000000"));
  // the links naming course 99 are kept with that course 0
  EXPECT_TRUE(erreur.contains(QStringLiteral("Article inexistant TXiCours - IDENT = 99"))) << erreur.toStdString();
  EXPECT_EQ(3u, b.FBaseXi->FRelationCours->NombreArticles());
  EXPECT_EQ(pere, cours->Contenu(fils)->NumeroCoursPere);
  EXPECT_EQ(pere, cours->Contenu(pere)->NumeroCoursPere);
  // the father of the third link is none: the son takes 0 as read
  EXPECT_EQ(0u, cours->Contenu(orphelin)->NumeroCoursPere);
}

TEST(NetCours, AWriteThroughTheStoredTableFeedsTheIdentifierCounterButADeletionRunsNoStep) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TReferencesCours r(b);
  TXiCours* cours = b.FBaseXi->FCours;
  ASSERT_EQ(QString(), Lire(b, "COURS", Unite(Version(16, 0, 3, 0), {Cours16(12, 1, 5)})));
  const uint32_t pere = cours->IdentEnNumero(12);
  EXPECT_EQ(5u, cours->FCompteurIdentifiant);

  // a son created with no father takes the one its link gives; the
  // identifier feeds the counter
  TypeCours c = cours->Get(pere);
  c.Parente = TypeParenteCours::CoursFils;
  c.NumeroCoursPere = 0;
  c.IdentifiantCours = 50;
  const uint32_t fils = cours->CreerCS(c);
  ASSERT_NE(0u, fils);
  EXPECT_EQ(50u, cours->FCompteurIdentifiant);
  EXPECT_EQ(fils, cours->Contenu(fils)->NumeroCoursPere);  // no link yet: itself

  TypeRelationCours lien{0, pere, fils};
  const uint32_t numeroLien = b.FBaseXi->FRelationCours->CreerCS(lien);
  ASSERT_NE(0u, numeroLien);
  EXPECT_EQ(pere, cours->Contenu(fils)->NumeroCoursPere);  // the link's step

  c = cours->Get(fils);
  c.NumeroCoursPere = 0;
  c.IdentifiantCours = 60;
  cours->ModifierCS(fils, c);
  EXPECT_EQ(pere, cours->Contenu(fils)->NumeroCoursPere);
  EXPECT_EQ(60u, cours->FCompteurIdentifiant);

  // deleting reads nothing back
  b.FBaseXi->FRelationCours->DetruireCS(numeroLien);
  IPtr<IErreur> erreur = static_cast<TNetXi*>(b.NetXi("COURS"))->DetruireArticle(fils);
  EXPECT_FALSE(erreur) << TexteDuResultat(erreur.get()).toStdString();
  EXPECT_FALSE(cours->Existe(fils));
  EXPECT_EQ(60u, cours->FCompteurIdentifiant);
}

TEST(NetCours, ADamagedUnitStopsWithAClearErrorOrKeepsTheArticleWithAConversionError) {
  const QByteArray unite = Unite(Version(16, 0, 3, 0), {cCours16, Cours16(12, 0, 7)});
  for (int32_t taille = 8; taille < unite.size(); ++taille) {
    SCOPED_TRACE(taille);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    TReferencesCours r(b);
    EXPECT_FALSE(Lire(b, "COURS", unite.left(taille)).isEmpty());
    EXPECT_LE(b.FBaseXi->FCours->NombreArticles(), 1u);
  }
  const QByteArray ancien = Unite(Version(14, 0, 98, 0), {CoursAligne(0, 0, 5, 0, 0)});
  for (int32_t taille = 8; taille < ancien.size(); ++taille) {
    SCOPED_TRACE(taille);
    TBaseKVOFichier b(Version(14, 0, 98, 0));
    TReferencesCours r(b);
    EXPECT_FALSE(Lire(b, "COURS", ancien.left(taille)).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FCours->NombreArticles());
  }
  // more articles announced than the unit holds: without markers the count
  // is refused at once, with them the missing article stops the reading
  {
    TBaseKVOFichier b(Version(14, 0, 98, 0));
    TReferencesCours r(b);
    QByteArray trop = ancien;
    Poser32(trop, 4, 2);
    EXPECT_TRUE(Lire(b, "COURS", trop).contains(QStringLiteral("nombre d'articles incorrect 2")));
    EXPECT_EQ(0u, b.FBaseXi->FCours->NombreArticles());
  }
  {
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    TReferencesCours r(b);
    QByteArray trop = unite;
    Poser32(trop, 4, 3);
    EXPECT_FALSE(Lire(b, "COURS", trop).isEmpty());
    EXPECT_EQ(2u, b.FBaseXi->FCours->NombreArticles());
  }
  // a status byte of 200 reads as ordinary teaching, with an error naming the field
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TReferencesCours r(b);
  QByteArray statut = cCours16;
  statut[4] = char(200);
  const QString erreur = Lire(b, "COURS", Unite(Version(16, 0, 3, 0), {statut}));
  EXPECT_TRUE(erreur.contains(QStringLiteral("Champ StatutCours : valeur 200"))) << erreur.toStdString();
  EXPECT_EQ(TypeStatutCours::EnseignementNormal, Cours(b, 11).StatutCours);
}

}  // namespace kvotest
