#pragma once
// The stored orientations ("ORIENTATION"): the current 31-byte record and
// the 20-byte record of grade-book files before 11.0.0. A deletion command
// copies nothing either way.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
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

}  // namespace kvo
