// The stored classes: the current record byte for byte (the old half-board
// byte written 0), the three older layouts with the constraints article
// each class makes and its translated establishment, the built-in empty
// class, the subject constraints of classes, and bad input.
#include <gtest/gtest.h>

#include <cstring>

#include "core/objects/Convertisseurs.h"
#include "data/stored/NetTableKVO_Classe.h"
#include "data/stored/NetTableKVO_ContrainteMatiereClasse.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"
#include "tests/data/stored/ClassesKVOTest.h"

using namespace kvo;

namespace kvotest {

namespace {

const TypeClasse& Classe(TBaseKVOFichier& b, uint32_t AIdent) {
  TXiClasse* t = b.FBaseXi->FClasse;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// The translator the old establishment table leaves: old 7 became the
// establishment of the base of ident 21.
void TraduireEtablissement7(TBaseKVOFichier& b) {
  TDictionnaireConvertisseurs* d = b.FBase->Convertisseurs();
  ASSERT_NE(nullptr, d);
  d->AjouterTranslation(QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin), 7, 21);
}

uint8_t OctetJours(const TypeJoursSemaine& AJours) {
  uint8_t o;
  std::memcpy(&o, &AJours, 1);
  return o;
}

}  // namespace

TEST(NetClasse, TheCurrentRecordReadsItsFieldsAndWritesBackWithTheHalfBoardByteAtZero) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  const TReferencesClasse r = ReferencesClasse(b);
  TChampsClasse c = ChampsClasse();
  c.Octet182 = 0x7F;  // a stale half-board set: not read
  const QByteArray lu = EnteteTable(5, 1) + cArTi + OctetsClasse(c);
  ASSERT_EQ(8 + 4 + 191, lu.size());
  TNetXi* net = b.NetXi("CLASSE");
  ASSERT_NE(nullptr, net);
  EXPECT_EQ("TNetClasse", net->ClassName());
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, lu));

  const TypeClasse& k = Classe(b, 5);
  EXPECT_EQ(QString::fromUtf8("3e A"), k.Nom.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Classe européenne"), k.Infos.EnChaine());
  EXPECT_EQ(28u, k.Effectif);
  EXPECT_EQ(r.Calendrier, k.NumeroCalendrier);
  EXPECT_EQ(r.Niveau, k.NumeroNiveau);
  EXPECT_EQ(r.Prof1, k.NumeroProfPrincipal);
  EXPECT_EQ(r.Prof2, k.NumeroProfPrincipal2);
  EXPECT_EQ(r.DivisionVUV, k.NumeroDivisionVUV);
  EXPECT_EQ("3EA", k.NomDivisionVUV.EnChaine());
  EXPECT_EQ(r.EtablissementBase, k.NumeroEtablissement);
  EXPECT_EQ(0x00123456, k.Couleur);
  EXPECT_EQ(r.Contraintes, k.NumeroContraintes);

  c.Octet182 = 0;
  EXPECT_EQ((EnteteTable(5, 1) + cArTi + OctetsClasse(c)).toHex(), TBaseTavFichier::Ecrire(net).toHex());
}

TEST(NetClasse, ReferencesFollowTheirMandatoryFlagsBothWays) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  ReferencesClasse(b);
  TChampsClasse c = ChampsClasse();
  // optional ones at 0, mandatory ones at 0 or unknown
  c.IdentCalendrier = c.IdentNiveau = c.IdentDivisionVUV = 0;
  c.IdentProfPrincipal = 0;
  c.IdentProfPrincipal2 = 99;
  c.IdentContraintes = 0;
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("CLASSE"), EnteteTable(5, 1) + cArTi + OctetsClasse(c));
  EXPECT_TRUE(erreur.contains(QStringLiteral("Erreur conversion déserialisation TXiClasse\r\n"
                                             "Article inexistant TXiProfesseur - IDENT = 0\r\n"
                                             "Article inexistant TXiProfesseur - IDENT = 99\r\n"
                                             "Article inexistant TXiContraintesClasse - IDENT = 0")))
      << erreur.toStdString();
  EXPECT_FALSE(erreur.contains(QStringLiteral("TXiCalendrier"))) << erreur.toStdString();
  ASSERT_EQ(1u, b.FBaseXi->FClasse->NombreArticles());
  EXPECT_EQ(0u, Classe(b, 5).NumeroProfPrincipal2);

  // a number the referenced table lacks is written as ident 0 with a warning
  TypeClasse k = Classe(b, 5);
  k.NumeroNiveau = 77;
  QByteArray ecrit;
  IPtr<IErreur> e;
  b.NetXi("CLASSE")->SerialiserArticle_(&k, ecrit, e, b.FBaseXi->FClasse->IdentEnNumero(5), false);
  ASSERT_EQ(191, ecrit.size());
  EXPECT_EQ(u32(0), ecrit.mid(128, 4));
  EXPECT_TRUE(TexteDuResultat(e.get()).contains(QStringLiteral("Article inexistant TXiNiveau - Numero = 77")))
      << TexteDuResultat(e.get()).toStdString();
}

