// The stored external files: their field-by-field articles byte for byte,
// the article markers by product and version, the pending file operations
// replayed after reading a file of this version and cleared after writing
// (through a recording service), the configuration following the base's
// name, the kinds' root folders, and stored paths kept as data.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/shared/ConfigurationFichierExterne.h"
#include "data/stored/shared/NetTableTav_FichierExterne.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServiceFichierExterneEnregistreur.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneFichierExterne = 4;

QByteArray i64(int64_t v) { return u32(uint32_t(uint64_t(v) & 0xFFFFFFFFu)) + u32(uint32_t(uint64_t(v) >> 32)); }
// A field-by-field string: u32 count then UTF-8 (16) or cp1252 (14, 15).
QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}
QByteArray Article(uint32_t AIdent, uint32_t AGenre, const QString& AChemin, int64_t ATaille, const QString& ASomme,
                   bool AAnsi = false) {
  return u32(AIdent) + u32(AGenre) + chaine(AChemin, AAnsi) + i64(ATaille) + chaine(ASomme, AAnsi);
}
const QString cSomme = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// A configuration that records the base names it is initialised for.
class TConfigurationEnregistreuse : public TConfigurationFichierExterneTAV {
  KVO_CLASS(TConfigurationEnregistreuse, TConfigurationFichierExterneTAV)

 public:
  TConfigurationEnregistreuse(QStringList* ANoms, const QString& ARacine)
      : TConfigurationFichierExterneTAV(nullptr, ARacine), FNoms(ANoms) {}
  void Initialiser(const QString& ANomBase) override {
    *FNoms << ANomBase;
    inherited::Initialiser(ANomBase);
  }

 protected:
  ~TConfigurationEnregistreuse() override = default;

 private:
  QStringList* FNoms;
};

class TInstanciateurEnregistreur : public TInstanciateurConfigurationFichierExterne {
  KVO_CLASS(TInstanciateurEnregistreur, TInstanciateurConfigurationFichierExterne)

 public:
  TInstanciateurEnregistreur(QStringList* ANoms, QString ARacine)
      : TInstanciateurConfigurationFichierExterne(nullptr), FNoms(ANoms), FRacine(std::move(ARacine)) {}
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return IPtr<IConfigurationFichierExterne>(Create<TConfigurationEnregistreuse>(FNoms, FRacine));
  }

 protected:
  ~TInstanciateurEnregistreur() override = default;

 private:
  QStringList* FNoms;
  QString FRacine;
};

// A stored base of a file of that version with the recording service and configuration.
struct TBaseFichiersExternes : TBaseTavFichier {
  explicit TBaseFichiersExternes(const TypeVersion& AVersion, P AProduit = P::PVH_KVO, bool AAvecService = true)
      : TBaseTavFichier(AProduit, AVersion),
        FService(AAvecService ? EnregistrerServiceFichierExterne(Proxies()) : nullptr),
        FInstanciateur(Create<TInstanciateurEnregistreur>(&FNoms, FDossier.path())) {
    FBaseXi->FFichierExterne->SetInstanciateurConfiguration(
        IPtr<IInstanciateurConfigurationFichierExterne>(FInstanciateur.get()));
  }
  ~TBaseFichiersExternes() { FBaseXi->FFichierExterne->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>()); }
  TNetFichiersExternesTAV* Net() const { return dynamic_cast<TNetFichiersExternesTAV*>(NetXi(cLigneFichierExterne)); }
  TXiFichierExterne* T() const { return FBaseXi->FFichierExterne; }
  QStringList Appels() const { return FService ? FService->FAppels : QStringList(); }

  QTemporaryDir FDossier;
  QStringList FNoms;
  TServiceFichierExterneEnregistreur* FService;
  Owned<TInstanciateurEnregistreur> FInstanciateur;
};

int gOuvertures = 0;
int OuvertureComptee(int, const char*, int) {
  ++gOuvertures;
  return -1;
}

}  // namespace

TEST(NetFichierExterne, TheFiveFieldsAreReadAndWrittenBackByteForByte) {
  TBaseFichiersExternes b(Version(16, 0, 3, 0));
  ASSERT_TRUE(b.Net());
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(QStringLiteral(".SFX")));
  EXPECT_EQ(24, b.Net()->TailleNetArticle());
  EXPECT_FALSE(b.Net()->InfosArticle().TailleNetArticlePersistanteFixe);
  const QByteArray fichier =
      EnteteTable(7, 2) + cArTi + Article(3, 2, QString::fromUtf8("Modèles/Relance élève.rtf"), 5000000000LL, cSomme) +
      cArTi + Article(7, 3, "", 0, "");
  TBaseTavFichier::Lire(b.Net(), fichier);
  ASSERT_EQ(2u, b.T()->NombreArticles());
  const TypeFichierExterne& f = b.T()->Get(b.T()->IdentEnNumero(3));
  EXPECT_EQ(2u, f.Genre);
  EXPECT_EQ(QString::fromUtf8("Modèles/Relance élève.rtf"), f.CheminRelatif);
  EXPECT_EQ(5000000000LL, f.Taille);
  EXPECT_EQ(cSomme, f.Checksum);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.Net()).toHex());
}

