#pragma once
// TStockage: a growable store of 32-bit integers, read back last-in first-out
// or first-in first-out; TPile is the last-in first-out one. The buffer grows
// and shrinks by pages of ten values, always zero-filled.
#include <cstdint>

#include "core/rtl/Object.h"

namespace kvo {

class TStockage : public TObject {
  KVO_CLASS(TStockage, TObject)

 public:
  static constexpr int32_t TaillePage = 10;

  explicit TStockage(bool AFILO);

  void Vider();
  void Add(int32_t AValeur);
  // Appends the other store's values in their stored order.
  void Add(const TStockage& AStockage);
  // The last value (FILO) or the first one (FIFO); 0 when empty.
  int32_t Extraire();
  bool Encore() const { return Nombre > 0; }
  int32_t Len() const { return Nombre; }

  int32_t Nombre = 0;
  int32_t NbPages = 0;
  bool StockageFILO;

  const int32_t* Table() const { return FTable; }

 protected:
  ~TStockage() override;

 private:
  void Redimensionner(int32_t ANbPages);
  int32_t* FTable = nullptr;
};

class TPile : public TStockage {
  KVO_CLASS(TPile, TStockage)

 public:
  TPile() : TStockage(true) {}
};

}  // namespace kvo
