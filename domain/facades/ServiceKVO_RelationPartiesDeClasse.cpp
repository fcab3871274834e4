#include "domain/facades/ServiceKVO_RelationPartiesDeClasse.h"

namespace kvo {

namespace {
using I = IServiceRelationPartiesDeClasse;
constexpr auto cTable = &TBaseXiKVO::FRelationPartiesDeClasse;

// The table-wide routine over the links read in the table of the current
// base; False without a base or when the reading raises.
template <class F, class G>
bool SurLiensDeLaBase(F ALire, G AAppliquer) noexcept {
  TCardinalDynArray liens;
  try {
    TBaseXiKVO* base = BaseXiCourante();
    if (!base) return false;
    liens = ALire(base->FRelationPartiesDeClasse);
  } catch (...) {
    return false;
  }
  return AAppliquer(liens);
}
}  // namespace

uint32_t CreerRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire) {
  return RoutineCreation<I>(&I::Creer, ANumeroPartie1, ANumeroPartie2, AObligatoire);
}

bool CreerSurModeleRelationPartiesDeClasse(TypeRelationPartiesDeClasse ARelationPartiesDeClasse) {
  return RoutineCreationCourante<I, cTable>(&I::CreerSurModele, ARelationPartiesDeClasse);
}

bool SupprimerRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationPartiesDeClasse);
}

bool SupprimerRelationPartiesDeClasseCourant() { return SupprimerRelationPartiesDeClasse(NumeroCourant<cTable>()); }

bool SupprimerTableauRelationPartiesDeClasse(const TCardinalDynArray& ATableauRelationsPartiesDeClasse) {
  return RoutineTableau<I>(ATableauRelationsPartiesDeClasse, &I::SupprimerTableau, ATableauRelationsPartiesDeClasse,
                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

bool ModifierObligatoireRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) {
  return RoutineAction<I>(&I::ModifierObligatoire, ANumeroRelationPartiesDeClasse, AObligatoire);
}

bool ModifierObligatoireRelationPartiesDeClasseCourant(bool AObligatoire) {
  return ModifierObligatoireRelationPartiesDeClasse(NumeroCourant<cTable>(), AObligatoire);
}

bool ModifierObligatoireTableauRelationPartiesDeClasse(const TCardinalDynArray& ATableauRelationsPartiesDeClasse,
                                                       bool AObligatoire) {
  return RoutineTableau<I>(ATableauRelationsPartiesDeClasse, &I::ModifierObligatoireTableau,
                           ATableauRelationsPartiesDeClasse, AObligatoire,
                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

bool ModifierCreationManuelleRelationPartiesDeClasse(uint32_t ANumeroRelationPartiesDeClasse, bool ACreationManuelle) {
  return RoutineAction<I>(&I::ModifierCreationManuelle, ANumeroRelationPartiesDeClasse, ACreationManuelle);
}

bool ModifierCreationManuelleRelationPartiesDeClasseCourant(bool ACreationManuelle) {
  return ModifierCreationManuelleRelationPartiesDeClasse(NumeroCourant<cTable>(), ACreationManuelle);
}

bool LierLesPartiesRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                           bool ACreationManuelle) {
  return RoutineAction<I>(&I::LierLesParties, ANumeroPartie1, ANumeroPartie2, AObligatoire, ACreationManuelle);
}

bool SupprimerRelationsPartiesDeClasseEntreParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
  return SurLiensDeLaBase(
      [&](TXiRelationPartiesDeClasse* ATable) {
        return ATable->NumerosArticlesDePartie1ET2(ANumeroPartie1, ANumeroPartie2);
      },
      [](const TCardinalDynArray& ALiens) { return SupprimerTableauRelationPartiesDeClasse(ALiens); });
}

bool ModifierObligatoireRelationsPartiesDeClasseEntreParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                             bool AObligatoire) {
  return SurLiensDeLaBase(
      [&](TXiRelationPartiesDeClasse* ATable) {
        return ATable->NumerosArticlesDePartie1ET2(ANumeroPartie1, ANumeroPartie2);
      },
      [&](const TCardinalDynArray& ALiens) {
        return ModifierObligatoireTableauRelationPartiesDeClasse(ALiens, AObligatoire);
      });
}

bool RendreFacultativesToutesRelationsPartiesDeClasse() {
  return SurLiensDeLaBase(
      [](TXiRelationPartiesDeClasse* ATable) { return ATable->NumerosArticles(); },
      [](const TCardinalDynArray& ALiens) { return ModifierObligatoireTableauRelationPartiesDeClasse(ALiens, false); });
}

}  // namespace kvo
