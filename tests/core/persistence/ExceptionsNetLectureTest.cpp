#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {
namespace {

struct TCasException {
  const char* Classe;
  std::function<std::unique_ptr<EExceptionNet>(const QString&)> Creer;
};

template <class E>
TCasException Cas(const char* AClasse) {
  return {AClasse, [](const QString& AMessage) { return std::unique_ptr<EExceptionNet>(new E(AMessage)); }};
}

const TCasException kFamille[] = {
    Cas<EExceptionNet>("EExceptionNet"),
    Cas<EExceptionAbandonUtilisateur>("EExceptionAbandonUtilisateur"),
    Cas<EExceptionDeserializationNetDonnee>("EExceptionDeserializationNetDonnee"),
    Cas<EExceptionLectureStream>("EExceptionLectureStream"),
    Cas<EExceptionLectureFichier>("EExceptionLectureFichier"),
    Cas<EExceptionFormatFichierInconnu>("EExceptionFormatFichierInconnu"),
    Cas<EExceptionFichierManquant>("EExceptionFichierManquant"),
    Cas<EExceptionLectureCommandesSurConversion>("EExceptionLectureCommandesSurConversion"),
    Cas<EExceptionSerializationNetDonnee>("EExceptionSerializationNetDonnee"),
    Cas<EExceptionEcritureFichier>("EExceptionEcritureFichier"),
    Cas<EExceptionEcritureFichierPhysique>("EExceptionEcritureFichierPhysique"),
    Cas<EExceptionEcritureDisqueNonPret>("EExceptionEcritureDisqueNonPret"),
    Cas<EExceptionEcritureCommande>("EExceptionEcritureCommande"),
    Cas<EExceptionSerialisationArticle>("EExceptionSerialisationArticle"),
    Cas<EExceptionDeserialisationArticle>("EExceptionDeserialisationArticle"),
    Cas<EExceptionVerrouillageFichier>("EExceptionVerrouillageFichier"),
    Cas<EExceptionControlePostLecture>("EExceptionControlePostLecture"),
    Cas<EExceptionArretServeurNecessaire>("EExceptionArretServeurNecessaire"),
    {"EExceptionAbandonLecture",
     [](const QString& AMessage) {
       return std::unique_ptr<EExceptionNet>(
           new EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AMessage, QStringLiteral("titre")));
     }},
    {"EExceptionAbandonPourRecuperationBackup",
     [](const QString& AMessage) {
       return std::unique_ptr<EExceptionNet>(
           new EExceptionAbandonPourRecuperationBackup(QStringLiteral("base.bak"), AMessage));
     }},
};

std::unique_ptr<Exception> AllerRetour(Exception* AException) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  f->SerialiserException(AException, TFSComplet::Instance());
  flux->SetPosition(0);
  std::unique_ptr<Exception> lue = f->DeserialiserException(TFSComplet::Instance());
  EXPECT_EQ(flux->Restant(), 0);
  return lue;
}

TEST(ExceptionsNetLectureTest, EveryClassReadsBackAsItselfWithItsMessage) {
  for (const TCasException& c : kFamille) {
    SCOPED_TRACE(c.Classe);
    std::unique_ptr<EExceptionNet> e = c.Creer(QStringLiteral("Erreur écriture article mode client/serveur"));
    ASSERT_EQ(e->ClassName(), QString::fromUtf8(c.Classe));
    std::unique_ptr<Exception> lue = AllerRetour(e.get());
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->ClassName(), QString::fromUtf8(c.Classe));
    EXPECT_NE(dynamic_cast<EExceptionNet*>(lue.get()), nullptr);
    EXPECT_EQ(lue->Message(), QStringLiteral("Erreur écriture article mode client/serveur"));
    // Raised again, it is caught by its own class.
    try {
      lue->Raise();
    } catch (const Exception& x) {
      EXPECT_EQ(&x.ClassType(), &e->ClassType());
    }
  }
}

TEST(ExceptionsNetLectureTest, TheCarriedTreeAndABareExceptionReadBack) {
  IPtr<IErreur> arbre = TErreur::Creer(QStringLiteral("Erreur de sérialisation NetDonnee TEST"));
  arbre->Add(TErreur::Creer(QStringLiteral("fille")).get());
  EExceptionSerializationNetDonnee e{IPtr<IResultat>(arbre)};
  std::unique_ptr<Exception> lue = AllerRetour(&e);
  auto* r = dynamic_cast<EExceptionSerializationNetDonnee*>(lue.get());
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->GetResultat());
  EXPECT_EQ(r->GetResultat()->GetStrMessage(), QStringLiteral("Erreur de sérialisation NetDonnee TEST"));
  ASSERT_EQ(r->GetResultat()->Fils().size(), 1u);
  EXPECT_EQ(r->GetResultat()->Fils().at(0)->GetStrMessage(), QStringLiteral("fille"));

  EExceptionLectureFichier nue;
  lue = AllerRetour(&nue);
  auto* n = dynamic_cast<EExceptionLectureFichier*>(lue.get());
  ASSERT_NE(n, nullptr);
  EXPECT_FALSE(n->GetResultat());
  EXPECT_TRUE(n->Message().isEmpty());
}

}  // namespace
}  // namespace kvo
