#pragma once
// The stored departments ("DEPARTEMENT", old file ".DEP"): the current
// 74-byte record and the two layouts of grade-book files before 11.0.0 and
// 12.0.0, which held a two-character number instead of the code. Every code
// read is normalised as a department code (a numeric one padded to three
// digits, "2a" as "2A"); the code is written as it is.
#include <QByteArray>
#include <span>

#include "core/persistence/NetDonnee.h"
#include "data/shared/TableTav_Departement.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetDepartement[] = "DEPARTEMENT";

struct TypeNetDepartement {
  static constexpr int32_t Taille = 74;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetLibelle = 12;
  static_assert(OffsetLibelle == OffsetCode + 2 + 2 * 3 && OffsetLibelle + 2 + 2 * 30 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeDepartement& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetDepartementQRNAvantTavrin {
  static constexpr int32_t Taille = 72;
  static constexpr int32_t OffsetIdent = 0, OffsetNumero = 4, OffsetLibelle = 10;
  static_assert(OffsetLibelle == OffsetNumero + 2 + 2 * 2 && OffsetLibelle + 2 + 2 * 30 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle, TypeNetCommande ACommande);
};

// The label's counted 8-bit string runs to the end of the record: 32 bytes
// after its length, of which 30 characters are kept.
struct TypeNetDepartementQRNAvant11_0_0 {
  static constexpr int32_t Taille = 40;
  static constexpr int32_t OffsetIdent = 0, OffsetNumero = 4, OffsetLibelle = 7, CapaciteLibelle = 32;
  static_assert(OffsetLibelle == OffsetNumero + 1 + 2 && OffsetLibelle + 1 + CapaciteLibelle == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle, TypeNetCommande ACommande);
};

// The department code of an old grade-book number: normalised as a code,
// so "75" gives 075 and "2A" stays 2A; no number gives 000.
Type_ChaineCourte3 CodeDepartementDeNumeroAvantTavrin(const QString& ANumero);

KVO_NET_XI_TAV_BRUT(TNetDepartement, TypeDepartement, TypeNetDepartement)
KVO_NET_XI_TAV_BRUT(TNetDepartementQRNAvantTavrin, TypeDepartement, TypeNetDepartementQRNAvantTavrin)
KVO_NET_XI_TAV_BRUT(TNetDepartementQRNAvant11_0_0, TypeDepartement, TypeNetDepartementQRNAvant11_0_0)

struct TInstanciateurDepartement {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