TEST(NetClasse, OlderLayoutsMakeOneConstraintsArticlePerClassWithTheirEstablishmentTranslated) {
  struct Cas {
    TypeVersion V;
    const char* Classe;
    int Taille;
    uint32_t Matins, ApresMidis;  // stored
    uint32_t MatinsLus, ApresMidisLus;
    bool DemiPension;             // the layout holds the half-board days
  };
  const Cas cas[] = {
      {Version(13, 9, 0, 0), "TNetClasseKVOAvant1400", 152, 5, 4, 5, 4, false},
      {Version(13, 9, 0, 0), "TNetClasseKVOAvant1400", 152, 0, 0, 8, 8, false},
      {Version(14, 0, 98, 5), "TNetClasseKVOAvant1500", 156, 5, 0, 5, 0, true},
      {Version(14, 0, 98, 5), "TNetClasseKVOAvant1500", 156, 0, 0, 8, 8, true},
      {Version(14, 0, 99, 0), "TNetClasseKVOAvant1600", 220, 0, 0, 0, 0, true},
      {Version(15, 0, 5, 0), "TNetClasseKVOAvant1600", 220, 0, 0, 0, 0, true},
      {Version(15, 0, 98, 9), "TNetClasseKVOAvant1600", 220, 5, 4, 5, 4, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " " + std::to_string(c.Matins));
    TBaseKVOFichier b(c.V);
    const TReferencesClasse r = ReferencesClasse(b);
    TraduireEtablissement7(b);
    TChampsClasse champs = ChampsClasse();
    champs.IdentEtablissement = 7;
    champs.MaxMatinsTravailles = c.Matins;
    champs.MaxApresMidisTravailles = c.ApresMidis;
    const QByteArray article = c.Taille == 220 ? OctetsClasseKVOAvant1600(champs)
                                               : OctetsClasseKVOAvant1500(champs, c.Taille == 156);
    ASSERT_EQ(c.Taille, article.size());
    TNetXi* net = b.NetXi("CLASSE");
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    // a second class whose establishment has no translation
    TChampsClasse autre = ChampsClasse();
    autre.Ident = 6;
    autre.Nom = QStringLiteral("4e B");
    autre.IdentEtablissement = 8;
    const QByteArray autreArticle = c.Taille == 220 ? OctetsClasseKVOAvant1600(autre)
                                                    : OctetsClasseKVOAvant1500(autre, c.Taille == 156);
    const QString erreur = TBaseTavFichier::ErreurLecture(net, EnteteTable(6, 2) + article + autreArticle, true);
    EXPECT_TRUE(erreur.contains(QStringLiteral("Article inexistant TXiEtablissementBase - IDENT = 0")))
        << erreur.toStdString();
    EXPECT_EQ(1, erreur.count(QStringLiteral("Article inexistant"))) << erreur.toStdString();

    ASSERT_EQ(2u, b.FBaseXi->FClasse->NombreArticles());
    const TypeClasse& k = Classe(b, 5);
    EXPECT_EQ(QString::fromUtf8("3e A"), k.Nom.EnChaine());
    EXPECT_EQ(QString::fromUtf8("Classe européenne"), k.Infos.EnChaine());
    EXPECT_EQ(28u, k.Effectif);
    EXPECT_EQ(r.Calendrier, k.NumeroCalendrier);
    EXPECT_EQ(r.Niveau, k.NumeroNiveau);
    EXPECT_EQ(r.Prof1, k.NumeroProfPrincipal);
    EXPECT_EQ(r.Prof2, k.NumeroProfPrincipal2);
    EXPECT_EQ(r.DivisionVUV, k.NumeroDivisionVUV);
    EXPECT_EQ("3EA", k.NomDivisionVUV.EnChaine());
    EXPECT_EQ(r.EtablissementBase, k.NumeroEtablissement);
    EXPECT_EQ(TXiClasse::cCouleurNouvelleClasse, k.Couleur);
    EXPECT_EQ(0u, Classe(b, 6).NumeroEtablissement);

    // one new constraints article per class, beside the one made beforehand
    TXiContraintesClasse* contraintes = b.FBaseXi->FContraintesClasse;
    ASSERT_EQ(3u, contraintes->NombreArticles());
    ASSERT_NE(0u, k.NumeroContraintes);
    EXPECT_NE(r.Contraintes, k.NumeroContraintes);
    EXPECT_NE(k.NumeroContraintes, Classe(b, 6).NumeroContraintes);
    TypeContraintesClasse initial{};
    contraintes->InitialiserArticle(initial);
    const TypeContraintesClasse& kc = contraintes->Get(k.NumeroContraintes);
    EXPECT_TRUE(kc.TravailEnDemiJournee);
    EXPECT_EQ(7u, kc.MaxHeuresParJour);
    EXPECT_EQ(4u, kc.MaxHeuresMatin);
    EXPECT_EQ(3u, kc.MaxHeuresApresMidi);
    EXPECT_EQ(c.MatinsLus, kc.MaxMatinsTravailles);
    EXPECT_EQ(c.ApresMidisLus, kc.MaxApresMidisTravailles);
    EXPECT_EQ(2u, kc.JoursEcourtesAuPlusTotGarantis);
    EXPECT_EQ(1u, kc.NombreHeuresEcourteesAuPlusTot);
    EXPECT_EQ(3u, kc.JoursEcourtesAuPlusTardGarantis);
    EXPECT_EQ(2u, kc.NombreHeuresEcourteesAuPlusTard);
    EXPECT_EQ(c.DemiPension ? 0x1B : OctetJours(initial.JoursConcernesDemiPension),
              OctetJours(kc.JoursConcernesDemiPension));
  }
}

