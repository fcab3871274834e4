#include <gtest/gtest.h>

#include <limits>

#include "core/objects/FormateursDuree.h"
#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

constexpr double kMinute = 1.0 / 1440;
const QString kEntete = QStringLiteral("Impossible de convertir en durée la chaîne \"%1\".");

QString MessageNu(const QString& AChaine) { return kEntete.arg(AChaine); }

// A formatter made with Create and freed with the fixture.
template <class T>
class AvecFormateur : public ::testing::Test {
 protected:
  template <class... A>
  void Creer(A&&... AArgs) {
    FFormateur.reset(Create<T>(std::forward<A>(AArgs)...));
  }
  const T& F() const { return *FFormateur; }
  // The parse's error text, empty on success (the duration in ADuree).
  QString Lire(const QString& ATexte, TypeDuree& ADuree) const {
    IPtr<IErreur> e = FFormateur->TryChaineEnDuree(ATexte, ADuree);
    if (!e) return QString();
    EXPECT_TRUE(ADuree.EstNulle()) << ATexte.toStdString();
    return e->GetStrMessage();
  }

 private:
  Owned<T> FFormateur;
};

class HeuresEtMinutes : public AvecFormateur<TFormateurDureeEnHeuresEtMinutes> {
 protected:
  void SetUp() override { Creer(QStringLiteral("h"), QString(), QStringLiteral(" ")); }
};

TEST_F(HeuresEtMinutes, ParsesTheTableOfTexts) {
  struct {
    const char* Texte;
    int Minutes;
  } const succes[] = {
      {"1h30", 90},  {"(1h30)", 90}, {"1H30", 90},     {"1 000h", 60000}, {"-1h30", -90},
      {"+1h30", 90}, {"--1h30", 90}, {" (2h05)", 125}, {"45", 45},        {"3h", 180},
  };
  for (const auto& c : succes) {
    TypeDuree d;
    EXPECT_EQ(Lire(QString::fromUtf8(c.Texte), d), QString()) << c.Texte;
    EXPECT_EQ(d.EnNombreDUnites(kMinutesParJour), c.Minutes) << c.Texte;
  }
}

TEST_F(HeuresEtMinutes, ReportsEachKindOfError) {
  struct {
    const char* Texte;
    const char* Message;  // after the common opening
  } const echecs[] = {
      {"1h30)x", "Caractère inattendu \")\" après \"1h30\"."},
      {"90", "Nombre de minutes incorrect \"90\"."},
      {"1h 2h", ""},
      {"30 1h", ""},
      {"1 000", "Caractère inattendu \" \" après \"1\"."},
      {"", ""},
      {"2hh", "Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
      // A character outside the units ends the term: the rest reads as minutes again.
      {"2j", ""},
      // Numbers past the 32-bit range are refused, not read as 0.
      {"99999999999h", ""},
      // So are totals of minutes past it.
      {"35791395h", ""},
  };
  for (const auto& c : echecs) {
    const QString texte = QString::fromUtf8(c.Texte);
    QString attendu = MessageNu(texte);
    if (*c.Message) attendu += QLatin1Char(' ') + QString::fromUtf8(c.Message);
    TypeDuree d;
    EXPECT_EQ(Lire(texte, d), attendu) << c.Texte;
  }
  // The largest total that fits is accepted.
  TypeDuree d;
  EXPECT_EQ(Lire(QStringLiteral("35791394h"), d), QString());
  EXPECT_EQ(d.EnNombreDUnites(kMinutesParJour), 35791394 * 60);
}

TEST_F(HeuresEtMinutes, UnknownUnitNamesBothUnitsWhenTheMinutesHaveOne) {
  Creer(QStringLiteral("h"), QStringLiteral("min"), QString());
  TypeDuree d;
  EXPECT_EQ(Lire(QStringLiteral("1h30min"), d), QString());
  EXPECT_EQ(d.EnNombreDUnites(kMinutesParJour), 90);
  EXPECT_EQ(Lire(QStringLiteral("1hm"), d),
            MessageNu("1hm") + QString::fromUtf8(" Unité inconnue \"hm\", les unités connues sont \"h\" et \"min\"."));
}

TEST_F(HeuresEtMinutes, FormatsAndReadsBack) {
  struct {
    double Jours;
    const char* Texte;
  } const cas[] = {
      {65 * kMinute, "1h05"}, {1234 * 60 * kMinute, "1 234h00"},        {-90 * kMinute, "- 1h30"},
      {0.0, "0h00"},          {1234567 * 60 * kMinute, "1 234 567h00"}, {29.6 / 60 / 24, "0h30"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(F().DureeEnChaine(c.Jours), QString::fromUtf8(c.Texte)) << c.Texte;
    EXPECT_EQ(F().ChaineEnDuree(F().DureeEnChaine(c.Jours)).EnNombreDUnites(kMinutesParJour),
              TypeDuree(c.Jours).EnNombreDUnites(kMinutesParJour))
        << c.Texte;
  }
  EXPECT_EQ(F().DureeEnChaine(std::numeric_limits<double>::quiet_NaN()), QString());
  EXPECT_EQ(F().DureeEnChaine(-std::numeric_limits<double>::infinity()), QString());
}

TEST_F(HeuresEtMinutes, ChaineEnDureeRaisesAndDefAnswersTheDefault) {
  try {
    F().ChaineEnDuree(QStringLiteral("90"));
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), MessageNu("90") + QStringLiteral(" Nombre de minutes incorrect \"90\"."));
  }
  EXPECT_EQ(F().ChaineEnDureeDef(QStringLiteral("x"), 2.0).EnReel(), 2.0);
  EXPECT_EQ(F().ChaineEnDureeDef(QStringLiteral("1h"), 2.0), TypeDuree(1.0 / 24));
}

