#include "domain/facades/ServiceKVO_Rencontre.h"

#include "domain/facades/ServiceKVO_RelationRencontreResponsable.h"
#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxAppliquant.h"

KVO_FAUX_SERVICE(TFauxRencontre, IServiceRencontre)
KVO_FAUX_APPLIQUANT(TServiceRencontreAppliquant, IServiceRencontre)
KVO_FAUX_SERVICE(TFauxRelationRencontreResponsable, IServiceRelationRencontreResponsable)

namespace kvotest {
namespace {

using namespace kvo;

TypeRencontre Rencontre(uint32_t AEleve) {
  TypeRencontre r{};
  r.NumeroSessionRencontre = 1;
  r.NumeroEleve = AEleve;
  r.Duree = 10;
  return r;
}

void RencontreCourante(TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FRencontre, Rencontre(3)); }
void CreationReelle(TEssaiFacade& E, TFauxService& F) { F.FNumeroCree = E.Creer(E.B->FRencontre, Rencontre(3)); }

const TCasRoutine cRoutines[] = {
    {"CreerRencontre", TypeRoutine::CreationCourante, "Creer(2, 5, 6, 0)", [] { return CreerRencontre(2, 5, 6); },
     nullptr, CreationReelle},
    {"SupprimerRencontre", TypeRoutine::Action, "Supprimer(7)", [] { return SupprimerRencontre(7); }},
    {"SupprimerRencontreCourant", TypeRoutine::Action, "Supprimer(1)", [] { return SupprimerRencontreCourant(); },
     nullptr, RencontreCourante},
    {"SupprimerTableauRencontre", TypeRoutine::Tableau, "SupprimerTableau([7, 9], OOT_ContinuerSiErreur)",
     [] {
       return SupprimerTableauRencontre({7, 9});
     },
     [](TEssaiFacade&) { return SupprimerTableauRencontre({}); }},
    {"ModifierMatiereRencontre", TypeRoutine::Action, "ModifierMatiere(7, 5)",
     [] { return ModifierMatiereRencontre(7, 5); }},
    {"ModifierMatiereTableauRencontre", TypeRoutine::Tableau, "ModifierMatiereTableau([7], 5, OOT_ContinuerSiErreur)",
     [] { return ModifierMatiereTableauRencontre({7}, 5); },
     [](TEssaiFacade&) { return ModifierMatiereTableauRencontre({}, 5); }},
    {"ModifierPlaceRencontre", TypeRoutine::Action, "ModifierPlace(7, 540)",
     [] { return ModifierPlaceRencontre(7, 540); }},
    {"ModifierPlaceRencontreCourant", TypeRoutine::Action, "ModifierPlace(1, 600)",
     [] { return ModifierPlaceRencontreCourant(600); }, nullptr, RencontreCourante},
    {"ModifierDureeRencontre", TypeRoutine::Action, "ModifierDuree(7, 15)",
     [] { return ModifierDureeRencontre(7, 15); }},
    {"ModifierDureeTableauRencontre", TypeRoutine::Tableau, "ModifierDureeTableau([7, 8], 20, OOT_ContinuerSiErreur)",
     [] {
       TCardinalDynArray numeros{99};
       return ModifierDureeTableauRencontre({7, 8}, 20, numeros);
     },
     [](TEssaiFacade&) {
       TCardinalDynArray numeros{99};
       return int64_t(ModifierDureeTableauRencontre({}, 20, numeros) && numeros.empty());
     }},
    {"ModifierMeilleurePlaceRencontre", TypeRoutine::Action, "ModifierMeilleurePlace(7, 540)",
     [] { return ModifierMeilleurePlaceRencontre(7, 540); }},
    {"ModifierMeilleurePlaceRencontreCourant", TypeRoutine::Action, "ModifierMeilleurePlace(1, 560)",
     [] { return ModifierMeilleurePlaceRencontreCourant(560); }, nullptr, RencontreCourante},
    {"ModifierNonUrgenceRencontre", TypeRoutine::Action, "ModifierNonUrgence(7, -3)",
     [] { return ModifierNonUrgenceRencontre(7, -3); }},
    {"ModifierNonUrgenceRencontreCourant", TypeRoutine::Action, "ModifierNonUrgence(1, 4)",
     [] { return ModifierNonUrgenceRencontreCourant(4); }, nullptr, RencontreCourante},
    {"ModifierEtatRencontre", TypeRoutine::Action, "ModifierEtat(7, Impose)",
     [] { return ModifierEtatRencontre(7, TypeEtatCours::Impose); }},
    {"ModifierEtatRencontreCourant", TypeRoutine::Action, "ModifierEtat(1, APoser)",
     [] { return ModifierEtatRencontreCourant(TypeEtatCours::APoser); }, nullptr, RencontreCourante},
    {"ModifierEtatTableauRencontre", TypeRoutine::Tableau, "ModifierEtatTableau([7], Pose, OOT_ContinuerSiErreur)",
     [] { return ModifierEtatTableauRencontre({7}, TypeEtatCours::Pose); },
     [](TEssaiFacade&) { return ModifierEtatTableauRencontre({}, TypeEtatCours::Pose); }},
    {"ModifierVoeuEleveRencontre", TypeRoutine::Action, "ModifierVoeuEleve(7, Souhaite)",
     [] { return ModifierVoeuEleveRencontre(7, TypeVoeuRencontre::Souhaite); }},
    {"ModifierVoeuEleveTableauRencontre", TypeRoutine::Tableau,
     "ModifierVoeuEleveTableau([7], Indispensable, OOT_ContinuerSiErreur)",
     [] { return ModifierVoeuEleveTableauRencontre({7}, TypeVoeuRencontre::Indispensable); },
     [](TEssaiFacade&) { return ModifierVoeuEleveTableauRencontre({}, TypeVoeuRencontre::Indispensable); }},
    {"ModifierVoeuProfesseurRencontre", TypeRoutine::Action, "ModifierVoeuProfesseur(7, PasRencontre)",
     [] { return ModifierVoeuProfesseurRencontre(7, TypeVoeuRencontre::PasRencontre); }},
    {"ModifierVoeuProfesseurTableauRencontre", TypeRoutine::Tableau,
     "ModifierVoeuProfesseurTableau([7, 8], Facultatif, OOT_ContinuerSiErreur)",
     [] {
       return ModifierVoeuProfesseurTableauRencontre({7, 8}, TypeVoeuRencontre::Facultatif);
     },
     [](TEssaiFacade&) { return ModifierVoeuProfesseurTableauRencontre({}, TypeVoeuRencontre::Facultatif); }},
    {"ModifierCreationManuelleDeRencontre", TypeRoutine::Action, "ModifierCreationManuelleDe(7, True)",
     [] { return ModifierCreationManuelleDeRencontre(7, true); }},
    {"ModifierCreationManuelleDeRencontreCourant", TypeRoutine::Action, "ModifierCreationManuelleDe(1, False)",
     [] { return ModifierCreationManuelleDeRencontreCourant(false); }, nullptr, RencontreCourante},
    {"ModifierMatiereModifieeParUtilisateurDeRencontre", TypeRoutine::Action,
     "ModifierMatiereModifieeParUtilisateurDe(7, True)",
     [] { return ModifierMatiereModifieeParUtilisateurDeRencontre(7, true); }},
    {"MAJDElevePourSessionRencontre", TypeRoutine::Action, "MAJDElevePourSession(5, 2, 3)",
     [] { return MAJDElevePourSessionRencontre(5, 2, 3); }},
    {"ActualiserDeClassePourSessionRencontre", TypeRoutine::Action, "ActualiserDeClassePourSession(4, 2)",
     [] { return ActualiserDeClassePourSessionRencontre(4, 2); }},
    {"SeparerResponsablesDElevePourSessionRencontre", TypeRoutine::Action, "SeparerResponsablesDElevePourSession(5, 2)",
     [] { return SeparerResponsablesDElevePourSessionRencontre(5, 2); }},
    {"ReunirResponsablesDElevePourSessionRencontre", TypeRoutine::Action, "ReunirResponsablesDElevePourSession(5, 2)",
     [] { return ReunirResponsablesDElevePourSessionRencontre(5, 2); }},
    {"SupprimerOuDetacherResponsableRencontre", TypeRoutine::Action, "SupprimerOuDetacherResponsable(7, 3)",
     [] { return SupprimerOuDetacherResponsableRencontre(7, 3); }},
    {"ActualiserDeSessionRencontre", TypeRoutine::Action, "ActualiserDeSession(2)",
     [] { return ActualiserDeSessionRencontre(2); }},
    {"DepositionnerHorsSessionRencontre", TypeRoutine::Action, "DepositionnerHorsSession(2)",
     [] { return DepositionnerHorsSessionRencontre(2); }},
    {"DepositionnerSessionRencontre", TypeRoutine::Action, "DepositionnerSession(2)",
     [] { return DepositionnerSessionRencontre(2); }},
    {"RecalerPlaceApresModifDebutSessionRencontre", TypeRoutine::Action, "RecalerPlaceApresModifDebutSession(2, 480)",
     [] { return RecalerPlaceApresModifDebutSessionRencontre(2, 480); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(Rencontre, TFauxRencontre, cRoutines)

using RencontresTableau = TEssaiFacade;

// The guardians' module gives its getter only.
TEST_F(RencontresTableau, GettersLookTheServicesUpByTheirGuids) {
  VerifierGetter<TFauxRencontre>(&GetServiceRencontre);
  VerifierGetter<TFauxRelationRencontreResponsable>(&GetServiceRelationRencontreResponsable);
}

// A service that deletes what it can and names in its result the numbers
// that are no meeting; a change of duration reports its failures the same way.
class RencontresSupprimees : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    FFaux = EnregistrerFaux<TServiceRencontreAppliquant>(Liste());
    TXiRencontre* t = B->FRencontre;
    FFaux->FEffet = [t](const QString& AMethode, const TArgumentsFaux& A, IPtr<IResultat>& AResultat) {
      TResultatOperationTableau* r = Create<TResultatOperationTableau>();
      r->FTableXi = t;
      AResultat = static_cast<IResultat*>(r);
      for (uint32_t n : *Arg<TCardinalDynArray>(A, 0)) {
        if (!t->Existe(n)) {
          r->DeclarerEchec(n);
          continue;
        }
        if (AMethode == QLatin1String("SupprimerTableau")) {
          t->DetruireArticle(n);
        } else {
          TypeRencontre m = t->Get(n);
          m.Duree = *Arg<uint32_t>(A, 1);
          t->ModifierArticle(n, m);
        }
        r->DeclarerSucces(n);
      }
    };
    for (uint32_t eleve : {3u, 4u, 5u}) Creer(B->FRencontre, Rencontre(eleve));
  }
  TServiceRencontreAppliquant* FFaux = nullptr;
};

TEST_F(RencontresSupprimees, ANumberThatIsNoMeetingMakesTheDeletionFalseTheOthersGone) {
  EXPECT_FALSE(SupprimerTableauRencontre({1, 42, 3}));
  EXPECT_EQ(TCardinalDynArray{2}, B->FRencontre->NumerosArticles());
  EXPECT_TRUE(SupprimerTableauRencontre({2}));
  EXPECT_EQ(0u, B->FRencontre->NombreArticles());
}

TEST_F(RencontresSupprimees, TheDurationChangeGivesTheNumbersItsResultNames) {
  TCardinalDynArray numeros{99};
  EXPECT_FALSE(ModifierDureeTableauRencontre({1, 42, 3, 43}, 20, numeros));
  EXPECT_EQ((TCardinalDynArray{42, 43}), numeros);
  for (auto [n, duree] : {std::pair{1u, 20u}, {2u, 10u}, {3u, 20u}}) EXPECT_EQ(duree, B->FRencontre->Get(n).Duree) << n;
  EXPECT_TRUE(ModifierDureeTableauRencontre({2}, 30, numeros));
  EXPECT_EQ(TCardinalDynArray{}, numeros);
  // a service that raises: False, and the numbers stay empty
  numeros = {99};
  FFaux->FReponse = TypeReponseFaux::BadAlloc;
  EXPECT_FALSE(ModifierDureeTableauRencontre({2}, 30, numeros));
  EXPECT_EQ(TCardinalDynArray{}, numeros);
}

}  // namespace kvotest
