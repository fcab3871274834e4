#pragma once
// Short strings: text of fixed capacity inside article records and file
// headers, so that a record has a fixed size and is copied, compared and
// written as bytes.
//
//   TChaineCourte<N>      2 + 2N bytes: a 16-bit length, then N UTF-16 units
//   TChaineCourteAnsi<N>  1 + N bytes:  an 8-bit length, then N bytes (cp1252)
//
// Units beyond the length are always 0, so two values are equal exactly when
// their bytes are. Storing a longer text cuts it silently (never in the middle
// of a surrogate pair); reading a value whose length exceeds the capacity
// raises EConvertError.
//
//   TypeChaineCourte12 nom = QStringLiteral("Dupont");
//   QString s = nom;   nom[1] = u'd';   if (nom == QStringLiteral("dupont")) ...
//
// Type information: a wide short string is a record ("TypeChaineCourte12",
// fields FLongueur and FCaracteres); an ANSI one is a short string (tkString,
// "TypeChaineCourte12Ansi", its capacity in MaxValue). Both carry their
// comparer (texts compared ignoring case, French collation), serialiser and
// text form as attributes.
#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>

#include "core/objects/AttributsType.h"

namespace kvo {

namespace detail {
// The shared routines, by capacity.
QString ChaineCourteEnChaine(uint16_t ALongueur, const char16_t* ACaracteres, int ACapacite);
void ChaineEnChaineCourte(const QString& ATexte, uint16_t& ALongueur, char16_t* ACaracteres, int ACapacite);
QString ChaineCourteAnsiEnChaine(uint8_t ALongueur, const char* ACaracteres, int ACapacite);
void ChaineEnChaineCourteAnsi(const QString& ATexte, uint8_t& ALongueur, char* ACaracteres, int ACapacite);
[[noreturn]] void LeverIndiceChaineCourte();
}  // namespace detail

template <int N>
struct TChaineCourteAnsi;

template <int N>
struct TChaineCourte {
  static_assert(N >= 1 && N <= 255);
  static constexpr int Capacite = N;

  uint16_t FLongueur = 0;
  std::array<char16_t, N> FCaracteres{};

  TChaineCourte() = default;
  TChaineCourte(const QString& ATexte) { detail::ChaineEnChaineCourte(ATexte, FLongueur, FCaracteres.data(), N); }
  TChaineCourte(const char* ATexteUtf8) : TChaineCourte(QString::fromUtf8(ATexteUtf8)) {}
  // From an ANSI short string (its text, cut to N).
  template <int M>
  TChaineCourte(const TChaineCourteAnsi<M>& AAnsi) : TChaineCourte(QString(AAnsi)) {}

  // Raises EConvertError when the stored length exceeds N.
  QString EnChaine() const { return detail::ChaineCourteEnChaine(FLongueur, FCaracteres.data(), N); }
  operator QString() const { return EnChaine(); }

  // The character at a 1-based position from 1 to N; others raise ERangeError.
  char16_t& operator[](int AIndice) {
    if (AIndice < 1 || AIndice > N) detail::LeverIndiceChaineCourte();
    return FCaracteres[std::size_t(AIndice - 1)];
  }
  char16_t operator[](int AIndice) const {
    if (AIndice < 1 || AIndice > N) detail::LeverIndiceChaineCourte();
    return FCaracteres[std::size_t(AIndice - 1)];
  }

  // All 2 + 2N bytes.
  friend bool operator==(const TChaineCourte&, const TChaineCourte&) = default;
  friend bool operator==(const TChaineCourte& A, const QString& B) { return A.EnChaine() == B; }
  friend QString operator+(const TChaineCourte& A, const QString& B) { return A.EnChaine() + B; }
  friend QString operator+(const QString& A, const TChaineCourte& B) { return A + B.EnChaine(); }
};

template <int N>
struct TChaineCourteAnsi {
  static_assert(N >= 1 && N <= 255);
  static constexpr int Capacite = N;

  uint8_t FLongueur = 0;
  std::array<char, N> FCaracteres{};

  TChaineCourteAnsi() = default;
  // Characters outside the code page become "?".
  TChaineCourteAnsi(const QString& ATexte) {
    detail::ChaineEnChaineCourteAnsi(ATexte, FLongueur, FCaracteres.data(), N);
  }
  TChaineCourteAnsi(const char* ATexteUtf8) : TChaineCourteAnsi(QString::fromUtf8(ATexteUtf8)) {}

  QString EnChaine() const { return detail::ChaineCourteAnsiEnChaine(FLongueur, FCaracteres.data(), N); }
  operator QString() const { return EnChaine(); }

