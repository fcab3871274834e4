#pragma once
// The stored weekly grid block: "GRL", then 5979 bytes in nine groups, each
// group after the first behind the guard value:
//   sequences per day, places per sequence (Cardinals), sequence duration
//   (Double, days), first day (Cardinal) | 7 open days | continuous day |
//   half-board: 2 Booleans, start and end, then per service start, end, head
//   count, 364 fill values (week 1 days 0 to 6, week 2 ...), active |
//   7 half-board days | per break: active, place (Cardinal) | 7 free
//   mornings, 7 free afternoons | full-hour afternoons | grid imposed.
// Reading applies every value through the block's setters, then recomputes
// the derived figures.
#include "data/objects/ParametresGrille.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresGrille : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresGrille, TNetParametresBaseTavrin)

 public:
  TNetParametresGrille(TNetBase* ANetBase, TParametresGrille* AParametresGrille);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }

 protected:
  ~TNetParametresGrille() override = default;

 private:
  TParametresGrille* FParametresGrille;  // not owned
};

inline const QString& NomParametresGrille() {
  static const QString nom = QStringLiteral("GRL");
  return nom;
}

}  // namespace kvo
