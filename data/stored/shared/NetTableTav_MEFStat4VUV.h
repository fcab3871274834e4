#pragma once
// The stored statistical module codes of the VUV files ("MEFSTAT4VUV", in
// the single file only): the current 15-byte record and the 12-byte record
// of this product's files before 14.0.99.0, with an 8-bit code.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_MEFStat4VUV.h"

namespace kvo {

inline constexpr const char cNomNetMEFStat4VUV[] = "MEFSTAT4VUV";

struct TypeNetMEFStat4VUV {
  static constexpr int32_t Taille = 15;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetIndemnitePP = 14;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMEFStat4VUV& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeMEFStat4VUV& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// Two bytes of padding at the end.
struct TypeNetMEFStat4GEPKVOAvant1500 {
  static constexpr int32_t Taille = 12;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetIndemnitePP = 9;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMEFStat4VUV& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetMEFStat4VUV, TypeMEFStat4VUV, TypeNetMEFStat4VUV)
KVO_NET_XI_TAV_BRUT(TNetMEFStat4GEPKVOAvant1500, TypeMEFStat4VUV, TypeNetMEFStat4GEPKVOAvant1500)

// Reads older files with the first row that holds; registers "MEFSTAT4VUV".
struct TInstanciateurMEFStat4VUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
