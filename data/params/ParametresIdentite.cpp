#include "data/params/ParametresIdentite.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Parametres.h"
#include "core/objects/Traduction.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresIdentite;

const QString cCleLigne = QStringLiteral("IL");
const QString cCleValeur = QStringLiteral("CL");

void VerifierNumero(uint32_t ANumero, uint32_t AMax) {
  if (ANumero < 1 || ANumero > AMax) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
}

// A replayed command whose selector is out of range changes nothing; the
// journal keeps a trace of it.
bool DansLimites(int32_t AIdentifiantMethode, const QString& ACle, int64_t AValeur, int64_t AMin, int64_t AMax) {
  if (AValeur >= AMin && AValeur <= AMax) return true;
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("PID %d : %s = %d hors limites"), {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
  return false;
}

[[noreturn]] void ErreurImage() { throw EExceptionLectureFichier(QStringLiteral("Image du logo illisible")); }

// One read of a formatter: false when it failed, by result or by exception.
template <class F>
bool Lu(F&& ALire) {
  try {
    return ALire() >= 0;
  } catch (const EStreamError&) {
    return false;
  }
}

int64_t OctetsRestants(IFormatter* AFormatter) {
  TStream* flux = AFormatter->GetStream();
  return flux ? flux->Restant() : 0;
}

}  // namespace

// --- the picture

TImageLogo::TImageLogo() : FImage(std::make_unique<QImage>()) {}
TImageLogo::TImageLogo(const QImage& AImage)
    : FImage(std::make_unique<QImage>(AImage.isNull() ? QImage() : AImage.copy())) {}
TImageLogo::TImageLogo(const TImageLogo& AAutre) : FImage(std::make_unique<QImage>(*AAutre.FImage)) {}
TImageLogo& TImageLogo::operator=(const TImageLogo& AAutre) {
  *FImage = *AAutre.FImage;
  return *this;
}
TImageLogo::~TImageLogo() = default;

bool TImageLogo::EstVide() const { return FImage->isNull(); }
int32_t TImageLogo::Largeur() const { return FImage->width(); }
int32_t TImageLogo::Hauteur() const { return FImage->height(); }
uint32_t TImageLogo::Pixel(int32_t AX, int32_t AY) const {
  return FImage->valid(AX, AY) ? uint32_t(FImage->pixel(AX, AY)) : 0;
}
bool TImageLogo::MemesPixels(const TImageLogo& AAutre) const {
  if (EstVide() || AAutre.EstVide()) return EstVide() == AAutre.EstVide();
  return FImage->convertToFormat(QImage::Format_ARGB32) == AAutre.FImage->convertToFormat(QImage::Format_ARGB32);
}
const QImage& TImageLogo::Image() const { return *FImage; }

QByteArray TImageLogo::EnOctetsBMP() const {
  QByteArray octets;
  if (EstVide()) return octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter ecrivain(&tampon, "bmp");
  if (!ecrivain.write(*FImage)) return QByteArray();
  return octets;
}

TImageLogo TImageLogo::DepuisOctetsBMP(const QByteArray& AOctets) {
  if (AOctets.isEmpty()) return TImageLogo();
  QByteArray copie(AOctets);
  QBuffer tampon(&copie);
  tampon.open(QIODevice::ReadOnly);
  QImageReader lecteur(&tampon, "bmp");
  // The header's size is checked before any pixel is allocated: a few bytes
  // must not make a picture of gigabytes.
  const QSize taille = lecteur.size();
  if (!taille.isValid() || taille.isEmpty()) ErreurImage();
  const int64_t limite = int64_t(QImageReader::allocationLimit()) * 1024 * 1024;
  if (limite > 0 && int64_t(taille.width()) * taille.height() * 4 > limite) ErreurImage();
  const QImage image = lecteur.read();
  if (image.isNull()) ErreurImage();
  TImageLogo r;
  *r.FImage = image;
  return r;
}

// --- TParametresIdentite

void TParametresIdentite::DeclarerMetaInfoParametres() const {
  inherited::DeclarerMetaInfoParametres();
  TParametreObject::StaticClass().DeclarerMetaInfoClasse();
  TFluxSerialisable::DeclarerMetaInfoClasse();
}

