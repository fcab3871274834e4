#include "data/tables/TableKVO_AnnulationCours.h"

namespace kvo {

template class TXiClientServeur<TypeAnnulationCours>;

using AC = TypeAnnulationCours;
using enum TypeGenreCauseAnnulation;

namespace {
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }
}  // namespace

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource* ATableAbsenceRessource, TXiCours* ATableCours)
    : TXiRelation_Base<AC>({ATableAbsenceRessource, ATableCours}),
      FTableAbsenceRessource(ATableAbsenceRessource),
      FTableCours(ATableCours) {
  FIndexParCoursEtCauseAnnulation = Index(2);
  FIndexParCauseAnnulation = Index(3);
}

uint32_t TXiAnnulationCours_Base::NumeroArticleDeCoursEtCauseAnnulation(uint32_t ANumeroCours,
                                                                        TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                                        uint32_t ANumeroCauseAnnulation) {
  return NumeroParCle(FIndexParCoursEtCauseAnnulation, Valeur(&AC::NumeroCours, ANumeroCours),
                      Valeur(&AC::GenreCauseAnnulation, AGenreCauseAnnulation),
                      Valeur(&AC::NumeroCauseAnnulation, ANumeroCauseAnnulation));
}

TCardinalDynArray TXiAnnulationCours_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursEtCauseAnnulation, Valeur(&AC::NumeroCours, ANumero));
}

TCardinalDynArray TXiAnnulationCours_Base::NumerosArticlesDeCauseAnnulationNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCauseAnnulation, Valeur(&AC::GenreCauseAnnulation, gcaAbsence),
                         Valeur(&AC::NumeroCauseAnnulation, ANumero));
}

// --- queries

const TypeAbsenceRessource& TXiAnnulationCours::Absence(uint32_t ANumero) const {
  const TypeAbsenceRessource* a = FTableAbsenceRessource->Contenu(ANumero);
  if (!a) throw EExceptionArticleInexistant(FTableAbsenceRessource, ANumero);
  return *a;
}

bool TXiAnnulationCours::LAnnulationCoursNumeroEstDueAUneAbsence(uint32_t ANumeroAnnulation) const {
  return Get(ANumeroAnnulation).GenreCauseAnnulation == gcaAbsence;
}

TCardinalDynArray TXiAnnulationCours::NumerosArticlesDueAAbsenceNumero(uint32_t ANumeroAbsence) const {
  return NumerosParParcours(this, Valeur(&AC::GenreCauseAnnulation, gcaAbsence),
                            Valeur(&AC::NumeroCauseAnnulation, ANumeroAbsence));
}

TCardinalDynArray TXiAnnulationCours::NumerosCoursDueAAbsenceNumero(uint32_t ANumeroAbsence) const {
  TCardinalDynArray r = NumerosArticlesDueAAbsenceNumero(ANumeroAbsence);
  for (uint32_t& n : r) n = Contenu(n)->NumeroCours;
  return r;
}

TCardinalDynArray TXiAnnulationCours::NumerosCoursAnnulesParAbsenceDeMotifNumero(uint32_t ANumeroMotifAbsence) const {
  TCardinalDynArray r;
  for (uint32_t n : *this) {
    const AC& a = *Contenu(n);
    if (a.GenreCauseAnnulation != gcaAbsence || a.NumeroCauseAnnulation == 0) continue;
    if (Absence(a.NumeroCauseAnnulation).NumeroMotif == ANumeroMotifAbsence) r.push_back(a.NumeroCours);
  }
  return r;
}

TCardinalDynArray TXiAnnulationCours::ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenresRessource AGenresRessource) {
  TCardinalDynArray r;
  // The course's absence cancellations are one run of the index.
  AC m{};
  m.NumeroCours = ANumeroCours;
  m.GenreCauseAnnulation = gcaAbsence;
  for (TypeIter<AC> it = FIndexParCoursEtCauseAnnulation->InitSearch(m, 2); it.Suivant();) {
    const AC& a = it.FArticle.Contenu();
    if (a.NumeroCours != ANumeroCours || a.GenreCauseAnnulation != gcaAbsence) break;
    if (a.NumeroCauseAnnulation == 0 || !SeRencontrent(a.DomaineAnnulation, ADomaine)) continue;
    if (AGenresRessource.Contient(Absence(a.NumeroCauseAnnulation).GenreRessource))
      r.push_back(a.NumeroCauseAnnulation);
  }
  return r;
}

