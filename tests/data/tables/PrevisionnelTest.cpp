#include <gtest/gtest.h>

#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "data/tables/TableKVO_StructurePRV.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreDureePrev;
using enum TypeModaliteDElection;

// The forecast's tables over subjects, levels, forecast classes,
// disciplines, weightings, MEFs and their subject links.
struct TPrevisionnelTest : ::testing::Test {
  TPrevisionnelTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Alignements.get(), AlignementsMatiere.get(), Services.get(), CoursPrev.get(), ProfsPrev.get(),
             RelProfsPrev.get(), RelServices.get(), RelServicesMEF.get(), Structures.get(), DisciplinesStructure.get(),
             StructuresMEF.get(), ClassesPrevMEF.get(), StructuresServices.get()})
      t->InitialiserReferencement();
    Ponderations->SetNumeroPonderationNeutre(Creer(Ponderations.get(), TypePonderation{0, 1, 1, false}));
    Ponderation2 = Creer(Ponderations.get(), TypePonderation{0, 2, 1, false});
    TypeMatiere m = Matieres->NouvelArticle();
    m.Code = QStringLiteral("MATHS");
    Maths = Creer(Matieres.get(), m);
    m.Code = QStringLiteral("ANGL");
    Anglais = Creer(Matieres.get(), m);
    TypeClassePrev c = ClassesPrev->NouvelArticle();
    c.Nom = QStringLiteral("6A");
    Classe = Creer(ClassesPrev.get(), c);
    c.Nom = QStringLiteral("6B");
    ClasseB = Creer(ClassesPrev.get(), c);
    TypeDiscipline d{};
    d.Nom = QStringLiteral("L1300");
    Discipline = Creer(Disciplines.get(), d);
    TypeMEF mef = MEFs->NouvelArticle();
    mef.Code = QStringLiteral("A");
    MefA = Creer(MEFs.get(), mef);
    mef.Code = QStringLiteral("B");
    MefB = Creer(MEFs.get(), mef);
    for (int i = 1; i <= 7; ++i) {
      TypeProfesseur p = Professeurs->NouvelArticle();
      p.Nom = QString::number(i);
      (void)Creer(Professeurs.get(), p);
    }
  }
  // A service with its fields set by AModifier; a top service (APere ==
  // 0xFFFFFFFF) names itself, which only a modification can write.
  template <class F>
  uint32_t ServiceAvec(F&& AModifier, uint32_t APere = cLuiMeme) {
    TypeServicePrevisionnel s = Services->NouvelArticle();
    s.NumeroClassePrev = Classe;
    s.NumeroMatiere = Maths;
    AModifier(s);
    s.NumeroServicePere = APere == cLuiMeme ? 0 : APere;
    const uint32_t n = Creer(Services.get(), s);
    if (n && APere == cLuiMeme) {
      s = Services->Get(n);
      s.NumeroServicePere = n;
      Services->ModifierCS(n, s);
    }
    return n;
  }
  uint32_t Service(uint32_t APere = cLuiMeme) {
    return ServiceAvec([](TypeServicePrevisionnel&) {}, APere);
  }
  void ChangerPere(uint32_t AService, uint32_t APere) {
    TypeServicePrevisionnel s = Services->Get(AService);
    s.NumeroServicePere = APere;
    Services->ModifierCS(AService, s);
  }
  uint32_t Alignement() { return Creer(Alignements.get(), TypeAlignementPrevisionnel{0, Maths, 0}); }
  uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere) {
    return Creer(AlignementsMatiere.get(), TypeAlignementMatierePrevisionnel{0, AMatiere, AAlignement});
  }
  uint32_t Cours(uint32_t AService, uint32_t AAlignement, std::initializer_list<TypeCompositionCoursPrev> ALignes) {
    TypeCoursPrevisionnel c = CoursPrev->NouvelArticle();
    c.NumeroServicePrev = AService;
    c.NumeroAlignementPrev = AAlignement;
    for (const TypeCompositionCoursPrev& l : ALignes) c.ListeCompositions.Add(l);
    return Creer(CoursPrev.get(), c);
  }
  uint32_t LienMEF(uint32_t AMef, TypeModaliteDElection AModalite, TypeDuree ADureeClasse, uint32_t AMere = 0) {
    TypeRelationMatiereMEF l = RelationsMEF->NouvelArticle();
    l.NumeroMatiere = Maths;
    l.NumeroMEF = AMef;
    l.NumeroPonderation = Ponderations->NumeroPonderationNeutre();
    l.ModaliteDElection = AModalite;
    l.DureeClasseEtablissement = ADureeClasse;
    l.NumeroRelationMere = AMere;
    return Creer(RelationsMEF.get(), l);
  }
  static constexpr uint32_t cLuiMeme = 0xFFFFFFFF;

  Owned<TXiNiveau> Niveaux{TXiNiveau::CreerTableIndexee()};
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiClassePrev> ClassesPrev{TXiClassePrev::CreerTableIndexee(Niveaux.get())};
  Owned<TXiDiscipline> Disciplines{TXiDiscipline::CreerTableIndexee(nullptr)};
  Owned<TXiPonderation> Ponderations{TXiPonderation::CreerTableIndexee()};
  Owned<TXiMEF> MEFs{TXiMEF::CreerTableIndexee(nullptr, Niveaux.get(), nullptr)};
  Owned<TXiRelationMatiereMEF> RelationsMEF{TXiRelationMatiereMEF::CreerTableIndexee(
      Disciplines.get(), Matieres.get(), MEFs.get(), Ponderations.get(), nullptr)};
  Owned<TXiProfesseur> Professeurs{TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiStructureClassePrev> StructuresClassePrev{TXiStructureClassePrev::CreerTableIndexee(Disciplines.get())};
  Owned<TXiAlignementPrevisionnel> Alignements{TXiAlignementPrevisionnel::CreerTableIndexee(Matieres.get())};
  Owned<TXiAlignementMatierePrevisionnel> AlignementsMatiere{
      TXiAlignementMatierePrevisionnel::CreerTableIndexee(Alignements.get(), Matieres.get())};
  Owned<TXiServicePrevisionnel> Services{TXiServicePrevisionnel::CreerTableIndexee(
      AlignementsMatiere.get(), ClassesPrev.get(), Disciplines.get(), Matieres.get(), Ponderations.get())};
  Owned<TXiCoursPrevisionnel> CoursPrev{
      TXiCoursPrevisionnel::CreerTableIndexee(Alignements.get(), Niveaux.get(), Services.get())};
  Owned<TXiProfesseurPrevisionnel> ProfsPrev{
      TXiProfesseurPrevisionnel::CreerTableIndexee(AlignementsMatiere.get(), Disciplines.get(), Professeurs.get())};
  Owned<TXiRelationProfesseurPrevisionnel> RelProfsPrev{
      TXiRelationProfesseurPrevisionnel::CreerTableIndexee(ProfsPrev.get())};
  Owned<TXiRelationServicesPrevisionnels> RelServices{
      TXiRelationServicesPrevisionnels::CreerTableIndexee(Services.get())};
  Owned<TXiRelationServicePrevisionnelMatiereMEF> RelServicesMEF{
      TXiRelationServicePrevisionnelMatiereMEF::CreerTableIndexee(RelationsMEF.get(), Services.get())};
  Owned<TXiStructurePRV> Structures{
      TXiStructurePRV::CreerTableIndexee(Disciplines.get(), Matieres.get(), Niveaux.get(), Ponderations.get())};
  Owned<TXiRelationDisciplineStructurePRV> DisciplinesStructure{
      TXiRelationDisciplineStructurePRV::CreerTableIndexee(Disciplines.get(), Structures.get())};
  Owned<TXiRelationStructureMatiereMEF> StructuresMEF{
      TXiRelationStructureMatiereMEF::CreerTableIndexee(RelationsMEF.get(), Structures.get())};
  Owned<TXiRelationClassePrevMef> ClassesPrevMEF{
      TXiRelationClassePrevMef::CreerTableIndexee(ClassesPrev.get(), MEFs.get())};
  Owned<TXiRelationStructureServiceClassePrev> StructuresServices{
      TXiRelationStructureServiceClassePrev::CreerTableIndexee(Services.get(), StructuresClassePrev.get())};
  uint32_t Ponderation2 = 0, Maths = 0, Anglais = 0, Classe = 0, ClasseB = 0, Discipline = 0, MefA = 0, MefB = 0;
};

