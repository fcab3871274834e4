#pragma once
// The stored VUV constants ("CONSTANTEGEP", in the single file only): one
// 216-byte record, the same in this product's files before 14.0.99.0, copied
// as the national files gave it.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_ConstanteVUV.h"

namespace kvo {

inline constexpr const char cNomNetConstanteVUV[] = "CONSTANTEGEP";

struct TypeNetConstanteVUV {
  static constexpr int32_t Taille = 216;
  static constexpr int32_t OffsetIdent = 0, OffsetNombreSemainesAnnuelles = 4, OffsetDebutSequenceRepas = 8,
                           OffsetDureeSequenceRepas = 12, OffsetSequenceEtDuree = 16;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeConstanteVUV& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeConstanteVUV& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The same layout, read only.
struct TypeNetConstanteGEPKVOAvant1500 {
  static constexpr int32_t Taille = TypeNetConstanteVUV::Taille;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeConstanteVUV& AArticle, TypeNetCommande ACommande) {
    return TypeNetConstanteVUV::Deserialiser(ANet, AArticle, ACommande);
  }
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetConstanteVUV, TypeConstanteVUV, TypeNetConstanteVUV)
KVO_NET_XI_TAV_BRUT(TNetConstanteGEPKVOAvant1500, TypeConstanteVUV, TypeNetConstanteGEPKVOAvant1500)

// Reads older files with the first row that holds; registers "CONSTANTEGEP".
struct TInstanciateurConstanteVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