TCardinalDynArray TXiAnnulationCours::ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(uint32_t ANumeroCours,
                                                                                  const TypeDomaine& ADomaine,
                                                                                  TypeGenreRessource AGenreRessource,
                                                                                  uint32_t ANumeroRessource) {
  TypeGenresRessource genres;
  if (EnumTraits<TypeGenreRessource>::EstValide(Ord(AGenreRessource))) genres.Inclure(AGenreRessource);
  TCardinalDynArray r = ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, genres);
  if (ANumeroRessource != 0)
    std::erase_if(r, [&](uint32_t n) { return Absence(n).NumeroRessource != ANumeroRessource; });
  return r;
}

bool TXiAnnulationCours::LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessource) {
  return !ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, AGenreRessource, 0).empty();
}

TCardinalDynArray TXiAnnulationCours::NumerosArticlesPourAbsenceDuGenreNumero(const TypeDomaine& ADomaine,
                                                                            TypeGenreRessource AGenreRessource,
                                                                            uint32_t ANumeroRessource,
                                                                            uint32_t APourCoursNumero) {
  TCardinalDynArray r;
  // One course is one run of the index: the walk starts there.
  AC m{};
  m.NumeroCours = APourCoursNumero;
  TypeIter<AC> it = APourCoursNumero ? FIndexParCoursEtCauseAnnulation->InitSearch(m, 1)
                                     : FIndexParCoursEtCauseAnnulation->FromStart();
  while (it.Suivant()) {
    const AC& a = it.FArticle.Contenu();
    if (APourCoursNumero != 0 && a.NumeroCours != APourCoursNumero) break;
    if (a.GenreCauseAnnulation != gcaAbsence || a.NumeroCauseAnnulation == 0 ||
        !SeRencontrent(a.DomaineAnnulation, ADomaine))
      continue;
    const TypeAbsenceRessource& absence = Absence(a.NumeroCauseAnnulation);
    if (absence.GenreRessource == AGenreRessource &&
        (ANumeroRessource == 0 || absence.NumeroRessource == ANumeroRessource))
      r.push_back(it.Numero());
  }
  return r;
}

TCardinalDynArray TXiAnnulationCours::NumerosArticlesSurDomaine(const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  for (TypeIter<AC> it = FIndexParCoursEtCauseAnnulation->FromStart(); it.Suivant();)
    if (SeRencontrent(it.FArticle.Contenu().DomaineAnnulation, ADomaine)) r.push_back(it.Numero());
  return r;
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationPourCause(uint32_t ACours,
                                                           TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                           uint32_t ANumeroCauseAnnulation) {
  const AC* a = Contenu(NumeroArticleDeCoursEtCauseAnnulation(ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation));
  return a ? a->DomaineAnnulation : TypeDomaine();
}

TypeDomaine TXiAnnulationCours::DomaineDesGenres(uint32_t ANumeroCours, TSet<TypeGenreCauseAnnulation> AGenres) {
  TypeDomaine r;
  if (AGenres.Compter() == 0) return r;
  AC m{};
  m.NumeroCours = ANumeroCours;
  for (TypeIter<AC> it = FIndexParCoursEtCauseAnnulation->InitSearch(m, 1); it.Suivant();) {
    const AC& a = it.FArticle.Contenu();
    if (a.NumeroCours != ANumeroCours) break;
    if (AGenres.Contient(a.GenreCauseAnnulation)) r += a.DomaineAnnulation;
  }
  return r;
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDirecteDeCoursNumero(uint32_t ANumeroCours,
                                                                      TypeCausesAnnulationCours AFiltre) {
  using enum TypeCauseAnnulationCours;
  TSet<TypeGenreCauseAnnulation> genres;
  if (AFiltre.Contient(cacAbsence)) genres.Inclure(gcaAbsence);
  if (AFiltre.Contient(cacManuelle)) genres.Inclure(gcaManuelle);
  if (AFiltre.Contient(cacPourFairePlace)) genres.Inclure(gcaPourFairePlace);
  if (AFiltre.Contient(cacTemporaire)) genres.Inclure(gcaTemporaire);
  return DomaineDesGenres(ANumeroCours, genres);
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationPourCauseAbsenceDeCoursNumero(uint32_t ANumeroCours) {
  TSet<TypeGenreCauseAnnulation> genres;
  genres.Inclure(gcaAbsence);
  return DomaineDesGenres(ANumeroCours, genres);
}

}  // namespace kvo
