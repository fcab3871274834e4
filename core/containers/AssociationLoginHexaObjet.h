#pragma once
// The hexadecimal forms of encrypted logins to objects. Keys are ordered by
// the logins they encode (OrdreLoginsCryptes); a key that is not a valid
// hexadecimal login raises EConvertError when it is compared.
#include <QString>

#include "core/containers/LoginCrypte.h"
#include "core/containers/TemplateAssoc.h"

namespace kvo {

struct TTraitsLoginHexa {
  static int Comparer(const QString& A, const QString& B) {
    TypeLoginCrypte a, b;
    LoginCrypteDepuisHexa(A, a);
    LoginCrypteDepuisHexa(B, b);
    return OrdreLoginsCryptes(a, b);
  }
  static bool Egal(const QString& A, const QString& B) { return Comparer(A, B) == 0; }
};

extern template class TEMPLATE_ASSOC<QString, TObject*, TTraitsLoginHexa>;
using TBaseAssociationLoginHexaObjet = TEMPLATE_ASSOC<QString, TObject*, TTraitsLoginHexa>;

class TAssociationLoginHexaObjet : public TBaseAssociationLoginHexaObjet {
  KVO_CLASS(TAssociationLoginHexaObjet, TBaseAssociationLoginHexaObjet)

 public:
  TAssociationLoginHexaObjet(bool ALibererValeurs, bool AAvecLookupInverse)
      : inherited(nullptr, AAvecLookupInverse, ALibererValeurs, true) {}

 protected:
  ~TAssociationLoginHexaObjet() override = default;
};

}  // namespace kvo
