// The stored daily constraints, half-board controls, staff and company
// functions, professional domains and school exams: current layouts byte for
// byte, grade-book layouts from hand-written fixtures, built-in articles.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ContraintesClasse.h"
#include "data/stored/shared/NetTableTav_ContraintesProfesseur.h"
#include "data/stored/shared/NetTableTav_ControleDemiPension.h"
#include "data/stored/shared/NetTableTav_DomaineProfessionnel.h"
#include "data/stored/shared/NetTableTav_ExamenScolaire.h"
#include "data/stored/shared/NetTableTav_FonctionEntreprise.h"
#include "data/stored/shared/NetTableTav_FonctionPersonnel.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using OE = TypeOrigineCreationExamenScolaire;
using OF = TypeOrigineCreationFonctionPersonnel;
constexpr int32_t cLigneContraintesClasse = 17;
constexpr int32_t cLigneContraintesProfesseur = 18;
constexpr int32_t cLigneControleDemiPension = 20;
constexpr int32_t cLigneDomaineProfessionnel = 27;
constexpr int32_t cLigneExamenScolaire = 36;
constexpr int32_t cLigneFonctionEntreprise = 37;
constexpr int32_t cLigneFonctionPersonnel = 38;

// Reads AArticle (behind its marker from 16 on) as the only article of the
// row's table, then writes the table back: the same bytes for a current layout.
QByteArray AllerRetour(TBaseTavFichier& b, int32_t ALigne, uint32_t AIdent, const QByteArray& AArticle) {
  const QByteArray fichier = EnteteTable(AIdent, 1) + cArTi + AArticle;
  TBaseTavFichier::Lire(b.NetXi(ALigne), fichier);
  const QByteArray ecrit = TBaseTavFichier::Ecrire(b.NetXi(ALigne));
  EXPECT_EQ(fichier.toHex().toStdString(), ecrit.toHex().toStdString());
  return ecrit;
}

}  // namespace

TEST(NetTablesNumeriques, ReadersByVersionAndRegistration) {
  struct Cas {
    P Produit;
    TypeVersion V;
    int32_t Ligne;
    const char* Classe;
    int32_t Taille;
    const char* Suffixe;  // nil: the single file
    uint32_t VersionCreation;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(16, 0, 0, 0), cLigneContraintesClasse, "TNetContraintesClasse", 42, nullptr, 0},
      {P::PVH_QUIRANE, Version(9, 0, 0, 0), cLigneContraintesProfesseur, "TNetContraintesProfesseur", 50, nullptr, 0},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), cLigneControleDemiPension, "TNetControleDemiPensionQRNAvant11_0_0", 80,
       ".CDP", 10},
      {P::PVH_QUIRANE, Version(11, 0, 0, 0), cLigneControleDemiPension, "TNetControleDemiPension", 70, ".CDP", 10},
      {P::PVH_KVO, Version(10, 0, 0, 0), cLigneControleDemiPension, "TNetControleDemiPension", 70, ".CDP", 10},
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), cLigneDomaineProfessionnel, "TNetDomaineProfessionnelQRNAvant11_0_0", 52,
       ".DOP", 10},
      {P::PVH_KVO, Version(16, 0, 0, 0), cLigneDomaineProfessionnel, "TNetDomaineProfessionnel", 96, ".DOP", 10},
      {P::PVH_KVO, Version(16, 0, 0, 0), cLigneFonctionEntreprise, "TNetFonctionEntreprise", 66, nullptr, 0},
      {P::PVH_KVO, Version(16, 0, 0, 0), cLigneFonctionPersonnel, "TNetFonctionPersonnel", 68, nullptr, 0},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), cLigneExamenScolaire, "TNetExamenScolaireQRNAvant11_0_0", 208, ".EXA", 0},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), cLigneExamenScolaire, "TNetExamenScolaireQRNAvant12_0_0", 412, ".EXA", 0},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), cLigneExamenScolaire, "TNetExamenScolaire", 413, ".EXA", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_EQ(c.VersionCreation, net->VersionCreation().NoVersion);
    const QString suffixe = c.Suffixe ? QString::fromLatin1(c.Suffixe) : b.FBase->GetSuffixe();
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(suffixe));
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 0, 0));
  EXPECT_EQ("CONSTROLEDEMIPENSION", b.NetXi(cLigneControleDemiPension)->NomDonnee());
}

