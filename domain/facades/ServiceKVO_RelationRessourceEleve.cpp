#include "domain/facades/ServiceKVO_RelationRessourceEleve.h"

#include "data/objects/BaseXiKVO.h"
#include "domain/courses/RessourcesEleve.h"
#include "domain/facades/ParcoursCourants.h"

namespace kvo {

namespace {
using I = IServiceRelationRessourceEleve;
constexpr auto cTable = &TBaseXiKVO::FRelationRessourceEleve;
}  // namespace

bool CreerRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroRessource, AGenreRessource, ANumeroEleve);
}
bool SupprimerRelationRessourceEleve(uint32_t ANumeroRelationRessourceEleve, bool AGestionParEleve,
                                     bool ASupprimerLiensAuto, bool AGestionEleveDelegue) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationRessourceEleve, AGestionParEleve, ASupprimerLiensAuto,
                          AGestionEleveDelegue);
}
bool SupprimerRelationRessourceEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto, bool AGestionEleveDelegue) {
  return SupprimerRelationRessourceEleve(NumeroCourant<cTable>(), AGestionParEleve, ASupprimerLiensAuto,
                                         AGestionEleveDelegue);
}
bool SupprimerTableauRelationRessourceEleve(const TCardinalDynArray& ATableau, bool AGestionParEleve,
                                            bool ASupprimerLiensAuto, bool AGestionEleveDelegue) {
  return RoutineTableau<I>(ATableau, &I::SupprimerTableau, ATableau, AGestionParEleve, ASupprimerLiensAuto,
                           AGestionEleveDelegue, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}
bool AjouterEleveARessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource,
                            bool AGestionEleveDelegue) {
  return RoutineResultat<I>(&I::CreationRelationRessourceEleve, ANumeroEleve, ANumeroRessource, AGenreRessource,
                            AGestionEleveDelegue);
}

// --- putting pupils into and out of their resources

bool RetirerEleveDeSaClasse(uint32_t ANumeroEleve, bool AGestionParEleve, bool AGestionEleveDelegue) {
  ChercherRelationRessourceEleve(TypeGenreRessource::Classe, ANumeroEleve);
  if (XiResultatDerniereOperation() <= 0) return false;
  return SupprimerRelationRessourceEleveCourant(AGestionParEleve, false, AGestionEleveDelegue);
}

bool RetirerEleveDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                             bool AGestionParEleve) {
  if (AGenre != TypeGenreRessource::Classe && AGenre != TypeGenreRessource::PartieDivision) return false;
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiClientServeur_* ressources = base->TableDuGenreRessource(AGenre);
  TXiEleve* eleves = base->FEleve;
  ressources->SauverCourant();
  eleves->SauverCourant();
  auto fin = Finally([&] {
    eleves->RestaurerCourant();
    ressources->RestaurerCourant();
  });
  ressources->AccederParNumero(ANumeroRessource);
  eleves->AccederParNumero(ANumeroEleve);
  const uint32_t lien =
      base->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(AGenre, ANumeroRessource, ANumeroEleve);
  return lien != 0 && SupprimerRelationRessourceEleve(lien, AGestionParEleve, false, true);
}

bool SupprimerElevesDesPartiesDeClasse(const TCardinalDynArray& APartiesDeClasse) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TCardinalDynArray liens;
  for (uint32_t partie : APartiesDeClasse) {
    const TCardinalDynArray siens =
        base->FRelationRessourceEleve->NumerosArticlesDeRessourceNumeroEtGenre(partie, TypeGenreRessource::PartieDivision);
    liens.insert(liens.end(), siens.begin(), siens.end());
  }
  return SupprimerTableauRelationRessourceEleve(liens, base->FParametresConfiguration->FGestionParEleves, false, true);
}

bool SupprimerElevesDesPartiesDeClasse(const TypeTableauIndices& APartiesDeClasse) {
  return SupprimerElevesDesPartiesDeClasse(TCardinalDynArray(APartiesDeClasse.begin(), APartiesDeClasse.end()));
}

