#pragma once
// A base on disk for the tests of loading, saving and locking a whole base:
// the single-file base of NetXiFixture.h (table "TEST" and the settings block
// "TESTPARAM" in the control file ".ctl") with a formatter-class list of its
// own, written and read at the writing version of a fake application
// information (16.0.3.0 unless asked otherwise).
//
// For a version older than the writing version the base declares reader
// units instead: the table is read by TNetXiArticleLecteur (which counts the
// articles it reads) and an extra file ".anc" holds a unit that the writing
// version no longer has, so that the conversion leaves an obsolete file.
//
//   TBaseTestFixture f;                                   // registers the application information
//   f.EcrireFichierBase(nom, Version(15, 0, 2, 0), {{1, "A"}});   // a base file written by an older program
//   TNetBaseFixture* b = f.CreerBase();                   // freed by the fixture
//   b->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr);
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

#include "core/objects/NetFormatter.h"
#include "core/persistence/CompactageNetBase.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/NetFichier.h"
#include "core/rtl/Finally.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

namespace kvotest {

inline kvo::TypeVersion VersionEcritureFixture() { return Version(16, 0, 3, 0); }
inline kvo::TypeVersion VersionAncienneFixture() { return Version(15, 0, 2, 0); }

// The writer and only reader of the test bases.
class TFormatterBaseTest : public kvo::TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterBaseTest, kvo::TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x2B71; }
  static kvo::TypeProduitVarnholt ProduitVarnholt() { return kvo::TypeProduitVarnholt::PVH_KVO; }
};

class TListeFormatterBaseTest : public kvo::TListeNetFormatterClass {
  KVO_CLASS(TListeFormatterBaseTest, kvo::TListeNetFormatterClass)

 protected:
  ~TListeFormatterBaseTest() override = default;
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterBaseTest::StaticClass();
    FNetFormattersClassLecture = {&TFormatterBaseTest::StaticClass()};
  }
};

// The reader of the table for an older version: same bytes, counted.
class TNetXiArticleLecteur : public TNetXiArticleTest {
  KVO_CLASS(TNetXiArticleLecteur, TNetXiArticleTest)

 public:
  using TNetXiArticleTest::TNetXiArticleTest;
  static inline int ArticlesLus = 0;
  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, kvo::IPtr<kvo::IErreur>& AErreur,
                            kvo::TypeNetCommande ACommande) override {
    ++ArticlesLus;
    inherited::DeserialiserArticle_(ANetArticle, AXiArticle, AErreur, ACommande);
  }
};

// A unit of the older version's extra file: no content.
class TDonneeAncienne : public kvo::TCustomNetDonnee {
  KVO_CLASS(TDonneeAncienne, kvo::TCustomNetDonnee)

 public:
  using kvo::TCustomNetDonnee::TCustomNetDonnee;

