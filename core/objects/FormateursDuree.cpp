#include "core/objects/FormateursDuree.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {

const QString kChiffres = QStringLiteral("0123456789");

// The messages of a failed parse.
const char* const kCaractereInattendu = "Caractère inattendu \"%0:s\" après \"%1:s\".";
const char* const kNombreMinutesIncorrect = "Nombre de minutes incorrect \"%d\".";
const char* const kNombreSecondesIncorrect = "Nombre de secondes incorrect \"%d\".";
const char* const kUniteInconnue2 = "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".";
const char* const kUniteInconnue3 = "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".";
const char* const kSeparateurHoraireInconnu = "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".";

bool MemeUnite(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// A number with ASeparateur between groups of three digits from the right.
QString AvecSeparateurMilliers(int64_t ANombre, const QString& ASeparateur) {
  const QString chiffres = QString::number(ANombre);
  QString s;
  for (qsizetype i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) s += ASeparateur;
    s += chiffres[i];
  }
  return s;
}

QString DeuxChiffres(int64_t ANombre) { return QString::number(ANombre).rightJustified(2, QLatin1Char('0')); }

// One term of an hours/minutes text: a number (thousands separators allowed),
// blanks, a unit, then blanks or closing parentheses.
struct TTerme {
  int32_t Nombre = 0;
  bool NombreCorrect = true;     // false when the digits overflow a 32-bit integer
  qsizetype PosSeparateur = -1;  // first separator character met in the number
  QString Unite;
  qsizetype PosParenthese = -1;  // first ")" met after the unit
};

class TLecteur {
 public:
  explicit TLecteur(const QString& ATexte) : FTexte(ATexte) {}
  bool Fini() const { return FPos >= FTexte.size(); }
  // The longest run of characters from the current position that all belong to AMasque.
  QString Prendre(const QString& AMasque) {
    const qsizetype debut = FPos;
    while (FPos < FTexte.size() && AMasque.contains(FTexte[FPos])) ++FPos;
    return FTexte.mid(debut, FPos - debut);
  }
  TTerme LireTerme(const QString& AMasqueSeparateur, const QString& AMasqueUnites) {
    TTerme t;
    // Digits, with separators only between groups of exactly three digits:
    // "1 000h" is one number, "30 1h" is 30 then 1h.
    QString chiffres = Prendre(kChiffres);
    for (;;) {
      const qsizetype debutSeparateur = FPos;
      const QString separateur = Prendre(AMasqueSeparateur);
      const QString groupe = Prendre(kChiffres);
      if (separateur.isEmpty() || groupe.size() != 3) {
        FPos = debutSeparateur;
        break;
      }
      if (t.PosSeparateur < 0) t.PosSeparateur = debutSeparateur;
      chiffres += groupe;
    }
    if (!chiffres.isEmpty()) t.NombreCorrect = TryStrToInt(chiffres, t.Nombre);
    Prendre(QStringLiteral(" "));
    t.Unite = Prendre(AMasqueUnites);
    const qsizetype debutFin = FPos;
    const QString fin = Prendre(QStringLiteral(" )"));
    const qsizetype parenthese = fin.indexOf(QLatin1Char(')'));
    if (parenthese >= 0) t.PosParenthese = debutFin + parenthese;
    return t;
  }

 private:
  const QString& FTexte;
  qsizetype FPos = 0;
};

IErreurChaineEnDuree ErreurCaractere(const QString& AChaine, qsizetype APosition) {
  return TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kCaractereInattendu),
                                        {QString(AChaine[APosition]), AChaine.left(APosition)});
}

// The leading blanks, parentheses and sign; answers whether the text is negative.
bool LireSigne(TLecteur& ALecteur) {
  ALecteur.Prendre(QStringLiteral(" ("));
  const QString signe = ALecteur.Prendre(QStringLiteral("+-"));
  ALecteur.Prendre(QStringLiteral(" ("));
  return signe == QLatin1String("-");
}

// A total of units past the 32-bit range is refused rather than wrapped.
IErreurChaineEnDuree Total(const QString& AChaine, int64_t ATotal, bool ANegatif, int32_t AUnitesParJour,
                           TypeDuree& ADuree) {
  if (ATotal > std::numeric_limits<int32_t>::max()) {
    ADuree = std::numeric_limits<double>::quiet_NaN();
    return TErreurChaineEnDuree::Creer(AChaine);
  }
  ADuree = double(ANegatif ? -ATotal : ATotal) / AUnitesParJour;
  return nullptr;
}

