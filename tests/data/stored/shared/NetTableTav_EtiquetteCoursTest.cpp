// The stored course labels: the current layout byte for byte, the reader of
// each product and version, the older layouts from hand-written fixtures
// with the recognition of old standard labels, the framing's guards, the
// sixteen standard labels through the service, and the clean-up of the old
// labels, whose list belongs to the base that read them.
#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "data/stored/shared/NetTableTav_EtiquetteCours.h"
#include "data/stored/shared/ServiceTav_EtiquetteCours.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;
constexpr int32_t cLigneEtiquetteCours = 35;

QByteArray chaine(const QString& t) {
  const QByteArray b = t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

QByteArray etiquette(uint32_t AIdent, uint32_t AOrigine, const QString& ARaison, const QString& ACode,
                     const QStringList& ALibelles) {
  QByteArray r = u32(AIdent) + u32(AOrigine) + chaine(ARaison) + chaine(ACode);
  for (const QString& l : ALibelles) r += chaine(l);
  return r;
}

// The old labels' texts as a translation gives them, for the test's duration.
struct TTraductionsAnciennesEtiquettes {
  static constexpr std::pair<const char*, const char*> cTextes[] = {
      {"WinEtiquetteCours_RS_EtiquetteCoursAbsence", "Absence"},
      {"WinEtiquetteCours_RS_EtiquetteCoursAnnule", "Annulé"},
      {"WinEtiquetteCours_RS_EtiquetteCoursATraiter", "A traiter"},
      {"WinEtiquetteCours_RS_EtiquetteCoursMaintenu", "Maintenu"},
      {"WinEtiquetteCours_RS_EtiquetteCoursDeplace", "Déplacé"},
      {"WinEtiquetteCours_RS_EtiquetteCoursRemplacement", "Remplacé"},
      {"WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", "Exceptionnel"},
      {"WinEtiquetteCours_RS_EtiquetteCoursModifie", "Modifié"},
      {"WinEtiquetteCours_RS_EtiquetteCoursPermanence", "Permanence"}};
  TTraductionsAnciennesEtiquettes() {
    for (const auto& [cle, texte] : cTextes) DefinirTraduction(QString::fromLatin1(cle), QString::fromUtf8(texte));
  }
  ~TTraductionsAnciennesEtiquettes() {
    for (const auto& [cle, texte] : cTextes) DefinirTraduction(QString::fromLatin1(cle), QString());
  }
};

// A 92-byte label of files before 16: ident, code wide(2), text wide(40).
QByteArray ancienne92(uint32_t AIdent, const QString& ACode, const QString& ATexte) {
  return u32(AIdent) + large(2, ACode) + large(40, ATexte);
}
// A 48-byte label: ident, code cnt8(2), text cnt8(40).
QByteArray ancienne48(uint32_t AIdent, const QString& ACode, const QString& ATexte) {
  return u32(AIdent) + ansi(2, ACode) + ansi(40, ATexte);
}

const TypeEtiquetteCours& Etiquette(TBaseTavFichier& b, uint32_t AIdent) {
  TXiEtiquetteCours* t = b.FBaseXi->FEtiquetteCours;
  const TypeEtiquetteCours* e = t->Contenu(t->IdentEnNumero(AIdent));
  if (!e) throw Exception(QStringLiteral("étiquette absente"));
  return *e;
}

class TServiceEtiquetteCoursTest : public TServiceTavTest<TXiEtiquetteCours>, public IServiceEtiquetteCours {
  KVO_CLASS(TServiceEtiquetteCoursTest, TServiceTavTest<TXiEtiquetteCours>)
  KVO_IMPLEMENTS(IServiceEtiquetteCours)

 public:
  using TInterface = IServiceEtiquetteCours;
  using TServiceTavTest<TXiEtiquetteCours>::TServiceTavTest;

  void CreerSurModele(TypeEtiquetteCours& A, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(A.Raison));
    ANumeroCree = FTable->CreerCS(A);
  }
  void Creer(QString ARaison, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ARaison));
    TypeEtiquetteCours e = FTable->NouvelArticle();
    e.Raison = ARaison;
    ANumeroCree = FTable->CreerCS(e);
  }
  void Supprimer(uint32_t ANumero) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumero));
    FTable->DetruireCS(ANumero);
  }
  void ModifierRaison(uint32_t ANumero, QString ARaison) override {
    Appel(QStringLiteral("ModifierRaison %1").arg(ANumero));
    TypeEtiquetteCours e = FTable->Get(ANumero);
    e.Raison = ARaison;
    FTable->ModifierCS(ANumero, e);
  }
  void ModifierLibelle(uint32_t ANumero, TypeGenreRessource, QString) override {
    Appel(QStringLiteral("ModifierLibelle %1").arg(ANumero));
  }
  void ModifierCode(uint32_t ANumero, QString) override { Appel(QStringLiteral("ModifierCode %1").arg(ANumero)); }
  void ModifierSurModele(uint32_t ANumero, TypeEtiquetteCours&) override {
    Appel(QStringLiteral("ModifierSurModele %1").arg(ANumero));
  }

 protected:
  ~TServiceEtiquetteCoursTest() override = default;
};

