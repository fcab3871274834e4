// The stored tables of the web space (foods, enumerations, events, answers,
// meals, foods of a meal): their readers by file, the current layouts byte
// for byte, the grade-book layouts before 11.0.0.0 from hand-written
// fixtures, the mandatory references, deletions that copy nothing, bad input
// and the service interfaces.
#include <gtest/gtest.h>

#include <tuple>

#include "data/stored/shared/NetTableTav_InternetAliment.h"
#include "data/stored/shared/NetTableTav_InternetEnumere.h"
#include "data/stored/shared/NetTableTav_InternetEvenement.h"
#include "data/stored/shared/NetTableTav_InternetListeReponse.h"
#include "data/stored/shared/NetTableTav_InternetRelationRepasAliment.h"
#include "data/stored/shared/NetTableTav_InternetRepas.h"
#include "data/stored/shared/ServiceTav_InternetAliment.h"
#include "data/stored/shared/ServiceTav_InternetEnumere.h"
#include "data/stored/shared/ServiceTav_InternetEvenement.h"
#include "data/stored/shared/ServiceTav_InternetListeReponse.h"
#include "data/stored/shared/ServiceTav_InternetRelationRepasAliment.h"
#include "data/stored/shared/ServiceTav_InternetRepas.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;

// Rows of the file order.
enum : int32_t {
  cLigneAliment = 41, cLigneEnumere = 42, cLigneEvenement = 43, cLigneListeReponse = 44, cLigneRepas = 45,
  cLigneRelation = 46
};

QByteArray f64(double v) {
  QByteArray r(8, '\0');
  PutLE<double>(reinterpret_cast<uint8_t*>(r.data()), v);
  return r;
}

const double cDebut = 46300.0, cFin = 46301.0, cHeureDebut = 0.375, cHeureFin = 0.7083333333333334;

// Current layouts, each of the size its Part gives.
const QByteArray cAliment = u32(7) + large(100, "Frites") + u8(2);
const QByteArray cEnumere = u32(3) + large(20, QString::fromUtf8("Régime")) + u8(1);
const QByteArray cListeReponse = u32(5) + u32(3) + u32(2) + large(30, QString::fromUtf8("Végétarien"));
const QByteArray cRepas = u32(9) + f64(46300.5) + large(150, "Menu du jour") + u8(1);
const QByteArray cRelation = u32(11) + u32(9) + u32(7);
QByteArray Evenement(uint8_t APublics) {
  return u32(4) + large(50, "Conseil de classe 3e A") + f64(cDebut) + f64(cFin) + f64(cHeureDebut) +
         f64(cHeureFin) + u8(0) + u32(0x80000005) + large(255, "Salle 12") + u8(1) + u8(1) + u32(12345) +
         u8(APublics);
}

template <class Xi>
auto Article(Xi* ATable, uint32_t AIdent) {
  return ATable->Get(ATable->IdentEnNumero(AIdent));
}

