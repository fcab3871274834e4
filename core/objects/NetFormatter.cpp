#include "core/objects/NetFormatter.h"

#include <cstring>
#include <limits>

#include <QFileInfo>

#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/NetFichier.h"
#include "core/persistence/SqueletteNetFichier.h"
#include "core/rtl/Finally.h"

namespace kvo {

TFormatSerialisation TNetFormatter::FormatCommandes() { return TFSFichierCommandes::Instance(); }

namespace {

constexpr int OffsetNoms = 4, OffsetNumeros = 260;

[[noreturn]] void LeverEchecEcritureFichier() {
  throw EExceptionEcritureFichier(MessageRtl(TMessageRtl::ErreurEcritureFlux));
}

// The error carried by a persistence exception, else one with its text.
IPtr<IErreur> ErreurDe(const EExceptionNet& AException) {
  IPtr<IErreur> e = Supports<IErreur>(const_cast<EExceptionNet&>(AException).GetResultat());
  return e ? e : TErreur::Creer(AException.Message());
}

QString NomFichierUtilisateur(const QString& ANomFichier, uint8_t AGenre, uint32_t AIdent, const char* AExtension) {
  return Format("%s/%s/%.2x_%.8x.%s", {NomBaseSansExtension(ANomFichier), "UTILISATEURS", AGenre, AIdent, AExtension});
}

}  // namespace

QString NomBaseSansExtension(const QString& ANomFichier) {
  QFileInfo info(ANomFichier);
  QString nom = info.fileName();
  const int point = nom.lastIndexOf('.');
  if (point >= 0) nom.truncate(point);
  return info.path() + '/' + nom.trimmed();
}

QString MasqueFichiersUtilisateurs(const QString& ANomFichier) {
  return Format("%s/%s/*.*", {NomBaseSansExtension(ANomFichier), "UTILISATEURS"});
}

QString NomFichierInfosUtilisateur(const QString& ANomFichier, uint8_t AGenre, uint32_t AIdent) {
  return NomFichierUtilisateur(ANomFichier, AGenre, AIdent, "util");
}

QString NomFichierImpressionUtilisateur(const QString& ANomFichier, uint8_t AGenre, uint32_t AIdent) {
  return NomFichierUtilisateur(ANomFichier, AGenre, AIdent, "imp");
}

void EnteteNetFichierEnOctets(const TypeEnteteNetFichier& AEntete, uint8_t (&AOctets)[TailleEnteteNetFichier]) {
  std::memset(AOctets, 0, sizeof AOctets);
  PutLE<uint16_t>(AOctets, AEntete.Signature);
  AOctets[2] = AEntete.VersionFichier;
  AOctets[3] = AEntete.SousVersionFichier;
  const TypeNomApplication& nom = AEntete.VersionBase.NomApplication;
  AOctets[OffsetNoms] = nom.FLongueur;
  std::memcpy(AOctets + OffsetNoms + 1, nom.FCaracteres.data(), nom.FCaracteres.size());
  const TypeVersion& v = AEntete.VersionBase;
  PutLE<uint32_t>(AOctets + OffsetNumeros, v.NoVersion);
  PutLE<uint32_t>(AOctets + OffsetNumeros + 4, v.NoSousVersion);
  PutLE<uint32_t>(AOctets + OffsetNumeros + 8, v.NoRelease);
  PutLE<uint32_t>(AOctets + OffsetNumeros + 12, v.NoSousRelease);
}

TypeEnteteNetFichier EnteteNetFichierDepuisOctets(const uint8_t (&AOctets)[TailleEnteteNetFichier]) {
  TypeEnteteNetFichier e;
  e.Signature = GetLE<uint16_t>(AOctets);
  e.VersionFichier = AOctets[2];
  e.SousVersionFichier = AOctets[3];
  TypeNomApplication& nom = e.VersionBase.NomApplication;
  nom.FLongueur = AOctets[OffsetNoms];
  std::memcpy(nom.FCaracteres.data(), AOctets + OffsetNoms + 1, nom.FCaracteres.size());
  e.VersionBase.NoVersion = GetLE<uint32_t>(AOctets + OffsetNumeros);
  e.VersionBase.NoSousVersion = GetLE<uint32_t>(AOctets + OffsetNumeros + 4);
  e.VersionBase.NoRelease = GetLE<uint32_t>(AOctets + OffsetNumeros + 8);
  e.VersionBase.NoSousRelease = GetLE<uint32_t>(AOctets + OffsetNumeros + 12);
  return e;
}

TNetFormatter* TNetFormatter::CreateFromStream(TNetFormatterClass AClasse, IFormatter* AFormatter) {
  return AClasse->CreerDepuisStream(AFormatter->GetStream(), AFormatter->GetEncodage());
}

int32_t TNetFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  int32_t r = -1;
  SetWithExceptions(true);
  try {
    flux->SetPosition(0);
    uint8_t octets[TailleEnteteNetFichier];
    ReadBuffer(octets, TailleEnteteNetFichier);
    AVersion = EnteteNetFichierDepuisOctets(octets).VersionBase;
    r = 1;
  } catch (...) {
    // An unreadable header is what -1 reports.
    r = -1;
  }
  SetWithExceptions(false);
  flux->SetPosition(position);
  return r;
}

