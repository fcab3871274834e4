#pragma once
// The stored reasons for leaving the school ("MOTIFDESORTIE"): the current
// 114-byte record, and the 60-byte record of grade-book files before 11.0.0
// and of this product's files before 14.0.99.0 (whose last code, named
// CodeVUV there, is the SCONET code).
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_MotifDeSortie.h"

namespace kvo {

inline constexpr const char cNomNetMotifDeSortie[] = "MOTIFDESORTIE";

struct TypeNetMotifDeSortie {
  static constexpr int32_t Taille = 114;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelleLong = 4, OffsetLibelleCourt = 86, OffsetCodeSconet = 108;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMotifDeSortie& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeMotifDeSortie& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetMotifDeSortieQRNAvant11_0_0 {
  static constexpr int32_t Taille = 60;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelleLong = 4, OffsetLibelleCourt = 45, OffsetCodeSconet = 56;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMotifDeSortie& AArticle, TypeNetCommande ACommande);
};
// The same layout, its code at offset 56 being the older CodeVUV.
using TypeNetMotifSortieKVOAvant1500 = TypeNetMotifDeSortieQRNAvant11_0_0;


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetMotifDeSortie, TypeMotifDeSortie, TypeNetMotifDeSortie)
KVO_NET_XI_TAV_BRUT(TNetMotifDeSortieQRNAvant11_0_0, TypeMotifDeSortie, TypeNetMotifDeSortieQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetMotifSortieKVOAvant1500, TypeMotifDeSortie, TypeNetMotifSortieKVOAvant1500)

// Reads older files with the first row that holds; registers "MOTIFDESORTIE" (old file ".MSE").
struct TInstanciateurMotifDeSortie {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
