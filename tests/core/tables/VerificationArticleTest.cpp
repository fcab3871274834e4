#include <gtest/gtest.h>

#include "core/tables/VerificationTables.h"

namespace kvo {
namespace {

TEST(VerificationArticleTest, ChainerErreurEtDetruireErreurFilleAppendsAndLetsGo) {
  struct TCas {
    const char* Avant;
    const char* Fille;  // nullptr: no child error
    const char* Apres;
  };
  const TCas cas[] = {
      {"", nullptr, ""},
      {"déjà", nullptr, "déjà"},
      {"", "Suppression article effectuée", "Suppression article effectuée"},
      {"Modification article effectuée", "Suppression article impossible",
       "Modification article effectuée\r\nSuppression article impossible"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Apres);
    QString texte = QString::fromUtf8(c.Avant);
    IPtr<IErreur> fille;
    if (c.Fille) fille = TErreur::Creer(QString::fromUtf8(c.Fille));
    IPtr<IErreur> temoin = fille;
    TVerificationArticle::ChainerErreurEtDetruireErreurFille(texte, fille);
    EXPECT_EQ(texte, QString::fromUtf8(c.Apres));
    EXPECT_FALSE(fille);
    // Only the caller's reference went: an error held elsewhere lives on.
    if (c.Fille) {
      ASSERT_TRUE(temoin);
      EXPECT_EQ(temoin->GetStrMessage(), QString::fromUtf8(c.Fille));
    }
  }
}

}  // namespace
}  // namespace kvo