TEST(NetTablesNumeriques, ConstraintsAndHalfBoardControlsRoundTrip) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray classe = AllerRetour(b, cLigneContraintesClasse, 4, Octets("04000000 01 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 05"));
  EXPECT_EQ(5, classe.at(8 + 4 + 41));  // days 0 and 2
  const TypeContraintesClasse& c = b.FBaseXi->FContraintesClasse->Get(b.FBaseXi->FContraintesClasse->IdentEnNumero(4));
  EXPECT_TRUE(c.TravailEnDemiJournee);
  EXPECT_EQ(1u, c.MaxHeuresParJour);
  EXPECT_EQ(9u, c.NombreHeuresEcourteesAuPlusTard);
  EXPECT_TRUE(c.JoursConcernesDemiPension.Contient(TypeJourSemaine(2)));

  AllerRetour(b, cLigneContraintesProfesseur, 5, Octets("05000000 00 0A000000 0B000000 0C000000 0D000000 0E000000 0F000000 10000000 11000000 12000000 13000000 14000000 7F"));
  const TypeContraintesProfesseur& p =
      b.FBaseXi->FContraintesProfesseur->Get(b.FBaseXi->FContraintesProfesseur->IdentEnNumero(5));
  EXPECT_EQ(15u, p.JoursLibresGarantis);
  EXPECT_EQ(20u, p.NombreHeuresEcourteesAuPlusTard);

  AllerRetour(b, cLigneControleDemiPension, 7, Octets("07000000 0000000000F9E540 000000000000E03F 01 00 0000000064000000 0100000065000000 0200000066000000 0300000067000000 0400000068000000 0500000069000000"));
  TXiControleDemiPension* t = b.FBaseXi->FControleDemiPension;
  const TypeControleDemiPension& d = t->Get(t->IdentEnNumero(7));
  EXPECT_EQ(45000.0, d.Date.Value);
  EXPECT_EQ(0.5, d.Heure.Value);
  EXPECT_TRUE(d.Verrouille[TypeGenreRepasEleve::RepasMidi]);
  EXPECT_EQ(105u, d.NombreRepasServisSup[TypeGenreRepasEleve::RepasSoir]);

  // grade book 10.9: 80 bytes whose gaps are ignored
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 9, 0, 0));
  TBaseTavFichier::Lire(q.NetXi(cLigneControleDemiPension), EnteteTable(7, 1) + Octets("07000000 AAAAAAAA 0000000000F9E540 000000000000E03F 01 00 BBBB 0000000064000000 0100000065000000 0200000066000000 0300000067000000 0400000068000000 0500000069000000 CCCCCCCC"), true);
  TXiControleDemiPension* tq = q.FBaseXi->FControleDemiPension;
  const TypeControleDemiPension& dq = tq->Get(tq->IdentEnNumero(7));
  EXPECT_EQ(45000.0, dq.Date.Value);
  EXPECT_EQ(0u, dq.NombreInscrits[TypeGenreRepasEleve::RepasMidi]);
  EXPECT_EQ(105u, dq.NombreRepasServisSup[TypeGenreRepasEleve::RepasSoir]);
}

TEST(NetTablesNumeriques, AHalfBoardDayBeyondTheWeekIsDroppedWithAnError) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  QByteArray article = Octets("04000000 01 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 05");
  article[41] = char(0x85);
  const QString erreur =
      TBaseTavFichier::ErreurLecture(b.NetXi(cLigneContraintesClasse), EnteteTable(4, 1) + cArTi + article);
  EXPECT_TRUE(erreur.contains("JoursConcernesDemiPension")) << erreur.toStdString();
  TXiContraintesClasse* t = b.FBaseXi->FContraintesClasse;
  const TypeContraintesClasse c = t->Get(t->IdentEnNumero(4));
  EXPECT_EQ(5, detail::OctetJoursSemaine(c.JoursConcernesDemiPension));
}

TEST(NetFonctions, CurrentLayoutsRoundTripAndAnOldDomainCutTo45) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  AllerRetour(b, cLigneFonctionPersonnel, 3, Octets("03000000 00 0E00 44006F00630075006D0065006E00740061006C006900730074006500 0000000000000000000000000000000000000000000000000000000000000000 04"));
  TXiFonctionPersonnel* t = b.FBaseXi->FFonctionPersonnel;
  EXPECT_EQ(TypeGenreFonctionPersonnel::FP_Autre, t->Get(t->IdentEnNumero(3)).GenreFonction);
  AllerRetour(b, cLigneFonctionEntreprise, 2, Octets("02000000 0600 540075007400650075007200 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"));
  AllerRetour(b, cLigneDomaineProfessionnel, 8, Octets("08000000 0800 43006F006D006D006500720063006500 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"));

  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  TBaseTavFichier::Lire(q.NetXi(cLigneDomaineProfessionnel), EnteteTable(8, 1) + Octets("08000000 2F 4141414141414141414141414141414141414141414141414141414141414141414141414141414142434445464748 "), true);
  TXiDomaineProfessionnel* d = q.FBaseXi->FDomaineProfessionnel;
  EXPECT_EQ(QString(40, 'A') + "BCDEF", d->Get(d->IdentEnNumero(8)).Libelle.EnChaine());
}

