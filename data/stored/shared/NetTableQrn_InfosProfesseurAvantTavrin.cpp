#include "data/stored/shared/NetTableQrn_InfosProfesseurAvantTavrin.h"

namespace kvo {

template class TXiClientServeur<TypeInfosProfesseurQrnAvantTavrin>;

void TXiInfosProfesseurQrnAvantTavrin::InitialiserArticle(TypeInfosProfesseurQrnAvantTavrin& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroAuthentifiant = 0;
  AArticle.NumeroAuthentifiantENT = 0;
  AArticle.NumeroAuthentifiantCAS = 0;
  AArticle.NumeroCoordonnees = 0;
  AArticle.CodeProfesseur.clear();
  AArticle.DateDerniereTentativeAuthentification = Now();
  AArticle.TentativeConnexionCompteAvecEchec = {};
}

}  // namespace kvo
