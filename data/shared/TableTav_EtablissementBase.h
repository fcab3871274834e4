#pragma once
// The establishments the base is about, one per rank; the first in rank order
// is the main establishment, which cannot be deleted while it is first.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "data/shared/TableTav_Etablissement.h"

namespace kvo {

KVO_ENUM(TypeRangEtablissement, uint8_t, Et_Principal, Et_Secondaire, Et_Transitoire)
KVO_ENUM(TypeOrigineConstruction, uint8_t, OC_NouvelleBase, OC_VUV, OC_STSWEB, OC_AUTRE)

struct TypeEtablissementBase {
  uint32_t Ident;
  TypeRangEtablissement Rang;
  uint32_t NumeroEtablissement;
  bool Sensible;
  TDateTime DateFichiersSconet;
  QString NumeroRNESconet;
  int32_t AnneeScolaireSconet;
  TypeOrigineConstruction OrigineConstruction;
  QString CheminExportationQuirane;
  QString NumeroHebergement;
  QString CheminExportationSocleEnt;
};
KVO_ARTICLE(TableTav_EtablissementBase, TypeEtablissementBase, KVO_FIELD(Ident), KVO_FIELD(Rang),
            KVO_FIELD(NumeroEtablissement), KVO_FIELD(Sensible), KVO_FIELD(DateFichiersSconet),
            KVO_FIELD(NumeroRNESconet), KVO_FIELD(AnneeScolaireSconet), KVO_FIELD(OrigineConstruction),
            KVO_FIELD(CheminExportationQuirane), KVO_FIELD(NumeroHebergement), KVO_FIELD(CheminExportationSocleEnt))

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
  KVO_CLASS(TXiEtablissementBase_Base, TXiClientServeur<TypeEtablissementBase>)

 public:
  explicit TXiEtablissementBase_Base(TXiEtablissement* ATableEtablissement) : FTableEtablissement(ATableEtablissement) {
    FIndexparRangEtablissement = CreerIndex(true, {"Rang"}, 2);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroEtablissement", FTableEtablissement, false);
  }

  TIndexComparaison<TypeEtablissementBase>* IndexparRangEtablissement() const { return FIndexparRangEtablissement; }
  uint32_t NumeroArticleDeRangEtablissement(TypeRangEtablissement ARang) {
    TypeEtablissementBase m{};
    m.Rang = ARang;
    return FIndexparRangEtablissement->TrouverNumero(m);
  }
  std::vector<uint32_t> NumerosArticlesDEtablissementNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeEtablissementBase::NumeroEtablissement, ANumero);
  }

 protected:
  ~TXiEtablissementBase_Base() override = default;
  TXiEtablissement* FTableEtablissement;  // not owned
  TIndexComparaison<TypeEtablissementBase>* FIndexparRangEtablissement;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  KVO_CLASS(TXiEtablissementBase, TXiEtablissementBase_Base)

 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;
  static TXiEtablissementBase* CreerTableIndexee(TXiEtablissement* ATableEtablissement) {
    return Create<TXiEtablissementBase>(ATableEtablissement);
  }

  void InitialiserArticle(TypeEtablissementBase& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.Sensible = false;
    AArticle.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  }
  // The record of the lowest rank present; 0 when the table is empty.
  uint32_t NumeroPrincipal() {
    TypeIter<TypeEtablissementBase> it = FIndexparRangEtablissement->FromStart();
    return it.Suivant() ? it.Numero() : 0;
  }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != NumeroPrincipal(); }

 protected:
  ~TXiEtablissementBase() override = default;
};

}  // namespace kvo
