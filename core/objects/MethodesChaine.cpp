#include "core/objects/MethodesChaine.h"

#include <algorithm>

#include "core/rtl/Strings.h"

namespace kvo {

namespace {
bool EstBlanc(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

int TMethodesChaine::PositionDernierCaractere(QChar AChar, const QString& AChaine) {
  return int(AChaine.lastIndexOf(AChar)) + 1;
}

int TMethodesChaine::PositionDernierBlanc(const QString& AChaine) { return PositionDernierCaractere(u' ', AChaine); }

int TMethodesChaine::PositionDerniereChaine(const QString& ASousChaine, const QString& AChaine) {
  if (ASousChaine.isEmpty() || ASousChaine.size() > AChaine.size()) return 0;
  return int(AChaine.lastIndexOf(ASousChaine)) + 1;
}

bool TMethodesChaine::CaracteresIdentiques(QChar A, QChar B) { return AnsiSameText(QString(A), QString(B)); }

void TMethodesChaine::CopierEtBourrerDeBlancs(const QString& ASource, QString& ADestination, int ATailleMax) {
  ADestination = ASource.leftJustified(ATailleMax, u' ');
}

void TMethodesChaine::CopierEtBourrerDeBlancs(const QString& ASource, std::span<char16_t> ADestination) {
  for (std::size_t i = 0; i < ADestination.size(); ++i)
    ADestination[i] = i < std::size_t(ASource.size()) ? ASource[qsizetype(i)].unicode() : u' ';
}

void TMethodesChaine::EnleverCaracteres(QString& AChaine, const QString& AIndesires) {
  AChaine.removeIf([&](QChar c) { return AIndesires.contains(c); });
}

void TMethodesChaine::RemplacerCaracteres(QString& AChaine, const QString& AIndesires,
                                          const QString& ANouvelleChaine) {
  QString r;
  r.reserve(AChaine.size());
  for (QChar c : AChaine) {
    if (AIndesires.contains(c)) r += ANouvelleChaine;
    else r += c;
  }
  AChaine = r;
}

void TMethodesChaine::EnleverCaracteresNonNumerique(QString& AChaine) {
  AChaine.removeIf([](QChar c) { return !EstUnChiffre(c); });
}

QString TMethodesChaine::RemplacerEnPosition(const QString& AChaine, const QString& APos, const QString& AAjout) {
  qsizetype p = APos.isEmpty() ? -1 : AChaine.indexOf(APos);
  return (p < 0 ? AChaine : AChaine.left(p)) + AAjout;
}

int TMethodesChaine::CompterEtEnleverLesBlancsAuDebut(QString& AChaine) {
  qsizetype n = 0;
  while (n < AChaine.size() && EstBlanc(AChaine[n])) ++n;
  AChaine.remove(0, n);
  return int(n);
}

int TMethodesChaine::CompterEtEnleverLesBlancsALaFin(QString& AChaine) {
  qsizetype n = 0;
  while (n < AChaine.size() && EstBlanc(AChaine[AChaine.size() - 1 - n])) ++n;
  AChaine.chop(n);
  return int(n);
}

int TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(QString& AChaine) {
  return CompterEtEnleverLesBlancsAuDebut(AChaine) + CompterEtEnleverLesBlancsALaFin(AChaine);
}

void TMethodesChaine::Masquer(QString& AChaine, QChar AMasque) { AChaine.fill(AMasque); }

QString TMethodesChaine::ExtraireChaineDelim(QString& AListe, QChar ADelim) {
  return ExtraireChaineDelim(AListe, QString(ADelim));
}

QString TMethodesChaine::ExtraireChaineDelim(QString& AListe, const QString& ADelim) {
  qsizetype p = ADelim.isEmpty() ? -1 : AListe.indexOf(ADelim);
  QString r;
  if (p < 0) {
    r = AListe;
    AListe.clear();
  } else {
    r = AListe.left(p);
    AListe.remove(0, p + ADelim.size());
  }
  return r;
}

bool TMethodesChaine::EstUnChiffre(QChar ACar) { return ACar >= u'0' && ACar <= u'9'; }

bool TMethodesChaine::FiltrerCaractere(QChar ACar, const QString& AFiltre) { return AFiltre.contains(ACar); }

void TMethodesChaine::AjouterNouvelleLigne(QString& AChaine, const QString& ANouvelleLigne) {
  if (!AChaine.isEmpty()) AChaine += QStringLiteral("\r\n");
  AChaine += ANouvelleLigne;
}

int DetecterEncodage(const QByteArray& ATampon, TEncodage& AEncodage, TEncodage ADefaut) {
  for (TEncodage e : {TEncodage::UTF8(), TEncodage::UTF16LE(), TEncodage::UTF16BE()}) {
    QByteArray marque = e.Preambule();
    if (ATampon.startsWith(marque)) {
      AEncodage = e;
      return int(marque.size());
    }
  }
  AEncodage = ADefaut;
  return 0;
}

QString ConvertirViaEncodage(const QString& AChaine, TEncodage AEncodage) {
  return AEncodage.Decoder(AEncodage.Encoder(AChaine));
}

bool ContientNonAscii(const QString& AChaine) {
  return std::any_of(AChaine.begin(), AChaine.end(), [](QChar c) { return c.unicode() > 127; });
}

QString NomFichierValideAscii(const QString& AChaine) {
  QString r = ConvertirViaEncodage(AChaine, TEncodage::ASCII());
  r.replace(u' ', u'_');
  TMethodesChaine::EnleverCaracteres(r, QStringLiteral("?*,\"~/\\<>:|"));
  return r;
}

}  // namespace kvo
