#pragma once
// The stored subject groups ("METAMATIERE"): the current 173-byte record and
// the two layouts of grade-book files before 11.0.0.0 and 12.0.0.0, which
// hold a deletable flag instead of an origin. Each layout is its offsets and
// its conversions to and from the in-memory article; the raw bytes are never
// laid onto a record.
#include <QByteArray>
#include <span>
#include <QString>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_MetaMatiere.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetMetaMatiere[] = "METAMATIERE";

struct TypeNetMetaMatiere {
  static constexpr int32_t Taille = 173;
  static constexpr int32_t OffsetIdent = 0, OffsetOrigineCreation = 4, OffsetLibelle = 5, OffsetLibelleLong = 67,
                           OffsetCouleurMeta = 169;
  // Ordre and EstAffichee are not stored: the article keeps what it had.
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypeMetaMatiere& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetMetaMatiereQRNAvant12_0_0 {
  static constexpr int32_t Taille = 173;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetLibelleLong = 66, OffsetSupprimable = 168,
                           OffsetCouleurMeta = 169;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle, TypeNetCommande ACommande);
};

struct TypeNetMetaMatiereQRNAvant11_0_0 {
  static constexpr int32_t Taille = 92;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetLibelleLong = 35, OffsetSupprimable = 86,
                           OffsetCouleurMeta = 88;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeMetaMatiere& AArticle, TypeNetCommande ACommande);
};

// The origin of a group of an older grade-book file: a group that was not
// deletable is the user's; a deletable one is the built-in group of the same
// label (case ignored, no trimming), else the user's.
TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereAvantTavrin(bool ASupprimable, const QString& ALibelle);

// The thirty built-in groups, each found by its origin, else adopted by its
// label, else (unless AChercherSeulement) created through the service; one
// adopted or created takes its origin by a direct write. Nothing is raised.
void GererMetaMatieresPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetMetaMatiere, TypeMetaMatiere, TypeNetMetaMatiere)
KVO_NET_XI_TAV_BRUT(TNetMetaMatiereQRNAvant11_0_0, TypeMetaMatiere, TypeNetMetaMatiereQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetMetaMatiereQRNAvant12_0_0, TypeMetaMatiere, TypeNetMetaMatiereQRNAvant12_0_0)

// Reads older files with the first row that holds; registers "METAMATIERE" (old file ".MTM").
struct TInstanciateurMetaMatiere {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererMetaMatieresPreExistantes(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxMetaMatiere() override = default;
};

}  // namespace kvo