template <class F>
void TParametresIdentite::Envoyer(TypeMethodeParametresIdentite AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresIdentite::Initialiser() {
  TypeInfosLogo i;
  i.FTexte = FInfosLogo.FTexte;
  i.FPolice = FInfosLogo.FPolice;
  i.FCouleur = FInfosLogo.FCouleur;
  FInfosLogo = i;
  FBitmapLogo = TImageLogo();
}

#define KVO_SETTER_SIMPLE(Nom, Type, Champ, Make)                                       \
  void TParametresIdentite::SetInfosLogo##Nom(Type AValeur) {                           \
    if (AValeur == FInfosLogo.Champ) return;                                            \
    CheckInitTransaction();                                                             \
    FInfosLogo.Champ = AValeur;                                                         \
    Envoyer(M::Nom, [&](TCustomParametres& p) { p.push_back(Make(AValeur, QString())); }); \
  }

KVO_SETTER_SIMPLE(AfficherLeLogo, bool, FAfficherLeLogo, MakeBoolean)
KVO_SETTER_SIMPLE(TailleR, uint32_t, FTailleR, MakeCardinal)
KVO_SETTER_SIMPLE(TailleB, uint32_t, FTailleB, MakeCardinal)
KVO_SETTER_SIMPLE(AfficherLeTexte, bool, FAfficherLeTexte, MakeBoolean)
KVO_SETTER_SIMPLE(Proportions, bool, FProportions, MakeBoolean)
KVO_SETTER_SIMPLE(AffichageADroite, bool, FAffichageADroite, MakeBoolean)
KVO_SETTER_SIMPLE(AffichageCadre, bool, FAffichageCadre, MakeBoolean)

#undef KVO_SETTER_SIMPLE

#define KVO_SETTER_LIGNE(Nom, Type, Champ, Max, Make)                                   \
  void TParametresIdentite::SetInfosLogo##Nom(uint32_t ALigne, Type AValeur) {          \
    VerifierNumero(ALigne, Max);                                                        \
    auto& entree = FInfosLogo.Champ[ALigne - 1];                                        \
    if (AValeur == entree) return;                                                      \
    CheckInitTransaction();                                                             \
    entree = AValeur;                                                                   \
    Envoyer(M::Nom, [&](TCustomParametres& p) {                                         \
      p.push_back(MakeCardinal(ALigne, cCleLigne));                                     \
      p.push_back(Make(AValeur, cCleValeur));                                           \
    });                                                                                 \
  }

KVO_SETTER_LIGNE(Texte, const QString&, FTexte, cNombreLignesLogo, MakeChaine)
KVO_SETTER_LIGNE(AutorisationTexte, bool, FAutorisationTexte, cNombreLignesLogo, MakeBoolean)
KVO_SETTER_LIGNE(Police, const QString&, FPolice, cNombrePolicesLogo, MakeChaine)
KVO_SETTER_LIGNE(Height, uint16_t, FHeight, cNombreLignesLogo, MakeInteger)
KVO_SETTER_LIGNE(Style, uint16_t, FStyle, cNombreLignesLogo, MakeInteger)
KVO_SETTER_LIGNE(Couleur, int32_t, FCouleur, cNombreLignesLogo, MakeInteger)

#undef KVO_SETTER_LIGNE

void TParametresIdentite::SetInfosLogoAlignementTexte(TypeAlignementTexte AValeur) {
  if (AValeur == FInfosLogo.FAlignementTexte) return;
  CheckInitTransaction();
  FInfosLogo.FAlignementTexte = AValeur;
  Envoyer(M::AlignementTexte, [&](TCustomParametres& p) { p.push_back(MakeCardinal(uint32_t(AValeur))); });
}

