#pragma once
// The identity settings block of a base ("PID"): the establishment's logo
// picture and how the letter heads show it (size, proportions, side, frame),
// with up to five text lines (permission, height, style, colour), two font
// names and the text alignment. Setters follow the pattern of the grid
// block; the picture setter always sends the picture itself, as a stream of
// BMP bytes carried by an object value.
//
//   p->SetInfosLogoTexte(3, "Lycée Jean Moulin");   // command 7 {"IL" 3, "CL" "Lycée Jean Moulin"}
//   p->SetBitmapLogo(image);                        // command 14 {"" stream}, even for the same picture
//
// Line numbers run from 1 to 5, font numbers from 1 to 2: a setter raises
// ERangeError for another before any change; a replayed command naming one
// is left out with a journal entry. A picture is decoded only when its
// header fits the image reader's allocation limit.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/objects/ParametresBase.h"
#include "core/objects/Version.h"
#include "core/rtl/Enums.h"

class QImage;

namespace kvo {

KVO_ENUM(TypeAlignementTexte, uint8_t, Gauche, Centre, Droit)

inline constexpr uint32_t cNombreLignesLogo = 5;
inline constexpr uint32_t cNombrePolicesLogo = 2;

// Index 0 holds line (or font) 1.
using TypeLogoTexte = std::array<QString, cNombreLignesLogo>;
using TypeLogoAutorisationTexte = std::array<bool, cNombreLignesLogo>;
using TypeLogoPolice = std::array<QString, cNombrePolicesLogo>;
using TypeLogoTaille = std::array<uint16_t, cNombreLignesLogo>;
using TypeLogoStyle = std::array<uint16_t, cNombreLignesLogo>;
using TypeLogoCouleur = std::array<int32_t, cNombreLignesLogo>;

struct TypeInfosLogo {
  bool FAfficherLeLogo = true;
  uint32_t FTailleR = 84;  // in units of an identity frame 252 units wide
  uint32_t FTailleB = 84;  // in units of an identity frame 84 units high
  bool FAfficherLeTexte = true;
  bool FProportions = true;
  bool FAffichageADroite = true;
  bool FAffichageCadre = true;
  TypeLogoTexte FTexte{};
  TypeLogoAutorisationTexte FAutorisationTexte{true, true, true, true, true};
  TypeLogoPolice FPolice{};
  TypeLogoTaille FHeight{9, 9, 8, 8, 8};
  TypeLogoStyle FStyle{2, 2, 0, 1, 0};
  TypeLogoCouleur FCouleur{};
  TypeAlignementTexte FAlignementTexte = TypeAlignementTexte::Gauche;
  bool operator==(const TypeInfosLogo&) const = default;
};

enum class TypeMethodeParametresIdentite : int32_t {
  AfficherLeLogo = 0,
  TailleR = 1,
  TailleB = 2,
  AfficherLeTexte = 3,
  Proportions = 4,
  AffichageADroite = 5,
  AffichageCadre = 6,
  Texte = 7,
  AutorisationTexte = 8,
  Police = 9,
  Height = 10,
  Style = 11,
  Couleur = 12,
  AlignementTexte = 13,
  BitmapLogo = 14,
};

// The logo picture: empty, or a decoded picture owned by the object (copies
// are independent). QImage stays out of this header so that only this unit
// is compiled against Qt Gui.
class TImageLogo {
 public:
  TImageLogo();
  explicit TImageLogo(const QImage& AImage);
  TImageLogo(const TImageLogo& AAutre);
  TImageLogo& operator=(const TImageLogo& AAutre);
  ~TImageLogo();

  // The picture held by AOctets (empty bytes: an empty picture). Bytes that
  // do not decode, or a header whose picture would exceed the image reader's
  // allocation limit, raise EExceptionLectureFichier "Image du logo illisible".
  static TImageLogo DepuisOctetsBMP(const QByteArray& AOctets);
  // The picture saved in the BMP format; empty for an empty picture.
  QByteArray EnOctetsBMP() const;

  bool EstVide() const;
  int32_t Largeur() const;
  int32_t Hauteur() const;
  // ARGB; 0 outside the picture.
  uint32_t Pixel(int32_t AX, int32_t AY) const;
  // Same size and same pixels (formats aside).
  bool MemesPixels(const TImageLogo& AAutre) const;
  // For the layers that draw it.
  const QImage& Image() const;

 private:
  std::unique_ptr<QImage> FImage;  // never nil
};

class TParametresIdentite : public TParametresBase {
  KVO_CLASS(TParametresIdentite, TParametresBase)

 public:
  // Also the object values and the streams that carry the picture.
  void DeclarerMetaInfoParametres() const override;
  // The defaults, without commands; texts, fonts and colours stay; the
  // picture becomes empty.
  void Initialiser() override;

  void SetInfosLogoAfficherLeLogo(bool AValeur);
  void SetInfosLogoTailleR(uint32_t AValeur);
  void SetInfosLogoTailleB(uint32_t AValeur);
  void SetInfosLogoAfficherLeTexte(bool AValeur);
  void SetInfosLogoProportions(bool AValeur);
  void SetInfosLogoAffichageADroite(bool AValeur);
  void SetInfosLogoAffichageCadre(bool AValeur);
  void SetInfosLogoTexte(uint32_t ALigne, const QString& AValeur);
  void SetInfosLogoAutorisationTexte(uint32_t ALigne, bool AValeur);
  void SetInfosLogoPolice(uint32_t APolice, const QString& AValeur);
  void SetInfosLogoHeight(uint32_t ALigne, uint16_t AValeur);
  void SetInfosLogoStyle(uint32_t ALigne, uint16_t AValeur);
  void SetInfosLogoCouleur(uint32_t ALigne, int32_t AValeur);
  void SetInfosLogoAlignementTexte(TypeAlignementTexte AValeur);
  // Every setter in turn (each sends its own command): 0 to 6, then per line
  // text, permission, height, style, colour, then the fonts, the alignment.
  void SetInfosLogo(const TypeInfosLogo& AInfosLogo);
  // No comparison, no rollback copy: the picture is copied (an empty one
  // empties the block's) and always sent.
  void SetBitmapLogo(const TImageLogo& ABitmapLogo);

  // Unknown identifiers are ignored; a missing value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu"; a picture that does
  // not decode raises "Image du logo illisible" and the picture stays.
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // Readers of files before 16, on a binary formatter, without the code:
  // the header (424 raw bytes before 15, field by field in 15.x), True when
  // every read succeeded; the text is shown in both cases. Nothing of a
  // header read short is applied.
  bool LireInfosLogoAvant1600(IFormatter* AFormatter, const TypeVersion& AVersion);
  // A 4-byte size, then the picture's bytes (none when 0): False when they
  // cannot be read; a picture that does not decode raises
  // EExceptionLectureFichier and the picture stays.
  bool LireBitmapLogoAvant1600(IFormatter* AFormatter);

  const TypeInfosLogo& InfosLogo() const { return FInfosLogo; }
  const TImageLogo& BitmapLogo() const { return FBitmapLogo; }

  TypeInfosLogo FInfosLogo;
  TImageLogo FBitmapLogo;

 protected:
  ~TParametresIdentite() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresIdentite AMethode, F&& AValeurs);
};

}  // namespace kvo
