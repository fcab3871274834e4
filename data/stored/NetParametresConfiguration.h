#pragma once
// The stored configuration block, without guard values: "PCF", then pupils
// managed (Boolean), the pupils' display kind (Cardinal) and rank
// (Integer), sequences and the teacher's discipline shown (Booleans), the
// base's comment (string), the print warning (Boolean) and its page limit
// (Integer). Every value is read before any is applied (through the
// setters): a record cut short or naming no display kind raises
// EExceptionLectureFichier and leaves the block as it was.
#include "data/params/ParametresConfiguration.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresConfiguration : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresConfiguration, TNetParametresBaseKVO)

 public:
  TNetParametresConfiguration(TNetBase* ANetBase, TParametresConfiguration* AParametresConfiguration);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 protected:
  ~TNetParametresConfiguration() override = default;

 private:
  TParametresConfiguration* FParametresConfiguration;  // not owned
};

inline const QString& NomParametresConfiguration() {
  static const QString nom = QStringLiteral("PCF");
  return nom;
}

}  // namespace kvo
