#pragma once
// A small database object shared by the tests of the database object, of the
// list of open bases and of the verification: two tables, the first of which
// refers to the second, one settings block and one query object.
#include <QStringList>

#include "core/objects/ObjetInterfacable.h"
#include "core/tables/BaseXi.h"
#include "core/persistence/NetBaseTrans.h"
#include "tests/core/tables/TableTest.h"

namespace kvotest {

// Created before the table it refers to.
class TXiPremiere : public kvo::TXiClientServeur<TypeArticleTest> {
  KVO_CLASS(TXiPremiere, kvo::TXiClientServeur<TypeArticleTest>)

 public:
  kvo::TBaseXi* FBase = nullptr;
  void InitialiserReferencement() override;
};

class TXiDerniere : public TXiTest {
  KVO_CLASS(TXiDerniere, TXiTest)

 public:
  TXiDerniere() : TXiTest(false) {}
};

class TParametresTest : public kvo::TParametresBase {
  KVO_CLASS(TParametresTest, kvo::TParametresBase)

 public:
  void Initialiser() override {}
  void TraiterCommandeModification(int32_t, kvo::TDictionnaireParametres*) override {}
};

class TBaseXiTest : public kvo::TBaseXi {
  KVO_CLASS(TBaseXiTest, kvo::TBaseXi)

 public:
  using kvo::TBaseXi::TBaseXi;
  TXiPremiere* Premiere() const { return Table<TXiPremiere>(); }
  TXiDerniere* Derniere() const { return Table<TXiDerniere>(); }

 protected:
  void InstancierParametresBase() override { AjouterParametresBase(kvo::Create<TParametresTest>()); }
  void InstancierTables() override {
    TXiPremiere* p = kvo::Create<TXiPremiere>();
    p->FBase = this;
    AjouterTable(p);
    AjouterTable(kvo::Create<TXiDerniere>());
  }
  void InstancierRequetes() override { AjouterRequete(kvo::Create<kvo::TRequetesVisu>()); }
};

inline void TXiPremiere::InitialiserReferencement() {
  DeclarerReference(QStringLiteral("Reference"), FBase->Table<TXiDerniere>(), true);
}

// A transactional base whose simulation flag the test sets.
class TBaseTransTest : public kvo::TObjetInterfacable, public kvo::IBaseTrans {
  KVO_CLASS(TBaseTransTest, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IBaseTrans)

 public:
  TBaseTransTest() : kvo::TObjetInterfacable(false) {}
  bool FSimulation = false;
  kvo::IPtr<kvo::ITransactionBase> CreerTransaction(bool) override { return {}; }
  bool EnSimulation() override { return FSimulation; }
};

// Records the notifications it hears.
class TEcouteur : public kvo::TObject {
  KVO_CLASS(TEcouteur, kvo::TObject)

 public:
  void Recevoir(kvo::TPublisher*, const QStringList& AEvenement, void*) { Recus << AEvenement.join(u'/'); }
  kvo::TypeCallbackNotification Callback() { return {this, &TEcouteur::Recevoir}; }
  QStringList Recus;
};

}  // namespace kvotest
