#include "data/shared/TableTav_AutorisationPersonnel.h"

namespace kvo {

uint32_t TXiAutorisationPersonnel_Base::NumeroArticleDeLibelle(const Type_ChaineCourte30& ALibelle) {
  TypeAutorisationPersonnel m{};
  m.Libelle = ALibelle;
  return FIndexParLibelle->TrouverNumero(m);
}

void TXiAutorisationPersonnel::InitialiserArticle(TypeAutorisationPersonnel& AArticle) {
  inherited::InitialiserArticle(AArticle);
  for (TypeModeConnectionPersonnel mode : ToutesLesValeurs<TypeModeConnectionPersonnel>{}) {
    AArticle.Autorisations[mode].SaisieAutorisee = true;
    InitialiserModeAutorisationPersonnel(AArticle.Autorisations, mode);
  }
}

void TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(
    TypeModeAutorisationPersonnel& AArticleSelonConnection, TypeModeConnectionPersonnel AModeConnection) {
  TypeRubriqueAutorisation& r = AArticleSelonConnection[AModeConnection];
  r.AutAbsence = {};
  r.AutVieEtablissement = {};
  r.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  r.AutVieEtablissement.ConsulterActualites = true;
  if (AModeConnection == TypeModeConnectionPersonnel::MCP_Quirane) {
    r.AutAbsence.AutoriserSaisie_Absence = true;
    r.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
}

QString TXiAutorisationPersonnel::LibelleProfil1() {
  return TexteTraduisible("TableTav_AutorisationPersonnel_Profil1", "Profil 1");
}

}  // namespace kvo
