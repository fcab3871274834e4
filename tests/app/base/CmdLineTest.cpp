#include "app/base/CmdLine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace kvo;

namespace {

TEST(CmdLine, ValeurParamForms) {
  struct Cas {
    QStringList Arguments;
    bool Present;
    const char* Valeur;
  } cas[] = {
      {{"kvo", "-DllConvBase=/opt/a.so"}, true, "/opt/a.so"},
      {{"kvo", "-DllConvBase", "/opt/a.so"}, true, "/opt/a.so"},
      {{"kvo", "-dllconvbase=/opt/a.so"}, true, "/opt/a.so"},          // name case ignored
      {{"kvo", "-DllConvBase=a=b"}, true, "a=b"},                      // the first "=" separates
      {{"kvo", "-DllConvBase="}, true, ""},
      {{"kvo", "-DllConvBase"}, true, ""},                             // last argument
      {{"kvo", "-DllConvBase", "-Autre=1"}, true, ""},                 // next is a parameter
      {{"kvo", "-DllConvBase=x", "-DllConvBase=y"}, true, "x"},       // first wins
      {{"kvo", "-DllConvBaseX=x"}, false, ""},                         // whole name only
      {{"kvo", "/DllConvBase=x", "DllConvBase=x"}, false, ""},         // one form only
      {{"-DllConvBase=x"}, false, ""},                                 // the program is not read
      {{}, false, ""},
  };
  for (const Cas& c : cas) {
    QString valeur = "reste";
    EXPECT_EQ(TCmdLine::ValeurParamDans(c.Arguments, "DllConvBase", valeur), c.Present) << c.Arguments.join(' ').toStdString();
    EXPECT_EQ(valeur, c.Valeur) << c.Arguments.join(' ').toStdString();
  }
}

TEST(CmdLine, ProgramArgumentsUnlessReplaced) {
  EXPECT_EQ(TCmdLine::Arguments(), QCoreApplication::arguments());
  TCmdLine::DefinirArguments(QStringList{"kvo", "-DllConvBase", "/x.so"});
  QString valeur;
  EXPECT_TRUE(TCmdLine::ValeurParam("DllConvBase", valeur));
  EXPECT_EQ(valeur, "/x.so");
  TCmdLine::DefinirArguments(std::nullopt);
  EXPECT_EQ(TCmdLine::Arguments(), QCoreApplication::arguments());
  EXPECT_FALSE(TCmdLine::ValeurParam("DllConvBase", valeur));
}

}  // namespace
