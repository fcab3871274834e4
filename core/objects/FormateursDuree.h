#pragma once
// Durations as text and back: hours and minutes ("1h05", "1 234h00"), hours,
// minutes and seconds, decimal hours ("1,50"), hours and hundredths ("1,02"
// for 1 h 01) and a debugging form ("1.5 soit 1 jour 12 heures").
//
// Parsing never raises: it answers an error object (nil on success) and sets
// the duration to NaN on failure. ChaineEnDuree raises, ChaineEnDureeDef
// answers a default.
#include <QString>

#include "core/objects/Duree.h"
#include "core/objects/Resultat.h"
#include "core/rtl/Format.h"

namespace kvo {

// The error of a failed parse: "Impossible de convertir en durée la chaîne "..."."
// followed by what went wrong.
class TErreurChaineEnDuree : public TErreur {
  KVO_CLASS(TErreurChaineEnDuree, TErreur)

 public:
  TErreurChaineEnDuree(const QString& AChaine, const QString& AMessage);
  static IPtr<IErreur> Creer(const QString& AChaine, const QString& AMessage = {});
  static IPtr<IErreur> CreerFmt(const QString& AChaine, const QString& AFormat,
                                std::initializer_list<TFormatArg> AArgs);

 protected:
  ~TErreurChaineEnDuree() override = default;
};
using IErreurChaineEnDuree = IPtr<IErreur>;

class TCustomFormateurDuree : public TObject {
  KVO_CLASS(TCustomFormateurDuree, TObject)

 public:
  virtual QString DureeEnChaine(TypeDuree ADuree) const = 0;
  virtual IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const = 0;

  TypeDuree ChaineEnDureeDef(const QString& AChaine, TypeDuree ADefaut) const;
  // Raises an Exception carrying the error's text.
  TypeDuree ChaineEnDuree(const QString& AChaine) const;
};

// "1h05" with the hours unit "h", no minutes unit and " " between thousands.
// The units and the separator are read in either case.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
  KVO_CLASS(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)

 public:
  TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures, const QString& AUniteMinutes,
                                   const QString& ASeparateurMilliers);
  QString DureeEnChaine(TypeDuree ADuree) const override;
  IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

 private:
  QString FUniteHeures;
  QString FUniteMinutes;
  QString FSeparateurMilliers;
  QString FMasqueUnites;              // the characters a unit may be made of
  QString FMasqueSeparateurMilliers;  // the characters of the separator
};

class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
  KVO_CLASS(TFormateurDureeEnHeuresEtMinutesEtSecondes, TCustomFormateurDuree)

 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(const QString& AUniteHeures, const QString& AUniteMinutes,
                                             const QString& AUniteSecondes, const QString& ASeparateurMilliers);
  QString DureeEnChaine(TypeDuree ADuree) const override;
  IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

 private:
  QString FUniteHeures;
  QString FUniteMinutes;
  QString FUniteSecondes;
  QString FSeparateurMilliers;
  QString FMasqueUnites;
  QString FMasqueSeparateurMilliers;
};

// Hours as a decimal number with two decimals, in the French settings ("1,50").
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
  KVO_CLASS(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)

 public:
  TFormateurDureeEnNombreDecimalDHeures() = default;
  QString DureeEnChaine(TypeDuree ADuree) const override;
  IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

// Hours and hundredths: minutes shown as hundredths three minutes at a time,
// so 1 h 01 reads "1,02" and "1,02" reads 1 h 01.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
  KVO_CLASS(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)

 public:
  TFormateurDureeEnHeuresEtCentiemes() = default;
  QString DureeEnChaine(TypeDuree ADuree) const override;
  IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

// Days in the invariant format followed by the units they make:
// "1.5 soit 1 jour 12 heures"; "NAN", "+ infini", "- infini" for the special values.
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  KVO_CLASS(TFormateurDureePourDebogage, TCustomFormateurDuree)

 public:
  TFormateurDureePourDebogage() = default;
  QString DureeEnChaine(TypeDuree ADuree) const override;
  IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

}  // namespace kvo
