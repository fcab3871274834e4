#pragma once
// The stored activities outside teaching ("AHE", in the single file only):
// the current 120-byte record with wide short strings; the 64-byte records
// of this product's files before 13.0.2.0 (a 3-character code) and before
// 14.0.99.0 (4 characters), with 8-bit strings and trailing gap bytes that
// belong to the article.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_AHE.h"

namespace kvo {

inline constexpr const char cNomNetAHE[] = "AHE";

struct TypeNetAHE {
  static constexpr int32_t Taille = 120;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetLibelle = 14, OffsetLibelleLong = 36,
                           OffsetGenre = 118, OffsetDepuisVUV = 119;
  static_assert(OffsetLibelle - OffsetCode == 2 + 2 * 4 && OffsetLibelleLong - OffsetLibelle == 2 + 2 * 10 &&
                OffsetGenre - OffsetLibelleLong == 2 + 2 * 40);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAHE& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeAHE& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The two older layouts: 8-bit counted strings, the code's capacity alone differs.
template <int32_t ACapaciteCode>
struct TypeNetAHEKVOAncien {
  static constexpr int32_t Taille = 64;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetLibelle = OffsetCode + 1 + ACapaciteCode,
                           OffsetLibelleLong = OffsetLibelle + 11, OffsetGenre = OffsetLibelleLong + 41,
                           OffsetDepuisVUV = OffsetGenre + 1;
  static_assert(OffsetDepuisVUV < Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAHE& AArticle, TypeNetCommande ACommande);
};
using TypeNetAHEKVOAvant1302 = TypeNetAHEKVOAncien<3>;
using TypeNetAHEKVOAvant1500 = TypeNetAHEKVOAncien<4>;
static_assert(TypeNetAHEKVOAvant1302::OffsetDepuisVUV == 61 && TypeNetAHEKVOAvant1500::OffsetDepuisVUV == 62);

KVO_NET_XI_TAV_BRUT(TNetAHE, TypeAHE, TypeNetAHE)
KVO_NET_XI_TAV_BRUT(TNetAHEKVOAvant1302, TypeAHE, TypeNetAHEKVOAvant1302)
KVO_NET_XI_TAV_BRUT(TNetAHEKVOAvant1500, TypeAHE, TypeNetAHEKVOAvant1500)

struct TInstanciateurAHE {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