 protected:
  void LireEntete(kvo::IFormatter*, kvo::IPtr<kvo::IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(kvo::IFormatter*, kvo::IPtr<kvo::IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(kvo::IFormatter*, kvo::IPtr<kvo::IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(kvo::IFormatter*, kvo::IPtr<kvo::IErreur>& AErreur) override { AErreur = nullptr; }
};

// A compactor that counts its calls and answers as told; it may rewrite the
// file first (the test gives what to do).
class TCompactageFactice : public kvo::TObjetInterfacable, public kvo::ICompactageNetBase {
  KVO_CLASS(TCompactageFactice, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::ICompactageNetBase)

 public:
  TCompactageFactice() : kvo::TObjetInterfacable(true) {}
  bool Compacter(const QString& ANomFichier, kvo::TypeProduitVarnholt, kvo::IProgression*,
                 const kvo::TypeVersion&) override {
    ++Appels;
    if (Action) Action(ANomFichier);
    return Reponse;
  }
  int Appels = 0;
  bool Reponse = true;
  std::function<void(const QString&)> Action;
};

// The application's writing version of the running fixture: a base declares
// its reader units for any version older than this one, also while the
// fixture writes an older file (the application then answers that version).
inline kvo::TypeVersion& VersionApplicationFixture() {
  static kvo::TypeVersion version;
  return version;
}

// A unit of the control file whose every replayed command fails (declared
// only while AvecUniteRefus is set).
class TDonneeRefus : public TDonneeAncienne {
  KVO_CLASS(TDonneeRefus, TDonneeAncienne)

 public:
  using TDonneeAncienne::TDonneeAncienne;
  void TraiterCommandeModification(kvo::TCommandeModification*, kvo::IPtr<kvo::IErreur>& AErreur) override {
    AErreur = kvo::TErreur::Creer(QStringLiteral("Commande refusée"));
  }
};

// The settings block of the test bases (shared by every base of a test, copies included).
inline TParametresStockes*& ParametresFixture() {
  static TParametresStockes* parametres = nullptr;
  return parametres;
}

class TNetBaseFixture : public kvo::TNetBaseMonoFichier {
  KVO_CLASS_NET_BASE(TNetBaseFixture, kvo::TNetBaseMonoFichier)

 public:
  using kvo::TNetBaseMonoFichier::TNetBaseMonoFichier;

  bool EstVersionAncienne() { return kvo::TypeVersion::PlusAncienneQue(Version(), VersionApplicationFixture(), 3); }
  static inline bool AvecUniteRefus = false;
  void DeclarerNetDonnees() override {
    inherited::DeclarerNetDonnees();
    if (EstVersionAncienne()) {
      AjouterNetXiMF(&kvo::CreerNetXi<TNetXiArticleLecteur>, &TXiTest::StaticClass(), QStringLiteral("TEST"));
      AttacherNetDonnee(QStringLiteral(".anc"), kvo::Create<TDonneeAncienne>(this, QStringLiteral("ANCIENNE")));
    } else {
      AjouterNetXiMF(&kvo::CreerNetXi<TNetXiArticleTest>, &TXiTest::StaticClass(), QStringLiteral("TEST"));
    }
    if (AvecUniteRefus) AttacherNetDonnee(GetSuffixe(), kvo::Create<TDonneeRefus>(this, QStringLiteral("REFUS")));
  }
  void DeclarerParametresBase() override {
    if (!ParametresFixture()) return;
    auto* unite = kvo::Create<kvo::TNetDonneeParametresBase>(this);
    DeclarerNetDonneeParametresBase(unite);
    unite->AjouterNetParametresBase(kvo::Create<TNetParametresStockes>(this, ParametresFixture()));
  }
  void TraiterFichiersManquants(const QStringList& AListe) override {
    FichiersManquants += AListe;
    if (RefuserFichiersManquants) throw kvo::EExceptionFichierManquant(AListe.join(QLatin1Char(',')));
  }
  void NotifierFichiersObsoletes(const QStringList& AListe) override { ObsoletesNotifies = AListe; }

  QStringList FichiersManquants;
  QStringList ObsoletesNotifies;
  bool RefuserFichiersManquants = false;

 protected:
  ~TNetBaseFixture() override = default;
};

// Owns the application information, the database objects and the bases it
// makes, and a temporary folder for the files.
struct TBaseTestFixture {
  explicit TBaseTestFixture(const kvo::TypeVersion& AVersionEcriture = VersionEcritureFixture())
      : FInfo(kvo::Create<TInformationApplicationFactice>(AVersionEcriture)),
        FInfoCompte(FInfo),
        FEnregistrement(kvo::IInformationApplication::IID, FInfo) {
    kvo::InitialiserModule_ModeCommitApplication();
    FParametres = kvo::Create<TParametresStockes>();
    ParametresFixture() = FParametres;
    VersionApplicationFixture() = AVersionEcriture;
    TNetXiArticleLecteur::ArticlesLus = 0;
    TNetBaseFixture::AvecUniteRefus = false;
  }
  ~TBaseTestFixture() {
    for (kvo::TNetBase* b : FBases) b->Free();
    for (kvo::TBaseXi* x : FBasesXi) x->Free();
    ParametresFixture() = nullptr;
    TNetBaseFixture::AvecUniteRefus = false;
    FParametres->Free();
  }
  TBaseTestFixture(const TBaseTestFixture&) = delete;
  TBaseTestFixture& operator=(const TBaseTestFixture&) = delete;

  // A base on a database object of its own, with the test formatter list
  // and no version yet (the load sets it).
  TNetBaseFixture* CreerBase() {
    auto* baseXi = kvo::Create<TBaseXiStockee>(0u);
    FBasesXi.push_back(baseXi);
    auto* b = kvo::Create<TNetBaseFixture>(0u, baseXi, kvo::TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                           &TNetControleBaseTest::CreateControleBase,
                                           &kvo::CreerSessionDeTravail<TSessionModifiable>);
    b->AffecterListeNetFormatterClass(kvo::IPtr<kvo::IListeNetFormatterClass>(kvo::Create<TListeFormatterBaseTest>()));
    FBases.push_back(b);
    return b;
  }
  // Frees a base made by CreerBase before the fixture ends.
  void LibererBase(kvo::TNetBase* ABase) {
    std::erase(FBases, ABase);
    ABase->Free();
  }

  QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
  kvo::TypeVersion VersionEcriture() const { return FInfo->FVersion; }

  // Writes the files of a base of version AVersion (the application writing
  // at that version) holding the articles given, then closes them.
  void EcrireFichierBase(const QString& ANomBase, const kvo::TypeVersion& AVersion,
                         const std::vector<std::pair<uint32_t, QString>>& AArticles, uint32_t AValeurParametre = 7) {
    const kvo::TypeVersion ecriture = FInfo->FVersion;
    FInfo->FVersion = AVersion;
    auto retablir = kvo::Finally([&] { FInfo->FVersion = ecriture; });
    TNetBaseFixture* b = CreerBase();
    auto liberer = kvo::Finally([&] { LibererBase(b); });
    b->SetVersion(AVersion, true);
    b->SetNomBase(ANomBase);
    TXiTest* table = static_cast<TBaseXiStockee*>(b->BaseXi())->Table();
    for (const auto& [ident, nom] : AArticles) {
      TypeArticleTest a{};
      a.Ident = ident;
      a.Nom = nom;
      EXPECT_NE(0u, table->CreerArticle(a));
    }
    FParametres->FValeur = AValeurParametre;
    for (int32_t i = 0; i < b->NbNetFichiers(); ++i) {
      kvo::TNetFichier* f = b->NetFichier(i);
      if (kvo::IPtr<kvo::IErreur> e = f->CreerFichier(kvo::TypeModeOuvertureFichier::GOF_LectureEcriture))
        throw kvo::EExceptionEcritureFichier(e->GetStrMessage());
      kvo::IPtr<kvo::IErreur> erreur;
      f->Ecrire(nullptr, nullptr, erreur, false);
      if (erreur) throw kvo::EExceptionEcritureFichier(erreur->GetStrMessage());
      f->FermerFichier();
    }
    FParametres->FValeur = 0;
  }

  // Appends to the control file of a base of version AVersion one command
  // of the settings block's method 1 (SetValeur) with these parameters
  // (taken over), addressed to the unit AUnite.
  void AjouterCommande(const QString& ANomBase, const kvo::TypeVersion& AVersion,
                       const kvo::TCustomParametres& AParametres,
                       const QString& AUnite = QStringLiteral("PARAMBASE")) {
    const kvo::TypeVersion ecriture = FInfo->FVersion;
    FInfo->FVersion = AVersion;
    auto retablir = kvo::Finally([&] { FInfo->FVersion = ecriture; });
    TNetBaseFixture* b = CreerBase();
    auto liberer = kvo::Finally([&] { LibererBase(b); });
    b->SetVersion(AVersion, true);
    b->SetNomBase(ANomBase);
    kvo::TNetFichier* f = b->NetFichier(0);
    if (kvo::IPtr<kvo::IErreur> e = f->OuvrirFichier(kvo::TypeModeOuvertureFichier::GOF_LectureEcriture, false))
      throw kvo::EExceptionEcritureFichier(e->GetStrMessage());
    auto* c = kvo::Create<kvo::TCommandeModificationParametreBase>(b->NetDonnee(AUnite), nullptr,
                                                                   AParametres, 1u, QStringLiteral("TESTPARAM"));
    auto libererCommande = kvo::Finally([&] { c->Free(); });
    kvo::IPtr<kvo::IErreur> erreur;
    f->EcrireCommandes({c}, erreur);
    f->FermerFichier();
  }

  static QByteArray LireOctets(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void EcrireOctets(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(AOctets);
  }

  TInformationApplicationFactice* FInfo;       // kept alive by FInfoCompte
  kvo::IPtr<kvo::IInformationApplication> FInfoCompte;
  TEnregistrementExtension FEnregistrement;
  TParametresStockes* FParametres;
  QTemporaryDir FDossierTemporaire;
  QDir FDossier{FDossierTemporaire.path()};
  std::vector<kvo::TNetBase*> FBases;
  std::vector<kvo::TBaseXi*> FBasesXi;
};

}  // namespace kvotest
