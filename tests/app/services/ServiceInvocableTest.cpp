#include "app/services/ServiceInvocable.h"
#include "app/services/ServiceKVO.h"
#include "app/services/ServiceTavrin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/persistence/NetBaseTrans.h"
#include "core/persistence/ResultatsBase.h"
#include "core/tables/ExceptionsXi.h"
#include "tests/app/services/ServiceEssai.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;
using namespace kvotest;

namespace {

int GServicesDetruits = 0;

// Registers a local proxy under a GUID with a mask; may fail after it.
class TServiceMasque : public TServicesBaseTransactionnel {
  KVO_CLASS(TServiceMasque, TServicesBaseTransactionnel)

 public:
  TServiceMasque(TListeProxiesServicesInvocables* AListe, TGUID AService, uint32_t AMasque, bool AEchouer = false)
      : TServicesBaseTransactionnel(AListe, nullptr), FService(AService), FMasque(AMasque), FEchouer(AEchouer) {}
  void DefinirProxies() override {
    RecenserProxy(IPtr<IProxyServiceInvocable>(Create<TProxyServiceLocal>()).get(), FService, FMasque);
    if (FEchouer) throw Exception(QStringLiteral("échec de la déclaration"));
  }

 protected:
  ~TServiceMasque() override { ++GServicesDetruits; }

 private:
  TGUID FService;
  uint32_t FMasque;
  bool FEchouer;
};

TGUID Guid(uint8_t ADernier) {
  TGUID g{};
  g.D4[7] = ADernier;
  return g;
}

struct ServiceInvocable : ::testing::Test {
  void SetUp() override { GServicesDetruits = 0; }
  Owned<TListeProxiesServicesInvocables> Liste{Create<TListeProxiesServicesInvocables>()};
};

}  // namespace

TEST_F(ServiceInvocable, ProxiesAreFoundByGuidAndFilteredByTheirMask) {
  const struct {
    uint8_t Service;
    uint32_t Masque;
  } services[] = {{1, TServiceKVO::Visibilite}, {2, TServiceTavrin::Visibilite}, {3, cVisibiliteServicesUtilisateurs},
                  {4, cVisibiliteLocale}};
  static_assert(TServiceKVO::Visibilite == 2 && TServiceTavrin::Visibilite == 10);
  for (const auto& s : services) Create<TServiceMasque>(Liste.get(), Guid(s.Service), s.Masque);
  Create<TServiceGestionProxies>(Liste.get());
  auto visibles = [&](uint32_t ATypeDeClient) {
    std::vector<int> r;
    for (const auto& p : Liste->TableauProxies(int32_t(ATypeDeClient)))
      r.push_back(p->GetService() == IServiceGestionProxies::IID ? 0 : p->GetService().D4[7]);
    std::sort(r.begin(), r.end());
    return r;
  };
  EXPECT_EQ(visibles(2), (std::vector<int>{1, 2}));
  EXPECT_EQ(visibles(10), (std::vector<int>{1, 2}));
  EXPECT_EQ(visibles(8), (std::vector<int>{2}));
  EXPECT_EQ(visibles(16), (std::vector<int>{3}));
  EXPECT_EQ(visibles(0x80000000u), (std::vector<int>{0, 4}));
  EXPECT_EQ(visibles(0xFFFFFFFFu), (std::vector<int>{0, 1, 2, 3, 4}));

  // the management service lists the same, itself included
  IPtr<IInterface> s;
  Liste->GetService(IServiceGestionProxies::IID, s);
  EXPECT_EQ(As<IServiceGestionProxies>(s)->TableauProxies(0xFFFFFFFFu).size(), 5u);
  EXPECT_EQ(MessageDe([&] { Liste->GetService(Guid(9), s); }),
            QStringLiteral("Service non recensé {00000000-0000-0000-0000-000000000009}"));
}

TEST_F(ServiceInvocable, ADetachedServiceLivesAsLongAsItsProxy) {
  TServiceMasque* premier = Create<TServiceMasque>(Liste.get(), Guid(1), 2u);
  IPtr<IInterface> s;
  Liste->GetService(Guid(1), s);
  EXPECT_TRUE(MemeObjet(s.get(), static_cast<IAvecConteneur*>(premier)));
  s = nullptr;
  // the same GUID: the second replaces the first, which goes with its proxy
  Create<TServiceMasque>(Liste.get(), Guid(1), 2u);
  EXPECT_EQ(GServicesDetruits, 1);
  EXPECT_EQ(Liste->NombreProxies(), 1);
  Create<TServiceMasque>(Liste.get(), Guid(2), 2u);
  Liste->Vider();
  EXPECT_EQ(GServicesDetruits, 3);
}