struct TBaseEtiquettes : TBaseTavFichier {
  explicit TBaseEtiquettes(P AProduit = P::PVH_KVO, const TypeVersion& AVersion = Version(16, 0, 3, 0))
      : TBaseTavFichier(AProduit, AVersion),
        FService(EnregistrerServiceTest<TServiceEtiquetteCoursTest>(Proxies(), FBaseXi->FEtiquetteCours)) {}
  TXiEtiquetteCours* T() const { return FBaseXi->FEtiquetteCours; }
  TNetXi* Net() const { return NetXi(cLigneEtiquetteCours); }
  void Gerer(bool AChercherSeulement) { static_cast<TCustomNetTable*>(Net())->GererArticlesInitiaux(AChercherSeulement); }
  TServiceEtiquetteCoursTest* FService;
};

}  // namespace

TEST(NetEtiquetteCours, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier =
      EnteteTable(12, 2) + cArTi + etiquette(3, 0, "Sortie", "SO", {"", "", "", "", ""}) + cArTi +
      etiquette(12, 6, QString::fromUtf8("Annulation de séance"), "CA", {"P", "G", "C", "D", "S"});
  TBaseTavFichier::Lire(b.NetXi(cLigneEtiquetteCours), fichier);
  ASSERT_EQ(2u, b.FBaseXi->FEtiquetteCours->NombreArticles());
  const TypeEtiquetteCours& e = Etiquette(b, 12);
  EXPECT_EQ(O::OCEC_Pre_Annule, e.OrigineCreation);
  EXPECT_EQ(QString::fromUtf8("Annulation de séance"), e.Raison);
  EXPECT_EQ("CA", e.Code);
  const std::pair<G, const char*> libelles[] = {
      {G::Professeur, "P"}, {G::Groupe, "G"}, {G::Classe, "C"}, {G::PartieDivision, "D"}, {G::Salle, "S"}};
  for (const auto& [genre, texte] : libelles) EXPECT_EQ(texte, e.Libelles[genre]);
  EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneEtiquetteCours)));
}

TEST(NetEtiquetteCours, EachProductAndVersionHasItsReader) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(10, 9, 9, 9), "TNetEtiquetteCoursQRNAvant11_0_0"},
      {P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetEtiquetteCoursAvantTavrin"},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetEtiquetteCours"},
      {P::PVH_KVO, Version(14, 0, 98, 9), "TNetEtiquetteCoursKVOAvant1500"},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetEtiquetteCoursAvantTavrin"},
      {P::PVH_KVO, Version(15, 9, 0, 0), "TNetEtiquetteCoursAvantTavrin"},
      {P::PVH_KVO, Version(16, 0, 0, 0), "TNetEtiquetteCours"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    EXPECT_EQ(c.Classe, b.NetXi(cLigneEtiquetteCours)->ClassName()) << c.Classe;
  }
}

