#include "data/stored/NetParametresStatistiques.h"

namespace kvo {

TNetParametresStatistiques::TNetParametresStatistiques(TNetBase* ANetBase,
                                                       TParametresStatistiques* AParametresStatistiques)
    : TNetParametresBaseKVO(ANetBase, NomParametresStatistiques(), AParametresStatistiques),
      FParametresStatistiques(AParametresStatistiques) {}

void TNetParametresStatistiques::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  AFormatter->WriteBool(FParametresStatistiques->FCompterTrousAutourDPProf);
  AFormatter->WriteBool(FParametresStatistiques->FCompterTrousAutourDPClasse);
}

void TNetParametresStatistiques::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  LireValeurs(AFormatter);
}

void TNetParametresStatistiques::LireAvant1600(IFormatter* AFormatter) { LireValeurs(AFormatter); }

void TNetParametresStatistiques::LireValeurs(IFormatter* AFormatter) {
  // Both values are read before either is applied: a record cut short
  // leaves the block as it was.
  const bool prof = LireBooleen(AFormatter);
  const bool classe = LireBooleen(AFormatter);
  FParametresStatistiques->SetCompterTrousAutourDPProf(prof);
  FParametresStatistiques->SetCompterTrousAutourDPClasse(classe);
}

}  // namespace kvo
