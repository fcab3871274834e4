#pragma once
// The stored contracts of divisions ("CONTRAT", in the single file only):
// the current 118-byte record and the 64-byte record of this product's files
// before 14.0.99.0 (8-bit texts, the long label's slot wider than its 40
// characters). The contract of empty code is built in.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_Contrat.h"

namespace kvo {

inline constexpr const char cNomNetContrat[] = "CONTRAT";

struct TypeNetContrat {
  static constexpr int32_t Taille = 118;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetCodeGestion = 8, OffsetLabelCourt = 14,
                           OffsetLabelLong = 36;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeContrat& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeContrat& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The long label's slot holds 43 characters; only the first 40 are kept.
struct TypeNetContratKVOAvant1500 {
  static constexpr int32_t Taille = 64;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetCodeGestion = 6, OffsetLabelCourt = 9,
                           OffsetLabelLong = 20, CapaciteLabelLong = 43;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeContrat& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetContrat, TypeContrat, TypeNetContrat)
KVO_NET_XI_TAV_BRUT(TNetContratKVOAvant1500, TypeContrat, TypeNetContratKVOAvant1500)

// Reads older files with the first row that holds; registers "CONTRAT" with
// its built-in articles manager.
struct TInstanciateurContrat {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The contract of empty code: found, else created through the service; its
// number (0 when none) is the table's empty article, in search-only mode too.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticleVide(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxContrat() override = default;
};

}  // namespace kvo
