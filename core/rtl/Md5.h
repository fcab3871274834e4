#pragma once
// MD5 (RFC 1321) over OpenSSL: the one routine of the program for digests of
// files and streams, given as 32 upper-case hexadecimal digits.
//
//   TCalculMd5 md5;  md5.Ajouter(bloc.constData(), bloc.size());  QString d = md5.ResultatHexa();
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace kvo {

class TCalculMd5 {
 public:
  TCalculMd5();
  ~TCalculMd5();
  TCalculMd5(const TCalculMd5&) = delete;
  TCalculMd5& operator=(const TCalculMd5&) = delete;

  void Ajouter(const void* AOctets, std::size_t ATaille);
  // The digest of everything added; the computation cannot go on after it.
  QString ResultatHexa();

 private:
  void* FContexte;  // EVP_MD_CTX
};

QString Md5Hexa(const QByteArray& AOctets);

}  // namespace kvo