TEST(NetTablesInternet, EachFilePicksItsReaderAndTheOldSuffixIsKept) {
  struct Cas {
    int32_t Ligne;
    const char* Courante;
    int32_t TailleCourante;
    const char* Ancienne;
    int32_t TailleAncienne;
    const char* Suffixe;
  };
  const Cas cas[] = {
      {cLigneAliment, "TNetInternetAliment", 207, "TNetInternetAlimentQRNAvant11_0_0", 108, ".IAL"},
      {cLigneEnumere, "TNetInternetEnumere", 47, "TNetInternetEnumereQRNAvant11_0_0", 28, ".IEN"},
      {cLigneEvenement, "TNetInternetEvenement", 662, "TNetInternetEvenementQRNAvant11_0_0", 336, ".IEV"},
      {cLigneListeReponse, "TNetInternetListeReponse", 74, "TNetInternetListeReponseQRNAvant11_0_0", 44, ".ILR"},
      {cLigneRepas, "TNetInternetRepas", 315, "TNetInternetRepasQRNAvant11_0_0", 168, ".IRE"},
      {cLigneRelation, "TNetInternetRelationRepasAliment", 12, "TNetInternetRelationRepasAlimentQRNAvant11_0_0", 12,
       ".IRA"},
  };
  TBaseTavFichier ancien(P::PVH_QUIRANE, Version(10, 9, 9, 9));
  TBaseTavFichier q11(P::PVH_QUIRANE, Version(11, 0, 0, 0));
  TBaseTavFichier kvo10(P::PVH_KVO, Version(10, 0, 0, 0));
  TBaseTavFichier courant(P::PVH_KVO, Version(16, 0, 3, 0));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Courante);
    EXPECT_EQ(QString::fromLatin1(c.Ancienne), ancien.NetXi(c.Ligne)->ClassName());
    EXPECT_EQ(c.TailleAncienne, ancien.NetXi(c.Ligne)->TailleNetArticle());
    for (TBaseTavFichier* b : {&q11, &kvo10, &courant}) {
      EXPECT_EQ(QString::fromLatin1(c.Courante), b->NetXi(c.Ligne)->ClassName());
      EXPECT_EQ(c.TailleCourante, b->NetXi(c.Ligne)->TailleNetArticle());
    }
    EXPECT_TRUE(courant.FBase->SuffixesDemandes.contains(QString::fromLatin1(c.Suffixe)));
  }
}

TEST(NetTablesInternet, CurrentLayoutsReadAndWriteBackByteForByte) {
  for (uint8_t publics : {uint8_t(0x00), uint8_t(0x08), uint8_t(0x91), uint8_t(0xFF)}) {
    SCOPED_TRACE(int(publics));
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const std::pair<int32_t, QByteArray> unites[] = {
        {cLigneAliment, EnteteTable(7, 1) + cArTi + cAliment},
        {cLigneEnumere, EnteteTable(3, 1) + cArTi + cEnumere},
        {cLigneEvenement, EnteteTable(4, 1) + cArTi + Evenement(publics)},
        {cLigneListeReponse, EnteteTable(5, 1) + cArTi + cListeReponse},
        {cLigneRepas, EnteteTable(9, 1) + cArTi + cRepas},
        {cLigneRelation, EnteteTable(11, 1) + cArTi + cRelation},
    };
    for (const auto& [ligne, octets] : unites) TBaseTavFichier::Lire(b.NetXi(ligne), octets);
    for (const auto& [ligne, octets] : unites)
      EXPECT_EQ(octets.toHex(), TBaseTavFichier::Ecrire(b.NetXi(ligne)).toHex()) << ligne;

    const TypeInternetAliment aliment = Article(b.FBaseXi->FInternetAliment, 7);
    EXPECT_EQ("Frites", aliment.Nom.EnChaine());
    EXPECT_EQ(TypeGenrePlat::Accompagnement, aliment.Plat);
    EXPECT_TRUE(Article(b.FBaseXi->FInternetEnumere, 3).ChoixMultiple);
    const TypeInternetListeReponse reponse = Article(b.FBaseXi->FInternetListeReponse, 5);
    EXPECT_EQ(b.FBaseXi->FInternetEnumere->IdentEnNumero(3), reponse.NumeroEnumere);
    EXPECT_EQ(2u, reponse.RangAffiche);
    EXPECT_EQ(QString::fromUtf8("Végétarien"), reponse.Texte.EnChaine());
    const TypeInternetRepas repas = Article(b.FBaseXi->FInternetRepas, 9);
    EXPECT_EQ(46300.5, repas.Date.Value);
    EXPECT_TRUE(repas.Publie);
    const TypeInternetRelationRepasAliment relation = Article(b.FBaseXi->FInternetRelationRepasAliment, 11);
    EXPECT_EQ(b.FBaseXi->FInternetRepas->IdentEnNumero(9), relation.NumeroInternetRepas);
    EXPECT_EQ(b.FBaseXi->FInternetAliment->IdentEnNumero(7), relation.NumeroInternetAliment);
    const TypeInternetEvenement e = Article(b.FBaseXi->FInternetEvenement, 4);
    EXPECT_EQ("Conseil de classe 3e A", e.Titre.EnChaine());
    EXPECT_EQ(cFin, e.DateDeFin.Value);
    EXPECT_EQ(cHeureFin, e.HeureDeFin.Value);
    EXPECT_EQ(int32_t(0x80000005), e.Couleur);
    EXPECT_EQ("Salle 12", e.Commentaire.EnChaine());
    EXPECT_EQ(TypeGenreInternetEvenement::GIE_ConseilDeClasse, e.Genre);
    EXPECT_EQ(12345u, e.IdentKVOSession);  // never converted
    EXPECT_EQ(publics, e.ListePublics.Octets[0]);
  }
}

