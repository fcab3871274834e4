#include "core/persistence/ExceptionsNet.h"

namespace kvo {

EExceptionNet::EExceptionNet(QString AMessage)
    : EResultat(AMessage.isEmpty() ? IPtr<IResultat>() : IPtr<IResultat>(TErreur::Creer(AMessage))) {
  // A bare text still shows as the message even when no error is carried.
  SetMessage(AMessage);
}

}  // namespace kvo