void TNetDatabaseFormatter::LeverErreurEntete() {
  throw EExceptionLectureStream(Format("LireEnteteFichier %s : Erreur chargement", {FNomFichier}));
}

int32_t TNetDatabaseFormatter::LireTailleSection(const QString& AMessage) {
  int32_t taille = 0;
  if (ReadLongInt(taille) < 0 || taille < 0 || taille > GetStream()->Restant()) throw EExceptionLectureStream(AMessage);
  return taille;
}

void TNetDatabaseFormatter::VerifierConsommation(int64_t ADebut, int32_t ATaille, const QString& AMessage) {
  if (GetStream()->Position() - ADebut != int64_t(ATaille)) throw EExceptionLectureStream(AMessage);
}

void TNetDatabaseFormatter::EcrireChaineMarqueur(const QString& AChaine) {
  if (WriteString(AChaine) < 0) LeverEchecEcritureFichier();
}

void TNetDatabaseFormatter::LireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNbNetDonneesLues = 0;
  uint8_t octets[TailleEnteteNetFichier];
  if (ReadBuffer(octets, TailleEnteteNetFichier) < 0) LeverErreurEntete();
  FEnteteNetFichier = EnteteNetFichierDepuisOctets(octets);
  if (Classe()->GestionEnteteNetBase() && ReadLongInt(FEnteteNetBase.NombreNetDonnees) < 0) LeverErreurEntete();
  if (FConstructeur)
    FConstructeur->GererEnteteFichier(FEnteteNetFichier, Classe()->GestionEnteteNetBase(), FEnteteNetBase);
  else if (FSurEnteteLu)
    FSurEnteteLu(FEnteteNetFichier);
  const int64_t debutMarqueur = GetStream()->Position();
  bool avecParametres = EstFichierParametres();
  if (FConstructeur && !avecParametres) {
    // A scan does not know the file's role: the marker tells.
    QString m;
    avecParametres = ReadString(m) >= 0 && m == "PARAM";
    GetStream()->SetPosition(debutMarqueur);
  }
  if (!avecParametres) return;
  QString marqueur;
  if (ReadString(marqueur) < 0 || marqueur != "PARAM") LeverErreurEntete();
  const QString message = Format("LireEnteteFichier %s : Erreur chargement", {FNomFichier});
  const int32_t taille = LireTailleSection(message);
  const int64_t debut = GetStream()->Position();
  if (FConstructeur)
    FConstructeur->GererParametresBase(this, uint64_t(debutMarqueur), uint64_t(debut - debutMarqueur), uint64_t(taille));
  else if (FLireParametres)
    AErreur = FLireParametres(this);
  else
    GetStream()->SetPosition(debut + taille);
  VerifierConsommation(debut, taille, message);
}

