#include "domain/facades/ServiceKVO_RelationMatiereMEF.h"

#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxAppliquant.h"

KVO_FAUX_SERVICE(TFauxRelationMatiereMEF, IServiceRelationMatiereMEF)
KVO_FAUX_APPLIQUANT(TServiceMatiereMEFAppliquant, IServiceRelationMatiereMEF)

namespace kvotest {
namespace {

using namespace kvo;
using M = TypeModaliteDElection;

TypeRelationMatiereMEF Modele() {
  TypeRelationMatiereMEF r{};
  r.NumeroRelationMere = 2;
  r.NumeroMatiere = 5;
  r.NumeroMEF = 6;
  r.DureeMinimum = 0.125;
  r.DureeMaximum = 0.125;
  r.ModaliteDElection = M::Normale;
  r.CreationManuelle = true;
  return r;
}

// A link made current: number 1.
void LienCourant(TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FRelationMatiereMEF, Modele()); }
// The fake answers the number of a link the test made.
void CreationReelle(TEssaiFacade& E, TFauxService& F) { F.FNumeroCree = E.Creer(E.B->FRelationMatiereMEF, Modele()); }

// Durations go to the service as their day count.
const TCasRoutine cRoutines[] = {
    {"CreerRelationMatiereMEF", TypeRoutine::CreationCourante, "Creer(2, 5, 6, True, 8, 0)",
     [] { return CreerRelationMatiereMEF(2, 5, 6, true, 8); }, nullptr, CreationReelle},
    {"SupprimerRelationMatiereMEF", TypeRoutine::Action, "Supprimer(7)", [] { return SupprimerRelationMatiereMEF(7); }},
    {"SupprimerRelationMatiereMEFCourant", TypeRoutine::Action, "Supprimer(1)",
     [] { return SupprimerRelationMatiereMEFCourant(); }, nullptr, LienCourant},
    {"SupprimerTableauRelationMatiereMEF", TypeRoutine::Tableau, "SupprimerTableau([7, 9], OOT_ContinuerSiErreur)",
     [] {
       return SupprimerTableauRelationMatiereMEF({7, 9});
     },
     [](TEssaiFacade&) { return SupprimerTableauRelationMatiereMEF({}); }},
    {"ModifierMatiereRelationMatiereMEF", TypeRoutine::Action, "ModifierMatiere(7, 5)",
     [] { return ModifierMatiereRelationMatiereMEF(7, 5); }},
    {"ModifierMatiereRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierMatiere(1, 5)",
     [] { return ModifierMatiereRelationMatiereMEFCourant(5); }, nullptr, LienCourant},
    {"ModifierPonderationRelationMatiereMEF", TypeRoutine::Action, "ModifierPonderation(7, 5)",
     [] { return ModifierPonderationRelationMatiereMEF(7, 5); }},
    {"ModifierPonderationRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierPonderation(1, 5)",
     [] { return ModifierPonderationRelationMatiereMEFCourant(5); }, nullptr, LienCourant},
    {"ModifierDisciplineRelationMatiereMEF", TypeRoutine::Action, "ModifierDiscipline(7, 5)",
     [] { return ModifierDisciplineRelationMatiereMEF(7, 5); }},
    {"ModifierDisciplineRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierDiscipline(1, 5)",
     [] { return ModifierDisciplineRelationMatiereMEFCourant(5); }, nullptr, LienCourant},
    {"ModifierModaliteDElectionRelationMatiereMEF", TypeRoutine::Action, "ModifierModaliteDElection(7, Facultative)",
     [] { return ModifierModaliteDElectionRelationMatiereMEF(7, M::Facultative); }},
    {"ModifierModaliteDElectionRelationMatiereMEFCourant", TypeRoutine::Action,
     "ModifierModaliteDElection(1, Facultative)",
     [] { return ModifierModaliteDElectionRelationMatiereMEFCourant(M::Facultative); }, nullptr, LienCourant},
    {"ModifierEffectifRelationMatiereMEF", TypeRoutine::Action, "ModifierEffectif(7, 30)",
     [] { return ModifierEffectifRelationMatiereMEF(7, 30); }},
    {"ModifierEffectifRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierEffectif(1, 30)",
     [] { return ModifierEffectifRelationMatiereMEFCourant(30); }, nullptr, LienCourant},
    {"ModifierEffectifParGroupeRelationMatiereMEF", TypeRoutine::Action, "ModifierEffectifParGroupe(7, 15)",
     [] { return ModifierEffectifParGroupeRelationMatiereMEF(7, 15); }},
    {"ModifierEffectifParGroupeRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierEffectifParGroupe(1, 15)",
     [] { return ModifierEffectifParGroupeRelationMatiereMEFCourant(15); }, nullptr, LienCourant},
    {"ModifierDureeMinimumRelationMatiereMEF", TypeRoutine::Action, "ModifierDureeMinimum(7, 0.125)",
     [] { return ModifierDureeMinimumRelationMatiereMEF(7, TypeDuree(0.125)); }},
    {"ModifierDureeMinimumRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierDureeMinimum(1, 0.125)",
     [] { return ModifierDureeMinimumRelationMatiereMEFCourant(TypeDuree(0.125)); }, nullptr, LienCourant},
    {"ModifierDureeMaximumRelationMatiereMEF", TypeRoutine::Action, "ModifierDureeMaximum(7, 0.25)",
     [] { return ModifierDureeMaximumRelationMatiereMEF(7, TypeDuree(0.25)); }},
    {"ModifierDureeMaximumRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierDureeMaximum(1, 0.25)",
     [] { return ModifierDureeMaximumRelationMatiereMEFCourant(TypeDuree(0.25)); }, nullptr, LienCourant},
    {"ModifierDureeDedoubleeRelationMatiereMEF", TypeRoutine::Action, "ModifierDureeDedoublee(7, 0.5)",
     [] { return ModifierDureeDedoubleeRelationMatiereMEF(7, TypeDuree(0.5)); }},
    {"ModifierDureeDedoubleeRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierDureeDedoublee(1, 0.5)",
     [] { return ModifierDureeDedoubleeRelationMatiereMEFCourant(TypeDuree(0.5)); }, nullptr, LienCourant},
    {"ModifierDureeClasseEtablissementRelationMatiereMEF", TypeRoutine::Action,
     "ModifierDureeClasseEtablissement(7, 0.75)",
     [] { return ModifierDureeClasseEtablissementRelationMatiereMEF(7, TypeDuree(0.75)); }},
    {"ModifierDureeClasseEtablissementRelationMatiereMEFCourant", TypeRoutine::Action,
     "ModifierDureeClasseEtablissement(1, 0.75)",
     [] { return ModifierDureeClasseEtablissementRelationMatiereMEFCourant(TypeDuree(0.75)); }, nullptr, LienCourant},
    {"ModifierDureeDedoubleeEtablissementRelationMatiereMEF", TypeRoutine::Action,
     "ModifierDureeDedoubleeEtablissement(7, 1.5)",
     [] { return ModifierDureeDedoubleeEtablissementRelationMatiereMEF(7, TypeDuree(1.5)); }},
    {"ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourant", TypeRoutine::Action,
     "ModifierDureeDedoubleeEtablissement(1, 1.5)",
     [] { return ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourant(TypeDuree(1.5)); }, nullptr, LienCourant},
    {"ModifierDureeReduiteEtablissementRelationMatiereMEF", TypeRoutine::Action,
     "ModifierDureeReduiteEtablissement(7, 2)",
     [] { return ModifierDureeReduiteEtablissementRelationMatiereMEF(7, TypeDuree(2.0)); }},
    {"ModifierDureeReduiteEtablissementRelationMatiereMEFCourant", TypeRoutine::Action,
     "ModifierDureeReduiteEtablissement(1, 2)",
     [] { return ModifierDureeReduiteEtablissementRelationMatiereMEFCourant(TypeDuree(2.0)); }, nullptr, LienCourant},
    {"CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEF", TypeRoutine::Action,
     "CreerSiNecessaireStructurePRVPourDureesDuGenre(7, [gdpClasse,gdpReduite])",
     [] {
       return CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEF(
           7, TypeGenresDureePrev{TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpReduite});
     }},
    {"CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEFCourant", TypeRoutine::Action,
     "CreerSiNecessaireStructurePRVPourDureesDuGenre(1, [gdpClasse,gdpReduite])",
     [] {
       return CreerSiNecessaireStructurePRVPourDureesDuGenreRelationMatiereMEFCourant(
           TypeGenresDureePrev{TypeGenreDureePrev::gdpClasse, TypeGenreDureePrev::gdpReduite});
     },
     nullptr, LienCourant},
    {"CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEF", TypeRoutine::Action,
     "CreerStructurePRVEtServicesPrevisionnels(7)",
     [] { return CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEF(7); }},
    {"CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEFCourant", TypeRoutine::Action,
     "CreerStructurePRVEtServicesPrevisionnels(1)",
     [] { return CreerStructurePRVEtServicesPrevisionnelsRelationMatiereMEFCourant(); }, nullptr, LienCourant},
    {"ModifierRelationMereRelationMatiereMEF", TypeRoutine::Action, "ModifierRelationMere(7, 3)",
     [] { return ModifierRelationMereRelationMatiereMEF(7, 3); }},
    {"ModifierRelationMereRelationMatiereMEFCourant", TypeRoutine::Action, "ModifierRelationMere(1, 3)",
     [] { return ModifierRelationMereRelationMatiereMEFCourant(3); }, nullptr, LienCourant},
    {"ActualiserDureeDesStructuresPRVRelationMatiereMEF", TypeRoutine::Action,
     "ActualiserDureeDesStructuresPRV(7, gdpDedoublee, 0.125)",
     [] {
       return ActualiserDureeDesStructuresPRVRelationMatiereMEF(7, TypeGenreDureePrev::gdpDedoublee, TypeDuree(0.125));
     }},
    {"ActualiserDureeDesStructuresPRVRelationMatiereMEFCourant", TypeRoutine::Action,
     "ActualiserDureeDesStructuresPRV(1, gdpDedoublee, 0.125)",
     [] {
       return ActualiserDureeDesStructuresPRVRelationMatiereMEFCourant(TypeGenreDureePrev::gdpDedoublee,
                                                                       TypeDuree(0.125));
     },
     nullptr, LienCourant},
    {"ModifierSurModeleRelationMatiereMEF", TypeRoutine::Action,
     "ModifierSurModele(7, {0, 2, 5, 6, 0, 0, 0, 0, {0.125}, {0.125}, {0}, {0}, {0}, {0}, Normale, False, False, True})",
     [] { return ModifierSurModeleRelationMatiereMEF(7, Modele()); }},
    {"ModifierSurModeleRelationMatiereMEFCourant", TypeRoutine::Action,
     "ModifierSurModele(1, {0, 2, 5, 6, 0, 0, 0, 0, {0.125}, {0.125}, {0}, {0}, {0}, {0}, Normale, False, False, True})",
     [] { return ModifierSurModeleRelationMatiereMEFCourant(Modele()); }, nullptr, LienCourant},
    {"CreerUnSousServiceRelationMatiereMEF", TypeRoutine::CreationCourante, "CreerUnSousService(2, 0)",
     [] { return CreerUnSousServiceRelationMatiereMEF(2); }, nullptr, CreationReelle},
    {"CreerManuelleRelationMatiereMEF", TypeRoutine::Action, "CreerManuelle(5, [6, 8])",
     [] {
       return CreerManuelleRelationMatiereMEF(5, {6, 8});
     }},
    {"GererActivationTableauRelationMatiereMEF", TypeRoutine::Tableau,
     "GererActivationTableau([7], False, OOT_ContinuerSiErreur)",
     [] { return GererActivationTableauRelationMatiereMEF({7}, false); },
     [](TEssaiFacade&) { return GererActivationTableauRelationMatiereMEF({}, false); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationMatiereMEF, TFauxRelationMatiereMEF, cRoutines)

// --- the durations of the current link, through a service that writes them

// The five durations of a link, in hours.
struct TDurees {
  double Min, Max, Dedoublee, ClasseEtab, DedoubleeEtab;
};

class DureesMatiereMEF : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    FFaux = EnregistrerFaux<TServiceMatiereMEFAppliquant>(Liste());
    TXiRelationMatiereMEF* t = B->FRelationMatiereMEF;
    FFaux->FEffet = [t](const QString& AMethode, const TArgumentsFaux& A, IPtr<IResultat>&) {
      const uint32_t n = *Arg<uint32_t>(A, 0);
      TypeRelationMatiereMEF r = t->Get(n);
      const double d = *Arg<double>(A, 1);
      if (AMethode == QLatin1String("ModifierDureeMinimum"))
        r.DureeMinimum = d;
      else if (AMethode == QLatin1String("ModifierDureeMaximum"))
        r.DureeMaximum = d;
      else if (AMethode == QLatin1String("ModifierDureeDedoublee"))
        r.DureeDedoublee = d;
      else if (AMethode == QLatin1String("ModifierDureeClasseEtablissement"))
        r.DureeClasseEtablissement = d;
      else if (AMethode == QLatin1String("ModifierDureeDedoubleeEtablissement"))
        r.DureeDedoubleeEtablissement = d;
      else
        FAIL() << qPrintable(AMethode);
      ASSERT_TRUE(t->ModifierArticle(n, r));
    };
  }
  // A second link, then the link with those durations made current.
  void LienCourant(const TDurees& AAvant) {
    Creer(B->FRelationMatiereMEF, Modele());
    TypeRelationMatiereMEF r = Modele();
    r.DureeMinimum = H(AAvant.Min);
    r.DureeMaximum = H(AAvant.Max);
    r.DureeDedoublee = H(AAvant.Dedoublee);
    r.DureeClasseEtablissement = H(AAvant.ClasseEtab);
    r.DureeDedoubleeEtablissement = H(AAvant.DedoubleeEtab);
    r.DureeReduiteEtablissement = H(9);
    CreerCourant(B->FRelationMatiereMEF, r);
  }
  static TypeDuree H(double AHeures) { return TypeDuree(AHeures / 24); }
  // The durations of the link in hours, and the methods called, in order.
  void Verifier(const TDurees& AApres, const QStringList& AMethodes) {
    const TypeRelationMatiereMEF r = B->FRelationMatiereMEF->Get(2);
    const TDurees d{r.DureeMinimum.EnReel() * 24, r.DureeMaximum.EnReel() * 24, r.DureeDedoublee.EnReel() * 24,
                    r.DureeClasseEtablissement.EnReel() * 24, r.DureeDedoubleeEtablissement.EnReel() * 24};
    EXPECT_NEAR(AApres.Min, d.Min, 1e-9);
    EXPECT_NEAR(AApres.Max, d.Max, 1e-9);
    EXPECT_NEAR(AApres.Dedoublee, d.Dedoublee, 1e-9);
    EXPECT_NEAR(AApres.ClasseEtab, d.ClasseEtab, 1e-9);
    EXPECT_NEAR(AApres.DedoubleeEtab, d.DedoubleeEtab, 1e-9);
    EXPECT_EQ(H(9), r.DureeReduiteEtablissement);
    QStringList methodes;
    for (const QString& appel : FFaux->FAppels) {
      methodes << appel.section(QLatin1Char('('), 0, 0).mid(int(qstrlen("ModifierDuree")));
      EXPECT_TRUE(appel.contains(QLatin1String("(2, "))) << qPrintable(appel);
    }
    EXPECT_EQ(AMethodes, methodes);
    EXPECT_EQ(Modele().DureeMinimum, B->FRelationMatiereMEF->Get(1).DureeMinimum) << "the other link";
  }

  TServiceMatiereMEFAppliquant* FFaux = nullptr;
};

struct TCasDurees {
  const char* Nom;
  TDurees Avant;
  std::vector<double> Arguments;  // hours
  TDurees Apres;
  QStringList Methodes;  // after "ModifierDuree"
};

TEST_F(DureesMatiereMEF, ClassDurationKeepsTheDoubledPartAndTheEstablishmentsDurationInStep) {
  const TCasDurees cas[] = {
      {"equal bounds, the establishment's class duration matching",
       {3, 3, 1, 2, 0},
       {4},
       {5, 5, 1, 4, 0},
       {"Minimum", "Maximum", "ClasseEtablissement"}},
      {"different bounds: the old class part is zero",
       {2, 3, 1, 0, 0},
       {4},
       {5, 5, 1, 4, 0},
       {"Minimum", "Maximum", "ClasseEtablissement"}},
      {"the establishment's own class duration is kept",
       {3, 3, 1, 1.5, 0},
       {4},
       {5, 5, 1, 1.5, 0},
       {"Minimum", "Maximum"}},
      {"no class part beyond the doubled part",
       {1, 1, 1, 0, 0},
       {2},
       {3, 3, 1, 2, 0},
       {"Minimum", "Maximum", "ClasseEtablissement"}},
  };
  for (const TCasDurees& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FRelationMatiereMEF->Vider();
    FFaux->FAppels.clear();
    LienCourant(c.Avant);
    AffecterDureeClasseRelationMatiereMEFCourant(H(c.Arguments[0]));
    Verifier(c.Apres, c.Methodes);
  }
}

TEST_F(DureesMatiereMEF, MinimumAndMaximumResetOrCutTheDoubledPart) {
  const TCasDurees cas[] = {
      {"different bounds reset the doubled part",
       {3, 3, 1, 3, 0},
       {2, 4},
       {2, 4, 0, 2, 0},
       {"Minimum", "Maximum", "Dedoublee", "ClasseEtablissement"}},
      {"equal bounds cut the doubled part to the minimum",
       {3, 3, 2, 3, 1},
       {1, 1},
       {1, 1, 1, 3, 1},
       {"Minimum", "Maximum", "Dedoublee"}},
      {"equal bounds above the doubled part leave it",
       {3, 3, 1, 0, 0},
       {2, 2},
       {2, 2, 1, 0, 0},
       {"Minimum", "Maximum"}},
      {"the establishment's class duration follows the old minimum",
       {3, 3, 1, 3, 0},
       {4, 4},
       {4, 4, 1, 4, 0},
       {"Minimum", "Maximum", "ClasseEtablissement"}},
  };
  for (const TCasDurees& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FRelationMatiereMEF->Vider();
    FFaux->FAppels.clear();
    LienCourant(c.Avant);
    AffecterDureesMinMaxRelationMatiereMEFCourant(H(c.Arguments[0]), H(c.Arguments[1]));
    Verifier(c.Apres, c.Methodes);
  }
}

TEST_F(DureesMatiereMEF, DoubledDurationMovesTheMinimumByTheDifference) {
  const TCasDurees cas[] = {
      // 3 hours with 1 doubled, given 2: 4 hours
      {"equal bounds",
       {3, 3, 1, 0, 1},
       {2},
       {4, 4, 2, 0, 2},
       {"Dedoublee", "Minimum", "Maximum", "DedoubleeEtablissement"}},
      {"different bounds: the minimum becomes the doubled part",
       {2, 3, 1, 0, 0},
       {1.5},
       {1.5, 1.5, 1.5, 0, 1.5},
       {"Dedoublee", "Minimum", "Maximum", "DedoubleeEtablissement"}},
      {"the establishment's own doubled duration is kept",
       {3, 3, 1, 0, 0.5},
       {2},
       {4, 4, 2, 0, 0.5},
       {"Dedoublee", "Minimum", "Maximum"}},
      {"no doubled part yet",
       {3, 3, 0, 0, 0},
       {1},
       {4, 4, 1, 0, 1},
       {"Dedoublee", "Minimum", "Maximum", "DedoubleeEtablissement"}},
  };
  for (const TCasDurees& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FRelationMatiereMEF->Vider();
    FFaux->FAppels.clear();
    LienCourant(c.Avant);
    AffecterDureeDedoubleeRelationMatiereMEFCourant(H(c.Arguments[0]));
    Verifier(c.Apres, c.Methodes);
  }
}

TEST_F(DureesMatiereMEF, ARefusedDoubledDurationChangesNothingElse) {
  LienCourant({3, 3, 1, 0, 1});
  FFaux->FReponse = TypeReponseFaux::Exception;
  AffecterDureeDedoubleeRelationMatiereMEFCourant(H(2));
  FFaux->FReponse = TypeReponseFaux::Normale;
  Verifier({3, 3, 1, 0, 1}, {"Dedoublee"});
}

TEST_F(DureesMatiereMEF, WithoutBaseNothingIsCalled) {
  LienCourant({3, 3, 1, 0, 1});
  BaseOuverte(false);
  AffecterDureeClasseRelationMatiereMEFCourant(H(1));
  AffecterDureesMinMaxRelationMatiereMEFCourant(H(1), H(2));
  AffecterDureeDedoubleeRelationMatiereMEFCourant(H(1));
  BaseOuverte(true);
  Verifier({3, 3, 1, 0, 1}, {});
}

}  // namespace kvotest
