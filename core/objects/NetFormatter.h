#pragma once
// The base-file formatters: a binary formatter that also knows the layout of
// a whole base file. One class per layout and version, chosen on reading by
// the file's first two bytes (its signature), the newest on writing.
//
//   0    u16  signature of the writer class
//   2    u8   1, u8 0 (file version and sub-version)
//   4    272  the writing version: name (length byte + 255 bytes), 4 x u32
//   276  i32  number of "DATA" sections (when the class keeps the count)
//   280  str "PARAM", i32 P, P bytes of settings (settings file only)
//        then per data unit: str "DATA", str name, str class, i32 S, S bytes
//        then appended commands: str "CMD", i32 C, C bytes
//
// str = i32 byte count + the bytes in the file's encoding. Each size is
// written as 0 first and back-patched; a reader must consume exactly that
// many bytes, and a size that is negative or beyond the bytes left stops it
// before anything is read or allocated.
//
// The base objects that own the content of a file drive the formatter through
// the callbacks given to it:
//
//   Owned<TWinFormatter> f(Create<TWinFormatter>(flux));   // a TNetDatabaseFormatter class
//   f->SetFichier("ecole.kvo", version, 2);
//   f->SetParametres(ecrireParametres, lireParametres);     // the settings file only
//   f->EcrireEnteteFichier(erreur);
//   f->EcrireNetDonnee("Salles", "TNETSALLES", ecrireSalles, erreur);
#include <cstddef>
#include <functional>
#include <vector>

#include <QStringList>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Resultat.h"
#include "core/objects/Type_ProduitVarnholt.h"
#include "core/objects/Version.h"

namespace kvo {

class TCustomNetDonnee;
class TNetFichier;
class TSqueletteNetFichier;
class TConstructeurSquelette;

struct TypeEnteteNetFichier {
  uint16_t Signature = 0;
  uint8_t VersionFichier = 0;
  uint8_t SousVersionFichier = 0;
  TypeVersion VersionBase;
};
static_assert(sizeof(TypeEnteteNetFichier) == 276 && offsetof(TypeEnteteNetFichier, VersionBase) == 4);
constexpr int32_t TailleEnteteNetFichier = 276;

struct TypeEnteteNetBase {
  int32_t NombreNetDonnees = 0;
};

struct TypeEnteteNetDonnee {
  QString NomDonnee;
  QString NomDeLaClasse;
};

// The 276 bytes of a header, field by field, little-endian.
void EnteteNetFichierEnOctets(const TypeEnteteNetFichier& AEntete, uint8_t (&AOctets)[TailleEnteteNetFichier]);
TypeEnteteNetFichier EnteteNetFichierDepuisOctets(const uint8_t (&AOctets)[TailleEnteteNetFichier]);

// The side files of a base, from the folder of its file joined to the file
// name without extension, trimmed of blanks: "<that>/UTILISATEURS/01_0000002A.util".
QString NomBaseSansExtension(const QString& ANomFichier);
QString MasqueFichiersUtilisateurs(const QString& ANomFichier);
QString NomFichierInfosUtilisateur(const QString& ANomFichier, uint8_t AGenre, uint32_t AIdent);
QString NomFichierImpressionUtilisateur(const QString& ANomFichier, uint8_t AGenre, uint32_t AIdent);

class TNetFormatter;

// The class operations of the base-file formatters.
class TClasseNetFormatter : public TClassInfo {
 public:
  using TClassInfo::TClassInfo;
  virtual TEncodage GetEncodageFichier() const = 0;
  virtual bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter) const = 0;
  virtual TypeProduitVarnholt GetProduitVarnholt() const = 0;
  virtual uint16_t GetSignature() const = 0;
  // True: the count of "DATA" sections follows the header.
  virtual bool GestionEnteteNetBase() const = 0;
  // The serialisation format of the commands appended to the file.
  virtual TFormatSerialisation GetFormatCommandes() const = 0;
  // A formatter of this class over AStream (not owned), exceptions off.
  virtual TNetFormatter* CreerDepuisStream(TStream* AStream, TEncodage AEncodage) const = 0;
};
using TNetFormatterClass = const TClasseNetFormatter*;

