#pragma once
// The base-file formatter classes of timetable bases, one per file version.
//
//   version  signature  layout                               strings
//   < 10     0xFFFF     recognised only: u16 version numbers  ANSI (cp1252)
//   10       0xBDED     its own layout (section sizes first)  ANSI
//   14       0x0D0B     current layout without the count      ANSI, older commands format
//   15       0x0D0C     current layout                        ANSI
//   16       0x1045     current layout, the only writer       UTF-8
//
// Versions 10 to 16 map the names of data units renamed since (see
// TraduireNomNetDonneeKVO) before the base looks them up.
#include <array>
#include <functional>
#include <span>

#include "core/objects/NetFormatter.h"

namespace kvo {

// A data unit renamed since an older version: its name in the file, its
// current name.
struct TypeRenommageNetDonnee {
  const char* NomFichier;
  const char* NomActuel;
};

// The renames of the timetable data units, applied to files written before 15.0.99.
std::span<const TypeRenommageNetDonnee> RenommagesNetDonneesKVO();
// The current name of a data unit read as ANom in a file of AVersionLue:
// looked up without regard to case in ARenommages when the file is older than
// 15.0.99 (first three numbers), else ANom unchanged; "EXAMENTAVLAIRE" is
// "EXAMENSCOLAIRE" in files of any version.
QString TraduireNomNetDonneeKVO(const QString& ANom, const TypeVersion& AVersionLue,
                                std::span<const TypeRenommageNetDonnee> ARenommages = RenommagesNetDonneesKVO());

// Common parent of the version-14, 15 and 16 formatters.
class TCustomNetDataBaseFormatterKVO : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TCustomNetDataBaseFormatterKVO, TNetDatabaseFormatter)

 public:
  void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionLue, QString& ANouveauNom) override {
    ANouveauNom = TraduireNomNetDonneeKVO(ANom, AVersionLue);
  }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_KVO; }

 protected:
  ~TCustomNetDataBaseFormatterKVO() override = default;
};

// The writer of timetable bases.
class TWinFormatterKVO16 : public TCustomNetDataBaseFormatterKVO {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVO16, TCustomNetDataBaseFormatterKVO)

 public:
  static uint16_t Signature() { return 0x1045; }

 protected:
  ~TWinFormatterKVO16() override = default;
};

class TWinFormatterKVO15 : public TCustomNetDataBaseFormatterKVO {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVO15, TCustomNetDataBaseFormatterKVO)

 public:
  static uint16_t Signature() { return 0x0D0C; }
  static TEncodage EncodageFichier() { return TEncodage::ANSI(); }

 protected:
  ~TWinFormatterKVO15() override = default;
};

// No count after the header; its commands are read with the older format.
class TWinFormatterKVO14 : public TCustomNetDataBaseFormatterKVO {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVO14, TCustomNetDataBaseFormatterKVO)

 public:
  static uint16_t Signature() { return 0x0D0B; }
  static TEncodage EncodageFichier() { return TEncodage::ANSI(); }
  static bool AvecEnteteNetBase() { return false; }
  static TFormatSerialisation FormatCommandes();

 protected:
  ~TWinFormatterKVO14() override = default;
};

// Version-10 files (little-endian, natural alignment):
//
//   0    TypeTaillesEntetes (20): u16 0xBDED, 2 padding, i32 TailleEnteteBase
//        (272 to 276), i32 TailleParametresBase, i32 TailleEnteteTable,
//        i32 TailleEntetePage (the last two unused: 208 and 8)
//   20   TypeEnteteBase (TailleEnteteBase): the writing version (272), u32
//        NombreTables
//        the settings block (TailleParametresBase)
//        NombreTables - 1 table headers (208): name (length byte + 131
//        bytes), u32 record size (unused), i32 first page, i32 last page
//        (unused), 16 x u32 (the first: the table's ident counter)
//   page i32 length (header included), i32 next page (0 or less: none),
//        then records of the table's record size up to the page's end
//
// Pages are reached by their absolute positions; the reader follows each
// table's chain strictly: a page already visited (or over one), beyond the
// file, shorter than its header or running past the file's end, or records
// that overrun the page, stop the reading with "LireDonnee : Erreur lecture
// de l'entête".
struct TypeTaillesEntetes {
  static constexpr int32_t cTaille = 20;
  uint16_t Signature = 0;
  int32_t TailleEnteteBase = 0;
  int32_t TailleParametresBase = 0;
  int32_t TailleEnteteTable = 0;
  int32_t TailleEntetePage = 0;
  static TypeTaillesEntetes Decoder(const uint8_t* AOctets);
};

