#include "app/base/OuvertureDocument.h"

#include <atomic>

namespace kvo {

namespace {
std::atomic<TOuvreurDocument> gOuvreur{nullptr};
}

bool OuvrirDocument(const QUrl& AUrl) {
  if (!AUrl.isValid() || AUrl.isEmpty()) return false;
  const QString schema = AUrl.scheme().toLower();
  if (schema != u"file" && schema != u"http" && schema != u"https" && schema != u"mailto") return false;
  TOuvreurDocument o = gOuvreur.load();
  return o && o(AUrl);
}

TOuvreurDocument InstallerOuvreurDocument(TOuvreurDocument AOuvreur) { return gOuvreur.exchange(AOuvreur); }

}  // namespace kvo
