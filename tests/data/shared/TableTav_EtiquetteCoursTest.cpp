#include <gtest/gtest.h>

#include "data/shared/TableTav_EtiquetteCours.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationEtiquetteCours;

namespace {

TypeEtiquetteCours Etiquette(const QString& ARaison, TypeOrigineCreationEtiquetteCours AOrigine = OCEC_Utilisateur) {
  TypeEtiquetteCours e{};
  e.OrigineCreation = AOrigine;
  e.Raison = ARaison;
  return e;
}

// The standard labels as the stored table's initial-article manager ensures
// them: by origin, then by reason (a label found by origin whose reason
// differs is reworded), else created; each number is registered.
void AssurerEtiquettesStd(TXiEtiquetteCours* ATable) {
  for (const TypeEtiquetteStd& s : cEtiquettesStd) {
    const TypeEtiquetteCours modele = ArticleEtiquetteStd(s);
    uint32_t n = ATable->NumeroEtiquetteStdDOrigine(s.OrigineCreation);
    try {
      if (n) {
        TypeEtiquetteCours e = ATable->Get(n);
        if (e.Raison != modele.Raison) {
          e.Raison = modele.Raison;
          ATable->ModifierCS(n, e);
        }
      } else {
        n = ATable->NumeroArticleDeRaison(modele.Raison);
        if (!n) n = Creer(ATable, modele);
      }
    } catch (const Exception&) {
    }
    ATable->Affecter_NumeroStd(n);
  }
}

}  // namespace

