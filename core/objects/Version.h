#pragma once
// TypeVersion: the application and version that wrote a file, 272 bytes as
// stored. Versions compare on their first N numbers (1 to 4: version,
// sub-version, release, sub-release), as unsigned numbers.
//
//   TypeVersion::PlusAncienneQue(v2_1_0_5, v2_1_3_0, 4)   // true
//   TypeVersion::EnChaine(v, false, 2)                     // "1.2"
#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/objects/ChaineCourte.h"

namespace kvo {

struct TypeVersion {
  TypeNomApplication NomApplication;  // all 272 bytes start at 0
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;

  static TypeVersion Creer(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease,
                           const QString& ANomApplication = QString()) {
    TypeVersion v;
    v.NomApplication = ANomApplication;
    v.NoVersion = AVersion;
    v.NoSousVersion = ASousVersion;
    v.NoRelease = ARelease;
    v.NoSousRelease = ASousRelease;
    return v;
  }

  // Strictly older on the first N numbers; false when N is 0.
  static bool PlusAncienneQue(const TypeVersion& A, const TypeVersion& B, int N);
  // Against the numbers given (N = their count, at most 4); false when none.
  static bool PlusAncienneQueTableau(const TypeVersion& A, std::span<const uint32_t> ANumeros);
  static bool PlusAncienneQueTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros) {
    return PlusAncienneQueTableau(A, std::span<const uint32_t>(ANumeros));
  }
  static bool PlusAncienneQueNumeros(const TypeVersion& A, uint32_t AVersion, uint32_t ASousVersion,
                                     uint32_t ARelease, uint32_t ASousRelease, int N);
  // The first N numbers are equal; false when N is 0.
  static bool EgaleA(const TypeVersion& A, const TypeVersion& B, int N);
  // Older or equal on the first N numbers; false when N is 0.
  static bool PlusAncienneOuEgale(const TypeVersion& A, const TypeVersion& B, int N);
  static bool PlusAncienneOuEgaleTableau(const TypeVersion& A, std::span<const uint32_t> ANumeros);
  static bool PlusAncienneOuEgaleTableau(const TypeVersion& A, std::initializer_list<uint32_t> ANumeros) {
    return PlusAncienneOuEgaleTableau(A, std::span<const uint32_t>(ANumeros));
  }
  // "<name> <AMot> " when AAvecNom and the name is not empty, then the first
  // N numbers joined by ".". A base file's version is shown with (false, 4).
  static QString EnChaine(const TypeVersion& A, bool AAvecNom, int N, const QString& AMot = QString());
};

static_assert(sizeof(TypeVersion) == 272);
static_assert(offsetof(TypeVersion, NoVersion) == 256 && offsetof(TypeVersion, NoSousVersion) == 260 &&
              offsetof(TypeVersion, NoRelease) == 264 && offsetof(TypeVersion, NoSousRelease) == 268);

KVO_RECORD(TypeVersion, KVO_FIELD(NomApplication), KVO_FIELD(NoVersion), KVO_FIELD(NoSousVersion),
           KVO_FIELD(NoRelease), KVO_FIELD(NoSousRelease))

}  // namespace kvo
