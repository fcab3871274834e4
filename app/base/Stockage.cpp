#include "app/base/Stockage.h"

#include <cstring>

#include "app/base/BlocsZero.h"

namespace kvo {

namespace {
constexpr int32_t OctetsParPage = TStockage::TaillePage * int32_t(sizeof(int32_t));
}

TStockage::TStockage(bool AFILO) : StockageFILO(AFILO) {
  FTable = static_cast<int32_t*>(AllouerBlocZero(0));
}

TStockage::~TStockage() {
  void* bloc = FTable;
  LibererBloc(bloc, NbPages * OctetsParPage);
  FTable = nullptr;
}

void TStockage::Redimensionner(int32_t ANbPages) {
  void* bloc = FTable;
  ReallouerBlocZero(bloc, NbPages * OctetsParPage, ANbPages * OctetsParPage);
  FTable = static_cast<int32_t*>(bloc);
  NbPages = ANbPages;
}

void TStockage::Vider() {
  if (Nombre == 0) return;
  Redimensionner(0);
  Nombre = 0;
}

void TStockage::Add(int32_t AValeur) {
  if (Nombre >= NbPages * TaillePage) Redimensionner(NbPages + 1);
  FTable[Nombre++] = AValeur;
}

void TStockage::Add(const TStockage& AStockage) {
  // Read the count first: adding a store to itself doubles it once.
  const int32_t n = AStockage.Nombre;
  for (int32_t i = 0; i < n; ++i) Add(AStockage.FTable[i]);
}

int32_t TStockage::Extraire() {
  if (Nombre == 0) return 0;
  int32_t valeur;
  if (StockageFILO) {
    valeur = FTable[Nombre - 1];
  } else {
    valeur = FTable[0];
    std::memmove(FTable, FTable + 1, size_t(Nombre - 1) * sizeof(int32_t));
  }
  FTable[--Nombre] = 0;
  if (NbPages * TaillePage - Nombre >= TaillePage) Redimensionner(NbPages - 1);
  return valeur;
}

}  // namespace kvo
