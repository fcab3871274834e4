#pragma once
// The subjects of the national VUV nomenclature as imported, per base
// establishment: the code and the registration number are unique within one
// establishment.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeMatiereVUV {
  uint32_t Ident;
  Type_ChaineCourte6 Matricule;
  Type_ChaineCourte6 Code;
  Type_ChaineCourte25 Libelle;
  Type_ChaineCourte40 LibelleLong;
  bool ETP;
  bool Traite;
  uint32_t NumeroEtablissementBase;
};
KVO_ARTICLE(TableTav_MatiereVUV, TypeMatiereVUV, KVO_FIELD(Ident), KVO_FIELD(Matricule), KVO_FIELD(Code),
            KVO_FIELD(Libelle), KVO_FIELD(LibelleLong), KVO_FIELD(ETP), KVO_FIELD(Traite),
            KVO_FIELD(NumeroEtablissementBase))
extern template class TXiClientServeur<TypeMatiereVUV>;

class TXiMatiereVUV_Base : public TXiClientServeur<TypeMatiereVUV> {
  KVO_CLASS(TXiMatiereVUV_Base, TXiClientServeur<TypeMatiereVUV>)

 public:
  explicit TXiMatiereVUV_Base(TXiEtablissementBase* ATableEtablissementBase);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDEtablissementBaseEtCode(uint32_t ANumeroEtablissementBase, const Type_ChaineCourte6& ACode);
  uint32_t NumeroArticleDEtablissementBaseEtMatricule(uint32_t ANumeroEtablissementBase,
                                                      const Type_ChaineCourte6& AMatricule);
  // In the order of index 3 (registration number within the establishment).
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);

  TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TIndexComparaison<TypeMatiereVUV>* FIndexParEtablissementBaseEtCode;
  TIndexComparaison<TypeMatiereVUV>* FIndexParEtablissementBaseEtMatricule;
  TIndexComparaison<TypeMatiereVUV>* FIndexParLibelleLong;
  TIndexComparaison<TypeMatiereVUV>* FIndexParLibelle;

 protected:
  ~TXiMatiereVUV_Base() override = default;
};

class TXiMatiereVUV : public TXiMatiereVUV_Base {
  KVO_CLASS(TXiMatiereVUV, TXiMatiereVUV_Base)

 public:
  using TXiMatiereVUV_Base::TXiMatiereVUV_Base;
  static TXiMatiereVUV* CreerTableIndexee(TXiEtablissementBase* ATableEtablissementBase) {
    return Create<TXiMatiereVUV>(ATableEtablissementBase);
  }
  // Of the main base establishment.
  void InitialiserArticle(TypeMatiereVUV& AArticle) override;

 protected:
  ~TXiMatiereVUV() override = default;
};

}  // namespace kvo