TEST(NetClasse, AnsiNamesAreCutToTheirSlotAndKeptToTheirCapacity) {
  struct Cas {
    const char* Nom;  // hexadecimal, 17 bytes at 4
    const char* NomLu;
    const char* Infos;  // 42 characters in their slot
    bool Erreur;
  };
  const Cas cas[] = {
      {"05 33652041E9 0000000000000000000000", "3e Aé", "", false},
      // 16 characters fill the slot
      {"10 41424344454647484950515253545556", "ABCDEFGHIPQRSTUV", "", false},
      // a length byte of 255 is cut to the slot, with a conversion error
      {"FF 41424344454647484950515253545556", "ABCDEFGHIPQRSTUV", "", true},
      // information of 42 characters: 40 kept, no error
      {"01 41 000000000000000000000000000000", "A", "0123456789012345678901234567890123456789AB", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.NomLu);
    TBaseKVOFichier b(Version(14, 0, 98, 5));
    ReferencesClasse(b);
    TraduireEtablissement7(b);
    TChampsClasse champs = ChampsClasse();
    champs.IdentEtablissement = 7;
    champs.Infos = QString::fromLatin1(c.Infos);
    QByteArray article = OctetsClasseKVOAvant1500(champs);
    const QByteArray nom = Octets(c.Nom);
    ASSERT_EQ(17, nom.size());
    Placer(article, 4, nom);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("CLASSE"), EnteteTable(5, 1) + article, true);
    EXPECT_EQ(c.Erreur, erreur.contains(QStringLiteral("Champ Nom : longueur 255 au-delà de 16"))) << erreur.toStdString();
    EXPECT_EQ(c.Erreur, !erreur.isEmpty()) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FClasse->NombreArticles());
    EXPECT_EQ(QString::fromUtf8(c.NomLu), Classe(b, 5).Nom.EnChaine());
    EXPECT_EQ(QString::fromLatin1(c.Infos).left(40), Classe(b, 5).Infos.EnChaine());
  }
}

