#pragma once
// For a council session, the ordinary courses of the timetable that fall
// inside its hours, each with what becomes of it during the session
// (obligatory, not obligatory, cancelled on the weeks it meets the session).
#include <cstdint>

#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_SessionConseil.h"
#include "data/tables/Type_PrioriteCoursGenant.h"

namespace kvo {

struct TypeCoursGenantSession {
  uint32_t Ident;
  uint32_t NumeroSession;
  uint32_t NumeroCours;
  TypePrioriteCoursGenant Priorite;
};
KVO_ARTICLE(TableKVO_CoursGenantSession, TypeCoursGenantSession, KVO_FIELD(Ident), KVO_FIELD(NumeroSession),
            KVO_FIELD(NumeroCours), KVO_FIELD(Priorite))
extern template class TXiClientServeur<TypeCoursGenantSession>;

template <>
struct TDescriptionRelation<TypeCoursGenantSession> {
  static constexpr TypeDescriptionIndexDe<TypeCoursGenantSession> Indexes[] = {
      {2, true, {"NumeroSession", "NumeroCours"}},
      {3, false, {"NumeroCours", "NumeroSession"}},
      {4, false, {"NumeroSession", "Priorite", "NumeroCours"}}};
  // tables: courses, sessions
  static constexpr TypeDescriptionReference References[] = {{"NumeroCours", 0, false}, {"NumeroSession", 1, false}};
};

class TXiCoursGenantSession_Base : public TXiRelation_Base<TypeCoursGenantSession> {
  KVO_CLASS(TXiCoursGenantSession_Base, TXiRelation_Base<TypeCoursGenantSession>)

 public:
  TXiCoursGenantSession_Base(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil);

  uint32_t NumeroArticleDeSessionEtCours(uint32_t ANumeroSession, uint32_t ANumeroCours);
  // By session.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  // By priority, then course.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);
  // The session's courses, by number.
  TCardinalDynArray NumerosCoursDeSessionNumero(uint32_t ANumero);
  // The course's sessions, by number.
  TCardinalDynArray NumerosSessionsDeCoursNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TXiSessionConseil* FTableSessionConseil;
  TIndexComparaison<TypeCoursGenantSession>* FIndexParSessionEtCours;
  TIndexComparaison<TypeCoursGenantSession>* FIndexParCoursEtSession;
  TIndexComparaison<TypeCoursGenantSession>* FIndexParSessionPrioriteEtCours;

 protected:
  ~TXiCoursGenantSession_Base() override = default;
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  KVO_CLASS(TXiCoursGenantSession, TXiCoursGenantSession_Base)

 public:
  using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;
  static TXiCoursGenantSession* CreerTableIndexee(TXiCours* ATableCours, TXiSessionConseil* ATableSessionConseil) {
    return Create<TXiCoursGenantSession>(ATableCours, ATableSessionConseil);
  }

  // The courses that may be in a session's way, by a scan of the courses
  // (ascending number): taught, replacement, cancelled and study-hall
  // courses, fathers left out (their sons are the ones placed).
  TCardinalDynArray GetListeCoursPourCoursGenantSession() const;

 protected:
  ~TXiCoursGenantSession() override = default;
};

}  // namespace kvo
