#pragma once
// The stored teachers' statuses ("STATUT"): the current 108-byte record
// {Ident, origin, label of 50, status kind}; files of this product before
// 16.0.0.0 hold 108 bytes without origin (label, kind, an unused default
// flag), before 14.0.99.0 60 bytes with an 8-bit label. An older status's
// origin comes from its whole label, by the distribution country; its kind
// is kept as stored.
#include <QByteArray>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Statut.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetStatut[] = "STATUT";

// Permanent 2 and provisional 1: "Définitif" and "Provisoire"; "Titolare"
// and "Provvisorio" in Italy; "Definitive" and "Temporary" in England.
std::span<const TypeLibelleOrigine<TypeOrigineCreationStatutProfesseur>> LibellesOrigineStatutAvantTavrin();

struct TypeNetStatut {
  static constexpr int32_t Taille = 108;
  static constexpr int32_t OffsetIdent = 0, OffsetOrigineCreation = 4, OffsetLibelle = 5, OffsetStatut = 107;
  static_assert(OffsetLibelle + 2 + 2 * 50 == OffsetStatut && OffsetStatut + 1 == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeStatut& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// The default flag (107) is not taken.
struct TypeNetStatutKVOAvant1600 {
  static constexpr int32_t Taille = 108;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetStatut = 106;
  static_assert(OffsetLibelle + 2 + 2 * 50 == OffsetStatut);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande ACommande);
};

// The default flag (56) and three filler bytes are not taken.
struct TypeNetStatutKVOAvant1500 {
  static constexpr int32_t Taille = 60;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetStatut = 55;
  static_assert(OffsetLibelle + 1 + 50 == OffsetStatut);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeStatut& AArticle, TypeNetCommande ACommande);
};

// The permanent status, then the provisional one, each found by its origin,
// else adopted by its label, else (unless AChercherSeulement) created
// through the service with its kind and origin; one adopted or created takes
// the origin by a direct write. Nothing is raised.
void GererStatutsPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetStatut, TypeStatut, TypeNetStatut)
KVO_NET_XI_TAV_BRUT(TNetStatutKVOAvant1500, TypeStatut, TypeNetStatutKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetStatutKVOAvant1600, TypeStatut, TypeNetStatutKVOAvant1600)

// Reads older files with the first row that holds; registers "STATUT".
struct TInstanciateurStatut {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    GererStatutsPreExistants(BaseXiTav(), AChercherSeulement);
  }

 protected:
  ~TGestionnaireArticlesInitiauxStatut() override = default;
};

}  // namespace kvo
