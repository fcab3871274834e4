#include "app/base/EntiteSgml.h"

#include "app/base/ChainesRessources.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

[[noreturn]] void ErreurNonTerminee(const QString& AChaine, qsizetype APosition) {
  throw EConvertError(Format(ChaineRessource(TChaineRessource::EntiteSgml_SEntiteNonTerminee),
                             {AChaine, int64_t(APosition + 1)}));
}

[[noreturn]] void ErreurInvalide(const QString& ANombre, const QString& AChaine, qsizetype APosition) {
  throw EConvertError(Format(ChaineRessource(TChaineRessource::EntiteSgml_SEntiteInvalide),
                             {ANombre, AChaine, int64_t(APosition + 1)}));
}

// The code of "&#digits;": a decimal number naming a character of the basic
// plane. 0 (a NUL in the text) and the surrogate codes (half a character) are
// refused with the rest.
char16_t CodeNumerique(const QString& AChaine, qsizetype AEt, qsizetype APointVirgule) {
  const QString nombre = AChaine.mid(AEt + 2, APointVirgule - AEt - 2);
  bool ok = !nombre.isEmpty() && nombre.size() <= 5;
  uint32_t code = 0;
  for (QChar c : nombre) {
    if (c < u'0' || c > u'9') ok = false;
    else code = code * 10 + uint32_t(c.unicode() - u'0');
  }
  if (!ok || code == 0 || code > 65535 || (code >= 0xD800 && code <= 0xDFFF)) ErreurInvalide(nombre, AChaine, AEt);
  return char16_t(code);
}

QString EntiteNumerique(uint32_t ACode) { return QStringLiteral("&#%1;").arg(ACode); }

}  // namespace

QString SeparateurDeLigne(TypeFinDeLigne AGenre) {
  switch (AGenre) {
    case TypeFinDeLigne::FDL_LF: return QStringLiteral("\n");
    case TypeFinDeLigne::FDL_CR: return QStringLiteral("\r");
    default: return QStringLiteral("\r\n");
  }
}

// --- TEntitesSgml

TEntitesSgml::TEntitesSgml() : FEntites(Create<TAssociationCardinalString>(QString(), true)) {
  Ajouter(34, QStringLiteral("&quot;"));
  Ajouter(38, QStringLiteral("&amp;"));
  Ajouter(60, QStringLiteral("&lt;"));
  Ajouter(62, QStringLiteral("&gt;"));
}

void TEntitesSgml::Ajouter(uint32_t ACode, const QString& AEntite) { FEntites->SetValeur(ACode, AEntite); }

bool TEntitesSgml::CodeDeLEntite(const QString& AEntite, uint32_t& ACode) const {
  return FEntites->ValeurEstPresente(AEntite, ACode);
}

QString TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
  const QString nom = FEntites->GetValeur(ACaractere);
  return nom.isEmpty() ? EntiteNumerique(ACaractere) : nom;
}

QString TEntitesSgml::RemplacerNomsEntitesParCodes(const QString& AChaine) const {
  QString r;
  r.reserve(AChaine.size());
  qsizetype i = 0;
  for (;;) {
    const qsizetype et = AChaine.indexOf(u'&', i);
    if (et < 0) break;
    r += QStringView(AChaine).mid(i, et - i);
    const qsizetype pv = AChaine.indexOf(u';', et);
    if (pv < 0) ErreurNonTerminee(AChaine, et);
    const QString entite = AChaine.mid(et, pv - et + 1);
    if (entite.startsWith(u"&#")) {
      CodeNumerique(AChaine, et, pv);
      r += entite;
    } else {
      uint32_t code;
      if (!CodeDeLEntite(entite, code))
        throw EConvertError(Format(ChaineRessource(TChaineRessource::EntiteSgml_SEntiteInconnue), {entite}));
      r += EntiteNumerique(code);
    }
    i = pv + 1;
  }
  r += QStringView(AChaine).mid(i);
  return r;
}

QString TEntitesSgml::RemplacerCodesEntitesParNoms(const QString& AChaine) const {
  QString r;
  r.reserve(AChaine.size());
  qsizetype i = 0;
  for (;;) {
    const qsizetype et = AChaine.indexOf(u"&#", i);
    if (et < 0) break;
    r += QStringView(AChaine).mid(i, et - i);
    const qsizetype pv = AChaine.indexOf(u';', et);
    if (pv < 0) ErreurNonTerminee(AChaine, et);
    const char16_t code = CodeNumerique(AChaine, et, pv);
    const QString nom = FEntites->GetValeur(code);
    r += nom.isEmpty() ? QStringView(AChaine).mid(et, pv - et + 1) : QStringView(nom);
    i = pv + 1;
  }
  r += QStringView(AChaine).mid(i);
  return r;
}

TEntitesXml::TEntitesXml() { Ajouter(39, QStringLiteral("&apos;")); }

const TEntitesXml& EntitesXml() {
  // Never freed: read by any thread until the process ends.
  static const TEntitesXml* table = Create<TEntitesXml>();
  return *table;
}

// --- free functions

QString EncoderEntitesSgml(const QString& AChaine, bool AAvecGuillemets) {
  QString r = AChaine;
  r.replace(u'&', QStringLiteral("&amp;"));
  r.replace(u'<', QStringLiteral("&lt;"));
  r.replace(u'>', QStringLiteral("&gt;"));
  if (AAvecGuillemets) r.replace(u'"', QStringLiteral("&quot;"));
  return r;
}

