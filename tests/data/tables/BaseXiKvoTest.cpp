#include <gtest/gtest.h>

#include "tests/data/tables/BaseXiKvoFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;

// The whole base: the references by kind reach the resource tables the
// registry gives, and every resource a course names is held by it.
struct TBaseKvoTest : ::testing::Test {
  template <class Xi>
  Xi* T() {
    return Base->Table<Xi>();
  }
  // Unguarded, with the next ident, as a stored table loads its articles.
  template <class Xi>
  uint32_t Charger(Xi* ATable, typename Xi::TTypeArticle AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }

  Owned<TBaseXiKvoTest> Base{Create<TBaseXiKvoTest>()};
};

TEST_F(TBaseKvoTest, RegistreEtOrdreDesTables) {
  const auto genres = Base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessource>());
  EXPECT_EQ(genres, (std::vector<TXiClientServeur_*>{T<TXiProfesseur>(), T<TXiGroupe>(), T<TXiClasse>(),
                                                     T<TXiPartieDeClasse>(), T<TXiSalle>()}));
  const auto& ordre = Base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  EXPECT_LT(rang(T<TXiGroupe>()), rang(T<TXiClasse>()));
  EXPECT_LT(rang(T<TXiClasse>()), rang(T<TXiPartition>()));
  EXPECT_LT(rang(T<TXiPartition>()), rang(T<TXiPartieDeClasse>()));
  EXPECT_LT(rang(T<TXiPartieDeClasse>()), rang(T<TXiRelationGroupeComposante>()));
  EXPECT_LT(rang(T<TXiRelationClasseMatiere>()), rang(T<TXiRelationClasseMEF>()));
  EXPECT_LT(rang(T<TXiCours>()), rang(T<TXiRelationCoursRessource>()));
  EXPECT_LT(rang(T<TXiRelationClasseMEF>()), rang(T<TXiFamille>()));
  EXPECT_LT(rang(T<TXiEleve>()), rang(T<TXiRelationFamille>()));
  EXPECT_LT(rang(T<TXiFamille>()), rang(T<TXiSousFamille>()));
  EXPECT_LT(rang(T<TXiSousFamille>()), rang(T<TXiRelationFamille>()));
  EXPECT_LT(rang(T<TXiRelationFamille>()), rang(T<TXiDisponibilite>()));
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreFamille>()),
            (std::vector<TXiClientServeur_*>{nullptr, T<TXiMatiere>(), T<TXiProfesseur>(), T<TXiGroupe>(),
                                             T<TXiClasse>(), T<TXiSalle>(), T<TXiCours>(), T<TXiEleve>()}));
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessourceEx>()),
            (std::vector<TXiClientServeur_*>{T<TXiProfesseur>(), T<TXiGroupe>(), T<TXiClasse>(),
                                             T<TXiPartieDeClasse>(), T<TXiSalle>(), T<TXiEleve>(),
                                             T<TXiResponsable>()}));
}

