#pragma once
// The least of the base's school-year settings block that the timetable
// tables and the properties block read: the first and last days of the
// school year and the first day of its week 1. The full block
// (its commands and stored form) comes with the settings subsystem.
#include "core/objects/ParametresBase.h"
#include "core/rtl/DateTime.h"

namespace kvo {

class TParametresAnnee : public TParametresBase {
  KVO_CLASS(TParametresAnnee, TParametresBase)

 public:
  TParametresAnnee() { Initialiser(); }
  void Initialiser() override {
    FPremiereDate = TDateTime();
    FDerniereDate = TDateTime();
    FDateDebutPremiereSemaine = TDateTime();
  }
  void TraiterCommandeModification(int32_t, TDictionnaireParametres*) override {}

  // Announced only when the value changes.
  void SetPremiereDate(TDateTime AValeur) {
    if (AValeur == FPremiereDate) return;
    FPremiereDate = AValeur;
    NotifierModification(QStringLiteral("PremiereDate"));
  }
  void SetDerniereDate(TDateTime AValeur) {
    if (AValeur == FDerniereDate) return;
    FDerniereDate = AValeur;
    NotifierModification(QStringLiteral("DerniereDate"));
  }

  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  TDateTime FDateDebutPremiereSemaine;

 protected:
  ~TParametresAnnee() override = default;
};

}  // namespace kvo
