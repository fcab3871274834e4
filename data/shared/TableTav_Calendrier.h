#pragma once
// The calendars: each groups calendar periods (through the links of
// TableTav_RelationAlternancePeriodeCalendrierCalendrier), with its label,
// the model it was built from and its display rank, unique.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_ModeleCalendrier.h"

namespace kvo {

struct TypeCalendrier {
  uint32_t Ident;
  Type_ChaineCourte25 Libelle;
  TypeModeleCalendrier ModeleCalendrier;
  uint32_t Rang;
};
KVO_ARTICLE(TableTav_Calendrier, TypeCalendrier, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(ModeleCalendrier),
            KVO_FIELD(Rang))

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
  KVO_CLASS(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)

 public:
  TXiCalendrier_Base() {
    FIndexParModeleEtLibelle = CreerIndex(false, {"ModeleCalendrier", "Libelle"}, 2);
    FIndexParRang = CreerIndex(true, {"Rang"}, 3);
  }

  TIndexComparaison<TypeCalendrier>* IndexParModeleEtLibelle() const { return FIndexParModeleEtLibelle; }
  TIndexComparaison<TypeCalendrier>* IndexParRang() const { return FIndexParRang; }
  uint32_t NumeroArticleDeRang(uint32_t ARang) {
    TypeCalendrier m{};
    m.Rang = ARang;
    return FIndexParRang->TrouverNumero(m);
  }

 protected:
  ~TXiCalendrier_Base() override = default;
  TIndexComparaison<TypeCalendrier>* FIndexParModeleEtLibelle;
  TIndexComparaison<TypeCalendrier>* FIndexParRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
  KVO_CLASS(TXiCalendrier, TXiCalendrier_Base)

 public:
  static TXiCalendrier* CreerTableIndexee() { return Create<TXiCalendrier>(); }

  bool CalendriersSontActives() const { return NombreArticles() > 0; }
  // The first calendar by rank, 0 when none.
  uint32_t NumeroCalendrierAffectableParDefaut() { return FIndexParRang->NumeroDuRang(1); }
  // The first calendar by rank other than ANumeroCalendrier, 0 when none.
  uint32_t NumeroCalendrierAffectableParDefautSauf(uint32_t ANumeroCalendrier);
  uint32_t RangDuCalendrierOuZero(uint32_t ANumero) const;
  // The calendar at that position (from 1) of the rank index: positions, not
  // Rang values, so ranks 1 and 5 are positions 1 and 2.
  uint32_t NumeroDuCalendrierDeRang(uint32_t ARangAffichage) { return FIndexParRang->NumeroDuRang(ARangAffichage); }
  // The calendar of that model when it is the only one, else 0.
  uint32_t NumeroCalendrierDeModele(TypeModeleCalendrier AModele);
  bool ExisteDeModele(TypeModeleCalendrier AModele);

 protected:
  ~TXiCalendrier() override = default;
};

}  // namespace kvo
