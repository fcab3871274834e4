#include "data/shared/TableTav_Calendrier.h"

namespace kvo {

uint32_t TXiCalendrier::NumeroCalendrierAffectableParDefautSauf(uint32_t ANumeroCalendrier) {
  for (TypeIter<TypeCalendrier> it = FIndexParRang->FromStart(); it.Suivant();)
    if (it.Numero() != ANumeroCalendrier) return it.Numero();
  return 0;
}

uint32_t TXiCalendrier::RangDuCalendrierOuZero(uint32_t ANumero) const {
  const TypeCalendrier* c = Contenu(ANumero);
  return c ? c->Rang : 0;
}

uint32_t TXiCalendrier::NumeroCalendrierDeModele(TypeModeleCalendrier AModele) {
  TypeCalendrier m{};
  m.ModeleCalendrier = AModele;
  const std::vector<uint32_t> n = FIndexParModeleEtLibelle->TrouverNumeros(m, 1);
  return n.size() == 1 ? n.front() : 0;
}

bool TXiCalendrier::ExisteDeModele(TypeModeleCalendrier AModele) {
  TypeCalendrier m{};
  m.ModeleCalendrier = AModele;
  return FIndexParModeleEtLibelle->TrouverNumero(m, 1) != 0;
}

}  // namespace kvo
