#include "data/objects/RequetesPrevisionnels.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using V = std::vector<uint32_t>;
using GD = TypeGenreDureePrev;

const TypeDuree cHeure(1.0 / 24);

// Forecast articles made directly in the tables: classes of levels 1 and
// 2, subjects of disciplines, services, alignments, teachers and MEFs.
class RequetesPrevisionnelsTest : public kvotest::TBaseRequetes {
 protected:
  uint32_t Discipline(const char* ANom) {
    TypeDiscipline d = B->FDiscipline->NouvelArticle();
    d.Nom = QString::fromUtf8(ANom);
    return Creer(B->FDiscipline, d);
  }
  uint32_t Matiere(const char* ACode, uint32_t ADiscipline) {
    TypeMatiere m = B->FMatiere->NouvelArticle();
    m.Code = QString::fromUtf8(ACode);
    m.Libelle = QString::fromUtf8(ACode);
    m.NumeroDiscipline = ADiscipline;
    return Creer(B->FMatiere, m);
  }
  uint32_t ClassePrev(const char* ANom, uint32_t ANiveau) {
    TypeClassePrev c = B->FClassePrev->NouvelArticle();
    c.Nom = QString::fromUtf8(ANom);
    c.NumeroNiveau = ANiveau;
    return Creer(B->FClassePrev, c);
  }
  uint32_t AlignementPrev(uint32_t AMatiere) {
    TypeAlignementPrevisionnel a = B->FAlignementPrevisionnel->NouvelArticle();
    a.NumeroMatiere = AMatiere;
    return Creer(B->FAlignementPrevisionnel, a);
  }
  uint32_t AlignementMatiere(uint32_t AMatiere, uint32_t AAlignementPrev) {
    TypeAlignementMatierePrevisionnel a = B->FAlignementMatierePrevisionnel->NouvelArticle();
    a.NumeroMatiere = AMatiere;
    a.NumeroAlignementPrev = AAlignementPrev;
    return Creer(B->FAlignementMatierePrevisionnel, a);
  }
  uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignementMatiere = 0, uint32_t AEffectif = 0,
                   bool AEstPere = false) {
    TypeServicePrevisionnel s = B->FServicePrevisionnel->NouvelArticle();
    s.NumeroClassePrev = AClasse;
    s.NumeroMatiere = AMatiere;
    s.NumeroAlignementMatiere = AAlignementMatiere;
    s.Effectif = AEffectif;
    s.EstPere = AEstPere;
    return Creer(B->FServicePrevisionnel, s);
  }
  uint32_t ProfPrev(uint32_t AAlignementMatiere, uint32_t ASouhaite = 0) {
    TypeProfesseurPrevisionnel p = B->FProfesseurPrevisionnel->NouvelArticle();
    p.NumeroAlignementMatiere = AAlignementMatiere;
    p.NumeroProfSouhaite = ASouhaite;
    return Creer(B->FProfesseurPrevisionnel, p);
  }
  void Fils(uint32_t APere, uint32_t AFils) {
    TypeRelationProfesseurPrevisionnel r = B->FRelationProfesseurPrevisionnel->NouvelArticle();
    r.NumeroPere = APere;
    r.NumeroFils = AFils;
    Creer(B->FRelationProfesseurPrevisionnel, r);
  }
  uint32_t CoursPrev(uint32_t AService, uint32_t AAlignementPrev, std::initializer_list<TypeCompositionCoursPrev> ALignes) {
    TypeCoursPrevisionnel c = B->FCoursPrevisionnel->NouvelArticle();
    c.NumeroServicePrev = AService;
    c.NumeroAlignementPrev = AAlignementPrev;
    for (const TypeCompositionCoursPrev& l : ALignes) c.ListeCompositions.Add(l);
    return Creer(B->FCoursPrevisionnel, c);
  }
  uint32_t Mef(const char* ACode, uint32_t ANiveau, uint32_t AEffectif) {
    TypeMEF m = B->FMEF->NouvelArticle();
    m.Code = QString::fromUtf8(ACode);
    m.NumeroNiveau = ANiveau;
    m.EffectifMEF = AEffectif;
    return Creer(B->FMEF, m);
  }
  // A subject-MEF link of the service covering AEffectif pupils of the MEF.
  uint32_t Lien(uint32_t AService, uint32_t AMef, uint32_t AMatiere, uint32_t AEffectif) {
    TypeRelationMatiereMEF l = B->FRelationMatiereMEF->NouvelArticle();
    l.NumeroMEF = AMef;
    l.NumeroMatiere = AMatiere;
    l.Effectif = AEffectif;
    const uint32_t lien = Creer(B->FRelationMatiereMEF, l);
    l = B->FRelationMatiereMEF->Get(lien);
    l.NumeroRelationMere = lien;
    EXPECT_TRUE(B->FRelationMatiereMEF->ModifierArticle(lien, l));
    if (AService) {
      TypeRelationServicePrevisionnelMatiereMEF r = B->FRelationServicePrevisionnelMatiereMEF->NouvelArticle();
      r.NumeroServicePrev = AService;
      r.NumeroRelationMatiereMEF = lien;
      Creer(B->FRelationServicePrevisionnelMatiereMEF, r);
    }
    return lien;
  }
  void EffectifDansMef(uint32_t AClasse, uint32_t AMef, uint32_t AEffectif) {
    TypeRelationClassePrevMef r = B->FRelationClassePrevMef->NouvelArticle();
    r.NumeroClassePrev = AClasse;
    r.NumeroMEF = AMef;
    r.Effectif = AEffectif;
    Creer(B->FRelationClassePrevMef, r);
  }
  TRequetesPrevisionnels* R() { return B->FRequetesPrevisionnels; }
};

