#pragma once
// The about box: the program face (picture, version, copyright and the
// maker's contact block with a clickable web address and support address)
// and the base face (file name, version, last modification, size and the
// editable comment of the open base). The OK button writes the comment of
// an open base file; a failed write is said and changes nothing, and the
// base is marked modified only once the comment was written.
//
//   TAboutBox boite(TypeInfoAPropos::AProposBase);
//   boite.exec();
#include <QDialog>

#include "domain/appbase/AProposBase.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kvo {

class TAboutBox : public QDialog {
 public:
  explicit TAboutBox(TypeInfoAPropos AGenreInfoAPropos, QWidget* AParent = nullptr);

  TypeInfoAPropos GenreInfoAPropos() const { return FGenreInfoAPropos; }
  // Writes the comment (the base file face) and the "show after save-as"
  // choice; the box closes only when the comment was written.
  void BtnOKClick();
  void LabelWebClick();
  void LabelMailClick();

  QLabel* Image1;
  QFrame* PanelPropos;
  QFrame* PanelProposKvO;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Commentaires;
  QLabel* Societe;
  QLabel* Ville;
  QLabel* Pays;
  QLabel* Telephone;
  QLabel* Fax;
  QLabel* LabelSiteWeb;
  QLabel* LabelWeb;
  QLabel* LabelMail;
  QLabel* LabelEMail;
  QFrame* PanelProposBase;
  QLabel* NomDeLaBase;
  QLabel* Label10;  // version
  QLabel* Label11;  // date
  QLabel* Label13;  // size
  QTextEdit* MemoApropos;
  QCheckBox* CheckBoxAfficherAPropos;
  QPushButton* BtnOk;

 protected:
  // Clicks on the web and e-mail addresses.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void FormCreate();
  void FormShow();
  TypeInfoAPropos FGenreInfoAPropos;
};

}  // namespace kvo
