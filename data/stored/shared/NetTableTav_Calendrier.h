#pragma once
// The stored calendars ("CALENDRIER", in the single file): 61 raw bytes;
// files of this product before 14.0.99.0 hold 36 (a counted label, the
// model in the old numbering where "custom" was 2, a gap byte).
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_Calendrier.h"

namespace kvo {

struct TypeNetCalendrier {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 61;
  static constexpr int32_t cLibelle = 4, cModele = 56, cRang = 57;
  uint32_t Ident = 0;
  QString Libelle;
  TypeModeleCalendrier ModeleCalendrier{};
  uint32_t Rang = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetCalendrier& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetCalendrier& ANet, uint8_t* AOctets);
};
static_assert(TypeNetCalendrier::cRang + 4 == TypeNetCalendrier::cTaille);

struct TypeNetCalendrierKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 36;
  static constexpr int32_t cLibelle = 4, cModele = 30, cRang = 32;
  uint32_t Ident = 0;
  QString Libelle;
  TypeModeleCalendrier ModeleCalendrier{};  // already renumbered
  uint32_t Rang = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetCalendrierKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};
static_assert(TypeNetCalendrierKVOAvant1500::cRang + 4 == TypeNetCalendrierKVOAvant1500::cTaille);

template <class R>
class TNetCalendrier_Base : public TNetXiTavType<TypeCalendrier, R> {
  using Base = TNetXiTavType<TypeCalendrier, R>;
  KVO_CLASS(TNetCalendrier_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeCalendrier& AArticle, TypeNetCommande) override {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    AArticle.ModeleCalendrier = ANet.ModeleCalendrier;
    AArticle.Rang = ANet.Rang;
    return nullptr;
  }

 protected:
  ~TNetCalendrier_Base() override = default;
};

using TNetCalendrier_Courant = TNetCalendrier_Base<TypeNetCalendrier>;
class TNetCalendrier : public TNetCalendrier_Courant {
  KVO_CLASS(TNetCalendrier, TNetCalendrier_Courant)

 public:
  using TNetCalendrier_Courant::TNetCalendrier_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeCalendrier& AArticle, TypeNetCalendrier& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetCalendrier() override = default;
};

using TNetCalendrierKVOAvant1500_Base = TNetCalendrier_Base<TypeNetCalendrierKVOAvant1500>;
class TNetCalendrierKVOAvant1500 : public TNetCalendrierKVOAvant1500_Base {
  KVO_CLASS(TNetCalendrierKVOAvant1500, TNetCalendrierKVOAvant1500_Base)

 public:
  using TNetCalendrierKVOAvant1500_Base::TNetCalendrierKVOAvant1500_Base;

 protected:
  ~TNetCalendrierKVOAvant1500() override = default;
};

struct TInstanciateurCalendrier {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
