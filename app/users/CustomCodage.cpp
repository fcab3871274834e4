#include "app/users/CustomCodage.h"

#include <openssl/rand.h>

#include <array>

#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {
constexpr char cMajuscules[] = "ABCDEFHJKMNPQRSTUVWXYZ";
constexpr char cChiffres[] = "2345789";
constexpr char cMinuscules[] = "abcdefhjkmnpqrstuvwxyz";

// Random bytes taken from OpenSSL a block at a time.
class TOctetsAleatoires {
 public:
  uint8_t Suivant() {
    if (FPosition == FBloc.size()) {
      if (RAND_bytes(FBloc.data(), int(FBloc.size())) != 1)
        throw ERangeError(QStringLiteral("Générateur aléatoire indisponible"));
      FPosition = 0;
    }
    return FBloc[FPosition++];
  }
  ~TOctetsAleatoires() { FBloc.fill(0); }

 private:
  std::array<uint8_t, 64> FBloc{};
  std::size_t FPosition = 64;
};

// Bytes at or above the largest multiple of ABorne are drawn again.
uint32_t Tirer(TOctetsAleatoires& AOctets, uint32_t ABorne) {
  const uint32_t limite = 256 - 256 % ABorne;
  for (;;) {
    const uint32_t o = AOctets.Suivant();
    if (o < limite) return o % ABorne;
  }
}
}  // namespace

uint32_t TCustomCodage::TirageUniforme(uint32_t ABorne) {
  if (ABorne == 0 || ABorne > 256) throw ERangeError(QStringLiteral("Borne de tirage incorrecte"));
  TOctetsAleatoires octets;
  return Tirer(octets, ABorne);
}

QString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AMelangerMinEtMaj,
                                       bool AAvecChiffres) {
  QString alphabet = QLatin1String(cMajuscules);
  if (AAvecChiffres) alphabet += QLatin1String(cChiffres);
  if (AMelangerMinEtMaj) alphabet += QLatin1String(cMinuscules);
  QString r;
  if (ANombreCaracteres <= 0 || alphabet.isEmpty()) return r;
  const bool sansRepetition = ASansRepetition && ANombreCaracteres < alphabet.size();
  r.reserve(ANombreCaracteres);
  TOctetsAleatoires octets;
  while (r.size() < ANombreCaracteres) {
    const QChar c = alphabet[qsizetype(Tirer(octets, uint32_t(alphabet.size())))];
    if (sansRepetition && r.contains(c)) continue;
    r += c;
  }
  return r;
}

}  // namespace kvo
