#pragma once
// Digests of streams exchanged or stored beside a base.
#include <QString>

namespace kvo {

class TStream;

struct TCryptageInternet {
  // The MD5 digest of the whole stream as 32 upper-case hexadecimal digits;
  // the stream's position is restored.
  static QString HashageMd5Stream(TStream& AStream);
};

}  // namespace kvo
