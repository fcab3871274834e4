#include "core/objects/ParametresBase.h"

#include <gtest/gtest.h>

#include "core/objects/RamasseMiettes.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {
namespace {

class TPublisherTest : public TPublisherParametresBase {
  KVO_CLASS(TPublisherTest, TPublisherParametresBase)

 public:
  bool NotificationsInhibees() override { return false; }
};

// Keeps every command it is given, as the stored side would queue it.
class TPersistanceFactice : public TObjetInterfacable, public IPersistanceParametresBase {
  KVO_CLASS(TPersistanceFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IPersistanceParametresBase)

 public:
  TPersistanceFactice() : TObjetInterfacable(true) {}
  void CheckInitTransaction() override { ++Sauvegardes; }
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture) override {
    Methodes.push_back(AIdentifiantMethode);
    EXPECT_FALSE(AForcerEcriture);
    Owned<TDictionnaireParametres> d(Create<TDictionnaireParametres>());
    for (TCustomParametre* p : AParametres) d->AjouterParametre(p);
    Commandes.push_back(std::move(d));
  }
  bool GestionLocale() override { return Locale; }
  int32_t GetRangBase() override { return 0; }
  QString GetNomFichier() override { return QStringLiteral("test.kvo"); }
  bool NetBaseEstChargee() override { return true; }

  int Sauvegardes = 0;
  bool Locale = false;
  std::vector<int32_t> Methodes;
  std::vector<Owned<TDictionnaireParametres>> Commandes;
};

struct TypeGroupe {
  uint32_t Accueil = 0;   // "AC"
  QString Entete;         // "HE"
  double Pente = 0;       // "PE"
};

// A block with one single-value setter (0) and one group setter (1) whose
// two copies are told apart by the discriminant "CS".
class TParametresEssai : public TParametresBase {
  KVO_CLASS(TParametresEssai, TParametresBase)

 public:
  TParametresEssai() = default;
  void Initialiser() override {
    FNombre = 1;
    FGroupes[0] = FGroupes[1] = TypeGroupe{};
  }

  uint32_t Nombre() const { return FNombre; }
  const TypeGroupe& Groupe(int ACopie) const { return FGroupes[ACopie]; }

  void SetNombre(uint32_t AValeur) {
    if (AValeur == FNombre) return;
    CheckInitTransaction();
    FNombre = AValeur;
    if (!GestionLocale()) NetModifier(0, {MakeCardinal(AValeur)}, false);
    NotifierModification(QStringLiteral("Nombre"));
  }

  void SetGroupe(uint32_t ACopie, const TypeGroupe& AValeur) {
    const TypeGroupe& actuel = FGroupes[ACopie];
    TCustomParametres parametres(4);
    int32_t compte = 0;
    AddParametre(parametres, compte, MakeCardinal(ACopie, QStringLiteral("CS")));
    if (AValeur.Accueil != actuel.Accueil) AddParametre(parametres, compte, MakeCardinal(AValeur.Accueil, QStringLiteral("AC")));
    if (AValeur.Entete != actuel.Entete) AddParametre(parametres, compte, MakeChaine(AValeur.Entete, QStringLiteral("HE")));
    if (AValeur.Pente != actuel.Pente) AddParametre(parametres, compte, MakeReel(AValeur.Pente, QStringLiteral("PE")));
    if (compte == 1) return;
    parametres.resize(std::size_t(compte));
    CheckInitTransaction();
    FGroupes[ACopie] = AValeur;
    if (!GestionLocale()) NetModifier(1, parametres, false);
    NotifierModification(QStringLiteral("Groupe"));
  }

  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override {
    switch (AIdentifiantMethode) {
      case 0:
        SetNombre(AParametres->GetCardinal(QString()));
        break;
      case 1: {
        const uint32_t copie = AParametres->GetCardinal(QStringLiteral("CS"));
        TypeGroupe g = FGroupes[copie];
        AParametres->TryGetCardinal(QStringLiteral("AC"), g.Accueil);
        AParametres->TryGetChaine(QStringLiteral("HE"), g.Entete);
        AParametres->TryGetReal(QStringLiteral("PE"), g.Pente);
        SetGroupe(copie, g);
        break;
      }
      default:
        break;
    }
  }

 protected:
  ~TParametresEssai() override = default;

 private:
  uint32_t FNombre = 1;
  TypeGroupe FGroupes[2];
};

struct ParametresBaseTest : ::testing::Test {
  Owned<TPublisherTest> Publisher{Create<TPublisherTest>()};
  Owned<TParametresEssai> Bloc{Create<TParametresEssai>()};
  TPersistanceFactice* Persistance = Create<TPersistanceFactice>();
  IPtr<IPersistanceParametresBase> TenirPersistance{Persistance};
  std::vector<QStringList> Notifications;

  void SetUp() override {
    Bloc->Initialiser();
    Bloc->SetPublisher(Publisher.get());
    Bloc->SetPersistanceParametresBase(Persistance);
    Publisher->AbonnerATout(TypeCallbackNotification(this, &ParametresBaseTest::Recevoir));
  }
  void TearDown() override { TSingletonRamasseMiettes::Invoquer(); }
  void Recevoir(TPublisher*, const QStringList& AEvenement, void*) { Notifications.push_back(AEvenement); }
};

