#pragma once
// The stored calculator block: "CALC", then without guard values the eleven
// weights, the nine multi-calculation ranges, the lunch-break grouping, the
// fortnight options, the four weight limits, the days to ignore, the
// services' spreading, the meetings' grouping, the constraints per resource,
// the eleven relaxations (Boolean, Byte, two ShortInts), the diagnostics not
// to apply (Int64), three Booleans and the two priority lists (Bytes): 247
// bytes after the code. Reading takes the whole record first, then applies
// it through the block's setters: a record cut short or a priority that is
// no choice raises EExceptionLectureFichier and changes nothing.
#include "data/params/ParametresCalculateur.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresCalculateur : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresCalculateur, TNetParametresBaseKVO)

 public:
  TNetParametresCalculateur(TNetBase* ANetBase, TParametresCalculateur* AParametresCalculateur);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  TParametresCalculateur* ParametresCalculateur() const { return FParametresCalculateur; }

 protected:
  ~TNetParametresCalculateur() override = default;

 private:
  TParametresCalculateur* FParametresCalculateur;  // not owned
};

inline const QString& NomParametresCalculateur() {
  static const QString nom = QStringLiteral("CALC");
  return nom;
}

}  // namespace kvo
