#pragma once
// The other establishments of the teachers as timetable files before
// 16.0.0.0 held them ("ETABLISSEMENTVS", ident and name): no in-memory table
// keeps them. Each becomes an establishment used for teachers, made through
// the establishment service, and the translator
// "SuppressionEtablissementVSAvantTavrin" records which old ident became
// which establishment for the teachers read after it; an establishment the
// service cannot make is left out (its teachers then name none).
//
// Layouts: 108 bytes before 14.0.99.0 (a counted Windows-1252 name from
// offset 4), 206 bytes packed (a wide name of 100) up to 16.0.0.0; only
// files of this product hold the table.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/stored/shared/TranslateurEtablissementVS.h"

namespace kvo {


struct TypeNetEtablissementVSKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 108;
  static constexpr int32_t cOffsetNom = 4, cCapaciteNom = cTaille - cOffsetNom - 1;
  uint32_t Ident = 0;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetEtablissementVSKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetEtablissementVSAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 206;
  static constexpr int32_t cOffsetNom = 4, cCapaciteNom = 100;
  static_assert(cOffsetNom + 2 + 2 * cCapaciteNom == cTaille);
  uint32_t Ident = 0;
  QString Nom;
  static void Decoder(const uint8_t* AOctets, TypeNetEtablissementVSAvant1600& ANet, IPtr<IErreur>& AErreur);
};

// The establishment of an old record, translated; nothing on failure.
void ConvertirEtablissementVS(TNetXiKVO* ANetXi, uint32_t AIdent, const QString& ANom);

template <class R>
class TNetEtablissementVS_Base : public TNetXiKVOSansTable<R> {
  using Base = TNetXiKVOSansTable<R>;
  KVO_CLASS(TNetEtablissementVS_Base, Base)

 public:
  using Base::Base;
  IPtr<IErreur> ConvertirNetArticle(const R& ANet) override {
    ConvertirEtablissementVS(this, ANet.Ident, ANet.Nom);
    return nullptr;
  }

 protected:
  ~TNetEtablissementVS_Base() override = default;
};

class TNetEtablissementVSKVOAvant1500 : public TNetEtablissementVS_Base<TypeNetEtablissementVSKVOAvant1500> {
  KVO_CLASS(TNetEtablissementVSKVOAvant1500, TNetEtablissementVS_Base<TypeNetEtablissementVSKVOAvant1500>)

 public:
  using TNetEtablissementVS_Base<TypeNetEtablissementVSKVOAvant1500>::TNetEtablissementVS_Base;

 protected:
  ~TNetEtablissementVSKVOAvant1500() override = default;
};

class TNetEtablissementVSAvant1600 : public TNetEtablissementVS_Base<TypeNetEtablissementVSAvant1600> {
  KVO_CLASS(TNetEtablissementVSAvant1600, TNetEtablissementVS_Base<TypeNetEtablissementVSAvant1600>)

 public:
  using TNetEtablissementVS_Base<TypeNetEtablissementVSAvant1600>::TNetEtablissementVS_Base;

 protected:
  ~TNetEtablissementVSAvant1600() override = default;
};

struct TInstanciateurEtablissementVS {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  // Files of this product before 16.0.0.0 only, with the translator when
  // the base converts.
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
