#include "data/objects/RequetesVisuMessage.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

using G = TypeGenreIndividuMessage;

class RequetesVisuMessageTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  TRequetesVisuKVOMessage* V() { return B->FRequetesVisuKVOMessage; }
};

TEST_F(RequetesVisuMessageTest, RecipientsNames) {
  TypeCivilite c = B->FCivilite->NouvelArticle();
  c.Nom = QStringLiteral("Mme");
  const uint32_t mme = Creer(B->FCivilite, c);
  TypeResponsable r = B->FResponsable->NouvelArticle();
  r.Nom = QStringLiteral("Martin");
  r.Prenoms = QStringLiteral("Paul Louis");
  const uint32_t nr = Creer(B->FResponsable, r);
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(nr, G::GIM_Responsable, true, true), "Martin Paul Louis");  // no civility
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(nr, G::GIM_Responsable), "Martin");
  EXPECT_EQ(V()->PrenomIndividuNumeroEtGenre(nr, G::GIM_Responsable), "Paul Louis");

  TypeEleve e = B->FEleve->NouvelArticle();
  e.Nom = QStringLiteral("Petit");
  e.Prenom = QStringLiteral("Léo");
  const uint32_t ne = Creer(B->FEleve, e);
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(ne, G::GIM_Eleve, true, true), "Petit Léo");
  EXPECT_EQ(V()->CiviliteIndividuNumeroEtGenre(ne, G::GIM_Eleve), "");

  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Durand");
  p.Prenom = QStringLiteral("Anne");
  p.NumeroCivilite = mme;
  const uint32_t np = Creer(B->FProfesseur, p);
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(np, G::GIM_Professeur, true, true), "Mme Durand Anne");
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(np, G::GIM_Professeur, false, true), "Mme Durand");
  EXPECT_EQ(V()->NomPrenomIndividuNumeroEtGenre(np, G::GIM_Professeur), "Durand Anne");
  EXPECT_EQ(V()->CiviliteIndividuNumeroEtGenre(np, G::GIM_Professeur), "Mme");

  TypeInspecteurPedagogique i = B->FInspecteurPedagogique->NouvelArticle();
  i.Nom = QStringLiteral("Roux");
  i.NumeroCivilite = mme;
  const uint32_t ni = Creer(B->FInspecteurPedagogique, i);
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(ni, G::GIM_IPR, true, true), "Mme Roux");
  // Work-placement tutors: nothing in either layer; missing articles: empty.
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(np, G::GIM_MaitreDeStage, true, true), "");
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(999, G::GIM_Professeur, true, true), "");
  EXPECT_EQ(V()->NomIndividuNumeroEtGenre(999, G::GIM_PresidentConseil, true, true), "");
}

TEST_F(RequetesVisuMessageTest, TemplatesAndSentSMS) {
  TypeLettreType l = B->FLettreType->NouvelArticle();
  l.Libelle = QString();
  l.NumeroFichierExterne = 999;  // missing file
  const uint32_t nl = Creer(B->FLettreType, l);
  EXPECT_EQ(V()->LibelleLettreTypeNumero(nl, false), "");
  EXPECT_EQ(V()->LibelleLettreTypeNumero(nl, true), "Supprimé");
  EXPECT_EQ(V()->LibelleLettreTypeNumero(12345, true), "Supprimé");
  EXPECT_EQ(V()->NomFichierLettreTypeNumero(nl), "");
  EXPECT_EQ(V()->NomFichierFichierExterneNumero(0), "");

  TypeSMSEnvoye s = B->FSMSEnvoye->NouvelArticle();
  s.WQSMID = QStringLiteral("ID-42");
  s.TelDestinataire = QStringLiteral("0612345678");
  const uint32_t ns = Creer(B->FSMSEnvoye, s);
  EXPECT_EQ(V()->WQSMIDSMSEnvoyeNumero(ns), "ID-42");
  EXPECT_EQ(V()->TelephoneSMSEnvoyeNumero(ns), "0612345678");
  EXPECT_EQ(V()->LibelleSMSTypeNumero(ns + 50), "");
}

TEST_F(RequetesVisuMessageTest, CategoryTexts) {
  TypeLettreType l = B->FLettreType->NouvelArticle();
  l._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_Retenue);
  const uint32_t nl = Creer(B->FLettreType, l);
  TypeLettreEnvoyee e = B->FLettreEnvoyee->NouvelArticle();
  e._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_Punition);
  const uint32_t ne = Creer(B->FLettreEnvoyee, e);
  TypeSMSType s = B->FSMSType->NouvelArticle();
  s._Categorie = CategorieMessageEnEntier(TypeCategorieMessage::CM_MotDePasse);
  const uint32_t ns = Creer(B->FSMSType, s);
  EXPECT_EQ(V()->CategorieLettreTypeNumero(nl), "Retenue");
  EXPECT_EQ(V()->CategorieLettreEnvoyeeNumero(ne), "Récapitulatif");
  EXPECT_EQ(V()->CategorieSMSTypeNumero(ns), "Mot de passe");
  EXPECT_EQ(V()->CategorieLettreTypeNumero(0), "");
  EXPECT_EQ(V()->CategorieSMSTypeNumero(ns + 7), "");
}

// Only this product's tables know how the category is stored: a table of the
// common layer is refused even for a missing article.
TEST_F(RequetesVisuMessageTest, CategoryNeedsThisProductsTables) {
  Owned<TXiLettreType> lettres{Create<TXiLettreType>(B->FFichierExterne)};
  Owned<TRequetesVisuMessage> v{Create<TRequetesVisuMessage>(B->FFichierExterne, lettres.get(), B->FLettreEnvoyee,
                                                               B->FSMSType, B->FSMSEnvoye, B->FResponsable,
                                                               B->FInspecteurPedagogique, B->FCivilite)};
  EXPECT_THROW(v->CategorieLettreTypeNumero(1), EInvalidCast);
  EXPECT_EQ(v->CategorieSMSTypeNumero(1), "");
}

}  // namespace
}  // namespace kvo
