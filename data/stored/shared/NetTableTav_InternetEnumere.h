#pragma once
// The stored form enumerations ("INTERNETENUMERE", old file ".IEN"): the
// current 47-byte record and the 28-byte record of grade-book files before
// 11.0.0.0 (an 8-bit name). A deletion command copies nothing either way.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_InternetEnumere.h"

namespace kvo {

inline constexpr const char cNomNetInternetEnumere[] = "INTERNETENUMERE";

struct TypeNetInternetEnumere {
  static constexpr int32_t Taille = 47;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetChoixMultiple = 46;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetEnumere& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeInternetEnumere& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetInternetEnumereQRNAvant11_0_0 {
  static constexpr int32_t Taille = 28;
  static constexpr int32_t OffsetIdent = 0, OffsetNom = 4, OffsetChoixMultiple = 25;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetEnumere& AArticle, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetInternetEnumere, TypeInternetEnumere, TypeNetInternetEnumere)
KVO_NET_XI_TAV_BRUT(TNetInternetEnumereQRNAvant11_0_0, TypeInternetEnumere, TypeNetInternetEnumereQRNAvant11_0_0)

struct TInstanciateurInternetEnumere {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
