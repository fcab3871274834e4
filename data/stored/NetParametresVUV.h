#pragma once
// The stored VUV block, without guard values: "PGEP", then the training
// modules' conformity (Boolean), the service number (Cardinal), the base
// made from PROECO (Boolean), the import version (Cardinal). Every value is
// read before any is applied: a record cut short or a version that names
// none raises EExceptionLectureFichier and leaves the block as it was.
#include "data/params/ParametresVUV.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresVUV : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresVUV, TNetParametresBaseKVO)

 public:
  TNetParametresVUV(TNetBase* ANetBase, TParametresVUV* AParametresVUV);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 protected:
  ~TNetParametresVUV() override = default;

 private:
  TParametresVUV* FParametresVUV;  // not owned
};

inline const QString& NomParametresVUV() {
  static const QString nom = QStringLiteral("PGEP");
  return nom;
}

}  // namespace kvo
