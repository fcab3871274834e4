#pragma once
// Encrypted logins as association keys: the 68-byte encrypted login, its
// hexadecimal text (136 upper-case digits, high half first) and the order of
// two encrypted logins (their clear logins compared without regard to case).
//
// Turning an encrypted login back into its clear login belongs to the user
// base, which installs its decoder with DefinirDecodeurLoginsCryptes. Until
// one is installed, logins that differ are ordered by their bytes, which keeps
// the associations keyed by them consistent.
#include <QString>
#include <array>
#include <cstdint>

namespace kvo {

using TypeLoginCrypte = std::array<uint8_t, 68>;
static_assert(sizeof(TypeLoginCrypte) == 68);

// Raises EConvertError "Valeur héxadécimale incorrecte" unless AText is exactly
// 136 characters of "0123456789ABCDEF".
void LoginCrypteDepuisHexa(const QString& AText, TypeLoginCrypte& ALogin);
QString LoginCrypteEnHexa(const TypeLoginCrypte& ALogin);

using TDecodeurLoginCrypte = QString (*)(const TypeLoginCrypte& ALogin);
// Installs the decoder (nullptr removes it); answers the former one.
TDecodeurLoginCrypte DefinirDecodeurLoginsCryptes(TDecodeurLoginCrypte ADecodeur);

// -1, 0 or 1: 0 for the same bytes; otherwise the clear logins compared
// without regard to case in the French collation.
int OrdreLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B);

}  // namespace kvo