TEST(NetFichierExterne, ArticleMarkersFollowTheTableOwnRule) {
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Marqueurs;
  };
  const Cas cas[] = {{P::PVH_KVO, Version(16, 0, 0, 0), true},      {P::PVH_KVO, Version(15, 9, 9, 9), false},
                     {P::PVH_QUIRANE, Version(11, 0, 0, 5), true},  {P::PVH_QUIRANE, Version(10, 9, 0, 0), false},
                     {P::PVH_TAVRIN, Version(16, 0, 3, 0), false},  {P::PVH_OX, Version(9, 0, 0, 0), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " " + EnumTraits<P>::Nom(c.Produit).toStdString());
    TBaseFichiersExternes b(c.V, c.Produit);
    ASSERT_TRUE(b.Net());
    EXPECT_EQ(c.Marqueurs, b.Net()->InfosArticle().GestionCanaryArticle);
    const bool ansi = c.V.NoVersion < 16;
    const QByteArray article = Article(2, 2, QString::fromUtf8("Lettre é.rtf"), 12, cSomme, ansi);
    TBaseTavFichier::Lire(b.Net(), EnteteTable(2, 1) + (c.Marqueurs ? cArTi : QByteArray()) + article, ansi);
    ASSERT_EQ(1u, b.T()->NombreArticles());
    EXPECT_EQ(QString::fromUtf8("Lettre é.rtf"), b.T()->Get(b.T()->IdentEnNumero(2)).CheminRelatif);
  }
}

TEST(NetFichierExterne, PendingOperationsAreReplayedOnlyForAFileOfThisVersion) {
  struct Cas {
    TypeVersion V;
    bool Flux;
    bool Service;
    bool Rejoue;
  };
  // the program writes 16.0.3.0
  const Cas cas[] = {{Version(16, 0, 3, 0), false, true, true},   {Version(16, 0, 3, 9), false, true, true},
                     {Version(16, 0, 2, 0), false, true, false},  {Version(15, 0, 3, 0), false, true, false},
                     {Version(16, 0, 3, 0), true, true, false},   {Version(16, 0, 3, 0), false, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + (c.Flux ? " flux" : "") +
                 (c.Service ? "" : " sans service"));
    TBaseFichiersExternes b(c.V, P::PVH_KVO, c.Service);
    if (c.Flux) b.FBase->ActiverEtatBase(TypeEtatBase::ebEnChargementDepuisStream);
    const bool seize = c.V.NoVersion >= 16;
    TBaseTavFichier::Lire(b.Net(), EnteteTable(2, 1) + (seize ? cArTi : QByteArray()) + Article(2, 2, "a.rtf", 1, cSomme, !seize),
                          !seize);
    EXPECT_EQ(c.Rejoue ? QStringList{"Rejouer"} : QStringList{}, b.Appels());
    // the configuration is made anew for the base's name after every reading
    EXPECT_EQ(1, b.FNoms.size());
  }
}

TEST(NetFichierExterne, WritingClearsThePendingOperationsAndSaveAsResetsTheConfiguration) {
  {
    TBaseFichiersExternes b(Version(16, 0, 3, 0));
    TBaseTavFichier::Ecrire(b.Net());
    EXPECT_EQ(QStringList{"Vider"}, b.Appels());
    EXPECT_TRUE(b.FNoms.isEmpty());
  }
  {
    // saved under another name: the configuration follows the new name
    TBaseFichiersExternes b(Version(16, 0, 3, 0));
    const QString nom = b.FDossier.filePath(QStringLiteral("nouvelle.ctl"));
    ASSERT_TRUE(b.FBase->SetNomBase(nom));
    b.FBase->ActiverEtatBase(TypeEtatBase::ebEnEnregistrerSous);
    TBaseTavFichier::Ecrire(b.Net());
    EXPECT_EQ(QStringList{b.FBase->NomBase()}, b.FNoms);
    EXPECT_EQ(QStringList{"Vider"}, b.Appels());
  }
  {
    // a non-owning copy leaves them to its original; no service, no call
    TBaseFichiersExternes b(Version(16, 0, 3, 0));
    b.FBase->ActiverEtatBase(TypeEtatBase::ebCopieNonProprietaire);
    TBaseTavFichier::Ecrire(b.Net());
    EXPECT_TRUE(b.Appels().isEmpty());
    // its stored tables were attached as those of an owning base: detached as such
    b.FBase->DesactiverEtatBase(TypeEtatBase::ebCopieNonProprietaire);
    TBaseFichiersExternes s(Version(16, 0, 3, 0), P::PVH_KVO, false);
    EXPECT_EQ((EnteteTable(0, 0)).toHex(), TBaseTavFichier::Ecrire(s.Net()).toHex());
  }
  {
    // a new base: the configuration for its name
    TBaseFichiersExternes b(Version(16, 0, 3, 0));
    b.Net()->ConfigurationSurCreationBase();
    EXPECT_EQ(QStringList{b.FBase->NomBase()}, b.FNoms);
  }
}

