#pragma once
// The stored daily-load constraints of teachers ("CONTRAINTESPROFESSEUR", in
// the single file): 50 raw bytes, the in-memory fields in their order (ident,
// half-day work, eleven Cardinals from offset 5, the half-board days at 49).
#include "data/stored/shared/NetTableTav_ContraintesClasse.h"
#include "data/shared/TableTav_ContraintesProfesseur.h"

namespace kvo {

struct TypeNetContraintesProfesseur {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 50;
  static constexpr int32_t cTravailEnDemiJournee = 4, cCardinaux = 5, cNombreCardinaux = 11, cJours = 49;
  TypeContraintesProfesseur Contraintes{};
  static void Decoder(const uint8_t* AOctets, TypeNetContraintesProfesseur& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetContraintesProfesseur& ANet, uint8_t* AOctets);
};
static_assert(TypeNetContraintesProfesseur::cCardinaux + 4 * TypeNetContraintesProfesseur::cNombreCardinaux ==
              TypeNetContraintesProfesseur::cJours);

using TNetContraintesProfesseur_Base = TNetXiTavType<TypeContraintesProfesseur, TypeNetContraintesProfesseur>;
class TNetContraintesProfesseur : public TNetContraintesProfesseur_Base {
  KVO_CLASS(TNetContraintesProfesseur, TNetContraintesProfesseur_Base)

 public:
  using TNetContraintesProfesseur_Base::TNetContraintesProfesseur_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetContraintesProfesseur& ANet, TypeContraintesProfesseur& AArticle,
                                    TypeNetCommande) override {
    AArticle = ANet.Contraintes;
    return nullptr;
  }
  IPtr<IErreur> SerialiserArticle(const TypeContraintesProfesseur& AArticle, TypeNetContraintesProfesseur& ANet,
                                  TypeNetCommande, uint32_t) override {
    ANet.Contraintes = AArticle;
    return nullptr;
  }

 protected:
  ~TNetContraintesProfesseur() override = default;
};

struct TInstanciateurContraintesProfesseur {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