// Forwards the class operations to T's static functions (inherited from the
// nearest class that declares them).
template <class T>
class TMetaClasseNetFormatter : public TClasseNetFormatter {
 public:
  using TClasseNetFormatter::TClasseNetFormatter;
  TEncodage GetEncodageFichier() const override { return T::EncodageFichier(); }
  bool EstConcerneEnLecture(uint16_t ASignature, const QString& ASuffixe, IFormatter* AFormatter) const override {
    return T::EstConcerne(this, ASignature, ASuffixe, AFormatter);
  }
  TypeProduitVarnholt GetProduitVarnholt() const override { return T::ProduitVarnholt(); }
  uint16_t GetSignature() const override { return T::Signature(); }
  bool GestionEnteteNetBase() const override { return T::AvecEnteteNetBase(); }
  TFormatSerialisation GetFormatCommandes() const override { return T::FormatCommandes(); }
  TNetFormatter* CreerDepuisStream(TStream* AStream, TEncodage AEncodage) const override;
};

// Declares a base-file formatter class: its metaclass, and its constructor
// over a stream (not owned, exceptions off, the class's encoding by default).
#define KVO_CLASS_NET_FORMATTER(Name, Parent)                                                           \
  KVO_CLASS_META(Name, Parent, ::kvo::TMetaClasseNetFormatter<Name>)                                    \
                                                                                                        \
 public:                                                                                                \
  explicit Name(::kvo::TStream* AStream, ::kvo::TEncodage AEncodage = Name::EncodageFichier())        \
      : Parent(AStream, AEncodage) {}                                                                   \
                                                                                                        \
 private:

class TNetFormatter : public TBinaryFormatter {
  KVO_CLASS_META(TNetFormatter, TBinaryFormatter, TMetaClasseNetFormatter<TNetFormatter>)

 public:
  explicit TNetFormatter(TStream* AStream, TEncodage AEncodage = TEncodage::UTF8())
      : TBinaryFormatter(AStream, false, false, AEncodage) {}
  TNetFormatterClass Classe() const { return static_cast<TNetFormatterClass>(&ClassType()); }
  // A formatter of this class over the stream of AFormatter, with its encoding.
  static TNetFormatter* CreateFromStream(TNetFormatterClass AClasse, IFormatter* AFormatter);

  // Name of the file, for the messages.
  const QString& NomFichier() const { return FNomFichier; }
  void SetNomFichier(const QString& ANom) { FNomFichier = ANom; }

  // Reading: LireEnteteFichier once, then the sections while their test
  // answers true. The base class reads and writes nothing.
  virtual void LireEnteteFichier(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual bool NetDonneeSuivante() { return false; }
  virtual bool CommandeSuivante() { return false; }
  virtual void EcrireEnteteFichier(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionLue, QString& ANouveauNom) {
    (void)AVersionLue;
    ANouveauNom = ANom;
  }
  // 1 and the header's version; -1 when the header cannot be read. Never
  // raises; the position is kept.
  virtual int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit);

  // What the base gives a reader whose file is not made of sections (see
  // TNetDatabaseFormatter): the version of the header as soon as it is
  // read, the reading of its settings, and the stored unit of a name (nil
  // when the base no longer knows it).
  struct TAppelsBase {
    std::function<void(const TypeVersion&)> VersionLue;
    std::function<IPtr<IErreur>(IFormatter*)> LireParametres;
    std::function<TCustomNetDonnee*(const QString&)> NetDonnee;
  };
  void SetAppelsBase(TAppelsBase AAppels) { FAppelsBase = std::move(AAppels); }
  // Such a reader reads each unit itself, once NetDonneeSuivante answered
  // true: the unit read, nil when it was skipped. Nothing here.
  virtual TCustomNetDonnee* LireNetDonneeSuivante(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    return nullptr;
  }
  virtual int32_t GetTailleEnteteFichier() { return 0; }

  static TEncodage EncodageFichier() { return TEncodage::UTF8(); }
  static bool EstConcerne(TNetFormatterClass, uint16_t, const QString&, IFormatter*) { return false; }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_NONASSIGNE; }
  static uint16_t Signature() { return 0; }
  static bool AvecEnteteNetBase() { return true; }
  // The current commands format.
  static TFormatSerialisation FormatCommandes();

 protected:
  ~TNetFormatter() override = default;

  QString FNomFichier;
  TAppelsBase FAppelsBase;
};

