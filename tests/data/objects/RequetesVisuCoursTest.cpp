#include "data/objects/RequetesVisuCours.h"

#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using UI = TypeEtatUICours;
using ISP = TypeImpSeancesProfs;

class RequetesVisuCoursTest : public kvotest::TBaseRequetes {
 protected:
  uint32_t Cours(E AEtat, P AParente = P::CoursSimple, uint32_t APere = 0, bool AVerrouJaune = false) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Place = 12;
    c.Duree = 1;
    c.Etat = AEtat;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.VerrouJaune = AVerrouJaune;
    c.DomaineCours = DomaineComplet;
    return Creer(B->FCours, c);
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const QString& ANomGroupe = QString()) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NomGroupe = ANomGroupe;
    Creer(B->FRelationCoursRessource, r);
  }
  uint32_t Partie(TypeGenreGenerationAutomatiquePartie AGeneration) {
    TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
    p.Nom = QStringLiteral("P%1").arg(++FNoms);
    p.NumeroClasse = Classe;
    p.GenerationAutomatique = AGeneration;
    return Creer(B->FPartieDeClasse, p);
  }
  void SetUp() override {
    TBaseRequetes::SetUp();
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("2A");
    Classe = Creer(B->FClasse, k);
    for (uint32_t& p : Profs) {
      TypeProfesseur pr = B->FProfesseur->NouvelArticle();
      pr.Nom = QStringLiteral("Prof%1").arg(++FNoms);
      p = Creer(B->FProfesseur, pr);
    }
  }
  TRequetesVisuCours* R() { return B->FRequetesVisuCours; }
  uint32_t Classe = 0, Profs[2] = {};
  int FNoms = 0;
};

TEST_F(RequetesVisuCoursTest, AttributeTexts) {
  using M = TypeModaliteDElection;
  struct Cas {
    M modalite;
    const char *abrege, *complet;
  };
  const Cas cas[] = {{M::SansModalite, "", "SansModalite"}, {M::Sans, "S", "Sans"},
                     {M::Obligatoire, "O", "Obligatoire"},  {M::Facultative, "F", "Facultative"},
                     {M::Normale, "N", "Normale"},          {M::Extra, "X", "Extra"},
                     {M(6), "?", "??"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(QString::fromLatin1(c.abrege), TRequetesVisuCours::StrModaliteDElection(c.modalite, true));
    EXPECT_EQ(QString::fromLatin1(c.complet), TRequetesVisuCours::StrModaliteDElection(c.modalite, false));
  }
  EXPECT_EQ(QStringLiteral("Classe"), TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpClasse));
  EXPECT_EQ(QStringLiteral("Dedoublee"), TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpDedoublee));
  EXPECT_EQ(QStringLiteral("Reduite"), TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev::gdpReduite));
  EXPECT_EQ(QString(), TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev(3)));

  const char* cles[] = {"WinCoursEnseignementNormal", "WinCoursConseilDeClasse", "WinCoursEnseignementRemplacement",
                        "WinCoursEnseignementAnnule", "WinCoursEnseignementPermanence"};
  for (int i = 0; i < 5; ++i) DefinirTraduction(QString::fromLatin1(cles[i]), QStringLiteral("statut %1").arg(i));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(QStringLiteral("statut %1").arg(i), TRequetesVisuCours::StrStatutCours(TypeStatutCours(i)));
  EXPECT_EQ(QStringLiteral("??"), TRequetesVisuCours::StrStatutCours(TypeStatutCours(5)));
  for (const char* c : cles) DefinirTraduction(QString::fromLatin1(c), QString());
}