bool TNetDatabaseFormatter::NetDonneeSuivante() {
  const int64_t position = GetStream()->Position();
  QString marqueur;
  if (ReadString(marqueur) >= 0 && marqueur == "DATA") return true;
  GetStream()->SetPosition(position);
  if (Classe()->GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNbNetDonneesLues)
    throw EExceptionLectureStream(QString("Nombre de tables lues inférieur au nombre de tables écrites"));
  return false;
}

bool TNetDatabaseFormatter::CommandeSuivante() {
  const int64_t position = GetStream()->Position();
  QString marqueur;
  if (ReadString(marqueur) >= 0 && marqueur == "CMD") return true;
  GetStream()->SetPosition(position);
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TypeEnteteNetDonnee& AEntete, const TLectureNetDonnee& ALire,
                                          IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  AEntete = {};
  const int64_t positionTete = GetStream()->Position();
  const bool tete = ReadString(AEntete.NomDonnee) >= 0 && ReadString(AEntete.NomDeLaClasse) >= 0;
  const QString message = Format("Différence de taille écrite et lue de la netdonnee %s", {AEntete.NomDonnee});
  if (!tete) throw EExceptionLectureStream(message);
  const int32_t taille = LireTailleSection(message);
  const int64_t debut = GetStream()->Position();
  if (FConstructeur) {
    FConstructeur->GererNetDonnee(this, AEntete.NomDonnee, uint64_t(positionTete), uint64_t(debut - positionTete),
                                  uint64_t(taille));
    ++FNbNetDonneesLues;
    VerifierConsommation(debut, taille, message);
    return;
  }
  bool connue = false;
  try {
    connue = ALire && ALire(AEntete, this);
  } catch (const EExceptionDeserializationNetDonnee& e) {
    connue = true;
    AErreur = ErreurDe(e);
  }
  if (!connue) {
    GetStream()->SetPosition(debut + taille);
    AErreur = TErreur::Creer(Format("La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)",
                                    {AEntete.NomDonnee}));
  }
  ++FNbNetDonneesLues;
  VerifierConsommation(debut, taille, message);
}

void TNetDatabaseFormatter::LireCommande(const TEcritureSection& ALire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const QString message = Format("LireCommande %s : Erreur chargement", {FNomFichier});
  const int64_t positionTaille = GetStream()->Position();
  const int32_t taille = LireTailleSection(message);
  const int64_t debut = GetStream()->Position();
  if (FConstructeur)
    FConstructeur->GererCommande(this, uint64_t(positionTaille), 4, uint64_t(taille));
  else if (ALire)
    ALire(this);
  else
    GetStream()->SetPosition(debut + taille);
  VerifierConsommation(debut, taille, message);
}

int64_t TNetDatabaseFormatter::ReserverTaille() {
  const int64_t position = GetStream()->Position();
  if (WriteLongInt(0) < 0) LeverEchecEcritureFichier();
  return position;
}

void TNetDatabaseFormatter::EcrireTailleReservee(int64_t APosition) {
  TStream* flux = GetStream();
  const int64_t fin = flux->Position();
  const int64_t taille = fin - APosition - 4;
  if (taille < 0 || taille > std::numeric_limits<int32_t>::max()) LeverEchecEcritureFichier();
  if (flux->Seek(APosition, TSeekOrigin::soBeginning) != APosition) LeverEchecEcritureFichier();
  if (WriteLongInt(int32_t(taille)) < 0) LeverEchecEcritureFichier();
  flux->SetPosition(fin);
}

