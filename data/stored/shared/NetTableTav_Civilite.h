#pragma once
// The stored civilities ("CIVILITE", old file ".CIV"): written field by
// field (ident, origin by its 4-byte ordinal, name); read from the raw
// records of older files of this product and of the grade book, whose
// origin is recognised from the name; the four built-in civilities found,
// adopted by name or created through the service after each reading.
#include "data/stored/shared/NetXiTav.h"
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Civilite.h"

namespace kvo {

struct TypeNetCivilite {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 12;
  uint32_t Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
  QString Nom;
  static void Lire(IFormatter* AFormatter, TypeNetCivilite& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetCivilite& ANet);
};

// The older records: an ident and a name, whose slot alone differs.
template <int32_t ATaille, int32_t ACapacite, bool ALarge>
struct TypeNetCiviliteAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static_assert(4 + (ALarge ? 2 + 2 * ACapacite : 1 + ACapacite) == ATaille);
  uint32_t Ident = 0;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetCiviliteAncienne& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Nom = ALarge ? CodecNetTav::LireLarge(AOctets + 4, ACapacite, AErreur, "Nom")
                      : CodecNetTav::LireCompte8(AOctets + 4, ACapacite, AErreur, "Nom");
  }
};
using TypeNetCiviliteQRNAvant11_0_0 = TypeNetCiviliteAncienne<28, 23, false>;
using TypeNetCiviliteQRNAvant12_0_0 = TypeNetCiviliteAncienne<46, 20, true>;
using TypeNetCiviliteKVOAvant1500 = TypeNetCiviliteAncienne<12, 7, false>;
using TypeNetCiviliteKVOAvant1600 = TypeNetCiviliteAncienne<16, 5, true>;

using TNetCivilite_Base = TNetXiTavType<TypeCivilite, TypeNetCivilite>;

class TNetCivilite : public TNetCivilite_Base {
  KVO_CLASS(TNetCivilite, TNetCivilite_Base)

 public:
  using TNetCivilite_Base::TNetCivilite_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCivilite& ANet, TypeCivilite& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeCivilite& AArticle, TypeNetCivilite& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetCivilite() override = default;
};

// An older layout: the name copied, its origin recognised by the product's texts.
template <class R, TypeProduitVarnholt AProduit>
class TNetCiviliteAvantTavrin : public TNetXiTavType<TypeCivilite, R> {
  using Base = TNetXiTavType<TypeCivilite, R>;
  KVO_CLASS(TNetCiviliteAvantTavrin, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeCivilite& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.OrigineCreation = TXiCivilite::RechercherOrigineCreationCiviliteAvantTavrin(ANet.Nom, AProduit);
    return nullptr;
  }

 protected:
  ~TNetCiviliteAvantTavrin() override = default;
};

#define KVO_NET_CIVILITE_ANCIENNE(Nom, Produit)                                                    \
  using Nom##_Base = TNetCiviliteAvantTavrin<Type##Nom, TypeProduitVarnholt::Produit>;            \
  class T##Nom : public Nom##_Base {                                                              \
    KVO_CLASS(T##Nom, Nom##_Base)                                                                  \
                                                                                                  \
   public:                                                                                        \
    using Nom##_Base::Nom##_Base;                                                                 \
                                                                                                  \
   protected:                                                                                     \
    ~T##Nom() override = default;                                                                 \
  };
KVO_NET_CIVILITE_ANCIENNE(NetCiviliteQRNAvant11_0_0, PVH_QUIRANE)
KVO_NET_CIVILITE_ANCIENNE(NetCiviliteQRNAvant12_0_0, PVH_QUIRANE)
KVO_NET_CIVILITE_ANCIENNE(NetCiviliteKVOAvant1500, PVH_KVO)
KVO_NET_CIVILITE_ANCIENNE(NetCiviliteKVOAvant1600, PVH_KVO)
#undef KVO_NET_CIVILITE_ANCIENNE

struct TInstanciateurCivilite {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The four built-in civilities; the couple is renamed "M. et Mme" after a
// file of this product older than 16.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxTavrin)

 public:
  TGestionnaireArticlesInitiauxCivilite(TBaseXi* ABaseXi, bool AKVOAvant16)
      : TGestionnaireArticlesInitiauxTavrin(ABaseXi), FKVOAvant16(AKVOAvant16) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  bool KVOAvant16() const { return FKVOAvant16; }

 protected:
  ~TGestionnaireArticlesInitiauxCivilite() override = default;

 private:
  bool FKVOAvant16;
};

}  // namespace kvo