TEST(NetTablesInternet, GradeBookLayoutsBefore11DecodeTheirFixtures) {
  const QString creme = QString::fromUtf8("Crème brûlée");
  const QByteArray aliment = u32(7) + ansi(100, creme) + u8(4) + zeros(2);
  const QByteArray enumere = u32(3) + ansi(20, QString::fromUtf8("Régime")) + u8(1) + zeros(2);
  const QByteArray evenement = u32(4) + ansi(27, "Sortie au musée") + f64(cDebut) + f64(cFin) + f64(cHeureDebut) +
                               f64(cHeureFin) + u8(1) + zeros(3) + u32(0x00FF00) +
                               ansi(255, QString::fromUtf8("Départ à 8 h")) + u8(1) + zeros(7);
  const QByteArray reponse = u32(5) + u32(3) + u32(2) + ansi(30, QString::fromUtf8("Végétarien")) + zeros(1);
  const QByteArray repas = u32(9) + zeros(4) + f64(46300.5) + ansi(150, QString::fromUtf8("Menu d'été")) + u8(1);
  const QByteArray relation = u32(11) + u32(9) + u32(7);
  ASSERT_EQ(108, aliment.size());
  ASSERT_EQ(28, enumere.size());
  ASSERT_EQ(336, evenement.size());
  ASSERT_EQ(44, reponse.size());
  ASSERT_EQ(168, repas.size());

  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneAliment), EnteteTable(7, 1) + aliment);
  TBaseTavFichier::Lire(b.NetXi(cLigneEnumere), EnteteTable(3, 1) + enumere);
  TBaseTavFichier::Lire(b.NetXi(cLigneEvenement), EnteteTable(4, 1) + evenement);
  TBaseTavFichier::Lire(b.NetXi(cLigneListeReponse), EnteteTable(5, 1) + reponse);
  TBaseTavFichier::Lire(b.NetXi(cLigneRepas), EnteteTable(9, 1) + repas);
  TBaseTavFichier::Lire(b.NetXi(cLigneRelation), EnteteTable(11, 1) + relation);

  EXPECT_EQ(creme, Article(b.FBaseXi->FInternetAliment, 7).Nom.EnChaine());
  EXPECT_EQ(TypeGenrePlat::Dessert, Article(b.FBaseXi->FInternetAliment, 7).Plat);
  EXPECT_EQ(QString::fromUtf8("Régime"), Article(b.FBaseXi->FInternetEnumere, 3).Nom.EnChaine());
  EXPECT_TRUE(Article(b.FBaseXi->FInternetEnumere, 3).ChoixMultiple);
  const TypeInternetListeReponse r = Article(b.FBaseXi->FInternetListeReponse, 5);
  EXPECT_EQ(b.FBaseXi->FInternetEnumere->IdentEnNumero(3), r.NumeroEnumere);
  EXPECT_EQ(2u, r.RangAffiche);
  EXPECT_EQ(QString::fromUtf8("Végétarien"), r.Texte.EnChaine());
  const TypeInternetRepas m = Article(b.FBaseXi->FInternetRepas, 9);
  EXPECT_EQ(46300.5, m.Date.Value);
  EXPECT_EQ(QString::fromUtf8("Menu d'été"), m.Nom.EnChaine());
  EXPECT_TRUE(m.Publie);
  const TypeInternetRelationRepasAliment ra = Article(b.FBaseXi->FInternetRelationRepasAliment, 11);
  EXPECT_EQ(b.FBaseXi->FInternetRepas->IdentEnNumero(9), ra.NumeroInternetRepas);
  EXPECT_EQ(b.FBaseXi->FInternetAliment->IdentEnNumero(7), ra.NumeroInternetAliment);

  // published to parents only, of the other kind, without session
  const TypeInternetEvenement e = Article(b.FBaseXi->FInternetEvenement, 4);
  EXPECT_EQ(QString::fromUtf8("Sortie au musée"), e.Titre.EnChaine());
  EXPECT_EQ(cDebut, e.DateDeDebut.Value);
  EXPECT_EQ(cFin, e.DateDeFin.Value);
  EXPECT_EQ(cHeureDebut, e.HeureDeDebut.Value);
  EXPECT_EQ(cHeureFin, e.HeureDeFin.Value);
  EXPECT_TRUE(e.SansHoraire);
  EXPECT_EQ(0x00FF00, e.Couleur);
  EXPECT_EQ(QString::fromUtf8("Départ à 8 h"), e.Commentaire.EnChaine());
  EXPECT_TRUE(e.Publie);
  EXPECT_EQ(TypeGenreInternetEvenement::GIE_Autres, e.Genre);
  EXPECT_EQ(0u, e.IdentKVOSession);
  EXPECT_EQ(8, e.ListePublics.Octets[0]);
  EXPECT_TRUE(e.ListePublics.Contient(TypeGenreInternetPublic::InternetPublic_Parent));
}

