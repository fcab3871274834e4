#pragma once
// The stored calendar periods ("PERIODECALENDRIER"): the current 128-byte
// record, and the records of this product's files before 16.0.0.0 (127
// bytes, no origin) and before 14.0.99.0 (76 bytes, 8-bit texts, a 7-byte
// set of weeks). An older period's origin comes from its root label.
#include <QByteArray>
#include <span>
#include <QString>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetPeriodeCalendrier[] = "PERIODECALENDRIER";

// The label of the built-in whole-year period (two leading blanks).
inline constexpr const char cLibellePeriodeAnneeComplete[] = "  Année Complète";

struct TypeNetPeriodeCalendrier {
  static constexpr int32_t Taille = 128;
  static constexpr int32_t OffsetIdent = 0, OffsetOrigineCreation = 4, OffsetLibelle = 5, OffsetDomainePeriode = 57,
                           OffsetAbreviation = 65, OffsetLibelleRacine = 71, OffsetCouleur = 123,
                           OffsetEstCloturee = 127;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePeriodeCalendrier& AArticle, TypeNetCommande ACommande);
  static void Serialiser(const TypePeriodeCalendrier& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

struct TypeNetPeriodeCalendrierKVOAvant1600 {
  static constexpr int32_t Taille = 127;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetDomainePeriode = 56, OffsetAbreviation = 64,
                           OffsetLibelleRacine = 70, OffsetCouleur = 122, OffsetEstCloturee = 126;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePeriodeCalendrier& AArticle, TypeNetCommande ACommande);
};

struct TypeNetPeriodeCalendrierKVOAvant1500 {
  static constexpr int32_t Taille = 76;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetDomainePeriode = 30, OffsetAbreviation = 37,
                           OffsetLibelleRacine = 40, OffsetCouleur = 68, OffsetEstCloturee = 72;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePeriodeCalendrier& AArticle, TypeNetCommande ACommande);
};

// The origin of an older period from its root label, compared ignoring case
// on the whole text: the whole year, the distribution country's trimester
// (2) and semester (3) labels, "F" or a week number 1 to 52 written without
// leading zero (4), else the user's.
TypeOrigineCreationPeriodeCalendrier OrigineCreationPeriodeCalendrierAvantTavrin(const QString& ALibelleRacine);

// The built-in whole-year period: found by its origin; else (unless
// AChercherSeulement) created through the service's Creer with weeks 1 to 52
// and no calendar. Its number, 0 when none, is recorded as the table's
// whole-year period, also when only searching. Nothing is raised.
uint32_t GererPeriodeAnneeComplete(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetPeriodeCalendrier, TypePeriodeCalendrier, TypeNetPeriodeCalendrier)
KVO_NET_XI_TAV_BRUT(TNetPeriodeCalendrierKVOAvant1500, TypePeriodeCalendrier, TypeNetPeriodeCalendrierKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetPeriodeCalendrierKVOAvant1600, TypePeriodeCalendrier, TypeNetPeriodeCalendrierKVOAvant1600)

// Reads older files with the first row that holds; registers "PERIODECALENDRIER".
struct TInstanciateurPeriodeCalendrier {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererPeriodeAnneeComplete(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxPeriodeCalendrier() override = default;
};

}  // namespace kvo