  friend bool operator==(const TChaineCourteAnsi&, const TChaineCourteAnsi&) = default;
  friend bool operator==(const TChaineCourteAnsi& A, const QString& B) { return A.EnChaine() == B; }
  friend QString operator+(const TChaineCourteAnsi& A, const QString& B) { return A.EnChaine() + B; }
  friend QString operator+(const QString& A, const TChaineCourteAnsi& B) { return A + B.EnChaine(); }
};

// The common views of the start of any short string.
struct TypeChaineCourte {
  uint16_t FLongueur;
  char16_t FPremierCaractere;
};
struct TypeChaineCourteAnsi {
  uint8_t FLongueur;
  char FPremierCaractere;
};

// A wide short string known only by its byte size: the size must be even and
// within 4..512 (else EConvertError "Taille incorrecte pour une chaîne courte
// (%d)"); the capacity is size / 2 - 1.
QString ChaineCourteEnChaineParTaille(const void* AValeur, int ATaille);

// Comparers (case ignored, French collation), serialisers and text forms,
// by capacity.
int32_t ComparerTextesChainesCourtes(const QString& A, const QString& B);

// A short string travels as a string of its length (not of its capacity):
// written with WriteString; read with ReadString and stored cut to N (left
// unchanged when the read fails). Answer the formatter's result.
int32_t SerialiserChaineCourte(int ACapacite, TypeModeSerialisation AMode, uint16_t& ALongueur,
                               char16_t* ACaracteres, IFormatterTypesSimples* AFormatter);
int32_t SerialiserChaineCourteAnsi(int ACapacite, TypeModeSerialisation AMode, uint8_t& ALongueur, char* ACaracteres,
                                   IFormatterTypesSimples* AFormatter);

template <int N>
struct TComparerChaineCourte {
  static int32_t ComparerChaineCourte(const void* A, const void* B) {
    return ComparerTextesChainesCourtes(static_cast<const TChaineCourte<N>*>(A)->EnChaine(),
                                        static_cast<const TChaineCourte<N>*>(B)->EnChaine());
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};
template <int N>
struct TComparerChaineCourteAnsi {
  static int32_t ComparerChaineCourteAnsi(const void* A, const void* B) {
    return ComparerTextesChainesCourtes(static_cast<const TChaineCourteAnsi<N>*>(A)->EnChaine(),
                                        static_cast<const TChaineCourteAnsi<N>*>(B)->EnChaine());
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourteAnsi; }
};

template <int N>
struct TSerializerChaineCourte {
  static int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto* c = static_cast<TChaineCourte<N>*>(AContenu);
    return SerialiserChaineCourte(N, AMode, c->FLongueur, c->FCaracteres.data(), AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};
template <int N>
struct TSerializerChaineCourteAnsi {
  static int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto* c = static_cast<TChaineCourteAnsi<N>*>(AContenu);
    return SerialiserChaineCourteAnsi(N, AMode, c->FLongueur, c->FCaracteres.data(), AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};

// ToStringRepr gives the text; FromStrinRepr stores a text (cut to N).
template <class S>
class TStringReprChaineCourteDe final : public TStringReprDecl {
 public:
  QString ToStringRepr(const void* AValeur) const override { return static_cast<const S*>(AValeur)->EnChaine(); }
  bool FromStrinRepr(void* AValeur, const QString& ATexte) const override {
    *static_cast<S*>(AValeur) = S(ATexte);
    return true;
  }
};
template <int N>
using TStringReprChaineCourte = TStringReprChaineCourteDe<TChaineCourte<N>>;
template <int N>
using TStringReprChaineCourteAnsi = TStringReprChaineCourteDe<TChaineCourteAnsi<N>>;

namespace detail {
// "TypeChaineCourte" + N (+ "Ansi"), zero-terminated, made at compile time.
template <int N, bool Ansi>
struct NomTypeChaineCourte {
  static constexpr std::array<char, 32> Texte = [] {
    std::array<char, 32> t{};
    const char prefixe[] = "TypeChaineCourte";
    std::size_t i = 0;
    for (char c : prefixe)
      if (c) t[i++] = c;
    if (N >= 100) t[i++] = char('0' + N / 100);
    if (N >= 10) t[i++] = char('0' + N / 10 % 10);
    t[i++] = char('0' + N % 10);
    if (Ansi)
      for (char c : {'A', 'n', 's', 'i'}) t[i++] = c;
    return t;
  }();
};
}  // namespace detail

template <int N>
const TTypeInfo* KvoTypeInfo(const TChaineCourte<N>*) {
  using S = TChaineCourte<N>;
  static const TTypeInfo caracteres = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "Array";
    t.Size = 2 * N;
    t.ElemType = TypeInfo<char16_t>();
    return t;
  }();
  static const TFieldInfo champs[] = {{"FLongueur", int(offsetof(S, FLongueur)), TypeInfo<uint16_t>()},
                                      {"FCaracteres", int(offsetof(S, FCaracteres)), &caracteres}};
  static const TTypeInfo info = detail::InfoRecord<S>(detail::NomTypeChaineCourte<N, false>::Texte.data(), champs);
  static const TTypeInfo* const declare = AvecAttributs(
      &info, {.Comparateur = DefaultComparer<TComparerChaineCourte<N>>(),
              .Serialiseur = DefaultSerializer<TSerializerChaineCourte<N>>(),
              .StringRepr = DefaultStringRepr<TStringReprChaineCourte<N>>()});
  return declare;
}

template <int N>
const TTypeInfo* KvoTypeInfo(const TChaineCourteAnsi<N>*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkString;
    t.Name = detail::NomTypeChaineCourte<N, true>::Texte.data();
    t.Size = 1 + N;
    t.MaxValue = N;
    return t;
  }();
  static const TTypeInfo* const declare = AvecAttributs(
      &info, {.Comparateur = DefaultComparer<TComparerChaineCourteAnsi<N>>(),
              .Serialiseur = DefaultSerializer<TSerializerChaineCourteAnsi<N>>(),
              .StringRepr = DefaultStringRepr<TStringReprChaineCourteAnsi<N>>()});
  return declare;
}

// The capacities in use.
using TypeChaineCourte1 = TChaineCourte<1>;
using TypeChaineCourte2 = TChaineCourte<2>;
using TypeChaineCourte3 = TChaineCourte<3>;
using TypeChaineCourte4 = TChaineCourte<4>;
using TypeChaineCourte5 = TChaineCourte<5>;
using TypeChaineCourte6 = TChaineCourte<6>;
using TypeChaineCourte8 = TChaineCourte<8>;
using TypeChaineCourte10 = TChaineCourte<10>;
using TypeChaineCourte11 = TChaineCourte<11>;
using TypeChaineCourte12 = TChaineCourte<12>;
using TypeChaineCourte13 = TChaineCourte<13>;
using TypeChaineCourte15 = TChaineCourte<15>;
using TypeChaineCourte16 = TChaineCourte<16>;
using TypeChaineCourte20 = TChaineCourte<20>;
using TypeChaineCourte25 = TChaineCourte<25>;
using TypeChaineCourte30 = TChaineCourte<30>;
using TypeChaineCourte32 = TChaineCourte<32>;
using TypeChaineCourte40 = TChaineCourte<40>;
using TypeChaineCourte45 = TChaineCourte<45>;
using TypeChaineCourte46 = TChaineCourte<46>;
using TypeChaineCourte50 = TChaineCourte<50>;
using TypeChaineCourte60 = TChaineCourte<60>;
using TypeChaineCourte65 = TChaineCourte<65>;
using TypeChaineCourte80 = TChaineCourte<80>;
using TypeChaineCourte100 = TChaineCourte<100>;
using TypeChaineCourte150 = TChaineCourte<150>;
using TypeChaineCourte160 = TChaineCourte<160>;
using TypeChaineCourte255 = TChaineCourte<255>;

using TypeChaineCourte3Ansi = TChaineCourteAnsi<3>;
using TypeChaineCourte10Ansi = TChaineCourteAnsi<10>;
using TypeChaineCourte12Ansi = TChaineCourteAnsi<12>;
using TypeChaineCourte16Ansi = TChaineCourteAnsi<16>;
using TypeChaineCourte30Ansi = TChaineCourteAnsi<30>;
using TypeChaineCourte50Ansi = TChaineCourteAnsi<50>;
// The application name of a version record.
using TypeNomApplication = TChaineCourteAnsi<255>;

static_assert(sizeof(TypeChaineCourte12) == 26 && alignof(TypeChaineCourte12) == 2);
static_assert(sizeof(TypeChaineCourte255) == 512);
static_assert(sizeof(TypeNomApplication) == 256 && alignof(TypeNomApplication) == 1);
static_assert(std::is_trivially_copyable_v<TypeChaineCourte12> && std::is_standard_layout_v<TypeChaineCourte12>);
static_assert(std::is_trivially_copyable_v<TypeNomApplication>);

// Fills TBaseSerialiseur::SerialiserShortString (the full-size short string).
void InitialiserModule_ChaineCourte();

}  // namespace kvo