TEST(NetTablesInternet, AMissingMandatoryReferenceGivesZeroAndAWarning) {
  {
    // an older meal item whose meal is missing: created with no meal
    TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAliment), EnteteTable(7, 1) + u32(7) + ansi(100, "Pain") + u8(0) + zeros(2));
    const QString erreur =
        TBaseTavFichier::ErreurLecture(b.NetXi(cLigneRelation), EnteteTable(11, 1) + u32(11) + u32(99) + u32(7));
    EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiInternetRelationRepasAliment")) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains("Article inexistant TXiInternetRepas - IDENT = 99")) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FInternetRelationRepasAliment->NombreArticles());
    const TypeInternetRelationRepasAliment ra = Article(b.FBaseXi->FInternetRelationRepasAliment, 11);
    EXPECT_EQ(0u, ra.NumeroInternetRepas);
    EXPECT_EQ(b.FBaseXi->FInternetAliment->IdentEnNumero(7), ra.NumeroInternetAliment);
  }
  {
    // an answer of enumeration 0: mandatory, so a warning too
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLigneListeReponse), EnteteTable(5, 1) + cArTi + u32(5) + u32(0) + u32(1) + large(30, "Oui"));
    EXPECT_TRUE(erreur.contains("Article inexistant TXiInternetEnumere - IDENT = 0")) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FInternetListeReponse->NombreArticles());
    EXPECT_EQ(0u, Article(b.FBaseXi->FInternetListeReponse, 5).NumeroEnumere);
  }
  {
    // writing a food number that the food table does not hold: ident 0 and the warning
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAliment), EnteteTable(7, 1) + cArTi + cAliment);
    TBaseTavFichier::Lire(b.NetXi(cLigneRepas), EnteteTable(9, 1) + cArTi + cRepas);
    TBaseTavFichier::Lire(b.NetXi(cLigneRelation), EnteteTable(11, 1) + cArTi + cRelation);
    TXiInternetRelationRepasAliment* t = b.FBaseXi->FInternetRelationRepasAliment;
    TypeInternetRelationRepasAliment ra = Article(t, 11);
    ra.NumeroInternetAliment = 77;
    t->ModifierArticle(t->IdentEnNumero(11), ra);
    try {
      TBaseTavFichier::Ecrire(b.NetXi(cLigneRelation));
      ADD_FAILURE() << "no error";
    } catch (const EExceptionNet& e) {
      EExceptionNet copie = e;
      const QString texte = TexteDuResultat(copie.GetResultat().get());
      EXPECT_TRUE(texte.contains("Article inexistant TXiInternetAliment - Numero = 77")) << texte.toStdString();
    }
  }
}

