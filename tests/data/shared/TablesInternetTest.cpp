#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/DateTime.h"
#include "data/shared/TableTav_InternetEvenement.h"
#include "data/shared/TableTav_InternetListeReponse.h"
#include "data/shared/TableTav_InternetRelationRepasAliment.h"
#include "data/shared/TableTav_StatsPageInternet.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TMenus {
  TMenus() { Relations->InitialiserReferencement(); }
  Owned<TXiInternetAliment> Aliments{TXiInternetAliment::CreerTableIndexee()};
  Owned<TXiInternetRepas> Repas{TXiInternetRepas::CreerTableIndexee()};
  Owned<TXiInternetRelationRepasAliment> Relations{
      TXiInternetRelationRepasAliment::CreerTableIndexee(Aliments.get(), Repas.get())};
  uint32_t Aliment(const char* ANom) { return Creer(Aliments, TypeInternetAliment{0, ANom, TypeGenrePlat::Dessert}); }
  uint32_t UnRepas(TDateTime ADate) { return Creer(Repas, TypeInternetRepas{0, ADate, "", false}); }
  uint32_t Lier(uint32_t ARepas, uint32_t AAliment) {
    return Creer(Relations, TypeInternetRelationRepasAliment{0, ARepas, AAliment});
  }
};

}  // namespace

TEST(TablesMenus, FoodsAndMealsAreUniqueByNameAndDate) {
  TMenus m;
  const uint32_t tarte = m.Aliment("Tarte");
  EXPECT_EQ(m.Aliment("TARTE"), 0u);
  EXPECT_EQ(m.Aliments->NumeroArticleDeNom(Type_ChaineCourte100("tarte")), tarte);
  const TDateTime jour = EncodeDate(2011, 9, 5);
  const uint32_t midi = m.UnRepas(jour + EncodeTime(12, 0, 0, 0));
  const uint32_t soir = m.UnRepas(jour + EncodeTime(19, 0, 0, 0));
  EXPECT_NE(midi * soir, 0u);
  EXPECT_EQ(m.UnRepas(jour + EncodeTime(12, 0, 0, 0)), 0u);
  EXPECT_EQ(m.Repas->NumeroArticleDeDate(jour), 0u);  // the day alone finds neither
  EXPECT_EQ(m.Repas->NumeroArticleDeDate(jour + EncodeTime(19, 0, 0, 0)), soir);
  // Dates within 1E-12 of their magnitude are the same key.
  const double d = (jour + EncodeTime(12, 0, 0, 0)).Value;
  EXPECT_EQ(m.UnRepas(TDateTime{d + d * 1e-13}), 0u);
  EXPECT_EQ(m.Repas->NumeroArticleDeDate(TDateTime{d - d * 1e-13}), midi);
  EXPECT_NE(m.UnRepas(TDateTime{d + d * 1e-10}), 0u);
}