void TParametresIdentite::SetInfosLogo(const TypeInfosLogo& AInfosLogo) {
  const TypeInfosLogo i = AInfosLogo;  // AInfosLogo may be the block's own
  SetInfosLogoAfficherLeLogo(i.FAfficherLeLogo);
  SetInfosLogoTailleR(i.FTailleR);
  SetInfosLogoTailleB(i.FTailleB);
  SetInfosLogoAfficherLeTexte(i.FAfficherLeTexte);
  SetInfosLogoProportions(i.FProportions);
  SetInfosLogoAffichageADroite(i.FAffichageADroite);
  SetInfosLogoAffichageCadre(i.FAffichageCadre);
  for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) {
    SetInfosLogoTexte(l, i.FTexte[l - 1]);
    SetInfosLogoAutorisationTexte(l, i.FAutorisationTexte[l - 1]);
    SetInfosLogoHeight(l, i.FHeight[l - 1]);
    SetInfosLogoStyle(l, i.FStyle[l - 1]);
    SetInfosLogoCouleur(l, i.FCouleur[l - 1]);
  }
  for (uint32_t p = 1; p <= cNombrePolicesLogo; ++p) SetInfosLogoPolice(p, i.FPolice[p - 1]);
  SetInfosLogoAlignementTexte(i.FAlignementTexte);
}

void TParametresIdentite::SetBitmapLogo(const TImageLogo& ABitmapLogo) {
  FBitmapLogo = ABitmapLogo;
  Envoyer(M::BitmapLogo, [&](TCustomParametres& p) {
    TFluxSerialisable* flux = Create<TFluxSerialisable>();
    const QByteArray octets = FBitmapLogo.EnOctetsBMP();
    if (!octets.isEmpty()) flux->WriteBuffer(octets.constData(), octets.size());
    flux->SetPosition(0);
    TParametreObject* objet = CreerParametre<TParametreObject>(flux);
    objet->SetLibererValeur(true);
    p.push_back(objet);
  });
}

void TParametresIdentite::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  // The line (or font) and the value of commands 7 to 12, the line checked.
  auto ligne = [&](uint32_t AMax, uint32_t& ALigne) {
    ALigne = p.GetCardinal(cCleLigne);
    return DansLimites(AIdentifiantMethode, cCleLigne, ALigne, 1, AMax);
  };
  auto mot = [&](int32_t& AValeur) {
    AValeur = p.GetInteger(cCleValeur);
    return DansLimites(AIdentifiantMethode, cCleValeur, AValeur, 0, 0xFFFF);
  };
  uint32_t l = 0;
  int32_t v = 0;
  switch (AIdentifiantMethode) {
    case int32_t(M::AfficherLeLogo): SetInfosLogoAfficherLeLogo(p.GetBoolean(sansNom)); break;
    case int32_t(M::TailleR): SetInfosLogoTailleR(p.GetCardinal(sansNom)); break;
    case int32_t(M::TailleB): SetInfosLogoTailleB(p.GetCardinal(sansNom)); break;
    case int32_t(M::AfficherLeTexte): SetInfosLogoAfficherLeTexte(p.GetBoolean(sansNom)); break;
    case int32_t(M::Proportions): SetInfosLogoProportions(p.GetBoolean(sansNom)); break;
    case int32_t(M::AffichageADroite): SetInfosLogoAffichageADroite(p.GetBoolean(sansNom)); break;
    case int32_t(M::AffichageCadre): SetInfosLogoAffichageCadre(p.GetBoolean(sansNom)); break;
    case int32_t(M::Texte): {
      const QString texte = p.GetChaine(cCleValeur);
      if (ligne(cNombreLignesLogo, l)) SetInfosLogoTexte(l, texte);
      break;
    }
    case int32_t(M::AutorisationTexte): {
      const bool autorise = p.GetBoolean(cCleValeur);
      if (ligne(cNombreLignesLogo, l)) SetInfosLogoAutorisationTexte(l, autorise);
      break;
    }
    case int32_t(M::Police): {
      const QString police = p.GetChaine(cCleValeur);
      if (ligne(cNombrePolicesLogo, l)) SetInfosLogoPolice(l, police);
      break;
    }
    case int32_t(M::Height):
      if (ligne(cNombreLignesLogo, l) && mot(v)) SetInfosLogoHeight(l, uint16_t(v));
      break;
    case int32_t(M::Style):
      if (ligne(cNombreLignesLogo, l) && mot(v)) SetInfosLogoStyle(l, uint16_t(v));
      break;
    case int32_t(M::Couleur): {
      const int32_t couleur = p.GetInteger(cCleValeur);
      if (ligne(cNombreLignesLogo, l)) SetInfosLogoCouleur(l, couleur);
      break;
    }
    case int32_t(M::AlignementTexte): {
      const uint32_t a = p.GetCardinal(sansNom);
      if (DansLimites(AIdentifiantMethode, QStringLiteral("AlignementTexte"), a, 0, 2))
        SetInfosLogoAlignementTexte(TypeAlignementTexte(a));
      break;
    }
    case int32_t(M::BitmapLogo): {
      auto* objet = dynamic_cast<TParametreObject*>(p.GetParametre(sansNom));
      if (!objet) break;
      // The stream read with the command belongs to its parameter.
      objet->SetLibererValeur(true);
      auto* flux = dynamic_cast<TFluxSerialisable*>(objet->GetValeur());
      if (!flux) throw EExceptionLectureFichier(QStringLiteral("Image du logo illisible"));
      QByteArray octets(qsizetype(flux->Size()), Qt::Uninitialized);
      flux->SetPosition(0);
      if (!octets.isEmpty()) flux->ReadBuffer(octets.data(), octets.size());
      SetBitmapLogo(TImageLogo::DepuisOctetsBMP(octets));
      break;
    }
    default: break;
  }
}

