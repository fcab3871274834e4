#pragma once
// What the list and set templates need to know of their element type: its
// natural order (used by sets, by Sort without a comparison, by SortedIndex)
// and its equality (used by IndexOf, Remove, list equality). The empty value
// is always T{}.
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kvo {

// Numbers compare by their own signedness: Cardinal unsigned, Integer signed.
template <class T>
struct TTraitsElement {
  static int Comparer(const T& A, const T& B) { return A < B ? -1 : (B < A ? 1 : 0); }
  static bool Egal(const T& A, const T& B) { return A == B; }
};

// Texts compare ordinally by UTF-16 code units (not by code points: a
// character above U+FFFF sorts before U+E000, as in the original program).
template <>
struct TTraitsElement<QString> {
  static int Comparer(const QString& A, const QString& B) {
    std::u16string_view a(reinterpret_cast<const char16_t*>(A.utf16()), std::size_t(A.size()));
    std::u16string_view b(reinterpret_cast<const char16_t*>(B.utf16()), std::size_t(B.size()));
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  static bool Egal(const QString& A, const QString& B) { return A == B; }
};

// Object references: identity, ordered by address.
template <class T>
struct TTraitsElement<T*> {
  static int Comparer(T* A, T* B) { return std::less<T*>()(A, B) ? -1 : (std::less<T*>()(B, A) ? 1 : 0); }
  static bool Egal(T* A, T* B) { return A == B; }
};

// Types compared only for equality (week domains, places and durations): their
// lists have no natural order, so Sort needs a comparison and sets are not
// available.
template <class T>
struct TTraitsEgalite {
  static bool Egal(const T& A, const T& B) { return A == B; }
};

}  // namespace kvo
