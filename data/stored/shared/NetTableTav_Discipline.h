#pragma once
// The stored disciplines ("DISCIPLINE", old file ".DSP") and national VUV
// disciplines ("DISCIPLINEGEP", in the single file only), fixed-size records:
// the current layouts and those of this product's files before 14.0.99.0 (and
// 16.0.0.0 for the national ones) and of grade-book files before 11.0.0 and
// 12.0.0.0. A discipline's national discipline is an optional reference;
// grade-book files know none.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetDisciplineVUV[] = "DISCIPLINEGEP";

// The fields a discipline record holds, decoded; cAvecDisciplineVUV when the
// layout stores the national discipline's ident.
struct TypeNetDisciplineChamps {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t IdentDisciplineVUV = 0;
  QString Libelle;
};

struct TypeNetDiscipline : TypeNetDisciplineChamps {
  static constexpr bool cFixe = true, cAvecDisciplineVUV = true;
  static constexpr int32_t cTaille = 58;
  static constexpr int32_t OffsetNom = 4, OffsetIdentDisciplineVUV = 22, OffsetLibelle = 26;
  static_assert(OffsetIdentDisciplineVUV == OffsetNom + 2 + 2 * 8 && OffsetLibelle + 2 + 2 * 15 == cTaille);
  static void Decoder(const uint8_t* AOctets, TypeNetDiscipline& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetDiscipline& ANet, uint8_t* AOctets);
};

// Hours and means of the discipline (16, 24, 32) are not taken.
struct TypeNetDisciplineKVOAvant1500 : TypeNetDisciplineChamps {
  static constexpr bool cFixe = true, cAvecDisciplineVUV = true;
  static constexpr int32_t cTaille = 56;
  static constexpr int32_t OffsetNom = 4, CapaciteNom = 11, OffsetIdentDisciplineVUV = 36, OffsetLibelle = 40,
                           CapaciteLibelle = 15;
  static_assert(OffsetNom + 1 + CapaciteNom == 16 && OffsetLibelle + 1 + CapaciteLibelle == cTaille);
  static void Decoder(const uint8_t* AOctets, TypeNetDisciplineKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetDisciplineQRNAvant12_0_0 : TypeNetDisciplineChamps {
  static constexpr bool cFixe = true, cAvecDisciplineVUV = false;
  static constexpr int32_t cTaille = 54;
  static constexpr int32_t OffsetCode = 4, OffsetLibelle = 22;
  static_assert(OffsetLibelle == OffsetCode + 2 + 2 * 8 && OffsetLibelle + 2 + 2 * 15 == cTaille);
  static void Decoder(const uint8_t* AOctets, TypeNetDisciplineQRNAvant12_0_0& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetDisciplineQRNAvant11_0_0 : TypeNetDisciplineChamps {
  static constexpr bool cFixe = true, cAvecDisciplineVUV = false;
  static constexpr int32_t cTaille = 32;
  static constexpr int32_t OffsetCode = 4, CapaciteCode = 8, OffsetLibelle = 13, CapaciteLibelle = 18;
  static_assert(OffsetLibelle == OffsetCode + 1 + CapaciteCode && OffsetLibelle + 1 + CapaciteLibelle == cTaille);
  static void Decoder(const uint8_t* AOctets, TypeNetDisciplineQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur);
};

// The national discipline's ident to its number (optional); a warning of the
// article for an unknown one.
uint32_t NumeroDisciplineVUVDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdent, IPtr<IErreur>& AErreur);

// A discipline of any layout: texts cut to the article's capacities.
template <class R>
class TNetDisciplineLue : public TNetXiTavType<TypeDiscipline, R> {
  using Base = TNetXiTavType<TypeDiscipline, R>;
  KVO_CLASS(TNetDisciplineLue, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeDiscipline& AArticle, TypeNetCommande) override {
    IPtr<IErreur> erreur;
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Libelle = ANet.Libelle;
    if constexpr (R::cAvecDisciplineVUV)
      AArticle.NumeroDisciplineVUV = NumeroDisciplineVUVDepuisIdent(this->BaseXiTav(), ANet.IdentDisciplineVUV, erreur);
    return erreur;
  }

 protected:
  ~TNetDisciplineLue() override = default;
};

using TNetDiscipline_Base = TNetDisciplineLue<TypeNetDiscipline>;

class TNetDiscipline : public TNetDiscipline_Base {
  KVO_CLASS(TNetDiscipline, TNetDiscipline_Base)

 public:
  using TNetDiscipline_Base::TNetDiscipline_Base;
  IPtr<IErreur> SerialiserArticle(const TypeDiscipline& AArticle, TypeNetDiscipline& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetDiscipline() override = default;
};

#define KVO_NET_DISCIPLINE_ANCIENNE(Nom)                 \
  using Nom##_Base = TNetDisciplineLue<Type##Nom>;      \
  class T##Nom : public Nom##_Base {                    \
    KVO_CLASS(T##Nom, Nom##_Base)                        \
                                                        \
   public:                                              \
    using Nom##_Base::Nom##_Base;                       \
                                                        \
   protected:                                           \
    ~T##Nom() override = default;                       \
  };
KVO_NET_DISCIPLINE_ANCIENNE(NetDisciplineKVOAvant1500)
KVO_NET_DISCIPLINE_ANCIENNE(NetDisciplineQRNAvant12_0_0)
KVO_NET_DISCIPLINE_ANCIENNE(NetDisciplineQRNAvant11_0_0)
#undef KVO_NET_DISCIPLINE_ANCIENNE

// --- national disciplines

struct TypeNetDisciplineVUV {
  static constexpr int32_t Taille = 38;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetLibelle = 16;
  static_assert(OffsetLibelle == OffsetNom + 2 + 2 * 5 && OffsetLibelle + 2 + 2 * 10 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeDisciplineVUV& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The current record, then a "processed" flag (38) not taken.
struct TypeNetDisciplineGEPKVOAvant1600 {
  static constexpr int32_t Taille = 39;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle, TypeNetCommande ACommande);
};

// 8-bit texts; a "processed" flag (21) and two unused bytes not taken.
struct TypeNetDisciplineGEPKVOAvant1500 {
  static constexpr int32_t Taille = 24;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetLibelle = 10;
  static_assert(OffsetLibelle == OffsetNom + 1 + 5 && OffsetLibelle + 1 + 10 + 1 + 2 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDisciplineVUV& AArticle, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetDisciplineVUV, TypeDisciplineVUV, TypeNetDisciplineVUV)
KVO_NET_XI_TAV_BRUT(TNetDisciplineGEPKVOAvant1600, TypeDisciplineVUV, TypeNetDisciplineGEPKVOAvant1600)
KVO_NET_XI_TAV_BRUT(TNetDisciplineGEPKVOAvant1500, TypeDisciplineVUV, TypeNetDisciplineGEPKVOAvant1500)

struct TInstanciateurDiscipline {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TInstanciateurDisciplineVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
