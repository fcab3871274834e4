#pragma once
// The stored school levels ("NIVEAU", old file ".NIV"): written field by
// field (ident, label, origin by its 4-byte ordinal, informative text and
// whether it is published; the label comes before the origin, unlike the
// in-memory record); read from the raw records of grade-book files before
// 11.0.0 and 12.0.0 and of this product's files before 15.0.0 and 16.0.0,
// whose origin is recognised from the label. A deletion command copies
// nothing. After each reading the seven built-in levels are found, adopted
// by label or created through the service, and their numbers recorded.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetNiveau[] = "NIVEAU";

struct TypeNetNiveau {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 17;
  uint32_t Ident = 0;
  QString Libelle;
  TypeOrigineCreationNiveau OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
  QString TexteInformatif;
  bool PublierTexteInformatif = false;
  static void Lire(IFormatter* AFormatter, TypeNetNiveau& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetNiveau& ANet);
};

// The origin an older level's label gives, compared whole and ignoring
// case: "6EME" to "3EME", "2ND" (not "2NDE"), "1ERE", "TERMINALE"; any other
// label is a user's level.
std::span<const TypeLibelleOrigine<TypeOrigineCreationNiveau>> LibellesOrigineNiveauAvantTavrin();
TypeOrigineCreationNiveau OrigineCreationNiveauAvantTavrin(const QString& ALibelle);

// Grade-book files before 11.0.0: an 8-bit label of 10, the unused
// "modifiable" flag, an 8-bit informative text of 255, its flag, 3 filler bytes.
struct TypeNetNiveauQRNAvant11_0_0 {
  static constexpr int32_t Taille = 276;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetTexteInformatif = 16,
                           OffsetPublierTexteInformatif = 272;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande ACommande);
};
// Grade-book files before 12.0.0: the same fields as wide strings.
struct TypeNetNiveauQRNAvant12_0_0 {
  static constexpr int32_t Taille = 540;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetTexteInformatif = 27,
                           OffsetPublierTexteInformatif = 539;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande ACommande);
};
// This product's files before 15.0.0: an ident and an 8-bit label of 10.
struct TypeNetNiveauKVOAvant1500 {
  static constexpr int32_t Taille = 16;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande ACommande);
};
// This product's files before 16.0.0: an ident and a wide label of 10.
struct TypeNetNiveauKVOAvant1600 {
  static constexpr int32_t Taille = 26;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeNiveau& AArticle, TypeNetCommande ACommande);
};


// --- the stored table

using TNetNiveau_Base = TNetXiTavType<TypeNiveau, TypeNetNiveau>;

class TNetNiveau : public TNetNiveau_Base {
  KVO_CLASS(TNetNiveau, TNetNiveau_Base)

 public:
  using TNetNiveau_Base::TNetNiveau_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetNiveau& ANet, TypeNiveau& AArticle,
                                    TypeNetCommande ACommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeNiveau& AArticle, TypeNetNiveau& ANet, TypeNetCommande ACommande,
                                  uint32_t) override;

 protected:
  ~TNetNiveau() override = default;
};

KVO_NET_XI_TAV_BRUT(TNetNiveauQRNAvant11_0_0, TypeNiveau, TypeNetNiveauQRNAvant11_0_0)
KVO_NET_XI_TAV_BRUT(TNetNiveauQRNAvant12_0_0, TypeNiveau, TypeNetNiveauQRNAvant12_0_0)
KVO_NET_XI_TAV_BRUT(TNetNiveauKVOAvant1500, TypeNiveau, TypeNetNiveauKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetNiveauKVOAvant1600, TypeNiveau, TypeNetNiveauKVOAvant1600)

// Reads older files with the first row that holds; registers "NIVEAU" (old
// file ".NIV") with its built-in articles manager.
struct TInstanciateurNiveau {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The seven built-in levels, in rank order: found by origin, else adopted by
// label (the origin written directly, in search-only mode too), else created
// through the service; each number (0 when none) recorded under its rank.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxNiveau() override = default;
};

}  // namespace kvo
