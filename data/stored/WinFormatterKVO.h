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

// Version-10 files: 20 bytes of section sizes (signature, padding, four
// Integers), then the 276-byte base header (the writing version, 272 bytes,
// and the table count).
class TWinFormatterKVO10 : public TNetFormatter {
  KVO_CLASS_NET_FORMATTER(TWinFormatterKVO10, TNetFormatter)

 public:
  static constexpr int32_t TailleTaillesEntetes = 20;

  // The version of the base header at offset 20.
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) override;
  void TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersionLue, QString& ANouveauNom) override {
    ANouveauNom = TraduireNomNetDonneeKVO(ANom, AVersionLue);
  }

  static uint16_t Signature() { return 0xBDED; }
  static bool EstConcerne(TNetFormatterClass, uint16_t ASignature, const QString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TEncodage EncodageFichier() { return TEncodage::ANSI(); }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_KVO; }
  static bool AvecEnteteNetBase() { return false; }

 protected:
  ~TWinFormatterKVO10() override = default;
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