class HeuresMinutesSecondes : public AvecFormateur<TFormateurDureeEnHeuresEtMinutesEtSecondes> {
 protected:
  void SetUp() override { Creer(QStringLiteral("h"), QStringLiteral("m"), QStringLiteral("s"), QStringLiteral(" ")); }
};

TEST_F(HeuresMinutesSecondes, FormatsAndParses) {
  EXPECT_EQ(F().DureeEnChaine(3723.0 / 86400), QStringLiteral("1h 02m 03s"));
  EXPECT_EQ(F().DureeEnChaine(-3723.0 / 86400), QStringLiteral("- 1h 02m 03s"));
  struct {
    const char* Texte;
    int Secondes;
  } const succes[] = {{"1h 02m 03s", 3723}, {"2m", 120}, {"45", 45}, {"1 000h", 3600000}, {"-5s", -5}};
  for (const auto& c : succes) {
    TypeDuree d;
    EXPECT_EQ(Lire(QString::fromUtf8(c.Texte), d), QString()) << c.Texte;
    EXPECT_EQ(d.EnNombreDUnites(kSecondesParJour), c.Secondes) << c.Texte;
  }
  struct {
    const char* Texte;
    const char* Message;
  } const echecs[] = {
      {"61m", "Nombre de minutes incorrect \"61\"."},
      {"70s", "Nombre de secondes incorrect \"70\"."},
      {"5s 2m", ""},
      {"5s 1h", ""},
      {"3hm", "Unité inconnue \"hm\", les unités connues sont \"h\", \"m\" et \"s\"."},
      {"3x", ""},
  };
  for (const auto& c : echecs) {
    const QString texte = QString::fromUtf8(c.Texte);
    QString attendu = MessageNu(texte);
    if (*c.Message) attendu += QLatin1Char(' ') + QString::fromUtf8(c.Message);
    TypeDuree d;
    EXPECT_EQ(Lire(texte, d), attendu) << c.Texte;
  }
}

TEST(FormateurDureeDecimal, HoursWithTheFrenchDecimalSeparator) {
  Owned<TFormateurDureeEnNombreDecimalDHeures> f(Create<TFormateurDureeEnNombreDecimalDHeures>());
  EXPECT_EQ(f->DureeEnChaine(90 * kMinute), QStringLiteral("1,50"));
  EXPECT_EQ(f->ChaineEnDuree(QStringLiteral("1,5")), TypeDuree(90 * kMinute));
  TypeDuree d;
  EXPECT_TRUE(f->TryChaineEnDuree(QStringLiteral("1.5"), d));
  EXPECT_TRUE(d.EstNulle());
}

TEST(FormateurDureeCentiemes, ReadsAndWritesHundredthsOfAnHour) {
  Owned<TFormateurDureeEnHeuresEtCentiemes> f(Create<TFormateurDureeEnHeuresEtCentiemes>());
  EXPECT_EQ(f->DureeEnChaine(61 * kMinute), QStringLiteral("1,02"));
  EXPECT_EQ(f->ChaineEnDuree(QStringLiteral("1,02")).EnNombreDUnites(kMinutesParJour), 61);
  EXPECT_EQ(f->DureeEnChaine(90 * kMinute), QStringLiteral("1,50"));
  for (int m = 0; m < 600; ++m)
    ASSERT_EQ(f->ChaineEnDuree(f->DureeEnChaine(m * kMinute)).EnNombreDUnites(kMinutesParJour), m) << m;
}

TEST(FormateurDureeDebogage, WritesDaysAndTheirUnits) {
  Owned<TFormateurDureePourDebogage> f(Create<TFormateurDureePourDebogage>());
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(f->DureeEnChaine(1.5), QStringLiteral("1.5 soit 1 jour 12 heures"));
  EXPECT_EQ(f->DureeEnChaine(2.75), QStringLiteral("2.75 soit 2 jours 18 heures"));
  EXPECT_EQ(f->DureeEnChaine(-0.5), QStringLiteral("-0.5 soit-  12 heures"));
  EXPECT_EQ(f->DureeEnChaine(0.0), QStringLiteral("0"));
  EXPECT_EQ(f->DureeEnChaine(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
  EXPECT_EQ(f->DureeEnChaine(inf), QStringLiteral("+ infini"));
  EXPECT_EQ(f->DureeEnChaine(-inf), QStringLiteral("- infini"));

  TypeDuree d;
  EXPECT_FALSE(f->TryChaineEnDuree(QStringLiteral("1.5 soit 1 jour 12 heures"), d));
  EXPECT_EQ(d.EnReel(), 1.5);
  EXPECT_FALSE(f->TryChaineEnDuree(QStringLiteral("NAN"), d));
  EXPECT_TRUE(d.EstNulle());
  EXPECT_FALSE(f->TryChaineEnDuree(QStringLiteral("- infini"), d));
  EXPECT_EQ(d.EnReel(), -inf);
  IPtr<IErreur> e = f->TryChaineEnDuree(QStringLiteral("1,5 jours"), d);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), MessageNu("1,5 jours"));
  EXPECT_TRUE(d.EstNulle());
}

}  // namespace
