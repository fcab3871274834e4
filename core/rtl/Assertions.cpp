#include "core/rtl/Assertions.h"

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

TAssertErrorProc AssertErrorProc = nullptr;

QString MessageEchecAssertion() { return QStringLiteral("Echec de l'assertion"); }

void LeverEchecAssertion(const QString& AMessage, const QString& AFichier, int32_t ALigne) {
  const QString message = AMessage.isEmpty() ? MessageEchecAssertion() : AMessage;
  throw EAssertionFailed(Format(QStringLiteral("%s (%s, ligne %d)"), {message, AFichier, int(ALigne)}));
}

void EchecAssertion(const QString& AMessage, const char* AFichier, int32_t ALigne) {
  const QString fichier = QString::fromUtf8(AFichier);
  if (AssertErrorProc)
    AssertErrorProc(AMessage, fichier, ALigne, __builtin_return_address(0));
  else
    LeverEchecAssertion(AMessage, fichier, ALigne);
}

}  // namespace kvo
