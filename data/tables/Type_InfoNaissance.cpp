#include "data/tables/Type_InfoNaissance.h"

#include <cstring>

namespace kvo {

TypeNetInfoNaissance VersNetInfoNaissance(const TypeInfoNaissance& AInfo) {
  TypeNetInfoNaissance n{};
  // a packed record may sit anywhere: the date goes in as bytes
  std::memcpy(reinterpret_cast<char*>(&n) + offsetof(TypeNetInfoNaissance, Date), &AInfo.Date, sizeof AInfo.Date);
  n.IdentVilleNaissance = AInfo.NumeroVilleNaissance;
  n.IdentPaysNat = AInfo.NumeroPaysNat;
  n.IdentPaysNaissance = AInfo.NumeroPaysNaissance;
  n.Sexe = AInfo.Sexe;
  return n;
}

TypeInfoNaissance DepuisNetInfoNaissance(const TypeNetInfoNaissance& ANet) {
  TypeInfoNaissance i{};
  i.Date = LireOctets<TDateTime>(reinterpret_cast<const char*>(&ANet) + offsetof(TypeNetInfoNaissance, Date));
  i.NumeroVilleNaissance = ANet.IdentVilleNaissance;
  i.NumeroPaysNat = ANet.IdentPaysNat;
  i.NumeroPaysNaissance = ANet.IdentPaysNaissance;
  // any non-zero byte is true: a stored byte never makes an invalid bool
  i.Sexe = ANet.Sexe.Octet != 0;
  return i;
}

}  // namespace kvo
