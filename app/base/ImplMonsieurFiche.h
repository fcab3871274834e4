#pragma once
// Formatted messages and help pages: form descriptions stored as "DFM/<id>"
// texts (Windows-1252) in the language module (or the executable when none
// is attached). The title is read here; showing one goes through the
// installed dialog loader (the widgets kit installs the one that builds the
// dialog box; without one nothing is shown and the answer is 0).
//
//   IPtr<IMonsieurFiche> m = Create<TMonsieurFiche>();
//   m->TitreMessageFormate("MessageSauvegarde");   // "" when missing or malformed
//   m->AfficherMessageFormate("MessageSauvegarde"); // the modal result, 0 when nothing shown
#include <QByteArray>
#include <QString>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IMonsieurFiche, IInterface, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")
  virtual int32_t AfficherMessageFormate(const QString& AIdentifiant) = 0;
  virtual QString TitreMessageFormate(const QString& AIdentifiant) = 0;
  virtual void AfficherAide(const QString& AIdentifiant) = 0;
  virtual QString TitreAide(const QString& AIdentifiant) = 0;
};

// Builds the dialog box of a form description, shows it modally and answers
// the modal result of its last clicked button (0: nothing shown).
KVO_INTERFACE(IChargeurDialogueDFM, IInterface, "{4E0C2B5F-6A47-4C1D-9E2B-7F3D18A6C951}")
  virtual int32_t AfficherDialogue(const QString& AIdentifiant, const QString& ADescription) = 0;
};

class TMonsieurFiche : public TObjetInterfacable, public IMonsieurFiche {
  KVO_CLASS(TMonsieurFiche, TObjetInterfacable)
  KVO_IMPLEMENTS(IMonsieurFiche)

 public:
  TMonsieurFiche() : TObjetInterfacable(true) {}

  int32_t AfficherMessageFormate(const QString& AIdentifiant) override;
  QString TitreMessageFormate(const QString& AIdentifiant) override;
  void AfficherAide(const QString& AIdentifiant) override { AfficherMessageFormate(AIdentifiant); }
  QString TitreAide(const QString& AIdentifiant) override { return TitreMessageFormate(AIdentifiant); }

  // The description of an identifier, decoded; false when the resource is missing.
  static bool DescriptionDFM(const QString& AIdentifiant, QString& ADescription);
  // The title of a description: the line "  Titre = " in the form's string
  // notation (quoted runs, '' a quote inside one, #233 a character code);
  // empty when missing or malformed.
  static QString TitreDeDescription(const QString& ADescription);

 protected:
  ~TMonsieurFiche() override = default;
};

}  // namespace kvo
