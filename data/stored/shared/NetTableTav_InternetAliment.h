#pragma once
// The stored foods of the published menus ("INTERNETALIMENT", old file
// ".IAL"): the current 207-byte record and the 108-byte record of grade-book
// files before 11.0.0.0 (an 8-bit name). A deletion command copies nothing
// either way.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_InternetAliment.h"

namespace kvo {

inline constexpr const char cNomNetInternetAliment[] = "INTERNETALIMENT";

struct TypeNetInternetAliment {
  static constexpr int32_t Taille = 207;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetPlat = 206;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetAliment& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeInternetAliment& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetInternetAlimentQRNAvant11_0_0 {
  static constexpr int32_t Taille = 108;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetPlat = 105;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetAliment& AArticle, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetInternetAliment, TypeInternetAliment, TypeNetInternetAliment)
KVO_NET_XI_TAV_BRUT(TNetInternetAlimentQRNAvant11_0_0, TypeInternetAliment, TypeNetInternetAlimentQRNAvant11_0_0)

struct TInstanciateurInternetAliment {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