TEST_F(ParametresBaseTest, SetterBuildsACommandAndNotifies) {
  Bloc->SetNombre(7);
  EXPECT_EQ(Bloc->Nombre(), 7u);
  EXPECT_EQ(Persistance->Sauvegardes, 1);
  ASSERT_EQ(Persistance->Commandes.size(), 1u);
  EXPECT_EQ(Persistance->Methodes[0], 0);
  EXPECT_EQ(Persistance->Commandes[0]->GetCardinal(QString()), 7u);
  ASSERT_EQ(Notifications.size(), 1u);
  EXPECT_EQ(Notifications[0],
            (QStringList{"PARAMBASE", "TParametresEssai", "ApresModification", "Nombre"}));

  // The same value again: no backup, no command, no notification.
  Bloc->SetNombre(7);
  EXPECT_EQ(Persistance->Sauvegardes, 1);
  EXPECT_EQ(Persistance->Commandes.size(), 1u);
  EXPECT_EQ(Notifications.size(), 1u);
}

TEST_F(ParametresBaseTest, LocalHandlingBuildsNoCommand) {
  Persistance->Locale = true;
  Bloc->SetNombre(3);
  EXPECT_EQ(Bloc->Nombre(), 3u);
  EXPECT_EQ(Persistance->Sauvegardes, 1);
  EXPECT_TRUE(Persistance->Commandes.empty());

  // Without a persistence at all, the block manages alone.
  Bloc->SetPersistanceParametresBase(nullptr);
  EXPECT_TRUE(Bloc->GestionLocale());
  Bloc->SetNombre(4);
  EXPECT_EQ(Bloc->Nombre(), 4u);
  EXPECT_EQ(Notifications.size(), 2u);
}

TEST_F(ParametresBaseTest, GroupSetterSendsOnlyChangedFields) {
  TypeGroupe g = Bloc->Groupe(1);
  Bloc->SetGroupe(1, g);  // only the discriminant: nothing happens
  EXPECT_EQ(Persistance->Sauvegardes, 0);
  EXPECT_TRUE(Persistance->Commandes.empty());
  EXPECT_TRUE(Notifications.empty());

  g.Entete = QStringLiteral("Lundi");
  Bloc->SetGroupe(1, g);
  ASSERT_EQ(Persistance->Commandes.size(), 1u);
  TDictionnaireParametres* cmd = Persistance->Commandes[0].get();
  EXPECT_EQ(cmd->NombreCouples(), 2);
  EXPECT_EQ(cmd->GetCardinal(QStringLiteral("CS")), 1u);
  EXPECT_EQ(cmd->GetChaine(QStringLiteral("HE")), "Lundi");
  EXPECT_EQ(cmd->GetParametre(QStringLiteral("AC")), nullptr);
}

TEST_F(ParametresBaseTest, ReplayWithPartialNames) {
  TypeGroupe g;
  g.Accueil = 5;
  g.Entete = QStringLiteral("avant");
  g.Pente = 0.5;
  Bloc->SetGroupe(0, g);

  // A command naming only "PE" changes only that field of copy 0.
  Owned<TDictionnaireParametres> d(Create<TDictionnaireParametres>());
  d->AjouterParametre(TParametresBase::MakeCardinal(0, QStringLiteral("CS")));
  d->AjouterParametre(TParametresBase::MakeReel(2.0, QStringLiteral("PE")));
  Bloc->TraiterCommandeModification(1, d.get());
  EXPECT_EQ(Bloc->Groupe(0).Accueil, 5u);
  EXPECT_EQ(Bloc->Groupe(0).Entete, "avant");
  EXPECT_EQ(Bloc->Groupe(0).Pente, 2.0);
  EXPECT_EQ(Bloc->Groupe(1).Pente, 0.0);

  // A command of the single-value setter replays through the same setter,
  // and one built by a block replays on another block.
  Bloc->SetNombre(9);
  Owned<TParametresEssai> autre(Create<TParametresEssai>());
  autre->Initialiser();
  autre->TraiterCommandeModification(0, Persistance->Commandes.back().get());
  EXPECT_EQ(autre->Nombre(), 9u);
  autre->TraiterCommandeModification(42, d.get());  // unknown numbers are ignored

  // A missing name for a Get, a value of another type.
  Owned<TDictionnaireParametres> vide(Create<TDictionnaireParametres>());
  EXPECT_THROW(autre->TraiterCommandeModification(0, vide.get()), EExceptionLectureFichier);
  Owned<TDictionnaireParametres> mauvais(Create<TDictionnaireParametres>());
  mauvais->AjouterParametre(TParametresBase::MakeChaine(QStringLiteral("9")));
  EXPECT_THROW(autre->TraiterCommandeModification(0, mauvais.get()), EInvalidCast);
  EXPECT_EQ(autre->Nombre(), 9u);
}

TEST_F(ParametresBaseTest, ParameterClassesDeclaredAtCreation) {
  for (const char* nom : {"TPARAMETREBOOLEEN", "TPARAMETREDOMAINE", "TPARAMETREINT64"}) {
    IPtr<IMetaInfo> m;
    TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom), m);
    EXPECT_TRUE(Supports<IInstanciateurParametre>(m)) << nom;
  }
  TCustomParametres trois(1);
  int32_t compte = 0;
  TParametresBase::AddParametre(trois, compte, nullptr);
  EXPECT_EQ(compte, 1);
  EXPECT_THROW(TParametresBase::AddParametre(trois, compte, nullptr), ERangeError);
}

}  // namespace
}  // namespace kvo
