#include "app/base/DictionnaireTraduction.h"

#include <QStringDecoder>
#include <mutex>

#include "app/base/ChainesRessources.h"
#include "app/base/EntiteSgml.h"
#include "app/base/ModulesRessources.h"
#include "core/objects/TableTraductions.h"
#include "core/objects/Trace.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

std::mutex gVerrou;
TDictionnaire* gInstance = nullptr;

void Tracer(TCustomTraceur* ATraceur, const QString& ALigne) {
  if (ATraceur) ATraceur->TracerChaine(ALigne);
}

QString Citer(const QString& ATexte) {
  QString t = ATexte;
  return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

// The built-in text of a name in the string table, read from APosition on
// (which moves past it): TAB, name, comma, TAB, then a quoted text in which a
// backslash takes the next character (r CR, n LF). Empty when absent or not
// closed.
QString LireValeurDRC(const QString& ATexte, const QString& ANom, qsizetype& APosition) {
  const QString motif = u'\t' + ANom + QStringLiteral(",\t\"");
  const qsizetype p = ATexte.indexOf(motif, APosition);
  if (p < 0) return {};
  QString v;
  qsizetype i = p + motif.size();
  const qsizetype n = ATexte.size();
  while (i < n && ATexte[i] != u'"') {
    if (ATexte[i] == u'\\' && i + 1 < n) {
      const QChar c = ATexte[i + 1];
      v += c == u'r' ? QChar(u'\r') : c == u'n' ? QChar(u'\n') : c;
      i += 2;
    } else {
      v += ATexte[i++];
    }
  }
  if (i >= n) return {};
  APosition = i + 1;
  return NormaliserFinsDeLigne(v, TypeFinDeLigne::FDL_CRLF);
}

bool CinqChiffres(const QString& ATexte) {
  if (ATexte.size() != 5) return false;
  for (QChar c : ATexte)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

// --- construction of a table

void TDictionnaire::ChargerChaines(uint32_t AModule, TTableTraductions* ATable, TCustomTraceur* ATraceur) {
  QByteArray octets;
  if (!LireRessource(AModule, QStringLiteral("CHAINES"), octets)) return;
  ChargerChainesTexte(octets, ATable, ATraceur);
}

void TDictionnaire::ChargerChainesTexte(const QByteArray& AChaines, TTableTraductions* ATable, TCustomTraceur* ATraceur) {
  QStringDecoder decodeur(QStringDecoder::Utf8);
  const QString texte = decodeur(AChaines);
  if (decodeur.hasError()) Tracer(ATraceur, QStringLiteral("    CHAINES : texte UTF-8 incorrect"));
  const TEntitesXml& entites = EntitesXml();
  const QString ouverture = QStringLiteral("cle=\"");
  const QString finCle = QStringLiteral("\">");
  const QString finTexte = QStringLiteral("</chaine>");
  ATable->Reserver(ATable->NombreArticles() + int32_t(AChaines.size() / 64));
  qsizetype position = 0;
  for (;;) {
    const qsizetype p = texte.indexOf(ouverture, position);
    if (p < 0) break;
    const qsizetype debutCle = p + ouverture.size();
    const qsizetype c = texte.indexOf(finCle, debutCle);
    const qsizetype t = c < 0 ? -1 : texte.indexOf(finTexte, c + finCle.size());
    if (t < 0) {
      Tracer(ATraceur, QStringLiteral("    CHAINES : entrée non terminée à la position %1").arg(p + 1));
      break;
    }
    position = t + finTexte.size();
    const QString cle = texte.mid(debutCle, c - debutCle);
    if (ATraceur && cle != cle.trimmed())
      Tracer(ATraceur, QStringLiteral("    Il y a des espaces en début ou en fin de la clé ") + Citer(cle));
    try {
      const QString valeur = DecoderEntites(
          NormaliserFinsDeLigne(texte.mid(c + finCle.size(), t - c - finCle.size()), TypeFinDeLigne::FDL_CRLF),
          &entites, false);
      ATable->CreerTraduction(DecoderEntites(cle, &entites, false), 0, 0, valeur);
    } catch (const EConvertError& e) {
      // One bad entry must not take every other text with it.
      Tracer(ATraceur, QStringLiteral("    Entrée ignorée ") + Citer(cle) + QStringLiteral(" : ") + e.Message());
    }
  }
}

void TDictionnaire::AnalyserDRC(TTableTraductions* ATable, const QString& ATexte, bool ASignalerNonTraduites,
                                uint32_t AModule, TCustomTraceur* ATraceur) {
  const QString define = QStringLiteral("#define ");
  qsizetype position = 0, positionValeurs = 0;
  for (;;) {
    const qsizetype p = ATexte.indexOf(define, position);
    if (p < 0) break;
    const qsizetype debutNom = p + define.size();
    const qsizetype blanc = ATexte.indexOf(u' ', debutNom);
    if (blanc < 0) break;
    const QString nom = ATexte.mid(debutNom, blanc - debutNom);
    const QString identifiant = ATexte.mid(blanc + 1, 5);
    position = blanc + 7;
    if (!CinqChiffres(identifiant) || nom.isEmpty() || nom.contains(u'\n')) {
      Tracer(ATraceur, QStringLiteral("    DRC : ligne #define incorrecte ") + Citer(nom));
      continue;
    }
    const int32_t id = identifiant.toInt();
    if (const int32_t n = ATable->NumeroDeCle(nom)) {
      if (ATable->Article(n).IdRessource != 0)
        Tracer(ATraceur, QStringLiteral("    Chaîne de ressource dupliquée ") + nom);
      ATable->ModifierTraduction(n, id, AModule);
      continue;
    }
    const QString valeur = LireValeurDRC(ATexte, nom, positionValeurs);
    if (valeur.isEmpty()) continue;
    if (ATraceur && ASignalerNonTraduites)
      Tracer(ATraceur, Format(QStringLiteral("    Chaîne de ressource inconnue %0:s, valeur %1:s"), {nom, Citer(valeur)}));
    ATable->CreerTraduction(nom, id, AModule, valeur);
  }
}

void TDictionnaire::AnalyserTousLesDRC(TTableTraductions* ATable, TCustomTraceur* ATraceur) {
  for (uint32_t module : ModulesCharges()) {
    QByteArray drc;
    // The module's own listing, never its language module's.
    if (!LireRessource(module, QStringLiteral("DRC"), drc)) continue;
    Tracer(ATraceur, Format(QStringLiteral("Analyse du DRC en ressource dans le module $%0:x (%1:s)"),
                            {module, NomFichierModule(module)}));
    AnalyserDRC(ATable, TEncodage::ANSI().Decoder(drc), module == HandleModulePrincipal(), module, ATraceur);
  }
}

// --- the dictionary

TDictionnaire::TDictionnaire(TCustomTraceur* ATraceur) : TObjetInterfacable(false), FTraceur(ATraceur) {}

TDictionnaire::~TDictionnaire() {
  if (FNouvellesTraductions) FNouvellesTraductions->Free();
}

void TDictionnaire::Installer(TCustomTraceur* ATraceur) {
  std::lock_guard verrou(gVerrou);
  if (gInstance) return;
  TDictionnaire* d = Create<TDictionnaire>(ATraceur);
  d->FModule = ModuleRessourcesPrincipal();
  TTableTraductions* table = Create<TTableTraductions>();
  ChargerChaines(d->FModule, table, ATraceur);
  AnalyserTousLesDRC(table, ATraceur);
  InstallerTableTraductions(table);
  InstallerTraducteurRessource(&TraduireRessource);
  TChangementDeLangue::EnregistrerNotifiable(d);
  gInstance = d;
}

void TDictionnaire::Desinstaller() {
  TDictionnaire* d;
  {
    std::lock_guard verrou(gVerrou);
    d = std::exchange(gInstance, nullptr);
  }
  if (!d) return;
  TChangementDeLangue::DesenregistrerNotifiable(d);
  InstallerTraducteurRessource(nullptr);
  d->Free();
}

TDictionnaire* TDictionnaire::Instance() {
  std::lock_guard verrou(gVerrou);
  return gInstance;
}

bool TDictionnaire::ChangementDeLanguePossible(uint32_t AModule) {
  TTableTraductions* table = Create<TTableTraductions>();
  ChargerChaines(AModule, table, FTraceur);
  if (table->NombreArticles() == 0) {
    table->Free();
    return false;
  }
  AnalyserTousLesDRC(table, FTraceur);
  if (FNouvellesTraductions) FNouvellesTraductions->Free();
  FNouvellesTraductions = table;
  FNouveauModule = AModule;
  return true;
}

void TDictionnaire::EffectuerChangementDeLangue(uint32_t) {
  if (!FNouvellesTraductions) return;
  InstallerTableTraductions(std::exchange(FNouvellesTraductions, nullptr));
  FModule = std::exchange(FNouveauModule, 0);
}

QString TraduireCleEncodee(const QString& ACle) { return EncoderEntitesSgml(TraduireCle(ACle), false); }

bool ModuleDeRessourcesCharge() { return !TraduireRessource(IdPremiereChaineRessource, HandleModulePrincipal()).isEmpty(); }

void InitialiserModule_DictionnaireTraduction() {
  TDictionnaire::Installer();
  TChangementDeLangue::ChargerModuleDeRessources(QString(), nullptr);
}

void FinaliserModule_DictionnaireTraduction() { TDictionnaire::Desinstaller(); }

}  // namespace kvo
