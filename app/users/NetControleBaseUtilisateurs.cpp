#include "app/users/NetControleBaseUtilisateurs.h"

namespace kvo {

TNetControleBase* TNetControleBaseUtilisateurs::CreateControleBase(TNetBase* ANetBase, TClass AFormatterClass) {
  TNetControleBaseUtilisateurs* c = Create<TNetControleBaseUtilisateurs>(ANetBase, QString(".profils"), AFormatterClass);
  c->SetFichierDedieParametres(false);
  c->SetSauverModifications(false);
  return c;
}

}  // namespace kvo
