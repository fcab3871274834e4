#pragma once
// The stored option triplets of pupils ("OPTION"): the current 82-byte
// record and the 44-byte record of grade-book files before 11.0.0. A
// deletion command copies nothing either way.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_Option.h"

namespace kvo {

inline constexpr const char cNomNetOption[] = "OPTION";

struct TypeNetOption {
  static constexpr int32_t Taille = 82;
  static constexpr int32_t OffsetIdent = 0, OffsetOption1 = 4, OffsetOption2 = 30, OffsetOption3 = 56;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeOption& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeOption& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetOptionQRNAvant11_0_0 {
  static constexpr int32_t Taille = 44;
  static constexpr int32_t OffsetIdent = 0, OffsetOption1 = 4, OffsetOption2 = 17, OffsetOption3 = 30;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeOption& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetOption, TypeOption, TypeNetOption)
KVO_NET_XI_TAV_BRUT(TNetOptionQRNAvant11_0_0, TypeOption, TypeNetOptionQRNAvant11_0_0)

// Reads older files with the first row that holds; registers "OPTION" (old file ".OPT").
struct TInstanciateurOption {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