// The current layout.
class TNetDatabaseFormatter : public TNetFormatter {
  KVO_CLASS_NET_FORMATTER(TNetDatabaseFormatter, TNetFormatter)

 public:
  // Writes the settings content; reads it back. Both answer their error.
  using TTraitementParametres = std::function<IPtr<IErreur>(TNetDatabaseFormatter*)>;
  // Writes a section's content.
  using TEcritureSection = std::function<void(IFormatter*)>;
  // Reads a data unit's content; false when the base no longer knows it (its
  // bytes are then skipped).
  using TLectureNetDonnee = std::function<bool(const TypeEnteteNetDonnee&, IFormatter*)>;

  // What the header written holds.
  void SetFichier(const QString& ANomFichier, const TypeVersion& AVersionEcriture, int32_t ANombreNetDonnees) {
    FNomFichier = ANomFichier;
    FVersionEcriture = AVersionEcriture;
    FNombreNetDonneesAEcrire = ANombreNetDonnees;
  }
  // Makes the file the settings file: it has the "PARAM" section.
  void SetParametres(TTraitementParametres AEcrire, TTraitementParametres ALire) {
    FEcrireParametres = std::move(AEcrire);
    FLireParametres = std::move(ALire);
  }
  bool EstFichierParametres() const { return bool(FEcrireParametres) || bool(FLireParametres); }
  // Called with the header as soon as it is read (not while scanning), before the settings.
  void SetSurEnteteLu(std::function<void(const TypeEnteteNetFichier&)> ASurEnteteLu) {
    FSurEnteteLu = std::move(ASurEnteteLu);
  }
  // The base's writing version, as given by SetFichier.
  const TypeVersion& VersionEcriture() const { return FVersionEcriture; }

  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }
  int32_t NbNetDonneesLues() const { return FNbNetDonneesLues; }

  void LireEnteteFichier(IPtr<IErreur>& AErreur) override;
  bool NetDonneeSuivante() override;
  bool CommandeSuivante() override;
  void EcrireEnteteFichier(IPtr<IErreur>& AErreur) override;
  int32_t GetTailleEnteteFichier() override { return TailleEnteteNetFichier; }

  void LireNetDonnee(TypeEnteteNetDonnee& AEntete, const TLectureNetDonnee& ALire, IPtr<IErreur>& AErreur);
  // ALire reads the command object.
  void LireCommande(const TEcritureSection& ALire, IPtr<IErreur>& AErreur);
  void EcrireNetDonnee(const QString& ANomDonnee, const QString& ANomDeLaClasse, const TEcritureSection& AEcrire,
                       IPtr<IErreur>& AErreur);
  // Appended at the end of the stream; any failure raises EExceptionEcritureCommande.
  void EcrireCommande(const TEcritureSection& AEcrire, IPtr<IErreur>& AErreur);

  // A 4-byte placeholder at the position answered, later back-patched with
  // the number of bytes that follow it.
  int64_t ReserverTaille();
  void EcrireTailleReservee(int64_t APosition);

  // Scanning: while a builder is set, the reading operations hand it each
  // element and skip the contents instead of reading them (the callbacks
  // are not called). Not owned; nil stops it.
  void SetConstructeurSquelette(TConstructeurSquelette* AConstructeur) { FConstructeur = AConstructeur; }
  // The table of contents of the whole stream (the caller owns it); the
  // position is kept. Raises what the scan raises.
  TSqueletteNetFichier* CreerSquelette();
  // Copies this stream into AFormatter's, leaving out the data units named
  // in ANomsExclus (exact names): the header, then the count of the units
  // actually copied, then every other element's bytes. The position is kept.
  void EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* AFormatter,
                             const QStringList& ANomsExclus);
  // The byte size of the settings section, 0 when the stream has none (or
  // anything cannot be read). The position is kept.
  int32_t LireTailleParametres();

  static bool EstConcerne(TNetFormatterClass AClasse, uint16_t ASignature, const QString&, IFormatter*) {
    return ASignature == AClasse->GetSignature();
  }

 protected:
  ~TNetDatabaseFormatter() override = default;

 private:
  // A size read back: refused when negative or beyond the bytes left.
  int32_t LireTailleSection(const QString& AMessage);
  void VerifierConsommation(int64_t ADebut, int32_t ATaille, const QString& AMessage);
  [[noreturn]] void LeverErreurEntete();
  void EcrireChaineMarqueur(const QString& AChaine);

  TypeEnteteNetFichier FEnteteNetFichier;
  TypeEnteteNetBase FEnteteNetBase;
  int32_t FNbNetDonneesLues = 0;
  TypeVersion FVersionEcriture;
  int32_t FNombreNetDonneesAEcrire = 0;
  TTraitementParametres FEcrireParametres, FLireParametres;
  TConstructeurSquelette* FConstructeur = nullptr;  // not owned
  std::function<void(const TypeEnteteNetFichier&)> FSurEnteteLu;
};

