#pragma once
// The stored course labels ("LIBELLECOURS"): the current 46-byte record
// (ident, wide(20) label) and the 28-byte record of files older than
// 14.0.99.0, whose label is a counted Windows-1252 string of 23 bytes of
// which 20 characters are kept. Three labels are built in.
#include <span>

#include "data/stored/GestionnaireArticlesInitiauxKVO.h"
#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_LibelleCours.h"

namespace kvo {

struct TypeNetLibelleCours {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 46;
  static constexpr int32_t cOffsetLibelle = 4, cCapaciteLibelle = 20;
  static_assert(cOffsetLibelle + 2 + 2 * cCapaciteLibelle == cTaille);
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetLibelleCours& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetLibelleCours& ANet, uint8_t* AOctets);
};

struct TypeNetLibelleCoursKVOAvant1500 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 28;
  static constexpr int32_t cOffsetLibelle = 4, cCapaciteLibelle = 23;
  static_assert(cOffsetLibelle + 1 + cCapaciteLibelle == cTaille);
  uint32_t Ident = 0;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetLibelleCoursKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

using TNetLibelleCours_Base = TNetXiKVOType<TypeLibelleCours, TypeNetLibelleCours>;

class TNetLibelleCours : public TNetLibelleCours_Base {
  KVO_CLASS(TNetLibelleCours, TNetLibelleCours_Base)

 public:
  using TNetLibelleCours_Base::TNetLibelleCours_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleCours& ANet, TypeLibelleCours& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeLibelleCours& AArticle, TypeNetLibelleCours& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetLibelleCours() override = default;
};

using TNetLibelleCoursKVOAvant1500_Base = TNetXiKVOType<TypeLibelleCours, TypeNetLibelleCoursKVOAvant1500>;

class TNetLibelleCoursKVOAvant1500 : public TNetLibelleCoursKVOAvant1500_Base {
  KVO_CLASS(TNetLibelleCoursKVOAvant1500, TNetLibelleCoursKVOAvant1500_Base)

 public:
  using TNetLibelleCoursKVOAvant1500_Base::TNetLibelleCoursKVOAvant1500_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetLibelleCoursKVOAvant1500& ANet, TypeLibelleCours& AArticle,
                                    TypeNetCommande) override;

 protected:
  ~TNetLibelleCoursKVOAvant1500() override = default;
};

// The labels of the keys "WinLibelleCoursGeneral", "WinLibelleCoursTDiriges"
// and "WinLibelleCoursTPratiques", in that order: each found by its text
// (the table's label index), else (unless only searching) made through the
// label service,
// failures swallowed; each number (0 when none) is registered as built in.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxKVO {
  KVO_CLASS(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxKVO)

 public:
  using TGestionnaireArticlesInitiauxKVO::TGestionnaireArticlesInitiauxKVO;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxLibelleCours() override = default;
};

struct TInstanciateurLibelleCours {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
