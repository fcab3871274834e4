#include "data/tables/TableKVO_AbsenceRessource.h"

namespace kvo {

template class TXiClientServeur<TypeAbsenceRessource>;

using A = TypeAbsenceRessource;

namespace {
// The stored absence, without a copy; raises for a missing one.
const A& Lire(const TXiAbsenceRessource* ATable, uint32_t ANumero) {
  const A* a = ATable->Contenu(ANumero);
  if (!a) throw EExceptionArticleInexistant(ATable, ANumero);
  return *a;
}
}  // namespace

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TXiClasse* ATableClasse,
                                                   TXiMotifAbsenceRessource* ATableMotifAbsenceRessource,
                                                   TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<A>({ATableClasse, ATableMotifAbsenceRessource, ATableProfesseur}),
      FTableClasse(ATableClasse),
      FTableMotifAbsenceRessource(ATableMotifAbsenceRessource),
      FTableProfesseur(ATableProfesseur) {
  FIndexParRessourceMotifEtDebut = Index(2);
  FIndexParRessourceDebutEtMotif = Index(3);
  FIndexParRessourceEtFin = Index(4);
  FIndexParGenreEtDebut = Index(5);
  FIndexParGenreEtFin = Index(6);
}

uint32_t TXiAbsenceRessource_Base::NumeroArticleDeRessourceMotifEtDebut(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        uint32_t ANumeroMotif, uint32_t APlaceDebut) {
  return NumeroParCle(FIndexParRessourceMotifEtDebut, Valeur(&A::GenreRessource, AGenreRessource),
                      Valeur(&A::NumeroRessource, ANumeroRessource), Valeur(&A::NumeroMotif, ANumeroMotif),
                      Valeur(&A::PlaceDebut, APlaceDebut));
}

TCardinalDynArray TXiAbsenceRessource_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                   TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParRessourceEtFin, Valeur(&A::GenreRessource, AGenre),
                         Valeur(&A::NumeroRessource, ANumero));
}

TCardinalDynArray TXiAbsenceRessource_Base::NumerosArticlesDeMotifNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&A::NumeroMotif, ANumero));
}

void TXiAbsenceRessource::InitialiserArticle(TypeAbsenceRessource& AAbsence) {
  inherited::InitialiserArticle(AAbsence);
  AAbsence.NumeroMotif = 0;
}

TCardinalDynArray TXiAbsenceRessource::NumerosArticlesDuGenre(TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParGenreEtDebut, Valeur(&A::GenreRessource, AGenre));
}

TCardinalDynArray TXiAbsenceRessource::NumerosArticlesDeRessourceNumeroEtGenreParDebut(uint32_t ANumero,
                                                                                      TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParRessourceDebutEtMotif, Valeur(&A::GenreRessource, AGenre),
                         Valeur(&A::NumeroRessource, ANumero));
}

bool TXiAbsenceRessource::ContientPlaces(uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin) const {
  const A& a = Lire(this, ANumeroAbsence);
  return a.PlaceDebut <= APlaceDebut && APlaceFin <= a.PlaceFin;
}

bool TXiAbsenceRessource::ToutesLesAbsencesOntLeMemeMotif(const TCardinalDynArray& ANumerosAbsences) const {
  if (ANumerosAbsences.empty()) return false;
  const uint32_t motif = Lire(this, ANumerosAbsences.front()).NumeroMotif;
  for (std::size_t i = 1; i < ANumerosAbsences.size(); ++i)
    if (Lire(this, ANumerosAbsences[i]).NumeroMotif != motif) return false;
  return true;
}

}  // namespace kvo