IErreurChaineEnDuree Echec(IErreurChaineEnDuree AErreur, TypeDuree& ADuree) {
  ADuree = std::numeric_limits<double>::quiet_NaN();
  return AErreur;
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {
QString MessageChaineEnDuree(const QString& AChaine, const QString& AMessage) {
  QString s = Format(QStringLiteral("Impossible de convertir en durée la chaîne \"%s\"."), {AChaine});
  if (!AMessage.isEmpty()) s += QLatin1Char(' ') + AMessage;
  return s;
}
}  // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString& AChaine, const QString& AMessage)
    : TErreur(MessageChaineEnDuree(AChaine, AMessage)) {}

IPtr<IErreur> TErreurChaineEnDuree::Creer(const QString& AChaine, const QString& AMessage) {
  return IPtr<IErreur>(Create<TErreurChaineEnDuree>(AChaine, AMessage));
}

IPtr<IErreur> TErreurChaineEnDuree::CreerFmt(const QString& AChaine, const QString& AFormat,
                                             std::initializer_list<TFormatArg> AArgs) {
  return Creer(AChaine, Format(AFormat, AArgs));
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const QString& AChaine, TypeDuree ADefaut) const {
  TypeDuree d;
  return TryChaineEnDuree(AChaine, d) ? ADefaut : d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const QString& AChaine) const {
  TypeDuree d;
  if (IErreurChaineEnDuree erreur = TryChaineEnDuree(AChaine, d)) throw Exception(erreur->GetStrMessage());
  return d;
}

// --- hours and minutes -----------------------------------------------------

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures,
                                                                   const QString& AUniteMinutes,
                                                                   const QString& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(AUniteHeures.toUpper() + AUniteHeures.toLower() + AUniteMinutes.toUpper() +
                    AUniteMinutes.toLower()),
      FMasqueSeparateurMilliers(ASeparateurMilliers.toUpper() + ASeparateurMilliers.toLower()) {}

QString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  const int64_t m = std::llabs(ADuree.EnNombreDUnites(kMinutesParJour));
  QString s = AvecSeparateurMilliers(m / 60, FSeparateurMilliers) + FUniteHeures + DeuxChiffres(m % 60) + FUniteMinutes;
  if (ADuree < 0.0) s = Format(QStringLiteral("- %s"), {s});
  return s;
}

IErreurChaineEnDuree TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const QString& AChaine,
                                                                        TypeDuree& ADuree) const {
  TLecteur lecteur(AChaine);
  const bool negatif = LireSigne(lecteur);
  bool unTerme = false, heuresLues = false, minutesLues = false;
  int64_t heures = 0, minutes = 0;
  while (!lecteur.Fini()) {
    unTerme = true;
    const TTerme t = lecteur.LireTerme(FMasqueSeparateurMilliers, FMasqueUnites);
    if (t.PosParenthese >= 0 && !lecteur.Fini()) return Echec(ErreurCaractere(AChaine, t.PosParenthese), ADuree);
    if (!t.NombreCorrect) return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
    if (MemeUnite(t.Unite, FUniteHeures)) {
      if (heuresLues || minutesLues) return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
      heures = t.Nombre;
      heuresLues = true;
    } else if (t.PosSeparateur >= 0) {
      // Thousands separators belong to the hours only.
      return Echec(ErreurCaractere(AChaine, t.PosSeparateur), ADuree);
    } else if (t.Unite.isEmpty() || MemeUnite(t.Unite, FUniteMinutes)) {
      if (minutesLues) return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
      if (t.Nombre >= 60)
        return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kNombreMinutesIncorrect), {t.Nombre}),
                     ADuree);
      minutes = t.Nombre;
      minutesLues = true;
    } else if (!FUniteMinutes.isEmpty()) {
      return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kUniteInconnue2),
                                                  {t.Unite, FUniteHeures, FUniteMinutes}),
                   ADuree);
    } else {
      return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kSeparateurHoraireInconnu),
                                                  {t.Unite, FUniteHeures}),
                   ADuree);
    }
  }
  if (!unTerme) return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
  return Total(AChaine, minutes + 60 * heures, negatif, kMinutesParJour, ADuree);
}

// --- hours, minutes and seconds --------------------------------------------

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const QString& AUniteHeures, const QString& AUniteMinutes, const QString& AUniteSecondes,
    const QString& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(AUniteHeures.toUpper() + AUniteHeures.toLower() + AUniteMinutes.toUpper() +
                    AUniteMinutes.toLower() + AUniteSecondes.toUpper() + AUniteSecondes.toLower()),
      FMasqueSeparateurMilliers(ASeparateurMilliers.toUpper() + ASeparateurMilliers.toLower()) {}

QString TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  const int64_t s = std::llabs(ADuree.EnNombreDUnites(kSecondesParJour));
  QString texte = AvecSeparateurMilliers(s / 3600, FSeparateurMilliers) + FUniteHeures + QLatin1Char(' ') +
                  DeuxChiffres((s % 3600) / 60) + FUniteMinutes + QLatin1Char(' ') + DeuxChiffres(s % 60) +
                  FUniteSecondes;
  if (ADuree < 0.0) texte = Format(QStringLiteral("- %s"), {texte});
  return texte;
}

