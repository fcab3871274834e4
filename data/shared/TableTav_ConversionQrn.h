#pragma once
// Two tables that only grade-book files of older versions hold: ENUMERATION,
// labelled values of four kinds, and TEXTE, a pool of long texts that the
// other tables of those files name by ident. Each is added to the shared
// database object while such a file is read, so that the readers of the
// other tables can look texts up; current bases have neither.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/objects/ChaineCourte.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

KVO_ENUM(TypeGenreEnumerationAvant11_0_0, uint8_t, Profession, LienDeParente, RegimeEleve, StatutEleve)

// The record as the file stores it: 44 bytes, the gap after Genre included.
struct TypeEnumerationQRNAvant11_0_0 {
  uint32_t Ident;
  TChaineCourteAnsi<35> Libelle;
  TypeGenreEnumerationAvant11_0_0 Genre;
};
static_assert(sizeof(TypeEnumerationQRNAvant11_0_0) == 44);
static_assert(offsetof(TypeEnumerationQRNAvant11_0_0, Libelle) == 4);
static_assert(offsetof(TypeEnumerationQRNAvant11_0_0, Genre) == 40);
KVO_ARTICLE(TableTav_ConversionQrn, TypeEnumerationQRNAvant11_0_0, KVO_FIELD(Ident), KVO_FIELD(Libelle),
            KVO_FIELD(Genre))
extern template class TXiClientServeur<TypeEnumerationQRNAvant11_0_0>;

// Indexed by ident only.
class TXiEnumerationQrnAvant11_0_0_Base : public TXiClientServeur<TypeEnumerationQRNAvant11_0_0> {
  KVO_CLASS(TXiEnumerationQrnAvant11_0_0_Base, TXiClientServeur<TypeEnumerationQRNAvant11_0_0>)

 protected:
  ~TXiEnumerationQrnAvant11_0_0_Base() override = default;
};

class TXiEnumerationQrnAvant11_0_0 : public TXiEnumerationQrnAvant11_0_0_Base {
  KVO_CLASS(TXiEnumerationQrnAvant11_0_0, TXiEnumerationQrnAvant11_0_0_Base)

 public:
  static TXiEnumerationQrnAvant11_0_0* CreerTableIndexee() { return Create<TXiEnumerationQrnAvant11_0_0>(); }

 protected:
  ~TXiEnumerationQrnAvant11_0_0() override = default;
};

struct TypeTexteQrnAvant1200 {
  uint32_t Ident;
  QString Chaine;
};
KVO_ARTICLE(TableTav_ConversionQrn, TypeTexteQrnAvant1200, KVO_FIELD(Ident), KVO_FIELD(Chaine))
extern template class TXiClientServeur<TypeTexteQrnAvant1200>;

// Indexed by ident only.
class TXiTexteQrnAvant1200 : public TXiClientServeur<TypeTexteQrnAvant1200> {
  KVO_CLASS(TXiTexteQrnAvant1200, TXiClientServeur<TypeTexteQrnAvant1200>)

 public:
  static TXiTexteQrnAvant1200* CreerTableIndexee() { return Create<TXiTexteQrnAvant1200>(); }

 protected:
  ~TXiTexteQrnAvant1200() override = default;
};

}  // namespace kvo