TEST_F(TBaseKvoTest, LesRessourcesDUnCoursSontRetenues) {
  // built-in articles as the stored tables register them
  TypeAlternance a = T<TXiAlternance>()->NouvelArticle();
  a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
  T<TXiAlternance>()->AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Charger(T<TXiAlternance>(), a));
  T<TXiMatiere>()->SetNumeroArticleVide(Charger(T<TXiMatiere>(), T<TXiMatiere>()->NouvelArticle()));
  TypeMatiere m = T<TXiMatiere>()->NouvelArticle();
  m.Code = QStringLiteral("MATHS");
  const uint32_t maths = Charger(T<TXiMatiere>(), m);
  TypeModalite mo = T<TXiModalite>()->NouvelArticle();
  mo.Code = QStringLiteral("CG");
  T<TXiModalite>()->SetNumeroCG(Charger(T<TXiModalite>(), mo));
  T<TXiPonderation>()->SetNumeroPonderationNeutre(Charger(T<TXiPonderation>(), TypePonderation{0, 1, 1, false}));
  TypeProfesseur p = T<TXiProfesseur>()->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  const uint32_t prof = Charger(T<TXiProfesseur>(), p);
  T<TXiProfesseur>()->SetNumeroArticleVide(prof);
  TypeSalle s = T<TXiSalle>()->NouvelArticle();
  s.Nom = QStringLiteral("101");
  const uint32_t salle = Charger(T<TXiSalle>(), s);
  TypeEtablissementBase e = T<TXiEtablissementBase>()->NouvelArticle();
  Charger(T<TXiEtablissementBase>(), e);
  // a class, a part generated for a subject, a group of the class
  TypeClasse c = T<TXiClasse>()->NouvelArticle();
  EXPECT_EQ(c.NumeroProfPrincipal, prof);
  c.Nom = QStringLiteral("6A");
  c.NumeroContraintes = Charger(T<TXiContraintesClasse>(), TypeContraintesClasse{});
  const uint32_t classe = T<TXiClasse>()->CreerCS(c);
  ASSERT_NE(classe, 0u);
  TypePartieDeClasse pc = T<TXiPartieDeClasse>()->NouvelArticle();
  pc.Nom = QStringLiteral("6A maths");
  pc.NumeroClasse = classe;
  pc.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  pc.ValeurGeneration = maths;
  const uint32_t partie = T<TXiPartieDeClasse>()->CreerCS(pc);
  ASSERT_NE(partie, 0u);
  TypeGroupe g = T<TXiGroupe>()->NouvelArticle();
  g.Nom = QStringLiteral("G");
  const uint32_t groupe = T<TXiGroupe>()->CreerCS(g);
  ASSERT_NE(T<TXiRelationGroupeComposante>()->CreerCS(TypeRelationGroupeComposante{
                T<TXiRelationGroupeComposante>()->GetIdentValide(), groupe, classe, Classe}),
            0u);
  // a course naming one resource of each kind
  const uint32_t cours = T<TXiCours>()->CreerCS(T<TXiCours>()->NouvelArticle());
  ASSERT_NE(cours, 0u);
  const std::pair<TypeGenreRessource, uint32_t> ressources[] = {
      {Professeur, prof}, {Groupe, groupe}, {Classe, classe}, {PartieDivision, partie}, {Salle, salle}};
  for (auto [genre, numero] : ressources) {
    TypeRelationCoursRessource r = T<TXiRelationCoursRessource>()->NouvelArticle();
    r.Ident = T<TXiRelationCoursRessource>()->GetIdentValide();
    r.NumeroCours = cours;
    r.GenreRessource = genre;
    r.NumeroRessource = numero;
    ASSERT_NE(T<TXiRelationCoursRessource>()->CreerCS(r), 0u);
  }
  EXPECT_EQ(T<TXiRelationCoursRessource>()->EnsemblesRessourcesDeCoursNumero(cours, TypeDomaine{1})[Salle].Count(), 1);
  EXPECT_THROW(T<TXiProfesseur>()->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiGroupe>()->DetruireCS(groupe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiClasse>()->DetruireCS(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiPartieDeClasse>()->DetruireCS(partie), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiSalle>()->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiMatiere>()->DetruireCS(maths), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiCours>()->DetruireCS(cours), EExceptionReferencementArticleSurSuppression);
  // a room number that is no room is refused, whatever other table has it
  TypeRelationCoursRessource r = T<TXiRelationCoursRessource>()->NouvelArticle();
  r.NumeroCours = cours;
  r.GenreRessource = Salle;
  r.NumeroRessource = 99;
  EXPECT_THROW((void)T<TXiRelationCoursRessource>()->CreerCS(r), EExceptionReferencementInvalide);
}

TEST_F(TBaseKvoTest, PresidentsEtDivisionsVUV) {
  TypeAlternance a = T<TXiAlternance>()->NouvelArticle();
  const uint32_t alternance = Charger(T<TXiAlternance>(), a);
  T<TXiMatiere>()->SetNumeroArticleVide(Charger(T<TXiMatiere>(), T<TXiMatiere>()->NouvelArticle()));
  TypeModalite mo = T<TXiModalite>()->NouvelArticle();
  T<TXiModalite>()->SetNumeroCG(Charger(T<TXiModalite>(), mo));
  T<TXiPonderation>()->SetNumeroPonderationNeutre(Charger(T<TXiPonderation>(), TypePonderation{0, 1, 1, false}));
  TypePresidentConseil p{};
  p.Nom = QStringLiteral("Durand");
  const uint32_t president = Charger(T<TXiPresidentConseil>(), p);
  TypeCours c = T<TXiCours>()->NouvelArticle();
  c.Ident = T<TXiCours>()->GetIdentValide();
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  c.NumeroAlternance = alternance;
  c.NumeroPresident = president;
  const uint32_t conseil = T<TXiCours>()->CreerCS(c);
  ASSERT_NE(conseil, 0u);
  EXPECT_EQ(T<TXiCours>()->NumerosArticlesDePresidentNumero(president), (TCardinalDynArray{conseil}));
  EXPECT_THROW(T<TXiPresidentConseil>()->DetruireCS(president), EExceptionReferencementArticleSurSuppression);
  c = T<TXiCours>()->Get(conseil);
  c.NumeroPresident = 77;
  EXPECT_THROW(T<TXiCours>()->ModifierCS(conseil, c), EExceptionReferencementInvalide);
  // a VUV division held by a VUV MEF link
  TypeDivisionVUV d{};
  d.Nom = QStringLiteral("6A");
  const uint32_t division = Charger(T<TXiDivisionVUV>(), d);
  TypeMEFGEP g{};
  const uint32_t mef = Charger(T<TXiMEFGEP>(), g);
  ASSERT_NE(T<TXiRelationDivisionMEFGEP>()->CreerCS(TypeRelationDivisionMEFGEP{
                T<TXiRelationDivisionMEFGEP>()->GetIdentValide(), division, mef}),
            0u);
  EXPECT_THROW(T<TXiDivisionVUV>()->DetruireCS(division), EExceptionReferencementArticleSurSuppression);
}

// A pupil in a family and a guardian's published timetable: the base's
// registry sends each number to the table of its kind, which keeps it.
TEST_F(TBaseKvoTest, ElevesEnFamilleEtResponsablesPublies) {
  TypeEleve e{};
  e.Nom = QStringLiteral("MARTIN");
  const uint32_t eleve = Charger(T<TXiEleve>(), e);
  TypeResponsable r{};
  r.Nom = QStringLiteral("MARTIN");
  const uint32_t responsable = Charger(T<TXiResponsable>(), r);
  TypeFamille f{};
  f.Nom = QStringLiteral("Options");
  f.GenreFamille = TypeGenreFamille::FamEleve;
  const uint32_t famille = Charger(T<TXiFamille>(), f);
  const uint32_t sousFamille = Charger(T<TXiSousFamille>(), TypeSousFamille{0, QStringLiteral("Latin"), famille});
  TypeRelationFamille m{T<TXiRelationFamille>()->GetIdentValide(), eleve + 1, famille, sousFamille,
                        TypeGenreFamille::FamEleve};
  EXPECT_THROW((void)T<TXiRelationFamille>()->CreerCS(m), EExceptionReferencementInvalide);
  m.NumeroElement = eleve;
  ASSERT_NE(T<TXiRelationFamille>()->CreerCS(m), 0u);
  TypePublication p = T<TXiPublication>()->NouvelArticle();
  p.Ident = T<TXiPublication>()->GetIdentValide();
  p.GenreRessource = TypeGenreRessourceEx::greResponsable;
  p.NumeroRessource = responsable;
  ASSERT_NE(T<TXiPublication>()->CreerCS(p), 0u);
  EXPECT_THROW(T<TXiEleve>()->DetruireCS(eleve), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiResponsable>()->DetruireCS(responsable), EExceptionReferencementArticleSurSuppression);
}

}  // namespace