TEST(NetFichierExterne, TheRootOfAKindOnlyForKindsOneToThree) {
  TBaseFichiersExternes b(Version(16, 0, 3, 0));
  b.T()->ResetConfiguration(QStringLiteral("base"));
  for (uint32_t genre : {0u, 4u, 1000u}) {
    QString chemin = QStringLiteral("avant");
    EXPECT_FALSE(b.Net()->CheminRacinePourGenre(genre, chemin)) << genre;
    EXPECT_EQ("", chemin);
  }
  for (uint32_t genre : {1u, 2u, 3u}) {
    QString chemin = QStringLiteral("avant");
    EXPECT_TRUE(b.Net()->CheminRacinePourGenre(genre, chemin)) << genre;
    EXPECT_EQ(b.T()->GetRepertoireRacinePourGenre(genre), chemin);
  }
  QString chemin;
  b.Net()->CheminRacinePourGenre(GenreFichierExterneLettreType, chemin);
  EXPECT_TRUE(chemin.startsWith(b.FDossier.path())) << chemin.toStdString();
}

TEST(NetFichierExterne, HostilePathsAreKeptAsDataAndNothingIsOpened) {
  TBaseFichiersExternes b(Version(16, 0, 3, 0));
  const TOuvertureFichierExterne avant = DefinirOuvertureFichierExterne(&OuvertureComptee);
  gOuvertures = 0;
  const QByteArray fichier = EnteteTable(2, 2) + cArTi + Article(1, 2, "../../x", 10, cSomme) + cArTi +
                             Article(2, 2, "/etc/passwd", 10, cSomme);
  TBaseTavFichier::Lire(b.Net(), fichier);
  const QByteArray ecrit = TBaseTavFichier::Ecrire(b.Net());
  DefinirOuvertureFichierExterne(avant);
  EXPECT_EQ(0, gOuvertures);
  EXPECT_EQ(fichier.toHex(), ecrit.toHex());
  EXPECT_EQ("../../x", b.T()->Get(b.T()->IdentEnNumero(1)).CheminRelatif);
  EXPECT_EQ("/etc/passwd", b.T()->Get(b.T()->IdentEnNumero(2)).CheminRelatif);
  for (uint32_t ident : {1u, 2u}) EXPECT_EQ("", b.T()->CheminComplet(b.T()->IdentEnNumero(ident))) << ident;
}

TEST(NetFichierExterne, BadBytesStopTheReading) {
  const QByteArray article = cArTi + Article(2, 2, "lettre.rtf", 10, cSomme);
  for (int n : {2, 6, 10, 16, 25, 30, 40})
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(TBaseFichiersExternes(Version(16, 0, 3, 0)).Net(),
                                                EnteteTable(2, 1) + article.left(n))
                     .isEmpty())
        << n;
  TBaseFichiersExternes b(Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.Net(), EnteteTable(2, 1) + cArTi + u32(2) + u32(2) + u32(0x7FFFFFF0) + QByteArray("abc"));
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_EQ(0u, b.T()->NombreArticles());
  EXPECT_TRUE(TBaseTavFichier::ErreurLecture(TBaseFichiersExternes(Version(16, 0, 3, 0)).Net(),
                                             EnteteTable(2, 1000000) + article)
                  .contains(QStringLiteral("(décalage ?)")));
  // the stored table takes only the external-file table
  EXPECT_THROW((void)Create<TNetFichiersExternesTAV>(b.FBase, b.FBaseXi.get(), b.FBaseXi->FCivilite, QStringLiteral("X")),
               EInvalidCast);
}

}  // namespace kvotest
