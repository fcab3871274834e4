#include "domain/courses/RessourcesEleve.h"

#include "core/tables/XiCourant.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/facades/ParcoursCourants.h"

namespace kvo {

void ChercherRelationRessourceEleve(TypeGenreRessource AGenre, uint32_t ANumeroEleve) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) {
    XiFixerResultatDerniereOperation(0);
    return;
  }
  TXiRelationRessourceEleve* liens = base->FRelationRessourceEleve;
  TypeRelationRessourceEleve& cle = liens->ArticleCourant();
  cle.GenreRessource = AGenre;
  cle.NumeroEleve = ANumeroEleve;
  liens->ChercherCourant(liens->FIndexParGenreEtEleve);
  // The search stops on the next key when the pupil has no such link.
  const bool trouve = liens->NumeroArticleCourant() != 0 && liens->ArticleCourant().GenreRessource == AGenre &&
                      liens->ArticleCourant().NumeroEleve == ANumeroEleve;
  XiFixerResultatDerniereOperation(trouve ? 1 : 0);
}

bool PourChaqueClasseDeLEleveCourant(void* AData, const TypeProcedureParcoursObject& ACallback) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FEleve->NumeroArticleCourant() == 0) return false;
  TXiRelationRessourceEleve* liens = base->FRelationRessourceEleve;
  TXiClasse* classes = base->FClasse;
  return ParcourirArticlesCourants(
      liens,
      liens->NumerosArticlesDeEleveNumeroDansGenreRessource(base->FEleve->NumeroArticleCourant(),
                                                            TypeGenreRessource::Classe),
      {classes}, [&] { classes->AccederParNumero(liens->ArticleCourant().NumeroRessource); }, AData, ACallback);
}

}  // namespace kvo
