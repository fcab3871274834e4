#pragma once
// The French départements: a code of up to three characters (075, 2A), unique,
// and a label.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeDepartement {
  uint32_t Ident;
  Type_ChaineCourte3 Code;
  Type_ChaineCourte30 Libelle;
};
KVO_ARTICLE(TableTav_Departement, TypeDepartement, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Libelle))

class TXiDepartement_Base : public TXiClientServeur<TypeDepartement> {
  KVO_CLASS(TXiDepartement_Base, TXiClientServeur<TypeDepartement>)

 public:
  TXiDepartement_Base() { FIndexParCode = CreerIndex(true, {"Code"}, 2); }

  TIndexComparaison<TypeDepartement>* IndexParCode() const { return FIndexParCode; }
  // The code as given ("1" does not find 001).
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte3& ACode) {
    TypeDepartement m{};
    m.Code = ACode;
    return FIndexParCode->TrouverNumero(m);
  }

 protected:
  ~TXiDepartement_Base() override = default;
  TIndexComparaison<TypeDepartement>* FIndexParCode;
};

class TXiDepartement : public TXiDepartement_Base {
  KVO_CLASS(TXiDepartement, TXiDepartement_Base)

 public:
  static TXiDepartement* CreerTableIndexee() { return Create<TXiDepartement>(); }
  // The code normalised first (" 1" and "1" find 001, "2a" finds 2A): the
  // lookup callers use.
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte3& ACode) {
    Type_ChaineCourte3 code = ACode;
    NormaliserCodeDepartement(code);
    return inherited::NumeroArticleDeCode(code);
  }
  // Empty for a missing article.
  QString StrCodeDepartement(uint32_t ANumeroDepartement) const {
    const TypeDepartement* d = Contenu(ANumeroDepartement);
    return d ? d->Code.EnChaine() : QString();
  }
  QString GetLibelleLong(uint32_t ANumero) const {
    const TypeDepartement* d = Contenu(ANumero);
    return d ? d->Libelle.EnChaine() : QString();
  }

 protected:
  ~TXiDepartement() override = default;
};

}  // namespace kvo