TEST(TableTav_EtiquetteCours, OriginSetsAsThePartGivesThem) {
  EXPECT_EQ(EnumTraits<TypeOrigineCreationEtiquetteCours>::Count, 17);
  EXPECT_EQ(cToutesOriginesEtiquettes.Compter(), 17);
  EXPECT_EQ(OriginesEtiquettesStandards().Compter(), 16);
  EXPECT_FALSE(OriginesEtiquettesStandards().Contient(OCEC_Utilisateur));
  EXPECT_EQ(OriginesEtiquettesPourCoursPrevus.ToString(),
            "[OCEC_Utilisateur,OCEC_Pre_AbsProfMotifAdmn,OCEC_Pre_AbsProfMotifPerso,OCEC_Pre_AbsProfMotifAcc,"
            "OCEC_Pre_AbsenceClasse,OCEC_Pre_AnnuleParConseil,OCEC_Pre_Annule,OCEC_Pre_Reporte]");
  EXPECT_EQ(OriginesEtiquettesPourCoursModifies.ToString(),
            "[OCEC_Utilisateur,OCEC_Pre_Deplace,OCEC_Pre_Exceptionnel,OCEC_Pre_Maintenu,OCEC_Pre_Modifie,"
            "OCEC_Pre_Permanence,OCEC_Pre_Remplacement,OCEC_Pre_ATraiter,OCEC_Pre_Report,OCEC_Pre_ReservationSalle]");
  using enum TypeStatutMotif;
  const std::pair<TypeStatutMotif, TypeOrigineCreationEtiquetteCours> cas[] = {
      {SMAucun, OCEC_Pre_ATraiter},
      {Administratif, OCEC_Pre_AbsProfMotifAdmn},
      {Personnel, OCEC_Pre_AbsProfMotifPerso},
      {Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
      {AbsEleve, OCEC_Pre_AbsenceClasse},
      {static_cast<TypeStatutMotif>(9), OCEC_Pre_ATraiter}};
  for (auto [s, o] : cas) EXPECT_EQ(TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(s), o);
}

TEST(TableTav_EtiquetteCours, StandardLabelsAsThePartGivesThem) {
  // origin, reason, teacher, class, room, code
  const char* attendu[16][6] = {
      {"OCEC_Pre_AbsProfMotifAdmn", "motif administratif", "Abs administrative", "Prof. absent", "Prof. absent", "AB"},
      {"OCEC_Pre_AbsProfMotifPerso", "motif personnel", "Abs personnelle", "Prof. absent", "Prof. absent", "AB"},
      {"OCEC_Pre_AbsProfMotifAcc", "motif accompagnateur", "Accompagnement", "Prof. absent", "Prof. absent", "AB"},
      {"OCEC_Pre_AbsenceClasse", "Absence de classe", "Classe absente", "Absente", "Classe absente", "AB"},
      {"OCEC_Pre_AnnuleParConseil", "Conseil de classe", "Conseil de classe", "Conseil de classe", "Conseil de classe",
       "CC"},
      {"OCEC_Pre_Annule", "Annulation de séance", "Cours annulé", "Cours annulé", "Cours annulé", "CA"},
      {"OCEC_Pre_Deplace", "Déplacement de séance", "Cours déplacé", "Cours déplacé", "Cours déplacé", "DP"},
      {"OCEC_Pre_Exceptionnel", "Création d'une séance", "Exceptionnel", "Exceptionnel", "Exceptionnel", "EX"},
      {"OCEC_Pre_Maintenu", "Maintien de séance", "Cours maintenu", "Cours maintenu", "Cours maintenu", "MN"},
      {"OCEC_Pre_Modifie", "Modification de séance", "Cours modifié", "Cours modifié", "Cours modifié", "MD"},
      {"OCEC_Pre_Permanence", "Permanence", "Permanence", "Permanence", "Permanence", "PM"},
      {"OCEC_Pre_Remplacement", "Remplacement", "Remplacement", "Remplacement", "Remplacement", "RP"},
      {"OCEC_Pre_ATraiter", "Autres", "?", "?", "?", "?"},
      {"OCEC_Pre_Reporte", "Reporté", "Reporté", "Reporté", "Reporté", "RT"},
      {"OCEC_Pre_Report", "Report", "Report", "Report", "Report", "RT"},
      {"OCEC_Pre_ReservationSalle", "Réservation de salle", "Réservation de salle", "Réservation de salle",
       "Réservation de salle", "RS"},
  };
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const TypeEtiquetteCours e = ArticleEtiquetteStd(cEtiquettesStd[i]);
    EXPECT_EQ(EnumTraits<TypeOrigineCreationEtiquetteCours>::Nom(e.OrigineCreation), attendu[i][0]);
    EXPECT_EQ(e.Raison, QString::fromUtf8(attendu[i][1]));
    EXPECT_EQ(e.Libelles[TypeGenreRessource::Professeur], QString::fromUtf8(attendu[i][2]));
    EXPECT_EQ(e.Libelles[TypeGenreRessource::Classe], QString::fromUtf8(attendu[i][3]));
    EXPECT_EQ(e.Libelles[TypeGenreRessource::Salle], QString::fromUtf8(attendu[i][4]));
    EXPECT_EQ(e.Code, attendu[i][5]);
    EXPECT_TRUE(e.Libelles[TypeGenreRessource::Groupe].isEmpty());
    EXPECT_TRUE(e.Libelles[TypeGenreRessource::PartieDivision].isEmpty());
  }
}

