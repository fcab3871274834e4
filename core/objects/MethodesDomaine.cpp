#include "core/objects/MethodesDomaine.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/objects/MethodesCalendrier.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// The first run of consecutive weeks of a non-empty word.
void PremiereSerie(uint64_t ASemaines, int& ADebut, int& AFin) {
  ADebut = std::countr_zero(ASemaines);
  AFin = ADebut + std::countr_one(ASemaines >> ADebut) - 1;
}

int64_t Jour(TDateTime ADate) { return int64_t(std::trunc(ADate.Value)); }

// "[a..b,c]" from a set of numbers, each written by AEcrire.
template <class F>
QString SeriesEnTexte(const std::vector<int>& ANombres, F AEcrire) {
  QString s = QStringLiteral("[");
  for (std::size_t i = 0; i < ANombres.size();) {
    std::size_t j = i;
    while (j + 1 < ANombres.size() && ANombres[j + 1] == ANombres[j] + 1) ++j;
    if (i > 0) s += QLatin1Char(',');
    s += AEcrire(ANombres[i]);
    if (j > i) s += QStringLiteral("..") + AEcrire(ANombres[j]);
    i = j + 1;
  }
  return s + QLatin1Char(']');
}

std::vector<int> SemainesDe(const TypeDomaine& D) {
  std::vector<int> v;
  for (int w : D) v.push_back(w);
  return v;
}

// The Monday of ISO week ASemaine of AAnnee; False when the year has no such week.
bool LundiSemaineISO(int AAnnee, int ASemaine, TDateTime& ALundi) {
  TDateTime quatreJanvier, vingtHuitDecembre;
  if (!TryEncodeDate(AAnnee, 1, 4, quatreJanvier) || !TryEncodeDate(AAnnee, 12, 28, vingtHuitDecembre)) return false;
  if (ASemaine < 1 || ASemaine > SemaineISO(vingtHuitDecembre)) return false;
  ALundi = quatreJanvier - double((DayOfWeek(quatreJanvier) + 5) % 7) + 7.0 * (ASemaine - 1);
  return true;
}

// --- date texts ---------------------------------------------------------------

// A date pattern once its leading word is gone: how many "j" (weekday), "d",
// "m" and "y" it asks for; "fyy" writes the year only when the two dates of a
// text fall in different years.
struct TMotifDate {
  int J = 0, D = 0, M = 0, Y = 0;
  bool FinAnnee = false;  // "fyy"
};

TMotifDate AnalyserMotif(const QString& AMotif) {
  TMotifDate m;
  const QString motif = AMotif.trimmed().toLower();
  m.FinAnnee = motif.contains(QStringLiteral("fyy"));
  m.J = int(motif.count(QLatin1Char('j')));
  m.D = int(motif.count(QLatin1Char('d')));
  m.M = int(motif.count(QLatin1Char('m')));
  m.Y = m.FinAnnee ? 0 : int(motif.count(QLatin1Char('y')));
  return m;
}

QString EcrireDate(TDateTime ADate, const TMotifDate& AMotif) {
  const QString separateur = AMotif.M == 2 ? QStringLiteral("/") : QStringLiteral(" ");
  QString format = QString(AMotif.J, QLatin1Char('d')) + QLatin1Char(' ') + QString(AMotif.D, QLatin1Char('d')) +
                   separateur + QString(AMotif.M, QLatin1Char('m')) + separateur + QString(AMotif.Y, QLatin1Char('y'));
  format = Trim(format);
  if (format.endsWith(QLatin1Char('/'))) format.chop(1);
  return Trim(FormatDateTime(format, ADate));
}

// The words a pattern may start with, and the texts they put around the dates.
struct TMotsDate {
  QString Avant;            // before the first date
  QString Entre;            // between the two dates
  bool LeSiUnique = false;  // a single date is written "le ..."
  bool Tiret = false;
  QString Reste;  // the pattern without its leading word
};

