#pragma once
// Tracers write indented, optionally numbered and time-stamped lines to a
// file or to memory; tracable objects describe themselves as a paragraph of
// attributes and elements. A value marked sensitive (a password, a key) is
// traced as "***".
//
//   TTraceurTexte* t = Create<TTraceurTexte>(QString());   // in memory
//   t->TracerDebutParagraphe("classe", "TCours");          // "TCours", then one level deeper
//   t->TracerAttribut("MotDePasse", secret, true);         // "  MotDePasse = ***"
#include <QString>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Method.h"
#include "core/rtl/Stream.h"

namespace kvo {

class TCustomTraceur;
using TTraceChangeEvent = TMethod<void(TCustomTraceur* ATraceur, const QString& ALigne)>;

class TCustomTraceur : public TObject {
  KVO_CLASS(TCustomTraceur, TObject)

 public:
  // With a file name: appended to (created when missing); a file that cannot
  // be opened falls back to memory. Without: memory.
  explicit TCustomTraceur(const QString& ANomFichier = QString());

  virtual QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe);
  // The line written; nothing (and no line counted) when inactive or empty.
  virtual QString TracerChaine(const QString& AChaine);
  virtual QString TracerFinParagraphe(const QString& ATypeParagraphe);
  // ASensible hides the value: "nom = ***".
  virtual QString TracerAttribut(const QString& ANomAttribut, const QString& AValeur, bool ASensible = false);

  // Empties the output (a file is truncated).
  void Effacer();

  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t AValeur) { FTailleIndent = AValeur < 1 ? 1 : (AValeur > 8 ? 8 : AValeur); }
  int32_t LigneCourante() const { return FLigneCourante; }
  TStream* Stream() const { return FStream; }
  void SetOnTraceChangeEvent(TTraceChangeEvent AEvent) { FOnTraceChangeEvent = AEvent; }

  static QString TexteSensible() { return QStringLiteral("***"); }

 protected:
  ~TCustomTraceur() override;

  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  TStream* FStream = nullptr;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// Indents the content of its paragraphs.
class TTraceurTexte : public TCustomTraceur {
  KVO_CLASS(TTraceurTexte, TCustomTraceur)

 public:
  using TCustomTraceur::TCustomTraceur;
  QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe) override;
  QString TracerFinParagraphe(const QString& ATypeParagraphe) override;

 protected:
  ~TTraceurTexte() override = default;
};

// Also sends each line, trailing blanks and line break removed, to the
// debugger output. On Linux that output is stderr, and only while a debugger
// is attached to the process (TracerPid of /proc/self/status); otherwise the
// line goes nowhere else.
class TTraceurDebugDelphi : public TTraceurTexte {
  KVO_CLASS(TTraceurDebugDelphi, TTraceurTexte)

 public:
  using TTraceurTexte::TTraceurTexte;
  QString TracerChaine(const QString& AChaine) override;

  static bool DebogueurAttache();

 protected:
  ~TTraceurDebugDelphi() override = default;
  // Writes the text to stderr when a debugger is attached.
  virtual void EnvoyerAuDebogueur(const QString& ATexte);
};

// The process-wide default tracer (in memory), made on first use and freed
// at program end.
class TTraceurParDefaut : public TClasseFinalisable {
  KVO_CLASS(TTraceurParDefaut, TClasseFinalisable)

 public:
  static TCustomTraceur* Traceur();
  static void FinaliserClasse();
};

KVO_INTERFACE(ITracable, IInterface, "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}")
  virtual bool GetTraceActive() = 0;
  virtual void SetTraceActive(bool AValeur) = 0;
  virtual QString TracerAttributs(TCustomTraceur* ATraceur) = 0;
  virtual QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual QString Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual QString TraceDebug() = 0;
};

class TCustomTracable : public TObjetInterfacable, public ITracable {
  KVO_CLASS(TCustomTracable, TObjetInterfacable)
  KVO_IMPLEMENTS(ITracable)

 public:
  TCustomTracable() : TObjetInterfacable(false) {}
  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  QString TracerAttributs(TCustomTraceur*) override { return QString(); }
  QString TracerElements(bool, TCustomTraceur*) override { return QString(); }
  // Paragraph "classe" named after the class, attributes and elements one level deeper.
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TraceDebug() override { return QString(); }

  static QString TraceInstance(IInterface* AInstance, bool AComplet, TCustomTraceur* ATraceur);
  // The paragraph of Tracer for any traceable object (default tracer when nil).
  static QString TracerClasse(ITracable* AObjet, const QString& AClasse, bool AComplet, TCustomTraceur* ATraceur);

 protected:
  ~TCustomTracable() override = default;

 private:
  bool FTraceActive = true;
};

}  // namespace kvo
