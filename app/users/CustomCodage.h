#pragma once
// Random texts given to people (initial passwords, generated logins): drawn
// from alphabets without the characters that read alike (G, I, L, O, 0, 1, 6).
#include <QString>
#include <cstdint>

namespace kvo {

struct TCustomCodage {
  // ANombreCaracteres characters from "ABCDEFHJKMNPQRSTUVWXYZ", followed by
  // "abcdefhjkmnpqrstuvwxyz" when AMelangerMinEtMaj and "2345789" when
  // AAvecChiffres. With ASansRepetition, and only when the count is below the
  // alphabet's size, each character differs from those before it. Each draw
  // is uniform over the alphabet, from OpenSSL's generator (rejection
  // sampling, no modulo bias); ERangeError when it fails.
  static QString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AMelangerMinEtMaj,
                                 bool AAvecChiffres);
  // A uniform draw in 0 .. ABorne - 1 (ABorne from 1 to 256).
  static uint32_t TirageUniforme(uint32_t ABorne);
};

}  // namespace kvo