TMotsDate AnalyserMots(const QString& AFormatDate) {
  TMotsDate m;
  const QString motif = AFormatDate.trimmed().toLower();
  if (motif.contains(QStringLiteral("au"))) {
    m.Entre = QStringLiteral("au");
    if (motif.contains(QStringLiteral("du"))) {
      m.Avant = QStringLiteral("du");
      m.LeSiUnique = true;
      m.Reste = motif.mid(4);
    } else {
      m.Reste = motif.mid(2);
    }
  } else if (motif.contains(QStringLiteral("entrele"))) {
    m.Avant = QStringLiteral("entre le");
    m.Entre = QStringLiteral("et le");
    m.LeSiUnique = true;
    m.Reste = motif.mid(7);
  } else if (motif.contains(QStringLiteral("tiret"))) {
    m.Entre = QStringLiteral("-");
    m.Tiret = true;
    m.Reste = motif.mid(5);
  } else {
    m.Reste = motif;
  }
  return m;
}

}  // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& D) {
  const uint64_t m = D.Semaines();
  if (!m) return false;
  int debut, fin;
  PremiereSerie(m, debut, fin);
  return m == TypeDomaine::Intervalle(debut, fin);
}

void TMethodesDomaine::RendreContinu(TypeDomaine& D) {
  if (D.EstVide()) return;
  D.EcrireSemaines(TypeDomaine::Intervalle(D.PremiereSemaine(), D.DerniereSemaine()));
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& D) {
  TypeDomaine reste = TypeDomaine::DepuisSemaines(D.Semaines());
  while (!reste.EstVide()) {
    int debut, fin;
    bool quinzaine;
    EstEnQuinzaine(reste, debut, fin, quinzaine);
    if (quinzaine) D.InclureIntervalle(debut, fin);
    else Decomposer(reste, debut, fin);
    reste.ExclureIntervalle(debut, fin);
  }
}

void TMethodesDomaine::SupprimerLesSemaines(int ADebut, int AFin, TypeDomaine& D) { D.ExclureIntervalle(ADebut, AFin); }

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& D, const TypeDomaine& AMasque) { D = D ^ AMasque; }

int TMethodesDomaine::ChercherLePremierMois(const TypeDomaineMensuel& M) {
  for (int r = kPremierMois; r <= kDernierMois; ++r)
    if (M.Contient(uint8_t(r))) return r;
  return 0;
}

int TMethodesDomaine::ChercherLeDernierMois(const TypeDomaineMensuel& M) {
  for (int r = kDernierMois; r >= kPremierMois; --r)
    if (M.Contient(uint8_t(r))) return r;
  return 0;
}

int TMethodesDomaine::ChercherLaIemeSemaine(const TypeDomaine& D, int AIeme) {
  if (AIeme < 1) return 0;
  uint64_t m = D.Semaines();
  for (int i = 1; m; ++i, m &= m - 1)
    if (i == AIeme) return std::countr_zero(m);
  return 0;
}

int TMethodesDomaine::RangSemaine(int ASemaine, const TypeDomaine& D) {
  const uint64_t jusque = TypeDomaine::Intervalle(kPremiereSemaine, ASemaine);
  if (D.Contient(ASemaine)) return TypeDomaine::CompterBits(D.Semaines() & jusque);
  return TypeDomaine::CompterBits(~D.Semaines() & jusque);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& D, int ANombreSemaines) {
  uint64_t m = D.Semaines(), r = 0;
  for (int i = 0; i < ANombreSemaines && m; ++i, m &= m - 1) r |= m & (~m + 1);
  return TypeDomaine::DepuisSemaines(r);
}

void TMethodesDomaine::Decomposer(const TypeDomaine& D, int& ADebut, int& AFin, bool& AEstComplet) {
  const uint64_t m = D.Semaines();
  if (!m) {
    ADebut = AFin = 0;
    AEstComplet = false;
    return;
  }
  PremiereSerie(m, ADebut, AFin);
  AEstComplet = m == TypeDomaine::Intervalle(ADebut, AFin);
}

void TMethodesDomaine::Decomposer(const TypeDomaine& D, int& ADebut, int& AFin) {
  bool complet;
  Decomposer(D, ADebut, AFin, complet);
}