// --- older files

namespace {

// A 15.x or 14.x header read into a record, applied only when whole.
struct TypeEnteteLogoAncien {
  TypeInfosLogo Infos;
  bool Complet = false;
};

QString TexteAnsi(const uint8_t* AOctets) {
  // A length byte beyond the 50 characters is cut to them: nothing of the
  // next field is read as text.
  const int longueur = std::min<int>(AOctets[0], 50);
  return TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(AOctets + 1), longueur);
}

TypeEnteteLogoAncien LireEnteteAvant15(IBinaryFormatter* AFormatter) {
  TypeEnteteLogoAncien r;
  uint8_t o[424];
  if (!Lu([&] { return AFormatter->ReadBuffer(o, int32_t(sizeof o)); })) return r;
  TypeInfosLogo& i = r.Infos;
  i.FAfficherLeLogo = o[0] != 0;
  i.FTailleR = GetLE<uint32_t>(o + 4);
  i.FTailleB = GetLE<uint32_t>(o + 8);
  i.FProportions = o[13] != 0;
  i.FAffichageADroite = o[14] != 0;
  i.FAffichageCadre = o[15] != 0;
  for (uint32_t l = 0; l < cNombreLignesLogo; ++l) {
    i.FTexte[l] = TexteAnsi(o + 16 + 51 * l);
    i.FAutorisationTexte[l] = o[271 + l] != 0;
    i.FHeight[l] = GetLE<uint16_t>(o + 378 + 2 * l);
    i.FStyle[l] = GetLE<uint16_t>(o + 388 + 2 * l);
    i.FCouleur[l] = int32_t(GetLE<uint32_t>(o + 400 + 4 * l));
  }
  for (uint32_t p = 0; p < cNombrePolicesLogo; ++p) i.FPolice[p] = TexteAnsi(o + 276 + 51 * p);
  if (o[420] > 2) return r;  // out of step
  i.FAlignementTexte = TypeAlignementTexte(o[420]);
  r.Complet = true;
  return r;
}

