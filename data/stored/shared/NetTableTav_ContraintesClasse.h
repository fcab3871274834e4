#pragma once
// The stored daily-load constraints of classes ("CONTRAINTESCLASSE", in the
// single file): 42 raw bytes, the in-memory fields in their order (ident,
// half-day work, nine Cardinals from offset 5, the half-board days at 41).
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ContraintesClasse.h"

namespace kvo {

namespace detail {
// A one-byte Boolean: any byte but 0 is true.
inline bool LireBooleen(uint8_t AOctet) { return AOctet != 0; }
// The days of the week (bits 0 to 6); a bit beyond is dropped with an error.
inline TypeJoursSemaine LireJoursSemaine(uint8_t AOctet, IPtr<IErreur>& AErreur, const char* AChamp) {
  TypeJoursSemaine j;
  const uint8_t o = CodecNetTav::LireEnsemble8(AOctet, 0x7F, AErreur, AChamp);
  std::memcpy(&j, &o, 1);
  return j;
}
inline uint8_t OctetJoursSemaine(const TypeJoursSemaine& AJours) {
  uint8_t o;
  std::memcpy(&o, &AJours, 1);
  return o;
}
}  // namespace detail
static_assert(sizeof(TypeJoursSemaine) == 1);

struct TypeNetContraintesClasse {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 42;
  static constexpr int32_t cTravailEnDemiJournee = 4, cCardinaux = 5, cNombreCardinaux = 9, cJours = 41;
  TypeContraintesClasse Contraintes{};
  static void Decoder(const uint8_t* AOctets, TypeNetContraintesClasse& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetContraintesClasse& ANet, uint8_t* AOctets);
};
static_assert(TypeNetContraintesClasse::cCardinaux + 4 * TypeNetContraintesClasse::cNombreCardinaux ==
              TypeNetContraintesClasse::cJours);

using TNetContraintesClasse_Base = TNetXiTavType<TypeContraintesClasse, TypeNetContraintesClasse>;
class TNetContraintesClasse : public TNetContraintesClasse_Base {
  KVO_CLASS(TNetContraintesClasse, TNetContraintesClasse_Base)

 public:
  using TNetContraintesClasse_Base::TNetContraintesClasse_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetContraintesClasse& ANet, TypeContraintesClasse& AArticle,
                                    TypeNetCommande) override {
    AArticle = ANet.Contraintes;
    return nullptr;
  }
  IPtr<IErreur> SerialiserArticle(const TypeContraintesClasse& AArticle, TypeNetContraintesClasse& ANet,
                                  TypeNetCommande, uint32_t) override {
    ANet.Contraintes = AArticle;
    return nullptr;
  }

 protected:
  ~TNetContraintesClasse() override = default;
};

struct TInstanciateurContraintesClasse {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
