#include "domain/facades/ServiceKVO_Publication.h"

#include "data/objects/BaseXiKVO.h"
#include "domain/facades/I_MoteurAffichage.h"

namespace kvo {

namespace {
using I = IServicePublication;
constexpr auto cTable = &TBaseXiKVO::FPublication;
}  // namespace

bool CreerPublication(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                      TypeGenrePublication AGenrePublication, TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine,
                      uint32_t ANumeroCalendrier) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, AGenreRessource, ANumeroRessource, AGenrePublication, ADate,
                                            ADomaine, ANumeroCalendrier);
}
bool ModifierDatesDeLaPublication(uint32_t ANumeroPublication, TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine) {
  return RoutineAction<I>(&I::ModifierDatesPublication, ANumeroPublication, ADate, ADomaine);
}
bool ModifierDatesDeLaPublicationCourant(TDateTime ADate, const TypeDomaineHebdomadaire& ADomaine) {
  return ModifierDatesDeLaPublication(NumeroCourant<cTable>(), ADate, ADomaine);
}
bool ModifierDatesTableauPublication(const TCardinalDynArray& ATableau, TDateTime ADate,
                                     const TypeDomaineHebdomadaire& ADomaine) {
  return RoutineTableau<I>(ATableau, &I::ModifierDatesTableau, ATableau, ADate, ADomaine,
                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

// --- bookkeeping

namespace {
using P = TypePublication;

// The calendar's publications of the kind.
TCardinalDynArray PublicationsDuCalendrier(TXiPublication* ATable, TypeGenrePublication AGenre,
                                           uint32_t ANumeroCalendrier) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosParIndex(ATable->FIndexParGenrePublicationRessourceEtCalendrier,
                                    Valeur(&P::GenrePublication, AGenre)))
    if (ATable->Contenu(n)->NumeroCalendrier == ANumeroCalendrier) r.push_back(n);
  return r;
}
}  // namespace

bool EnregistrerPublications(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                             const TypeGenresPublication& AGenres, uint32_t ANumeroCalendrier,
                             const TypeDomaineHebdomadaire& ADomaine, TDateTime ADate) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  bool ok = true;
  TCardinalDynArray existantes;
  for (TypeGenrePublication genre : ToutesLesValeurs<TypeGenrePublication>{}) {
    if (!AGenres.Contient(genre)) continue;
    const uint32_t n = base->FPublication->NumeroArticleDeGenrePublicationRessourceEtCalendrier(
        genre, AGenreRessource, ANumeroRessource, ANumeroCalendrier);
    if (n)
      existantes.push_back(n);
    else if (!CreerPublication(AGenreRessource, ANumeroRessource, genre, ADate, ADomaine, ANumeroCalendrier))
      ok = false;
  }
  return ModifierDatesTableauPublication(existantes, ADate, ADomaine) && ok;
}

bool RemettreAZeroPublicationsDuCalendrier(uint32_t ANumeroCalendrier, const TypeGenresPublication& AGenres,
                                           const TypeDomaineHebdomadaire& ADomaine) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TCardinalDynArray publications;
  for (TypeGenrePublication genre : ToutesLesValeurs<TypeGenrePublication>{}) {
    if (!AGenres.Contient(genre)) continue;
    const TCardinalDynArray siennes = PublicationsDuCalendrier(base->FPublication, genre, ANumeroCalendrier);
    publications.insert(publications.end(), siennes.begin(), siennes.end());
  }
  return ModifierDatesTableauPublication(publications, TDateTime(0), ADomaine);
}

void InvaliderPublicationsSurChangementDomaines(uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine1,
                                                const TypeDomaine& ADomaine2, const TypeDomaine& ADomaine3,
                                                const TypeDomaine& ADomaine4) {
  using enum TypeGenrePublication;
  // The weeks that changed, one way or the other (Semaines keeps weeks 1 to 52).
  auto changees = [](const TypeDomaine& AAvant, const TypeDomaine& AApres) {
    const uint64_t moins = AAvant.Semaines() & ~AApres.Semaines();
    return TypeDomaine::DepuisSemaines(moins ? moins : AApres.Semaines() & ~AAvant.Semaines());
  };
  const TypeDomaine a = changees(ADomaine1, ADomaine2);
  const TypeDomaine b = changees(ADomaine4, ADomaine3);
  RemettreAZeroPublicationsDuCalendrier(ANumeroCalendrier, {gpKvoHTML}, a.FSemaines);
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (moteur && ADomaine2.Semaines() == moteur->DomaineAffiche().Semaines())
    RemettreAZeroPublicationsDuCalendrier(0, {gpKvoHTML}, a.FSemaines);
  RemettreAZeroPublicationsDuCalendrier(0, {gpKvoActualiseHTML}, a.FSemaines);
  if (b.Semaines() != a.Semaines()) {
    RemettreAZeroPublicationsDuCalendrier(ANumeroCalendrier, {gpKvoHTML}, b.FSemaines);
    RemettreAZeroPublicationsDuCalendrier(0, {gpKvoImpression, gpKvoActualiseHTML}, b.FSemaines);
  }
}

}  // namespace kvo
