#include "data/shared/TableTav_InternetRelationRepasAliment.h"

namespace kvo {

namespace {

using T = TypeInternetRelationRepasAliment;

// The other side of each relation from a key on the first field, walking
// the records in place.
std::vector<uint32_t> AutresCotes(TIndexComparaison<T>* AIndex, const T& AMasque, uint32_t T::*AChampCle,
                                  uint32_t T::*AChampAutre) {
  std::vector<uint32_t> r;
  for (TypeIter<T> it = AIndex->InitSearch(AMasque, 1); it.Suivant();) {
    const T& rel = it.FArticle.Contenu();
    if (rel.*AChampCle != AMasque.*AChampCle) break;
    r.push_back(rel.*AChampAutre);
  }
  return r;
}

}  // namespace

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(TXiInternetAliment* ATableInternetAliment,
                                                                           TXiInternetRepas* ATableInternetRepas)
    : FTableInternetAliment(ATableInternetAliment), FTableInternetRepas(ATableInternetRepas) {
  FIndexParInternetRepasEtInternetAliment = CreerIndex(true, {"NumeroInternetRepas", "NumeroInternetAliment"}, 2);
  FIndexParInternetAlimentEtInternetRepas = CreerIndex(false, {"NumeroInternetAliment", "NumeroInternetRepas"}, 3);
}

void TXiInternetRelationRepasAliment_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroInternetAliment", FTableInternetAliment, false);
  DeclarerReference("NumeroInternetRepas", FTableInternetRepas, false);
}

uint32_t TXiInternetRelationRepasAliment_Base::NumeroArticleDInternetRepasEtInternetAliment(
    uint32_t ANumeroInternetRepas, uint32_t ANumeroInternetAliment) {
  return FIndexParInternetRepasEtInternetAliment->TrouverNumero(T{0, ANumeroInternetRepas, ANumeroInternetAliment});
}

std::vector<uint32_t> TXiInternetRelationRepasAliment_Base::NumerosArticlesDInternetRepasNumero(uint32_t ANumero) {
  return FIndexParInternetRepasEtInternetAliment->TrouverNumeros(T{0, ANumero, 0}, 1);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment_Base::NumerosArticlesDInternetAlimentNumero(uint32_t ANumero) {
  return FIndexParInternetAlimentEtInternetRepas->TrouverNumeros(T{0, 0, ANumero}, 1);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment_Base::NumerosInternetAlimentsDInternetRepasNumero(
    uint32_t ANumero) {
  return AutresCotes(FIndexParInternetRepasEtInternetAliment, T{0, ANumero, 0}, &T::NumeroInternetRepas,
                     &T::NumeroInternetAliment);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment_Base::NumerosInternetRepasDInternetAlimentNumero(
    uint32_t ANumero) {
  return AutresCotes(FIndexParInternetAlimentEtInternetRepas, T{0, 0, ANumero}, &T::NumeroInternetAliment,
                     &T::NumeroInternetRepas);
}

}  // namespace kvo
