#include "domain/appbase/AProposBase.h"

#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "core/persistence/NetBase.h"
#include "core/persistence/NetControleBase.h"
#include "domain/facades/ServiceKVO_ParametresConfiguration.h"
#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxService.h"

KVO_FAUX_SERVICE(TFauxConfigurationAPropos, IServiceParametresConfiguration)

using namespace kvo;
using namespace kvotest;

namespace {

class TSessionAPropos : public TNetSessionDeTravail {
  KVO_CLASS(TSessionAPropos, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SessionModifiable() override { return true; }
};

class TControleAPropos : public TNetControleBase {
  KVO_CLASS(TControleAPropos, TNetControleBase)

 public:
  explicit TControleAPropos(TNetBase* ANetBase) : TNetControleBase(ANetBase, QStringLiteral(".kvo"), nullptr) {
    FSauverModifications = false;
  }
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TClass) { return Create<TControleAPropos>(ANetBase); }
};

TEST(AProposBaseTest, TheSizeLineCountsStartedKilobytes) {
  DefinirTraduction("AProposKo", "Ko");
  const std::vector<std::pair<int64_t, QString>> cas = {
      {0, "0"}, {1023, "1023"}, {1024, "2 Ko"}, {2047, "2 Ko"}, {2048, "3 Ko"}, {5LL << 30, "5242881 Ko"}};
  for (const auto& [taille, texte] : cas) EXPECT_EQ(TexteTailleFichierAPropos(taille), texte) << taille;
  DefinirTraduction("AProposKo", "");
}

class AProposCommentaireTest : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    Base.reset(Create<TNetBase>(0, nullptr, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                &TControleAPropos::CreateControleBase, &CreerSessionDeTravail<TSessionAPropos>));
    Session = Supports<ISessionDeTravail>(static_cast<IInterface*>(Base.get()));
    CommentaireAProposMemorise().clear();
  }
  void TearDown() override {
    Session = nullptr;
    Base.reset();
    CommentaireAProposMemorise().clear();
    TEssaiFacade::TearDown();
  }
  Owned<TNetBase> Base;
  IPtr<ISessionDeTravail> Session;
};

TEST_F(AProposCommentaireTest, TheBaseIsMarkedModifiedOnlyOnceTheCommentWasWritten) {
  QString erreur;
  // no service: refused, nothing marked
  EXPECT_FALSE(EnregistrerCommentaireBase("Emploi du temps 2026", Session.get(), erreur));
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_FALSE(Base->GetEstModifiee());

  TFauxConfigurationAPropos* faux = EnregistrerFaux<TFauxConfigurationAPropos>(Liste());
  faux->FReponse = TypeReponseFaux::Exception;
  EXPECT_FALSE(EnregistrerCommentaireBase("Emploi du temps 2026", Session.get(), erreur));
  EXPECT_FALSE(Base->GetEstModifiee());
  EXPECT_TRUE(CommentaireAProposMemorise().isEmpty());

  faux->FReponse = TypeReponseFaux::Normale;
  faux->FAppels.clear();
  EXPECT_TRUE(EnregistrerCommentaireBase("Emploi du temps 2026", Session.get(), erreur));
  EXPECT_EQ(faux->FAppels, QStringList{"ModifierCommentaireBase(\"Emploi du temps 2026\")"});
  EXPECT_TRUE(Base->GetEstModifiee());
  EXPECT_EQ(CommentaireAProposMemorise(), "Emploi du temps 2026");
}

TEST_F(AProposCommentaireTest, TheBaseFaceReadsTheCommentOfTheCurrentBase) {
  B->FParametresConfiguration->FCommentaireBase = "Notes";
  EXPECT_EQ(LireInfosAProposBase(TypeInfoAPropos::AProposBaseEnMemoire).Commentaire, "Notes");
  BaseOuverte(false);
  EXPECT_EQ(LireInfosAProposBase(TypeInfoAPropos::AProposBase).Commentaire, "");
}

}  // namespace