// A deletion leaves the article and the stored record as they were.
template <class TNet, class TX>
void VerifierSuppressionSansCopie(TBaseTavFichier& b, int32_t ALigne, const QByteArray& AOctets, TX AArticle) {
  SCOPED_TRACE(ALigne);
  auto* net = dynamic_cast<TNet*>(b.NetXi(ALigne));
  ASSERT_NE(nullptr, net);
  TX lu = AArticle;
  IPtr<IErreur> erreur;
  net->DeserialiserArticle_(AOctets, &lu, erreur, TypeNetCommande::S);
  EXPECT_EQ(nullptr, erreur.get());
  EXPECT_EQ(AArticle.Ident, lu.Ident);
  typename TNet::TTypeNet stocke{};
  EXPECT_EQ(nullptr, net->SerialiserArticle(AArticle, stocke, TypeNetCommande::S, 1).get());
  if constexpr (requires { stocke.Octets; })
    EXPECT_TRUE(stocke.Octets.isEmpty());
  else
    EXPECT_EQ(0u, stocke.Ident);
}

TEST(NetTablesInternet, ADeletionCopiesNothingEitherWay) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TypeInternetAliment aliment{};
  aliment.Ident = 0xABCD;
  aliment.Plat = TypeGenrePlat::Fromage;
  VerifierSuppressionSansCopie<TNetInternetAliment>(b, cLigneAliment, cAliment, aliment);
  TypeInternetEnumere enumere{};
  enumere.Ident = 0xABCD;
  VerifierSuppressionSansCopie<TNetInternetEnumere>(b, cLigneEnumere, cEnumere, enumere);
  TypeInternetEvenement evenement{};
  evenement.Ident = 0xABCD;
  evenement.IdentKVOSession = 3;
  VerifierSuppressionSansCopie<TNetInternetEvenement>(b, cLigneEvenement, Evenement(0x91), evenement);
  TypeInternetRepas repas{};
  repas.Ident = 0xABCD;
  repas.Date = TDateTime(1.5);
  VerifierSuppressionSansCopie<TNetInternetRepas>(b, cLigneRepas, cRepas, repas);
  VerifierSuppressionSansCopie<TNetInternetListeReponse>(b, cLigneListeReponse, cListeReponse,
                                                         TypeInternetListeReponse{0xABCD, 6, 7, {}});
  VerifierSuppressionSansCopie<TNetInternetRelationRepasAliment>(b, cLigneRelation, cRelation,
                                                                 TypeInternetRelationRepasAliment{0xABCD, 6, 7});
  // the older layouts alike
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  VerifierSuppressionSansCopie<TNetInternetAlimentQRNAvant11_0_0>(q, cLigneAliment, zeros(108), aliment);
  VerifierSuppressionSansCopie<TNetInternetEvenementQRNAvant11_0_0>(q, cLigneEvenement, zeros(336), evenement);
}

