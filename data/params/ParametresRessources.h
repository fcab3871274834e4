#pragma once
// The least of the base's resource settings block that the shared tables
// read: the default weekly quota of a teacher. A change is announced on the
// base's publisher; the full block (its commands) comes with the settings
// subsystem.
#include <QString>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/objects/ParametresBase.h"

namespace kvo {

class TParametresRessources : public TParametresBase {
  KVO_CLASS(TParametresRessources, TParametresBase)

 public:
  TParametresRessources() { Initialiser(); }
  void Initialiser() override { FQuotiteProfesseurParDefaut = TypeDuree(); }
  void TraiterCommandeModification(int32_t, TDictionnaireParametres*) override {}

  TypeDuree GetValeurQuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }
  // Announced only when the value changes.
  void SetValeurQuotiteProfesseurParDefaut(TypeDuree AValeur) {
    if (AValeur == FQuotiteProfesseurParDefaut) return;
    FQuotiteProfesseurParDefaut = AValeur;
    NotifierModification(QStringLiteral("QuotiteProfesseurParDefaut"));
  }

 protected:
  ~TParametresRessources() override = default;

 private:
  TypeDuree FQuotiteProfesseurParDefaut;
};

}  // namespace kvo
