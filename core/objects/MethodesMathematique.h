#pragma once
// Small numeric rules the rest of the system relies on: integers saturating at
// two reserved values that stand for plus and minus infinity, an integer part
// that forgives rounding noise, rounding modes, division toward minus
// infinity, the CRC-16/ARC and CRC-32 checksums (no final inversion) and a few
// counters.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeArrondi, uint8_t, ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces)

struct TMethodesMathematique {
  // Reserved values: plus and minus infinity. The lowest values (-32768,
  // -2147483648) are not used.
  static constexpr int16_t cInfiniSmallInt = 32767;
  static constexpr int32_t cInfiniInteger = 2147483647;

  // Adds with saturation: an infinite result or increment absorbs the other;
  // reaching the bottom leaves the lowest finite value. True when the result
  // is minus infinity or the bottom was reached.
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  // The same, except that an infinite increment replaces even an infinite
  // result.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);

  // The product, saturated at plus or minus infinity.
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur x AMultiplicateur / AValeur100 in extended precision, truncated
  // toward zero; EZeroDivide for a zero AValeur100.
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  // 1 counts as prime.
  static bool EstNombrePremier(uint32_t ANombre);

  // The floor, except that a value just below an integer (within the 64-bit
  // real tolerance) gives that integer; saturated at plus and minus infinity.
  // EInvalidOp for NaN.
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
  // The reserved values become the real infinities.
  static double EntierEnReel(int32_t AEntier);

  static uint16_t Crc16(const void* ABuffer, uint32_t ATaille);
  static uint32_t Crc32(const void* ABuffer, uint32_t ATaille);
  // Over the UTF-16 code units, low byte first.
  static uint32_t Crc32(const QString& AChaine);

  // The number of 1 bits in the ATaille bytes of a set.
  static uint32_t CompterElements(const void* AEnsemble, uint32_t ATaille);

  static void Permuter(uint32_t& AVal1, uint32_t& AVal2);
  static void Permuter(int32_t& AVal1, int32_t& AVal2);

  // Truncated quotient, minus one when ANum < 0 and the division is not exact
  // (the floor for a positive ADenom). EZeroDivide for a zero divisor,
  // EIntOverflow for -2147483648 / -1.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

// Narrow an extended real; a finite value too large for the target raises
// EInvalidOp. Infinities and NaN pass through, precision is rounded.
float ExtendedEnSingle(long double AValeur);
double ExtendedEnDouble(long double AValeur);

// True when ALimite is 0 or AValeur - AReference (modulo 2^32) does not exceed
// ALimite (tick counts that wrap).
bool EstDansLeDelai(uint32_t AValeur, uint32_t AReference, uint32_t ALimite);

}  // namespace kvo