bool SupprimerClassesDeLEleveCourant(bool AGestionParEleve, bool ASupprimerLiensAuto) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TCardinalDynArray liens;
  TXiRelationRessourceEleve* table = base->FRelationRessourceEleve;
  PourChaqueClasseDeLEleveCourant(&liens, [table](void* AData) {
    static_cast<TCardinalDynArray*>(AData)->push_back(table->NumeroArticleCourant());
    return false;
  });
  return SupprimerTableauRelationRessourceEleve(liens, AGestionParEleve, ASupprimerLiensAuto, true);
}

int32_t AffecterEleveCourantSelonDivisionVUV(void*) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FEleve->NumeroArticleCourant() == 0) return 0;
  const uint32_t eleve = base->FEleve->NumeroArticleCourant();
  const uint32_t division = NumeroParCle(base->FDivisionVUV->FIndexParPartieEtNom,
                                         Valeur(&TypeDivisionVUV::Partie, false),
                                         Valeur(&TypeDivisionVUV::Nom, base->FEleve->ArticleCourant().NomDivisionVUV));
  if (division == 0) return 0;
  const TCardinalDynArray classes = base->FClasse->NumerosArticlesDeDivisionVUVNumero(division);
  const bool gestionParEleves = base->FParametresConfiguration->FGestionParEleves;
  if (classes.size() == 1) {
    if (base->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(TypeGenreRessource::Classe, classes[0],
                                                                           eleve) == 0)
      AjouterEleveARessource(classes[0], eleve, TypeGenreRessource::Classe, true);
  } else {
    RetirerEleveDeSaClasse(eleve, gestionParEleves, true);
  }
  return 0;
}

int32_t AffecterEleveCourantSansClasseSelonDivisionVUV(void* AData) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FEleve->NumeroArticleCourant() == 0) return 0;
  if (base->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(base->FEleve->NumeroArticleCourant()) == 0)
    AffecterEleveCourantSelonDivisionVUV(AData);
  return 0;
}

int32_t AjouterEleveCourantAuxPartiesDeSaClasse(void* AData) {
  TBaseXiKVO* base = BaseXiCourante();
  auto* parties = static_cast<TypePartiesAAffecter*>(AData);
  if (!base || !parties || base->FEleve->NumeroArticleCourant() == 0) return 0;
  const uint32_t eleve = base->FEleve->NumeroArticleCourant();
  const uint32_t classe = base->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(eleve);
  if (classe == 0) return 0;
  for (uint32_t partie : parties->Parties) {
    if (base->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(partie) != classe) continue;
    if (!AjouterEleveARessource(partie, eleve, TypeGenreRessource::PartieDivision, true)) parties->Echec = true;
  }
  return 0;
}

// --- walks

namespace {

// Visits the links ALiens of ARelation, each with its linked article (the
// field AChampLie) made current in ALiee.
template <class R, class XiLiee>
bool ParcourirLiens(TXiClientServeur<R>* ARelation, const TCardinalDynArray& ALiens, uint32_t R::*AChampLie,
                    XiLiee* ALiee, void* AData, const TypeProcedureParcoursObject& ACallback) {
  return ParcourirArticlesCourants(
      ARelation, ALiens, {ALiee}, [&] { ALiee->AccederParNumero(ARelation->ArticleCourant().*AChampLie); }, AData,
      ACallback);
}

using RCM = TypeRelationClasseMEF;
using RGD = TypeRelationGroupeDivisionVUV;

bool DivisionsDuGroupe(TypeGenreRelationRessourceVUV AGenre, uint32_t ANumeroGroupe, void* AData,
                       const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationGroupeDivisionVUV* liens = base->FRelationGroupeDivisionVUV;
  return ParcourirLiens(liens, liens->NumerosArticlesDeGroupeNumeroEtGenre(ANumeroGroupe, AGenre),
                        &RGD::NumeroDivision, base->FDivisionVUV, AData, ACallback);
}

uint32_t Courant(TXiCourant* ATable) { return ATable ? ATable->NumeroArticleCourant() : 0; }

}  // namespace

bool PourChaqueClasseDuMEF(uint32_t ANumeroMEF, void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationClasseMEF* liens = base->FRelationClasseMEF;
  return ParcourirLiens(liens, liens->NumerosArticlesDeMEFNumero(ANumeroMEF), &RCM::NumeroClasse, base->FClasse,
                        AData, ACallback);
}
bool PourChaqueClasseDuMEFCourant(void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && PourChaqueClasseDuMEF(Courant(base->FMEF), AData, ACallback);
}

