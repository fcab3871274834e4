#include "core/tables/VerificationTables.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "core/rtl/Finally.h"
#include "tests/core/tables/BaseXiFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOptionVerification;

namespace {

// --- texts

TEST(ChaineVerificationTest, StrOptionsVerification) {
  struct Cas {
    TypeOptionsVerification Options;
    QString Texte;
  };
  const Cas cas[] = {
      {{}, "[]"},
      {{OV_ArretSurErreur}, "[OV_ArretSurErreur]"},
      {{OV_AvecCorrection, OV_AvecTrace, OV_AvecMessage}, "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage}, "[OV_AvecCorrection..OV_ArretSurErreur,OV_AvecMessage]"},
      {{OV_AvecCorrection, OV_AvecMessage}, "[OV_AvecCorrection,OV_AvecMessage]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_AvecMessage, OV_InvocationManuelle},
       "[OV_AvecCorrection..OV_InvocationManuelle]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), c.Texte);
}

// --- the generic verifiable

// A child that records the options it receives and may fail or stop.
class TEnfantTest : public TCustomVerifiable {
  KVO_CLASS(TEnfantTest, TCustomVerifiable)

 public:
  TEnfantTest(bool AEchec, bool AStopper) : TCustomVerifiable(false), FEchec(AEchec), FStopper(AStopper) {}
  void Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override {
    ++Appels;
    Recues = AOptions->FOptionsVerification;
    AErreur = FEchec ? TErreur::Creer("échec") : nullptr;
    if (FStopper) AOptions->FStopperVerifications = true;
  }
  int Appels = 0;
  TypeOptionsVerification Recues;

 private:
  bool FEchec, FStopper;
};

struct TVerifiableFixture {
  Owned<TCustomVerifiable> Parent{Create<TCustomVerifiable>(true)};
  TEnfantTest* Enfants[3];
  TVerifiableFixture(bool AEchec1, bool AStopper1) {
    Enfants[0] = Create<TEnfantTest>(false, false);
    Enfants[1] = Create<TEnfantTest>(AEchec1, AStopper1);
    Enfants[2] = Create<TEnfantTest>(false, false);
    for (TEnfantTest* e : Enfants) Parent->Add(e);
  }
  IPtr<IErreur> Verifier(TypeOptionsVerification AOptions, bool* AStop = nullptr) {
    Owned<TOptionsVerification> o(Create<TOptionsVerification>(AOptions, false));
    IPtr<IErreur> erreur;
    Parent->Verifier(o.get(), erreur);
    if (AStop) *AStop = o->FStopperVerifications;
    return erreur;
  }
};

TEST(CustomVerifiableTest, IntersectionDesOptions) {
  TVerifiableFixture f(false, false);
  EXPECT_EQ(f.Parent->Add(nullptr), -1);
  // Default options: correction, trace, message.
  EXPECT_FALSE(f.Verifier({OV_AvecCorrection, OV_ArretSurErreur}));
  EXPECT_EQ(f.Enfants[2]->Recues, TypeOptionsVerification{OV_AvecCorrection});
  // Nothing shared: nothing verified.
  f.Verifier({OV_ArretSurErreur, OV_InvocationManuelle});
  EXPECT_EQ(f.Enfants[0]->Appels, 1);
  // Options propagate to the children.
  f.Parent->DesactiverOptionsVerification({OV_AvecCorrection});
  EXPECT_FALSE(f.Enfants[1]->GetOptionsVerification().Contient(OV_AvecCorrection));
}

TEST(CustomVerifiableTest, ErreurArretEtDesactivation) {
  {
    TVerifiableFixture f(true, false);
    IPtr<IErreur> e = f.Verifier({OV_AvecMessage});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), "TCustomVerifiable.Verifier");
    EXPECT_EQ(f.Enfants[2]->Appels, 1);  // the walk goes on past the error
    EXPECT_FALSE(f.Parent->GetVerificationActive());
    EXPECT_FALSE(f.Verifier({OV_AvecMessage}));  // switched off: nothing
    EXPECT_EQ(f.Enfants[0]->Appels, 1);
  }
  {
    TVerifiableFixture f(true, false);
    f.Parent->ActiverOptionsVerification({OV_ArretSurErreur});
    EXPECT_TRUE(f.Verifier({OV_AvecMessage, OV_ArretSurErreur}));
    EXPECT_EQ(f.Enfants[2]->Appels, 0);
  }
  {
    TVerifiableFixture f(false, true);
    bool stop = false;
    EXPECT_FALSE(f.Verifier({OV_AvecMessage}, &stop));
    EXPECT_TRUE(stop);  // handed back to the caller
    EXPECT_EQ(f.Enfants[2]->Appels, 0);
    EXPECT_TRUE(f.Parent->GetVerificationActive());
  }
}

// --- rules on a table

// Fails on articles whose name starts with "x"; counts its calls.
class TRegleNomX : public TVerificationArticle {
  KVO_CLASS(TRegleNomX, TVerificationArticle)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>& AErreur) override {
    ++Tests;
    Vus.push_back(NumeroArticleCourant());
    if (Nom(Article<TypeArticleTest>()).startsWith(u'x')) GenerationErreurStandard("Nom en x", 0, AErreur);
  }
  int Tests = 0;
  std::vector<uint32_t> Vus;
};

class TRegleSuppressionX : public TVerificationArticleCorrectionSuppression {
  KVO_CLASS(TRegleSuppressionX, TVerificationArticleCorrectionSuppression)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>& AErreur) override {
    if (Nom(Article<TypeArticleTest>()).startsWith(u'x')) AErreur = TErreur::Creer("x");
  }
};