void TNetDatabaseFormatter::EcrireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FEnteteNetFichier = {};
  FEnteteNetFichier.Signature = Classe()->GetSignature();
  FEnteteNetFichier.VersionFichier = 1;
  FEnteteNetFichier.SousVersionFichier = 0;
  FEnteteNetFichier.VersionBase = FVersionEcriture;
  uint8_t octets[TailleEnteteNetFichier];
  EnteteNetFichierEnOctets(FEnteteNetFichier, octets);
  if (WriteBuffer(octets, TailleEnteteNetFichier) < 0) LeverEchecEcritureFichier();
  if (Classe()->GestionEnteteNetBase()) {
    FEnteteNetBase.NombreNetDonnees = FNombreNetDonneesAEcrire;
    if (WriteLongInt(FEnteteNetBase.NombreNetDonnees) < 0) LeverEchecEcritureFichier();
  }
  if (!EstFichierParametres()) return;
  EcrireChaineMarqueur("PARAM");
  const int64_t taille = ReserverTaille();
  try {
    if (FEcrireParametres) AErreur = FEcrireParametres(this);
  } catch (...) {
    EcrireTailleReservee(taille);
    throw;
  }
  EcrireTailleReservee(taille);
}

void TNetDatabaseFormatter::EcrireNetDonnee(const QString& ANomDonnee, const QString& ANomDeLaClasse,
                                            const TEcritureSection& AEcrire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EcrireChaineMarqueur("DATA");
  EcrireChaineMarqueur(ANomDonnee);
  EcrireChaineMarqueur(ANomDeLaClasse);
  const int64_t taille = ReserverTaille();
  try {
    if (AEcrire) AEcrire(this);
  } catch (const EExceptionSerializationNetDonnee& e) {
    AErreur = ErreurDe(e);
  } catch (...) {
    EcrireTailleReservee(taille);
    throw;
  }
  EcrireTailleReservee(taille);
}

void TNetDatabaseFormatter::EcrireCommande(const TEcritureSection& AEcrire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    GetStream()->Seek(0, TSeekOrigin::soEnd);
    EcrireChaineMarqueur("CMD");
    const int64_t taille = ReserverTaille();
    if (AEcrire) AEcrire(this);
    EcrireTailleReservee(taille);
  } catch (const Exception& e) {
    throw EExceptionEcritureCommande(e.Message());
  } catch (...) {
    throw EExceptionEcritureCommande(MessageRtl(TMessageRtl::ErreurEcritureFlux));
  }
}

TSqueletteNetFichier* TNetDatabaseFormatter::CreerSquelette() {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  Owned<TSqueletteNetFichier> squelette(Create<TSqueletteNetFichier>());
  Owned<TConstructeurSquelette> constructeur(Create<TConstructeurSquelette>(squelette.get()));
  TConstructeurSquelette* precedent = FConstructeur;
  FConstructeur = constructeur.get();
  auto fin = Finally([&] {
    FConstructeur = precedent;
    flux->SetPosition(position);
  });
  flux->SetPosition(0);
  IPtr<IErreur> erreur;
  LireEnteteFichier(erreur);
  TypeEnteteNetDonnee entete;
  for (;;) {
    constructeur->FPositionSignature = uint64_t(flux->Position());
    if (!NetDonneeSuivante()) break;
    LireNetDonnee(entete, {}, erreur);
  }
  for (;;) {
    constructeur->FPositionSignature = uint64_t(flux->Position());
    if (!CommandeSuivante()) break;
    LireCommande({}, erreur);
  }
  return squelette.release();
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* AFormatter,
                                                  const QStringList& ANomsExclus) {
  TStream* source = GetStream();
  TStream* cible = AFormatter->GetStream();
  const int64_t position = source->Position();
  auto fin = Finally([&] { source->SetPosition(position); });
  auto exclu = [&](const TElementSquelette* e) {
    return e->Genre() == TypeGenreElementSquelette::GES_NetDonnee && ANomsExclus.contains(e->Nom(), Qt::CaseSensitive);
  };
  uint8_t octets[TailleEnteteNetFichier];
  EnteteNetFichierEnOctets(ASquelette->FEnteteNetFichier, octets);
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  const int32_t ecrits = binaire ? binaire->WriteBuffer(octets, TailleEnteteNetFichier)
                                 : int32_t(cible->Write(octets, TailleEnteteNetFichier));
  if (ecrits != TailleEnteteNetFichier) LeverEchecEcritureFichier();
  if (ASquelette->FGestionEnteteNetBase) {
    // The units actually copied: a name given that the file does not hold
    // must not lower the count.
    int32_t retires = 0;
    for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i)
      if (exclu(ASquelette->GetElement(i))) ++retires;
    if (AFormatter->WriteLongInt(ASquelette->FEnteteNetBase.NombreNetDonnees - retires) < 0) LeverEchecEcritureFichier();
  }
  for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i) {
    const TElementSquelette* e = ASquelette->GetElement(i);
    if (exclu(e) || e->Taille() == 0) continue;
    source->SetPosition(int64_t(e->Debut()));
    cible->CopyFrom(*source, int64_t(e->Taille()));
  }
}

