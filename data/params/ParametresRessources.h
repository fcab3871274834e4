#pragma once
// The least of the base's resource settings block that the shared tables
// read: the default weekly quota of a teacher.
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/rtl/Object.h"

namespace kvo {

class TParametresRessources : public TObject {
  KVO_CLASS(TParametresRessources, TObject)

 public:
  TypeDuree GetValeurQuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }
  void SetValeurQuotiteProfesseurParDefaut(TypeDuree AValeur) { FQuotiteProfesseurParDefaut = AValeur; }

 protected:
  ~TParametresRessources() override = default;

 private:
  TypeDuree FQuotiteProfesseurParDefaut;
};

}  // namespace kvo