TypeEnteteLogoAncien LireEntete15(IBinaryFormatter* AFormatter) {
  TypeEnteteLogoAncien r;
  TypeInfosLogo& i = r.Infos;
  IFormatter* f = AFormatter;
  auto brut = [&](uint8_t* AOctets, int32_t ATaille) { return Lu([&] { return AFormatter->ReadBuffer(AOctets, ATaille); }); };
  if (!Lu([&] { return f->ReadBool(i.FAfficherLeLogo); }) || !Lu([&] { return f->ReadCardinal(i.FTailleR); }) ||
      !Lu([&] { return f->ReadCardinal(i.FTailleB); }) || !Lu([&] { return f->ReadBool(i.FProportions); }) ||
      !Lu([&] { return f->ReadBool(i.FAffichageADroite); }) || !Lu([&] { return f->ReadBool(i.FAffichageCadre); }))
    return r;
  for (QString& t : i.FTexte)
    if (!Lu([&] { return f->ReadString(t); })) return r;
  uint8_t autorisations[cNombreLignesLogo];
  if (!brut(autorisations, cNombreLignesLogo)) return r;
  for (uint32_t l = 0; l < cNombreLignesLogo; ++l) i.FAutorisationTexte[l] = autorisations[l] != 0;
  for (QString& p : i.FPolice)
    if (!Lu([&] { return f->ReadString(p); })) return r;
  uint8_t mots[10];
  if (!brut(mots, 10)) return r;
  for (uint32_t l = 0; l < cNombreLignesLogo; ++l) i.FHeight[l] = GetLE<uint16_t>(mots + 2 * l);
  if (!brut(mots, 10)) return r;
  for (uint32_t l = 0; l < cNombreLignesLogo; ++l) i.FStyle[l] = GetLE<uint16_t>(mots + 2 * l);
  uint8_t couleurs[20];
  if (!brut(couleurs, 20)) return r;
  for (uint32_t l = 0; l < cNombreLignesLogo; ++l) i.FCouleur[l] = int32_t(GetLE<uint32_t>(couleurs + 4 * l));
  uint8_t alignement = 0;
  if (!brut(&alignement, 1) || alignement > 2) return r;
  i.FAlignementTexte = TypeAlignementTexte(alignement);
  r.Complet = true;
  return r;
}

}  // namespace

bool TParametresIdentite::LireInfosLogoAvant1600(IFormatter* AFormatter, const TypeVersion& AVersion) {
  IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
  const TypeEnteteLogoAncien lu = TypeVersion::PlusAncienneQueNumeros(AVersion, 15, 0, 0, 0, 1)
                                      ? LireEnteteAvant15(binaire.get())
                                      : LireEntete15(binaire.get());
  if (lu.Complet) {
    const TypeInfosLogo& i = lu.Infos;
    SetInfosLogoAfficherLeLogo(i.FAfficherLeLogo);
    SetInfosLogoTailleR(i.FTailleR);
    SetInfosLogoTailleB(i.FTailleB);
    SetInfosLogoProportions(i.FProportions);
    SetInfosLogoAffichageADroite(i.FAffichageADroite);
    SetInfosLogoAffichageCadre(i.FAffichageCadre);
    for (uint32_t l = 1; l <= cNombreLignesLogo; ++l) {
      SetInfosLogoTexte(l, i.FTexte[l - 1]);
      SetInfosLogoHeight(l, i.FHeight[l - 1]);
      SetInfosLogoStyle(l, i.FStyle[l - 1]);
      SetInfosLogoCouleur(l, i.FCouleur[l - 1]);
      SetInfosLogoAutorisationTexte(l, i.FAutorisationTexte[l - 1]);
    }
    for (uint32_t p = 1; p <= cNombrePolicesLogo; ++p) SetInfosLogoPolice(p, i.FPolice[p - 1]);
    SetInfosLogoAlignementTexte(i.FAlignementTexte);
  }
  // Files of these versions do not hold it.
  SetInfosLogoAfficherLeTexte(true);
  return lu.Complet;
}

bool TParametresIdentite::LireBitmapLogoAvant1600(IFormatter* AFormatter) {
  IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
  uint8_t taille[4];
  if (!Lu([&] { return binaire->ReadBuffer(taille, 4); })) return false;
  const uint32_t n = GetLE<uint32_t>(taille);
  if (n == 0) return true;
  if (int64_t(n) > OctetsRestants(AFormatter)) return false;
  QByteArray octets(qsizetype(n), Qt::Uninitialized);
  if (!Lu([&] { return binaire->ReadBuffer(octets.data(), int32_t(n)); })) return false;
  SetBitmapLogo(TImageLogo::DepuisOctetsBMP(octets));
  return true;
}

}  // namespace kvo
