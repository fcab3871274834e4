#include "app/base/Registre.h"

#include <QDir>
#include <QFileInfo>

#include "app/base/VHFile.h"
#include "app/base/VHPath.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

// ---------------------------------------------------------------- TRegistre

void TRegistre::Ecrire(TypeRacineRegistre ARacine, const QString& Path, const QString& Key, const QString& Value) {
  fWasError = false;
  fErrorMessage.clear();
  if (!TAccesRegistre::Ecrire(ARacine, Path, Key, Value, fErrorMessage)) fWasError = true;
}

QString TRegistre::Lire(TypeRacineRegistre ARacine, const QString& Path, const QString& Key) {
  fWasError = false;
  fErrorMessage.clear();
  QString valeur;
  if (!TAccesRegistre::Lire(ARacine, Path, Key, TailleMaxValeur, valeur, fErrorMessage)) fWasError = true;
  return valeur;
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& Key, const QString& Value) {
  Ecrire(TypeRacineRegistre::CurrentUser, Path, Key, Value);
}

void TRegistre::EcrireClef(const QString& Path, const QString& Key, const QString& Value) {
  Ecrire(TypeRacineRegistre::LocalMachine, Path, Key, Value);
}

QString TRegistre::LireUserClef(const QString& Path, const QString& Key) {
  return Lire(TypeRacineRegistre::CurrentUser, Path, Key);
}

QString TRegistre::LireClef(const QString& Path, const QString& Key) {
  return Lire(TypeRacineRegistre::LocalMachine, Path, Key);
}

// ---------------------------------------------------------------- module

namespace {

TRegistre* GRegistre = nullptr;
QString GCleProduit;
int32_t GNombreBases = 0;

const QString NomNombreBases = QStringLiteral("NombreBasesMemorisees");

QString CleSession() { return GCleProduit + QStringLiteral("Session"); }

QString NomBase(int32_t ANumero) { return QStringLiteral("Base ") + QString::number(ANumero); }

}  // namespace

void InitialiserRegistre(const QString& ANomApplication, int32_t ANoVersion, int32_t ANoSousVersion,
                         int32_t ANombreMaxBases) {
  if (!GRegistre) GRegistre = Create<TRegistre>();
  GCleProduit = Format("Software\\Varnholt\\%s\\%d.%d\\", {ANomApplication, ANoVersion, ANoSousVersion});
  LireNombreBasesMemorisees(ANombreMaxBases);
}

void LibererRegistre() {
  FreeAndNil(GRegistre);
  GCleProduit.clear();
  GNombreBases = 0;
}

void FinaliserModule_Registre() { LibererRegistre(); }

QString CleProduit() { return GCleProduit; }

TRegistre* RegistreModule() { return GRegistre; }

void EcrireValeurSession(const QString& ANom, const QString& AValeur) {
  if (GRegistre) GRegistre->EcrireUserClef(CleSession(), ANom, AValeur);
}

QString LireValeurSession(const QString& ANom) {
  if (!GRegistre) return QString();
  const QString valeur = GRegistre->LireUserClef(CleSession(), ANom);
  return GRegistre->fWasError ? QString() : valeur;
}

QString LireBaseMemorisee(int32_t ANumero) { return LireValeurSession(NomBase(ANumero)); }

void MemoriserBase(const QString& APath) {
  if (!GRegistre) return;
  const QString cherche = APath.toLower();
  auto FinDeListe = [&](const QString& AValeur) {
    return GRegistre->fWasError || AValeur.isEmpty() || AValeur.toLower() == cherche;
  };
  // The moves are gathered, then written at once.
  TAccesRegistre::TValeurs ecritures;
  QString precedente = LireBaseMemorisee(1);
  if (!FinDeListe(precedente)) {
    for (int32_t n = 2; n <= NombreMaxBasesMemorisees; ++n) {
      const QString courante = LireBaseMemorisee(n);
      const bool fin = FinDeListe(courante) || n == NombreMaxBasesMemorisees;
      ecritures.append({NomBase(n), precedente});
      if (fin) break;
      precedente = courante;
    }
  }
  ecritures.append({NomBase(1), APath});
  GRegistre->fWasError = false;
  GRegistre->fErrorMessage.clear();
  GRegistre->fWasError =
      !TAccesRegistre::Ecrire(TypeRacineRegistre::CurrentUser, CleSession(), ecritures, GRegistre->fErrorMessage);
}

QString CheminBaseParDefaut(const QString& AExtension, const QString& ASousRepertoire, bool AVideSiParDefaut) {
  const QString extension = AExtension.startsWith(u'.') ? AExtension : u'.' + AExtension;
  const QString masque = u'*' + extension;
  QString resultat;
  bool parDefaut = false;
  const QString base1 = GRegistre ? GRegistre->LireUserClef(CleSession(), NomBase(1)) : QString();
  if (!GRegistre || GRegistre->fWasError) {
    QString dossier = RepertoireExecutable();
    if (!ASousRepertoire.isEmpty()) dossier = TPath::IncludeTrailingPathDelimiter(dossier + ASousRepertoire);
    resultat = dossier + masque;
    parDefaut = true;
  } else {
    const QFileInfo info(base1);
    const QString extensionBase = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    if (extensionBase.compare(extension, Qt::CaseInsensitive) != 0 && !TFile::Exists(base1)) {
      resultat = TPath::IncludeTrailingPathDelimiter(info.path()) + masque;
      parDefaut = true;
    } else {
      resultat = base1;
    }
  }
  const QString dossierResultat = QFileInfo(resultat).path();
  if (!QDir(dossierResultat).exists()) {
    resultat = masque;
    parDefaut = true;
  }
  return parDefaut && AVideSiParDefaut ? QString() : resultat;
}

