#pragma once
// The stored countries ("PAYS"): the current 136-byte record, and the
// 72-byte record of grade-book files before 11.0.0 and of this product's
// files before 14.0.99.0, with 8-bit texts.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_Pays.h"

namespace kvo {

inline constexpr const char cNomNetPays[] = "PAYS";

struct TypeNetPays {
  static constexpr int32_t Taille = 136;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetNom = 12, OffsetNationalite = 74;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePays& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypePays& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// This product's older record: read whatever the command.
struct TypeNetPaysKVOAvant1500 {
  static constexpr int32_t Taille = 72;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetNom = 8, OffsetNationalite = 39;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePays& AArticle, TypeNetCommande ACommande);
};

// The grade book's: the same layout, nothing copied for a deletion.
struct TypeNetPaysQRNAvant11_0_0 : TypeNetPaysKVOAvant1500 {
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePays& AArticle, TypeNetCommande ACommande) {
    if (ACommande == TypeNetCommande::S) return nullptr;
    return TypeNetPaysKVOAvant1500::Deserialiser(ANet, AArticle, ACommande);
  }
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetPays, TypePays, TypeNetPays)
KVO_NET_XI_TAV_BRUT(TNetPaysQRNAvant11_0_0, TypePays, TypeNetPaysQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetPaysKVOAvant1500, TypePays, TypeNetPaysKVOAvant1500)

// Reads older files with the first row that holds; registers "PAYS" (old file ".PAY").
struct TInstanciateurPays {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