TEST_F(TPrevisionnelTest, ServicesEtAncetres) {
  const TypeServicePrevisionnel nouveau = Services->NouvelArticle();
  EXPECT_TRUE(nouveau.EstPere);
  EXPECT_EQ(nouveau.NumeroDiscipline, 0u);
  EXPECT_EQ(nouveau.ModaliteDElection, SansModalite);
  EXPECT_EQ(nouveau.NumeroPonderation, Ponderations->NumeroPonderationNeutre());
  EXPECT_FALSE(nouveau.CreationManuelle);

  const uint32_t haut = ServiceAvec([](TypeServicePrevisionnel& s) { s.DureeClasse = 0.1; });
  const uint32_t fils = ServiceAvec([](TypeServicePrevisionnel& s) {
        s.EstPere = false;
        s.DureeDedoublee = 0.05;
      },
      haut);
  const uint32_t petitFils = ServiceAvec([](TypeServicePrevisionnel& s) { s.EstPere = false; }, fils);
  const uint32_t orphelin = Service(0);
  EXPECT_EQ(Services->NumeroAncetre(haut), haut);
  EXPECT_EQ(Services->NumeroAncetre(fils), haut);
  EXPECT_EQ(Services->NumeroAncetre(petitFils), haut);
  EXPECT_EQ(Services->NumeroAncetre(orphelin), 0u);
  EXPECT_FALSE(Services->CEstUnAncetre(orphelin));
  EXPECT_EQ(Services->NumeroAncetre(999), 0u);
  // a loop of fathers that never reaches a top service ends with 0
  const uint32_t a = Service(0), b = Service(a);
  ChangerPere(a, b);
  EXPECT_EQ(Services->NumeroAncetre(a), 0u);
  EXPECT_EQ(Services->NumeroAncetre(b), 0u);

  const TypeServicePrevisionnel& h = *Services->Contenu(haut);
  const TypeServicePrevisionnel& f = *Services->Contenu(fils);
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUnCoursPrev(h));
  EXPECT_TRUE(TXiServicePrevisionnel::DoitAvoirUnCoursPrev(f));
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUnCoursPrev(*Services->Contenu(petitFils)));
  EXPECT_TRUE(Services->DoitAvoirUneStructureClassPrev(haut));
  EXPECT_TRUE(TXiServicePrevisionnel::PereDoitAvoirUnFils(h));
  TypeServicePrevisionnel desactive = h;
  desactive.Desactive = true;
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(desactive));
  TypeServicePrevisionnel regroupement = h;
  regroupement.EstRegroupement = true;
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(regroupement));
  EXPECT_FALSE(Services->DoitAvoirUneStructureClassPrev(999));
  EXPECT_EQ(Services->Duree(fils), TypeDuree(0.05));
  EXPECT_EQ(Services->ValeurDureeDuGenre(gdpDedoublee, fils), TypeDuree(0.05));
  EXPECT_EQ(Services->ValeurDureeDuGenre(gdpClasse, 999), TypeDuree(0));
  EXPECT_EQ(Services->NumerosArticlesDeServicePereNumero(haut), (TCardinalDynArray{haut, fils}));
  EXPECT_EQ(Services->NumerosArticlesDeClassePrevNumeroSelonAncetre(Classe, true), (TCardinalDynArray{haut}));
  EXPECT_THROW(ClassesPrev->DetruireCS(Classe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPrevisionnelTest, AlignementsEtCours) {
  const uint32_t al = Alignement();
  const uint32_t am1 = AlignementMatiere(al, Maths), am2 = AlignementMatiere(al, Anglais);
  EXPECT_EQ(AlignementMatiere(al, Maths), 0u);
  std::vector<uint32_t> s{0};
  for (uint32_t i = 1; i <= 9; ++i)
    s.push_back(ServiceAvec([&](TypeServicePrevisionnel& x) {
          x.EstPere = false;
          x.NumeroAlignementMatiere = i == 9 || i == 4 ? am1 : i == 6 ? am2 : 0;
          if (i == 3) x.NumeroPonderation = Ponderation2;
        },
        0));
  ASSERT_EQ(s[9], 9u);
  EXPECT_EQ(Services->NumerosArticlesDeAlignementPrevNumero(al), (TCardinalDynArray{4, 6, 9}));
  EXPECT_EQ(Services->NombreServicesPrevisionnelDeAlignementPrevNumero(al), 3);
  EXPECT_EQ(Services->NombreServicesPrevisionnelDAlignementMatiereNumero(am1), 2);
  EXPECT_EQ(Services->NumeroAlignementPrevisionnel(6), al);
  EXPECT_EQ(Services->NombreServicesDansAlignementDeService(6), 3);
  EXPECT_EQ(Services->NombreServicesDansAlignementDeService(1), 1);
  EXPECT_EQ(Services->NombreServicesDansAlignementDeService(999), 0);
  EXPECT_EQ(AlignementsMatiere->NumerosMatieresDAlignementPrevNumero(al), (TCardinalDynArray{Maths, Anglais}));
  EXPECT_EQ(AlignementsMatiere->NumeroParMatiereEtAlignementPrev(Anglais, al), am2);

  // an alignment with services 7 and 3: the weighting of 3
  const uint32_t al2 = Alignement();
  const uint32_t am3 = AlignementMatiere(al2, Maths);
  for (uint32_t n : {7u, 3u}) {
    TypeServicePrevisionnel x = Services->Get(n);
    x.NumeroAlignementMatiere = am3;
    Services->ModifierCS(n, x);
  }
  const TypeCompositionCoursPrev heure{2, TypeDuree(0.04), false, false};
  const uint32_t c = Cours(0, al2, {heure});
  EXPECT_EQ(CoursPrev->NumeroPonderation(c), Ponderation2);
  EXPECT_EQ(CoursPrev->NumeroCoursPrevParAlignement(al2), c);
  EXPECT_EQ(Cours(0, al2, {}), 0u);  // one course per (service, alignment)
  const uint32_t propre = Cours(1, 0, {TypeCompositionCoursPrev{5, TypeDuree(0.04), false, false}});
  EXPECT_EQ(CoursPrev->NumeroPonderation(propre), Ponderations->NumeroPonderationNeutre());
  EXPECT_EQ(CoursPrev->NumeroPonderation(999), 0u);
  EXPECT_EQ(CoursPrev->NumerosAlignementPrevsDeServicePrevNumero(1), (TCardinalDynArray{0}));

  // identical decompositions: the number of courses is not compared
  EXPECT_TRUE(CoursPrev->DecompositionIdentique(c, propre));
  EXPECT_TRUE(CoursPrev->DecompositionIdentique(0, 0));
  EXPECT_FALSE(CoursPrev->DecompositionIdentique(c, 0));
  const uint32_t vide1 = Cours(2, 0, {}), vide2 = Cours(5, 0, {});
  EXPECT_TRUE(CoursPrev->DecompositionIdentique(vide1, vide2));
  const uint32_t quinzaine = Cours(8, 0, {TypeCompositionCoursPrev{2, TypeDuree(0.04), true, false}});
  EXPECT_FALSE(CoursPrev->DecompositionIdentique(c, quinzaine));
  EXPECT_FALSE(CoursPrev->DecompositionIdentique(c, vide1));

  // the list is a value of the record: a copy keeps it, an out-of-range line raises
  TypeCoursPrevisionnel lu = CoursPrev->Get(c);
  lu.ListeCompositions.Add(TypeCompositionCoursPrev{1, TypeDuree(0.08), false, true});
  EXPECT_EQ(CoursPrev->Contenu(c)->ListeCompositions.Count(), 1);
  EXPECT_TRUE(lu.ListeCompositions.GetItem(-1).Dedoublement);
  EXPECT_THROW(lu.ListeCompositions.GetItem(2), ERangeError);
  EXPECT_THROW(lu.ListeCompositions.SetItem(-3, heure), ERangeError);
  ViderListeCompositionCoursPrev(lu.ListeCompositions);
  EXPECT_EQ(lu.ListeCompositions.Count(), 0);
  EXPECT_EQ(TXiAlignementPrevisionnel::CouleurParDefaut(), 0x1FFFFFFF);
}

TEST_F(TPrevisionnelTest, RegroupementsDeProfesseursPrevisionnels) {
  auto prof = [&](uint32_t AAlignementMatiere, uint32_t ASouhaite) {
    TypeProfesseurPrevisionnel p = ProfsPrev->NouvelArticle();
    p.NumeroAlignementMatiere = AAlignementMatiere;
    p.NumeroProfSouhaite = ASouhaite;
    p.Duree = 0.1;
    p.Desactive = true;
    p.EtatService = TypeEtatServiceRepart::EnEchecRepart;
    p.EstRattache = true;
    return Creer(ProfsPrev.get(), p);
  };
  auto lier = [&](uint32_t APere, uint32_t AFils) {
    return Creer(RelProfsPrev.get(), TypeRelationProfesseurPrevisionnel{0, APere, AFils});
  };
  const uint32_t am = AlignementMatiere(Alignement(), Anglais);
  const uint32_t A = prof(0, 0), B = prof(0, 0), C = prof(am, 7), D = prof(am, 7);
  const uint32_t ab = lier(A, B), ac = lier(A, C), bd = lier(B, D);
  EXPECT_EQ(RelProfsPrev->NumerosFilsDeProfesseurPrevisionnel(A), (TCardinalDynArray{B, C, D}));
  EnsembleCardinal liens;
  RelProfsPrev->EnsembleRelationsDeProfesseurPrevisionnelPere(A, liens);
  EXPECT_EQ(liens.Items(), (TCardinalDynArray{ab, ac, bd}));
  EXPECT_EQ(RelProfsPrev->NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(D), B);
  EXPECT_EQ(RelProfsPrev->NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(A), A);
  EXPECT_EQ(lier(C, D), 0u);  // a son has one father
  EXPECT_EQ(RelProfsPrev->NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(7, true), (TCardinalDynArray{C, D}));
  const uint32_t E = prof(am, 7);
  EXPECT_EQ(RelProfsPrev->NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(7, false), (TCardinalDynArray{E}));
  EXPECT_TRUE(TXiProfesseurPrevisionnel::EstRegroupement(*ProfsPrev->Contenu(A)));
  EXPECT_FALSE(TXiProfesseurPrevisionnel::EstRegroupement(*ProfsPrev->Contenu(C)));
  EXPECT_EQ(ProfsPrev->NumeroMatiere(C), Anglais);
  EXPECT_EQ(ProfsPrev->NumeroMatiere(A), 0u);
  TypeProfesseurPrevisionnel p = ProfsPrev->Get(C);
  TXiProfesseurPrevisionnel::InitialiserPourRepartition(p);
  EXPECT_EQ(p.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_FALSE(p.EstRattache);
  EXPECT_TRUE(p.Desactive);
  EXPECT_EQ(p.NumeroProfSouhaite, 7u);
  EXPECT_EQ(p.Duree, TypeDuree(0.1));

  // loops: each link and teacher entered once, the walk ends
  const uint32_t da = lier(D, A);
  EXPECT_EQ(RelProfsPrev->NumerosFilsDeProfesseurPrevisionnel(A), (TCardinalDynArray{B, C, D}));
  RelProfsPrev->EnsembleRelationsDeProfesseurPrevisionnelPere(B, liens);
  EXPECT_EQ(liens.Items(), (TCardinalDynArray{ab, ac, bd, da}));
  const uint32_t F = prof(0, 0);
  lier(F, F);
  EXPECT_TRUE(RelProfsPrev->NumerosFilsDeProfesseurPrevisionnel(F).empty());
  RelProfsPrev->EnsembleRelationsDeProfesseurPrevisionnelPere(F, liens);
  EXPECT_EQ(liens.Count(), 1);
}

TEST_F(TPrevisionnelTest, FilsDesServices) {
  const uint32_t pere = Service(), regroupement = ServiceAvec([](TypeServicePrevisionnel& s) { s.EstRegroupement = true; });
  auto fils = [&](uint32_t APere, TypeDuree AClasse, TypeDuree AReduite, bool AManuel) {
    const uint32_t f = ServiceAvec([&](TypeServicePrevisionnel& s) {
          s.EstPere = false;
          s.DureeClasse = AClasse;
          s.DureeReduite = AReduite;
          s.CreationManuelle = AManuel;
        },
        APere);
    Creer(RelServices.get(), TypeRelationServicesPrevisionnels{0, APere, f});
    return f;
  };
  EXPECT_TRUE(RelServices->FilsDuServicePereNonModifies(pere));  // no son yet
  const uint32_t manuel = fils(pere, 0.1, 0, true);
  const uint32_t auto1 = fils(pere, 0.05, 0, false);
  const uint32_t reduit = fils(pere, 0, 0.02, false);
  fils(regroupement, 0.1, 0, false);
  EXPECT_EQ(RelServices->ValeurTotalDureeDuGenreFilsDePereNumero(pere, gdpClasse), TypeDuree(0.15));
  EXPECT_EQ(RelServices->ValeurTotalDureeDuGenreFilsDePereNumero(regroupement, gdpClasse), TypeDuree(0));
  uint32_t f = 99;
  EXPECT_TRUE(RelServices->ExisteFilsCreationAutoDeGenreDuree(pere, gdpClasse, f));
  EXPECT_EQ(f, auto1);
  EXPECT_TRUE(RelServices->ExisteFilsCreationAutoDeGenreDuree(pere, gdpReduite, f));
  EXPECT_EQ(f, reduit);
  EXPECT_FALSE(RelServices->ExisteFilsCreationAutoDeGenreDuree(pere, gdpDedoublee, f));
  EXPECT_EQ(f, 0u);
  EXPECT_FALSE(RelServices->FilsDuServicePereNonModifies(pere));
  EXPECT_FALSE(RelServices->FilsDuServicePereNonModifies(auto1));
  EXPECT_EQ(RelServices->NumeroServicePereDeServiceFils(manuel), pere);
  EXPECT_EQ(RelServices->NumeroServicePereDeServiceFils(pere), 0u);

  // closures over A(B, C), B(D), then with loops
  EnsembleCardinal e;
  const uint32_t A = Service(), B = Service(), C = Service(), D = Service();
  auto lier = [&](uint32_t P, uint32_t F) {
    return Creer(RelServices.get(), TypeRelationServicesPrevisionnels{0, P, F});
  };
  lier(A, B);
  lier(A, C);
  lier(B, D);
  RelServices->EnsembleServicesFilsDeServicePrevNumero(A, false, e);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{B, C}));
  RelServices->EnsembleServicesFilsDeServicePrevNumero(A, true, e);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{B, C, D}));
  lier(D, A);
  RelServices->EnsembleServicesFilsDeServicePrevNumero(B, true, e);
  EXPECT_EQ(e.Items(), (TCardinalDynArray{A, C, D}));
  const uint32_t soi = Service();
  lier(soi, soi);
  RelServices->EnsembleServicesFilsDeServicePrevNumero(soi, true, e);
  EXPECT_EQ(e.Count(), 0);
}

