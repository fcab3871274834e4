#pragma once
// The stored resource block: "RESS", then
//   the part naming: 2 Booleans (class, subject prefixes), 10 strings (the
//   prefixes, part names and partition names in the record's order), the
//   split-part prefix Boolean and suffix string | G |
//   the group naming: the four pattern entries as 4 raw bytes, first entry
//   first, then the suffix string | G |
//   the default teacher quota (Double, days).
// Each group is applied whole through its setter. The two naming groups are
// also read on their own by the reader of older timetable files.
#include "data/params/ParametresRessources.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresRessources : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresRessources, TNetParametresBaseTavrin)

 public:
  TNetParametresRessources(TNetBase* ANetBase, TParametresRessources* AParametresRessources);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // A pattern byte beyond the group elements is the file-reading error.
  void LireParametreNommagePartiesGenerees(IFormatter* AFormatter);
  void LireParametreNommageGroupesGeneres(IFormatter* AFormatter);
  void EcrireParametreNommagePartiesGenerees(IFormatter* AFormatter);
  void EcrireParametreNommageGroupesGeneres(IFormatter* AFormatter);

 protected:
  ~TNetParametresRessources() override = default;

 private:
  TParametresRessources* FParametresRessources;  // not owned
};

}  // namespace kvo
