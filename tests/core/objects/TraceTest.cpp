#include "core/objects/Trace.h"

#include <gtest/gtest.h>

#include "core/rtl/DateTime.h"

namespace kvo {
namespace {

QByteArray Sortie(TCustomTraceur* T) { return static_cast<TMemoryStream*>(T->Stream())->Bytes(); }

class TTracableTest : public TCustomTracable {
  KVO_CLASS(TTracableTest, TCustomTracable)

 public:
  QString TracerAttributs(TCustomTraceur* T) override {
    return T->TracerAttribut("Nom", "Dupont") + T->TracerAttribut("MotDePasse", "secret", true);
  }
};

TEST(Trace, NumberedDatedIndentedLines) {
  THorlogeFigee horloge(EncodeDate(2011, 8, 30) + EncodeTime(14, 5, 9, 0));
  Owned<TCustomTraceur> t(Create<TCustomTraceur>());
  t->SetAvecNumerosDeLigne(true);
  t->SetAvecDateEtHeure(true);
  t->SetIndentation(2);
  EXPECT_EQ(t->TracerChaine("a"), "[     1 ] 30/08/11 14:05:09 |     a\r\n");
  EXPECT_EQ(t->TracerChaine(""), "");
  EXPECT_TRUE(t->TracerChaine("b\r\nc").startsWith("[     2 ]"));
  EXPECT_TRUE(Sortie(t.get()).endsWith("    b\r\n    c\r\n"));
  t->Effacer();
  EXPECT_TRUE(Sortie(t.get()).isEmpty());
}

TEST(Trace, IndentationAndSizeClamp) {
  Owned<TCustomTraceur> t(Create<TCustomTraceur>());
  const std::pair<int, int> tailles[] = {{20, 8}, {0, 1}, {3, 3}};
  for (auto [demande, attendu] : tailles) {
    t->SetTailleIndent(demande);
    EXPECT_EQ(t->TailleIndent(), attendu);
  }
  t->SetIndentation(-3);
  EXPECT_EQ(t->Indentation(), 0);
}

TEST(Trace, TracableParagraphWithSensitiveValueHidden) {
  Owned<TTraceurTexte> t(Create<TTraceurTexte>());
  Owned<TTracableTest> o(Create<TTracableTest>());
  const QString r = o->Tracer(true, t.get());
  EXPECT_EQ(r, "TTracableTest\r\n    Nom = Dupont\r\n    MotDePasse = ***\r\n");
  EXPECT_EQ(t->Indentation(), 0);
  EXPECT_FALSE(Sortie(t.get()).contains("secret"));
  o->SetTraceActive(false);
  EXPECT_TRUE(o->Tracer(true, t.get()).isEmpty());
}

}  // namespace
}  // namespace kvo

namespace kvo {
namespace {

class TTraceurDebugTest : public TTraceurDebugDelphi {
  KVO_CLASS(TTraceurDebugTest, TTraceurDebugDelphi)

 public:
  QStringList Envois;

 protected:
  void EnvoyerAuDebogueur(const QString& ATexte) override { Envois << ATexte; }
};

TEST(Trace, DebugTracerSendsTrimmedLines) {
  struct Cas {
    bool Actif;
    int Niveau;
    QString Texte;
    QStringList Envoye;
  };
  const Cas cas[] = {
      {true, 0, "a  ", {"a"}},
      {true, 1, "b", {"  b"}},
      {true, 2, "c\r\nd ", {"    c\r\n    d"}},
      {true, 0, "", {}},
      {false, 0, "e", {}},
  };
  for (const Cas& k : cas) {
    Owned<TTraceurDebugTest> t(Create<TTraceurDebugTest>());
    t->SetActif(k.Actif);
    t->SetIndentation(k.Niveau);
    t->TracerChaine(k.Texte);
    EXPECT_EQ(t->Envois, k.Envoye) << k.Texte.toStdString();
  }
  // Paragraphs indent like a text tracer.
  Owned<TTraceurDebugTest> t(Create<TTraceurDebugTest>());
  t->TracerDebutParagraphe("classe", "TCours");
  t->TracerAttribut("Nom", "Dupont");
  t->TracerFinParagraphe("classe");
  EXPECT_EQ(t->Envois, (QStringList{"TCours", "  Nom = Dupont"}));
  EXPECT_EQ(Sortie(t.get()), "TCours\r\n  Nom = Dupont\r\n");
}

TEST(Trace, DebuggerIsDetectedFromTracerPid) {
  // The tests run without a debugger attached: nothing goes to stderr.
  EXPECT_FALSE(TTraceurDebugDelphi::DebogueurAttache());
  Owned<TTraceurDebugDelphi> t(Create<TTraceurDebugDelphi>());
  EXPECT_EQ(t->TracerChaine("x"), "x\r\n");
}

}  // namespace
}  // namespace kvo
