#include <gtest/gtest.h>

#include "data/shared/TableTav_Grade.h"
#include "data/shared/TableTav_ModaliteAffectation.h"
#include "data/shared/TableTav_ModaliteService.h"
#include "data/shared/TableTav_NatureSupport.h"
#include "data/shared/TableTav_Statut.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

template <class Xi>
struct TNomenclaturesPersonnel : ::testing::Test {
  using T = typename Xi::TTypeArticle;
  using E = decltype(T::OrigineCreation);

  T Article(const QString& ALibelle, E AOrigine = E{}) {
    T a = FTable->NouvelArticle();
    a.Libelle = ALibelle;
    a.OrigineCreation = AOrigine;
    return a;
  }
  // The built-ins as the stored table registers them at load: by origin,
  // else the article of that label takes the origin, else one is created.
  uint32_t GererPreExistant(E AOrigine, const QString& ALibelle) {
    if (uint32_t n = FTable->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) return n;
    uint32_t n = FTable->NumeroArticleDeLibelle(ALibelle);
    if (!n) return Creer(FTable.get(), Article(ALibelle, AOrigine));
    T a = FTable->Get(n);
    a.OrigineCreation = AOrigine;
    FTable->ModifierCS(n, a);
    return n;
  }
  std::vector<E> OriginesIntegrees() {
    std::vector<E> r;
    for (E o : ToutesLesValeurs<E>{})
      if (o != E{}) r.push_back(o);
    return r;
  }
  Owned<Xi> FTable{Xi::CreerTableIndexee()};
};
using TypesNomenclatures = ::testing::Types<TXiGrade, TXiModaliteAffectation, TXiModaliteService, TXiNatureSupport,
                                            TXiStatut>;
TYPED_TEST_SUITE(TNomenclaturesPersonnel, TypesNomenclatures);

TYPED_TEST(TNomenclaturesPersonnel, UnArticleParOrigineIntegree) {
  using E = typename TestFixture::E;
  auto& t = this->FTable;
  EXPECT_EQ(t->NouvelArticle().OrigineCreation, E{});
  // a user article holding a built-in label becomes that built-in article
  const uint32_t utilisateur = Creer(t.get(), this->Article("L1"));
  const uint32_t autre = Creer(t.get(), this->Article("Autre"));
  std::vector<uint32_t> integres;
  int i = 0;
  for (E o : this->OriginesIntegrees()) integres.push_back(this->GererPreExistant(o, QStringLiteral("L%1").arg(++i)));
  EXPECT_EQ(integres.front(), utilisateur);
  EXPECT_EQ(t->NombreArticles(), uint32_t(integres.size() + 1));
  // handled twice: nothing more
  std::size_t k = 0;
  for (E o : this->OriginesIntegrees()) {
    EXPECT_EQ(this->GererPreExistant(o, QStringLiteral("L%1").arg(k + 1)), integres[k]);
    ++k;
  }
  EXPECT_EQ(t->NombreArticles(), uint32_t(integres.size() + 1));
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(E{}), 0u);
  // a second article of a built-in origin, or of a used label, is refused
  EXPECT_EQ(t->CreerCS(this->Article("Neuf", this->OriginesIntegrees().back())), 0u);
  EXPECT_EQ(t->CreerCS(this->Article("l1")), 0u);
  for (uint32_t n : integres) {
    EXPECT_FALSE(t->EstModifiable(n));
    EXPECT_FALSE(t->EstSupprimable(n));
  }
  EXPECT_TRUE(t->EstModifiable(autre));
  EXPECT_TRUE(t->EstSupprimable(autre));
  EXPECT_TRUE(t->EstSupprimable(999));
  t->Vider();
  for (uint32_t n : integres) EXPECT_TRUE(t->EstSupprimable(n));
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(this->OriginesIntegrees().front()), 0u);
}

TEST(NomenclaturesPersonnel, LesStatutsIntegresEnTete) {
  using enum TypeOrigineCreationStatutProfesseur;
  Owned<TXiStatut> t(TXiStatut::CreerTableIndexee());
  auto statut = [&](const char* ALibelle, TypeOrigineCreationStatutProfesseur AOrigine, TypeStatutProfesseur AStatut) {
    TypeStatut s = t->NouvelArticle();
    s.Libelle = QString::fromUtf8(ALibelle);
    s.OrigineCreation = AOrigine;
    s.Statut = AStatut;
    return Creer(t.get(), s);
  };
  EXPECT_EQ(t->NouvelArticle().Statut, TypeStatutProfesseur::STP_Definitif);
  const uint32_t a = statut("A", OCST_Utilisateur, TypeStatutProfesseur::STP_Aucun);
  const uint32_t p = statut("Provisoire", OCST_Pre_Provisoire, TypeStatutProfesseur::STP_Provisoire);
  const uint32_t b = statut("B", OCST_Utilisateur, TypeStatutProfesseur::STP_Definitif);
  const uint32_t d = statut("Définitif", OCST_Pre_Definitif, TypeStatutProfesseur::STP_Definitif);
  EXPECT_EQ(t->FIndexParOrigineCreationEtLibelle->NumerosArticles(), (std::vector<uint32_t>{d, p, a, b}));
  EXPECT_EQ(t->FIndexParOrigineCreationEtStatut->NumerosArticles(), (std::vector<uint32_t>{d, p, b, a}));
  EXPECT_EQ(t->GetNumeroStatutDefinitif(), d);
}

}  // namespace