TEST(NetEtiquetteCours, OldLabelsAreRecognisedByTheirTranslatedTextOrByAStandardReason) {
  TTraductionsAnciennesEtiquettes traductions;
  struct Cas {
    const char* Texte;
    const char* Code;
    O Origine;
    const char* Raison;
    const char* CodeLu;
    const char* Professeur;  // the teachers' wording; groups and parts of classes keep the old text
  };
  const Cas cas[] = {
      // the translated text of an old standard label: that standard label
      {"Annulé", "XX", O::OCEC_Pre_Annule, "Annulation de séance", "CA", "Cours annulé"},
      {"Remplacé", "R", O::OCEC_Pre_Remplacement, "Remplacement", "RP", "Remplacement"},
      // the old absence text: recognised, kept as a user label without code
      {"Absence", "AB", O::OCEC_Utilisateur, "Absence", "", "Absence"},
      // not a translated text, but a standard reason whatever the case
      {"permanence", "pm", O::OCEC_Pre_Permanence, "Permanence", "PM", "Permanence"},
      {"déplacement de SÉANCE", "d", O::OCEC_Pre_Deplace, "Déplacement de séance", "DP", "Cours déplacé"},
      // neither: a user label with its old code
      {"Sortie", "SO", O::OCEC_Utilisateur, "Sortie", "SO", "Sortie"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    const QString texte = QString::fromUtf8(c.Texte);
    for (int taille : {92, 48}) {
      TBaseTavFichier b(P::PVH_KVO, taille == 92 ? Version(15, 5, 0, 0) : Version(14, 0, 5, 0));
      const QByteArray article = taille == 92 ? ancienne92(5, QString::fromUtf8(c.Code), texte)
                                              : ancienne48(5, QString::fromUtf8(c.Code), texte);
      TBaseTavFichier::Lire(b.NetXi(cLigneEtiquetteCours), EnteteTable(5, 1) + article, true);
      const TypeEtiquetteCours& e = Etiquette(b, 5);
      EXPECT_EQ(c.Origine, e.OrigineCreation);
      EXPECT_EQ(QString::fromUtf8(c.Raison), e.Raison);
      EXPECT_EQ(QString::fromUtf8(c.CodeLu), e.Code);
      EXPECT_EQ(QString::fromUtf8(c.Professeur), e.Libelles[G::Professeur]);
      EXPECT_EQ(texte, e.Libelles[G::Groupe]);
      EXPECT_EQ(texte, e.Libelles[G::PartieDivision]);
    }
  }
  // a grade-book 10.9 file: 48 bytes, no marker; 11.5: 92 bytes behind markers
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 9, 0, 0));
  TBaseTavFichier::Lire(q.NetXi(cLigneEtiquetteCours), EnteteTable(5, 1) + ancienne48(5, "MN", "Maintenu"), true);
  EXPECT_EQ(O::OCEC_Pre_Maintenu, Etiquette(q, 5).OrigineCreation);
  TBaseTavFichier r(P::PVH_QUIRANE, Version(11, 5, 0, 0));
  TBaseTavFichier::Lire(r.NetXi(cLigneEtiquetteCours), EnteteTable(5, 1) + cArTi + ancienne92(5, "EX", "Exceptionnel"),
                        true);
  EXPECT_EQ(O::OCEC_Pre_Exceptionnel, Etiquette(r, 5).OrigineCreation);
}

TEST(NetEtiquetteCours, AMissingTranslationRecognisesNothing) {
  // no text for the old keys: an empty old label is no standard one
  TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneEtiquetteCours), EnteteTable(5, 1) + ancienne92(5, "Z", ""), true);
  EXPECT_EQ(O::OCEC_Utilisateur, Etiquette(b, 5).OrigineCreation);
  EXPECT_EQ("Z", Etiquette(b, 5).Code);
  TypeEtiquetteCours e{};
  EXPECT_FALSE(ReconnaitreAncienneEtiquetteCours(QString(), e));
}

TEST(NetEtiquetteCours, BadInputStopsWithAClearErrorOrMarksTheArticle) {
  const QByteArray a16 = etiquette(3, 0, "Sortie", "SO", {"a", "b", "c", "d", "e"});
  struct Cas {
    TypeVersion V;
    QByteArray Octets;
    const char* Attendu;
    uint32_t Articles;
  };
  std::vector<Cas> cas = {
      {Version(15, 5, 0, 0), EnteteTable(5, 1) + ancienne92(5, "A", "B").left(60), "(décalage ?)", 0},
      {Version(14, 0, 5, 0), EnteteTable(5, 2) + ancienne48(5, "A", "B"), "(décalage ?)", 0},
      {Version(16, 0, 3, 0), EnteteTable(3, 100000000) + cArTi + a16, "nombre d'articles incorrect", 0},
      {Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + etiquette(3, 17, "R", "C", {"", "", "", "", ""}),
       "Erreur de lecture du flux", 0},
      // a text length beyond its slot: cut, the label kept with an error
      {Version(15, 5, 0, 0), EnteteTable(5, 1) + u32(5) + large(2, "AB", 9) + large(40, "Sortie"),
       "longueur 9 au-delà de 2", 1},
  };
  for (int n : {2, 6, 9, 14, 30, int(a16.size()) - 1})
    cas.push_back({Version(16, 0, 3, 0), EnteteTable(3, 1) + cArTi + a16.left(n), "", 0});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, c.V);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEtiquetteCours), c.Octets, true);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    EXPECT_EQ(c.Articles, b.FBaseXi->FEtiquetteCours->NombreArticles());
  }
}