TEST_F(RequetesVisuCoursTest, DisplayState) {
  const uint32_t pereJaune = Cours(E::Pose, P::CoursPere, 0, true);
  const uint32_t pereRouge = Cours(E::Impose, P::CoursPere);
  struct Cas {
    const char* quoi;
    uint32_t cours;
    UI attendu;
  };
  const Cas cas[] = {
      {"locked", Cours(E::Impose), UI::uiVRouge},
      {"placed", Cours(E::Pose), UI::uiPose},
      {"placed, yellow lock", Cours(E::Pose, P::CoursSimple, 0, true), UI::uiVJaune},
      {"to place, yellow lock left", Cours(E::APoser, P::CoursSimple, 0, true), UI::uiNonPose},
      {"failed", Cours(E::EnEchec), UI::uiEchec},
      {"child of a yellow-locked father", Cours(E::EnEchec, P::CoursFils, pereJaune), UI::uiVJaune},
      {"child of a locked father", Cours(E::Pose, P::CoursFils, pereRouge, true), UI::uiVRouge},
      {"child without father", Cours(E::Pose, P::CoursFils, 999), UI::uiEchec},
      {"missing course", 999, UI::uiEchec},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.attendu, R()->EtatUI(c.cours)) << c.quoi;
}

TEST_F(RequetesVisuCoursTest, DefaultPrintOfTeachersSessions) {
  using GA = TypeGenreGenerationAutomatiquePartie;
  const uint32_t simple = Cours(E::Pose);
  Relation(simple, G::Professeur, Profs[0], QStringLiteral("G1"));
  const uint32_t sansProf = Cours(E::Pose, P::CoursPere);
  Relation(sansProf, G::Classe, Classe);
  const uint32_t groupes = Cours(E::Pose, P::CoursPere);
  Relation(groupes, G::Professeur, Profs[0], QStringLiteral("G1"));
  Relation(groupes, G::Professeur, Profs[1], QStringLiteral("G2"));
  const uint32_t unSansGroupe = Cours(E::Pose, P::CoursPere);
  Relation(unSansGroupe, G::Professeur, Profs[0], QStringLiteral("G1"));
  Relation(unSansGroupe, G::Professeur, Profs[1]);
  const uint32_t rien = Cours(E::Pose, P::CoursPere);
  Relation(rien, G::Professeur, Profs[0]);
  const uint32_t parties = Cours(E::Pose, P::CoursPere);
  Relation(parties, G::Professeur, Profs[0]);
  Relation(parties, G::PartieDivision, Partie(GA::GAPDedoublement));
  const uint32_t dedoublee = Cours(E::Pose, P::CoursPere);
  Relation(dedoublee, G::Professeur, Profs[0]);
  Relation(dedoublee, G::Classe, Classe);
  Relation(Cours(E::Pose, P::CoursFils, dedoublee), G::PartieDivision, Partie(GA::GAPDedoublement));
  Relation(Cours(E::Pose, P::CoursFils, dedoublee), G::PartieDivision, Partie(GA::GAPFillesGarcons));
  const uint32_t options = Cours(E::Pose, P::CoursPere);
  Relation(options, G::Professeur, Profs[0]);
  Relation(options, G::Classe, Classe);
  Relation(Cours(E::Pose, P::CoursFils, options), G::PartieDivision, Partie(GA::GAPMatiere));
  struct Cas {
    const char* quoi;
    uint32_t cours;
    ISP attendu;
  };
  const Cas cas[] = {
      {"not a father", simple, ISP::TISP_Aucun},
      {"missing", 999, ISP::TISP_Aucun},
      {"a father without teacher", sansProf, ISP::TISP_Groupes},
      {"every teacher names a group", groupes, ISP::TISP_Groupes},
      {"one teacher without group, a class halved", dedoublee, ISP::TISP_Parties},
      {"one teacher without group and no class, group or part", unSansGroupe, ISP::TISP_Classes},
      {"nothing but a teacher", rien, ISP::TISP_Classes},
      {"only parts", parties, ISP::TISP_Parties},
      {"a class whose children have option parts", options, ISP::TISP_Classes},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.attendu, R()->ImpressionSeancesProfsParDefautDuCours(c.cours)) << c.quoi;
}

}  // namespace
}  // namespace kvo
