#include "core/objects/Trace.h"

#include <QFile>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/rtl/DateTime.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {
TCustomTraceur* gTraceurParDefaut = nullptr;

TStream* OuvrirFichier(const QString& ANomFichier) {
  try {
    if (QFile::exists(ANomFichier)) {
      auto* f = Create<TFileStream>(ANomFichier, fmOpenWrite | fmShareDenyWrite);
      f->Seek(0, TSeekOrigin::soEnd);
      return f;
    }
    return Create<TFileStream>(ANomFichier, fmCreate | fmShareDenyWrite);
  } catch (const Exception&) {
    return Create<TMemoryStream>();
  }
}
}  // namespace

TCustomTraceur::TCustomTraceur(const QString& ANomFichier)
    : FStream(ANomFichier.isEmpty() ? Create<TMemoryStream>() : OuvrirFichier(ANomFichier)) {}

TCustomTraceur::~TCustomTraceur() {
  if (FStream) FStream->Free();
}

QString TCustomTraceur::TracerChaine(const QString& AChaine) {
  if (!FActif || AChaine.isEmpty()) return QString();
  ++FLigneCourante;
  QString ligne;
  if (FAvecNumerosDeLigne) ligne += Format(QStringLiteral("[ %5d ] "), {FLigneCourante});
  if (FAvecDateEtHeure) ligne += FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), Now()) + QStringLiteral(" | ");
  if (FIndentation > 0) {
    const QString blancs(FIndentation * FTailleIndent, QLatin1Char(' '));
    QString texte = AChaine;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n") + blancs);
    ligne += blancs + texte;
  } else {
    ligne += AChaine;
  }
  ligne += QStringLiteral("\r\n");
  if (FStream) {
    FStream->WriteBytes(TEncodage::ANSI().Encoder(ligne));
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  }
  return ligne;
}

QString TCustomTraceur::TracerDebutParagraphe(const QString&, const QString& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

QString TCustomTraceur::TracerFinParagraphe(const QString&) { return QString(); }

QString TCustomTraceur::TracerAttribut(const QString& ANomAttribut, const QString& AValeur, bool ASensible) {
  return TracerChaine(ANomAttribut + QStringLiteral(" = ") + (ASensible ? TexteSensible() : AValeur));
}

void TCustomTraceur::Effacer() {
  if (auto* m = dynamic_cast<TMemoryStream*>(FStream))
    m->Clear();
  else if (FStream)
    FStream->SetSize(0);
}

QString TTraceurTexte::TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe) {
  const QString r = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  SetIndentation(Indentation() + 1);
  return r;
}

QString TTraceurTexte::TracerFinParagraphe(const QString& ATypeParagraphe) {
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

QString TTraceurDebugDelphi::TracerChaine(const QString& AChaine) {
  const QString r = TTraceurTexte::TracerChaine(AChaine);
  if (Actif() && !AChaine.isEmpty()) EnvoyerAuDebogueur(TrimRight(r));
  return r;
}

bool TTraceurDebugDelphi::DebogueurAttache() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne)) {
    if (ligne.rfind("TracerPid:", 0) != 0) continue;
    try {
      return std::stol(ligne.substr(10)) != 0;
    } catch (...) {
      return false;
    }
  }
  return false;
}

void TTraceurDebugDelphi::EnvoyerAuDebogueur(const QString& ATexte) {
  if (!DebogueurAttache()) return;
  const QByteArray octets = ATexte.toLocal8Bit();
  std::fprintf(stderr, "%s\n", octets.constData());
  std::fflush(stderr);
}

TCustomTraceur* TTraceurParDefaut::Traceur() {
  if (!gTraceurParDefaut) {
    gTraceurParDefaut = Create<TCustomTraceur>();
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return gTraceurParDefaut;
}

void TTraceurParDefaut::FinaliserClasse() {
  TCustomTraceur* t = gTraceurParDefaut;
  gTraceurParDefaut = nullptr;
  if (t) t->Free();
}

QString TCustomTracable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return QString();
  return TracerClasse(this, ClassName(), AComplet, ATraceur);
}

QString TCustomTracable::TracerClasse(ITracable* AObjet, const QString& AClasse, bool AComplet,
                                      TCustomTraceur* ATraceur) {
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerDebutParagraphe(QStringLiteral("classe"), AClasse);
  t->SetIndentation(t->Indentation() + 1);
  r += AObjet->TracerAttributs(t);
  r += AObjet->TracerElements(AComplet, t);
  t->SetIndentation(t->Indentation() - 1);
  r += t->TracerFinParagraphe(QStringLiteral("classe"));
  return r;
}

QString TCustomTracable::TraceInstance(IInterface* AInstance, bool AComplet, TCustomTraceur* ATraceur) {
  IPtr<ITracable> t = Supports<ITracable>(AInstance);
  return t ? t->Tracer(AComplet, ATraceur) : QString();
}

}  // namespace kvo
