#pragma once
// The stored contact block: "CTCT", then the telephone country code
// (string), applied through its setter.
#include "data/params/ParametresContact.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresContact : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresContact, TNetParametresBaseTavrin)

 public:
  TNetParametresContact(TNetBase* ANetBase, TParametresContact* AParametresContact);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 protected:
  ~TNetParametresContact() override = default;

 private:
  TParametresContact* FParametresContact;  // not owned
};

}  // namespace kvo
