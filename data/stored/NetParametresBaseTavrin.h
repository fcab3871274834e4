#pragma once
// The stored side of the shared settings blocks (grid, school year,
// forecast, contact, resources): the block's code is read as in every
// stored block, except that a grade-book file older than 12.0.0.0 names the
// school-year block "TPS", which is taken as "ANNEE".
#include "core/persistence/NetParametresBase.h"
#include "core/tables/BaseXi.h"

namespace kvo {

class TBaseXiTav;

// The "PARAMBASE" unit of the shared data: it holds the stored blocks by
// code for the replay and rollback of their commands, and has no data of its
// own in the file (the blocks are written in the parameter section).
class TNetDonneeParametresBaseTavrin : public TNetDonneeParametresBase {
  KVO_CLASS_SERIALISABLE(TNetDonneeParametresBaseTavrin, TNetDonneeParametresBase)

 public:
  explicit TNetDonneeParametresBaseTavrin(TNetBase* ANetBase) : TNetDonneeParametresBase(ANetBase) {}

 protected:
  ~TNetDonneeParametresBaseTavrin() override = default;
};

class TNetParametresBaseTavrin : public TNetParametresBase {
  KVO_CLASS(TNetParametresBaseTavrin, TNetParametresBase)

 public:
  TNetParametresBaseTavrin(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase);

  // The code, compared ignoring case; another raises EExceptionLectureFichier
  // "Nom de paramètres de base incorrect (décalage ?)".
  void Lire(IFormatter* AFormatter) override;

  // The shared database object of the base; nil without a base or database
  // object. A base whose database object is of another class is refused
  // (EInvalidCast) before the block is bound to this twin.
  TBaseXiTav* BaseXiTav() const { return FBaseXiTav; }

 protected:
  ~TNetParametresBaseTavrin() override = default;

  // One value of the block; EExceptionLectureFichier when the bytes run out.
  static uint32_t LireCardinal(IFormatter* AFormatter);
  static bool LireBooleen(IFormatter* AFormatter);
  static double LireDouble(IFormatter* AFormatter);
  static int32_t LireEntier(IFormatter* AFormatter);
  static QString LireChaine(IFormatter* AFormatter);
  static TDateTime LireDateHeure(IFormatter* AFormatter);
  static uint8_t LireOctet(IFormatter* AFormatter);
  static int8_t LireShortInt(IFormatter* AFormatter);
  static int64_t LireInt64(IFormatter* AFormatter);

  TBaseXiTav* FBaseXiTav;  // not owned
};

}  // namespace kvo
