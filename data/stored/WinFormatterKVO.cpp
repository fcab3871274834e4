#include "data/stored/WinFormatterKVO.h"

#include <cstring>

#include "core/objects/ObjetSerialisable.h"
#include "core/persistence/CommandeModification.h"
#include "core/rtl/LittleEndian.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// "the same name in capitals": the lookup ignores case, the result does not.
constexpr TypeRenommageNetDonnee RenommagesKVO[] = {
    {"ABSENCE", "ABSENCERESSOURCE"},
    {"COURRIERENVOYE", "LETTREENVOYEE"},
    {"LETTRETYPE", "LETTRETYPE"},
    {"MOTIFABSENCE", "MOTIFABSENCERESSOURCE"},
    {"MOTIFSORTIE", "MOTIFDESORTIE"},
    {"PERIODE", "PERIODECALENDRIER"},
    {"PERIODESESSIONCONSEIL", "PERIODENOTATION"},
    {"REGIME", "REGIMEELEVE"},
    {"RELATIONALTERNANCEPERIODECALENDRIER", "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
    {"RELATIONPROFPOLEDISCIPLINAIRE", "RELATIONPROFPOLEDISCIPLINAIRE"},
    {"RELATIONSERVICEMATIEREMEF", "RELATIONSERVICEPREVISIONNELMATIEREMEF"},
    {"WINSAISIEPRECISION", "SAISIEPRECISION"},
    {"SMS", "SMSENVOYE"},
    {"ETABLISSEMENT", "ETABLISSEMENTKVOAVANTTAVRIN"},
};

// ACompte bytes at APosition; false when the stream holds fewer. The position
// is kept.
bool LireOctetsA(TStream* AFlux, int64_t APosition, uint8_t* AOctets, int64_t ACompte) {
  if (!AFlux) return false;
  const int64_t position = AFlux->Position();
  bool lu = false;
  if (AFlux->Size() >= APosition + ACompte) {
    AFlux->SetPosition(APosition);
    lu = AFlux->Read(AOctets, ACompte) == ACompte;
  }
  AFlux->SetPosition(position);
  return lu;
}

// A TypeVersion as stored: name (length byte + 255 bytes), then four u32.
TypeVersion VersionDepuisOctets(const uint8_t* AOctets) {
  TypeVersion v;
  TypeNomApplication& nom = v.NomApplication;
  nom.FLongueur = AOctets[0];
  std::memcpy(nom.FCaracteres.data(), AOctets + 1, nom.FCaracteres.size());
  constexpr int numeros = 1 + int(sizeof nom.FCaracteres);
  v.NoVersion = GetLE<uint32_t>(AOctets + numeros);
  v.NoSousVersion = GetLE<uint32_t>(AOctets + numeros + 4);
  v.NoRelease = GetLE<uint32_t>(AOctets + numeros + 8);
  v.NoSousRelease = GetLE<uint32_t>(AOctets + numeros + 12);
  return v;
}

}  // namespace

std::span<const TypeRenommageNetDonnee> RenommagesNetDonneesKVO() { return RenommagesKVO; }

QString TraduireNomNetDonneeKVO(const QString& ANom, const TypeVersion& AVersionLue,
                                std::span<const TypeRenommageNetDonnee> ARenommages) {
  // The school exams' unit kept its older name in some files of every version.
  if (SameText(ANom, QStringLiteral("EXAMENTAVLAIRE"))) return QStringLiteral("EXAMENSCOLAIRE");
  if (!TypeVersion::PlusAncienneQueNumeros(AVersionLue, 15, 0, 99, 0, 3)) return ANom;
  for (const TypeRenommageNetDonnee& r : ARenommages)
    if (SameText(ANom, QString::fromLatin1(r.NomFichier))) return QString::fromLatin1(r.NomActuel);
  return ANom;
}

TFormatSerialisation TWinFormatterKVO14::FormatCommandes() { return TFSFichierCommandesPlusFormat::Instance(); }

int32_t TWinFormatterKVO10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  uint8_t octets[TailleEnteteNetFichier];
  if (!LireOctetsA(GetStream(), TailleTaillesEntetes, octets, TailleEnteteNetFichier)) {
    AVersion = {};
    return -1;
  }
  AVersion = VersionDepuisOctets(octets);
  return 1;
}

int32_t TWinFormatterKVOAvant10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  AVersion = {};
  uint8_t octets[TailleEntete];
  if (!LireOctetsA(GetStream(), 0, octets, TailleEntete)) return -1;
  AVersion.NoVersion = GetLE<uint16_t>(octets + 2);
  AVersion.NoSousVersion = GetLE<uint16_t>(octets + 4);
  AVersion.NoRelease = GetLE<uint16_t>(octets + 6);
  AVersion.NoSousRelease = GetLE<uint16_t>(octets + 8);
  return 1;
}

void InitialiserModule_WinFormatterKVO() {
  const TClass classes[] = {&TCustomNetDataBaseFormatterKVO::StaticClass(), &TWinFormatterKVO16::StaticClass(),
                            &TWinFormatterKVO15::StaticClass(),             &TWinFormatterKVO14::StaticClass(),
                            &TWinFormatterKVO10::StaticClass(),             &TWinFormatterKVOAvant10::StaticClass()};
  for (TClass c : classes) DeclarerMetaInfoClasse(c);
}

}  // namespace kvo
