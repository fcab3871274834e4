#include "core/objects/Version.h"

#include <algorithm>
#include <array>
#include <QStringList>

namespace kvo {

namespace {

std::array<uint32_t, 4> Numeros(const TypeVersion& A) {
  return {A.NoVersion, A.NoSousVersion, A.NoRelease, A.NoSousRelease};
}

// -1, 0 or 1 on the first N numbers (N already within 1..4).
int Comparer(const TypeVersion& A, std::span<const uint32_t> B) {
  auto a = Numeros(A);
  for (std::size_t i = 0; i < B.size(); ++i)
    if (a[i] != B[i]) return a[i] < B[i] ? -1 : 1;
  return 0;
}

std::span<const uint32_t> Premiers(std::span<const uint32_t> ANumeros, int N) {
  return ANumeros.first(std::size_t(std::clamp(N, 0, int(std::min<std::size_t>(ANumeros.size(), 4)))));
}

}  // namespace

bool TypeVersion::PlusAncienneQue(const TypeVersion& A, const TypeVersion& B, int N) {
  auto b = Numeros(B);
  return PlusAncienneQueTableau(A, Premiers(b, N));
}

bool TypeVersion::PlusAncienneQueTableau(const TypeVersion& A, std::span<const uint32_t> ANumeros) {
  auto b = Premiers(ANumeros, int(ANumeros.size()));
  return !b.empty() && Comparer(A, b) < 0;
}

bool TypeVersion::PlusAncienneQueNumeros(const TypeVersion& A, uint32_t AVersion, uint32_t ASousVersion,
                                         uint32_t ARelease, uint32_t ASousRelease, int N) {
  const std::array<uint32_t, 4> b{AVersion, ASousVersion, ARelease, ASousRelease};
  return PlusAncienneQueTableau(A, Premiers(b, N));
}

bool TypeVersion::EgaleA(const TypeVersion& A, const TypeVersion& B, int N) {
  auto b = Numeros(B);
  auto premiers = Premiers(b, N);
  return !premiers.empty() && Comparer(A, premiers) == 0;
}

bool TypeVersion::PlusAncienneOuEgale(const TypeVersion& A, const TypeVersion& B, int N) {
  auto b = Numeros(B);
  return PlusAncienneOuEgaleTableau(A, Premiers(b, N));
}

bool TypeVersion::PlusAncienneOuEgaleTableau(const TypeVersion& A, std::span<const uint32_t> ANumeros) {
  auto b = Premiers(ANumeros, int(ANumeros.size()));
  return !b.empty() && Comparer(A, b) <= 0;
}

QString TypeVersion::EnChaine(const TypeVersion& A, bool AAvecNom, int N, const QString& AMot) {
  QString r;
  if (AAvecNom) {
    QString nom = A.NomApplication;
    if (!nom.isEmpty()) r = nom + QLatin1Char(' ') + AMot + QLatin1Char(' ');
  }
  QStringList numeros;
  auto a = Numeros(A);
  for (uint32_t n : Premiers(a, N)) numeros << QString::number(n);
  return r + numeros.join(QLatin1Char('.'));
}

}  // namespace kvo
