#include "data/tables/TableKVO_ServiceVUV.h"

namespace kvo {

template class TXiClientServeur<TypeServiceVUV>;
template class TXiClientServeur<TypeRelationCoursServiceVUV>;
template class TXiClientServeur<TypeRelationGroupeDivisionVUV>;
template class TXiClientServeur<TypeRelationProfesseurProfesseurVUV>;

// --- VUV services

using SV = TypeServiceVUV;

TXiServiceVUV_Base::TXiServiceVUV_Base(TXiDisciplineVUV* ATableDisciplineVUV,
                                       TXiEtablissementBase* ATableEtablissementBase,
                                       TXiClientServeur_* ATableGroupeVUV, TXiMatiereVUV* ATableMatiereVUV,
                                       TXiModaliteVUV* ATableModaliteVUV, TXiClientServeur_* ATableProfesseurVUV)
    : TXiRelation_Base<SV>({ATableDisciplineVUV, ATableEtablissementBase, ATableGroupeVUV, ATableMatiereVUV,
                            ATableModaliteVUV, ATableProfesseurVUV}),
      FTableDisciplineVUV(ATableDisciplineVUV),
      FTableEtablissementBase(ATableEtablissementBase),
      FTableGroupeVUV(ATableGroupeVUV),
      FTableMatiereVUV(ATableMatiereVUV),
      FTableModaliteVUV(ATableModaliteVUV),
      FTableProfesseurVUV(ATableProfesseurVUV) {
  FIndexParMatiereEtGroupe = Index(2);
  FIndexParEtablissementProfGroupeMatiereModaliteEtModaliteDElection = Index(3);
  FIndexParEtablissementMatricule = Index(4);
  FIndexParMatiereModaliteGroupeEtModaliteDElection = Index(5);
}

uint32_t TXiServiceVUV_Base::NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
    uint32_t ANumeroEtablissement, uint32_t ANumeroProfesseur, TypeGenreGroupeServiceVUV AGenreGroupe,
    uint32_t ANumeroGroupe, uint32_t ANumeroMatiere, uint32_t ANumeroModalite,
    TypeModaliteDElection AModaliteDElection) {
  return NumeroParCle(FIndexParEtablissementProfGroupeMatiereModaliteEtModaliteDElection,
                      Valeur(&SV::NumeroEtablissement, ANumeroEtablissement),
                      Valeur(&SV::NumeroProfesseur, ANumeroProfesseur), Valeur(&SV::GenreGroupe, AGenreGroupe),
                      Valeur(&SV::NumeroGroupe, ANumeroGroupe), Valeur(&SV::NumeroMatiere, ANumeroMatiere),
                      Valeur(&SV::NumeroModalite, ANumeroModalite),
                      Valeur(&SV::ModaliteDElection, AModaliteDElection));
}
uint32_t TXiServiceVUV_Base::NumeroArticleDEtablissementMatricule(uint32_t ANumeroEtablissement,
                                                                 const Type_ChaineCourte5& AMatricule) {
  return NumeroParCle(FIndexParEtablissementMatricule, Valeur(&SV::NumeroEtablissement, ANumeroEtablissement),
                      Valeur(&SV::Matricule, AMatricule));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDEtablissementNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtablissementMatricule, Valeur(&SV::NumeroEtablissement, ANumero));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereModaliteGroupeEtModaliteDElection, Valeur(&SV::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SV::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDeModaliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SV::NumeroModalite, ANumero));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SV::NumeroProfesseur, ANumero));
}
TCardinalDynArray TXiServiceVUV_Base::NumerosArticlesDeGroupeNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SV::GenreGroupe, TypeGenreGroupeServiceVUV::EstUnGroupeVUV),
                            Valeur(&SV::NumeroGroupe, ANumero));
}

