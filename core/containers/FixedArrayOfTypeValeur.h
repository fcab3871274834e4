#pragma once
// TFixedArrayOfTypeValeur: one 32-bit value per school week 1..52, read either
// as an Integer or as two signed 16-bit halves (Mot1 the low half, Mot2 the
// high half). Additions saturate: 2147483647 / -2147483647 stand for plus and
// minus infinity as Integers, 32767 / -32767 as halves.
//
// Enlever comes in two meanings told apart by the type of the value: an
// int32_t is taken off the week's value (not below 0), a uint32_t is a mask of
// bits cleared from it.
//
//   Owned<TFixedArrayOfTypeValeur> t(Create<TFixedArrayOfTypeValeur>());
//   t->Initialiser(8, TypeDomaine{3});
//   t->Enlever(5, 3);          // week 3 holds 3, answers true
//   t->Enlever(0x3u, 3);       // bits cleared: 0, answers false
#include <array>
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/rtl/Object.h"

namespace kvo {

class TFixedArrayOfTypeValeur : public TObject {
  KVO_CLASS(TFixedArrayOfTypeValeur, TObject)

 public:
  static constexpr int32_t cValeurToutes = 2147483647;

  TFixedArrayOfTypeValeur() { FValeurs.fill(0); }

  // ERangeError outside weeks 1..52.
  int32_t GetValeur(int32_t ASemaine) const;
  void SetValeur(int32_t ASemaine, int32_t AValeur);
  int16_t GetValeurMot1(int32_t ASemaine) const { return int16_t(uint32_t(GetValeur(ASemaine)) & 0xFFFFu); }
  int16_t GetValeurMot2(int32_t ASemaine) const { return int16_t(uint32_t(GetValeur(ASemaine)) >> 16); }

  // The weeks of the set take the value, every other week 0.
  void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
  void Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre);

  void Copier(const TFixedArrayOfTypeValeur& ASource);
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine);
  // Only the weeks whose source value is AValeurEntiere (cValeurToutes: all).
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine, int32_t AValeurEntiere);
  void RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur, const TypeDomaine& ADomaineFiltre);

  // Saturating additions. A week outside 1..52 is left alone.
  void Ajouter(int32_t AValeur, int32_t ASemaine);
  void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
  void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);
  // The larger of the two (signed) on the weeks of the set.
  void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);

  // A value <= 0 is left alone (true); one not above AValeur becomes 0
  // (false); else it decreases by AValeur (true). The set form answers the
  // weeks that went to 0.
  bool Enlever(int32_t AValeur, int32_t ASemaine);
  TypeDomaine Enlever(int32_t AValeur, const TypeDomaine& ADomaine);
  // Clears the bits of AValeur: true while bits remain (a value of 0 answers
  // true). The set form answers the weeks where no bit remains.
  bool Enlever(uint32_t AValeur, int32_t ASemaine);
  TypeDomaine Enlever(uint32_t AValeur, const TypeDomaine& ADomaine);
  // Takes AValeurMot1 off the low half as above; only when the low half did
  // not reach 0, AValeurMot2 off the high half. True when neither reached 0;
  // the set form answers the weeks where it was false.
  bool Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine);
  TypeDomaine Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

  // AMode 0: the smallest value of the weeks of the set (from 2147483647);
  // 1: the largest (from -2147483647); any other mode 0.
  int32_t ValeurExtreme(const TypeDomaine& ADomaine, int32_t AMode) const;

 protected:
  ~TFixedArrayOfTypeValeur() override = default;

 private:
  int32_t& Case(int32_t ASemaine) { return FValeurs[std::size_t(ASemaine - kPremiereSemaine)]; }
  int32_t Case(int32_t ASemaine) const { return FValeurs[std::size_t(ASemaine - kPremiereSemaine)]; }

  std::array<int32_t, kDerniereSemaine> FValeurs;
};

}  // namespace kvo