TEST(NetTablesInternet, AnArticleCutShortOrACountBeyondTheBytesStopsTheReading) {
  const std::pair<int32_t, QByteArray> cas[] = {
      {cLigneAliment, cAliment},   {cLigneEnumere, cEnumere}, {cLigneEvenement, Evenement(8)},
      {cLigneListeReponse, cListeReponse}, {cLigneRepas, cRepas},     {cLigneRelation, cRelation}};
  for (const auto& [ligne, article] : cas) {
    SCOPED_TRACE(ligne);
    for (int n : {2, 6, int(article.size()) / 2, int(article.size()) + 3}) {
      TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(ligne), EnteteTable(3, 1) + (cArTi + article).left(n)).isEmpty())
          << n;
    }
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_TRUE(TBaseTavFichier::ErreurLecture(b.NetXi(ligne), EnteteTable(3, 100000) + cArTi + article)
                    .contains(QStringLiteral("(décalage ?)")));
    EXPECT_EQ(0u, b.NetXi(ligne)->Xi()->NombreArticles());
  }
}

TEST(NetTablesInternet, ALengthBeyondItsSlotIsCutWithAnError) {
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  // an 8-bit title of length 200 in a 27-character slot
  QByteArray evenement = u32(4) + u8(200) + QByteArray(27, 'A') + zeros(336 - 32);
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEvenement), EnteteTable(4, 1) + evenement);
  EXPECT_TRUE(erreur.contains("Champ Titre : longueur 200")) << erreur.toStdString();
  ASSERT_EQ(1u, b.FBaseXi->FInternetEvenement->NombreArticles());
  EXPECT_EQ(QString(27, 'A'), Article(b.FBaseXi->FInternetEvenement, 4).Titre.EnChaine());
}

template <class I>
QStringList Operations() {
  QStringList r;
  std::apply([&r](auto... m) { ((r << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
             typename I::KvoMethodes::Tuple{});
  return r;
}

TEST(NetTablesInternet, ServiceGuidsAndOperationOrder) {
  EXPECT_EQ("{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}", GUIDToString(IServiceInternetAliment::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierNom Supprimer", Operations<IServiceInternetAliment>().join(' '));
  EXPECT_EQ("{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}", GUIDToString(IServiceInternetEnumere::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierNom ModifierChoixMultiple Supprimer",
            Operations<IServiceInternetEnumere>().join(' '));
  EXPECT_EQ("{2F227C19-453C-4606-B77B-F5BF63321748}", GUIDToString(IServiceInternetListeReponse::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierInternetNumeroEnumere ModifierRangAffiche ModifierTexte Supprimer",
            Operations<IServiceInternetListeReponse>().join(' '));
  EXPECT_EQ("{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}", GUIDToString(IServiceInternetRelationRepasAliment::IID));
  EXPECT_EQ("CreerSurModele AjouterRelationAlimentAuRepas AjouterTableauRelationAlimentAuRepas Supprimer "
            "SupprimerTableauRelationAlimentDuRepas",
            Operations<IServiceInternetRelationRepasAliment>().join(' '));
  EXPECT_EQ("{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}", GUIDToString(IServiceInternetRepas::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierDate ModifierNom ModifierPublie Supprimer",
            Operations<IServiceInternetRepas>().join(' '));
  EXPECT_EQ("{8C7BF32A-4741-404B-B087-4B1D3C563732}", GUIDToString(IServiceInternetEvenement::IID));
  EXPECT_EQ("CreerSurModele Creer ModifierTitre ModifierDateDeDebut ModifierDateDeFin ModifierHeureDeDebut "
            "ModifierHeureDeFin ModifierSansHoraire ModifierCouleur ModifierCommentaire ModifierListePublics "
            "ModifierPublie Supprimer SupprimerTableau",
            Operations<IServiceInternetEvenement>().join(' '));
  // no list, no service
  IPtr<IServiceInternetRepas> s;
  EXPECT_THROW(ProxyServiceInternetRepas(nullptr, s), Exception);
}

}  // namespace
}  // namespace kvotest