bool PourChaqueMEFDeLaClasse(uint32_t ANumeroClasse, void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationClasseMEF* liens = base->FRelationClasseMEF;
  return ParcourirLiens(liens, liens->NumerosArticlesDeClasseNumero(ANumeroClasse), &RCM::NumeroMEF, base->FMEF,
                        AData, ACallback);
}
bool PourChaqueMEFDeLaClasseCourante(void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && PourChaqueMEFDeLaClasse(Courant(base->FClasse), AData, ACallback);
}

bool PourChaqueDivisionDuGroupeVUV(uint32_t ANumeroGroupe, void* AData, const TypeProcedureParcoursObject& ACallback) {
  return DivisionsDuGroupe(TypeGenreRelationRessourceVUV::tgr_GroupeComposante, ANumeroGroupe, AData, ACallback);
}
bool PourChaqueDivisionDuGroupeVUVCourant(void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && PourChaqueDivisionDuGroupeVUV(Courant(base->FGroupeVUV), AData, ACallback);
}

bool PourChaqueDivisionDeLaDivisionVUV(uint32_t ANumeroDivision, void* AData,
                                       const TypeProcedureParcoursObject& ACallback) {
  return DivisionsDuGroupe(TypeGenreRelationRessourceVUV::tgr_ClassePartie, ANumeroDivision, AData, ACallback);
}
bool PourChaqueDivisionDeLaDivisionVUVCourante(void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && PourChaqueDivisionDeLaDivisionVUV(Courant(base->FDivisionVUV), AData, ACallback);
}

// --- lookups

bool ClasseAMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationClasseMEF* liens = base->FRelationClasseMEF;
  return NumerosParIndex(liens->FIndexParClasseEtMEF, Valeur(&RCM::NumeroClasse, ANumeroClasse),
                         Valeur(&RCM::NumeroMEF, ANumeroMEF))
             .size() == 1;
}

TypeModaliteDElection ModaliteDElectionMatiere(uint32_t ANumeroMatiere) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return TypeModaliteDElection::Sans;
  base->FMatiere->AccederParNumero(ANumeroMatiere);
  TypeModaliteDElection modalite = TypeModaliteDElection::Sans;
  PourChaqueMEFDeLaClasseCourante(&modalite, [base](void* AData) {
    using RM = TypeRelationMatiereMEF;
    const TCardinalDynArray liens = NumerosParIndex(base->FRelationMatiereMEF->FIndexParMEFMatiereEtModalite,
                                                    Valeur(&RM::NumeroMEF, base->FMEF->NumeroArticleCourant()),
                                                    Valeur(&RM::NumeroMatiere, base->FMatiere->NumeroArticleCourant()));
    auto* m = static_cast<TypeModaliteDElection*>(AData);
    if (liens.size() == 1) {
      *m = base->FRelationMatiereMEF->Contenu(liens[0])->ModaliteDElection;
      return true;
    }
    *m = TypeModaliteDElection::SansModalite;
    return false;
  });
  return modalite;
}

bool AccederDivisionMereDeLaPartieVUVCourante() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiDivisionVUV* divisions = base->FDivisionVUV;
  const uint32_t partie = divisions->NumeroArticleCourant();
  if (partie == 0 || !divisions->ArticleCourant().Partie) return false;
  const TCardinalDynArray liens =
      NumerosParIndex(base->FRelationGroupeDivisionVUV->FIndexParTypeComposanteEtGroupe,
                      Valeur(&RGD::GenreRelationRessourceVUV, TypeGenreRelationRessourceVUV::tgr_ClassePartie),
                      Valeur(&RGD::NumeroDivision, partie));
  if (liens.empty()) return false;
  return divisions->AccederParNumero(base->FRelationGroupeDivisionVUV->Contenu(liens[0])->NumeroGroupe);
}

TCardinalDynArray DivisionsDuGroupeVUVCourant() {
  TCardinalDynArray r;
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return r;
  TXiDivisionVUV* divisions = base->FDivisionVUV;
  PourChaqueDivisionDuGroupeVUVCourant(&r, [divisions](void* AData) {
    static_cast<TCardinalDynArray*>(AData)->push_back(divisions->NumeroArticleCourant());
    return false;
  });
  return r;
}

}  // namespace kvo
