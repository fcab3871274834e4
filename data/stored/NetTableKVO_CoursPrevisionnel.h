#pragma once
// The stored forecast courses of next year ("COURSPREVISIONNEL"). The
// current record holds a list, so it is written field by field: the number
// of compositions (a signed 32-bit count), the ident, level, service and
// alignment, then per composition its number of courses, its duration (8
// raw bytes), fortnightly and split flags (14 bytes in all). The count is
// checked against the bytes left before the list is read. Files older than
// 15.0.99.0 hold a 256-byte record of twelve fixed entries, of which those
// with a non-zero count become compositions.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_ServicePrevisionnel.h"

namespace kvo {

struct TypeNetCoursPrevisionnel {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 20;  // an article with no composition
  static constexpr int32_t cTailleComposition = 14;
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentAlignementPrev = 0;
  ListeCompositionCoursPrev ListeCompositions;
  // EExceptionLectureFichier / EExceptionEcritureFichier when the formatter
  // fails; a count that is negative or beyond the bytes left reads nothing.
  static void Lire(IFormatter* AFormatter, TypeNetCoursPrevisionnel& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetCoursPrevisionnel& ANet);
};

// Versions 14 and 15: twelve entries of a duration, a count, a period (3:
// every other week) and a kind of duration (1: split).
struct TypeNetCoursPrevisionnelKVOAvant1600 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 256;
  static constexpr int32_t cNombreEntrees = 12;
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentAlignementPrev = 0;
  std::array<double, cNombreEntrees> TableDureeCours{};
  std::array<uint32_t, cNombreEntrees> TableNombreCours{};
  std::array<uint32_t, cNombreEntrees> TablePeriodeCours{};
  std::array<uint32_t, cNombreEntrees> TableGenreDureeCours{};
  static void Decoder(const uint8_t* AOctets, TypeNetCoursPrevisionnelKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};
struct TypeNetCoursPrevisionnelKVOAvant1500 : TypeNetCoursPrevisionnelKVOAvant1600 {};

using TNetCoursPrevisionnel_Base = TNetXiKVOType<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel>;

class TNetCoursPrevisionnel : public TNetCoursPrevisionnel_Base {
  KVO_CLASS(TNetCoursPrevisionnel, TNetCoursPrevisionnel_Base)

 public:
  using TNetCoursPrevisionnel_Base::TNetCoursPrevisionnel_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeCoursPrevisionnel& AArticle, TypeNetCoursPrevisionnel& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetCoursPrevisionnel() override = default;
};

template <class R>
class TNetCoursPrevisionnelAncien : public TNetXiKVOType<TypeCoursPrevisionnel, R> {
  using Base = TNetXiKVOType<TypeCoursPrevisionnel, R>;
  KVO_CLASS(TNetCoursPrevisionnelAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeCoursPrevisionnel& AArticle, TypeNetCommande) override;

 protected:
  ~TNetCoursPrevisionnelAncien() override = default;
};
extern template class TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1500>;
extern template class TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1600>;

class TNetCoursPrevisionnelKVOAvant1500
    : public TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1500> {
  KVO_CLASS(TNetCoursPrevisionnelKVOAvant1500, TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1500>)

 public:
  using TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1500>::TNetCoursPrevisionnelAncien;

 protected:
  ~TNetCoursPrevisionnelKVOAvant1500() override = default;
};

class TNetCoursPrevisionnelKVOAvant1600
    : public TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1600> {
  KVO_CLASS(TNetCoursPrevisionnelKVOAvant1600, TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1600>)

 public:
  using TNetCoursPrevisionnelAncien<TypeNetCoursPrevisionnelKVOAvant1600>::TNetCoursPrevisionnelAncien;

 protected:
  ~TNetCoursPrevisionnelKVOAvant1600() override = default;
};

// "COURSPREVISIONNEL": before 14.0.99.0 and before 15.0.99.0 the older
// classes, else the current one.
struct TInstanciateurCoursPrevisionnel {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
