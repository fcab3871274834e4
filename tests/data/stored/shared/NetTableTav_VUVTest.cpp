// The stored tables of the VUV files: contracts with their built-in empty
// contract, constants, statistical module codes and training modules (the
// statistical code by reference, or by its text in older files), each in
// its current layout and in the older layouts of this product's files.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ConstanteVUV.h"
#include "data/stored/shared/NetTableTav_Contrat.h"
#include "data/stored/shared/NetTableTav_MEFGEP.h"
#include "data/stored/shared/NetTableTav_MEFStat4VUV.h"
#include "data/stored/shared/ServiceTav_Contrat.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
enum : int32_t { cLigneConstanteVUV = 16, cLigneContrat = 19, cLigneMEFStat4VUV = 49, cLigneMEFGEP = 50 };

template <class Xi>
const auto& Article(Xi* ATable, uint32_t AIdent) {
  const auto* a = ATable->Contenu(ATable->IdentEnNumero(AIdent));
  if (!a) throw Exception(QStringLiteral("pas d'article %1").arg(AIdent));
  return *a;
}

// The text of the error a writing raised; empty when none.
QString ErreurEcriture(TCustomNetDonnee* AUnite) {
  try {
    TBaseTavFichier::Ecrire(AUnite);
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    return e.Message() + QStringLiteral("|") + TexteDuResultat(copie.GetResultat().get());
  }
  return {};
}

// A statistical code of that ident in the base's table.
uint32_t MEFStat4(TBaseTavFichier& b, uint32_t AIdent, const QString& ACode) {
  TypeMEFStat4VUV m{};
  m.Ident = AIdent;
  m.Code = ACode;
  return b.FBaseXi->FMEFStat4VUV->CreerArticle(m);
}

}  // namespace

TEST(NetVUV, EachFilePicksTheReaderOfItsBound) {
  struct Cas {
    int32_t Ligne;
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {cLigneContrat, P::PVH_KVO, Version(14, 0, 98, 0), "TNetContratKVOAvant1500"},
      {cLigneContrat, P::PVH_KVO, Version(14, 0, 99, 0), "TNetContrat"},
      {cLigneContrat, P::PVH_KVO, Version(15, 5, 0, 0), "TNetContrat"},
      {cLigneContrat, P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetContrat"},
      {cLigneConstanteVUV, P::PVH_KVO, Version(14, 0, 98, 0), "TNetConstanteGEPKVOAvant1500"},
      {cLigneConstanteVUV, P::PVH_KVO, Version(15, 5, 0, 0), "TNetConstanteVUV"},
      {cLigneConstanteVUV, P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetConstanteVUV"},
      {cLigneMEFStat4VUV, P::PVH_KVO, Version(14, 0, 98, 9), "TNetMEFStat4GEPKVOAvant1500"},
      {cLigneMEFStat4VUV, P::PVH_KVO, Version(14, 0, 99, 0), "TNetMEFStat4VUV"},
      {cLigneMEFGEP, P::PVH_KVO, Version(14, 0, 98, 0), "TNetMEFGEPKVOAvant1500"},
      {cLigneMEFGEP, P::PVH_KVO, Version(14, 0, 99, 0), "TNetMEFGEPKVOAvant1600"},
      {cLigneMEFGEP, P::PVH_KVO, Version(15, 0, 98, 9), "TNetMEFGEPKVOAvant1600"},
      {cLigneMEFGEP, P::PVH_KVO, Version(15, 0, 99, 0), "TNetMEFGEP"},
      {cLigneMEFGEP, P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetMEFGEP"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_TRUE(net) << c.Classe;
    EXPECT_EQ(net->ClassName(), c.Classe) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
  }
  // none of them existed when a base was a set of files
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_FALSE(b.FBase->SuffixesDemandes.contains(QStringLiteral(".CTR")));
}

// --- contracts

TEST(NetContrat, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  const QString labelLong = QString::fromUtf8("Privé sous contrat d'association avec l'État");
  const QByteArray fichier = EnteteTable(6, 2) + cArTi + u32(2) + large(1, "") + large(2, "") + large(10, "") +
                             large(40, "") + cArTi + u32(6) + large(1, "3") + large(2, "21") +
                             large(10, QString::fromUtf8("Privé")) + large(40, labelLong.left(40));
  ASSERT_EQ(8 + 2 * (4 + 118), fichier.size());
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneContrat), fichier);
  const TypeContrat& c = Article(b.FBaseXi->FContrat, 6);
  EXPECT_EQ("3", c.Code.EnChaine());
  EXPECT_EQ("21", c.CodeGestion.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Privé"), c.LabelCourt.EnChaine());
  EXPECT_EQ(labelLong.left(40), c.LabelLong.EnChaine());
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneContrat)).toHex());
}

