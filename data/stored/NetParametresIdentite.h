#pragma once
// The stored identity block: "PID", the logo's display settings, the five
// lines (texts, permissions), the fonts, heights, styles, colours, the
// alignment, then the picture as a 4-byte size and its BMP bytes written
// straight to the stream (size 0: no picture, and reading it keeps the
// picture in force). No guard values.
#include "data/params/ParametresIdentite.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresIdentite : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresIdentite, TNetParametresBaseKVO)

 public:
  TNetParametresIdentite(TNetBase* ANetBase, TParametresIdentite* AParametresIdentite);

  // A size beyond the bytes left, an alignment beyond Droit or a picture that
  // does not decode raise EExceptionLectureFichier; the picture then stays.
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 protected:
  ~TNetParametresIdentite() override = default;

 private:
  TParametresIdentite* FParametresIdentite;  // not owned
};

}  // namespace kvo
