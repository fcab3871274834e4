#include "core/rtl/Md5.h"

#include <openssl/evp.h>

#include <new>

namespace kvo {

TCalculMd5::TCalculMd5() : FContexte(EVP_MD_CTX_new()) {
  if (!FContexte || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(FContexte), EVP_md5(), nullptr) != 1) {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(FContexte));
    throw std::bad_alloc();
  }
}

TCalculMd5::~TCalculMd5() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(FContexte)); }

void TCalculMd5::Ajouter(const void* AOctets, std::size_t ATaille) {
  if (ATaille) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(FContexte), AOctets, ATaille);
}

QString TCalculMd5::ResultatHexa() {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(FContexte), empreinte, &taille);
  static const char chiffres[] = "0123456789ABCDEF";
  QString r;
  r.reserve(int(2 * taille));
  for (unsigned int i = 0; i < taille; ++i) {
    r += QLatin1Char(chiffres[empreinte[i] >> 4]);
    r += QLatin1Char(chiffres[empreinte[i] & 15]);
  }
  return r;
}

QString Md5Hexa(const QByteArray& AOctets) {
  TCalculMd5 md5;
  md5.Ajouter(AOctets.constData(), std::size_t(AOctets.size()));
  return md5.ResultatHexa();
}

}  // namespace kvo
