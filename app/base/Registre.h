#pragma once
// Per-user settings under the product key "Software\Varnholt\<name>\<v>.<sv>\":
// the "Session" values, the list of recently opened bases ("Base 1" the
// newest ... "Base 20") and their shown count, and window placements under
// "Windows". TRegistre reads and writes string values and records the last
// failure instead of raising; so do the module operations.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/base/AccesRegistre.h"
#include "core/objects/I_Registre.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Object.h"

namespace kvo {

class TRegistre : public TObject {
  KVO_CLASS(TRegistre, TObject)

 public:
  static constexpr int TailleMaxValeur = 16383;

  TRegistre() = default;

  // Under the user root and the machine root respectively.
  void EcrireUserClef(const QString& Path, const QString& Key, const QString& Value);
  void EcrireClef(const QString& Path, const QString& Key, const QString& Value);
  // The empty string on failure, with the error recorded.
  QString LireUserClef(const QString& Path, const QString& Key);
  QString LireClef(const QString& Path, const QString& Key);

  // Both reset at the start of every operation.
  bool fWasError = false;
  QString fErrorMessage;

 protected:
  ~TRegistre() override = default;

 private:
  void Ecrire(TypeRacineRegistre ARacine, const QString& Path, const QString& Key, const QString& Value);
  QString Lire(TypeRacineRegistre ARacine, const QString& Path, const QString& Key);
};

inline constexpr int NombreMaxBasesMemorisees = 20;

// Creates the module's TRegistre, computes the product key and reads the
// remembered count of recent bases.
void InitialiserRegistre(const QString& ANomApplication, int32_t ANoVersion, int32_t ANoSousVersion,
                         int32_t ANombreMaxBases);
void LibererRegistre();
void FinaliserModule_Registre();
// The product key, ending with a backslash; empty before InitialiserRegistre.
QString CleProduit();
// The module's TRegistre (its last error), nil before InitialiserRegistre.
TRegistre* RegistreModule();

void EcrireValeurSession(const QString& ANom, const QString& AValeur);
// The empty string whenever the read failed.
QString LireValeurSession(const QString& ANom);
QString LireBaseMemorisee(int32_t ANumero);
// Puts a base's path at the top of the recent list: the list moves down one
// place up to the old occurrence of the path (without regard to case), the
// first empty value or "Base 20", whose text falls out.
void MemoriserBase(const QString& APath);

// The recent list the foundations write to (I_Registre.h), over MemoriserBase.
class TImplRegistre : public TObjetInterfacable, public IRegistre {
  KVO_CLASS(TImplRegistre, TObjetInterfacable)
  KVO_IMPLEMENTS(IRegistre)

 public:
  TImplRegistre() : TObjetInterfacable(true) {}
  void AjouterBaseRecente(const QString& ANomFichier) override { MemoriserBase(ANomFichier); }

 protected:
  ~TImplRegistre() override = default;
};

// Registers TImplRegistre unless an implementation is registered already.
void InitialiserModule_Registre();
// The initial file name or mask of an open-base dialog.
QString CheminBaseParDefaut(const QString& AExtension, const QString& ASousRepertoire, bool AVideSiParDefaut);
// The decimal value "NombreBasesMemorisees"; when it is missing, or not a
// count between 0 and AMaximum, half the maximum, written back at once (a bad
// value is recorded as the module's error).
int32_t LireNombreBasesMemorisees(int32_t AMaximum);
void EcrireNombreBasesMemorisees(int32_t ANombre);
int32_t NombreBasesMemorisees();

// ------------------------------------------------------------ window placements

// Where a form is placed when no saved placement applies.
enum class TPositionFenetre : uint8_t {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter,
  poOwnerFormCenter
};

// What the placement operations need of a form. The saved value holds the
// edges of the normal rectangle with right = x + width and bottom = y + height.
class IFenetrePlacable {
 public:
  virtual QString NomClasse() const = 0;
  // False when the placement cannot be read.
  virtual bool LirePlacement(bool& AMaximise, QRect& ARectangleNormal) const = 0;
  virtual void AppliquerPlacement(bool AMaximise, const QRect& ARectangleNormal) = 0;
  virtual QRect Rectangle() const = 0;
  virtual void Deplacer(const QPoint& AHautGauche) = 0;

 protected:
  ~IFenetrePlacable() = default;
};

// The screens as the graphical layer sees them.
struct TGeometrieEcran {
  QRect Ecran;                               // the primary screen
  QRect Bureau;                              // the whole desktop
  std::optional<QRect> FenetrePrincipale;    // the main form, when there is one
  std::optional<QRect> FenetreProprietaire;  // the owning form, when the owner is a form
};

void SauverPlacementFenetre(const IFenetrePlacable& AFenetre, const QStringList& AChemin, const QString& ASuffixe);
// Applies the saved placement when it is well formed and the window is
// maximised or lies wholly inside the desktop (true); otherwise places the
// form by its position mode (false). Nothing before InitialiserRegistre.
bool RestaurerPlacementFenetre(IFenetrePlacable& AFenetre, TPositionFenetre AMode, const TGeometrieEcran& AGeometrie,
                               const QStringList& AChemin, const QString& ASuffixe);

}  // namespace kvo
