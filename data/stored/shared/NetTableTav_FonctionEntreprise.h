#pragma once
// The stored company functions ("FONCTIONENTREPRISE", in the single file):
// 66 raw bytes, ident and a 30-character name.
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_FonctionEntreprise.h"

namespace kvo {

struct TypeNetFonctionEntreprise {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 66;
  static constexpr int32_t cNom = 4;
  uint32_t Ident = 0;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetFonctionEntreprise& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Nom = CodecNetTav::LireLarge(AOctets + cNom, 30, AErreur, "Nom");
  }
  static void Encoder(const TypeNetFonctionEntreprise& ANet, uint8_t* AOctets) {
    PutLE<uint32_t>(AOctets, ANet.Ident);
    CodecNetTav::EcrireLarge(AOctets + cNom, 30, ANet.Nom);
  }
};
static_assert(TypeNetFonctionEntreprise::cNom + 2 + 2 * 30 == TypeNetFonctionEntreprise::cTaille);

using TNetFonctionEntreprise_Base = TNetXiTavType<TypeFonctionEntreprise, TypeNetFonctionEntreprise>;
class TNetFonctionEntreprise : public TNetFonctionEntreprise_Base {
  KVO_CLASS(TNetFonctionEntreprise, TNetFonctionEntreprise_Base)

 public:
  using TNetFonctionEntreprise_Base::TNetFonctionEntreprise_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetFonctionEntreprise& ANet, TypeFonctionEntreprise& AArticle,
                                    TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    return nullptr;
  }
  IPtr<IErreur> SerialiserArticle(const TypeFonctionEntreprise& AArticle, TypeNetFonctionEntreprise& ANet,
                                  TypeNetCommande, uint32_t) override {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    return nullptr;
  }

 protected:
  ~TNetFonctionEntreprise() override = default;
};

struct TInstanciateurFonctionEntreprise {
  static TNetXi* Instancier(TNetBase* ANetBase) {
    return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetFonctionEntreprise>, &TXiFonctionEntreprise::StaticClass(),
                               QStringLiteral("FONCTIONENTREPRISE"));
  }
};

}  // namespace kvo
