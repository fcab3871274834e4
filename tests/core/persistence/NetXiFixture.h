#pragma once
// A small stored base for the tests of stored tables, settings blocks and
// modification commands: one table of TypeArticleTest stored as "TEST"
// (39 bytes: ident, name, class, reference, kind, each article behind its
// marker), one settings block with a number and a text, and a base on disk
// whose control journalises or not as the test asks.
#include <QByteArray>
#include <QStringList>
#include <cstring>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Convertisseurs.h"
#include "core/rtl/LittleEndian.h"
#include "core/tables/BaseXi.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NetParametresBase.h"
#include "core/persistence/Persistable.h"
#include "core/persistence/NetXi.h"
#include "tests/core/tables/TableTest.h"

namespace kvotest {

inline constexpr int32_t kTailleArticleTest = 39;

class TNetXiArticleTest : public kvo::TNetXiMonoFichier {
  KVO_CLASS(TNetXiArticleTest, kvo::TNetXiMonoFichier)

 public:
  using kvo::TNetXiMonoFichier::TNetXiMonoFichier;

  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, kvo::IPtr<kvo::IErreur>& AErreur,
                            kvo::TypeNetCommande) override {
    AErreur = nullptr;
    auto* a = static_cast<TypeArticleTest*>(AXiArticle);
    const auto* o = reinterpret_cast<const uint8_t*>(ANetArticle.constData());
    a->Ident = kvo::GetLE<uint32_t>(o);
    std::memcpy(&a->Nom, o + 4, sizeof(a->Nom));
    a->NumeroClasse = kvo::GetLE<uint32_t>(o + 30);
    a->Reference = kvo::GetLE<uint32_t>(o + 34);
    a->Genre = TypeGenreTest(o[38]);
  }
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, kvo::IPtr<kvo::IErreur>& AErreur,
                          uint32_t, bool) override {
    AErreur = nullptr;
    const auto* a = static_cast<const TypeArticleTest*>(AXiArticle);
    ANetArticle.resize(kTailleArticleTest);
    auto* o = reinterpret_cast<uint8_t*>(ANetArticle.data());
    kvo::PutLE<uint32_t>(o, a->Ident);
    std::memcpy(o + 4, &a->Nom, sizeof(a->Nom));
    kvo::PutLE<uint32_t>(o + 30, a->NumeroClasse);
    kvo::PutLE<uint32_t>(o + 34, a->Reference);
    o[38] = uint8_t(a->Genre);
  }

 protected:
  void RemplirInfosArticle(kvo::TypeInfosArticle& AInfos) override {
    static_assert(sizeof(TypeArticleTest::Nom) == 26);
    AInfos.TailleNetArticle = kTailleArticleTest;
    AInfos.GestionCanaryArticle = true;
  }
};

class TBaseXiStockee : public kvo::TBaseXi {
  KVO_CLASS(TBaseXiStockee, kvo::TBaseXi)

 public:
  using kvo::TBaseXi::TBaseXi;
  TXiTest* Table() const { return kvo::TBaseXi::Table<TXiTest>(); }

 protected:
  void InstancierTables() override { AjouterTable(kvo::Create<TXiTest>()); }
};

class TSessionModifiable : public kvo::TNetSessionDeTravail {
  KVO_CLASS(TSessionModifiable, kvo::TNetSessionDeTravail)

 public:
  using kvo::TNetSessionDeTravail::TNetSessionDeTravail;
  bool SessionModifiable() override { return true; }
};

// Setter 1 is SetValeur; the text is not journalised.
class TParametresStockes : public kvo::TParametresBase {
  KVO_CLASS(TParametresStockes, kvo::TParametresBase)

 public:
  uint32_t FValeur = 0;
  QString FTexte;
  void Initialiser() override {}
  void SetValeur(uint32_t AValeur) {
    if (AValeur == FValeur) return;
    CheckInitTransaction();
    FValeur = AValeur;
    if (!GestionLocale()) NetModifier(1, {MakeCardinal(AValeur, QStringLiteral("Valeur"))}, false);
  }
  void TraiterCommandeModification(int32_t AIdentifiantMethode, kvo::TDictionnaireParametres* AParametres) override {
    if (AIdentifiantMethode == 1) SetValeur(AParametres->GetCardinal(QStringLiteral("Valeur")));
  }
};

// Name, number, guard, text.
class TNetParametresStockes : public kvo::TNetParametresBase {
  KVO_CLASS(TNetParametresStockes, kvo::TNetParametresBase)

 public:
  TNetParametresStockes(kvo::TNetBase* ANetBase, TParametresStockes* AParametres)
      : kvo::TNetParametresBase(ANetBase, QStringLiteral("TESTPARAM"), AParametres), FBloc(AParametres) {}
  void Ecrire(kvo::IFormatter* AFormatter) override {
    inherited::Ecrire(AFormatter);
    AFormatter->WriteCardinal(FBloc->FValeur);
    EcrireCanary(AFormatter);
    AFormatter->WriteString(FBloc->FTexte);
  }
  void Lire(kvo::IFormatter* AFormatter) override {
    inherited::Lire(AFormatter);
    uint32_t v = 0;
    if (AFormatter->ReadCardinal(v) < 0) throw kvo::EExceptionLectureFichier();
    LireCanary(AFormatter);
    QString t;
    if (AFormatter->ReadString(t) < 0) throw kvo::EExceptionLectureFichier();
    FBloc->FValeur = v;
    FBloc->FTexte = t;
  }