TCardinalDynArray TXiServiceVUV::NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SV::GenreGroupe, TypeGenreGroupeServiceVUV::EstUneDivisionVUV),
                            Valeur(&SV::NumeroGroupe, ANumero));
}
uint32_t TXiServiceVUV::NumeroDisciplineAffecteALaMatiereDansLesServices(uint32_t ANumeroMatiere) {
  const uint32_t premier = NumeroParCle(FIndexParMatiereEtGroupe, Valeur(&SV::NumeroMatiere, ANumeroMatiere));
  return premier ? Contenu(premier)->NumeroDiscipline : 0;
}

// --- courses and VUV services

using CS = TypeRelationCoursServiceVUV;

TXiRelationCoursServiceVUV_Base::TXiRelationCoursServiceVUV_Base(TXiCours* ATableCours, TXiServiceVUV* ATableServiceVUV)
    : TXiRelation_Base<CS>({ATableCours, ATableServiceVUV}),
      FTableCours(ATableCours),
      FTableServiceVUV(ATableServiceVUV) {
  FIndexParCoursEtServiceVUV = Index(2);
  FIndexParServiceVUVEtCours = Index(3);
}

uint32_t TXiRelationCoursServiceVUV_Base::NumeroArticleDeCoursEtServiceVUV(uint32_t ANumeroCours,
                                                                          uint32_t ANumeroServiceVUV) {
  return NumeroParCle(FIndexParCoursEtServiceVUV, Valeur(&CS::NumeroCoursKvo, ANumeroCours),
                      Valeur(&CS::NumeroServiceVUV, ANumeroServiceVUV));
}
TCardinalDynArray TXiRelationCoursServiceVUV_Base::NumerosArticlesDeCoursKvoNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursEtServiceVUV, Valeur(&CS::NumeroCoursKvo, ANumero));
}
TCardinalDynArray TXiRelationCoursServiceVUV_Base::NumerosArticlesDeServiceVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParServiceVUVEtCours, Valeur(&CS::NumeroServiceVUV, ANumero));
}
TCardinalDynArray TXiRelationCoursServiceVUV_Base::NumerosServicesVUVDeCoursKvoNumero(uint32_t ANumero) {
  return AutreCote(FIndexParCoursEtServiceVUV, Valeur(&CS::NumeroCoursKvo, ANumero), &CS::NumeroServiceVUV);
}
TCardinalDynArray TXiRelationCoursServiceVUV_Base::NumerosCoursKvosDeServiceVUVNumero(uint32_t ANumero) {
  return AutreCote(FIndexParServiceVUVEtCours, Valeur(&CS::NumeroServiceVUV, ANumero), &CS::NumeroCoursKvo);
}

// --- VUV groups and divisions

using GD = TypeRelationGroupeDivisionVUV;

TXiRelationGroupeDivisionVUV_Base::TXiRelationGroupeDivisionVUV_Base(TXiClientServeur_* ATableDivisionVUV,
                                                                     TXiClientServeur_* ATableGroupeVUV)
    : TXiRelation_Base<GD>({ATableDivisionVUV, ATableGroupeVUV}),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableGroupeVUV(ATableGroupeVUV) {
  FIndexParTypeGroupeEtComposante = Index(2);
  FIndexParTypeComposanteEtGroupe = Index(3);
}

uint32_t TXiRelationGroupeDivisionVUV_Base::NumeroArticleDeTypeGroupeEtComposante(TypeGenreRelationRessourceVUV AGenre,
                                                                                 uint32_t ANumeroGroupe,
                                                                                 uint32_t ANumeroDivision) {
  return NumeroParCle(FIndexParTypeGroupeEtComposante, Valeur(&GD::GenreRelationRessourceVUV, AGenre),
                      Valeur(&GD::NumeroGroupe, ANumeroGroupe), Valeur(&GD::NumeroDivision, ANumeroDivision));
}
TCardinalDynArray TXiRelationGroupeDivisionVUV_Base::NumerosArticlesDeGroupeNumeroEtGenre(
    uint32_t ANumeroGroupe, TypeGenreRelationRessourceVUV AGenre) {
  return NumerosParIndex(FIndexParTypeGroupeEtComposante, Valeur(&GD::GenreRelationRessourceVUV, AGenre),
                         Valeur(&GD::NumeroGroupe, ANumeroGroupe));
}
TCardinalDynArray TXiRelationGroupeDivisionVUV_Base::NumerosArticlesDeDivisionNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&GD::NumeroDivision, ANumero));
}

