#pragma once
// The cancellations of courses: one article per course and cause, holding
// the weeks on which the course is not held for that cause. A cancellation
// due to an absence names the absence; the other kinds name nothing.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/Type_CauseAnnulationCours.h"
#include "data/tables/Type_GenreCauseAnnulation.h"

namespace kvo {

struct TypeAnnulationCours {
  uint32_t Ident;
  uint32_t NumeroCours;  // never 0
  TypeGenreCauseAnnulation GenreCauseAnnulation;
  uint32_t NumeroCauseAnnulation;  // the absence for gcaAbsence, else 0
  TypeDomaine DomaineAnnulation;   // never empty while the article exists
};
KVO_ARTICLE(TableKVO_AnnulationCours, TypeAnnulationCours, KVO_FIELD(Ident), KVO_FIELD(NumeroCours),
            KVO_FIELD(GenreCauseAnnulation), KVO_FIELD(NumeroCauseAnnulation), KVO_FIELD(DomaineAnnulation))
extern template class TXiClientServeur<TypeAnnulationCours>;

template <>
struct TDescriptionRelation<TypeAnnulationCours> {
  static constexpr TypeDescriptionIndexDe<TypeAnnulationCours> Indexes[] = {
      {2, true, {"NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation"}},
      {3, false, {"GenreCauseAnnulation", "NumeroCauseAnnulation"}}};
  // tables: absences, courses
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroCours", 1, false},
      {"NumeroCauseAnnulation", 0, true, TypeGenreReferenceRelation::grrParGenre, "GenreCauseAnnulation",
       &TypeInfo<TypeGenreCauseAnnulation>}};
};

class TXiAnnulationCours_Base : public TXiRelation_Base<TypeAnnulationCours> {
  KVO_CLASS(TXiAnnulationCours_Base, TXiRelation_Base<TypeAnnulationCours>)

 public:
  TXiAnnulationCours_Base(TXiAbsenceRessource* ATableAbsenceRessource, TXiCours* ATableCours);

  // Whole key; 0 when none.
  uint32_t NumeroArticleDeCoursEtCauseAnnulation(uint32_t ANumeroCours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation);
  // By cause kind, then cause number.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  // The cancellations due to the absence ANumero (the only causes with a table).
  TCardinalDynArray NumerosArticlesDeCauseAnnulationNumero(uint32_t ANumero);

  TXiAbsenceRessource* FTableAbsenceRessource;
  TXiCours* FTableCours;
  TIndexComparaison<TypeAnnulationCours>* FIndexParCoursEtCauseAnnulation;
  TIndexComparaison<TypeAnnulationCours>* FIndexParCauseAnnulation;

 protected:
  ~TXiAnnulationCours_Base() override = default;
};

// Weeks meet and add up over weeks 1 to 52 only. The queries reading an
// article or an absence by number raise EExceptionArticleInexistant for a
// missing one; a cancellation due to an absence whose cause number is 0
// names no absence and is passed over.
class TXiAnnulationCours : public TXiAnnulationCours_Base {
  KVO_CLASS(TXiAnnulationCours, TXiAnnulationCours_Base)

 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;
  static TXiAnnulationCours* CreerTableIndexee(TXiAbsenceRessource* ATableAbsenceRessource, TXiCours* ATableCours) {
    return Create<TXiAnnulationCours>(ATableAbsenceRessource, ATableCours);
  }

  bool LAnnulationCoursNumeroEstDueAUneAbsence(uint32_t ANumeroAnnulation) const;
  // ANumeroCauseAnnulation for gcaAbsence, else 0.
  static uint32_t GetAbsenceCauseAnnulation(TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation) {
    return AGenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence ? ANumeroCauseAnnulation : 0;
  }
  // By a scan (creation order).
  TCardinalDynArray NumerosArticlesDueAAbsenceNumero(uint32_t ANumeroAbsence) const;
  TCardinalDynArray NumerosCoursDueAAbsenceNumero(uint32_t ANumeroAbsence) const;
  // A course cancelled by several absences of the reason is listed once per cancellation.
  TCardinalDynArray NumerosCoursAnnulesParAbsenceDeMotifNumero(uint32_t ANumeroMotifAbsence) const;

  // The absences cancelling the course on a week of ADomaine whose resource
  // kind is in AGenresRessource, by ascending absence number, each once.
  TCardinalDynArray ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                  TypeGenresRessource AGenresRessource);
  // The same for one kind; with ANumeroRessource not 0, that resource's only.
  TCardinalDynArray ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                 TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource);
  bool LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         TypeGenreRessource AGenreRessource);
  // The cancellations due to an absence of that kind (of that resource when
  // ANumeroRessource is not 0, of that course when APourCoursNumero is not 0)
  // meeting ADomaine, by course, kind and cause number.
  TCardinalDynArray NumerosArticlesPourAbsenceDuGenreNumero(const TypeDomaine& ADomaine,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroRessource, uint32_t APourCoursNumero);
  // Every cancellation meeting ADomaine, by course, kind and cause number.
  TCardinalDynArray NumerosArticlesSurDomaine(const TypeDomaine& ADomaine);
  // The empty domain when the key has no article.
  TypeDomaine DomaineAnnulationPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation);
  // The weeks of the course's cancellations of the kinds AFiltre selects:
  // cacAbsence, cacManuelle, cacPourFairePlace and cacTemporaire select
  // their kind; the other causes are answered elsewhere and select nothing.
  TypeDomaine DomaineAnnulationDirecteDeCoursNumero(uint32_t ANumeroCours, TypeCausesAnnulationCours AFiltre);
  TypeDomaine DomaineAnnulationPourCauseAbsenceDeCoursNumero(uint32_t ANumeroCours);

 protected:
  ~TXiAnnulationCours() override = default;

 private:
  // The union of the weeks of the course's cancellations of the kinds in AGenres.
  TypeDomaine DomaineDesGenres(uint32_t ANumeroCours, TSet<TypeGenreCauseAnnulation> AGenres);
  const TypeAbsenceRessource& Absence(uint32_t ANumero) const;
};

}  // namespace kvo
