#pragma once
// The class councils. A council is a course of status ConseilDeClasse (the
// course holds its place and duration); the council adds its session, the
// day grades close, its colour and whether it belongs to the councils the
// user works on (the extraction).
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "core/rtl/Types.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_SessionConseil.h"

namespace kvo {

// The system's button face, stored as the system colour 15 so that files
// round-trip; the screens map it to their palette.
inline constexpr TColor clBtnFace = TColor(0xFF00000Fu);

struct TypeConseilDeClasse {
  uint32_t Ident;
  uint32_t NumeroSession;
  uint32_t NumeroCours;
  TDateTime ClotureNotes;
  TColor CouleurConseil;
  bool EstExtrait;
};
KVO_ARTICLE(TableKVO_ConseilDeClasse, TypeConseilDeClasse, KVO_FIELD(Ident), KVO_FIELD(NumeroSession),
            KVO_FIELD(NumeroCours), KVO_FIELD(ClotureNotes), KVO_FIELD(CouleurConseil), KVO_FIELD(EstExtrait))
extern template class TXiClientServeur<TypeConseilDeClasse>;

template <>
struct TDescriptionRelation<TypeConseilDeClasse> {
  static constexpr TypeDescriptionIndexDe<TypeConseilDeClasse> Indexes[] = {
      {2, false, {"NumeroSession", "NumeroCours"}},
      {3, true, {"NumeroCours"}},
      {4, false, {"NumeroSession", "!EstExtrait"}}};
  // tables: courses, sessions
  static constexpr TypeDescriptionReference References[] = {{"NumeroCours", 0, false}, {"NumeroSession", 1, false}};
};

class TXiConseilDeClasse_Base : public TXiRelation_Base<TypeConseilDeClasse> {
  KVO_CLASS(TXiConseilDeClasse_Base, TXiRelation_Base<TypeConseilDeClasse>)

 public:
  TXiConseilDeClasse_Base(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil);

  // The council of a course, 0 when none.
  uint32_t NumeroArticleDeCoursNumero(uint32_t ANumeroCours);
  // The same as a list (none or one).
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  // Extracted councils first.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TXiSessionConseil* FTableSessionConseil;
  TIndexComparaison<TypeConseilDeClasse>* FIndexParSessionEtCours;
  TIndexComparaison<TypeConseilDeClasse>* FIndexParCours;
  TIndexComparaison<TypeConseilDeClasse>* FIndexParSessionExtrait;

 protected:
  ~TXiConseilDeClasse_Base() override = default;
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  KVO_CLASS(TXiConseilDeClasse, TXiConseilDeClasse_Base)

 public:
  using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;
  static TXiConseilDeClasse* CreerTableIndexee(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil) {
    return Create<TXiConseilDeClasse>(ATableCours, ATableSessionConseil);
  }

  // 0 for 0 or a missing council (no exception).
  uint32_t NumeroSessionDeConseilNumero(uint32_t ANumeroConseil) const;
  // Extracted, coloured as the system's button face.
  void InitialiserArticle(TypeConseilDeClasse& AConseilDeClasse) override;

 protected:
  ~TXiConseilDeClasse() override = default;
};

}  // namespace kvo