TEST_F(ServiceInvocable, ARaisingDeclarationAbortsTheConstruction) {
  Create<TServiceMasque>(Liste.get(), Guid(1), 2u);
  EXPECT_EQ(MessageDe([&] { Create<TServiceMasque>(Liste.get(), Guid(2), 2u, true); }),
            QStringLiteral("échec de la déclaration"));
  // freed once, and what it registered taken back; the other stays
  EXPECT_EQ(GServicesDetruits, 1);
  EXPECT_FALSE(Liste->ProxyRecense(Guid(2)));
  EXPECT_TRUE(Liste->ProxyRecense(Guid(1)));
}

TEST_F(ServiceInvocable, SpecialAuthorisationsAreTestedBitByBit) {
  const struct {
    uint32_t Autorisations;
    bool ConsultTemporaire, ModeExclusif;
  } cas[] = {{4, true, false}, {12, true, true}, {8, false, true}, {10, false, true}, {2, false, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnConsultTemporaire(c.Autorisations), c.ConsultTemporaire)
        << c.Autorisations;
    EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnModeExclusif(c.Autorisations), c.ModeExclusif) << c.Autorisations;
  }
}

namespace {
// Its article "Défaut" may be neither changed nor deleted.
class TXiAvecDefaut : public TXiTest {
  KVO_CLASS(TXiAvecDefaut, TXiTest)

 public:
  uint32_t FDefaut = 0;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FDefaut; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FDefaut; }
};
}  // namespace

TEST_F(ServiceInvocable, CheckingAnArticleBeforeAChange) {
  Owned<TXiAvecDefaut> t(Create<TXiAvecDefaut>());
  const uint32_t libre = t->CreerArticle(Article(QStringLiteral("Libre")));
  t->FDefaut = t->CreerArticle(Article(QStringLiteral("Défaut")));
  TServiceMasque* s = Create<TServiceMasque>(Liste.get(), Guid(1), 2u);
  for (auto verifier : {&TServicesBase::VerifierModifiable, &TServicesBase::VerifierSupprimable}) {
    EXPECT_NO_THROW((s->*verifier)(t.get(), libre));
    EXPECT_THROW((s->*verifier)(t.get(), 0), EExceptionArticleInexistant);
    EXPECT_THROW((s->*verifier)(t.get(), 999), EExceptionArticleInexistant);
    try {
      (s->*verifier)(t.get(), t->FDefaut);
      ADD_FAILURE() << "no exception";
    } catch (const EResultat& e) {
      auto* r = dynamic_cast<TResultatBaseArticleParDefaut*>(const_cast<EResultat&>(e).GetResultat().get());
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->TableXi(), t.get());
    }
  }
}

namespace {
// Writes two articles, then fails when asked.
class TServiceEcrivain : public TServicesBaseTransactionnel {
  KVO_CLASS(TServiceEcrivain, TServicesBaseTransactionnel)

 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void DefinirProxies() override {
    RecenserProxy(IPtr<IProxyServiceInvocable>(Create<TProxyServiceLocal>()).get(), Guid(7), 2u);
  }
  void Ecrire(const QString& ANom, bool AEchouer) {
    EnTransaction([&] {
      TXiTest* t = FBaseXi->Table<TXiTest>();
      EXPECT_NE(0u, t->CreerCS(Article(ANom + QStringLiteral(" 1"))));
      EXPECT_NE(0u, t->CreerCS(Article(ANom + QStringLiteral(" 2"))));
      if (AEchouer) throw Exception(QStringLiteral("refus"));
    });
  }

 protected:
  ~TServiceEcrivain() override = default;
};
}  // namespace

TEST_F(ServiceInvocable, AFailedTransactionalOperationLeavesTablesAndCommandsAsBefore) {
  TBaseStockee b(true);
  auto* s = Create<TServiceEcrivain>(Liste.get(), b.FBaseXi);
  // alone: nothing written
  EXPECT_EQ(MessageDe([&] { s->Ecrire(QStringLiteral("A"), true); }), QStringLiteral("refus"));
  EXPECT_EQ(b.Table()->NombreArticles(), 0u);

  // nested in an open transaction, after an inner commit
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  s->Ecrire(QStringLiteral("B"), false);
  const std::size_t commandes = CommandesEnAttente(externe).size();
  EXPECT_EQ(commandes, 2u);
  EXPECT_EQ(MessageDe([&] { s->Ecrire(QStringLiteral("C"), true); }), QStringLiteral("refus"));
  EXPECT_EQ(b.Table()->NombreArticles(), 2u);
  EXPECT_EQ(CommandesEnAttente(externe).size(), commandes);
  externe->Rollback();
  EXPECT_EQ(b.Table()->NombreArticles(), 0u);
}