TEST(TablesMenus, CompositionOfMeals) {
  TMenus m;
  const uint32_t a1 = m.Aliment("Pain"), a2 = m.Aliment("Riz"), a3 = m.Aliment("Pomme");
  const TDateTime jour = EncodeDate(2011, 9, 5);
  const uint32_t r1 = m.UnRepas(jour), r2 = m.UnRepas(jour + 1), r3 = m.UnRepas(jour + 2);
  const uint32_t l1 = m.Lier(r1, a3), l2 = m.Lier(r1, a1), l3 = m.Lier(r3, a1);
  EXPECT_EQ(m.Lier(r1, a3), 0u);  // a food once in a meal
  EXPECT_THROW(m.Lier(r1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(m.Lier(99, a1), EExceptionReferencementInvalide);
  EXPECT_EQ(m.Relations->NombreArticles(), 3u);  // refused before anything changed
  EXPECT_EQ(m.Relations->NumeroArticleDInternetRepasEtInternetAliment(r1, a1), l2);
  EXPECT_EQ(m.Relations->NumeroArticleDInternetRepasEtInternetAliment(r2, a1), 0u);
  EXPECT_EQ(m.Relations->NumerosArticlesDInternetRepasNumero(r1), (std::vector<uint32_t>{l2, l1}));
  EXPECT_EQ(m.Relations->NumerosArticlesDInternetAlimentNumero(a1), (std::vector<uint32_t>{l2, l3}));
  EXPECT_EQ(m.Relations->NumerosInternetAlimentsDInternetRepasNumero(r1), (std::vector<uint32_t>{a1, a3}));
  EXPECT_EQ(m.Relations->NumerosInternetRepasDInternetAlimentNumero(a1), (std::vector<uint32_t>{r1, r3}));
  // A meal without foods, followed in the index by another meal's relations.
  EXPECT_TRUE(m.Relations->NumerosInternetAlimentsDInternetRepasNumero(r2).empty());
  EXPECT_TRUE(m.Relations->NumerosInternetRepasDInternetAlimentNumero(a2).empty());
  // A meal goes only once its relations are gone.
  EXPECT_THROW(m.Repas->DetruireCS(r1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(m.Aliments->DetruireCS(a3), EExceptionReferencementArticleSurSuppression);
  m.Relations->DetruireCS(l1);
  m.Relations->DetruireCS(l2);
  m.Repas->DetruireCS(r1);
  EXPECT_FALSE(m.Repas->Existe(r1));
}

TEST(TablesInternet, EventsByStartDateAndDefaults) {
  Owned<TXiInternetEvenement> t(TXiInternetEvenement::CreerTableIndexee());
  const TypeInternetEvenement nouveau = t->NouvelArticle();
  EXPECT_EQ(nouveau.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut() & 0xFF, 0xFF);
  EXPECT_EQ((TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut() >> 8) & 0xFF, 160);
  EXPECT_EQ((TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut() >> 16) & 0xFF, 172);
  EXPECT_EQ(TXiInternetEvenement::GetTitreConseilDeClasseParDefaut(), "Conseil de classe");
  auto creer = [&](double ADebut, TypeGenreInternetEvenement AGenre) {
    TypeInternetEvenement e = t->NouvelArticle();
    e.DateDeDebut = TDateTime{ADebut};
    e.Genre = AGenre;
    e.ListePublics.Inclure(TypeGenreInternetPublic::InternetPublic_Parent);
    return Creer(t, e);
  };
  using enum TypeGenreInternetEvenement;
  creer(10, GIE_Autres);
  creer(5, GIE_ConseilDeClasse);
  creer(10, GIE_ConseilDeClasse);
  creer(5, GIE_Autres);
  EXPECT_EQ(t->IndexParDateDeDebut()->NumerosArticles(), (std::vector<uint32_t>{2, 4, 1, 3}));
  EXPECT_EQ(t->IndexParGenreEtDateDeDebut()->NumerosArticles(), (std::vector<uint32_t>{4, 1, 2, 3}));
}

TEST(TablesInternet, AnswersOfAnEnumeration) {
  Owned<TXiInternetEnumere> enumeres(TXiInternetEnumere::CreerTableIndexee());
  Owned<TXiInternetListeReponse> reponses(TXiInternetListeReponse::CreerTableIndexee(enumeres.get()));
  reponses->InitialiserReferencement();
  const uint32_t e = Creer(enumeres, TypeInternetEnumere{0, "Transport", false});
  const uint32_t autre = Creer(enumeres, TypeInternetEnumere{0, "Cantine", true});
  EXPECT_EQ(Creer(enumeres, TypeInternetEnumere{0, "TRANSPORT", false}), 0u);
  EXPECT_EQ(enumeres->NumeroArticleDeNom(Type_ChaineCourte20("cantine")), autre);
  const uint32_t velo = Creer(reponses, TypeInternetListeReponse{0, e, 2, "Vélo"});
  const uint32_t bus = Creer(reponses, TypeInternetListeReponse{0, e, 1, "Bus"});
  const uint32_t pied = Creer(reponses, TypeInternetListeReponse{0, e, 3, "À pied"});
  EXPECT_EQ(Creer(reponses, TypeInternetListeReponse{0, e, 4, "BUS"}), 0u);
  EXPECT_NE(Creer(reponses, TypeInternetListeReponse{0, autre, 1, "Bus"}), 0u);
  EXPECT_THROW(Creer(reponses, TypeInternetListeReponse{0, 0, 1, "x"}), EExceptionReferencementInvalide);
  EXPECT_EQ(reponses->NumerosArticlesDEnumereNumero(e), (std::vector<uint32_t>{pied, bus, velo}));
  EXPECT_EQ(reponses->IndexParEnumereEtRangAffiche()->TrouverNumeros(TypeInternetListeReponse{0, e, 0, {}}, 1),
            (std::vector<uint32_t>{bus, velo, pied}));
  EXPECT_EQ(reponses->NumeroArticleDEnumereEtTexte(e, Type_ChaineCourte30("vélo")), velo);
  EXPECT_EQ(reponses->NumeroArticleDEnumereEtTexte(autre, Type_ChaineCourte30("Vélo")), 0u);
  EXPECT_THROW(enumeres->DetruireCS(e), EExceptionReferencementArticleSurSuppression);
}

TEST(TablesInternet, PageStatisticsOnePerPageSpaceAndDay) {
  Owned<TXiStatsPageInternet> t(TXiStatsPageInternet::CreerTableIndexee());
  using enum TypeGenreOngletInternet;
  using enum TypeGenreEspace;
  const TDateTime jour = EncodeDate(2012, 1, 9);
  auto creer = [&](TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace) {
    return Creer(t, TypeStatsPageInternet{0, AOnglet, AEspace, jour, 1, 2, TDateTime{0.01}});
  };
  const uint32_t parent = creer(Onglet_Agenda, Espace_Parent);
  const uint32_t eleve = creer(Onglet_Agenda, Espace_Eleve);
  EXPECT_NE(parent * eleve, 0u);
  EXPECT_EQ(creer(Onglet_Agenda, Espace_Parent), 0u);
  EXPECT_EQ(t->NumeroArticleDOngletEspaceEtDate(Onglet_Agenda, Espace_Eleve, jour), eleve);
  EXPECT_EQ(t->NumeroArticleDOngletEspaceEtDate(Onglet_Menus, Espace_Eleve, jour), 0u);
}

// The stored ordinals of the byte enumerations.
TEST(TablesInternet, EnumerationOrdinals) {
  EXPECT_EQ(EnumTraits<TypeGenreOngletInternet>::Count, 55u);
  EXPECT_EQ(int(TypeGenreOngletInternet::Onglet_Agenda), 9);
  EXPECT_EQ(int(TypeGenreOngletInternet::_Onglet_Saisie_Notes_Groupe), 24);
  EXPECT_EQ(int(TypeGenreOngletInternet::Onglet_General_Options_Generales), 32);
  EXPECT_EQ(int(TypeGenreOngletInternet::Onglet_ConseilDeClasse), 41);
  EXPECT_EQ(int(TypeGenreOngletInternet::Onglet_Envoi_Email_Etablissement), 54);
  EXPECT_EQ(EnumTraits<TypeGenreEspace>::Count, 14u);
  EXPECT_EQ(int(TypeGenreEspace::Mobile_Eleve), 6);
  EXPECT_EQ(int(TypeGenreEspace::Espace_Etablissement), 13);
  EXPECT_EQ(int(TypeGenreInternetPublic::InternetPublic_Personnel), 7);
  EXPECT_EQ(int(TypeGenrePlat::Fromage), 5);
  EXPECT_EQ(sizeof(TypeListeInternetPublics), 1u);
}
