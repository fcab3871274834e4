#include "core/objects/Convertisseurs.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

class TConvertisseurPostLectureTest : public TObjetInterfacable, public IConvertisseurPostLecture {
  KVO_CLASS(TConvertisseurPostLectureTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IConvertisseurPostLecture)

 public:
  explicit TConvertisseurPostLectureTest(QStringList* AJournal, QString ANom)
      : TObjetInterfacable(false), FJournal(AJournal), FNom(std::move(ANom)) {}
  void TraiterPostLecture() override { *FJournal << FNom; }

 private:
  QStringList* FJournal;
  QString FNom;
};

QString MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EListError& e) {
    return e.Message();
  }
  return QString();
}

TEST(Convertisseurs, CardinalTranslations) {
  Owned<TDictionnaireConvertisseurs> d(Create<TDictionnaireConvertisseurs>());
  d->AjouterTranslateurCardinal("Etab");
  EXPECT_EQ(d->Translater("Etab", 12), 0u);
  d->AjouterTranslation("Etab", 12, 3);
  d->AjouterTranslation("Etab", 0, 9);
  EXPECT_EQ(d->Translater("Etab", 12), 3u);
  EXPECT_EQ(d->Translater("Etab", 0), 0u);
  EXPECT_EQ(MessageDe([&] { d->AjouterTranslation("Etab", 12, 4); }), "Doublons non autorisés");
  EXPECT_EQ(MessageDe([&] { d->AjouterTranslateurCardinal("Etab"); }), "Doublons non autorisés");
  EXPECT_EQ(MessageDe([&] { d->Translater("etab", 12); }), "Elément introuvable");
  EXPECT_EQ(d->Get("Autre"), nullptr);
}

TEST(Convertisseurs, PostReadInRegistrationOrderOnlyForThoseWithTheStep) {
  QStringList journal;
  Owned<TDictionnaireConvertisseurs> d(Create<TDictionnaireConvertisseurs>());
  d->AjouterTranslateur("B", Create<TConvertisseurPostLectureTest>(&journal, "B"));
  d->AjouterTranslateurCardinal("Sans");
  d->AjouterTranslateur("A", Create<TConvertisseurPostLectureTest>(&journal, "A"));
  d->TraiterPostLecture();
  EXPECT_EQ(journal, QStringList({"B", "A"}));
}

TEST(Convertisseurs, GuidFactory) {
  const QString g = TVHFactoryGUID::CreateGUID();
  EXPECT_EQ(g.size(), 38);
  EXPECT_TRUE(g.startsWith('{') && g.endsWith('}'));
  EXPECT_EQ(g, g.toUpper());
  EXPECT_NE(TVHFactoryGUID::CreateTGUID(), TVHFactoryGUID::CreateTGUID());
}

TEST(Convertisseurs, SerialisationContext) {
  IPtr<IContexteSerialisation> c(Create<TContexteSerialisation>());
  Owned<TDictionnaireConvertisseurs> objet(Create<TDictionnaireConvertisseurs>());
  c->SetObjetConnu("Cours", nullptr);
  EXPECT_EQ(MessageDe([&] { c->GetObjetConnu("Cours"); }), "Elément introuvable");
  c->SetObjetConnu("Cours", objet.get());
  EXPECT_EQ(c->GetObjetConnu("Cours"), objet.get());
  EXPECT_EQ(MessageDe([&] { c->GetObjetConnu("cours"); }), "Elément introuvable");
  c->SetInterfaceConnue("I", c.get());
  EXPECT_TRUE(MemeObjet(c->GetInterfaceConnue("I").get(), c.get()));
  c->SetInterfaceConnue("I", nullptr);  // drops the counted hold, so the context can go
  EXPECT_EQ(MessageDe([&] { c->GetInterfaceConnue("I"); }), "Elément introuvable");
}

}  // namespace
}  // namespace kvo
