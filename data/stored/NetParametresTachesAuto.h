#pragma once
// The stored automatic tasks block: "PTA", then the grade-book export
// (single-user, client/server), the backup, the archiving and the ENT export
// records, each followed by the guard value. Reading follows the version of
// the data read: files before 16 hold raw records of the older program
// (padding included) or none, and name folders of the older program's own
// default folder, which become today's default; files before 16.0.2 have no
// ENT export records, which take their defaults. Each record is read whole
// before its setter applies it, so a record cut short leaves it as it was
// and raises EExceptionLectureFichier.
#include "core/objects/Version.h"
#include "data/params/ParametresTachesAuto.h"
#include "data/stored/NetParametresBaseKVO.h"

namespace kvo {

class TNetParametresTachesAuto : public TNetParametresBaseKVO {
  KVO_CLASS(TNetParametresTachesAuto, TNetParametresBaseKVO)

 public:
  TNetParametresTachesAuto(TNetBase* ANetBase, TParametresTachesAuto* AParametresTachesAuto);

  // The layout of the version the base holds: the file's while it is being
  // read, the current one afterwards (the rollback copies) and in a base
  // without a version.
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // The layout of a file of AVersion, for the reader of older files.
  void LireSelonVersion(IFormatter* AFormatter, const TypeVersion& AVersion);

  TParametresTachesAuto* ParametresTachesAuto() const { return FParametresTachesAuto; }

 protected:
  ~TNetParametresTachesAuto() override = default;

 private:
  // AVersion nil: the current layout.
  void LireEnregistrements(IFormatter* AFormatter, const TypeVersion* AVersion);

  TParametresTachesAuto* FParametresTachesAuto;  // not owned
};

inline const QString& NomParametresTachesAuto() {
  static const QString nom = QStringLiteral("PTA");
  return nom;
}

}  // namespace kvo