TCardinalDynArray TXiRelationGroupeDivisionVUV::NumerosPartiesVUVDeDivisionVUVNumero(uint32_t ANumeroDivision) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDeGroupeNumeroEtGenre(ANumeroDivision, TypeGenreRelationRessourceVUV::tgr_ClassePartie))
    r.push_back(Contenu(n)->NumeroDivision);
  return r;
}
uint32_t TXiRelationGroupeDivisionVUV::NumeroDivisionVUVDePartieVUVNumero(uint32_t ANumeroPartie) {
  const uint32_t n = NumeroParCle(FIndexParTypeComposanteEtGroupe,
                                  Valeur(&GD::GenreRelationRessourceVUV, TypeGenreRelationRessourceVUV::tgr_ClassePartie),
                                  Valeur(&GD::NumeroDivision, ANumeroPartie));
  return n ? Contenu(n)->NumeroGroupe : 0;
}

// --- teachers and VUV teachers

using PV = TypeRelationProfesseurProfesseurVUV;

TXiRelationProfesseurProfesseurVUV_Base::TXiRelationProfesseurProfesseurVUV_Base(TXiProfesseur* ATableProfesseur,
                                                                                 TXiClientServeur_* ATableProfesseurVUV)
    : TXiRelation_Base<PV>({ATableProfesseur, ATableProfesseurVUV}),
      FTableProfesseur(ATableProfesseur),
      FTableProfesseurVUV(ATableProfesseurVUV) {
  FIndexParProfesseurVUV = Index(2);
  FIndexParProfesseurEtProfesseurVUV = Index(3);
}

uint32_t TXiRelationProfesseurProfesseurVUV_Base::NumeroArticleDeProfesseurEtProfesseurVUV(
    uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurVUV) {
  return NumeroParCle(FIndexParProfesseurEtProfesseurVUV, Valeur(&PV::NumeroProfesseur, ANumeroProfesseur),
                      Valeur(&PV::NumeroProfesseurVUV, ANumeroProfesseurVUV));
}
TCardinalDynArray TXiRelationProfesseurProfesseurVUV_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseurEtProfesseurVUV, Valeur(&PV::NumeroProfesseur, ANumero));
}
TCardinalDynArray TXiRelationProfesseurProfesseurVUV_Base::NumerosArticlesDeProfesseurVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseurVUV, Valeur(&PV::NumeroProfesseurVUV, ANumero));
}
TCardinalDynArray TXiRelationProfesseurProfesseurVUV_Base::NumerosProfesseursVUVDeProfesseurNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfesseurEtProfesseurVUV, Valeur(&PV::NumeroProfesseur, ANumero),
                   &PV::NumeroProfesseurVUV);
}
TCardinalDynArray TXiRelationProfesseurProfesseurVUV_Base::NumerosProfesseursDeProfesseurVUVNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfesseurVUV, Valeur(&PV::NumeroProfesseurVUV, ANumero), &PV::NumeroProfesseur);
}

uint32_t TXiRelationProfesseurProfesseurVUV::NumeroProfesseurVUVDeProfesseurEtDEtablissementBase(
    uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementBase) {
  if (!FEtablissementProfesseurVUV) return 0;
  for (uint32_t vuv : NumerosProfesseursVUVDeProfesseurNumero(ANumeroProfesseur))
    if (vuv != 0 && FEtablissementProfesseurVUV(FTableProfesseurVUV, vuv) == ANumeroEtablissementBase) return vuv;
  return 0;
}

}  // namespace kvo
