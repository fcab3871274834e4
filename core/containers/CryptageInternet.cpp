#include "core/containers/CryptageInternet.h"

#include <vector>

#include "core/rtl/Md5.h"
#include "core/rtl/Stream.h"

namespace kvo {

QString TCryptageInternet::HashageMd5Stream(TStream& AStream) {
  const int64_t position = AStream.Position();
  TCalculMd5 md5;
  std::vector<char> bloc(102400);
  AStream.SetPosition(0);
  for (;;) {
    const int64_t lus = AStream.Read(bloc.data(), int64_t(bloc.size()));
    if (lus <= 0) break;
    md5.Ajouter(bloc.data(), std::size_t(lus));
  }
  AStream.SetPosition(position);
  return md5.ResultatHexa();
}

}  // namespace kvo