bool TMethodesDomaine::Etendre(int ANombreSemainesAvant, int ANombreSemainesApres, const TypeDomaine& D,
                               TypeDomaine& ADomaineEtendu) {
  // Every run of D is widened from its own bounds, also when the widening of
  // an earlier run already covers part of it.
  uint64_t resultat = 0, reste = D.Semaines();
  while (reste) {
    int a, b;
    PremiereSerie(reste, a, b);
    reste &= ~TypeDomaine::Intervalle(a, b);
    const int debut = ANombreSemainesAvant >= a ? kPremiereSemaine : a - ANombreSemainesAvant;
    const int fin = int(std::min<int64_t>(kDerniereSemaine, int64_t(b) + ANombreSemainesApres));
    resultat |= TypeDomaine::Intervalle(debut, fin);
  }
  ADomaineEtendu = TypeDomaine::DepuisSemaines(resultat);
  return ADomaineEtendu.Semaines() != D.Semaines();
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& D, int& ADebut, int& AFin, bool& AEstEnQuinzaine) {
  ADebut = AFin = 0;
  AEstEnQuinzaine = false;
  uint64_t reste = D.Semaines();
  if (!reste) return;
  int d, f;
  PremiereSerie(reste, d, f);
  ADebut = d;
  AFin = f;
  if (d != f) return;
  reste &= ~TypeDomaine::Bit(d);
  if (!reste) return;
  int precedente = d;
  while (reste) {
    int d2, f2;
    PremiereSerie(reste, d2, f2);
    if (d2 != f2 || d2 != precedente + 2) break;
    AFin = d2;
    AEstEnQuinzaine = true;
    precedente = d2;
    reste &= ~TypeDomaine::Bit(d2);
  }
}

