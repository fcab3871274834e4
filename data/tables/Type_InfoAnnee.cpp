#include "data/tables/Type_InfoAnnee.h"

#include <cstring>

namespace kvo {

namespace {

// The fields of a packed record that are not bytes sit at odd offsets: they
// are copied out and in as bytes, never reached through a reference.
template <class T>
T Lire(const TypeNetInfoAnnee& ANet, std::size_t AOffset) {
  return LireOctets<T>(reinterpret_cast<const char*>(&ANet) + AOffset);
}
template <class T>
void Ecrire(TypeNetInfoAnnee& ANet, std::size_t AOffset, const T& AValeur) {
  std::memcpy(reinterpret_cast<char*>(&ANet) + AOffset, &AValeur, sizeof(T));
}

// The class name of a stored record; its text is read once so that a length
// beyond 16 raises here.
Type_ChaineCourte16 NomClasseDe(const TypeNetInfoAnnee& ANet) {
  const auto nom = Lire<Type_ChaineCourte16>(ANet, offsetof(TypeNetInfoAnnee, NomClasse));
  (void)nom.EnChaine();
  return nom;
}

}  // namespace

TypeNetInfoAnnee VersNetInfoAnnee(const TypeInfoAnnee& AInfo) {
  TypeNetInfoAnnee n{};
  n.IdentMEF = AInfo.NumeroMEF;
  n.Redoublant = AInfo.Redoublant;
  n.IdentRegimeEleve = AInfo.NumeroRegimeEleve;
  n.IdentRegimeSortie = AInfo.NumeroRegimeSortie;
  n.IdentStatutEleve = AInfo.NumeroStatutEleve;
  Ecrire(n, offsetof(TypeNetInfoAnnee, DateDebutScolarite), AInfo.DateDebutScolarite);
  Ecrire(n, offsetof(TypeNetInfoAnnee, DateFinScolarite), AInfo.DateFinScolarite);
  Ecrire(n, offsetof(TypeNetInfoAnnee, NomClasse), AInfo.NomClasse);
  return n;
}

TypeNetInfosAnnees VersNetInfosAnnees(const TypeInfosAnnees& AInfos) {
  TypeNetInfosAnnees n{};
  for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) n[g] = VersNetInfoAnnee(AInfos[g]);
  return n;
}

void DepuisNetInfoAnnee(const TypeNetInfoAnnee& ANet, TypeInfoAnnee& AInfo) {
  TypeInfoAnnee i{};
  i.NomClasse = NomClasseDe(ANet);
  i.NumeroMEF = ANet.IdentMEF;
  // any non-zero byte is true: a stored byte never makes an invalid bool
  i.Redoublant = ANet.Redoublant.Octet != 0;
  i.NumeroRegimeEleve = ANet.IdentRegimeEleve;
  i.NumeroRegimeSortie = ANet.IdentRegimeSortie;
  i.NumeroStatutEleve = ANet.IdentStatutEleve;
  i.DateDebutScolarite = Lire<TDateTime>(ANet, offsetof(TypeNetInfoAnnee, DateDebutScolarite));
  i.DateFinScolarite = Lire<TDateTime>(ANet, offsetof(TypeNetInfoAnnee, DateFinScolarite));
  AInfo = i;
}

void DepuisNetInfosAnnees(const TypeNetInfosAnnees& ANet, TypeInfosAnnees& AInfos) {
  TypeInfosAnnees r{};
  for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) DepuisNetInfoAnnee(ANet[g], r[g]);
  AInfos = r;
}

}  // namespace kvo