TEST_F(RequetesPrevisionnelsTest, AnnualisedDurations) {
  TypePonderation p = B->FPonderation->NouvelArticle();
  p.Numerateur = 3;
  p.Denominateur = 2;
  const uint32_t ponderation = Creer(B->FPonderation, p);
  const uint32_t classe = ClassePrev("2A", 1);
  const uint32_t service = Service(classe, 0);
  TypeServicePrevisionnel s = B->FServicePrevisionnel->Get(service);
  s.NumeroPonderation = ponderation;
  ASSERT_TRUE(B->FServicePrevisionnel->ModifierArticle(service, s));
  struct Cas {
    const char* quoi;
    std::vector<TypeCompositionCoursPrev> lignes;
    double heures, ponderees;
  };
  const Cas cas[] = {
      {"3 x 1 h every week, 1 x 2 h fortnightly and split", {{3, cHeure, false, false}, {1, 2 * cHeure, true, true}},
       5, 7.5},
      {"a line without course", {{0, 2 * cHeure, false, false}, {2, cHeure, false, false}}, 2, 3},
      {"fortnightly", {{2, cHeure, true, false}}, 1, 1.5},
      {"split", {{1, 1.5 * cHeure, false, true}}, 3, 4.5},
      {"no line", {}, 0, 0},
  };
  for (const Cas& c : cas) {
    TypeCoursPrevisionnel cours{};
    cours.NumeroServicePrev = service;
    for (const TypeCompositionCoursPrev& l : c.lignes) cours.ListeCompositions.Add(l);
    EXPECT_NEAR(c.heures, R()->DureeAnnualise(cours, false).EnReel() * 24, 1e-9) << c.quoi;
    EXPECT_NEAR(c.ponderees, R()->DureeAnnualise(cours, true).EnReel() * 24, 1e-9) << c.quoi;
  }
  const uint32_t n = CoursPrev(service, 0, {{3, cHeure, false, false}, {1, 2 * cHeure, true, true}});
  EXPECT_NEAR(7.5, R()->DureeAnnualise(n, true).EnReel() * 24, 1e-9);
  // a missing weighting leaves the total
  const uint32_t sans = CoursPrev(0, 999, {{2, cHeure, false, false}});
  EXPECT_NEAR(2, R()->DureeAnnualise(sans, true).EnReel() * 24, 1e-9);
  EXPECT_EQ(0.0, R()->DureeAnnualise(999, true).EnReel());
}