int32_t LireNombreBasesMemorisees(int32_t AMaximum) {
  const int32_t defaut = AMaximum / 2;
  GNombreBases = defaut;
  if (!GRegistre) return GNombreBases;
  const QString texte = GRegistre->LireUserClef(CleSession(), NomNombreBases);
  if (!GRegistre->fWasError) {
    bool ok = false;
    const int32_t n = texte.trimmed().toInt(&ok);
    if (ok && n >= 0 && n <= AMaximum) {
      GNombreBases = n;
      return n;
    }
    // A count that is not one is replaced by the default, and said so.
    EcrireNombreBasesMemorisees(defaut);
    GRegistre->fWasError = true;
    GRegistre->fErrorMessage = NomNombreBases + QStringLiteral(" : ") +
                               Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {texte});
    return defaut;
  }
  EcrireNombreBasesMemorisees(defaut);
  return defaut;
}

void EcrireNombreBasesMemorisees(int32_t ANombre) {
  GNombreBases = ANombre;
  EcrireValeurSession(NomNombreBases, QString::number(ANombre));
}

int32_t NombreBasesMemorisees() { return GNombreBases; }

// ---------------------------------------------------------------- placements

namespace {

QString ClePlacement(const QStringList& AChemin) {
  QString cle = GCleProduit + QStringLiteral("Windows");
  for (const QString& element : AChemin) cle += u'\\' + element;
  return cle;
}

QPoint Centrer(const QRect& AFenetre, const QRect& ASur) {
  return QPoint(ASur.x() + (ASur.width() - AFenetre.width()) / 2, ASur.y() + (ASur.height() - AFenetre.height()) / 2);
}

bool DansLeBureau(const QRect& ARect, const QRect& ABureau) {
  return ARect.width() > 0 && ARect.height() > 0 && ARect.x() >= ABureau.x() && ARect.y() >= ABureau.y() &&
         ARect.x() + ARect.width() <= ABureau.x() + ABureau.width() &&
         ARect.y() + ARect.height() <= ABureau.y() + ABureau.height();
}

void PlacerSelonMode(IFenetrePlacable& AFenetre, TPositionFenetre AMode, const TGeometrieEcran& AGeometrie) {
  using enum TPositionFenetre;
  const QRect r = AFenetre.Rectangle();
  QPoint p;
  switch (AMode) {
    case poDesigned:
      return;
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly:
      AFenetre.Deplacer(QPoint(0, 0));
      return;
    case poDesktopCenter:
      AFenetre.Deplacer(Centrer(r, AGeometrie.Bureau));
      return;
    case poScreenCenter:
      p = Centrer(r, AGeometrie.Ecran);
      break;
    case poMainFormCenter:
      p = Centrer(r, AGeometrie.FenetrePrincipale.value_or(AGeometrie.Ecran));
      break;
    case poOwnerFormCenter:
      p = Centrer(r, AGeometrie.FenetreProprietaire.value_or(AGeometrie.FenetrePrincipale.value_or(AGeometrie.Ecran)));
      break;
  }
  p.setX(std::max(p.x(), AGeometrie.Bureau.x()));
  p.setY(std::max(p.y(), AGeometrie.Bureau.y()));
  AFenetre.Deplacer(p);
}

}  // namespace

void SauverPlacementFenetre(const IFenetrePlacable& AFenetre, const QStringList& AChemin, const QString& ASuffixe) {
  if (!GRegistre) return;
  bool maximise = false;
  QRect r;
  if (!AFenetre.LirePlacement(maximise, r)) return;
  const QString valeur = Format("%s;%d;%d;%d;%d", {maximise ? "1" : "0", r.y(), r.x(), r.y() + r.height(),
                                                    r.x() + r.width()});
  GRegistre->EcrireUserClef(ClePlacement(AChemin), AFenetre.NomClasse() + ASuffixe, valeur);
}

bool RestaurerPlacementFenetre(IFenetrePlacable& AFenetre, TPositionFenetre AMode, const TGeometrieEcran& AGeometrie,
                               const QStringList& AChemin, const QString& ASuffixe) {
  if (!GRegistre) return false;
  const QString valeur = GRegistre->LireUserClef(ClePlacement(AChemin), AFenetre.NomClasse() + ASuffixe);
  if (!GRegistre->fWasError) {
    const QStringList parties = valeur.split(u';');
    int32_t n[5];
    bool valide = parties.size() == 5;
    for (int i = 0; valide && i < 5; ++i) n[i] = parties[i].toInt(&valide);
    if (valide) {
      const bool maximise = n[0] == 1;
      const QRect r(n[2], n[1], n[4] - n[2], n[3] - n[1]);
      if (maximise || DansLeBureau(r, AGeometrie.Bureau)) {
        AFenetre.AppliquerPlacement(maximise, r);
        return true;
      }
    }
  }
  PlacerSelonMode(AFenetre, AMode, AGeometrie);
  return false;
}

void InitialiserModule_Registre() {
  if (!TSingletonDictionnaireExtensions::GetExtension(IRegistre::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(IRegistre::IID, static_cast<IRegistre*>(Create<TImplRegistre>()));
}

}  // namespace kvo
