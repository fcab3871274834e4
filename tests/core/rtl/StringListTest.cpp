#include "core/rtl/StringList.h"

#include <gtest/gtest.h>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Strings.h"

using namespace kvo;

namespace {

class StringList : public ::testing::Test {
 protected:
  Owned<TStringList> l{Create<TStringList>()};
  QStringList Contenu() const { return l->ToQStringList(); }
};

// Counts its frees, to see which objects a list releases.
class TJeton : public TObject {
  KVO_CLASS(TJeton, TObject)
 public:
  explicit TJeton(int* ALiberations) : FLiberations(ALiberations) {}

 protected:
  ~TJeton() override { ++*FLiberations; }

 private:
  int* FLiberations;
};

}  // namespace

TEST_F(StringList, SortedDuplicatesTable) {
  struct Cas {
    TDuplicates Doublons;
    bool SensibleCasse;
    QStringList Attendu;
    bool Erreur;
  } cas[] = {
      {TDuplicates::dupIgnore, false, {"abeille", "Élan", "zèbre"}, false},
      {TDuplicates::dupAccept, false, {"abeille", "Élan", "élan", "zèbre", "Zèbre"}, false},
      {TDuplicates::dupError, false, {}, true},
      {TDuplicates::dupIgnore, true, {"abeille", "élan", "Élan", "zèbre", "Zèbre"}, false},
  };
  for (const Cas& c : cas) {
    Owned<TStringList> t(Create<TStringList>());
    t->SetSorted(true);
    t->SetCaseSensitive(c.SensibleCasse);
    t->SetDuplicates(c.Doublons);
    try {
      for (const char* s : {"zèbre", "Élan", "abeille", "élan", "Zèbre"}) t->Add(QString::fromUtf8(s));
      EXPECT_FALSE(c.Erreur);
      EXPECT_EQ(t->ToQStringList(), c.Attendu);
    } catch (const EStringListError& e) {
      EXPECT_TRUE(c.Erreur);
      EXPECT_EQ(e.Message(), "La liste de chaînes n'autorise pas les doublons");
      EXPECT_EQ(t->Count(), 3);  // the refused string was not added
    }
  }
}

TEST_F(StringList, FindIndexOfAndSortedRestrictions) {
  l->SetSorted(true);
  for (const char* s : {"c", "a", "b"}) l->Add(s);
  int i = -1;
  EXPECT_TRUE(l->Find("B", i));
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(l->Find("bb", i));
  EXPECT_EQ(i, 2);  // where it would go
  EXPECT_EQ(l->IndexOf("C"), 2);
  EXPECT_EQ(l->IndexOf("d"), -1);
  EXPECT_THROW(l->Insert(0, "z"), EStringListError);
  EXPECT_THROW(l->Put(0, "z"), EStringListError);
  EXPECT_THROW(l->Exchange(0, 1), EStringListError);
  try {
    l->Strings(3);
    ADD_FAILURE();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "Indice de liste hors limites (3)");
  }
  EXPECT_THROW(l->Delete(-1), EStringListError);
  l->SetSorted(false);
  l->Insert(0, "z");
  l->Move(0, 3);
  EXPECT_EQ(Contenu(), QStringList({"a", "b", "c", "z"}));
  l->Sort();
  l->Exchange(0, 3);
  EXPECT_EQ(Contenu(), QStringList({"z", "b", "c", "a"}));
  l->CustomSort([](const TStringList& s, int a, int b) { return CompareStr(s[b], s[a]); });
  EXPECT_EQ(Contenu(), QStringList({"z", "c", "b", "a"}));
}

TEST_F(StringList, ObjectsFollowTheirStringsAndOwnedOnesAreFreed) {
  int liberations = 0;
  TJeton* a = Create<TJeton>(&liberations);
  TJeton* b = Create<TJeton>(&liberations);
  {
    Owned<TStringList> t(Create<TStringList>(true));
    t->AddObject("b", b);
    t->AddObject("a", a);
    t->SetSorted(true);
    EXPECT_EQ(t->Objects(0), a);
    EXPECT_EQ(t->IndexOfObject(b), 1);
    t->Delete(0);
    EXPECT_EQ(liberations, 1);
  }
  EXPECT_EQ(liberations, 2);
  // Without ownership the objects stay alive.
  TJeton* c = Create<TJeton>(&liberations);
  l->AddObject("c", c);
  l->Clear();
  EXPECT_EQ(liberations, 2);
  c->Free();
}

