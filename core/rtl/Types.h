#pragma once
// Scalar types under the names the rest of the code reads, and the arithmetic
// helpers whose meaning differs from the C++ built-ins.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kvo {

using ShortInt = int8_t;
using SmallInt = int16_t;
using Integer = int32_t;
using LongInt = int32_t;
using Byte = uint8_t;
using Word = uint16_t;
using Cardinal = uint32_t;
using LongWord = uint32_t;
// A colour: the bytes red, green, blue, then 0 (or a system colour when the
// high byte is set), as records and files keep it.
using TColor = int32_t;

// A Boolean inside a byte-exact record: any non-zero byte reads as true, so
// bytes coming from a file never produce an invalid C++ bool.
struct Bool8 {
  uint8_t Octet = 0;
  constexpr Bool8() = default;
  constexpr Bool8(bool b) : Octet(b ? 1 : 0) {}
  constexpr operator bool() const { return Octet != 0; }
  friend constexpr bool operator==(Bool8 a, Bool8 b) { return bool(a) == bool(b); }
};
static_assert(sizeof(Bool8) == 1);

// Rounding as the transcribed code expects it: ties go to the even neighbour.
// Never use std::round where the original rounded.
int64_t Round(double x);
// Truncation towards zero into 64 bits (raises EInvalidOp for NaN or out of range).
int64_t Trunc(double x);
double Frac(double x);

// Copies the bytes of a trivially copyable value (the only legal way to
// reinterpret raw bytes).
template <class T>
  requires std::is_trivially_copyable_v<T>
T LireOctets(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

}  // namespace kvo
