#pragma once
// The stored agenda events ("INTERNETEVENEMENT", old file ".IEV"): the
// current 662-byte record and the 336-byte record of grade-book files before
// 11.0.0.0 (8-bit texts, aligned fields, no kind, session nor audience: those
// events were published to parents). A deletion command copies nothing
// either way.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_InternetEvenement.h"

namespace kvo {

inline constexpr const char cNomNetInternetEvenement[] = "INTERNETEVENEMENT";

// The session's ident is kept as it is, never converted.
struct TypeNetInternetEvenement {
  static constexpr int32_t Taille = 662;
  static constexpr int32_t OffsetIdent = 0, OffsetTitre = 4, OffsetDateDeDebut = 106, OffsetDateDeFin = 114,
                           OffsetHeureDeDebut = 122, OffsetHeureDeFin = 130, OffsetSansHoraire = 138,
                           OffsetCouleur = 139, OffsetCommentaire = 143, OffsetPublie = 655, OffsetGenre = 656,
                           OffsetIdentKVOSession = 657, OffsetListePublics = 661;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetEvenement& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeInternetEvenement& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The title's slot runs from 4 to 31 (a length byte and 27 characters).
struct TypeNetInternetEvenementQRNAvant11_0_0 {
  static constexpr int32_t Taille = 336;
  static constexpr int32_t OffsetIdent = 0, OffsetTitre = 4, CapaciteTitre = 27, OffsetDateDeDebut = 32,
                           OffsetDateDeFin = 40, OffsetHeureDeDebut = 48, OffsetHeureDeFin = 56,
                           OffsetSansHoraire = 64, OffsetCouleur = 68, OffsetCommentaire = 72, OffsetPublie = 328;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeInternetEvenement& AArticle, TypeNetCommande ACommande);
};

KVO_NET_XI_TAV_BRUT(TNetInternetEvenement, TypeInternetEvenement, TypeNetInternetEvenement)
KVO_NET_XI_TAV_BRUT(TNetInternetEvenementQRNAvant11_0_0, TypeInternetEvenement, TypeNetInternetEvenementQRNAvant11_0_0)

struct TInstanciateurInternetEvenement {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
