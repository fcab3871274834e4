#pragma once
// The stored credentials ("AUTHENTIFIANT", old file ".AUTH"): one packed
// 112-byte record. The enciphered login and password move between memory
// and file as their bytes, never deciphered here. Grade-book files hold the
// table from 12.0.0.0 on.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_Authentifiant.h"

namespace kvo {

inline constexpr const char cNomNetAuthentifiant[] = "AUTHENTIFIANT";

struct TypeNetAuthentifiant {
  static constexpr int32_t Taille = 112;
  static constexpr int32_t OffsetIdent = 0, OffsetGenreAuthentifiant = 4, OffsetGenreConnexion = 5, OffsetLogin = 6,
                           OffsetMotDePasse = 74, OffsetMasquerMDP = 102, OffsetGenreModifMDP = 103,
                           OffsetDateModifMDP = 104;
  static_assert(OffsetMotDePasse - OffsetLogin == int32_t(sizeof(TypeLoginCrypte)));
  static_assert(OffsetMasquerMDP - OffsetMotDePasse == int32_t(sizeof(TypeMotDePasseCrypte)));
  static_assert(OffsetDateModifMDP + 8 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAuthentifiant& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeAuthentifiant& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetAuthentifiant, TypeAuthentifiant, TypeNetAuthentifiant)

// Always the current class; the creation version 12.0.0.0 for grade-book files.
struct TInstanciateurAuthentifiant {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
