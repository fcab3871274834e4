#include "app/base/ImplMonsieurFiche.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ModulesLangueTest.h"
#include "app/base/ModulesRessources.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Encoding.h"

using namespace kvo;

namespace {

class TChargeurFactice : public TObjetInterfacable, public IChargeurDialogueDFM {
  KVO_CLASS(TChargeurFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IChargeurDialogueDFM)

 public:
  TChargeurFactice() : TObjetInterfacable(true) {}
  int32_t AfficherDialogue(const QString& AIdentifiant, const QString& ADescription) override {
    FIdentifiant = AIdentifiant;
    FDescription = ADescription;
    return 6;  // the "Yes" button
  }
  QString FIdentifiant, FDescription;

 protected:
  ~TChargeurFactice() override = default;
};

TEST(ImplMonsieurFiche, TitlesInTheFormsStringNotation) {
  struct Cas {
    const char16_t* Description;
    const char16_t* Titre;
  } cas[] = {
      {u"object F: TForm\r\n  Titre = 'R'#233'sum'#233' de l''aide'\r\n  Autre = 1", u"Résumé de l'aide"},
      {u"object F\r\n  Titre = #8364' et '#65\r\nend", u"€ et A"},
      {u"object F\r\n  Titre = 'simple'", u"simple"},
      {u"object F\r\n  Titre = 'a' + 'b'\r\n", u""},   // anything else outside quotes
      {u"object F\r\n  Titre = 'pas fermé\r\n", u""},
      {u"object F\r\n  Titre = #\r\n", u""},
      {u"object F\r\n  Titre = #55357\r\n", u""},       // half a character
      {u"object F\r\n  Caption = 'x'\r\n", u""},
      {u"object F\r\n   Titre = 'décalé'\r\n", u""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMonsieurFiche::TitreDeDescription(QString::fromUtf16(c.Description)), QString::fromUtf16(c.Titre))
        << QString::fromUtf16(c.Description).toStdString();
}

TEST(ImplMonsieurFiche, MessagesOfTheAttachedLanguageModule) {
  QTemporaryDir dossier;
  const QByteArray dfm = TEncodage::ANSI().Encoder(QString::fromUtf16(u"object Aide: TAide\r\n  Titre = 'Aide '#233't'#233' ô'\r\nend\r\n"));
  ASSERT_TRUE(EcrireModuleLangue(dossier.filePath("fr.rcc"), {{"DFM/Aide", dfm}, {"CHAINES", "<chaines/>"}}));
  const uint32_t h = ChargerModuleRessources(dossier.filePath("fr.rcc"));
  ASSERT_NE(h, 0u);
  AttacherModuleRessources(h);
  IPtr<IMonsieurFiche> m(Create<TMonsieurFiche>());
  EXPECT_EQ(m->TitreMessageFormate("Aide"), QString::fromUtf16(u"Aide été ô"));
  EXPECT_EQ(m->TitreAide("Aide"), QString::fromUtf16(u"Aide été ô"));
  EXPECT_EQ(m->TitreMessageFormate("Absent"), "");
  EXPECT_EQ(m->TitreMessageFormate("../CHAINES"), "");
  EXPECT_EQ(m->AfficherMessageFormate("Aide"), 0);  // no dialog loader installed

  IPtr<TChargeurFactice> chargeur(Create<TChargeurFactice>());
  TSingletonDictionnaireExtensions::AjouterExtension(IChargeurDialogueDFM::IID, static_cast<IChargeurDialogueDFM*>(chargeur.get()));
  EXPECT_EQ(m->AfficherMessageFormate("Aide"), 6);
  EXPECT_EQ(chargeur->FIdentifiant, "Aide");
  EXPECT_TRUE(chargeur->FDescription.contains(QString::fromUtf16(u"'#233't'#233' ô")));
  EXPECT_EQ(m->AfficherMessageFormate("Absent"), 0);
  EXPECT_EQ(m->AfficherMessageFormate(""), 0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IChargeurDialogueDFM::IID);
  AttacherModuleRessources(HandleModulePrincipal());
  EXPECT_EQ(m->TitreMessageFormate("Aide"), "");  // the executable has no such resource
}

}  // namespace
