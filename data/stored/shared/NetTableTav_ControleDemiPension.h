#pragma once
// The stored half-board controls ("CONSTROLEDEMIPENSION", spelt so in every
// file; old file ".CDP"; in files from 10.0.0.0): 70 raw bytes; grade-book
// files before 11.0.0 hold 80, with alignment gaps that are dropped.
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ControleDemiPension.h"

namespace kvo {

// A layout by its offsets: ident at 0, date, time, the lock per meal, then
// the six per-meal Cardinal pairs.
template <int32_t ATaille, int32_t ADate, int32_t AHeure, int32_t AVerrouille, int32_t ANombres>
struct TypeNetControleDemiPensionDispose {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  TypeControleDemiPension Controle{};
  static void Decoder(const uint8_t* AOctets, TypeNetControleDemiPensionDispose& ANet, IPtr<IErreur>&) {
    TypeControleDemiPension& c = ANet.Controle;
    c.Ident = GetLE<uint32_t>(AOctets);
    c.Date = TDateTime(GetLE<double>(AOctets + ADate));
    c.Heure = TDateTime(GetLE<double>(AOctets + AHeure));
    c.Verrouille[TypeGenreRepasEleve::RepasMidi] = AOctets[AVerrouille] != 0;
    c.Verrouille[TypeGenreRepasEleve::RepasSoir] = AOctets[AVerrouille + 1] != 0;
    int32_t o = ANombres;
    for (TypeTableauCardinalGenreRepasEleve* t : Tableaux(c)) {
      (*t)[TypeGenreRepasEleve::RepasMidi] = GetLE<uint32_t>(AOctets + o);
      (*t)[TypeGenreRepasEleve::RepasSoir] = GetLE<uint32_t>(AOctets + o + 4);
      o += 8;
    }
  }
  static void Encoder(const TypeNetControleDemiPensionDispose& ANet, uint8_t* AOctets) {
    TypeControleDemiPension c = ANet.Controle;
    PutLE<uint32_t>(AOctets, c.Ident);
    PutLE<double>(AOctets + ADate, c.Date.Value);
    PutLE<double>(AOctets + AHeure, c.Heure.Value);
    AOctets[AVerrouille] = c.Verrouille[TypeGenreRepasEleve::RepasMidi] ? 1 : 0;
    AOctets[AVerrouille + 1] = c.Verrouille[TypeGenreRepasEleve::RepasSoir] ? 1 : 0;
    int32_t o = ANombres;
    for (TypeTableauCardinalGenreRepasEleve* t : Tableaux(c)) {
      PutLE<uint32_t>(AOctets + o, (*t)[TypeGenreRepasEleve::RepasMidi]);
      PutLE<uint32_t>(AOctets + o + 4, (*t)[TypeGenreRepasEleve::RepasSoir]);
      o += 8;
    }
  }
  static_assert(ANombres + 6 * 8 <= ATaille);

 private:
  static std::array<TypeTableauCardinalGenreRepasEleve*, 6> Tableaux(TypeControleDemiPension& C) {
    return {&C.NombreInscrits,    &C.NombreAbsentsPrevus, &C.NombreRepasAPreparer,
            &C.NombreRepasAPreparerSup, &C.NombreRepasServis, &C.NombreRepasServisSup};
  }
};
using TypeNetControleDemiPension = TypeNetControleDemiPensionDispose<70, 4, 12, 20, 22>;
// Ident, 4 unused bytes, the dates, the locks, 2 unused bytes, the counts, 4 unused bytes.
using TypeNetControleDemiPensionQRNAvant11_0_0 = TypeNetControleDemiPensionDispose<80, 8, 16, 24, 28>;

template <class R>
class TNetControleDemiPension_Base : public TNetXiTavType<TypeControleDemiPension, R> {
  using Base = TNetXiTavType<TypeControleDemiPension, R>;
  KVO_CLASS(TNetControleDemiPension_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeControleDemiPension& AArticle, TypeNetCommande) override {
    AArticle = ANet.Controle;
    return nullptr;
  }

 protected:
  ~TNetControleDemiPension_Base() override = default;
};

using TNetControleDemiPension_Courant = TNetControleDemiPension_Base<TypeNetControleDemiPension>;
class TNetControleDemiPension : public TNetControleDemiPension_Courant {
  KVO_CLASS(TNetControleDemiPension, TNetControleDemiPension_Courant)

 public:
  using TNetControleDemiPension_Courant::TNetControleDemiPension_Courant;
  IPtr<IErreur> SerialiserArticle(const TypeControleDemiPension& AArticle, TypeNetControleDemiPension& ANet,
                                  TypeNetCommande, uint32_t) override {
    ANet.Controle = AArticle;
    return nullptr;
  }

 protected:
  ~TNetControleDemiPension() override = default;
};

using TNetControleDemiPensionQRNAvant11_0_0_Base = TNetControleDemiPension_Base<TypeNetControleDemiPensionQRNAvant11_0_0>;
class TNetControleDemiPensionQRNAvant11_0_0 : public TNetControleDemiPensionQRNAvant11_0_0_Base {
  KVO_CLASS(TNetControleDemiPensionQRNAvant11_0_0, TNetControleDemiPensionQRNAvant11_0_0_Base)

 public:
  using TNetControleDemiPensionQRNAvant11_0_0_Base::TNetControleDemiPensionQRNAvant11_0_0_Base;

 protected:
  ~TNetControleDemiPensionQRNAvant11_0_0() override = default;
};

struct TInstanciateurControleDemiPension {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
