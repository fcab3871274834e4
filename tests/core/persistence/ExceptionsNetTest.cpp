#include "core/persistence/ExceptionsNet.h"

#include <gtest/gtest.h>

#include <functional>

namespace kvo {
namespace {

struct CasException {
  const char* Nom;
  const char* Parent;
  std::function<void(const QString&)> Lever;
};

template <class E>
CasException Cas(const char* ANom, const char* AParent) {
  return {ANom, AParent, [](const QString& AMessage) { throw E(AMessage); }};
}

TEST(ExceptionsNetTest, EveryClassOfTheFamilyCarriesItsText) {
  const CasException cas[] = {
      Cas<EExceptionNet>("EExceptionNet", "EResultat"),
      Cas<EExceptionAbandonUtilisateur>("EExceptionAbandonUtilisateur", "EExceptionNet"),
      Cas<EExceptionDeserializationNetDonnee>("EExceptionDeserializationNetDonnee", "EExceptionNet"),
      Cas<EExceptionLectureStream>("EExceptionLectureStream", "EExceptionNet"),
      Cas<EExceptionLectureFichier>("EExceptionLectureFichier", "EExceptionNet"),
      Cas<EExceptionFormatFichierInconnu>("EExceptionFormatFichierInconnu", "EExceptionNet"),
      Cas<EExceptionFichierManquant>("EExceptionFichierManquant", "EExceptionNet"),
      Cas<EExceptionLectureCommandesSurConversion>("EExceptionLectureCommandesSurConversion", "EExceptionNet"),
      Cas<EExceptionSerializationNetDonnee>("EExceptionSerializationNetDonnee", "EExceptionNet"),
      Cas<EExceptionEcritureFichier>("EExceptionEcritureFichier", "EExceptionNet"),
      Cas<EExceptionEcritureFichierPhysique>("EExceptionEcritureFichierPhysique", "EExceptionEcritureFichier"),
      Cas<EExceptionEcritureDisqueNonPret>("EExceptionEcritureDisqueNonPret", "EExceptionEcritureFichier"),
      Cas<EExceptionEcritureCommande>("EExceptionEcritureCommande", "EExceptionNet"),
      Cas<EExceptionSerialisationArticle>("EExceptionSerialisationArticle", "EExceptionNet"),
      Cas<EExceptionDeserialisationArticle>("EExceptionDeserialisationArticle", "EExceptionNet"),
      Cas<EExceptionVerrouillageFichier>("EExceptionVerrouillageFichier", "EExceptionNet"),
      Cas<EExceptionControlePostLecture>("EExceptionControlePostLecture", "EExceptionNet"),
      Cas<EExceptionArretServeurNecessaire>("EExceptionArretServeurNecessaire", "EExceptionNet"),
      {"EExceptionAbandonLecture", "EExceptionNet",
       [](const QString& m) { throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, m); }},
      {"EExceptionAbandonPourRecuperationBackup", "EExceptionNet",
       [](const QString& m) { throw EExceptionAbandonPourRecuperationBackup(QStringLiteral("b.kvo"), m); }},
  };
  const QString texte = QStringLiteral("Canary non vérifié (décalage ?)");
  for (const CasException& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Lever(texte);
      ADD_FAILURE() << "nothing raised";
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(e.ClassName(), QString::fromLatin1(c.Nom));
      EXPECT_EQ(QString::fromLatin1(e.ClassType().Parent()->Nom()), QString::fromLatin1(c.Parent));
      EXPECT_TRUE(e.InheritsFrom(EResultat::StaticClass()));
      EXPECT_EQ(e.Message(), texte);
      // the text travels as an error, so a catcher that shows the result shows it
      IPtr<IResultat> r = const_cast<EExceptionNet&>(e).GetResultat();
      ASSERT_TRUE(r);
      EXPECT_TRUE(r->GetEstUneErreur());
      EXPECT_EQ(r->GetStrMessage(), texte);
      // a copy keeps its class
      std::unique_ptr<Exception> copie = e.Clone();
      EXPECT_EQ(copie->ClassName(), QString::fromLatin1(c.Nom));
    }
  }
}

TEST(ExceptionsNetTest, BareOrCarryingATree) {
  EExceptionLectureFichier nu;
  EXPECT_TRUE(nu.Message().isEmpty());
  EXPECT_FALSE(nu.GetResultat());

  IPtr<IErreur> arbre;
  AjouterSousErreur(TErreur::Creer(QStringLiteral("Article 3")).get(), arbre, QStringLiteral("Erreur lecture base"));
  EExceptionEcritureFichier e{IPtr<IResultat>(arbre)};
  EXPECT_EQ(e.Message(), QStringLiteral("Erreur lecture base"));
  EXPECT_EQ(e.GetResultat()->NombreFils(), 1);
}

TEST(ExceptionsNetTest, AbandonCarriesCauseTitleAndBackup) {
  EExceptionAbandonLecture a(TypeCauseAbandonLecture::CommandeSurConversion, QStringLiteral("La base n'est pas correctement compactée."),
                             QStringLiteral("Ouverture impossible"));
  EXPECT_EQ(a.Cause(), TypeCauseAbandonLecture::CommandeSurConversion);
  EXPECT_EQ(a.Titre(), QStringLiteral("Ouverture impossible"));
  a.SetTitre(QStringLiteral("Autre"));
  EXPECT_EQ(a.Titre(), QStringLiteral("Autre"));
  std::unique_ptr<Exception> copie = a.Clone();
  EXPECT_EQ(dynamic_cast<EExceptionAbandonLecture&>(*copie).Cause(), TypeCauseAbandonLecture::CommandeSurConversion);

  EExceptionAbandonPourRecuperationBackup b(QStringLiteral("base_CMD.bak"));
  EXPECT_EQ(b.NomFichierBackup(), QStringLiteral("base_CMD.bak"));
  EXPECT_EQ(EnumTraits<TypeCauseAbandonLecture>::Nom(TypeCauseAbandonLecture::ResterSilencieux), "ResterSilencieux");
}

}  // namespace
}  // namespace kvo
