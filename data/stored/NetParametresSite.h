#pragma once
// The stored site block, without guard values: "SIT", then the activation
// kind (Cardinal), each break's flag (Boolean) and position (Cardinal),
// the teachers' and the pupils' maxima (Cardinals). Files before 15.0.99.5
// hold no code but one 40-byte record of the same values (each Boolean and
// the kind on 4 bytes, 4 reserved bytes before the maxima). Every value is
// read before any is applied (through the setters): a record cut short or
// an activation kind that names none raises EExceptionLectureFichier and
// leaves the block as it was.
#include "data/params/ParametresSite.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresSite : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresSite, TNetParametresBaseKVO)

 public:
  TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametresSite);

  // The 40-byte record while the base loads a file before 15.0.99.5.
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // The layout of files before 15.0.99.5: the 40-byte record, no code.
  void LireAvant15_0_99_5(IFormatter* AFormatter);

 protected:
  ~TNetParametresSite() override = default;

 private:
  struct TValeurs;
  void Appliquer(const TValeurs& AValeurs);

  TParametresSite* FParametresSite;  // not owned
};

inline const QString& NomParametresSite() {
  static const QString nom = QStringLiteral("SIT");
  return nom;
}

}  // namespace kvo
