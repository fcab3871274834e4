// Teachers of older files: each layout of this product and of the grade
// book from hand-written bytes (gaps filled with bytes that must not be
// read), the side articles their conversion makes, the converters of
// inspectors and of teachers kept for history, a failing side article, and
// records cut short.
#include <gtest/gtest.h>

#include <functional>

#include "app/users/CryptageLoginMotDePasse.h"
#include "core/objects/Convertisseurs.h"
#include "data/stored/shared/NetTableQrn_InfosProfesseurAvantTavrin.h"
#include "data/stored/shared/NetTableTav_Professeur.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/stored/shared/EtablissementsVSAvantTavrinTest.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesProfesseurTest.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;
using G = TypeGenreAuthentifiant;
constexpr int32_t cLigneProfesseur = 101;

QByteArray reel(double v) {
  QByteArray r(8, '\0');
  PutLE<double>(reinterpret_cast<uint8_t*>(r.data()), v);
  return r;
}

// A record of ATaille bytes of 0xCC (filler that must not be read) with
// pieces put at their offsets.
struct TRecord {
  explicit TRecord(int ATaille) : Octets(ATaille, char(0xCC)) {}
  TRecord& Mettre(int AOffset, const QByteArray& AValeur) {
    EXPECT_LE(AOffset + AValeur.size(), Octets.size()) << AOffset;
    Octets.replace(AOffset, AValeur.size(), AValeur);
    return *this;
  }
  QByteArray Octets;
};

// What an old teacher of this product holds in the fixtures.
struct TAncien {
  uint32_t Ident = 9;
  QString Nom = QStringLiteral("Durand");
  QString Prenom = QString::fromUtf8("Hélène");
  QString EMail = QStringLiteral("h.durand@ecole.fr");
  bool AccepteSMS = false;
  uint32_t IdentCivilite = 12, IdentDiscipline = 13, IdentStatut = 14, IdentEtablissementVS = 7,
           IdentMatierePref = 16;
  QString NomInspecteur = QStringLiteral("DUPONT Jean");
};

// 8-bit layouts: 680 (no inspector, the last fields from 656), 744 and 752
// (the half-board days at 744).
QByteArray ancien8(int ATaille, const TAncien& A) {
  TRecord r(ATaille);
  r.Mettre(0, u32(A.Ident)).Mettre(4, ansi(30, A.Nom)).Mettre(35, ansi(16, A.Prenom)).Mettre(52, ansi(5, "HDU"));
  r.Mettre(58, ansi(40, "infos")).Mettre(99, ansi(60, A.EMail)).Mettre(160, u32(1)).Mettre(164, u32(A.IdentCivilite));
  r.Mettre(168, u32(A.IdentDiscipline)).Mettre(172, ansi(10, "0123456789")).Mettre(183, u8(1));
  r.Mettre(184, reel(18)).Mettre(192, reel(18.5)).Mettre(200, u32(6)).Mettre(204, u32(4)).Mettre(208, u32(3));
  r.Mettre(216, reel(2)).Mettre(224, u32(5)).Mettre(228, u32(4)).Mettre(232, u32(1)).Mettre(236, u32(2));
  r.Mettre(240, u32(A.IdentStatut)).Mettre(244, u8(1)).Mettre(248, u32(4)).Mettre(256, reel(29000.5));
  r.Mettre(264, ansi(30, "Lyon")).Mettre(295, ansi(60, QString::fromUtf8("Agrégation")));
  r.Mettre(356, u32(A.IdentEtablissementVS)).Mettre(368, ansi(255, "commentaire"));
  r.Mettre(624, ansi(13, "2750712345678")).Mettre(640, reel(40000)).Mettre(648, reel(15.5));
  const int fin = ATaille == 680 ? 656 : 720;
  if (ATaille != 680) r.Mettre(656, ansi(60, A.NomInspecteur));
  r.Mettre(fin, u32(A.IdentMatierePref)).Mettre(fin + 4, u8(A.AccepteSMS ? 1 : 0));
  r.Mettre(fin + 8, u32(1)).Mettre(fin + 12, u32(2)).Mettre(fin + 16, u32(3)).Mettre(fin + 20, u32(4));
  if (ATaille == 752) r.Mettre(744, u8(0x03));
  return r.Octets;
}