 private:
  TParametresStockes* FBloc;
};

// The control file of the test bases: suffix ".ctl", journalising at creation.
class TNetControleBaseTest : public kvo::TNetControleBase {
  KVO_CLASS(TNetControleBaseTest, kvo::TNetControleBase)

 public:
  using kvo::TNetControleBase::TNetControleBase;
  static kvo::TNetControleBase* CreateControleBase(kvo::TNetBase* ANetBase, kvo::TClass AFormatterClass) {
    return kvo::Create<TNetControleBaseTest>(ANetBase, QStringLiteral(".ctl"), AFormatterClass);
  }
};

// A single-file base with the test control file and a session that may be
// marked modified.
inline kvo::TNetBaseMonoFichier* CreerNetBaseTest(
    kvo::TBaseXi* ABaseXi, uint32_t ARang = 0,
    kvo::TCreateControleBase AControle = &TNetControleBaseTest::CreateControleBase) {
  return kvo::Create<kvo::TNetBaseMonoFichier>(ARang, ABaseXi, kvo::TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                               AControle,
                                               &kvo::CreerSessionDeTravail<TSessionModifiable>);
}

// A loaded base: its table "TEST", its block "TESTPARAM" under "PARAMBASE",
// the control's journalising as asked, and the commands file over FFichier.
struct TBaseStockee {
  explicit TBaseStockee(bool ASauverModifications,
                        kvo::TCreateControleBase AControle = &TNetControleBaseTest::CreateControleBase)
      : TBaseStockee(ASauverModifications, nullptr, AControle) {}
  // ABaseXi: the database object the base takes over, which holds a TXiTest
  // table; nil for a TBaseXiStockee.
  TBaseStockee(bool ASauverModifications, kvo::TBaseXi* ABaseXi,
               kvo::TCreateControleBase AControle = &TNetControleBaseTest::CreateControleBase) {
    // Tests that finalise the program's singletons may have dropped the
    // commit mode registered at start-up: without it no command is built.
    kvo::InitialiserModule_ModeCommitApplication();
    FBaseXi = ABaseXi ? ABaseXi : kvo::Create<TBaseXiStockee>(0u);
    FNetBase = CreerNetBaseTest(FBaseXi, 0, AControle);
    kvo::TNetControleBase* controle = FNetBase->ControleBase();
    controle->SetSauverModifications(ASauverModifications);
    controle->SetFlux(FFichier.get());
    FNetBase->ActiverEtatBase(kvo::TypeEtatBase::ebBaseChargee);
    FNetXi = static_cast<TNetXiArticleTest*>(FNetBase->AjouterNetXiMF(&kvo::CreerNetXi<TNetXiArticleTest>,
                                                                      &TXiTest::StaticClass(), QStringLiteral("TEST")));
    FParametres = kvo::Create<TParametresStockes>();
    auto* unite = kvo::Create<kvo::TNetDonneeParametresBase>(FNetBase);
    FNetBase->DeclarerNetDonneeParametresBase(unite);
    FNetParametres = kvo::Create<TNetParametresStockes>(FNetBase, FParametres);
    unite->AjouterNetParametresBase(FNetParametres);
    FContexte = kvo::Create<kvo::TContexteSerialisation>();
    for (int32_t i = 0; i < controle->GetNombreDonnees(); ++i)
      FContexte->SetObjetConnu(controle->GetNetDonnee(i)->NomDonnee(), controle->GetNetDonnee(i));
  }
  ~TBaseStockee() {
    FNetBase->Free();
    FParametres->Free();
    FBaseXi->Free();
  }
  TXiTest* Table() const { return FBaseXi->Table<TXiTest>(); }

  kvo::Owned<kvo::TMemoryStream> FFichier{kvo::Create<kvo::TMemoryStream>()};
  kvo::TBaseXi* FBaseXi;
  kvo::TNetBaseMonoFichier* FNetBase;
  TNetXiArticleTest* FNetXi;
  TParametresStockes* FParametres;
  TNetParametresStockes* FNetParametres;
  kvo::IPtr<kvo::IContexteSerialisation> FContexte;
};

// The commands queued on a transaction of a test base.
inline const std::vector<kvo::TCommandeModification*>& CommandesEnAttente(const kvo::IPtr<kvo::ITransactionBase>& ATransaction) {
  return dynamic_cast<kvo::TNetTransaction&>(*ATransaction).CommandesAPropager();
}

inline QByteArray DepuisHex(const char* AHex) { return QByteArray::fromHex(QByteArray(AHex).replace(' ', "")); }

}  // namespace kvotest
