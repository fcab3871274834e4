#pragma once
// The countries: a code, a name and the nationality that goes with it. Names
// and nationalities are unique (the empty nationality once), codes are not.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypePays {
  uint32_t Ident;
  Type_ChaineCourte3 Code;
  Type_ChaineCourte30 Nom;
  Type_ChaineCourte30 Nationalite;
};
KVO_ARTICLE(TableTav_Pays, TypePays, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Nom), KVO_FIELD(Nationalite))

class TXiPays_Base : public TXiClientServeur<TypePays> {
  KVO_CLASS(TXiPays_Base, TXiClientServeur<TypePays>)

 public:
  TXiPays_Base() {
    FIndexParNom = CreerIndex(true, {"Nom"}, 2);
    FIndexParCode = CreerIndex(false, {"Code"}, 3);
    FIndexParNationalite = CreerIndex(true, {"Nationalite"}, 4);
  }

  TIndexComparaison<TypePays>* IndexParNom() const { return FIndexParNom; }
  TIndexComparaison<TypePays>* IndexParCode() const { return FIndexParCode; }
  TIndexComparaison<TypePays>* IndexParNationalite() const { return FIndexParNationalite; }
  uint32_t NumeroArticleDeNom(const Type_ChaineCourte30& ANom) {
    TypePays m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }
  uint32_t NumeroArticleDeNationalite(const Type_ChaineCourte30& ANationalite) {
    TypePays m{};
    m.Nationalite = ANationalite;
    return FIndexParNationalite->TrouverNumero(m);
  }

 protected:
  ~TXiPays_Base() override = default;
  TIndexComparaison<TypePays>* FIndexParNom;
  TIndexComparaison<TypePays>* FIndexParCode;
  TIndexComparaison<TypePays>* FIndexParNationalite;
};

class TXiPays : public TXiPays_Base {
  KVO_CLASS(TXiPays, TXiPays_Base)

 public:
  static TXiPays* CreerTableIndexee() { return Create<TXiPays>(); }
  // There is no default country.
  uint32_t NumeroArticleParDefaut() const { return 0; }
  // Empty for a missing article.
  QString GetNom(uint32_t ANumero) const {
    const TypePays* p = Contenu(ANumero);
    return p ? p->Nom.EnChaine() : QString();
  }

 protected:
  ~TXiPays() override = default;
};

}  // namespace kvo
