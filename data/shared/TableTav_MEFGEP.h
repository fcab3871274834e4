#pragma once
// The MEFs of the national school-administration files: registration
// number, code pair (unique together, case ignored), labels, head count and
// the statistical code they name (0 for none), which cannot then be deleted.
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_MEFStat4VUV.h"

namespace kvo {

struct TypeMEFGEP {
  uint32_t Ident;
  Type_ChaineCourte11 Matricule;
  Type_ChaineCourte6 Code;
  Type_ChaineCourte5 Code2;
  Type_ChaineCourte6 Libelle;
  Type_ChaineCourte40 LibelleLong;
  uint32_t Effectif;
  uint32_t NumeroMEFStat4;
};
KVO_ARTICLE(TableTav_MEFGEP, TypeMEFGEP, KVO_FIELD(Ident), KVO_FIELD(Matricule), KVO_FIELD(Code), KVO_FIELD(Code2),
            KVO_FIELD(Libelle), KVO_FIELD(LibelleLong), KVO_FIELD(Effectif), KVO_FIELD(NumeroMEFStat4))

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
  KVO_CLASS(TXiMEFGEP_Base, TXiClientServeur<TypeMEFGEP>)

 public:
  explicit TXiMEFGEP_Base(TXiMEFStat4VUV* ATableMEFStat4VUV) : FTableMEFStat4VUV(ATableMEFStat4VUV) {
    FIndexParMEFsVUVParCodeEtCode2 = CreerIndex(true, {"Code", "Code2"}, 2);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroMEFStat4", FTableMEFStat4VUV, true);
  }

  TIndexComparaison<TypeMEFGEP>* IndexParMEFsVUVParCodeEtCode2() const { return FIndexParMEFsVUVParCodeEtCode2; }
  uint32_t NumeroArticleDeMEFsVUVParCodeEtCode2(const Type_ChaineCourte6& ACode, const Type_ChaineCourte5& ACode2) {
    TypeMEFGEP m{};
    m.Code = ACode;
    m.Code2 = ACode2;
    return FIndexParMEFsVUVParCodeEtCode2->TrouverNumero(m);
  }
  // The MEFs naming that statistical code (0: none), in creation order.
  std::vector<uint32_t> NumerosArticlesDeMEFStat4Numero(uint32_t ANumero) const {
    std::vector<uint32_t> r;
    for (uint32_t n : *this)
      if (Contenu(n)->NumeroMEFStat4 == ANumero) r.push_back(n);
    return r;
  }

 protected:
  ~TXiMEFGEP_Base() override = default;
  TXiMEFStat4VUV* FTableMEFStat4VUV;
  TIndexComparaison<TypeMEFGEP>* FIndexParMEFsVUVParCodeEtCode2;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
  KVO_CLASS(TXiMEFGEP, TXiMEFGEP_Base)

 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
  static TXiMEFGEP* CreerTableIndexee(TXiMEFStat4VUV* ATableMEFStat4VUV) { return Create<TXiMEFGEP>(ATableMEFStat4VUV); }

 protected:
  ~TXiMEFGEP() override = default;
};

}  // namespace kvo
