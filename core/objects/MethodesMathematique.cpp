#include "core/objects/MethodesMathematique.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {

template <class T>
bool Incrementer(T& AResultat, T AIncrement, bool AIncrementInfiniPrioritaire) {
  constexpr int32_t M = std::numeric_limits<T>::max();
  auto infini = [](int32_t v) { return v == M || v == -M; };
  if (AIncrementInfiniPrioritaire && infini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -M;
  }
  if (infini(AResultat)) return AResultat == -M;
  if (infini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -M;
  }
  const int64_t somme = int64_t(AResultat) + int64_t(AIncrement);
  if (AResultat >= 0 && AIncrement >= 0 && somme > M) {
    AResultat = T(M);
    return false;
  }
  if (AResultat < 0 && AIncrement < 0 && somme <= -M) {
    AResultat = T(-M + 1);
    return true;
  }
  AResultat = T(somme);
  return false;
}

// Equality of 64-bit reals within max(1e-12 x the smaller magnitude, 1e-12).
bool MemeReel(double A, double B) {
  const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  return std::fabs(A - B) <= tolerance;
}

template <class T, T Polynome>
constexpr std::array<T, 256> TableCrc() {
  std::array<T, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    T r = T(i);
    for (int bit = 0; bit < 8; ++bit) r = (r & 1) ? T((r >> 1) ^ Polynome) : T(r >> 1);
    table[i] = r;
  }
  return table;
}
constexpr auto kTableCrc16 = TableCrc<uint16_t, 0xA001>();
constexpr auto kTableCrc32 = TableCrc<uint32_t, 0xEDB88320u>();

template <class T, std::size_t N>
T Crc(const std::array<T, N>& ATable, T ARegistre, const uint8_t* AOctets, uint32_t ATaille) {
  for (uint32_t i = 0; i < ATaille; ++i) ARegistre = T(ATable[(ARegistre ^ AOctets[i]) & 0xFF] ^ (ARegistre >> 8));
  return ARegistre;
}

[[noreturn]] void LeverDivisionParZero() { throw EZeroDivide(MessageRtl(TMessageRtl::DivisionParZero)); }

void VerifierDiviseur(int32_t ANum, int32_t ADenom) {
  if (ADenom == 0) LeverDivisionParZero();
  if (ANum == std::numeric_limits<int32_t>::min() && ADenom == -1)
    throw EIntOverflow(MessageRtl(TMessageRtl::DebordementEntier));
}

template <class Flottant>
Flottant Restreindre(long double AValeur) {
  if (std::isfinite(AValeur) && std::fabs(AValeur) > (long double)std::numeric_limits<Flottant>::max()) {
    // Values that round down to the largest finite value are not an overflow.
    const Flottant v = Flottant(AValeur);
    if (std::isinf(v))
      throw EInvalidOp(MessageRtl(TMessageRtl::OperationFlottanteInvalide) +
                       QStringLiteral(" : débordement de virgule flottante"));
    return v;
  }
  return Flottant(AValeur);
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return Incrementer<int32_t>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  return Incrementer<int16_t>(AResultat, AIncrement, true);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  if (AVal1 == 0) return 0;
  const int64_t a1 = std::abs(int64_t(AVal1)), a2 = std::abs(int64_t(AVal2));
  if (a2 < cInfiniInteger / a1) return AVal1 * AVal2;
  return (AVal1 < 0) == (AVal2 < 0) ? cInfiniInteger : -cInfiniInteger;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100) {
  if (AValeur100 == 0) LeverDivisionParZero();
  const long double q = std::trunc((long double)AValeur * AMultiplicateur / AValeur100);
  // |q| <= 2^62: the 64-bit step is exact; the Integer result wraps as the
  // original's did.
  return int32_t(int64_t(q));
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  const uint32_t racine = uint32_t(std::sqrt(double(ANombre)));
  for (uint32_t i = 1; i < racine;) {
    i += 2;
    if (ANombre % i == 0) return false;
  }
  return true;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  if (std::isnan(AReel))
    throw EInvalidOp(MessageRtl(TMessageRtl::OperationFlottanteInvalide) +
                     QStringLiteral(" : partie entière d'une valeur non numérique (NaN)"));
  if (AReel >= cInfiniInteger) return cInfiniInteger;
  if (AReel < -cInfiniInteger) return -cInfiniInteger;
  const double n = std::floor(AReel);
  return MemeReel(n + 1, AReel) ? int32_t(n) + 1 : int32_t(n);
}

int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case TypeArrondi::ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case TypeArrondi::ArrondiParExces:
      return -PartieEntiere(-AReel);
    case TypeArrondi::ArrondiParDefaut:
      break;
  }
  return PartieEntiere(AReel);
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == cInfiniInteger) return std::numeric_limits<double>::infinity();
  if (AEntier == -cInfiniInteger) return -std::numeric_limits<double>::infinity();
  return AEntier;
}

uint16_t TMethodesMathematique::Crc16(const void* ABuffer, uint32_t ATaille) {
  return Crc<uint16_t>(kTableCrc16, 0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t TMethodesMathematique::Crc32(const void* ABuffer, uint32_t ATaille) {
  return Crc<uint32_t>(kTableCrc32, 0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

uint32_t TMethodesMathematique::Crc32(const QString& AChaine) {
  uint32_t registre = 0;
  for (QChar c : AChaine) {
    const uint16_t u = c.unicode();
    const uint8_t octets[2] = {uint8_t(u & 0xFF), uint8_t(u >> 8)};
    registre = Crc<uint32_t>(kTableCrc32, registre, octets, 2);
  }
  return registre;
}

uint32_t TMethodesMathematique::CompterElements(const void* AEnsemble, uint32_t ATaille) {
  const auto* octets = static_cast<const uint8_t*>(AEnsemble);
  uint32_t n = 0;
  for (uint32_t i = 0; i < ATaille; ++i) n += uint32_t(std::popcount(octets[i]));
  return n;
}

void TMethodesMathematique::Permuter(uint32_t& AVal1, uint32_t& AVal2) { std::swap(AVal1, AVal2); }
void TMethodesMathematique::Permuter(int32_t& AVal1, int32_t& AVal2) { std::swap(AVal1, AVal2); }

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  VerifierDiviseur(ANum, ADenom);
  const int32_t q = ANum / ADenom;
  return (ANum < 0 && ANum % ADenom != 0) ? q - 1 : q;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
  VerifierDiviseur(ANum, ADenom);
  ADiv = ANum / ADenom;
  AMod = ANum % ADenom;
  if (ANum < 0 && AMod != 0) {
    ADiv -= 1;
    AMod += ADenom;
  }
}

float ExtendedEnSingle(long double AValeur) { return Restreindre<float>(AValeur); }
double ExtendedEnDouble(long double AValeur) { return Restreindre<double>(AValeur); }

bool EstDansLeDelai(uint32_t AValeur, uint32_t AReference, uint32_t ALimite) {
  return ALimite == 0 || uint32_t(AValeur - AReference) <= ALimite;
}

}  // namespace kvo