// Raises the reference by one per correction until it reaches 2; refuses
// to repair an article whose name is "irreparable".
class TRegleReference : public TVerificationArticleCorrectionModificationAvecNumero {
  KVO_CLASS(TRegleReference, TVerificationArticleCorrectionModificationAvecNumero)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>& AErreur) override {
    if (Article<TypeArticleTest>().Reference < 2) AErreur = TErreur::Creer("Référence < 2");
  }
  bool CorrigerArticle(void* AArticle, uint32_t) override {
    auto* a = static_cast<TypeArticleTest*>(AArticle);
    if (Nom(*a) == "irreparable") return false;
    ++a->Reference;
    return true;
  }
};

class TRegleQuiLeve : public TVerificationArticle {
  KVO_CLASS(TRegleQuiLeve, TVerificationArticle)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>&) override {
    if (NumeroArticleCourant() == 2) throw EListError("boum");
  }
};

class TRegleSansFin : public TVerificationArticleCorrectionModification {
  KVO_CLASS(TRegleSansFin, TVerificationArticleCorrectionModification)

 public:
  void Tester(TOptionsVerificationArticle*, IPtr<IErreur>& AErreur) override { AErreur = TErreur::Creer("toujours"); }
  void CorrigerArticle(void*) override { ++Corrections; }
  int Corrections = 0;
};

class TIgnorerNumero2 : public TIgnorerVerificationArticle {
  KVO_CLASS(TIgnorerNumero2, TIgnorerVerificationArticle)

 public:
  bool EstAIgnorer(uint32_t ANumero, const void*) override { return ANumero == 2; }
};

class VerificateurTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "xb", "c", "xd"}) EXPECT_NE(0u, FBase->Derniere()->CreerArticle(Article(n)));
  }
  TXiDerniere* Table() const { return FBase->Derniere(); }
  IPtr<IErreur> Verifier(TVerificateurTable* AVerificateur, TypeOptionsVerification AOptions) {
    Owned<TOptionsVerification> o(Create<TOptionsVerification>(AOptions, false));
    IPtr<IErreur> erreur;
    AVerificateur->Verifier(o.get(), erreur);
    return erreur;
  }
  Owned<TBaseXiTest> FBase{Create<TBaseXiTest>(0u)};
  Owned<TVerificateurTable> FVerif{Create<TVerificateurTable>(FBase.get(), true, FBase->Derniere())};
};

TEST_F(VerificateurTableTest, SansCorrectionLesMessagesSontGardesEtLesArticlesIntacts) {
  TRegleNomX* r = Create<TRegleNomX>();
  FVerif->AjouterVerificationArticle(r);
  EXPECT_EQ(FVerif->GetClassXi(), "TXiDerniere");
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecMessage});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(),
            "Nom en x (Table TXiDerniere ArticleNumero 2)\r\nNom en x (Table TXiDerniere ArticleNumero 4)");
  EXPECT_EQ(r->Vus, (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Table()->NombreArticles(), 4u);
  // An error switches the table verifier off until it is switched on again.
  EXPECT_FALSE(FVerif->GetVerificationActive());
  EXPECT_FALSE(Verifier(FVerif.get(), {OV_AvecMessage}));
  EXPECT_EQ(r->Tests, 4);
  FVerif->SetVerificationActive(true);
  EXPECT_TRUE(Verifier(FVerif.get(), {OV_AvecMessage}));
}

TEST_F(VerificateurTableTest, ArretSurErreurTermineLaTable) {
  TRegleNomX* r = Create<TRegleNomX>();
  FVerif->AjouterVerificationArticle(r);
  FVerif->ActiverOptionsVerification({OV_ArretSurErreur});
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecMessage, OV_ArretSurErreur});
  ASSERT_TRUE(e);
  EXPECT_EQ(r->Vus, (std::vector<uint32_t>{1, 2}));
}

