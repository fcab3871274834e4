#pragma once
// The stored first languages ("LV1"): the current 30-byte record and the
// 20-byte record of grade-book files before 11.0.0.0. A deletion command
// copies nothing either way.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_LV1.h"

namespace kvo {

inline constexpr const char cNomNetLV1[] = "LV1";

struct TypeNetLV1 {
  static constexpr int32_t Taille = 30;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeLV1& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeLV1& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetLV1QRNAvant11_0_0 {
  static constexpr int32_t Taille = 20;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeLV1& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetLV1, TypeLV1, TypeNetLV1)
KVO_NET_XI_TAV_BRUT(TNetLV1QRNAvant11_0_0, TypeLV1, TypeNetLV1QRNAvant11_0_0)

// Reads older files with the first row that holds; registers "LV1" (old file ".LV1").
struct TInstanciateurLV1 {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