TEST(NetClasse, AUnitCutAnywhereOrOvercountedStopsWithAClearErrorInEveryLayout) {
  struct Cas {
    TypeVersion V;
    bool Marqueurs;
    QByteArray Article;
  };
  const TChampsClasse c = ChampsClasse();
  const Cas cas[] = {
      {Version(16, 0, 3, 0), true, OctetsClasse(c)},
      {Version(15, 0, 5, 0), false, OctetsClasseKVOAvant1600(c)},
      {Version(14, 0, 98, 5), false, OctetsClasseKVOAvant1500(c)},
      {Version(13, 9, 0, 0), false, OctetsClasseKVOAvant1500(c, false)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(k.V, false, 4).toStdString());
    const QByteArray unite = EnteteTable(5, 1) + (k.Marqueurs ? cArTi : QByteArray()) + k.Article;
    for (int32_t taille = 0; taille < unite.size(); ++taille) {
      SCOPED_TRACE(taille);
      TBaseKVOFichier b(k.V);
      ReferencesClasse(b);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi("CLASSE"), unite.left(taille), !k.Marqueurs).isEmpty());
      EXPECT_EQ(0u, b.FBaseXi->FClasse->NombreArticles());
    }
    // two articles announced, one present: refused before reading, or at
    // the missing marker (the article read is kept)
    TBaseKVOFichier b(k.V);
    ReferencesClasse(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi("CLASSE"), EnteteTable(5, 2) + (k.Marqueurs ? cArTi : QByteArray()) + k.Article, !k.Marqueurs);
    EXPECT_TRUE(erreur.contains(k.Marqueurs ? QStringLiteral("CLASSE - Canary article non vérifié")
                                            : QStringLiteral("nombre d'articles incorrect 2")))
        << erreur.toStdString();
    EXPECT_EQ(k.Marqueurs ? 1u : 0u, b.FBaseXi->FClasse->NombreArticles());
  }
}

// --- the empty class

namespace {

void GererVide(TBaseKVOFichier& b, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi("CLASSE"))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetClasse, TheEmptyClassIsMadeOnceOrOnlyFoundWhenSearching) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  auto* s = EnregistrerServiceTest<TServiceClasseTest>(b.Proxies(), b.FBaseXi->FClasse);
  TXiClasse* classes = b.FBaseXi->FClasse;
  GererVide(b, true);  // search only: nothing made
  EXPECT_EQ(0u, classes->NombreArticles());
  EXPECT_EQ(0u, classes->NumeroArticleVide());
  GererVide(b, false);
  ASSERT_EQ(1u, classes->NombreArticles());
  const uint32_t vide = classes->NumeroArticleVide();
  ASSERT_NE(0u, vide);
  EXPECT_TRUE(classes->Get(vide).Nom.EnChaine().isEmpty());
  GererVide(b, false);  // found by its name
  EXPECT_EQ(QStringList{"Creer '' 1"}, s->FAppels);
  EXPECT_EQ(vide, classes->NumeroArticleVide());
  EXPECT_FALSE(classes->EstSupprimable(vide));

  // an empty class read from the file is found in search-only mode too
  TBaseKVOFichier lue(Version(16, 0, 3, 0));
  ReferencesClasse(lue);
  TChampsClasse c = ChampsClasse();
  c.Nom.clear();
  TBaseTavFichier::Lire(lue.NetXi("CLASSE"), EnteteTable(5, 1) + cArTi + OctetsClasse(c));
  GererVide(lue, true);
  EXPECT_EQ(lue.FBaseXi->FClasse->IdentEnNumero(5), lue.FBaseXi->FClasse->NumeroArticleVide());
}

TEST(NetClasse, AFailingOrMissingClassServiceLeavesNoEmptyClass) {
  {
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceClasseTest>(b.Proxies(), b.FBaseXi->FClasse);
    s->FLever = true;
    GererVide(b, false);
    EXPECT_EQ(1, s->FAppels.size());
    EXPECT_EQ(0u, b.FBaseXi->FClasse->NumeroArticleVide());
  }
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  GererVide(b, false);
  EXPECT_EQ(0u, b.FBaseXi->FClasse->NombreArticles());
  EXPECT_EQ(0u, b.FBaseXi->FClasse->NumeroArticleVide());
}

}  // namespace kvotest
