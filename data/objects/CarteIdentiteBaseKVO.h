#pragma once
// The identity card of the open base: its counts taken from the timetable
// database object and written as the card's XML text.
#include "core/rtl/Encoding.h"
#include "data/objects/CarteIdentiteKVO.h"

namespace kvo {

class TBaseXiKVO;

class TCarteIdentiteBaseKVO : public TCarteIdentiteKVO {
  KVO_CLASS_SERIALISABLE(TCarteIdentiteBaseKVO, TCarteIdentiteKVO)

 public:
  explicit TCarteIdentiteBaseKVO(bool ADetacher = false) : TCarteIdentiteKVO(ADetacher) {}

  // Fills the card from ABaseXiKVO (the tables' article counts less their
  // built-in articles, never below 0; the courses of the normal and council
  // statuses; the wanted meetings), now and ANomBase, and gives its XML text
  // without the byte-order mark.
  void EcrireXML(TBaseXiKVO* ABaseXiKVO, TEncodage AEncodageParDefaut, QString& AResultat, const QString& ANomBase);

  QString FNomFichier;  // not filled here

 protected:
  ~TCarteIdentiteBaseKVO() override = default;
};

// Install and remove the card's computation that the stored properties block
// calls at every write.
void InitialiserModule_CarteIdentiteBaseKVO();
void FinaliserModule_CarteIdentiteBaseKVO();

}  // namespace kvo
