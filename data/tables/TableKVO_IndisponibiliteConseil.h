#pragma once
// Ranges of places of its session in which a class council cannot be held.
// The places count from 0 over the session; the last place is included. A
// range whose start is after its end is kept as it is (it holds no place).
#include <cstdint>

#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_ConseilDeClasse.h"

namespace kvo {

struct TypeIndisponibiliteConseil {
  uint32_t Ident;
  uint32_t NumeroConseil;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;  // included
};
KVO_ARTICLE(TableKVO_IndisponibiliteConseil, TypeIndisponibiliteConseil, KVO_FIELD(Ident), KVO_FIELD(NumeroConseil),
            KVO_FIELD(PlaceDebut), KVO_FIELD(PlaceFin))
extern template class TXiClientServeur<TypeIndisponibiliteConseil>;

template <>
struct TDescriptionRelation<TypeIndisponibiliteConseil> {
  static constexpr TypeDescriptionIndexDe<TypeIndisponibiliteConseil> Indexes[] = {
      {2, false, {"NumeroConseil", "PlaceFin"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroConseil", 0, false}};
};

class TXiIndisponibiliteConseil_Base : public TXiRelation_Base<TypeIndisponibiliteConseil> {
  KVO_CLASS(TXiIndisponibiliteConseil_Base, TXiRelation_Base<TypeIndisponibiliteConseil>)

 public:
  explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* ATableConseilDeClasse);

  // By last place.
  TCardinalDynArray NumerosArticlesDeConseilNumero(uint32_t ANumero);

  TXiConseilDeClasse* FTableConseilDeClasse;
  TIndexComparaison<TypeIndisponibiliteConseil>* FIndexParConseilEtPlaceFin;

 protected:
  ~TXiIndisponibiliteConseil_Base() override = default;
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  KVO_CLASS(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)

 public:
  using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;
  static TXiIndisponibiliteConseil* CreerTableIndexee(TXiConseilDeClasse* ATableConseilDeClasse) {
    return Create<TXiIndisponibiliteConseil>(ATableConseilDeClasse);
  }

  // By a scan (ascending number): the unavailabilities whose council belongs
  // to that session (a missing council belongs to session 0).
  TCardinalDynArray NumerosArticlesDeSessionConseilNumero(uint32_t ANumeroSession);
  // True when one of the council's ranges holds APlace, bounds included.
  bool ConseilNumeroAUneIndisponibiliteALaPlace(uint32_t ANumeroConseil, uint32_t APlace);

 protected:
  ~TXiIndisponibiliteConseil() override = default;
};

}  // namespace kvo