// --- standard labels

TEST(NetEtiquetteCours, ANewBaseGetsTheSixteenStandardLabels) {
  TBaseEtiquettes b;
  b.Gerer(false);
  ASSERT_EQ(16u, b.T()->NombreArticles());
  for (const TypeEtiquetteStd& l : cEtiquettesStd) {
    const uint32_t n = b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(l.OrigineCreation);
    ASSERT_NE(0u, n);
    const TypeEtiquetteCours& e = b.T()->Get(n);
    EXPECT_EQ(QString::fromUtf8(l.Raison), e.Raison);
    EXPECT_EQ(QString::fromUtf8(l.Code), e.Code);
    EXPECT_EQ(QString::fromUtf8(l.LibelleProfesseur), e.Libelles[G::Professeur]);
    EXPECT_EQ(QString::fromUtf8(l.LibelleClasse), e.Libelles[G::Classe]);
    EXPECT_EQ(QString::fromUtf8(l.LibelleSalle), e.Libelles[G::Salle]);
    EXPECT_TRUE(e.Libelles[G::Groupe].isEmpty() && e.Libelles[G::PartieDivision].isEmpty());
    EXPECT_TRUE(b.T()->EstUneEtiquetteStd(n));
  }
  EXPECT_EQ(16, b.FService->FAppels.size());
  b.Gerer(false);
  EXPECT_EQ(16, b.FService->FAppels.size());
}

TEST(NetEtiquetteCours, AStandardLabelGetsItsReasonBackAndAUserLabelOfAStandardReasonIsUsed) {
  TBaseEtiquettes b;
  TypeEtiquetteCours annule = ArticleEtiquetteStd(cEtiquettesStd[5]);
  annule.Raison = QStringLiteral("Annulé par moi");
  annule.Code = QStringLiteral("XX");
  annule.Ident = 101;
  const uint32_t nAnnule = b.T()->CreerArticle(annule);
  TypeEtiquetteCours permanence = b.T()->NouvelArticle();
  permanence.Raison = QStringLiteral("Permanence");
  permanence.Ident = 102;
  const uint32_t nPermanence = b.T()->CreerArticle(permanence);
  // search only: nothing changed, nothing created, what exists recorded
  b.Gerer(true);
  EXPECT_EQ(QStringLiteral("Annulé par moi"), b.T()->Get(nAnnule).Raison);
  EXPECT_EQ(2u, b.T()->NombreArticles());
  EXPECT_TRUE(b.T()->EstUneEtiquetteStd(nPermanence));
  b.Gerer(false);
  EXPECT_EQ(QString::fromUtf8("Annulation de séance"), b.T()->Get(nAnnule).Raison);
  EXPECT_EQ("XX", b.T()->Get(nAnnule).Code);
  EXPECT_TRUE(b.FService->FAppels.contains(QStringLiteral("ModifierRaison %1").arg(nAnnule)));
  // the user's permanence label stands for the standard one, its origin unchanged
  EXPECT_EQ(16u, b.T()->NombreArticles());
  EXPECT_EQ(O::OCEC_Utilisateur, b.T()->Get(nPermanence).OrigineCreation);
  EXPECT_TRUE(b.T()->EstUneEtiquetteStd(nPermanence));
  EXPECT_EQ(0u, b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_Permanence));
}

TEST(NetEtiquetteCours, AFailingServiceLeavesTheBaseWithoutStandardLabels) {
  TBaseEtiquettes b;
  b.FService->FLever = true;
  b.Gerer(false);
  EXPECT_EQ(0u, b.T()->NombreArticles());
  EXPECT_EQ(16, b.FService->FAppels.size());
}