int32_t TNetDatabaseFormatter::LireTailleParametres() {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  int32_t taille = 0;
  SetWithExceptions(true);
  try {
    flux->SetPosition(Classe()->GestionEnteteNetBase() ? TailleEnteteNetFichier + 4 : TailleEnteteNetFichier);
    QString marqueur;
    ReadString(marqueur);
    if (marqueur == "PARAM") ReadLongInt(taille);
  } catch (...) {
    // No readable settings section: 0 says so.
    taille = 0;
  }
  SetWithExceptions(false);
  flux->SetPosition(position);
  return taille;
}

TNetFormatterClass TListeNetFormatterClass::GetNetFormatterLecture(TNetFichier* ANetFichier) {
  if (!ANetFichier || !ANetFichier->Fichier()) return nullptr;
  return ChercherNetFormatterLecture(ANetFichier->Fichier()->Formatter(), ANetFichier->Suffixe());
}

void TListeNetFormatterClass::AfterConstruction() {
  inherited::AfterConstruction();
  RemplirListeFormatters();
}

TNetFormatterClass TListeNetFormatterClass::ChercherNetFormatterLecture(IFormatter* AFormatter,
                                                                       const QString& ASuffixe) {
  uint16_t signature = 0;
  TStream* flux = AFormatter->GetStream();
  if (flux && flux->Size() >= 2) {
    const int64_t position = flux->Position();
    uint8_t octets[2];
    flux->SetPosition(0);
    if (flux->Read(octets, 2) == 2) signature = GetLE<uint16_t>(octets);
    flux->SetPosition(position);
  }
  for (TNetFormatterClass c : FNetFormattersClassLecture)
    if (c->EstConcerneEnLecture(signature, ASuffixe, AFormatter)) return c;
  return nullptr;
}

int32_t TListeNetFormatterClass::InfosVersionFormatter(IFormatter* AFormatter, const QString& ASuffixe,
                                                       TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                                       TypeProduitVarnholt& AProduit) {
  AVersion = {};
  AClasse = ChercherNetFormatterLecture(AFormatter, ASuffixe);
  if (!AClasse) return -1;
  TStream* flux = AFormatter->GetStream();
  const int64_t position = flux->Position();
  Owned<TNetFormatter> f(TNetFormatter::CreateFromStream(AClasse, AFormatter));
  const int32_t r = f->InfosVersionFichier(AVersion, AProduit);
  flux->SetPosition(position);
  return r;
}

int32_t TListeNetFormatterClass::InfosVersionNomFichier(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                                        TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AVersion = {};
  AClasse = nullptr;
  QFileInfo info(ANomFichier);
  if (!info.exists()) return -3;
  try {
    Owned<TFichierVerrouille> fichier(Create<TFichierVerrouille>(ANomFichier));
    if (!fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureSeule)) return -2;
    Owned<THandleStream> flux(Create<THandleStream>(fichier->Handle()));
    Owned<TBinaryFormatter> formatter(Create<TBinaryFormatter>(flux.get()));
    const QString suffixe = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return InfosVersionFormatter(formatter.get(), suffixe, AClasse, AVersion, AProduit);
  } catch (...) {
    // Whatever stops the analysis is reported as unreadable.
    return -2;
  }
}

}  // namespace kvo