void TMethodesDomaine::Alterner(bool AOnAllume, bool AAuDebut, int ANombre, int ASur, TypeDomaine& D) {
  // A cycle of no week would divide by zero.
  if (D.EstVide() || ASur < 1) return;
  const int premiere = D.PremiereSemaine(), derniere = D.DerniereSemaine();
  int k = 1;
  for (int w = premiere; w <= derniere; ++w) {
    const bool touchee = AAuDebut ? k <= ANombre : k > ASur - ANombre;
    if (touchee) {
      if (AOnAllume) D.Inclure(w);
      else D.Exclure(w);
    }
    k = k % ASur + 1;
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
  const int n = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
  TypeDomaine d;
  if (n <= 0) return d;
  if (n > kDerniereSemaine) return AOnRemplit ? DomaineComplet : d;
  if (!AOnRemplit) return d.Inclure(n);
  return d.InclureIntervalle(kPremiereSemaine, ADateComprise ? n : n - 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  const int a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
  const int b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
  TypeDomaine d;
  if (!TypeDomaine::EstSemaine(a) || !TypeDomaine::EstSemaine(b)) return d;
  return d.InclureIntervalle(std::min(a, b), std::max(a, b));
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& M) {
  uint32_t x = 0;
  for (int r = kPremierMois; r <= kDernierMois; ++r)
    if (M.Contient(uint8_t(r))) x |= uint32_t(1) << (r - 1);
  return x;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
  TypeDomaineMensuel m;
  for (int r = kPremierMois; r <= kDernierMois; ++r)
    if (AValeur & (uint32_t(1) << (r - 1))) m.Inclure(uint8_t(r));
  return m;
}

QString TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& D) {
  QString s(kDerniereSemaine, QLatin1Char('0'));
  for (int w : D) s[w - 1] = QLatin1Char('1');
  return s;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(const QString& AValeur) {
  TypeDomaine d;
  if (AValeur.size() < kDerniereSemaine) return d;
  for (int w = kPremiereSemaine; w <= kDerniereSemaine; ++w)
    if (AValeur[w - 1] != QLatin1Char('0')) d.Inclure(w);
  return d;
}

QString TMethodesDomaine::ToStrDomaine(const TypeDomaine& D, bool ACalendaire, TDateTime APremiereDate) {
  return SeriesEnTexte(
      SemainesDe(D), [&](int w) { return TMethodesCalendrier::NumeroSemaineEnChaine(w, APremiereDate, ACalendaire); });
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire, TDateTime APremiereDate) {
  TypeDomaine resultat;
  const QString texte = Trim(AValeur);
  if (!texte.startsWith(QLatin1Char('[')) || texte.indexOf(QLatin1Char(']')) != texte.size() - 1) return resultat;
  // The numbers listed, ranges expanded (53 is followed by 1).
  std::vector<int> nombres;
  for (const QString& element : texte.mid(1, texte.size() - 2).split(QLatin1Char(','))) {
    const qsizetype points = element.indexOf(QStringLiteral(".."));
    if (points < 0) {
      int n;
      if (!TryStrToInt(element, n)) return resultat;
      nombres.push_back(n);
      continue;
    }
    int a, b;
    if (!TryStrToInt(element.left(points), a) || !TryStrToInt(element.mid(points + 2), b)) return resultat;
    // A bound outside 1..53 would never be met by the count: not a week text.
    if (a < 1 || a > 53 || b < 1 || b > 53) return resultat;
    for (int w = a;; w = w == 53 ? 1 : w + 1) {
      nombres.push_back(w);
      if (w == b) break;
    }
  }
  if (!ACalendaire) {
    for (int n : nombres) resultat.Inclure(n);
    return resultat;
  }
  int annee, mois, jour;
  DecodeDate(APremiereDate, annee, mois, jour);
  const int semaineISOPremiere = SemaineISO(APremiereDate);
  for (int w : nombres) {
    TDateTime lundi;
    if (!LundiSemaineISO(w >= semaineISOPremiere ? annee : annee + 1, w, lundi)) continue;
    resultat.Inclure(TMethodesCalendrier::NumeroSemaine(lundi, APremiereDate, false));
  }
  return resultat;
}

QString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& D, TDateTime APremiereDate,
                                              bool AAvecSemainesCalendaires) {
  const QString semaine = QStringLiteral("semaine");
  if (D.EstVide()) return semaine + QStringLiteral(" 0");
  const int premiere = D.PremiereSemaine(), derniere = D.DerniereSemaine();
  QString s = semaine + QLatin1Char(' ') +
              TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
  if (derniere != premiere)
    s += QStringLiteral(" - ") +
         TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
  return s;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& D,
                                                                         TDateTime APremiereDate) {
  TypeDomaineMensuel m;
  int anneePremiere, moisPremiere, jour;
  DecodeDate(APremiereDate, anneePremiere, moisPremiere, jour);
  for (int w : D) {
    int a, mois, j;
    DecodeDate(TDateTime(double(Jour(APremiereDate) + 7 * int64_t(w - 1))), a, mois, j);
    // Counting months from first's month also makes a week 52 that starts in
    // first's month a year later rank 13.
    const int rang = (a - anneePremiere) * 12 + mois - moisPremiere + 1;
    if (rang >= kPremierMois && rang <= kDernierMois) m.Inclure(uint8_t(rang));
  }
  return m;
}

TypeDomaineMensuel TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& D,
                                                                                      TDateTime APremiereDate,
                                                                                      bool ASurSelection) {
  TypeDomaineMensuel m;
  if (D.EstVide()) return m;
  auto complet = [&](int debut, int fin) {
    const uint64_t semaines = TypeDomaine::Intervalle(debut, fin);
    return semaines && (D.Semaines() & semaines) == semaines;
  };
  if (ASurSelection) {
    for (int n = kPremiereSemaine; n <= kDerniereSemaine;) {
      int debut, fin, mois, rang;
      TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(n, APremiereDate, debut, fin, mois, rang);
      if (complet(debut, fin) && rang >= kPremierMois && rang <= kDernierMois) m.Inclure(uint8_t(rang));
      n = std::max(fin + 1, n + 1);
    }
  } else {
    for (int rang = kPremierMois; rang <= kDernierMois; ++rang) {
      int debut, fin;
      TMethodesCalendrier::CalculerSemainesDuMoisNumero(rang, APremiereDate, debut, fin, true);
      if (complet(debut, fin)) m.Inclure(uint8_t(rang));
    }
  }
  return m;
}

