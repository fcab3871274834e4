#pragma once
// The stored kinship links ("LIENPARENTE"): the current 112-byte record; the
// 60-byte record of this product's files before 14.0.99.0 and of grade-book
// files before 11.0.0.0, with 8-bit labels.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_LienParente.h"

namespace kvo {

inline constexpr const char cNomNetLienParente[] = "LIENPARENTE";

struct TypeNetLienParente {
  static constexpr int32_t Taille = 112;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelleLong = 4, OffsetLibelleCourt = 86, OffsetCodeSconet = 108;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeLienParente& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeLienParente& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The layout of both older readers.
struct TypeNetLienParenteKVOAvant1500 {
  static constexpr int32_t Taille = 60;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelleLong = 4, OffsetLibelleCourt = 45, OffsetCodeSconet = 56;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeLienParente& AArticle, TypeNetCommande ACommande);
};
using TypeNetLienParenteQRNAvant11_0_0 = TypeNetLienParenteKVOAvant1500;


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetLienParente, TypeLienParente, TypeNetLienParente)
KVO_NET_XI_TAV_BRUT(TNetLienParenteKVOAvant1500, TypeLienParente, TypeNetLienParenteKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetLienParenteQRNAvant11_0_0, TypeLienParente, TypeNetLienParenteQRNAvant11_0_0)

// Reads older files with the first row that holds; registers "LIENPARENTE" (old file ".LPA").
struct TInstanciateurLienParente {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