TEST_F(VerificateurTableTest, UneSuppressionTermineLesReglesDeLArticle) {
  TRegleNomX* apres = Create<TRegleNomX>();
  FVerif->AjouterVerificationArticle(Create<TRegleSuppressionX>());
  FVerif->AjouterVerificationArticle(apres);
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecCorrection});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "x\r\nSuppression article effectuée\r\nx\r\nSuppression article effectuée");
  EXPECT_EQ(Table()->NombreArticles(), 2u);
  EXPECT_EQ(apres->Vus, (std::vector<uint32_t>{1, 3}));  // the walk went on with the next numbers
}

TEST_F(VerificateurTableTest, BoucleDeCorrectionParModification) {
  Table()->ModifierArticle(3, Article("irreparable", 0, 0));
  FVerif->AjouterVerificationArticle(Create<TRegleReference>());
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecCorrection});
  ASSERT_TRUE(e);
  // Tested, corrected and tested again until cured.
  for (uint32_t n : {1u, 2u, 4u}) EXPECT_EQ(Table()->Get(n).Reference, 2u);
  // Not repairable: deleted.
  EXPECT_FALSE(Table()->Existe(3));
  EXPECT_EQ(e->GetStrMessage().count("Modification article effectuée"), 6);
  EXPECT_EQ(e->GetStrMessage().count("Suppression article effectuée"), 1);
}

TEST_F(VerificateurTableTest, UneCorrectionSansEffetNeBouclePasSansFin) {
  TRegleSansFin* r = Create<TRegleSansFin>();
  IPtr<IErreur> e;
  FVerif->AjouterVerificationArticle(r);
  e = Verifier(FVerif.get(), {OV_AvecCorrection});
  ASSERT_TRUE(e);
  EXPECT_EQ(r->Corrections, 4 * TVerificationArticle::cNombreMaxCorrections);
}

TEST_F(VerificateurTableTest, UneExceptionDUneRegleEstNoteeEtLaVerificationContinue) {
  TRegleNomX* r = Create<TRegleNomX>();
  FVerif->AjouterVerificationArticle(Create<TRegleQuiLeve>());
  FVerif->AjouterVerificationArticle(r);
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecMessage});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(),
            "Exception = boum\r\nNom en x (Table TXiDerniere ArticleNumero 2)\r\n"
            "Nom en x (Table TXiDerniere ArticleNumero 4)");
  EXPECT_EQ(r->Vus, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST_F(VerificateurTableTest, FiltreEtEnleverEtUnitaire) {
  TRegleNomX* r = Create<TRegleNomX>();
  r->SetIgnorerVerificationArticle(IPtr<IIgnorerVerificationArticle>(Create<TIgnorerNumero2>()).get());
  FVerif->AjouterVerificationArticle(r);
  IPtr<IErreur> e = Verifier(FVerif.get(), {OV_AvecMessage});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "Nom en x (Table TXiDerniere ArticleNumero 4)");

  FVerif->AjouterVerificationArticle(Create<TRegleSuppressionX>());
  FVerif->EnleverVerificationArticle(TVerificationArticle::StaticClass());  // the first one that derives
  EXPECT_EQ(FVerif->NombreVerificationsArticles(), 1);

  TVerificateurTable::VerifierUnitaire(FBase.get(), Table(), e, Create<TRegleSuppressionX>(), {OV_AvecCorrection});
  ASSERT_TRUE(e);
  EXPECT_EQ(Table()->NombreArticles(), 2u);
}

// --- a base

class TVerificateurBaseTest : public TVerificateurBase {
  KVO_CLASS(TVerificateurBaseTest, TVerificateurBase)

 public:
  using TVerificateurBase::TVerificateurBase;
  TRegleNomX* Regles[2] = {};

 protected:
  void CreerVerificateursTables() override {
    TXiClientServeur_* tables[] = {FBaseXi->TableDeRang(0), FBaseXi->TableDeRang(1)};
    for (int i = 0; i < 2; ++i) {
      TVerificateurTable* v = Create<TVerificateurTable>(FBaseXi, true, tables[i]);
      Regles[i] = Create<TRegleNomX>();
      v->AjouterVerificationArticle(Regles[i]);
      AjouterVerificateurTable(v);
    }
  }
};

class VerificateurBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "xb"}) {
      EXPECT_NE(0u, FBase->Premiere()->CreerArticle(Article(n)));
      EXPECT_NE(0u, FBase->Derniere()->CreerArticle(Article(n)));
    }
    // Whatever the program start left in the queue would interrupt an idle walk.
    ViderFile();
  }
  void TearDown() override { ViderFile(); }
  static void ViderFile() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  IPtr<IErreur> Verifier(TypeOptionsVerification AOptions) {
    IPtr<IErreur> erreur;
    FVerif->SetVerificationActive(true);
    for (TXiClientServeur_* t : FBase->Tables()) FVerif->GetVerificateurTable(t)->SetVerificationActive(true);
    Owned<TOptionsVerification> o(Create<TOptionsVerification>(AOptions, false));
    FVerif->Verifier(o.get(), erreur);
    return erreur;
  }
  Owned<TBaseXiTest> FBase{Create<TBaseXiTest>(0u)};
  Owned<TVerificateurBaseTest> FVerif{Create<TVerificateurBaseTest>(FBase.get())};
  QObject FRecepteur;
};

TEST_F(VerificateurBaseTest, ToutesLesTablesEtCourantRestaure) {
  FBase->Premiere()->AccederParNumero(1);
  IPtr<IErreur> e = Verifier({OV_AvecMessage});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "TVerificateurBase.Verifier : Erreur de vérification");
  EXPECT_EQ(e->NombreFils(), 2);
  EXPECT_EQ(FBase->Premiere()->NumeroArticleCourant(), 1u);
  EXPECT_FALSE(FVerif->GetVerificationActive());
}

TEST_F(VerificateurBaseTest, ArretSurErreurTermineLaBase) {
  FVerif->ActiverOptionsVerification({OV_ArretSurErreur});
  EXPECT_TRUE(Verifier({OV_AvecMessage, OV_ArretSurErreur}));
  EXPECT_EQ(FVerif->Regles[0]->Tests, 2);
  EXPECT_EQ(FVerif->Regles[1]->Tests, 0);
}

TEST_F(VerificateurBaseTest, UneSaisieEnAttenteInterromptLaVerificationAuRepos) {
  ViderFile();
  EXPECT_FALSE(MessagesEnAttente());
  QCoreApplication::postEvent(&FRecepteur, new QEvent(QEvent::KeyPress));
  EXPECT_TRUE(MessagesEnAttente());
  // Idle: stops after the first table; nothing was handled meanwhile.
  Verifier({OV_AvecMessage});
  EXPECT_EQ(FVerif->Regles[0]->Tests, 2);
  EXPECT_EQ(FVerif->Regles[1]->Tests, 0);
  EXPECT_TRUE(MessagesEnAttente());
  // Asked for by the user (or correcting): every table.
  FVerif->ActiverOptionsVerification({OV_InvocationManuelle});
  Verifier({OV_AvecMessage, OV_InvocationManuelle});
  EXPECT_EQ(FVerif->Regles[1]->Tests, 2);
  Verifier({OV_AvecMessage, OV_AvecCorrection});
  EXPECT_EQ(FVerif->Regles[1]->Tests, 4);
  ViderFile();
  EXPECT_FALSE(MessagesEnAttente());
}

// --- the idle service

class TEcouteurErreurs : public TObject {
  KVO_CLASS(TEcouteurErreurs, TObject)

 public:
  void Erreur(IVerifiable*, IErreur* AErreur) { Messages << AErreur->GetStrMessage(); }
  QStringList Messages;
};

TEST_F(VerificateurBaseTest, ServiceDesVerifiables) {
  Owned<TEcouteurErreurs> ecouteur(Create<TEcouteurErreurs>());
  auto& evt = GestionnaireEvenementsServices()->Event<TErreurVerificationEvent>();
  evt.Add({ecouteur.get(), &TEcouteurErreurs::Erreur});
  const TypeOptionsVerification avant = TSingletonVerifiables::GetOptionsVerification();
  TSingletonVerifiables::SetOptionsVerification({OV_AvecMessage, OV_AvecTrace});
  Owned<TObjetInterfacable> pasVerifiable(Create<TObjetInterfacable>(false));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(pasVerifiable.get()));
  ASSERT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(FVerif.get())));
  auto fin = Finally([&] {
    TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(FVerif.get()));
    TSingletonVerifiables::SetOptionsVerification(avant);
    evt.Remove({ecouteur.get(), &TEcouteurErreurs::Erreur});
  });

  ViderFile();
  IPtr<IErreur> e = TSingletonVerifiables::Invoquer();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "TServiceVerifiables.Verifier");
  EXPECT_EQ(ecouteur->Messages, QStringList{"TServiceVerifiables.Verifier"});
  EXPECT_EQ(FVerif->Regles[1]->Tests, 2);
  // The base verifier switched itself off: the next pass is silent.
  EXPECT_FALSE(TSingletonVerifiables::Invoquer());
  EXPECT_EQ(FVerif->Regles[0]->Tests, 2);

  // Options reach every registered verifiable.
  TSingletonVerifiables::DesactiverOptionsVerification({OV_AvecCorrection});
  EXPECT_FALSE(FVerif->GetOptionsVerification().Contient(OV_AvecCorrection));
}

}  // namespace