// The 1324-byte layout, packed, wide strings.
QByteArray ancien1324(const TAncien& A) {
  TRecord r(1324);
  r.Mettre(0, u32(A.Ident)).Mettre(4, large(30, A.Nom)).Mettre(66, large(16, A.Prenom)).Mettre(100, large(5, "HDU"));
  r.Mettre(112, large(40, "infos")).Mettre(194, large(60, A.EMail)).Mettre(316, u32(1));
  r.Mettre(320, u32(A.IdentCivilite)).Mettre(324, u32(A.IdentDiscipline)).Mettre(328, large(10, "0123456789"));
  r.Mettre(350, u8(1)).Mettre(351, reel(18)).Mettre(359, reel(18.5)).Mettre(367, reel(17)).Mettre(375, u32(6));
  r.Mettre(379, u32(4)).Mettre(383, u32(3)).Mettre(387, reel(2)).Mettre(395, u32(5)).Mettre(399, u32(4));
  r.Mettre(403, u32(1)).Mettre(407, u32(2)).Mettre(411, u32(A.IdentStatut)).Mettre(415, u8(1)).Mettre(416, u32(4));
  r.Mettre(420, reel(29000.5)).Mettre(428, large(30, "Lyon")).Mettre(490, large(60, QString::fromUtf8("Agrégation")));
  r.Mettre(612, u32(A.IdentEtablissementVS)).Mettre(624, large(255, "commentaire"));
  r.Mettre(1136, large(13, "2750712345678")).Mettre(1164, reel(40000)).Mettre(1172, reel(15.5));
  r.Mettre(1180, large(60, A.NomInspecteur)).Mettre(1302, u32(A.IdentMatierePref));
  r.Mettre(1306, u8(A.AccepteSMS ? 1 : 0)).Mettre(1307, u32(1)).Mettre(1311, u32(2)).Mettre(1315, u32(3));
  r.Mettre(1319, u32(4)).Mettre(1323, u8(0x03));
  return r.Octets;
}

