#pragma once
// The stored side of the timetable settings blocks (site, automatic tasks,
// properties, statistics, VUV, configuration, calculator, identity,
// labels): the shared blocks' reading of the code, and the timetable
// database object of the base.
#include <initializer_list>

#include "data/objects/BaseXiKVO.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

// The "PARAMBASE" unit of a timetable base, created with the version 16.0.0.0.
class TNetDonneeParametresBaseKVO : public TNetDonneeParametresBaseTavrin {
  KVO_CLASS_SERIALISABLE(TNetDonneeParametresBaseKVO, TNetDonneeParametresBaseTavrin)

 public:
  explicit TNetDonneeParametresBaseKVO(TNetBase* ANetBase) : TNetDonneeParametresBaseTavrin(ANetBase) {
    SetVersionCreation(16, 0, 0, 0);
  }

 protected:
  ~TNetDonneeParametresBaseKVO() override = default;
};

class TNetParametresBaseKVO : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresBaseKVO, TNetParametresBaseTavrin)

 public:
  TNetParametresBaseKVO(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase)
      : TNetParametresBaseTavrin(ANetBase, std::move(ANom), AParametresBase),
        FBaseXiKVO(dynamic_cast<TBaseXiKVO*>(FBaseXiTav)) {}

  // Nil when the base has no timetable database object.
  TBaseXiKVO* BaseXiKVO() const { return FBaseXiKVO; }

 protected:
  ~TNetParametresBaseKVO() override = default;

  // True while the base is loading a file written by a version older than
  // the numbers given (compared on as many numbers). A rollback reads the
  // backup written by this version, so it always takes the current layout.
  bool LectureFichierPlusAncienQue(std::initializer_list<uint32_t> ANumeros) const {
    return FNetBase && FNetBase->EtatsBase().Contient(TypeEtatBase::ebEnChargement) &&
           TypeVersion::PlusAncienneQueTableau(FNetBase->VersionLue(), ANumeros);
  }

  TBaseXiKVO* FBaseXiKVO;  // not owned
};

}  // namespace kvo
