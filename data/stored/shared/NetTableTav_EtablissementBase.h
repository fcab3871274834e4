#pragma once
// The stored establishments of the base ("ETABLISSEMENTBASE", in the single
// file only), field by field; files of this product before 16.0.2 lack the
// last field, the ENT export folder. The establishment is a mandatory
// reference, on reading and on writing. A table left empty gets the example
// principal establishment.
//
// The establishments of timetable files before 16.0.0.0 became establishments
// of the base: the reader of the old table records which in the translator
// cTranslateurEtablissementKVOAvantTavrin, and the tables that named an old
// establishment reach the new one through NumeroEtablissementBaseDAncienIdent.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/stored/shared/CodecNetTavScalaires.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

inline constexpr const char cTranslateurEtablissementKVOAvantTavrin[] = "SuppressionEtablissementKVOAvantTavrin";

// ATranslateur's translation of AAncienneValeur in the converter dictionary
// of the base being read: 0 when the base has no dictionary (a file of the
// writing version), the dictionary no such translator, or the translator no
// such value.
uint32_t TranslaterDansLaBase(TNetBase* ANetBase, const QString& ATranslateur, uint32_t AAncienneValeur);

// AIdentAncien, an establishment of a timetable file before 16.0.0.0, as the
// number of the establishment of the base made from it: translated through
// cTranslateurEtablissementKVOAvantTavrin (0 when the translator is absent
// or does not know it), then a mandatory reference to the establishments of
// the base, a warning of the article (AErreur) naming ANetXi's table when
// there is none.
uint32_t NumeroEtablissementBaseDAncienIdent(TNetXiTav* ANetXi, uint32_t AIdentAncien, IPtr<IErreur>& AErreur);

// The two layouts differ by the last field alone.
template <bool AAvecCheminSocleEnt>
struct TypeNetEtablissementBaseGenerique {
  static constexpr bool cFixe = false;
  // Ident, rank, flag, date, count, year, origin, two counts, ident[, count].
  static constexpr int32_t cTaille = AAvecCheminSocleEnt ? 45 : 41;
  uint32_t Ident = 0;
  TypeRangEtablissement Rang = TypeRangEtablissement::Et_Principal;
  bool Sensible = false;
  TDateTime DateFichiersSconet;
  QString NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  QString CheminExportationQuirane;
  QString NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  QString CheminExportationSocleEnt;

  static void Lire(IFormatter* AFormatter, TypeNetEtablissementBaseGenerique& ANet) {
    CodecNetTav::Lire(AFormatter, ANet.Ident);
    CodecNetTav::LireEnum(AFormatter, ANet.Rang);
    CodecNetTavScalaires::Lire(AFormatter, ANet.Sensible);
    CodecNetTavScalaires::Lire(AFormatter, ANet.DateFichiersSconet);
    CodecNetTav::Lire(AFormatter, ANet.NumeroRNESconet);
    CodecNetTavScalaires::Lire(AFormatter, ANet.AnneeScolaireSconet);
    CodecNetTav::LireEnum(AFormatter, ANet.OrigineConstruction);
    CodecNetTav::Lire(AFormatter, ANet.CheminExportationQuirane);
    CodecNetTav::Lire(AFormatter, ANet.NumeroHebergement);
    CodecNetTav::Lire(AFormatter, ANet.IdentEtablissement);
    if constexpr (AAvecCheminSocleEnt) CodecNetTav::Lire(AFormatter, ANet.CheminExportationSocleEnt);
  }
  static void Ecrire(IFormatter* AFormatter, const TypeNetEtablissementBaseGenerique& ANet) {
    CodecNetTav::Ecrire(AFormatter, ANet.Ident);
    CodecNetTav::EcrireEnum(AFormatter, ANet.Rang);
    CodecNetTavScalaires::Ecrire(AFormatter, ANet.Sensible);
    CodecNetTavScalaires::Ecrire(AFormatter, ANet.DateFichiersSconet);
    CodecNetTav::Ecrire(AFormatter, ANet.NumeroRNESconet);
    CodecNetTavScalaires::Ecrire(AFormatter, ANet.AnneeScolaireSconet);
    CodecNetTav::EcrireEnum(AFormatter, ANet.OrigineConstruction);
    CodecNetTav::Ecrire(AFormatter, ANet.CheminExportationQuirane);
    CodecNetTav::Ecrire(AFormatter, ANet.NumeroHebergement);
    CodecNetTav::Ecrire(AFormatter, ANet.IdentEtablissement);
    if constexpr (AAvecCheminSocleEnt) CodecNetTav::Ecrire(AFormatter, ANet.CheminExportationSocleEnt);
  }
};
using TypeNetEtablissementBase = TypeNetEtablissementBaseGenerique<true>;
using TypeNetEtablissementBaseAvant1602 = TypeNetEtablissementBaseGenerique<false>;

using TNetEtablissementBase_Base = TNetXiTavType<TypeEtablissementBase, TypeNetEtablissementBase>;

class TNetEtablissementBase : public TNetEtablissementBase_Base {
  KVO_CLASS(TNetEtablissementBase, TNetEtablissementBase_Base)

 public:
  using TNetEtablissementBase_Base::TNetEtablissementBase_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissementBase& ANet, TypeEtablissementBase& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeEtablissementBase& AArticle, TypeNetEtablissementBase& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetEtablissementBase() override = default;
};

// Read only: the ENT export folder is empty.
using TNetEtablissementBaseAvant1602_Base = TNetXiTavType<TypeEtablissementBase, TypeNetEtablissementBaseAvant1602>;

class TNetEtablissementBaseAvant1602 : public TNetEtablissementBaseAvant1602_Base {
  KVO_CLASS(TNetEtablissementBaseAvant1602, TNetEtablissementBaseAvant1602_Base)

 public:
  using TNetEtablissementBaseAvant1602_Base::TNetEtablissementBaseAvant1602_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEtablissementBaseAvant1602& ANet, TypeEtablissementBase& AArticle,
                                    TypeNetCommande) override;

 protected:
  ~TNetEtablissementBaseAvant1602() override = default;
};

struct TInstanciateurEtablissementBase {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// A base read with no establishment of the base gets the principal one,
// "VARNHOLT" without RNE number, through the service (failures swallowed).
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;

 protected:
  ~TGestionnaireArticlesInitiauxEtablissementBase() override = default;
};

}  // namespace kvo