TEST_F(StringList, TextUsesCrLfAndReadsAnyLineBreak) {
  l->Add("un");
  l->Add("");
  l->Add("trois");
  EXPECT_EQ(l->Text(), "un\r\n\r\ntrois\r\n");
  struct Cas {
    const char* Texte;
    QStringList Lignes;
  } cas[] = {
      {"a\r\nb\r\n", {"a", "b"}}, {"a\nb", {"a", "b"}}, {"a\rb\n\nc", {"a", "b", "", "c"}},
      {"", {}},                   {"\r\n", {""}},       {"a\n\r", {"a", ""}},
  };
  for (const Cas& c : cas) {
    l->SetText(c.Texte);
    EXPECT_EQ(Contenu(), c.Lignes) << c.Texte;
  }
}

TEST_F(StringList, CommaTextTable) {
  struct Cas {
    const char* Texte;
    QStringList Elements;
    const char* Relu;  // CommaText of the elements
  } cas[] = {
      {"a,b,c", {"a", "b", "c"}, "a,b,c"},
      {"a b,c", {"a", "b", "c"}, "a,b,c"},  // blanks separate too
      {"\"a b\",\"c\"\"d\"", {"a b", "c\"d"}, "\"a b\",\"c\"\"d\""},
      {"a,,b", {"a", "", "b"}, "a,,b"},
      {"a,", {"a", ""}, "a,"},
      {"  a  ,  b  ", {"a", "b"}, "a,b"},
      {"\"\"", {""}, "\"\""},
      {"", {}, ""},
      {"\"x,y\"", {"x,y"}, "\"x,y\""},
      {"\"non fermé", {"non fermé"}, "\"non fermé\""},
  };
  for (const Cas& c : cas) {
    l->SetCommaText(QString::fromUtf8(c.Texte));
    EXPECT_EQ(Contenu(), c.Elements) << c.Texte;
    EXPECT_EQ(l->CommaText(), QString::fromUtf8(c.Relu)) << c.Texte;
  }
  l->SetDelimiter(u';');
  l->SetStrictDelimiter(true);
  l->SetDelimitedText("a b;c");
  EXPECT_EQ(Contenu(), QStringList({"a b", "c"}));
  EXPECT_EQ(l->DelimitedText(), "a b;c");
}

TEST_F(StringList, NamesAndValues) {
  l->SetText("Nom=Dupont\r\nprenom=Jean=Marc\r\nsans separateur\r\n=vide");
  EXPECT_EQ(l->Names(0), "Nom");
  EXPECT_EQ(l->Names(2), "");
  EXPECT_EQ(l->Values("nom"), "Dupont");  // names compare without case
  EXPECT_EQ(l->Values("PRENOM"), "Jean=Marc");
  EXPECT_EQ(l->Values("absent"), "");
  EXPECT_EQ(l->ValueFromIndex(3), "vide");
  l->SetValue("Nom", "Durand");
  l->SetValue("Ville", "Lyon");
  EXPECT_EQ(l->Strings(0), "Nom=Durand");
  EXPECT_EQ(l->Strings(4), "Ville=Lyon");
  l->SetValue("prenom", "");
  EXPECT_EQ(l->IndexOfName("prenom"), -1);
  EXPECT_EQ(l->Count(), 4);
  // On a sorted list a changed value keeps the order.
  l->SetSorted(true);
  l->SetValue("Nom", "Zola");
  EXPECT_EQ(l->Values("Nom"), "Zola");
  for (int i = 1; i < l->Count(); ++i) EXPECT_LE(AnsiCompareText(l->Strings(i - 1), l->Strings(i)), 0);
}
