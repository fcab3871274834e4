#pragma once
// The contact settings block of a base ("CTCT"): the telephone country code
// put in front of the base's telephone numbers. Its one setter follows the
// pattern of the grid block (command 0, unnamed string).
#include <QString>
#include <cstdint>

#include "core/objects/ParametresBase.h"

namespace kvo {

enum class TypeMethodeParametresContact : int32_t { IndicatifTelephonique = 0 };

class TParametresContact : public TParametresBase {
  KVO_CLASS(TParametresContact, TParametresBase)

 public:
  // The code of the country in force; no command.
  void Initialiser() override;
  void SetIndicatifTelephonique(const QString& AValeur);
  // Unknown identifiers are ignored; a missing value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const QString& IndicatifTelephonique() const { return FIndicatifTelephonique; }

  QString FIndicatifTelephonique;

 protected:
  ~TParametresContact() override = default;
};

}  // namespace kvo