TypeDomaine TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& M,
                                                                  TDateTime APremiereDate) {
  TypeDomaine d;
  for (uint8_t r : M) d += SemainesDuMois(r, APremiereDate);
  return d;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(int AMois, TDateTime APremiereDate) {
  TypeDomaine d;
  if (AMois < kPremierMois || AMois > kDernierMois) return d;
  int debut, fin;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
  return d.InclureIntervalle(debut, fin);
}

QString TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, int AIndJourSemDeb, const QString& AFormatDate) {
  if (D.EstVide()) return QStringLiteral("?");
  QString motif = AFormatDate.trimmed().toLower();
  QString texte;
  if (motif.contains(QStringLiteral("le"))) {
    texte = QStringLiteral("le ");
    motif = motif.mid(2);
  }
  TDateTime date(std::trunc(ADateDebutPremiereSemaine.Value + 7.0 * (D.PremiereSemaine() - 1) + AIndJourSemDeb));
  if (date < ADateMin) date = ADateMin;
  return texte + EcrireDate(date, AnalyserMotif(motif));
}

QString TMethodesDomaine::ToStrDate(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                    TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                    const QString& AFormatDate) {
  if (D.EstVide()) return QStringLiteral("?");
  const TMotsDate mots = AnalyserMots(AFormatDate);
  const TMotifDate motif = AnalyserMotif(mots.Reste);
  TDateTime debut(std::trunc(ADateDebutPremiereSemaine.Value + 7.0 * (D.PremiereSemaine() - 1) + AIndJourSemDeb));
  if (debut.Value < std::trunc(ADateMin.Value)) debut = TDateTime(std::trunc(ADateMin.Value));
  TDateTime fin(std::trunc(ADateDebutPremiereSemaine.Value + 7.0 * (D.DerniereSemaine() - 1) + AIndJourSemFin));
  if (fin.Value > std::trunc(ADateMax.Value)) fin = TDateTime(std::trunc(ADateMax.Value));

  if (D.Compter() == 1 && AIndJourSemDeb == AIndJourSemFin)
    return (mots.LeSiUnique ? QStringLiteral("le ") : QString()) + EcrireDate(debut, motif);

  int anneeDebut, moisDebut, jourDebut, anneeFin, moisFin, jourFin;
  DecodeDate(debut, anneeDebut, moisDebut, jourDebut);
  DecodeDate(fin, anneeFin, moisFin, jourFin);
  TMotifDate motifDebut = motif, motifFin = motif;
  if (motif.FinAnnee && anneeDebut != anneeFin) motifDebut.Y = motifFin.Y = 2;
  // The start date leaves out what the end date says for both.
  if (!mots.Tiret && anneeDebut == anneeFin && motif.M >= 3) {
    motifDebut.Y = 0;
    if (moisDebut == moisFin) motifDebut.M = 0;
  }
  QString s;
  if (!mots.Avant.isEmpty()) s += mots.Avant + QLatin1Char(' ');
  s += EcrireDate(debut, motifDebut);
  if (!mots.Entre.isEmpty()) s += QLatin1Char(' ') + mots.Entre + QLatin1Char(' ');
  return s + EcrireDate(fin, motifFin);
}

QString TMethodesDomaine::ToStrDates(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                     TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                     const QString& AFormatDate) {
  return ToStrDatesAvecSeparateur(D, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin,
                                  AFormatDate, QString());
}

QString TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, TDateTime ADateMax, int AIndJourSemDeb,
                                                   int AIndJourSemFin, const QString& AFormatDate,
                                                   const QString& ASeparateur) {
  QString s;
  uint64_t reste = D.Semaines();
  bool premiere = true;
  while (reste) {
    int a, b;
    PremiereSerie(reste, a, b);
    reste &= ~TypeDomaine::Intervalle(a, b);
    if (!premiere && !ASeparateur.isEmpty()) s += QLatin1Char(' ') + ASeparateur;
    if (!premiere) s += QLatin1Char(' ');
    premiere = false;
    s += ToStrDate(TypeDomaine().InclureIntervalle(a, b), ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                   AIndJourSemFin, AFormatDate);
  }
  return Trim(s);
}

QString TMethodesDomaine::TraceDebug(std::span<const uint8_t> AEnsemble, int ANombre) {
  std::vector<int> membres;
  for (int i = 1; i <= ANombre && std::size_t(i / 8) < AEnsemble.size(); ++i)
    if (AEnsemble[std::size_t(i / 8)] & (1u << (i % 8))) membres.push_back(i);
  return SeriesEnTexte(membres, [](int n) { return QString::number(n); });
}

}  // namespace kvo