IErreurChaineEnDuree TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const QString& AChaine,
                                                                                  TypeDuree& ADuree) const {
  TLecteur lecteur(AChaine);
  const bool negatif = LireSigne(lecteur);
  bool unTerme = false, heuresLues = false, minutesLues = false, secondesLues = false;
  int64_t heures = 0, minutes = 0, secondes = 0;
  auto nue = [&] { return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree); };
  while (!lecteur.Fini()) {
    unTerme = true;
    const TTerme t = lecteur.LireTerme(FMasqueSeparateurMilliers, FMasqueUnites);
    if (t.PosParenthese >= 0 && !lecteur.Fini()) return Echec(ErreurCaractere(AChaine, t.PosParenthese), ADuree);
    if (!t.NombreCorrect) return nue();
    if (MemeUnite(t.Unite, FUniteHeures)) {
      if (heuresLues || minutesLues || secondesLues) return nue();
      heures = t.Nombre;
      heuresLues = true;
    } else if (t.PosSeparateur >= 0) {
      return Echec(ErreurCaractere(AChaine, t.PosSeparateur), ADuree);
    } else if (MemeUnite(t.Unite, FUniteMinutes)) {
      // Tested before the seconds: with no minutes unit, a bare number is minutes.
      if (minutesLues || secondesLues) return nue();
      if (t.Nombre >= 60)
        return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kNombreMinutesIncorrect), {t.Nombre}),
                     ADuree);
      minutes = t.Nombre;
      minutesLues = true;
    } else if (t.Unite.isEmpty() || MemeUnite(t.Unite, FUniteSecondes)) {
      if (secondesLues) return nue();
      if (t.Nombre >= 60)
        return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kNombreSecondesIncorrect), {t.Nombre}),
                     ADuree);
      secondes = t.Nombre;
      secondesLues = true;
    } else {
      return Echec(TErreurChaineEnDuree::CreerFmt(AChaine, QString::fromUtf8(kUniteInconnue3),
                                                  {t.Unite, FUniteHeures, FUniteMinutes, FUniteSecondes}),
                   ADuree);
    }
  }
  if (!unTerme) return nue();
  return Total(AChaine, secondes + 60 * minutes + 3600 * heures, negatif, kSecondesParJour, ADuree);
}

// --- decimal hours and hundredths ------------------------------------------

QString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  return FormatFloat(QStringLiteral("0.00"), ADuree.EnReel() * 24);
}

IErreurChaineEnDuree TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const QString& AChaine,
                                                                             TypeDuree& ADuree) const {
  double heures = 0;
  if (!TryStrToFloat(AChaine, heures)) return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
  ADuree = heures / 24;
  return nullptr;
}

QString TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
  return inherited::DureeEnChaine(TypeDuree::ConvertirMinutesEnCentiemes(ADuree));
}

IErreurChaineEnDuree TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const QString& AChaine,
                                                                          TypeDuree& ADuree) const {
  IErreurChaineEnDuree erreur = inherited::TryChaineEnDuree(AChaine, ADuree);
  if (!erreur) ADuree = TypeDuree::ConvertirCentiemesEnMinutes(ADuree);
  return erreur;
}

// --- debugging ------------------------------------------------------------

QString TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
  const double d = ADuree.EnReel();
  if (std::isnan(d)) return QStringLiteral("NAN");
  if (std::isinf(d)) return d > 0 ? QStringLiteral("+ infini") : QStringLiteral("- infini");
  if (ADuree == 0.0) return QStringLiteral("0");
  struct TUnite {
    double Facteur;
    const char* Singulier;
    const char* Pluriel;
  };
  static const TUnite unites[] = {{1, "jour", "jours"},
                                  {24, "heure", "heures"},
                                  {60, "minute", "minutes"},
                                  {60, "seconde", "secondes"},
                                  {1000, "milli-seconde", "milli-secondes"}};
  QString s = FloatToStr(d, ReglagesInvariants()) + QStringLiteral(" soit");
  if (d < 0) s += QStringLiteral("- ");
  double v = std::fabs(d);
  for (const TUnite& u : unites) {
    v *= u.Facteur;
    const double k = std::trunc(v);
    if (k == 1) s += QStringLiteral(" 1 ") + QString::fromUtf8(u.Singulier);
    else if (k > 1)
      s += QLatin1Char(' ') + QString::number(k, 'f', 0) + QLatin1Char(' ') + QString::fromUtf8(u.Pluriel);
    v -= k;
  }
  return s;
}

IErreurChaineEnDuree TFormateurDureePourDebogage::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const {
  if (AChaine == QLatin1String("NAN")) {
    ADuree = std::numeric_limits<double>::quiet_NaN();
    return nullptr;
  }
  if (AChaine == QLatin1String("+ infini") || AChaine == QLatin1String("- infini")) {
    ADuree = AChaine[0] == QLatin1Char('+') ? std::numeric_limits<double>::infinity()
                                            : -std::numeric_limits<double>::infinity();
    return nullptr;
  }
  const qsizetype espace = AChaine.indexOf(QLatin1Char(' '));
  double jours = 0;
  if (!TryStrToFloat(espace < 0 ? AChaine : AChaine.left(espace), jours, ReglagesInvariants()))
    return Echec(TErreurChaineEnDuree::Creer(AChaine), ADuree);
  ADuree = jours;
  return nullptr;
}

}  // namespace kvo