QString DecoderEntites(const QString& AChaine, const TEntitesSgml* AEntites, bool AGarderAscii) {
  if (!AChaine.contains(u'&')) return AChaine;
  if (!AGarderAscii) {
    // One pass: each entity, named or numeric, becomes its character; the
    // errors are those of the two steps, met in the same order.
    QString r;
    r.reserve(AChaine.size());
    qsizetype i = 0;
    for (;;) {
      const qsizetype et = AChaine.indexOf(u'&', i);
      if (et < 0) break;
      r += QStringView(AChaine).mid(i, et - i);
      const qsizetype pv = AChaine.indexOf(u';', et);
      if (pv < 0) ErreurNonTerminee(AChaine, et);
      if (et + 1 < AChaine.size() && AChaine[et + 1] == u'#') {
        r += QChar(CodeNumerique(AChaine, et, pv));
      } else {
        const QString entite = AChaine.mid(et, pv - et + 1);
        uint32_t code;
        if (!AEntites->CodeDeLEntite(entite, code))
          throw EConvertError(Format(ChaineRessource(TChaineRessource::EntiteSgml_SEntiteInconnue), {entite}));
        r += QChar(char16_t(code));
      }
      i = pv + 1;
    }
    r += QStringView(AChaine).mid(i);
    return r;
  }
  const QString codes = AEntites->RemplacerNomsEntitesParCodes(AChaine);
  QString r;
  r.reserve(codes.size());
  qsizetype i = 0;
  for (;;) {
    const qsizetype et = codes.indexOf(u"&#", i);
    if (et < 0) break;
    const qsizetype pv = codes.indexOf(u';', et);  // checked by the first step
    r += QStringView(codes).mid(i, et - i);
    const char16_t code = CodeNumerique(codes, et, pv);
    if (code < 128) r += QStringView(codes).mid(et, pv - et + 1);
    else r += QChar(code);
    i = pv + 1;
  }
  r += QStringView(codes).mid(i);
  return AEntites->RemplacerCodesEntitesParNoms(r);
}

QString EncoderEntitesNonRepresentables(const QString& AChaine, const TEncodage& AEncodage,
                                        const TEntitesSgml* AEntites) {
  QString r = AChaine;
  // Each turn replaces one character everywhere; entities are ASCII, so the
  // number of turns is bounded by the number of distinct characters.
  for (qsizetype tour = 0; tour <= r.size(); ++tour) {
    const QString retour = AEncodage.Decoder(AEncodage.Encoder(r));
    if (retour == r) break;
    qsizetype k = 0;
    while (k < r.size() && k < retour.size() && r[k] == retour[k]) ++k;
    if (k >= r.size()) break;
    if (r[k].isHighSurrogate() && k + 1 < r.size() && r[k + 1].isLowSurrogate()) {
      // A character beyond the basic plane: one entity for the pair.
      const QString paire = r.mid(k, 2);
      r.replace(paire, EntiteNumerique(QChar::surrogateToUcs4(r[k], r[k + 1])));
    } else {
      const QChar c = r[k];
      r.replace(c, AEntites->EntiteDuCaractere(c.unicode()));
    }
  }
  return r;
}

QString RemplacerFinsDeLigneParBr(const QString& AChaine) {
  QString r = AChaine;
  r.replace(QStringLiteral("\r\n"), QStringLiteral("<br>\r\n"));
  return r;
}

QString NormaliserFinsDeLigne(const QString& AChaine, TypeFinDeLigne AGenre) {
  const qsizetype premiere = [&] {
    for (qsizetype i = 0; i < AChaine.size(); ++i)
      if (AChaine[i] == u'\r' || AChaine[i] == u'\n') return i;
    return qsizetype(-1);
  }();
  if (premiere < 0) return AChaine;
  const QString separateur = SeparateurDeLigne(AGenre);
  QString r;
  r.reserve(AChaine.size() + 16);
  r += QStringView(AChaine).left(premiere);
  for (qsizetype i = premiere; i < AChaine.size(); ++i) {
    const QChar c = AChaine[i];
    if (c == u'\r') {
      if (i + 1 < AChaine.size() && AChaine[i + 1] == u'\n') ++i;
      r += separateur;
    } else if (c == u'\n') {
      r += separateur;
    } else {
      r += c;
    }
  }
  return r;
}

QString CouperLignes(const QString& AChaine, const QString& ASeparateur, int ALargeur) {
  if (ALargeur < 1 || AChaine.size() <= ALargeur) return AChaine;
  if (!ASeparateur.isEmpty()) {
    const qsizetype s = AChaine.indexOf(ASeparateur);
    if (s >= 0)
      return CouperLignes(AChaine.left(s), ASeparateur, ALargeur) + ASeparateur +
             CouperLignes(AChaine.mid(s + ASeparateur.size()), ASeparateur, ALargeur);
  }
  const qsizetype blanc = AChaine.lastIndexOf(u' ', ALargeur - 1);
  const qsizetype coupe = blanc >= 0 ? blanc + 1 : ALargeur;
  return AChaine.left(coupe) + ASeparateur + CouperLignes(AChaine.mid(coupe), ASeparateur, ALargeur);
}

QString CouperLignesSelonFinDeLigne(const QString& AChaine, int ALargeur, TypeFinDeLigne AGenre) {
  return CouperLignes(AChaine, SeparateurDeLigne(AGenre), ALargeur);
}

int CompterFinsDeLigne(const QString& AChaine, TypeFinDeLigne AGenre) {
  return int(AChaine.count(SeparateurDeLigne(AGenre)));
}

}  // namespace kvo