struct TypeEnteteBase {
  static constexpr int32_t cTaille = 276;
  static constexpr int32_t cTailleMinimale = 272;  // the version alone
  TypeVersion Version;
  uint32_t NombreTables = 0;
  static TypeEnteteBase Decoder(const uint8_t* AOctets);
};

struct TypeEnteteTable {
  static constexpr int32_t cTaille = 208;
  static constexpr int32_t cCapaciteNom = 131;
  QString NomTable;
  uint32_t TailleArticle = 0;
  int32_t PremierePage = 0;
  int32_t DernierePage = 0;
  std::array<uint32_t, 16> InfosEntete{};
  static TypeEnteteTable Decoder(const uint8_t* AOctets);
};

class TWinFormatterKVO10 : public TNetFormatter {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVO10, TNetFormatter)

 public:
  static constexpr int32_t TailleTaillesEntetes = TypeTaillesEntetes::cTaille;
  static constexpr int32_t TailleEntetePage = 8;

  // The version of the base header at offset 20.
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) override;
  void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionLue, QString& ANouveauNom) override {
    ANouveauNom = TraduireNomNetDonneeKVO(ANom, AVersionLue);
  }

  // The two headers, the base's version, its settings; then the position
  // of the first table header. A short or inconsistent header answers
  // "LireEnteteFichier %s : Erreur chargement"; the settings' error is
  // answered as it is. Either way no table follows.
  void LireEnteteFichier(IPtr<IErreur>& AErreur) override;
  // Counts the tables: a file announcing N tables holds N - 1 headers.
  bool NetDonneeSuivante() override;
  // One table header, then the table's pages when the base knows a stored
  // table of that name (EExceptionLectureStream when out of step).
  TCustomNetDonnee* LireNetDonneeSuivante(IPtr<IErreur>& AErreur) override;

  const TypeTaillesEntetes& Tailles() const { return FTailles; }
  const TypeEnteteBase& EnteteBase() const { return FEnteteBase; }
  const TypeEnteteTable& EnteteTable() const { return FEnteteTable; }

  static uint16_t Signature() { return 0xBDED; }
  static bool EstConcerne(TNetFormatterClass, uint16_t ASignature, const QString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TEncodage EncodageFichier() { return TEncodage::ANSI(); }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_KVO; }
  static bool AvecEnteteNetBase() { return false; }

 protected:
  ~TWinFormatterKVO10() override = default;

 private:
  [[noreturn]] static void LeverErreurEntete();
  // The records of the chain of pages from APremiere, each to AArticle.
  void LirePages(int32_t APremiere, int32_t ATailleArticle, const std::function<void(const QByteArray&, int64_t)>& AArticle);

  TypeTaillesEntetes FTailles;
  TypeEnteteBase FEnteteBase;
  uint32_t FTableEnCours = 0;
  TypeEnteteTable FEnteteTable;
  bool FEnteteLu = false;
};

// Files older than version 10 are only recognised, so that their version can
// be shown: after the signature, four u16 (offsets 2, 4, 6, 8) give the
// version, sub-version, release and sub-release; no application name.
class TWinFormatterKVOAvant10 : public TNetFormatter {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVOAvant10, TNetFormatter)

 public:
  static constexpr int32_t TailleEntete = 10;

  // -1, version zero, when the 10 bytes are not all there.
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) override;

  static uint16_t Signature() { return 0xFFFF; }
  static bool EstConcerne(TNetFormatterClass, uint16_t ASignature, const QString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TEncodage EncodageFichier() { return TEncodage::ANSI(); }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_KVO; }
  static bool AvecEnteteNetBase() { return false; }

 protected:
  ~TWinFormatterKVOAvant10() override = default;
};

// Declares the formatter classes in the meta-information.
void InitialiserModule_WinFormatterKVO();

}  // namespace kvo