TEST(NetContrat, TheOlderLayoutKeepsTheFirstFortyCharactersOfTheLongLabel) {
  const QString labelLong = QString::fromUtf8("Établissement privé sous contrat simple...");  // 42
  ASSERT_EQ(42, labelLong.size());
  const QByteArray article = u32(6) + ansi(1, "2") + ansi(2, "12") + ansi(10, QString::fromUtf8("Privé")) +
                             ansi(43, labelLong);
  ASSERT_EQ(64, article.size());
  TBaseTavFichier b(P::PVH_KVO, Version(14, 0, 98, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneContrat), EnteteTable(6, 1) + article, true);
  const TypeContrat& c = Article(b.FBaseXi->FContrat, 6);
  EXPECT_EQ("2", c.Code.EnChaine());
  EXPECT_EQ("12", c.CodeGestion.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Privé"), c.LabelCourt.EnChaine());
  EXPECT_EQ(labelLong.left(40), c.LabelLong.EnChaine());
  // a length beyond the slot is cut to the slot, with an error of the article
  TBaseTavFichier e(P::PVH_KVO, Version(14, 0, 98, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      e.NetXi(cLigneContrat), EnteteTable(6, 1) + u32(6) + ansi(1, "2", 200) + article.mid(6), true);
  EXPECT_TRUE(erreur.contains("Champ Code : longueur 200")) << erreur.toStdString();
  EXPECT_EQ("2", Article(e.FBaseXi->FContrat, 6).Code.EnChaine());
}

TEST(NetVUV, ARecordCutShortStopsTheReading) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    int32_t Taille;
  };
  const Cas cas[] = {{cLigneContrat, Version(14, 0, 5, 0), 64},        {cLigneContrat, Version(15, 0, 0, 0), 118},
                     {cLigneConstanteVUV, Version(14, 0, 5, 0), 216},  {cLigneMEFStat4VUV, Version(14, 0, 5, 0), 12},
                     {cLigneMEFStat4VUV, Version(15, 0, 0, 0), 15},    {cLigneMEFGEP, Version(14, 0, 5, 0), 92},
                     {cLigneMEFGEP, Version(15, 0, 5, 0), 164},        {cLigneMEFGEP, Version(15, 5, 0, 0), 158}};
  for (const Cas& c : cas)
    for (int n : {1, 4, c.Taille - 1}) {
      TBaseTavFichier b(P::PVH_KVO, c.V);
      const QByteArray article = u32(6) + zeros(c.Taille - 4);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), EnteteTable(6, 1) + article.left(n), true).isEmpty())
          << c.Ligne << " " << n;
      EXPECT_EQ(0u, b.NetXi(c.Ligne)->Xi()->NombreArticles()) << c.Ligne << " " << n;
    }
  // a count beyond the bytes left is refused before anything is read
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneContrat), EnteteTable(6, 100000) + cArTi + u32(6))
                  .contains(QStringLiteral("(décalage ?)")));
}

namespace {

class TServiceContratTest : public TServiceTavTest<TXiContrat>, public IServiceContrat {
  KVO_CLASS(TServiceContratTest, TServiceTavTest<TXiContrat>)
  KVO_IMPLEMENTS(IServiceContrat)

 public:
  using TInterface = IServiceContrat;
  using TServiceTavTest<TXiContrat>::TServiceTavTest;

  void CreerSurModele(TypeContrat&, uint32_t&) override { Appel(QStringLiteral("CreerSurModele")); }
  void Creer(const QString& ACode, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer '%1'").arg(ACode));
    TypeContrat c{};
    FTable->InitialiserArticle(c);
    c.Code = ACode;
    ANumeroCree = FTable->CreerCS(c);
  }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }

 protected:
  ~TServiceContratTest() override = default;
};