TEST_F(RequetesPrevisionnelsTest, DefaultDisciplines) {
  const uint32_t lettres = Discipline("L"), sciences = Discipline("S");
  const uint32_t francais = Matiere("FR", lettres), latin = Matiere("LAT", lettres), maths = Matiere("MA", sciences),
                 sansDiscipline = Matiere("X", 0);
  const uint32_t classe = ClassePrev("2A", 1);
  const uint32_t commun = AlignementMatiere(francais, AlignementPrev(francais));
  Service(classe, francais, commun);
  Service(classe, latin, commun);
  Service(classe, 999, commun);  // not a subject: left out
  const uint32_t melange = AlignementMatiere(maths, AlignementPrev(maths));
  Service(classe, francais, melange);
  Service(classe, maths, melange);
  const uint32_t vide = AlignementMatiere(sansDiscipline, AlignementPrev(sansDiscipline));
  Service(classe, sansDiscipline, vide);
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  p.NumeroDiscipline = sciences;
  const uint32_t martin = Creer(B->FProfesseur, p);
  struct Cas {
    const char* quoi;
    uint32_t professeur, alignement, attendu;
  };
  const Cas cas[] = {
      {"the teacher's own", martin, commun, sciences},
      {"one discipline for every subject", 999, commun, lettres},
      {"two disciplines", 999, melange, 0},
      {"a discipline that does not exist", 999, vide, 0},
      {"a missing alignment", 999, 999, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.attendu, R()->GetNumeroDisciplineParDefaut(c.professeur, c.alignement)) << c.quoi;
}

// Classes, levels and subjects of forecast teachers, single and grouped.
TEST_F(RequetesPrevisionnelsTest, ClassesLevelsAndSubjectsOfForecastTeachers) {
  const uint32_t francais = Matiere("FR", 0), maths = Matiere("MA", 0);
  const uint32_t c2a = ClassePrev("2A", 1), c2b = ClassePrev("2B", 1), c1a = ClassePrev("1A", 2),
                 sansNiveau = ClassePrev("X", 0);
  const uint32_t alFr = AlignementMatiere(francais, AlignementPrev(francais));
  const uint32_t alMa = AlignementMatiere(maths, AlignementPrev(maths));
  Service(c2b, francais, alFr);
  Service(c2a, francais, alFr);
  Service(c2b, francais, alFr);  // each class once, in the services' order
  Service(c1a, maths, alMa);
  Service(sansNiveau, maths, alMa);
  EXPECT_EQ((V{c2b, c2a}), R()->NumerosClassesPrevDAlignementMatiere(alFr));
  const uint32_t souhaite = 7;
  const uint32_t pFr = ProfPrev(alFr, souhaite);
  const uint32_t pMa = ProfPrev(alMa);
  const uint32_t groupe = ProfPrev(0);
  Fils(groupe, pFr);
  Fils(groupe, pMa);
  EXPECT_EQ((V{c2b, c2a}), R()->NumerosClassesPrevDeProfesseurPrevisionnel(pFr));
  EXPECT_EQ((V{c2a, c2b, c1a, sansNiveau}), R()->NumerosClassesPrevDeProfesseurPrevisionnel(groupe));
  EXPECT_EQ((V{1}), R()->NumerosNiveauxDeProfesseurPrevisionnel(pFr));
  EXPECT_EQ((V{1, 2}), R()->NumerosNiveauxDeProfesseurPrevisionnel(groupe));
  EXPECT_EQ((V{francais}), R()->NumerosMatieresDeProfesseurPrevisionnel(pFr));
  EXPECT_EQ((V{francais, maths}), R()->NumerosMatieresDeProfesseurPrevisionnel(groupe));
  EXPECT_TRUE(R()->IlExisteUnProfSouhaiteDuNiveau(souhaite, 1));
  EXPECT_FALSE(R()->IlExisteUnProfSouhaiteDuNiveau(souhaite, 2));
  EXPECT_FALSE(R()->IlExisteUnProfSouhaiteDuNiveau(999, 1));
  // a grouping under a grouping, and a loop of links, end
  const uint32_t haut = ProfPrev(0);
  Fils(haut, groupe);
  Fils(pMa, haut);
  EXPECT_EQ((V{c2a, c2b, c1a, sansNiveau}), R()->NumerosClassesPrevDeProfesseurPrevisionnel(haut));
  for (uint32_t manquant : {0u, 999u}) {
    EXPECT_EQ(V{}, R()->NumerosClassesPrevDeProfesseurPrevisionnel(manquant));
    EXPECT_EQ(V{}, R()->NumerosNiveauxDeProfesseurPrevisionnel(manquant));
    EXPECT_EQ(V{}, R()->NumerosMatieresDeProfesseurPrevisionnel(manquant));
  }
}

// A service's default head count is its class's in the MEFs of its links
// when each link covers its whole MEF.
TEST_F(RequetesPrevisionnelsTest, HeadCounts) {
  const uint32_t francais = Matiere("FR", 0);
  const uint32_t classe = ClassePrev("2A", 1);
  const uint32_t mef1 = Mef("M1", 1, 30), mef2 = Mef("M2", 1, 20);
  EffectifDansMef(classe, mef1, 18);
  EffectifDansMef(classe, mef2, 7);
  const uint32_t complet = Service(classe, francais, 0, 25, true);
  Lien(complet, mef1, francais, 30);
  Lien(complet, mef2, francais, 20);
  const uint32_t partiel = Service(classe, francais, 0, 18, true);
  Lien(partiel, mef1, francais, 30);
  Lien(partiel, mef2, francais, 12);
  const uint32_t sansLien = Service(classe, francais, 0, 0, false);
  const uint32_t autreEffectif = Service(classe, francais, 0, 24, true);
  Lien(autreEffectif, mef1, francais, 30);
  struct Cas {
    const char* quoi;
    uint32_t service, defaut;
    bool complet;
  };
  const Cas cas[] = {
      {"links covering their MEFs", complet, 25, true},
      {"one link covering part of its MEF", partiel, 0, false},
      {"no link", sansLien, 0, true},
      {"another head count", autreEffectif, 18, false},
      {"a missing service", 999, 0, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.defaut, R()->ValeurEffectifParDefautDeService(c.service)) << c.quoi;
    EXPECT_EQ(c.complet, R()->LeServiceEstEnEffectifComplet(c.service)) << c.quoi;
  }
  EXPECT_EQ((V{complet, sansLien}), R()->EnsembleServicesDEffectifCompletDeClassePrevNumero(classe).Items());
  // fathers of the class's whole head count, 18 + 7
  EXPECT_EQ((V{complet}), R()->EnsembleServicesDeMemeEffectifDeClassePrevNumero(classe).Items());
  EXPECT_EQ(V{}, R()->EnsembleServicesDEffectifCompletDeClassePrevNumero(999).Items());
}

TEST_F(RequetesPrevisionnelsTest, StructureOfALink) {
  const uint32_t francais = Matiere("FR", 0);
  const uint32_t mef = Mef("M1", 3, 30);
  const uint32_t lien = Lien(0, mef, francais, 30);
  TypeRelationMatiereMEF l = B->FRelationMatiereMEF->Get(lien);
  l.DureeClasseEtablissement = 3 * cHeure;
  l.DureeDedoubleeEtablissement = 1 * cHeure;
  l.NumeroPonderation = 0;
  l.NumeroDiscipline = 0;
  ASSERT_TRUE(B->FRelationMatiereMEF->ModifierArticle(lien, l));
  TypeStructurePRV s = B->FStructurePRV->NouvelArticle();
  s.NumeroNiveau = 3;
  s.NumeroMatiere = francais;
  s.NumeroSousMatiere = francais;
  s.GenreDuree = GD::gdpDedoublee;
  s.DureeMEF = 1 * cHeure;
  s.Modalite = l.ModaliteDElection;
  s.NumeroDiscipline = 0;
  s.NumeroPonderation = 0;
  const uint32_t structure = Creer(B->FStructurePRV, s);
  uint32_t trouve = 99;
  EXPECT_TRUE(R()->TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(lien, GD::gdpDedoublee, trouve));
  EXPECT_EQ(structure, trouve);
  EXPECT_FALSE(R()->TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(lien, GD::gdpClasse, trouve));
  EXPECT_EQ(0u, trouve);
  trouve = 99;
  EXPECT_FALSE(R()->TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(999, GD::gdpClasse, trouve));
  EXPECT_EQ(0u, trouve);
}

TEST_F(RequetesPrevisionnelsTest, LevelsCoursesAndTeachersOfAlignments) {
  const uint32_t francais = Matiere("FR", 0), latin = Matiere("LAT", 0);
  const uint32_t c2a = ClassePrev("2A", 1), c2b = ClassePrev("2B", 1), c1a = ClassePrev("1A", 2);
  const uint32_t meme = AlignementPrev(francais);
  const uint32_t amFr = AlignementMatiere(francais, meme), amLat = AlignementMatiere(latin, meme);
  const uint32_t sFr = Service(c2a, francais, amFr);
  Service(c2b, latin, amLat);
  const uint32_t mixte = AlignementPrev(francais);
  Service(c2a, francais, AlignementMatiere(francais, mixte));
  Service(c1a, latin, AlignementMatiere(latin, mixte));
  const uint32_t sansService = AlignementPrev(francais);
  const uint32_t sansClasse = AlignementPrev(latin);
  Service(999, latin, AlignementMatiere(latin, sansClasse));
  struct Cas {
    const char* quoi;
    uint32_t alignement, niveau;
  };
  const Cas cas[] = {
      {"one level", meme, 1},
      {"mixed levels", mixte, 0},
      {"no service", sansService, 0},
      {"no class can be read", sansClasse, cNiveauAlignementPrevSansClasse},
      {"a missing alignment", 999, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.niveau, R()->NiveauDeLAlignementPrevNumero(c.alignement)) << c.quoi;

  const uint32_t cours = CoursPrev(0, meme, {});
  const uint32_t pFr = ProfPrev(amFr), pLat1 = ProfPrev(amLat), pLat2 = ProfPrev(amLat);
  EXPECT_EQ((V{pFr, pLat1, pLat2}), R()->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(cours));
  EXPECT_EQ(V{}, R()->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(999));
  // an aligned service takes its alignment's course, another its own
  EXPECT_EQ(cours, R()->NumeroCoursPrevisionnelDeServicePrev(sFr));
  const uint32_t seul = Service(c2a, francais);
  const uint32_t coursSeul = CoursPrev(seul, 0, {});
  EXPECT_EQ(coursSeul, R()->NumeroCoursPrevisionnelDeServicePrev(seul));
  EXPECT_EQ(V{}, R()->NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(coursSeul));
  EXPECT_EQ(0u, R()->NumeroCoursPrevisionnelDeServicePrev(999));
  EXPECT_EQ(0u, R()->NumeroCoursPrevisionnelDeServicePrev(Service(c2a, francais, 999)));
}

}  // namespace
}  // namespace kvo