namespace {

// The meeting tables come after the pupils, the guardians and the resources
// they name; an unavailability map finds the table of its element's kind in
// the base's registry.
TEST_F(TBaseKvoTest, RencontresEtGenresDElements) {
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreRencontre>()),
            (std::vector<TXiClientServeur_*>{nullptr, T<TXiSessionRencontre>(), T<TXiProfesseur>(),
                                             T<TXiResponsable>(), T<TXiRencontre>()}));
  const auto& ordre = Base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  EXPECT_LT(rang(T<TXiEleve>()), rang(T<TXiRencontre>()));
  EXPECT_LT(rang(T<TXiClasse>()), rang(T<TXiRencontre>()));
  EXPECT_LT(rang(T<TXiPeriodeCalendrier>()), rang(T<TXiSessionRencontre>()));
  EXPECT_LT(rang(T<TXiSessionRencontre>()), rang(T<TXiRencontre>()));
  EXPECT_LT(rang(T<TXiRencontre>()), rang(T<TXiDisponibiliteRencontre>()));
  EXPECT_LT(rang(T<TXiRencontre>()), rang(T<TXiRelationRencontreResponsable>()));
  EXPECT_LT(rang(T<TXiSessionRencontre>()), rang(T<TXiRelationClasseSessionRencontre>()));
  EXPECT_LT(rang(T<TXiSessionRencontre>()), rang(T<TXiRelationSessionRencontreProfSalle>()));

  auto* periodes = T<TXiPeriodeCalendrier>();
  periodes->Affecter_NumeroAnneeComplete(Charger(periodes, periodes->NouvelArticle()));
  TypeSessionRencontre s = T<TXiSessionRencontre>()->NouvelArticle();
  s.Ident = T<TXiSessionRencontre>()->GetIdentValide();
  const uint32_t session = T<TXiSessionRencontre>()->CreerCS(s);
  ASSERT_NE(session, 0u);
  auto* dispos = T<TXiDisponibiliteRencontre>();
  const auto carte = [&](TypeGenreRencontre AGenre, uint32_t AElement) {
    TypeDisponibiliteRencontre d{};
    d.Ident = dispos->GetIdentValide();
    d.NumeroSessionRencontre = session;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    return dispos->CreerCS(d);
  };
  EXPECT_NE(carte(TypeGenreRencontre::GR_Session, session), 0u);
  EXPECT_THROW(carte(TypeGenreRencontre::GR_Responsable, session), EExceptionReferencementInvalide);
  EXPECT_THROW(carte(TypeGenreRencontre::GR_Rencontre, 1), EExceptionReferencementInvalide);
  EXPECT_NE(carte(TypeGenreRencontre(9), 1), 0u);
  EXPECT_THROW(T<TXiSessionRencontre>()->DetruireCS(session), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