TEST_F(TPrevisionnelTest, ConformiteAuxLiensMatiereMEF) {
  const uint32_t lienA = LienMEF(MefA, Obligatoire, 0.1);
  const uint32_t lienB = LienMEF(MefB, Obligatoire, 0.1, lienA);
  auto service = [&](TypeModaliteDElection AModalite, TypeDuree ADuree) {
    return ServiceAvec([&](TypeServicePrevisionnel& s) {
      s.ModaliteDElection = AModalite;
      s.DureeClasse = ADuree;
    });
  };
  const uint32_t facultatif = service(Facultative, 0.1);
  // conformity ignores the modality, compatibility compares it
  EXPECT_TRUE(RelServicesMEF->LeServiceEstConformeALaRelationMatiereMefNumero(facultatif, lienA));
  EXPECT_FALSE(RelServicesMEF->ServicePrevCompatibleAvecRelationMatiereMEF(facultatif, lienA));
  EXPECT_TRUE(RelServicesMEF->DureesServiceConformesAuMEF(lienA, facultatif));
  const uint32_t autreDuree = service(Obligatoire, 0.2);
  EXPECT_FALSE(RelServicesMEF->LeServiceEstConformeALaRelationMatiereMefNumero(autreDuree, lienA));
  EXPECT_FALSE(RelServicesMEF->ServicePrevCompatibleAvecRelationMatiereMEF(autreDuree, lienA));

  const uint32_t s1 = service(Obligatoire, 0.1), s2 = service(Obligatoire, 0.1), s3 = service(Obligatoire, 0.1);
  EXPECT_TRUE(RelServicesMEF->ServicePrevCompatibleAvecRelationMatiereMEF(s1, lienB));
  // s1 already holds MEF B; s3 is related to the mother link: s3 wins
  Creer(RelServicesMEF.get(), TypeRelationServicePrevisionnelMatiereMEF{0, s1, lienB});
  Creer(RelServicesMEF.get(), TypeRelationServicePrevisionnelMatiereMEF{0, s3, lienA});
  EXPECT_EQ(RelServicesMEF->NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(Classe,
                                                                                                              lienB),
            s3);
  // a link that hangs under no other is its own mother
  EXPECT_EQ(RelServicesMEF->NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(Classe,
                                                                                                              lienA),
            s3);
  RelServicesMEF->DetruireCS(RelServicesMEF->NumeroArticleDeServiceEtRelation(s3, lienA));
  // without a service related to the mother: the lowest not holding MEF B
  EXPECT_EQ(RelServicesMEF->NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(Classe,
                                                                                                              lienB),
            s2);
  EXPECT_EQ(RelServicesMEF->NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(ClasseB,
                                                                                                              lienB),
            0u);
  EXPECT_EQ(RelServicesMEF->NumerosMEFDeServicePrevNumero(s1), (TCardinalDynArray{MefB}));
  EXPECT_EQ(RelServicesMEF->NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(lienB), (TCardinalDynArray{s1}));
  EXPECT_TRUE(RelServicesMEF->LaRelationDoitExisterPourLeServicePrevNumero(s1));
  EXPECT_EQ(Creer(RelServicesMEF.get(), TypeRelationServicePrevisionnelMatiereMEF{0, s1, lienB}), 0u);
  EXPECT_THROW(RelationsMEF->DetruireCS(lienB), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPrevisionnelTest, Structures) {
  auto structure = [&](TypeDuree ADuree, uint32_t APonderation) {
    TypeStructurePRV s = Structures->NouvelArticle();
    s.NumeroMatiere = Maths;
    s.NumeroSousMatiere = Maths;
    s.NumeroPonderation = APonderation;
    s.DureeMEF = ADuree;
    s.NombreClasses = 2;
    s.NombreGroupes = 1;
    return Creer(Structures.get(), s);
  };
  const uint32_t neutre = Ponderations->NumeroPonderationNeutre();
  const uint32_t s1 = structure(0.1, neutre), s2 = structure(0.2, neutre), s3 = structure(0.1, Ponderation2);
  EXPECT_NE(s2, 0u);
  EXPECT_NE(s3, 0u);
  EXPECT_EQ(structure(0.1, neutre), 0u);
  EXPECT_EQ(Structures->NumeroArticleDeNiveauEtMatiere(0, Maths, SansModalite, Maths, 0, gdpClasse, 0.2, neutre), s2);
  EXPECT_EQ(Structures->NombreStructureDuGenre(s1, TypeGenreStructure::GS_Classe), 2u);
  EXPECT_EQ(Structures->NombreStructureDuGenre(999, TypeGenreStructure::GS_Groupe), 0u);

  auto discipline = [&](uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice, uint32_t ADiscipline) {
    return Creer(DisciplinesStructure.get(), TypeRelationDisciplineStructurePRV{0, AStructure, AIndice, ADiscipline, AGenre});
  };
  TypeDiscipline d{};
  d.Nom = QStringLiteral("L0400");
  const uint32_t autre = Creer(Disciplines.get(), d);
  const uint32_t g1 = discipline(s1, TypeGenreStructure::GS_Groupe, 1, Discipline);
  const uint32_t c2 = discipline(s1, TypeGenreStructure::GS_Classe, 2, autre);
  const uint32_t c1 = discipline(s1, TypeGenreStructure::GS_Classe, 1, 0);
  const uint32_t s2c1 = discipline(s2, TypeGenreStructure::GS_Classe, 1, 0);
  EXPECT_EQ(DisciplinesStructure->GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(s1, Discipline),
            (TCardinalDynArray{c1, g1}));
  EXPECT_EQ(DisciplinesStructure->GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(Maths, autre),
            (TCardinalDynArray{c1, c2, s2c1}));
  EXPECT_EQ(discipline(s1, TypeGenreStructure::GS_Classe, 1, autre), 0u);

  const uint32_t lienA = LienMEF(MefA, Obligatoire, 0.1), lienA2 = LienMEF(MefA, Facultative, 0.1);
  EXPECT_FALSE(StructuresMEF->StructurePRVNumeroLieeARelationUnique(s1));
  Creer(StructuresMEF.get(), TypeRelationStructureMatiereMEF{0, s1, lienA});
  EXPECT_TRUE(StructuresMEF->StructurePRVNumeroLieeARelationUnique(s1));
  Creer(StructuresMEF.get(), TypeRelationStructureMatiereMEF{0, s1, lienA2});
  EXPECT_FALSE(StructuresMEF->StructurePRVNumeroLieeARelationUnique(s1));
  EXPECT_EQ(StructuresMEF->NumerosMEFDeStructurePRVNumero(s1), (TCardinalDynArray{MefA, MefA}));

  Creer(ClassesPrevMEF.get(), TypeRelationClassePrevMef{0, Classe, MefA, 24});
  Creer(ClassesPrevMEF.get(), TypeRelationClassePrevMef{0, Classe, MefB, 6});
  Creer(ClassesPrevMEF.get(), TypeRelationClassePrevMef{0, ClasseB, MefB, 11});
  EXPECT_EQ(ClassesPrevMEF->EffectifDeLaClassePrevNumero(Classe), 30u);
  EXPECT_EQ(ClassesPrevMEF->EffectifDeLaClassePrevNumeroDansLeMefNumero(Classe, MefB), 6u);
  EXPECT_EQ(ClassesPrevMEF->EffectifDeLaClassePrevNumero(999), 0u);
  EXPECT_EQ(ClassesPrevMEF->NumerosClassesPrevDeMEFNumero(MefB), (TCardinalDynArray{Classe, ClasseB}));

  const uint32_t service = ServiceAvec([](TypeServicePrevisionnel& s) { s.DureeClasse = 0.1; });
  const uint32_t stA = Creer(StructuresClassePrev.get(), TypeStructureClassePrev{0, Discipline, 20, gdpClasse, 1});
  const uint32_t stB = Creer(StructuresClassePrev.get(), TypeStructureClassePrev{0, autre, 20, gdpReduite, 1});
  Creer(StructuresServices.get(), TypeRelationStructureServiceClassePrev{0, stB, service});
  Creer(StructuresServices.get(), TypeRelationStructureServiceClassePrev{0, stA, service});
  EXPECT_EQ(StructuresServices->NumerosStructuresDeServiceNumero(service), (TCardinalDynArray{stA, stB}));
  EXPECT_EQ(StructuresServices->NumerosStructuresClassePrevDeServiceEtDiscipline(service, Discipline),
            (TCardinalDynArray{stA}));
  EXPECT_THROW(Services->DetruireCS(service), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