template <class T>
TNetFormatter* TMetaClasseNetFormatter<T>::CreerDepuisStream(TStream* AStream, TEncodage AEncodage) const {
  return Create<T>(AStream, AEncodage);
}

// The formatter classes able to read or write the files of one product.
KVO_INTERFACE(IListeNetFormatterClass, IInterface, "{C3A1F0D2-7B5E-4E19-8F6A-2D4B9E0C7A13}")
  virtual TNetFormatterClass GetNetFormatterEcriture() = 0;
  // The reader of the file's open image, by its suffix; nil for none (or
  // when the file is not open).
  virtual TNetFormatterClass GetNetFormatterLecture(TNetFichier* ANetFichier) = 0;
  // The signature is 0 unless the stream holds 2 bytes; the first reader
  // that accepts it, nil for none. The position is kept.
  virtual TNetFormatterClass ChercherNetFormatterLecture(IFormatter* AFormatter, const QString& ASuffixe) = 0;
  // 1 with the header's version, -1 without a reader or with an unreadable
  // header. The position is kept.
  virtual int32_t InfosVersionFormatter(IFormatter* AFormatter, const QString& ASuffixe, TNetFormatterClass& AClasse,
                                        TypeVersion& AVersion, TypeProduitVarnholt& AProduit) = 0;
  // As InfosVersionFormatter on a file opened read-only; -3 when it is
  // missing, -2 when it cannot be opened or read.
  virtual int32_t InfosVersionNomFichier(const QString& ANomFichier, TNetFormatterClass& AClasse,
                                         TypeVersion& AVersion, TypeProduitVarnholt& AProduit) = 0;
};

// The reader and writer classes of one product. Detached: freed by its last
// release. RemplirListeFormatters fills both once, at creation.
class TListeNetFormatterClass : public TObjetInterfacable, public IListeNetFormatterClass {
  KVO_CLASS(TListeNetFormatterClass, TObjetInterfacable)
  KVO_IMPLEMENTS(IListeNetFormatterClass)

 public:
  TListeNetFormatterClass() : TObjetInterfacable(true) {}
  void AfterConstruction() override;

  TNetFormatterClass GetNetFormatterEcriture() override { return FNetFormatterEcriture; }
  TNetFormatterClass GetNetFormatterLecture(TNetFichier* ANetFichier) override;
  const std::vector<TNetFormatterClass>& NetFormattersClassLecture() const { return FNetFormattersClassLecture; }
  TNetFormatterClass ChercherNetFormatterLecture(IFormatter* AFormatter, const QString& ASuffixe) override;
  int32_t InfosVersionFormatter(IFormatter* AFormatter, const QString& ASuffixe, TNetFormatterClass& AClasse,
                                TypeVersion& AVersion, TypeProduitVarnholt& AProduit) override;
  int32_t InfosVersionNomFichier(const QString& ANomFichier, TNetFormatterClass& AClasse, TypeVersion& AVersion,
                                 TypeProduitVarnholt& AProduit) override;

 protected:
  ~TListeNetFormatterClass() override = default;
  virtual void RemplirListeFormatters() = 0;

  TNetFormatterClass FNetFormatterEcriture = nullptr;
  std::vector<TNetFormatterClass> FNetFormattersClassLecture;
};

}  // namespace kvo
