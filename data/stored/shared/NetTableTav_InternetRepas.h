#pragma once
// The stored meals of the published menus ("INTERNETREPAS", old file
// ".IRE"): the current 315-byte record and the 168-byte record of grade-book
// files before 11.0.0.0 (a filler before the date, an 8-bit name). A
// deletion command copies nothing either way.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_InternetRepas.h"

namespace kvo {

inline constexpr const char cNomNetInternetRepas[] = "INTERNETREPAS";

struct TypeNetInternetRepas {
  static constexpr int32_t Taille = 315;
  static constexpr int32_t OffsetIdent = 0, OffsetDate = 4, OffsetNom = 12, OffsetPublie = 314;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetRepas& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeInternetRepas& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetInternetRepasQRNAvant11_0_0 {
  static constexpr int32_t Taille = 168;
  static constexpr int32_t OffsetIdent = 0, OffsetDate = 8, OffsetNom = 16, OffsetPublie = 167;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetRepas& AArticle, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetInternetRepas, TypeInternetRepas, TypeNetInternetRepas)
KVO_NET_XI_TAV_BRUT(TNetInternetRepasQRNAvant11_0_0, TypeInternetRepas, TypeNetInternetRepasQRNAvant11_0_0)

struct TInstanciateurInternetRepas {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
