#include "data/objects/RequetesDisponibilite.h"

#include <algorithm>
#include <cstring>

#include "core/objects/ChaineCourte.h"

namespace kvo {

int32_t ComparerChainesCourtesSansCasse(const void* APremiere, const void* ASeconde, int32_t ATaille) {
  // the size is checked before any byte is read
  const QString premiere = ChaineCourteEnChaineParTaille(APremiere, ATaille);
  if (APremiere == ASeconde || std::memcmp(APremiere, ASeconde, std::size_t(ATaille)) == 0) return 0;
  const int32_t r = ComparerTextesChainesCourtes(premiere, ChaineCourteEnChaineParTaille(ASeconde, ATaille));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

uint32_t TRequetesDisponibilite::NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
  switch (AGenreRessource) {
    case TypeGenreRessource::PartieDivision: {
      const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(ANumeroRessource);
      return p ? p->NumeroClasse : 0;
    }
    case TypeGenreRessource::Salle: return FXiRelationSalles->NumeroSalleRacineDeSalleNumero(ANumeroRessource);
    default: return ANumeroRessource;
  }
}

bool TRequetesDisponibilite::LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(
    uint32_t ANumeroDisponibilite, uint32_t ANumeroCalendrier) const {
  const TypeDisponibilite* dispo = FXiDisponibilite->Contenu(ANumeroDisponibilite);
  if (!dispo || dispo->GenreArticle == TypeGenreArticleDispo::GA_Cours) return false;
  const TypeDomaine d = dispo->DomaineDisponibilite * DomaineComplet;
  const TypeDomaine a = FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ1] * DomaineComplet;
  const TypeDomaine b = FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ2] * DomaineComplet;
  const bool toutA = a <= d, toutB = b <= d;
  if (ANumeroCalendrier == 0) return !toutA && !toutB;
  if (toutA || toutB) return false;
  const TypeDomaine p = FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(d, ANumeroCalendrier);
  if (p * a == d * a) return false;
  return !(p * b == d * b);
}

TCardinalDynArray TRequetesDisponibilite::NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(
    TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t ANumeroCalendrier, bool ATout,
    const TypeDomaine& ADomaineDeReference) const {
  TCardinalDynArray r =
      FXiDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(ANumeroArticle, AGenreArticle, ATout,
                                                                       ADomaineDeReference);
  std::erase_if(r, [&](uint32_t n) {
    return !LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(n, ANumeroCalendrier);
  });
  return r;
}

void TRequetesDisponibilite::MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(
    TypeGenreArticleDispo AGenreArticleDispo, const TypeDomaine& ADomaine, uint32_t APlace,
    TypeMappingGenreDisponibiliteRessources& AMappingQ1, TypeMappingGenreDisponibiliteRessources& AMappingQ2,
    const TCardinalDynArray* ASelectionNumerosArticles) const {
  for (EnsembleCardinal& e : AMappingQ1.Elements) e.Clear();
  for (EnsembleCardinal& e : AMappingQ2.Elements) e.Clear();
  const TypeDomaine da = ADomaine * FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ1];
  const TypeDomaine db = ADomaine * FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ2];
  for (uint32_t n : FXiDisponibilite->NumerosArticlesDuGenre(AGenreArticleDispo)) {
    const TypeDisponibilite& d = *FXiDisponibilite->Contenu(n);
    if (APlace < d.PlaceDebut || APlace > d.PlaceFin) continue;
    if (ASelectionNumerosArticles &&
        std::find(ASelectionNumerosArticles->begin(), ASelectionNumerosArticles->end(), d.NumeroArticle) ==
            ASelectionNumerosArticles->end())
      continue;
    if (TXiDisponibilite::RencontreDomaine(d, da)) AMappingQ1[d.GenreDisponibilite].Add(d.NumeroArticle);
    if (TXiDisponibilite::RencontreDomaine(d, db)) AMappingQ2[d.GenreDisponibilite].Add(d.NumeroArticle);
  }
}

}  // namespace kvo
