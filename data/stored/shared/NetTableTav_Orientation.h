#pragma once
// The stored orientations ("ORIENTATION"): the current 31-byte record and
// the 20-byte record of grade-book files before 11.0.0. A deletion command
// copies nothing either way.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_Orientation.h"

namespace kvo {

inline constexpr const char cNomNetOrientation[] = "ORIENTATION";

struct TypeNetOrientation {
  static constexpr int32_t Taille = 31;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetCycle = 30;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeOrientation& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeOrientation& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetOrientationQRNAvant11_0_0 {
  static constexpr int32_t Taille = 20;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetCycle = 17;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeOrientation& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetOrientation, TypeOrientation, TypeNetOrientation)
KVO_NET_XI_TAV_BRUT(TNetOrientationQRNAvant11_0_0, TypeOrientation, TypeNetOrientationQRNAvant11_0_0)

// Reads older files with the first row that holds; registers "ORIENTATION" (old file ".ORI").
struct TInstanciateurOrientation {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