TEST(TableTav_EtiquetteCours, IndexesAndStandardLabels) {
  Owned<TXiEtiquetteCours> t(TXiEtiquetteCours::CreerTableIndexee());
  EXPECT_TRUE(t->GetLibelleStd(OCEC_Pre_Maintenu, TypeGenreRessource::Salle).isEmpty());
  EXPECT_THROW(t->GetCodeStd(OCEC_Pre_Maintenu), EExceptionArticleInexistant);
  EXPECT_TRUE(t->GetCodeStd(OCEC_Utilisateur).isEmpty());
  EXPECT_TRUE(t->GetRaisonStd(OCEC_Pre_Maintenu).isEmpty());
  AssurerEtiquettesStd(t.get());
  EXPECT_EQ(t->NombreArticles(), 16u);
  AssurerEtiquettesStd(t.get());
  EXPECT_EQ(t->NombreArticles(), 16u);
  EXPECT_EQ(t->GetLibelleStd(OCEC_Pre_Maintenu, TypeGenreRessource::Salle), "Cours maintenu");
  EXPECT_EQ(t->GetCodeStd(OCEC_Pre_Maintenu), "MN");
  EXPECT_EQ(t->GetRaisonStd(OCEC_Pre_Reporte), "Reporté");
  EXPECT_TRUE(t->GetLibelleStd(OCEC_Utilisateur, TypeGenreRessource::Salle).isEmpty());
  EXPECT_TRUE(t->GetLibelle(99, TypeGenreRessource::Salle).isEmpty());
  const std::vector<uint32_t> std = t->NumerosEtiquettesStandards();
  ASSERT_EQ(std.size(), 16u);
  EXPECT_EQ(t->Get(std.front()).OrigineCreation, OCEC_Pre_AbsProfMotifAdmn);
  EXPECT_EQ(t->Get(std.back()).OrigineCreation, OCEC_Pre_ReservationSalle);

  // index 2 (reason, case ignored), index 3 (one label per standard origin)
  const uint32_t avant = t->NombreArticles();
  EXPECT_EQ(Creer(t, Etiquette("PERMANENCE")), 0u);
  EXPECT_EQ(Creer(t, Etiquette("Autre annulation", OCEC_Pre_Annule)), 0u);
  EXPECT_EQ(t->NombreArticles(), avant);
  const uint32_t u1 = Creer(t, Etiquette("Sortie"));
  const uint32_t u2 = Creer(t, Etiquette("Voyage"));
  EXPECT_TRUE(u1 && u2);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCEC_Utilisateur), 0u);
  EXPECT_EQ(t->NumeroEtiquetteStdDOrigine(OCEC_Utilisateur), 0u);
  EXPECT_EQ(t->NumerosEtiquettesStandards().size(), 16u);

  // standard labels: reworded, not deleted; ordinary after Vider
  const uint32_t annule = t->NumeroArticleDOrigineCreationSaufUtilisateur(OCEC_Pre_Annule);
  EXPECT_TRUE(t->EstUneEtiquetteStd(annule));
  EXPECT_TRUE(t->EstModifiable(annule));
  EXPECT_FALSE(t->EstSupprimable(annule));
  EXPECT_TRUE(t->EstSupprimable(u1));
  t->InitTransaction();
  t->Affecter_NumeroStd(u1);
  t->Rollback();
  EXPECT_FALSE(t->EstUneEtiquetteStd(u1));
  EXPECT_TRUE(t->EstUneEtiquetteStd(annule));
  t->Vider();
  EXPECT_FALSE(t->EstUneEtiquetteStd(annule));
  EXPECT_TRUE(t->EstSupprimable(annule));
}

TEST(TableTav_EtiquetteCours, ReasonWithAccentsOnlyTheFirstCandidateCounts) {
  Owned<TXiEtiquetteCours> t(TXiEtiquetteCours::CreerTableIndexee());
  const uint32_t report = Creer(t, Etiquette("Reporte"));
  EXPECT_EQ(t->TrouverNumeroDeRaison("  reporté ", true), report);
  EXPECT_EQ(t->TrouverNumeroDeRaison("Reporté", false), 0u);  // accents count without the ASCII search
  EXPECT_EQ(t->TrouverNumeroDeRaison("reporte", false), report);
  // "Œuvre" has no ASCII form ("?uvre"): the cursor stops on "Abc", the
  // first reason after the question mark, and "Œuvre" further on is not compared
  Creer(t, Etiquette("Abc"));
  const uint32_t oeuvre = Creer(t, Etiquette("Œuvre"));
  EXPECT_EQ(t->TrouverNumeroDeRaison("Œuvre", true), 0u);
  EXPECT_EQ(t->TrouverNumeroDeRaison("Œuvre", false), oeuvre);
  EXPECT_EQ(t->TrouverNumeroDeRaison("Zzz", true), 0u);
}