void Gerer(TBaseTavFichier& b, int32_t ALigne, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(ALigne))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetContrat, TheEmptyContractIsFoundOrCreatedAndItsNumberKept) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceContratTest>(b.Proxies(), b.FBaseXi->FContrat);
    Gerer(b, cLigneContrat, false);
    ASSERT_EQ(1u, b.FBaseXi->FContrat->NombreArticles());
    const uint32_t vide = b.FBaseXi->FContrat->NumeroArticleVide();
    ASSERT_NE(0u, vide);
    EXPECT_TRUE(b.FBaseXi->FContrat->Get(vide).Code.EnChaine().isEmpty());
    Gerer(b, cLigneContrat, false);   // a second opening creates none
    Gerer(b, cLigneContrat, true);
    EXPECT_EQ(vide, b.FBaseXi->FContrat->NumeroArticleVide());
    EXPECT_EQ(QStringList{"Creer ''"}, s->FAppels);
  }
  {
    // read from the file: adopted, nothing created
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceContratTest>(b.Proxies(), b.FBaseXi->FContrat);
    TBaseTavFichier::Lire(b.NetXi(cLigneContrat), EnteteTable(5, 2) + cArTi + u32(4) + large(1, "3") + zeros(110) +
                                                      cArTi + u32(5) + zeros(114));
    Gerer(b, cLigneContrat, false);
    EXPECT_EQ(b.FBaseXi->FContrat->IdentEnNumero(5), b.FBaseXi->FContrat->NumeroArticleVide());
    EXPECT_TRUE(s->FAppels.isEmpty());
  }
  for (bool lever : {false, true}) {
    // search only, or a service that fails: none, 0
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceContratTest>(b.Proxies(), b.FBaseXi->FContrat);
    s->FLever = lever;
    b.FBaseXi->FContrat->SetNumeroArticleVide(9);
    Gerer(b, cLigneContrat, !lever);
    EXPECT_EQ(0u, b.FBaseXi->FContrat->NombreArticles());
    EXPECT_EQ(0u, b.FBaseXi->FContrat->NumeroArticleVide());
  }
  // no service registered: swallowed as well
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  Gerer(b, cLigneContrat, false);
  EXPECT_EQ(0u, b.FBaseXi->FContrat->NumeroArticleVide());
}

// --- constants

TEST(NetConstanteVUV, TheSequencesAreCopiedOneByOneInBothLayouts) {
  QByteArray article = u32(3) + u32(36) + u32(720) + u32(90);
  for (uint32_t i = 0; i < 25; ++i) article += u32(480 + 55 * i) + u32(55 - i);
  ASSERT_EQ(216, article.size());
  for (const TypeVersion& v : {Version(14, 0, 98, 0), Version(15, 5, 0, 0)}) {
    TBaseTavFichier b(P::PVH_KVO, v);
    TBaseTavFichier::Lire(b.NetXi(cLigneConstanteVUV), EnteteTable(3, 1) + article, true);
    const TypeConstanteVUV& c = Article(b.FBaseXi->FConstanteVUV, 3);
    EXPECT_EQ(36u, c.NombreSemainesAnnuelles);
    EXPECT_EQ(720u, c.DebutSequenceRepas);
    EXPECT_EQ(90u, c.DureeSequenceRepas);
    EXPECT_EQ(480u, c.SequenceEtDuree[0].HeureDebut);
    EXPECT_EQ(55u, c.SequenceEtDuree[0].Duree);
    EXPECT_EQ(480u + 55 * 24, c.SequenceEtDuree[24].HeureDebut);
    EXPECT_EQ(31u, c.SequenceEtDuree[24].Duree);
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + article;
  TBaseTavFichier::Lire(b.NetXi(cLigneConstanteVUV), fichier);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneConstanteVUV)).toHex());
}

// --- statistical module codes

TEST(NetMEFStat4VUV, CurrentAndOlderLayouts) {
  const QByteArray fichier = EnteteTable(9, 2) + cArTi + u32(8) + large(4, "2111") + u8(1) + cArTi + u32(9) +
                             large(4, "247") + u8(0);
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneMEFStat4VUV), fichier);
  EXPECT_EQ("2111", Article(b.FBaseXi->FMEFStat4VUV, 8).Code.EnChaine());
  EXPECT_TRUE(Article(b.FBaseXi->FMEFStat4VUV, 8).IndemnitePP);
  EXPECT_FALSE(Article(b.FBaseXi->FMEFStat4VUV, 9).IndemnitePP);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneMEFStat4VUV)).toHex());

  const QByteArray ancien = u32(8) + ansi(4, "2111") + u8(1) + zeros(2);
  ASSERT_EQ(12, ancien.size());
  TBaseTavFichier a(P::PVH_KVO, Version(14, 0, 20, 0));
  TBaseTavFichier::Lire(a.NetXi(cLigneMEFStat4VUV), EnteteTable(8, 1) + ancien, true);
  EXPECT_EQ("2111", Article(a.FBaseXi->FMEFStat4VUV, 8).Code.EnChaine());
  EXPECT_TRUE(Article(a.FBaseXi->FMEFStat4VUV, 8).IndemnitePP);
  // an older layout is never written
  EXPECT_TRUE(ErreurEcriture(a.NetXi(cLigneMEFStat4VUV)).contains("format ancien en lecture seule"));
}

// --- training modules

namespace {

// MEF are unique by their two codes.
QByteArray MEFCourant(uint32_t AIdent, uint32_t AIdentMEFStat4, const char* ACode = "CODE6") {
  return u32(AIdent) + large(11, "12345678901") + large(6, ACode) + large(5, "C2") + large(6, "3EME") +
         large(40, QString::fromUtf8("Troisième générale")) + u32(27) + u32(AIdentMEFStat4);
}

}  // namespace