// --- clean-up of the old labels

TEST(NetEtiquetteCours, TheOldAbsenceLabelIsDeletedOnceTheBaseIsLoaded) {
  TTraductionsAnciennesEtiquettes traductions;
  TBaseEtiquettes b(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(b.Net(),
                        EnteteTable(7, 3) + ancienne92(5, "AB", "Absence") + ancienne92(6, "XX", "Annulé") +
                            ancienne92(7, "SO", "Sortie"),
                        true);
  b.Gerer(false);
  const uint32_t absence = b.T()->IdentEnNumero(5);
  ASSERT_NE(nullptr, TNetEtiquetteCours::AnciennesEtiquettesASupprimer(b.FBase));
  EXPECT_TRUE(TNetEtiquetteCours::AnciennesEtiquettesASupprimer(b.FBase)->IsEqualArray({absence}));
  // the converted cancellation is the standard one: only 15 created
  EXPECT_EQ(b.T()->IdentEnNumero(6), b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_Annule));
  EXPECT_EQ(3u + 15u, b.T()->NombreArticles());

  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(b.FBase);
  EXPECT_EQ(0u, b.T()->IdentEnNumero(5));
  EXPECT_NE(0u, b.T()->IdentEnNumero(7));
  EXPECT_TRUE(b.FService->FAppels.contains(QStringLiteral("Supprimer %1").arg(absence)));
  // done once: a second clean-up deletes nothing
  const qsizetype appels = b.FService->FAppels.size();
  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(b.FBase);
  EXPECT_EQ(appels, b.FService->FAppels.size());
}

TEST(NetEtiquetteCours, TwoBasesReadInTurnKeepTheirOwnListsOfOldLabels) {
  TTraductionsAnciennesEtiquettes traductions;
  TBaseEtiquettes a(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(a.Net(), EnteteTable(5, 2) + ancienne92(4, "SO", "Sortie") + ancienne92(5, "AB", "Absence"),
                        true);
  a.Gerer(false);
  const uint32_t absenceA = a.T()->IdentEnNumero(5);
  // a second base read before the first is cleaned up
  TBaseEtiquettes b(P::PVH_KVO, Version(14, 0, 5, 0));
  TBaseTavFichier::Lire(b.Net(), EnteteTable(9, 1) + ancienne48(9, "AB", "Absence"), true);
  b.Gerer(false);
  const uint32_t absenceB = b.T()->IdentEnNumero(9);
  ASSERT_NE(absenceA, absenceB);
  EXPECT_TRUE(TNetEtiquetteCours::AnciennesEtiquettesASupprimer(a.FBase)->IsEqualArray({absenceA}));
  EXPECT_TRUE(TNetEtiquetteCours::AnciennesEtiquettesASupprimer(b.FBase)->IsEqualArray({absenceB}));

  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(a.FBase);
  EXPECT_EQ(0u, a.T()->IdentEnNumero(5));
  EXPECT_NE(0u, a.T()->IdentEnNumero(4));  // the number b listed is another label in a
  EXPECT_NE(0u, b.T()->IdentEnNumero(9));
  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(b.FBase);
  EXPECT_EQ(0u, b.T()->IdentEnNumero(9));
}

TEST(NetEtiquetteCours, AFileOf16ListsNothingAndAFailingDeletionReachesTheCaller) {
  TTraductionsAnciennesEtiquettes traductions;
  TBaseEtiquettes b(P::PVH_KVO, Version(16, 0, 0, 0));
  TBaseTavFichier::Lire(b.Net(), EnteteTable(5, 1) + cArTi + etiquette(5, 0, "Absence", "", {"", "", "", "", ""}));
  b.Gerer(false);
  const EnsembleCardinal* liste = TNetEtiquetteCours::AnciennesEtiquettesASupprimer(b.FBase);
  EXPECT_TRUE(!liste || liste->Count() == 0);
  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(b.FBase);
  EXPECT_NE(0u, b.T()->IdentEnNumero(5));

  TBaseEtiquettes c(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(c.Net(), EnteteTable(5, 1) + ancienne92(5, "AB", "Absence"), true);
  c.Gerer(false);
  c.FService->FLever = true;
  EXPECT_ANY_THROW(TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(c.FBase));
  EXPECT_NE(0u, c.T()->IdentEnNumero(5));
}

}  // namespace kvotest
