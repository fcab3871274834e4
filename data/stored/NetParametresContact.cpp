#include "data/stored/NetParametresContact.h"

namespace kvo {

TNetParametresContact::TNetParametresContact(TNetBase* ANetBase, TParametresContact* AParametresContact)
    : TNetParametresBaseTavrin(ANetBase, QStringLiteral("CTCT"), AParametresContact),
      FParametresContact(AParametresContact) {}

void TNetParametresContact::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  AFormatter->WriteString(FParametresContact->FIndicatifTelephonique);
}

void TNetParametresContact::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  FParametresContact->SetIndicatifTelephonique(LireChaine(AFormatter));
}

}  // namespace kvo