TEST(NetFonctions, TheFiveBuiltInStaffFunctionsAndAUserNamesakeKeptAsItIs) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TXiFonctionPersonnel* t = b.FBaseXi->FFonctionPersonnel;
    auto* s = EnregistrerServiceTest<TServiceFonctionPersonnelTest>(b.Proxies(), t);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneFonctionPersonnel))->GererArticlesInitiaux(false);
    ASSERT_EQ(5u, t->NombreArticles());
    const std::tuple<OF, const char*, TypeGenreFonctionPersonnel> attendus[] = {
        {OF::OCFP_Professeur, "Professeur", TypeGenreFonctionPersonnel::FP_Encadrement},
        {OF::OCFP_AssistanteSociale, "Assistante sociale", TypeGenreFonctionPersonnel::FP_VieScolaire},
        {OF::OCFP_Proviseur, "Proviseur", TypeGenreFonctionPersonnel::FP_Direction},
        {OF::OCFP_Surveillant, "Surveillant", TypeGenreFonctionPersonnel::FP_Encadrement},
        {OF::OCFP_CPE, "CPE", TypeGenreFonctionPersonnel::FP_VieScolaire}};
    for (const auto& [origine, nom, genre] : attendus) {
      const uint32_t n = t->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
      ASSERT_NE(0u, n) << nom;
      EXPECT_EQ(QString::fromUtf8(nom), t->Get(n).Nom.EnChaine());
      EXPECT_EQ(genre, t->Get(n).GenreFonction);
      EXPECT_TRUE(t->EstPreExistant(n));
    }
    static_cast<TCustomNetTable*>(b.NetXi(cLigneFonctionPersonnel))->GererArticlesInitiaux(false);
    EXPECT_EQ(5, s->FAppels.size());
  }
  {
    // a user "CPE" read from the file is the built-in one, its origin kept
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TXiFonctionPersonnel* t = b.FBaseXi->FFonctionPersonnel;
    EnregistrerServiceTest<TServiceFonctionPersonnelTest>(b.Proxies(), t);
    const QByteArray cpe = Octets("03000000 00 0300 430050004500 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 02");
    TBaseTavFichier::Lire(b.NetXi(cLigneFonctionPersonnel), EnteteTable(3, 1) + cArTi + cpe);
    EXPECT_EQ(5u, t->NombreArticles());
    const uint32_t n = t->IdentEnNumero(3);
    EXPECT_TRUE(t->EstPreExistant(n));
    EXPECT_EQ(OF::OCFP_Utilisateur, t->Get(n).OrigineCreation);
  }
  {
    // search-only and a failing service create nothing
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EnregistrerServiceTest<TServiceFonctionPersonnelTest>(b.Proxies(), b.FBaseXi->FFonctionPersonnel)->FLever = true;
    static_cast<TCustomNetTable*>(b.NetXi(cLigneFonctionPersonnel))->GererArticlesInitiaux(false);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneFonctionPersonnel))->GererArticlesInitiaux(true);
    EXPECT_EQ(0u, b.FBaseXi->FFonctionPersonnel->NombreArticles());
  }
}

