#pragma once
// The base of the managers of the built-in articles of the timetable
// tables (the empty class, the built-in course labels ...): they reach the
// timetable tables and the base's service proxies through the timetable
// database object.
#include "data/objects/BaseXiKVO.h"
#include "data/objects/BaseXiTav.h"

namespace kvo {

class TGestionnaireArticlesInitiauxKVO : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxKVO, TGestionnaireArticlesInitiauxTavrin)

 public:
  // EInvalidCast when ABaseXi is not a timetable database object.
  explicit TGestionnaireArticlesInitiauxKVO(TBaseXi* ABaseXi);
  TBaseXiKVO* BaseXiKVO() const { return FBaseXiKVO; }

 protected:
  ~TGestionnaireArticlesInitiauxKVO() override = default;

 private:
  TBaseXiKVO* FBaseXiKVO;  // not owned
};

}  // namespace kvo