TEST(NetMEFGEP, TheStatisticalCodeIsAnOptionalReferenceBothWays) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const uint32_t stat = MEFStat4(b, 8, "2111");
  const QByteArray fichier = EnteteTable(4, 2) + cArTi + MEFCourant(3, 8) + cArTi + MEFCourant(4, 0, "CODE7");
  ASSERT_EQ(158, MEFCourant(3, 8).size());
  TBaseTavFichier::Lire(b.NetXi(cLigneMEFGEP), fichier);
  const TypeMEFGEP& m = Article(b.FBaseXi->FMEFGEP, 3);
  EXPECT_EQ("12345678901", m.Matricule.EnChaine());
  EXPECT_EQ("CODE6", m.Code.EnChaine());
  EXPECT_EQ("C2", m.Code2.EnChaine());
  EXPECT_EQ("3EME", m.Libelle.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Troisième générale"), m.LibelleLong.EnChaine());
  EXPECT_EQ(27u, m.Effectif);
  EXPECT_EQ(stat, m.NumeroMEFStat4);
  EXPECT_EQ(0u, Article(b.FBaseXi->FMEFGEP, 4).NumeroMEFStat4);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneMEFGEP)).toHex());

  // an ident the table does not hold: 0 and a warning, the module read all the same
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur =
      TBaseTavFichier::ErreurLecture(c.NetXi(cLigneMEFGEP), EnteteTable(4, 1) + cArTi + MEFCourant(3, 77));
  EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiMEFGEP")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiMEFStat4VUV - IDENT = 77")) << erreur.toStdString();
  EXPECT_EQ(0u, Article(c.FBaseXi->FMEFGEP, 3).NumeroMEFStat4);
  // and a number the table does not hold on writing: ident 0 and an error
  TypeMEFGEP m2 = Article(c.FBaseXi->FMEFGEP, 3);
  m2.NumeroMEFStat4 = 55;
  c.FBaseXi->FMEFGEP->ModifierArticle(c.FBaseXi->FMEFGEP->IdentEnNumero(3), m2);
  EXPECT_TRUE(ErreurEcriture(c.NetXi(cLigneMEFGEP)).contains("Article inexistant TXiMEFStat4VUV - Numero = 55"));
}

TEST(NetMEFGEP, OlderLayoutsLookTheStatisticalCodeUpByItsText) {
  const QString libelleLong = QString::fromUtf8("Troisième générale");
  auto avant1500 = [&](const QString& ACode) {
    return u32(3) + ansi(11, "12345678901") + ansi(6, "CODE6") + ansi(5, "C2") + ansi(6, "3EME") +
           ansi(40, libelleLong) + zeros(3) + u32(27) + ansi(4, ACode) + zeros(3);
  };
  auto avant1600 = [&](const QString& ACode) {
    return u32(3) + large(11, "12345678901") + large(6, "CODE6") + large(5, "C2") + large(6, "3EME") +
           large(40, libelleLong) + u32(27) + large(4, ACode);
  };
  ASSERT_EQ(92, avant1500("").size());
  ASSERT_EQ(164, avant1600("").size());
  for (const TypeVersion& v : {Version(14, 0, 98, 0), Version(15, 0, 98, 0)}) {
    const bool v14 = v.NoVersion == 14;
    struct Code {
      const char* Texte;
      bool Trouve;
      bool Erreur;
    };
    for (const Code& code : {Code{"2111", true, false}, Code{"", false, false}, Code{"9999", false, true}}) {
      SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString() + " '" + code.Texte + "'");
      TBaseTavFichier b(P::PVH_KVO, v);
      const uint32_t stat = MEFStat4(b, 8, "2111");
      const QByteArray article = v14 ? avant1500(code.Texte) : avant1600(code.Texte);
      const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneMEFGEP), EnteteTable(3, 1) + article, true);
      EXPECT_EQ(code.Erreur, erreur.contains("Code MEF Stat4 Inexistant")) << erreur.toStdString();
      EXPECT_EQ(code.Erreur, !erreur.isEmpty()) << erreur.toStdString();
      const TypeMEFGEP& m = Article(b.FBaseXi->FMEFGEP, 3);
      EXPECT_EQ(code.Trouve ? stat : 0u, m.NumeroMEFStat4);
      EXPECT_EQ("12345678901", m.Matricule.EnChaine());
      EXPECT_EQ("C2", m.Code2.EnChaine());
      EXPECT_EQ(libelleLong, m.LibelleLong.EnChaine());
      EXPECT_EQ(27u, m.Effectif);
    }
  }
}

}  // namespace kvotest
