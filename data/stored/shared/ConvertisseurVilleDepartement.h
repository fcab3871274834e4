#pragma once
// Turns a town label and a department code, or a place written
// "Town (code)", into article numbers of the town and department tables,
// creating what is missing through their services. Used by the readers of
// older files that held places as text, and by imports; keeps no state
// between calls.
//
//   TConvertisseurVilleDepartement c(baseXiTav);
//   uint32_t d, v;
//   c.ConvertirDepuisLieu("Rennes (35)", d, v);   // department "035", town Rennes in it
#include <QString>
#include <cstdint>

#include "core/rtl/Object.h"

namespace kvo {

class TBaseXiTav;

class TConvertisseurVilleDepartement : public TObject {
  KVO_CLASS(TConvertisseurVilleDepartement, TObject)

 public:
  explicit TConvertisseurVilleDepartement(TBaseXiTav* ABaseXiTav) : FBaseXiTav(ABaseXiTav) {}

  // The department of the normalised code (found, else created with an empty
  // label), then the town of that label in it: found; else the town of that
  // label without department, moved to the department when there is one;
  // else created. A service that fails leaves the number where it was (0
  // when nothing was found); nothing is raised.
  void ConvertirDepuisLibelles(const QString& ACodeDepartement, const QString& ALibelleVille, uint32_t& ANumeroVille,
                               uint32_t& ANumeroDepartement);
  // The same from "label (code)"; a place without a town label gives 0 and 0
  // and creates nothing, not even the department.
  void ConvertirDepuisLieu(const QString& ALieu, uint32_t& ANumeroDepartement, uint32_t& ANumeroVille);

  // The town label before the first "(", the code between it and the first
  // ")" (empty when there is no ")" after the "("),
  // both trimmed; true when the town label is not empty.
  static bool DecomposerLieu(const QString& ALieu, QString& ALibelleVille, QString& ACodeDepartement);

 protected:
  ~TConvertisseurVilleDepartement() override = default;

 private:
  TBaseXiTav* FBaseXiTav;  // not owned
};

}  // namespace kvo