// A base of an older file with the articles the old teachers name, the
// test services, and the old establishment 7 translated to the establishment 15.
struct TBaseAncienne {
  TBaseAncienne(P AProduit, const TypeVersion& AVersion) : b(AProduit, AVersion) {
    TBaseXiTav* x = b.FBaseXi.get();
    Civilite = Creer(x->FCivilite, 12, [](TypeCivilite& c) { c.Nom = QStringLiteral("Mme"); });
    CiviliteBlanche = Creer(x->FCivilite, 30, [](TypeCivilite& c) { c.Nom = QStringLiteral("  "); });
    Discipline = Creer(x->FDiscipline, 13, [](TypeDiscipline& d) { d.Nom = QStringLiteral("L0100"); });
    DisciplineVide = Creer(x->FDiscipline, 31, [](TypeDiscipline&) {});
    Statut = Creer(x->FStatut, 14, [](TypeStatut&) {});
    Etablissement = Creer(x->FEtablissement, 15, [](TypeEtablissement&) {});
    Matiere = Creer(x->FMatiere, 16, [](TypeMatiere& m) { m.Code = QStringLiteral("MATHS"); });
    Profil1 = Creer(x->FAutorisationProfesseur, 17, [](TypeAutorisationProfesseur& a) {
      a.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    Authentifiants = EnregistrerServiceTest<TServiceAuthentifiantTest>(b.Proxies(), x->FAuthentifiant);
    Inspecteurs = EnregistrerServiceTest<TServiceInspecteurPedagogiqueTest>(b.Proxies(), x->FInspecteurPedagogique);
    Historiques = EnregistrerServiceTest<TServiceProfesseurHistoriqueTest>(b.Proxies(), x->FProfesseurHistorique);
    TraduireEtablissementsVSAvantTavrin(b.FBase, {{7, 15}});
  }
  template <class Xi, class F>
  static uint32_t Creer(Xi* ATable, uint32_t AIdent, F AModifier) {
    typename Xi::TTypeArticle a = ATable->NouvelArticle();
    a.Ident = AIdent;
    AModifier(a);
    const uint32_t n = ATable->CreerArticle(a);
    EXPECT_NE(0u, n) << ATable->ClassName().toStdString();
    return n;
  }
  TNetXi* Net() const { return b.NetXi(cLigneProfesseur); }
  // Reads the articles (marker before each when the file has them); the error text.
  QString Lire(std::initializer_list<QByteArray> AArticles, bool AMarqueurs) {
    QByteArray f = EnteteTable(99, int32_t(AArticles.size()));
    for (const QByteArray& a : AArticles) f += (AMarqueurs ? cArTi : QByteArray()) + a;
    return TBaseTavFichier::ErreurLecture(Net(), f, true);
  }
  const TypeProfesseur* Professeur(uint32_t AIdent) {
    TXiProfesseur* t = b.FBaseXi->FProfesseur;
    return t->Contenu(t->IdentEnNumero(AIdent));
  }
  QString Login(uint32_t ANumeroAuthentifiant) {
    const TypeAuthentifiant* a = b.FBaseXi->FAuthentifiant->Contenu(ANumeroAuthentifiant);
    return a ? DecoderLoginCrypte(a->Login) : QStringLiteral("<aucun>");
  }

  TBaseTavFichier b;
  uint32_t Civilite, CiviliteBlanche, Discipline, DisciplineVide, Statut, Etablissement, Matiere, Profil1;
  TServiceAuthentifiantTest* Authentifiants;
  TServiceInspecteurPedagogiqueTest* Inspecteurs;
  TServiceProfesseurHistoriqueTest* Historiques;
};

struct TCasKVO {
  const char* Nom;
  TypeVersion V;
  std::function<QByteArray(const TAncien&)> Article;
  bool AvecInspecteur, AvecDemiPension, AvecQuotiteServiceRendu;
};
const TCasKVO& CasKVO(int i) {
  static const TCasKVO cas[] = {
      {"680 (13.0.4)", Version(13, 0, 4, 0), [](const TAncien& a) { return ancien8(680, a); }, false, false, false},
      {"744 (13.9)", Version(13, 9, 0, 0), [](const TAncien& a) { return ancien8(744, a); }, true, false, false},
      {"752 (14.0.0)", Version(14, 0, 0, 0), [](const TAncien& a) { return ancien8(752, a); }, true, true, false},
      {"1324 (15.0.50)", Version(15, 0, 50, 0), ancien1324, true, true, true},
  };
  return cas[i];
}
constexpr int cNombreCasKVO = 4;

}  // namespace

TEST(NetProfesseurAncien, ChaqueLayoutDuProduitDonneLeProfesseurEtSesArticlesLies) {
  for (int i = 0; i < cNombreCasKVO; ++i) {
    const TCasKVO& c = CasKVO(i);
    SCOPED_TRACE(c.Nom);
    TBaseAncienne a(P::PVH_KVO, c.V);
    TAncien sansContact;
    sansContact.Ident = 10;
    sansContact.Nom = QStringLiteral("Petit");
    sansContact.EMail.clear();
    TAncien smsSeul = sansContact;
    smsSeul.Ident = 11;
    smsSeul.Nom = QStringLiteral("Leroy");
    smsSeul.AccepteSMS = true;
    EXPECT_EQ("", a.Lire({c.Article(TAncien()), c.Article(sansContact), c.Article(smsSeul)}, false));
    TBaseXiTav* x = a.b.FBaseXi.get();
    ASSERT_EQ(3u, x->FProfesseur->NombreArticles());
    const TypeProfesseur& p = *a.Professeur(9);
    EXPECT_EQ("Durand", p.Nom.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Hélène"), p.Prenom.EnChaine());
    EXPECT_EQ("HDU", p.AbreviationNom.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Agrégation"), p.Diplome.EnChaine());
    EXPECT_EQ("2750712345678", p.NumeroInsee.EnChaine());
    EXPECT_EQ(1u, p.NombreDoccurences);
    EXPECT_EQ(18.5, p.QuotiteService.EnReel());
    EXPECT_EQ(c.AvecQuotiteServiceRendu ? 17.0 : 0.0, p.QuotiteServiceRendu.EnReel());
    EXPECT_EQ(2.0, p.MaxHeuresServices.EnReel());
    EXPECT_TRUE(p.RemplacantPotentiel);
    EXPECT_EQ(4u, p.NombreHeuresP1);
    EXPECT_EQ(29000.5, p.DateNaissance.Value);
    EXPECT_EQ(40000.0, p.DateEntreeEchelon.Value);
    EXPECT_EQ(15.5, p.NoteInspection);
    EXPECT_EQ(a.Civilite, p.NumeroCivilite);
    EXPECT_EQ(a.Discipline, p.NumeroDiscipline);
    EXPECT_EQ(a.Statut, p.NumeroStatut);
    EXPECT_EQ(a.Etablissement, p.NumeroEtablissementVS);
    EXPECT_EQ(a.Matiere, p.NumeroMatierePref);
    EXPECT_EQ(a.Profil1, p.NumeroAutorisation);

    // constraints from the old fields
    const TypeContraintesProfesseur k = x->FContraintesProfesseur->Get(p.NumeroContraintes);
    EXPECT_TRUE(k.TravailEnDemiJournee);
    EXPECT_EQ(6u, k.MaxHeuresParJour);
    EXPECT_EQ(4u, k.MaxHeuresMatin);
    EXPECT_EQ(3u, k.MaxHeuresApresMidi);
    EXPECT_EQ(5u, k.MaxMatinsTravailles);
    EXPECT_EQ(4u, k.MaxApresMidisTravailles);
    EXPECT_EQ(1u, k.JoursLibresGarantis);
    EXPECT_EQ(2u, k.DemiJoursLibresGarantis);
    EXPECT_EQ(1u, k.JoursEcourtesAuPlusTotGarantis);
    EXPECT_EQ(2u, k.NombreHeuresEcourteesAuPlusTot);
    EXPECT_EQ(3u, k.JoursEcourtesAuPlusTardGarantis);
    EXPECT_EQ(4u, k.NombreHeuresEcourteesAuPlusTard);
    const TypeContraintesProfesseur defaut = x->FContraintesProfesseur->NouvelArticle();
    EXPECT_EQ(c.AvecDemiPension ? uint8_t(0x03) : defaut.JoursConcernesDemiPension.Octets[0],
              k.JoursConcernesDemiPension.Octets[0]);
    EXPECT_EQ(3u, x->FContraintesProfesseur->NombreArticles());

    // a contact record only with an e-mail or SMS accepted
    const TypeCoordonnees& m = x->FCoordonnees->Get(p.NumeroCoordonnees);
    EXPECT_EQ("h.durand@ecole.fr", m.EMail);
    EXPECT_TRUE(m.EMailAutorise);
    EXPECT_FALSE(m.SMSAutorise);
    EXPECT_EQ(0u, a.Professeur(10)->NumeroCoordonnees);
    const TypeCoordonnees& sms = x->FCoordonnees->Get(a.Professeur(11)->NumeroCoordonnees);
    EXPECT_TRUE(sms.SMSAutorise);
    EXPECT_FALSE(sms.EMailAutorise);
    EXPECT_EQ(2u, x->FCoordonnees->NombreArticles());

    // three credentials, none for CAS: the program's login by name with a
    // random password, the ENT login drawn at random, the grade book's by name
    EXPECT_EQ(QStringList({"Creer GAut_Tavrin", "Creer GAut_ENT", "Creer GAut_Ostrel"}),
              a.Authentifiants->FAppels.mid(0, 3));
    EXPECT_EQ(9, a.Authentifiants->FAppels.size());
    EXPECT_EQ("DURAND", a.Login(p.NumeroAuthentifiant));
    EXPECT_EQ(6, DecoderMotDePasseCrypte(x->FAuthentifiant->Get(p.NumeroAuthentifiant).MotDePasse).size());
    EXPECT_EQ(G::GAut_ENT, x->FAuthentifiant->Get(p.NumeroAuthentifiantENT).GenreAuthentifiant);
    EXPECT_FALSE(a.Login(p.NumeroAuthentifiantENT).isEmpty());
    EXPECT_EQ("", DecoderMotDePasseCrypte(x->FAuthentifiant->Get(p.NumeroAuthentifiantENT).MotDePasse));
    EXPECT_EQ("DURAND", a.Login(p.NumeroAuthentifiantOstrel));
    EXPECT_EQ(0u, p.NumeroAuthentifiantCAS);

    // the inspector, created once and reused
    if (c.AvecInspecteur) {
      EXPECT_EQ(QStringList({"Creer DUPONT|Jean"}), a.Inspecteurs->FAppels);
      const TypeInspecteurPedagogique i = x->FInspecteurPedagogique->Get(p.NumeroInspecteur);
      EXPECT_EQ("DUPONT", i.Nom);
      EXPECT_EQ("Jean", i.Prenom);
      EXPECT_EQ(p.NumeroInspecteur, a.Professeur(11)->NumeroInspecteur);
    } else {
      EXPECT_EQ(0u, p.NumeroInspecteur);
      EXPECT_TRUE(a.Inspecteurs->FAppels.isEmpty());
    }
  }
}

TEST(NetProfesseurAncien, CiviliteBlancheEtAncienneDisciplineVideGardentLeDefaut) {
  TBaseAncienne a(P::PVH_KVO, Version(15, 0, 50, 0));
  TAncien ancien;
  ancien.IdentCivilite = 30;
  ancien.IdentDiscipline = 31;
  a.Lire({ancien1324(ancien)}, false);
  const TypeProfesseur defaut = a.b.FBaseXi->FProfesseur->NouvelArticle();
  ASSERT_NE(nullptr, a.Professeur(9));
  EXPECT_EQ(defaut.NumeroCivilite, a.Professeur(9)->NumeroCivilite);
  EXPECT_EQ(defaut.NumeroDiscipline, a.Professeur(9)->NumeroDiscipline);
}

TEST(NetProfesseurAncien, LeNomDInspecteurSeCoupeAuPremierBlanc) {
  struct Cas {
    const char* Texte;
    const char* Nom;
    const char* Prenom;
  };
  const Cas cas[] = {
      {"DUPONT Jean", "DUPONT", "Jean"},
      {"  MARTIN  ", "MARTIN", ""},
      {"DE LA TOUR Anne", "DE", "LA TOUR Anne"},
      {"   ", "", ""},
      {"", "", ""},
  };
  for (const Cas& c : cas) {
    QString nom, prenom;
    TConvertisseurInspecteurPedagogique::SeparerNomEtPrenom(QString::fromUtf8(c.Texte), nom, prenom);
    EXPECT_EQ(c.Nom, nom) << c.Texte;
    EXPECT_EQ(c.Prenom, prenom) << c.Texte;
  }
  // a blank name gives no inspector and asks nothing
  TBaseAncienne a(P::PVH_KVO, Version(13, 9, 0, 0));
  TAncien blanc;
  blanc.NomInspecteur = QStringLiteral("   ");
  a.Lire({ancien8(744, blanc)}, false);
  EXPECT_EQ(0u, a.Professeur(9)->NumeroInspecteur);
  EXPECT_TRUE(a.Inspecteurs->FAppels.isEmpty());
  // an existing inspector is found, accents and case aside
  TBaseAncienne e(P::PVH_KVO, Version(13, 9, 0, 0));
  TypeInspecteurPedagogique i = e.b.FBaseXi->FInspecteurPedagogique->NouvelArticle();
  i.Nom = QStringLiteral("Dupont");
  i.Prenom = QStringLiteral("Jéan");
  const uint32_t existant = e.b.FBaseXi->FInspecteurPedagogique->CreerArticle(i);
  e.Lire({ancien8(744, TAncien())}, false);
  EXPECT_EQ(existant, e.Professeur(9)->NumeroInspecteur);
  EXPECT_TRUE(e.Inspecteurs->FAppels.isEmpty());
}

TEST(NetProfesseurAncien, UnArticleLieEnEchecLaisseLeProfesseurEtLeJournalLeNomme) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseAncienne a(P::PVH_KVO, Version(15, 0, 50, 0));
  a.Authentifiants->FLever = true;
  a.Inspecteurs->FLever = true;
  EXPECT_EQ("", a.Lire({ancien1324(TAncien())}, false));
  const TypeProfesseur* p = a.Professeur(9);
  ASSERT_NE(nullptr, p);
  EXPECT_EQ(0u, p->NumeroAuthentifiant + p->NumeroAuthentifiantENT + p->NumeroAuthentifiantOstrel + p->NumeroInspecteur);
  // the steps after a failure still ran
  EXPECT_NE(0u, p->NumeroContraintes);
  EXPECT_NE(0u, p->NumeroCoordonnees);
  ASSERT_EQ(4, journaux->Entrees.size());
  const char* etapes[] = {"authentifiant non", "authentifiant ENT non", "authentifiant Ostrel non", "inspecteur non"};
  for (int i = 0; i < 4; ++i) {
    const QString& e = journaux->Entrees[i];
    EXPECT_TRUE(e.startsWith("Base|")) << e.toStdString();
    EXPECT_TRUE(e.contains(QString::fromUtf8("Durand Hélène (ident 9)"))) << e.toStdString();
    EXPECT_TRUE(e.contains(etapes[i])) << e.toStdString();
    // neither the login the credential would have had nor the service's text
    EXPECT_FALSE(e.contains("DURAND")) << e.toStdString();
    EXPECT_FALSE(e.contains(QString::fromUtf8("service en échec"))) << e.toStdString();
  }
}

// --- the grade book

namespace {

QByteArray motDePasseAncien(const QByteArray& AClair) {
  QByteArray r(16, '\0');
  CrypterDansTampon(reinterpret_cast<const uint8_t*>(AClair.constData()), AClair.size(),
                    reinterpret_cast<uint8_t*>(r.data()), true, 16);
  return r;
}

QByteArray qrn92(uint32_t AIdent, const QString& ANom, bool AHistorique, uint32_t AIdentInfos = 0) {
  TRecord r(92);
  r.Mettre(0, u32(AIdent)).Mettre(4, u32(17)).Mettre(8, ansi(30, ANom)).Mettre(39, ansi(16, "Paul"));
  r.Mettre(56, u32(12)).Mettre(60, u32(3)).Mettre(64, motDePasseAncien("secret")).Mettre(80, u8(1));
  r.Mettre(81, u8(AHistorique ? 1 : 0)).Mettre(84, u32(AIdentInfos)).Mettre(88, u32(13));
  return r.Octets;
}

QByteArray qrn150(uint32_t AIdent, const QString& ANom, bool AHistorique, uint32_t AIdentInfos = 0) {
  TypeMotDePasseCrypte m;
  EncoderMotDePasseCrypte(m, QStringLiteral("secret"));
  TRecord r(150);
  r.Mettre(0, u32(AIdent)).Mettre(4, u32(17)).Mettre(8, large(30, ANom)).Mettre(70, large(16, "Paul"));
  r.Mettre(104, u32(12)).Mettre(108, u32(3)).Mettre(112, QByteArray(reinterpret_cast<const char*>(m.data()), 28));
  r.Mettre(140, u8(1)).Mettre(141, u8(AHistorique ? 1 : 0)).Mettre(142, u32(AIdentInfos)).Mettre(146, u32(13));
  return r.Octets;
}

}  // namespace

TEST(NetProfesseurAncien, LeCarnetSepareLesHistoriquesEtCreeAuthentifiantEtContraintes) {
  struct Cas {
    const char* Nom;
    TypeVersion V;
    bool Marqueurs;
    QByteArray (*Article)(uint32_t, const QString&, bool, uint32_t);
  };
  const Cas cas[] = {
      {"92 (10.9)", Version(10, 9, 0, 0), false, qrn92},
      {"150 (11.5)", Version(11, 5, 0, 0), true, qrn150},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseAncienne a(P::PVH_QUIRANE, c.V);
    TBaseXiTav* x = a.b.FBaseXi.get();
    EXPECT_EQ("", a.Lire({c.Article(9, "Durand", false, 0), c.Article(8, "Ancien", true, 0)}, c.Marqueurs));
    ASSERT_EQ(1u, x->FProfesseur->NombreArticles());
    const TypeProfesseur& p = *a.Professeur(9);
    EXPECT_EQ("Durand", p.Nom.EnChaine());
    EXPECT_EQ("Paul", p.Prenom.EnChaine());
    EXPECT_EQ(a.Profil1, p.NumeroAutorisation);
    EXPECT_EQ(a.Civilite, p.NumeroCivilite);
    EXPECT_EQ(a.Discipline, p.NumeroDiscipline);
    EXPECT_EQ(3u, p.NumeroGeneration);
    // no teacher-information table in this product: the grade book's
    // credential with the old password, and the default constraints
    const TypeAuthentifiant o = x->FAuthentifiant->Get(p.NumeroAuthentifiantOstrel);
    EXPECT_EQ(G::GAut_Ostrel, o.GenreAuthentifiant);
    EXPECT_EQ("DURAND", DecoderLoginCrypte(o.Login));
    EXPECT_EQ("SECRET", DecoderMotDePasseCrypte(o.MotDePasse));
    EXPECT_TRUE(o.MasquerMDP);
    EXPECT_NE(0u, p.NumeroContraintes);
    EXPECT_EQ(0u, p.NumeroAuthentifiant);

    // the teacher kept for history
    EXPECT_EQ(QStringList({"Creer Ancien|Paul"}), a.Historiques->FAppels);
    ASSERT_EQ(1u, x->FProfesseurHistorique->NombreArticles());
    auto* h = static_cast<TConvertisseurRessourceHistorique*>(
        a.b.FBase->Convertisseurs()->Get(QString::fromLatin1(cConvertisseurSeparationProfesseurHistoriqueQRN)));
    const TypeRessourceHistorique ancien = h->TranslaterRessource(8);
    EXPECT_TRUE(ancien.Historique);
    EXPECT_EQ(x->FProfesseurHistorique->Get(x->FProfesseurHistorique->NumerosArticles().at(0)).Ident, ancien.IdentRessource);
    const TypeRessourceHistorique garde = h->TranslaterRessource(9);
    EXPECT_EQ(9u, garde.IdentRessource);
    EXPECT_FALSE(garde.Historique);
    EXPECT_EQ(0u, h->TranslaterRessource(77).IdentRessource);
    EXPECT_EQ(9u, a.b.FBase->Convertisseurs()->Translater(
                      QString::fromLatin1(cConvertisseurSeparationProfesseurHistoriqueQRN), 9));
  }
}

TEST(NetProfesseurAncien, LesInfosDuCarnetRedonnentLesLoginsMarquesEtManquentAvecUneErreur) {
  TBaseAncienne a(P::PVH_QUIRANE, Version(11, 5, 0, 0));
  TBaseXiTav* x = a.b.FBaseXi.get();
  auto* infos = TXiInfosProfesseurQrnAvantTavrin::CreerTableIndexee();
  x->AjouterTable(infos);
  auto authentifiant = [&](uint32_t AIdent, G AGenre, const char* ALogin) {
    return TBaseAncienne::Creer(x->FAuthentifiant, AIdent, [&](TypeAuthentifiant& t) {
      t.GenreAuthentifiant = AGenre;
      EncoderLoginCrypte(t.Login, QString::fromUtf8(ALogin));
    });
  };
  const uint32_t marque = authentifiant(40, G::GAut_Tavrin, "1RAZ0042");
  const uint32_t ailleurs = authentifiant(41, G::GAut_ENT, "AB1RAZ");
  TypeInfosProfesseurQrnAvantTavrin i = infos->NouvelArticle();
  i.Ident = 50;
  i.NumeroAuthentifiant = marque;
  i.NumeroAuthentifiantENT = ailleurs;
  i.NUMEN = QStringLiteral("12E1234567ABC");
  i.CodeProfesseur = QStringLiteral("P42");
  i.DestinataireInfosParents = true;
  ASSERT_NE(0u, infos->CreerArticle(i));

  const QString erreur = a.Lire({qrn150(9, "Durand", false, 50), qrn150(10, "Sans", false, 51)}, true);
  const TypeProfesseur& p = *a.Professeur(9);
  EXPECT_EQ(marque, p.NumeroAuthentifiant);
  EXPECT_EQ(ailleurs, p.NumeroAuthentifiantENT);
  EXPECT_EQ("DURAND", a.Login(marque));
  EXPECT_EQ(TypeModificationMotDePasse::TMMDP_Initialisation, x->FAuthentifiant->Get(marque).GenreModifMDP);
  EXPECT_EQ("AB1RAZ", a.Login(ailleurs));
  EXPECT_EQ("12E1234567ABC", p.NUMEN.EnChaine());
  EXPECT_EQ("P42", p.CodeProfesseur.EnChaine());
  EXPECT_TRUE(p.DestinataireInfosParent);
  EXPECT_NE(0u, p.NumeroAuthentifiantOstrel);

  // unknown information: reported, no grade-book credential nor constraints
  EXPECT_TRUE(erreur.contains("Pb conversion base")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("Récupération des données infos Professeur non faites")))
      << erreur.toStdString();
  const TypeProfesseur& s = *a.Professeur(10);
  EXPECT_EQ(0u, s.NumeroAuthentifiantOstrel);
  EXPECT_EQ(0u, s.NumeroContraintes);
}

TEST(NetProfesseurAncien, LeConvertisseurHistoriqueRefuseLesDoublonsEtSeModifie) {
  Owned<TConvertisseurRessourceHistorique> c(Create<TConvertisseurRessourceHistorique>());
  c->AjouterTranslation(3, 30, true);
  EXPECT_THROW(c->AjouterTranslation(3, 31, false), EListError);
  c->ModifierTranslation(3, 33, false);
  EXPECT_EQ(33u, c->TranslaterRessource(3).IdentRessource);
  EXPECT_FALSE(c->TranslaterRessource(3).Historique);
  c->ModifierTranslation(4, 0, true);
  EXPECT_FALSE(c->TranslaterRessource(4).Historique);
  EXPECT_EQ(0u, c->TranslaterRessource(0).IdentRessource);
}

// --- bad input

TEST(NetProfesseurAncien, UnArticleCoupeArreteLaLectureSansRienCreer) {
  struct Cas {
    const char* Nom;
    P Produit;
    TypeVersion V;
    QByteArray Article;
    bool Marqueurs;
  };
  const Cas cas[] = {
      {"680", P::PVH_KVO, Version(13, 0, 4, 0), ancien8(680, TAncien()), false},
      {"744", P::PVH_KVO, Version(13, 9, 0, 0), ancien8(744, TAncien()), false},
      {"752", P::PVH_KVO, Version(14, 0, 0, 0), ancien8(752, TAncien()), false},
      {"1324", P::PVH_KVO, Version(15, 0, 50, 0), ancien1324(TAncien()), false},
      {"92", P::PVH_QUIRANE, Version(10, 9, 0, 0), qrn92(9, "Durand", false), false},
      {"150", P::PVH_QUIRANE, Version(11, 5, 0, 0), qrn150(9, "Durand", false), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseAncienne a(c.Produit, c.V);
    const QByteArray debut = EnteteTable(99, 1) + (c.Marqueurs ? cArTi : QByteArray());
    EXPECT_NE("", TBaseTavFichier::ErreurLecture(a.Net(), debut + c.Article.left(c.Article.size() - 1), true));
    EXPECT_EQ(0u, a.b.FBaseXi->FProfesseur->NombreArticles());
    EXPECT_EQ(0u, a.b.FBaseXi->FContraintesProfesseur->NombreArticles());
    // a count far beyond the bytes left is refused before anything is made
    EXPECT_NE("", TBaseTavFichier::ErreurLecture(a.Net(), EnteteTable(99, 50000000) + (c.Marqueurs ? cArTi : QByteArray()) +
                                                            c.Article, true));
  }
  // the 1324-byte record cut at each of its fields
  const int champs[] = {4,   66,  100, 112, 194, 316, 320, 324, 328,  350,  351,  359,  367,  375,  379, 383,
                        387, 395, 399, 403, 407, 411, 415, 416, 420,  428,  490,  612,  616,  624,  1136, 1164,
                        1172, 1180, 1302, 1306, 1307, 1311, 1315, 1319, 1323};
  for (int coupe : champs) {
    TBaseAncienne a(P::PVH_KVO, Version(15, 0, 50, 0));
    const QString erreur = TBaseTavFichier::ErreurLecture(a.Net(), EnteteTable(99, 1) + ancien1324(TAncien()).left(coupe), true);
    EXPECT_NE("", erreur) << coupe;
    EXPECT_EQ(0u, a.b.FBaseXi->FProfesseur->NombreArticles()) << coupe;
    EXPECT_TRUE(a.Authentifiants->FAppels.isEmpty()) << coupe;
  }
}

}  // namespace kvotest
