#pragma once
// The national identifiers of the timetable base: those of guardians, and
// those of pupils (IdPrv), which several pupils may share.
#include "data/objects/RequetesSconet.h"
#include "data/tables/TableKVO_Eleve.h"

namespace kvo {

class TRequetesKVOSconet : public TRequetesSconet {
  KVO_CLASS(TRequetesKVOSconet, TRequetesSconet)

 public:
  TRequetesKVOSconet(TXiResponsable* AXiResponsable, TXiEleve* AXiEleve)
      : TRequetesSconet(AXiResponsable), FXiEleve(AXiEleve) {}

  // Whether no pupil but ASaufNumeroEleve holds the value (and, for a plain
  // value, its shifted form).
  bool EstUnIdentSconetDisponiblePourLesEleves(uint32_t AIdentSconet, uint32_t ASaufNumeroEleve,
                                               bool AIdentSconetValide);
  // As for guardians, over the pupils' IdPrv.
  uint32_t DeterminerIdentSconetDisponiblePourLEleve(uint32_t ANumeroEleve, bool& ADonneParSconet);

 protected:
  ~TRequetesKVOSconet() override = default;

 private:
  bool PrisParUnAutreEleve(uint32_t AIdentSconet, uint32_t ASauf);
  TXiEleve* FXiEleve;  // not owned
};

}  // namespace kvo