TEST(NetExamenScolaire, CurrentLayoutRoundTripAndGradeBookRecognition) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    AllerRetour(b, cLigneExamenScolaire, 9, Octets("09000000 00 0200 53005000 000000000000000000000000000000000000000000000000000000000000000000000000 1B00 700072006F00660065007300730069006F006E006E0065006C006C0065002000730061006E00730020006F007000740069006F006E00 00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 2E00 700072006F00660065007300730069006F006E006E0065006C006C006500200053006300690065006E0063006500730020005000680079007300690071007500650073002000730061006E00730020006F007000740069006F006E00 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 0800 430061006E0064006900640061007400 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"));
  }
  {
    // 11.5: the abbreviation in lower case and blanks, with that row's long label
    TBaseTavFichier b(P::PVH_QUIRANE, Version(11, 5, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneExamenScolaire), EnteteTable(9, 1) + cArTi + Octets("09000000 0900 200020007300630020006400700036002000 00000000000000000000000000000000000000000000 0100 7800 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 4300 63006F006C006C00E800670065002C0020006F007000740069006F006E0020006400E90063006F007500760065007200740065002000700072006F00660065007300730069006F006E006E0065006C006C0065002C0020006F007000740069006F006E00200066006100630075006C0074006100740069007600650020004700720065006300 0000000000000000000000000000000000000000000000000000 0000  00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"), true);
    TXiExamenScolaire* t = b.FBaseXi->FExamenScolaire;
    EXPECT_EQ(OE::OCES_Pre_BrevetSCDPRO_GREC, t->Get(t->IdentEnNumero(9)).OrigineCreation);
  }
  {
    // 10.9: 208 bytes, an 80-character long label whole, a user series
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 9, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneExamenScolaire), EnteteTable(9, 1) + Octets("09000000 02 5A5A 000000000000000000000000000000000000 05 636F757274 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 50 4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C4C  03 6F7074 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"), true);
    TXiExamenScolaire* t = b.FBaseXi->FExamenScolaire;
    const TypeExamenScolaire& e = t->Get(t->IdentEnNumero(9));
    EXPECT_EQ(QString(80, 'L'), e.LibelleLong.EnChaine());
    EXPECT_EQ(OE::OCES_Utilisateur, e.OrigineCreation);
  }
  // the pair tells two rows of the same abbreviation apart
  EXPECT_EQ(OE::OCES_Pre_BrevetSCLV2_GREC,
            OrigineExamenScolaireAncien("SC-LV2", QString::fromUtf8("collège, option LV2, option facultative Grec")));
  EXPECT_EQ(OE::OCES_Pre_BrevetSCLV2_LATIN,
            OrigineExamenScolaireAncien("SC-LV2", QString::fromUtf8("collège, option LV2, option facultative Latin")));
}

TEST(NetExamenScolaire, TheTwentyBuiltInSeriesAndTheSPAdoption) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiExamenScolaire* t = b.FBaseXi->FExamenScolaire;
  auto* s = EnregistrerServiceTest<TServiceExamenScolaireTest>(b.Proxies(), t);
  // a user series "SP" with the long label of the physics row
  TBaseTavFichier::Lire(b.NetXi(cLigneExamenScolaire), EnteteTable(9, 1) + cArTi + Octets("09000000 00 0200 53005000 000000000000000000000000000000000000000000000000000000000000000000000000 1B00 700072006F00660065007300730069006F006E006E0065006C006C0065002000730061006E00730020006F007000740069006F006E00 00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 2E00 700072006F00660065007300730069006F006E006E0065006C006C006500200053006300690065006E0063006500730020005000680079007300690071007500650073002000730061006E00730020006F007000740069006F006E00 0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000 0800 430061006E0064006900640061007400 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"));
  EXPECT_EQ(20u, t->NombreArticles());
  const uint32_t sp = t->IdentEnNumero(9);
  EXPECT_EQ(OE::OCES_Pre_BrevetSP_SCP, t->Get(sp).OrigineCreation);
  EXPECT_EQ("Candidat", t->Get(sp).LibelleOption.EnChaine());  // its texts stay
  EXPECT_TRUE(s->FAppels.contains(QStringLiteral("ModifierOrigineCreation %1").arg(sp)));
  EXPECT_EQ(20, s->FAppels.size());
  for (const TypeExamenScolaireStd& r : cExamensScolairesStd) {
    const uint32_t n = t->NumeroArticleDOrigineCreationSaufUtilisateur(r.OrigineCreation);
    ASSERT_NE(0u, n);
    EXPECT_TRUE(t->EstPreExistant(n));
  }
  // again: nothing created nor changed
  static_cast<TCustomNetTable*>(b.NetXi(cLigneExamenScolaire))->GererArticlesInitiaux(false);
  EXPECT_EQ(20, s->FAppels.size());
  // search-only on an empty table: nothing
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  EnregistrerServiceTest<TServiceExamenScolaireTest>(c.Proxies(), c.FBaseXi->FExamenScolaire);
  static_cast<TCustomNetTable*>(c.NetXi(cLigneExamenScolaire))->GererArticlesInitiaux(true);
  EXPECT_EQ(0u, c.FBaseXi->FExamenScolaire->NombreArticles());
}

}  // namespace kvotest
