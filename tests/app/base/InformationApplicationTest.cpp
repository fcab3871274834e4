#include "app/base/InformationApplication.h"
#include "app/base/PaysDistribution.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

using namespace kvo;

namespace {

TypeVersion Version(const char* ANom, uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  return TypeVersion::Creer(A, B, C, D, QString::fromUtf8(ANom));
}

TEST(InformationApplication, RegisteredAtStartAnswersTheProgramsVersion) {
  IPtr<IInformationApplication> info = GetInformationApplication();
  ASSERT_TRUE(info);
  ASSERT_TRUE(GetJournauxEvenements());
  const TypeVersion v = info->GetVersion();
  EXPECT_EQ(QString(v.NomApplication), "KVO");
  EXPECT_EQ(v.NoVersion, 16u);
  EXPECT_EQ(v.NoSousVersion, 0u);
  EXPECT_EQ(v.NoRelease, 3u);
  // Running the registration again keeps what is there.
  EnregistrerServicesInformationApplication();
  EXPECT_TRUE(MemeObjet(GetInformationApplication().get(), info.get()));
}

TEST(InformationApplication, NumeroVersionEnChaine) {
  IPtr<IInformationApplication> info = Create<TInformationApplication>();
  struct Cas {
    TypeVersion Version;
    int Niveau;
    const char* Libelle;
    const char* Attendu;
  } cas[] = {
      {Version("KVO", 14, 0, 2, 7), 4, "", "KVO 14.0.2.7"},
      {Version("KVO", 14, 0, 2, 7), 2, "", "KVO 14.0"},
      {Version("", 14, 0, 2, 7), 4, "", "14.0.2.7"},             // no name: numbers only
      {Version("", 14, 0, 2, 7), 3, "Tavrin", "Tavrin 14.0.2"},  // the forced label stands in
      {Version("KVO", 14, 0, 2, 7), 4, "Tavrin", "KVO 14.0.2.7"},
      {Version("KVO", 4294967295u, 0, 0, 1), 4, "", "KVO 4294967295.0.0.1"},  // unsigned
  };
  for (const Cas& c : cas)
    EXPECT_EQ(info->NumeroVersionEnChaine(c.Version, c.Niveau, QString::fromUtf8(c.Libelle)), c.Attendu)
        << c.Attendu;
}

TEST(InformationApplication, TheProductsNames) {
  IPtr<IInformationApplication> info = GetInformationApplication();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetNomProduit(), "KVO");
  EXPECT_EQ(info->GetNomApplication(), "KVO");
  EXPECT_EQ(info->GetNomKvoMessage(), "KVO");
  EXPECT_EQ(info->GetIDNomProduit(), "KVO");
  EXPECT_EQ(info->GetIDNomComposant(), "KVO");
  EXPECT_EQ(info->GetNomLogicielMajFtp(), "KVO");
  EXPECT_EQ(info->GetMillesime(), "2010");
  EXPECT_EQ(info->GetLangueMaj(), CodePaysDistribution());
}

TEST(JournauxEvenements, TheJournalsAreRegisteredAtStart) {
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  ASSERT_TRUE(j);
  // Nothing is written before the journals are created.
  j->EcrireEvenement("Base", "Anomalie", 1, "article 12", "Table ELEVES");
  EXPECT_EQ(j->NomFichierJournal(TypeGenreJournalEvenement::GJE_Windows), "");
}

}  // namespace
