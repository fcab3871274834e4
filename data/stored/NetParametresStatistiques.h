#pragma once
// The stored statistics block: "STAT", then the teachers' and the classes'
// gap counting (Booleans), no guard value. Files before 16 hold the two
// Booleans alone, without the code. Reading applies each value through the
// block's setters; a value cut short raises EExceptionLectureFichier.
#include "data/objects/ParametresStatistiques.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresStatistiques : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresStatistiques, TNetParametresBaseKVO)

 public:
  TNetParametresStatistiques(TNetBase* ANetBase, TParametresStatistiques* AParametresStatistiques);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // The layout of files before 16: the values without the code.
  void LireAvant1600(IFormatter* AFormatter);

  TParametresStatistiques* ParametresStatistiques() const { return FParametresStatistiques; }

 protected:
  ~TNetParametresStatistiques() override = default;

 private:
  void LireValeurs(IFormatter* AFormatter);

  TParametresStatistiques* FParametresStatistiques;  // not owned
};

inline const QString& NomParametresStatistiques() {
  static const QString nom = QStringLiteral("STAT");
  return nom;
}

}  // namespace kvo
