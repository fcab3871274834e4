#include "ui/appbase/AboutBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <utility>

#include "app/base/ApplicationClientServeur.h"
#include "app/base/DialoguesUtilisateur.h"
#include "app/base/InfosVarnholt.h"
#include "app/base/OuvertureDocument.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "ui/appbase/Graphiques.h"

namespace kvo {

namespace {

constexpr int cLargeurClient = 411;
constexpr int cLargeurPanneau = 391;
constexpr int cMarge = 5;

QString Texte(const char* ACle, const char* ADefaut) {
  const QString t = TraduireCle(QString::fromLatin1(ACle));
  return t.isEmpty() ? QString::fromUtf8(ADefaut) : t;
}

QLabel* Label(QWidget* AParent, const char* ANom, const QString& ATexte = QString()) {
  auto* l = new QLabel(ATexte, AParent);
  l->setObjectName(QString::fromLatin1(ANom));
  return l;
}

bool ModeLectureSeule() {
  auto* app = dynamic_cast<TApplicationClientServeur*>(TInstanceApplicationVarnholt::Instance());
  return app && app->ModeConsultationTemporaire();
}

// Lines of labels one under the other from ATop; a hidden one takes no room.
int Empiler(const QList<QLabel*>& ALignes, int AGauche, int ATop) {
  for (QLabel* l : ALignes) {
    if (l->isHidden()) continue;
    l->move(AGauche, ATop);
    l->adjustSize();
    ATop += l->height();
  }
  return ATop;
}

}  // namespace

TAboutBox::TAboutBox(TypeInfoAPropos AGenreInfoAPropos, QWidget* AParent)
    : QDialog(AParent), FGenreInfoAPropos(AGenreInfoAPropos) {
  FormCreate();
}

void TAboutBox::FormCreate() {
  setWindowTitle(Texte("AproposAPropos", "A propos"));
  Image1 = Label(this, "Image1");
  try {
    Owned<TGraphic> image(CreerGraphiqueDepuisRessource(&TJPEGImage::StaticClass(), "AProposKVOMonoposte"));
    Image1->setPixmap(QPixmap::fromImage(image->Image()));
  } catch (const Exception&) {
    // a program without its picture still shows its texts
  }
  PanelPropos = new QFrame(this);
  PanelProposKvO = new QFrame(PanelPropos);
  QString version;
  if (IPtr<IInformationApplication> i = GetInformationApplication())
    version = i->NumeroVersionEnChaine(i->GetVersion(), 4, QString());
  Version = Label(PanelProposKvO, "Version", version);
  Copyright = Label(PanelProposKvO, "Copyright", QStringLiteral("© ") + Texte("AProposCopyright", ""));
  Commentaires = Label(PanelPropos, "Commentaires", Texte("AproposCommentaires", "Pour toute information, veuillez contacter :"));
  const TypeInfosVarnholt contact = GetInfosVarnholt();
  Societe = Label(PanelPropos, "Societe", contact.Nom);
  Ville = Label(PanelPropos, "Ville", contact.Adresse1);
  Ville->setVisible(!contact.Adresse1.isEmpty());
  Pays = Label(PanelPropos, "Pays", contact.Adresse2);
  Telephone = Label(PanelPropos, "Telephone", Texte("AProposTelephone", "Tél. :") + u' ' + contact.Telephone);
  Fax = Label(PanelPropos, "Fax", Texte("AProposFax", "Fax :") + u' ' + contact.Fax);
  LabelSiteWeb = Label(PanelPropos, "LabelSiteWeb", Texte("AProposSiteWeb", "Site Web :"));
  LabelWeb = Label(PanelPropos, "LabelWeb", contact.SiteWEB);
  LabelMail = Label(PanelPropos, "LabelMail", Texte("AProposEmail", "Email :"));
  LabelEMail = Label(PanelPropos, "LabelEMail", contact.AdresseMailSAV);
  for (QLabel* lien : {LabelWeb, LabelEMail}) lien->setCursor(Qt::PointingHandCursor);
  LabelWeb->installEventFilter(this);
  LabelEMail->installEventFilter(this);

  PanelProposBase = new QFrame(this);
  Label(PanelProposBase, "Label1", Texte("AproposTitreBase", "Base :"));
  NomDeLaBase = Label(PanelProposBase, "NomDeLaBase");
  Label(PanelProposBase, "Label3", Texte("AproposVersionDeLaBase", "Version de la base :"));
  Label(PanelProposBase, "Label5", Texte("AproposDerniereModification", "Dernière modification :"));
  Label(PanelProposBase, "Label6", Texte("AproposTailleDuFichier", "Taille du fichier :"));
  Label(PanelProposBase, "Label7", Texte("AproposCommentaire", "Commentaire sur cette base"));
  Label10 = Label(PanelProposBase, "Label10");
  Label11 = Label(PanelProposBase, "Label11");
  Label13 = Label(PanelProposBase, "Label13");
  MemoApropos = new QTextEdit(PanelProposBase);
  MemoApropos->setObjectName("MemoApropos");
  MemoApropos->setAcceptRichText(false);
  CheckBoxAfficherAPropos = new QCheckBox(Texte("AproposMasquerCettefenetre", "Masquer cette fenêtre"), PanelProposBase);
  CheckBoxAfficherAPropos->setObjectName("CheckBoxAfficherAPropos");
  BtnOk = new QPushButton(Texte("AProposOKButton", "&Valider"), this);
  BtnOk->setObjectName("BtnOk");
  connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  if (ModeLectureSeule()) {
    CheckBoxAfficherAPropos->hide();
    MemoApropos->setReadOnly(true);
  }
  FormShow();
}

void TAboutBox::FormShow() {
  const bool faceBase = FGenreInfoAPropos != TypeInfoAPropos::AProposKvO;
  PanelPropos->setVisible(!faceBase);
  PanelProposBase->setVisible(faceBase);
  Image1->setGeometry(10, 5, cLargeurPanneau, Image1->pixmap().isNull() ? 60 : Image1->pixmap().height());
  const int sousImage = Image1->geometry().bottom() + 1 + cMarge;
  int basContenu = 0;
  if (faceBase) {
    setWindowTitle(Texte("AproposAproposDeLaBase", "A propos de la base"));
    const TInfosAProposBase infos = LireInfosAProposBase(FGenreInfoAPropos);
    MemoApropos->setPlainText(infos.Commentaire);
    CommentaireAProposMemorise() = infos.Commentaire;
    NomDeLaBase->setText(infos.NomBase);
    Label10->setText(infos.Version);
    Label11->setText(infos.DateModification);
    Label13->setText(infos.TailleFichier);
    const bool enMemoire = FGenreInfoAPropos == TypeInfoAPropos::AProposBaseEnMemoire;
    for (const char* nom : {"Label5", "Label6"}) PanelProposBase->findChild<QLabel*>(nom)->setVisible(!enMemoire);
    Label11->setVisible(!enMemoire);
    Label13->setVisible(!enMemoire);
    CheckBoxAfficherAPropos->setChecked(!AfficherAProposApresEnregistrerSous());
    int y = 5;
    for (const char* nom : {"Label1", "Label3", "Label5", "Label6"}) {
      auto* titre = PanelProposBase->findChild<QLabel*>(nom);
      titre->move(5, y);
      y += 18;
    }
    NomDeLaBase->setGeometry(150, 5, cLargeurPanneau - 155, 16);
    Label10->move(150, 23);
    Label11->move(150, 41);
    Label13->move(150, 59);
    PanelProposBase->findChild<QLabel*>("Label7")->move(5, 80);
    MemoApropos->setGeometry(5, 98, cLargeurPanneau - 10, 80);
    CheckBoxAfficherAPropos->move(5, 184);
    PanelProposBase->setGeometry(10, sousImage, cLargeurPanneau, 210);
    basContenu = PanelProposBase->geometry().bottom() + 1;
  } else {
    setWindowTitle(Texte("AproposAPropos", "A propos"));
    const int basKvO = Empiler({Version, Copyright}, 5, 5);
    PanelProposKvO->setGeometry(0, 0, cLargeurPanneau, basKvO + 5);
    const int bas = Empiler({Commentaires, Societe, Ville, Pays, Telephone, Fax, LabelSiteWeb, LabelMail}, 5, basKvO + 10);
    for (auto [titre, lien] : {std::pair{LabelSiteWeb, LabelWeb}, std::pair{LabelMail, LabelEMail}}) {
      lien->adjustSize();
      lien->move(titre->geometry().right() + 1 + cMarge, titre->y());  // 5 pixels after, on its line
    }
    PanelPropos->setGeometry(10, sousImage, cLargeurPanneau, bas + 5);
    basContenu = PanelPropos->geometry().bottom() + 1;
  }
  BtnOk->adjustSize();
  BtnOk->move(401 - BtnOk->width(), basContenu + cMarge);
  setFixedSize(cLargeurClient, BtnOk->geometry().bottom() + 1 + cMarge);
}

bool TAboutBox::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::MouseButtonRelease) {
    if (AObjet == LabelWeb) LabelWebClick();
    else if (AObjet == LabelEMail) LabelMailClick();
  }
  return QDialog::eventFilter(AObjet, AEvenement);
}

void TAboutBox::BtnOKClick() {
  if (FGenreInfoAPropos == TypeInfoAPropos::AProposBase && !MemoApropos->isReadOnly()) {
    const QString commentaire = MemoApropos->toPlainText();
    if (commentaire != CommentaireAProposMemorise()) {
      QString erreur;
      if (!EnregistrerCommentaireBase(commentaire, SessionBaseCourante().get(), erreur)) {
        MessageDialogue(erreur, windowTitle(), TKvOMsgDlgButtons{TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTAlerte);
        return;
      }
    }
    AfficherAProposApresEnregistrerSous() = !CheckBoxAfficherAPropos->isChecked();
  }
  accept();
}

void TAboutBox::LabelWebClick() {
  const QString texte = LabelWeb->text().trimmed();
  QUrl url(texte);
  if (url.scheme().isEmpty() && !texte.isEmpty()) url = QUrl(QStringLiteral("https://") + texte);
  if (url.scheme() == u"http" || url.scheme() == u"https") OuvrirDocument(url);
}

void TAboutBox::LabelMailClick() {
  if (!LabelEMail->text().trimmed().isEmpty()) OuvrirDocument(QUrl(QStringLiteral("mailto:") + LabelEMail->text().trimmed()));
}

}  // namespace kvo
