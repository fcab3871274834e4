#pragma once
// The stored teaching modalities of the VUV files ("MODALITEGEP"): the
// current 12-byte record, which holds Traite before CoEns (the article the
// other way round: fields go by name), and the 12-byte record of this
// product's files before 14.0.99.0 with an 8-bit code.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_ModaliteVUV.h"

namespace kvo {

inline constexpr const char cNomNetModaliteVUV[] = "MODALITEGEP";

struct TypeNetModaliteVUV {
  static constexpr int32_t Taille = 12;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetTraite = 10, OffsetCoEns = 11;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeModaliteVUV& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeModaliteVUV& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetModaliteGEPKVOAvant1500 {
  static constexpr int32_t Taille = 12;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetTraite = 7, OffsetCoEns = 8;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeModaliteVUV& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetModaliteVUV, TypeModaliteVUV, TypeNetModaliteVUV)
KVO_NET_XI_TAV_BRUT(TNetModaliteGEPKVOAvant1500, TypeModaliteVUV, TypeNetModaliteGEPKVOAvant1500)

// Reads older files with the first row that holds; registers "MODALITEGEP".
struct TInstanciateurModaliteVUV {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
