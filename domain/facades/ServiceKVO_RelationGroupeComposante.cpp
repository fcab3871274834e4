#include "domain/facades/ServiceKVO_RelationGroupeComposante.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {
using I = IServiceRelationGroupeComposante;
constexpr auto cTable = &TBaseXiKVO::FRelationGroupeComposante;
}  // namespace

uint32_t CreerRelationGroupeComposante(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                       TypeGenreRessource AGenreComposante) {
  return RoutineCreation<I>(&I::Creer, ANumeroGroupe, ANumeroComposante, AGenreComposante);
}
bool CreerEtAccederRelationGroupeComposante(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                            TypeGenreRessource AGenreComposante) {
  const uint32_t n = CreerRelationGroupeComposante(ANumeroGroupe, ANumeroComposante, AGenreComposante);
  if (n == 0) return false;
  if (TBaseXiKVO* base = BaseXiCourante()) (base->*cTable)->AccederParNumero(n);
  return true;
}
bool SupprimerRelationGroupeComposante(uint32_t ANumeroRelationGroupeComposante) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationGroupeComposante);
}
bool SupprimerRelationGroupeComposanteCourant() { return SupprimerRelationGroupeComposante(NumeroCourant<cTable>()); }

}  // namespace kvo
