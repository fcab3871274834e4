#include "domain/calendar/WinDisponibilite.h"

#include <algorithm>

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

using G = TypeGenreRessource;
using GD = TypeGenreDisponibilite;

uint32_t PlacesParSemaine(const TBaseXiKVO* ABase) { return ABase->FParametresGrille->FPlacesParSemaine; }

// The availability records of the article, read in place.
template <class F>
void PourDisponibilites(const TBaseXiKVO* ABase, TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                        F&& AAction) {
  TXiDisponibilite* t = ABase->FDisponibilite;
  for (uint32_t n : t->NumerosArticlesDArticleNumeroEtGenre(ANumeroArticle, AGenreArticle))
    if (const TypeDisponibilite* d = t->Contenu(n)) AAction(*d);
}

template <class F>
void PourDisponibilitesDeRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                   F&& AAction) {
  TypeGenreArticleDispo genre;
  uint32_t numero;
  if (ArticleDisponibilitesDeRessource(ABase, AGenre, ANumero, genre, numero))
    PourDisponibilites(ABase, genre, numero, AAction);
}

// The places PlaceDebut..PlaceFin of the record within the ATaille places.
template <class F>
void PourPlaces(const TypeDisponibilite& ADispo, uint32_t ATaille, F&& AAction) {
  const uint32_t fin = std::min<uint64_t>(uint64_t(ADispo.PlaceFin) + 1, ATaille);
  for (uint32_t p = ADispo.PlaceDebut; p < fin; ++p) AAction(p);
}

uint32_t BitGenreFort(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD::GD_IndisponibiliteDure: return cBitIndispoDure;
    case GD::GD_IndisponibiliteSouple: return cBitIndispoSouple;
    case GD::GD_Voeu: return cBitVoeu;
    default: return 0;
  }
}

std::vector<TypeDomaine> OccupationsVides(const TBaseXiKVO* ABase) {
  return std::vector<TypeDomaine>(PlacesParSemaine(ABase));
}

void AjouterOccupation(std::vector<TypeDomaine>& AOccupes, const TypeDisponibilite& ADispo) {
  PourPlaces(ADispo, uint32_t(AOccupes.size()), [&](uint32_t p) { AOccupes[p] += ADispo.DomaineDisponibilite; });
}

}  // namespace

uint32_t NumeroRessourceCourante(const TBaseXiKVO* ABase, TypeGenreRessource AGenre) {
  const TXiClientServeur_* t = ABase->TableDuGenreRessource(AGenre);
  return t ? t->NumeroArticleCourant() : 0;
}

TypeKVORessource KvORessourceVide(const TBaseXiKVO* ABase) {
  const uint32_t n = PlacesParSemaine(ABase);
  return {TypeSimpleKVORessource(n, 0u), TypeSimpleKVORessource(n, 0u)};
}

uint32_t BitGenreDisponibilite(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD::GD_Priorite1: return cBitPriorite1;
    case GD::GD_Priorite2: return cBitPriorite2;
    default: return BitGenreFort(AGenre);
  }
}

bool ArticleDisponibilitesDeRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeGenreArticleDispo& AGenreArticle, uint32_t& ANumeroArticle) {
  switch (AGenre) {
    case G::Professeur: AGenreArticle = TypeGenreArticleDispo::GA_Professeur; break;
    case G::Classe:
    case G::PartieDivision: AGenreArticle = TypeGenreArticleDispo::GA_Classe; break;
    case G::Salle: AGenreArticle = TypeGenreArticleDispo::GA_Salle; break;
    default: return false;
  }
  ANumeroArticle = ABase->FRequetesDisponibilite->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(AGenre, ANumero);
  return ANumeroArticle != 0;
}

void AjouterCoucheDisponibilites(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeDomaine& ADomaine, TypeKVORessource& AGrilles) {
  const TypeDomainesFrequences& frequences = ABase->FParametresAnnee->FDomainesFrequences;
  const TypeDomaine semaines[2] = {ADomaine * frequences[TypeFrequencePlace::QZ1],
                                   ADomaine * frequences[TypeFrequencePlace::QZ2]};
  PourDisponibilitesDeRessource(ABase, AGenre, ANumero, [&](const TypeDisponibilite& d) {
    const uint32_t bit = BitGenreDisponibilite(d.GenreDisponibilite);
    const bool priorite = d.GenreDisponibilite == GD::GD_Priorite1 || d.GenreDisponibilite == GD::GD_Priorite2;
    for (int g = 0; g < 2; ++g) {
      if ((d.DomaineDisponibilite * semaines[g]).EstVide()) continue;
      const bool complet = semaines[g] <= d.DomaineDisponibilite;
      const uint32_t bits = bit | (complet ? (priorite ? cBitPrioriteToutesSemaines : cBitComplet) : 0);
      TypeSimpleKVORessource& grille = AGrilles[g];
      PourPlaces(d, uint32_t(grille.size()), [&](uint32_t p) { grille[p] |= bits; });
    }
  });
}

std::vector<TypeDomaine> JoursAvecPlageLibre(const TBaseXiKVO* ABase, const std::vector<TypeDomaine>& AOccupes,
                                             const TypeDomaine& ADomaine, uint32_t ANombrePlaces) {
  const TParametresGrille* g = ABase->FParametresGrille;
  const uint32_t jours = g->FJoursParSemaine, placesJour = g->FPlacesParJour;
  std::vector<TypeDomaine> r(jours);
  const TypeDomaine domaine = ADomaine * DomaineComplet;
  if (ANombrePlaces > placesJour) return r;
  for (uint32_t j = 0; j < jours; ++j)
    for (uint32_t debut = 0; debut + ANombrePlaces <= placesJour; ++debut) {
      TypeDomaine occupe;
      for (uint32_t k = 0; k < ANombrePlaces; ++k) {
        const uint64_t p = uint64_t(j) * placesJour + debut + k;
        if (p < AOccupes.size()) occupe += AOccupes[p];
      }
      r[j] += domaine - occupe;
    }
  return r;
}

std::vector<TypeDomaine> JoursPossiblesDuCours(const TBaseXiKVO* ABase, uint32_t ANumeroCours,
                                               const TypeDomaine& ADomaine) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c) return std::vector<TypeDomaine>(ABase->FParametresGrille->FJoursParSemaine);
  std::vector<TypeDomaine> occupes = OccupationsVides(ABase);
  PourDisponibilites(ABase, TypeGenreArticleDispo::GA_Cours, ANumeroCours, [&](const TypeDisponibilite& d) {
    if (d.GenreDisponibilite == GD::GD_IndisponibiliteDure) AjouterOccupation(occupes, d);
  });
  return JoursAvecPlageLibre(ABase, occupes, ADomaine, c->Duree);
}

std::vector<TypeDomaine> JoursPossiblesDeRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre,
                                                   uint32_t ANumero, const TypeDomaine& ADomaine,
                                                   uint32_t ANombrePlaces) {
  using enum TypeDiagnostic;
  const TypeDiagnostic diag = AGenre == G::Professeur ? DiagIndisponibiliteSoupleProf
                              : AGenre == G::Salle    ? DiagIndisponibiliteSoupleSalle
                                                      : DiagIndisponibiliteSoupleClasse;
  const bool avecSouple = !ABase->FParametresCalculateur->FIndispANePasAppliquer.Contient(diag);
  std::vector<TypeDomaine> occupes = OccupationsVides(ABase);
  PourDisponibilitesDeRessource(ABase, AGenre, ANumero, [&](const TypeDisponibilite& d) {
    if (d.GenreDisponibilite == GD::GD_IndisponibiliteDure ||
        (avecSouple && d.GenreDisponibilite == GD::GD_IndisponibiliteSouple))
      AjouterOccupation(occupes, d);
  });
  return JoursAvecPlageLibre(ABase, occupes, ADomaine, ANombrePlaces);
}

uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    int32_t ASemaine, uint32_t APlace) {
  if (!TypeDomaine::EstSemaine(ASemaine)) return 0;
  return GenreDisponibiliteSurPlace(ABase, AGenre, ANumero, TypeDomaine{ASemaine}, APlace);
}

uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, int32_t ASemaine,
                                    uint32_t APlace) {
  const uint32_t n = NumeroRessourceCourante(ABase, AGenre);
  return n ? GenreDisponibiliteSurPlace(ABase, AGenre, n, ASemaine, APlace) : 0;
}

uint32_t GenreDisponibiliteSurPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, uint32_t APlace) {
  // The strongest kind of each week, then those of all weeks together.
  uint64_t semaines[3] = {};  // weeks with a hard, a soft, a wish record on the place
  PourDisponibilitesDeRessource(ABase, AGenre, ANumero, [&](const TypeDisponibilite& d) {
    if (APlace < d.PlaceDebut || APlace > d.PlaceFin) return;
    const uint64_t w = (d.DomaineDisponibilite * ADomaine).Semaines();
    switch (d.GenreDisponibilite) {
      case GD::GD_IndisponibiliteDure: semaines[0] |= w; break;
      case GD::GD_IndisponibiliteSouple: semaines[1] |= w; break;
      case GD::GD_Voeu: semaines[2] |= w; break;
      default: break;
    }
  });
  uint32_t r = 0;
  if (semaines[0]) r |= cBitIndispoDure;
  if (semaines[1] & ~semaines[0]) r |= cBitIndispoSouple;
  if (semaines[2] & ~semaines[0] & ~semaines[1]) r |= cBitVoeu;
  return r;
}

bool DisponibiliteCouvrePlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeDomaine& ADomaine, bool AAvecSouple, uint32_t APlace) {
  const GD premier = AAvecSouple ? GD::GD_IndisponibiliteSouple : GD::GD_IndisponibiliteDure;
  bool r = false;
  PourDisponibilitesDeRessource(ABase, AGenre, ANumero, [&](const TypeDisponibilite& d) {
    r = r || (uint8_t(d.GenreDisponibilite) >= uint8_t(premier) && APlace >= d.PlaceDebut && APlace <= d.PlaceFin &&
              TXiDisponibilite::RencontreDomaine(d, ADomaine));
  });
  return r;
}

bool IndisponibiliteCoursCouvrePlace(const TBaseXiKVO* ABase, uint32_t ANumeroCours, uint32_t APlace) {
  bool r = false;
  PourDisponibilites(ABase, TypeGenreArticleDispo::GA_Cours, ANumeroCours, [&](const TypeDisponibilite& d) {
    r = r || (d.GenreDisponibilite == GD::GD_IndisponibiliteDure && APlace >= d.PlaceDebut &&
              APlace <= d.PlaceFin && !d.DomaineDisponibilite.EstVide());
  });
  return r;
}

bool DisponibiliteIncompatibleAvecCalendrier(const TBaseXiKVO* ABase, uint32_t ANumeroCalendrier) {
  return ABase->FRequetesDisponibilite->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(
      ABase->FDisponibilite->NumeroArticleCourant(), ANumeroCalendrier);
}

void GrilleDisponibilitesCours(const TBaseXiKVO* ABase, uint32_t ANumeroCours, TypeKVOCours& AGrilles,
                               const TypeDomaine& ADomaine, bool AMarquer) {
  if (!AGrilles.Semaines[0] || !AGrilles.Semaines[1]) return;
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c) return;
  const uint32_t numero = c->Parente == TypeParenteCours::CoursFils ? c->NumeroCoursPere : ANumeroCours;
  const uint32_t taille = std::min(PlacesParSemaine(ABase), cPlacesMaxGrille);
  std::vector<uint32_t> locale(taille, 0u);
  PourDisponibilites(ABase, TypeGenreArticleDispo::GA_Cours, numero, [&](const TypeDisponibilite& d) {
    if (!TXiDisponibilite::RencontreDomaine(d, ADomaine)) return;
    uint32_t bit = 0;
    switch (d.GenreDisponibilite) {
      case GD::GD_Voeu: bit = cBitIndispoSouple; break;
      case GD::GD_IndisponibiliteSouple: bit = cBitPriorite2; break;
      case GD::GD_IndisponibiliteDure: bit = cBitIndispoDure; break;
      default: return;
    }
    PourPlaces(d, taille, [&](uint32_t p) { locale[p] |= bit; });
  });
  TypeSimpleKvOJourRessource& a = *AGrilles.Semaines[0];
  TypeSimpleKvOJourRessource& b = *AGrilles.Semaines[1];
  if (AMarquer) {
    const uint8_t choix = c->ChoixSemaine.Octets[0];
    for (uint32_t p = 0; p < taille; ++p) {
      a[p] = locale[p] | cBitPriorite1 | (choix == 2 ? cBitPrioriteToutesSemaines : 0);
      b[p] = locale[p] | cBitPriorite1 | (choix == 1 ? cBitPrioriteToutesSemaines : 0);
    }
    return;
  }
  for (TypeSimpleKvOJourRessource* grille : {&a, &b})
    for (uint32_t p = 0; p < taille; ++p) {
      uint32_t& cellule = (*grille)[p];
      cellule &= ~cBitPrioriteToutesSemaines;
      if ((cellule & ~cBitPriorite1) != (locale[p] & ~cBitPriorite1))
        cellule = (cellule | locale[p]) & ~cBitPriorite1;
    }
}

void MarquerDisponibilitesEdition(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeDomaine& ADomaine, TypeKVOCours& AGrilles) {
  if (!AGrilles.Semaines[0] || !AGrilles.Semaines[1]) return;
  TypeSimpleKvOJourRessource& a = *AGrilles.Semaines[0];
  TypeSimpleKvOJourRessource& b = *AGrilles.Semaines[1];
  PourDisponibilitesDeRessource(ABase, AGenre, ANumero, [&](const TypeDisponibilite& d) {
    if (!TXiDisponibilite::RencontreDomaine(d, ADomaine)) return;
    const uint32_t bit = d.GenreDisponibilite == GD::GD_IndisponibiliteSouple ? cBitComplet
                         : d.GenreDisponibilite == GD::GD_IndisponibiliteDure ? cBitVoeu
                                                                              : 0;
    PourPlaces(d, cPlacesMaxGrille, [&](uint32_t p) { a[p] = b[p] = a[p] | bit; });
  });
}

// --- cell combiners of the availability-entry grid

uint32_t CombinerPeindreGrille(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere) {
  const uint32_t complet = APeriodeEntiere ? cBitComplet : 0;
  if (APeint != cBitVoeu) {
    if (!(APeint == cBitIndispoSouple && (ACellule & cBitIndispoDure)))
      return ValeurCellule(ACellule) | APeint | complet;
  } else if (!(ACellule & (cBitIndispoSouple | cBitIndispoDure))) {
    return ACellule | APeint | complet;
  }
  return APeriodeEntiere && !(ACellule & cBitComplet) ? ACellule | APeint : ACellule;
}

uint32_t CombinerRemplacerGenres(uint32_t APeint, uint32_t ACellule, bool) {
  return APeint ? ValeurCellule(ACellule) | GenresCellule(APeint) : ACellule;
}

uint32_t CombinerEffacer(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere) {
  const uint32_t r = ACellule & ~APeint;
  return APeriodeEntiere && !GenresCellule(ACellule) ? r | cBitComplet : r;
}

uint32_t CombinerPeindreExtraction(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere) {
  const uint32_t periode = APeriodeEntiere ? cBitPriorite1 : 0;
  // where a stronger kind holds the cell, a whole period still adds the painted kind once
  const auto bloque = [&] { return APeriodeEntiere && !(ACellule & cBitPriorite1) ? ACellule | APeint : ACellule; };
  switch (APeint) {
    case cBitIndispoSouple:
      if (ACellule & (cBitIndispoDure | cBitPriorite2)) return bloque();
      return ACellule | cBitIndispoSouple | periode;
    case cBitPriorite2:
      if (ACellule & cBitIndispoDure) return bloque();
      return (ACellule & ~cBitIndispoSouple) | cBitPriorite2 | periode;
    case cBitIndispoDure: return (ACellule & ~(cBitPriorite2 | cBitIndispoSouple)) | cBitIndispoDure | periode;
    default: return ACellule;
  }
}

uint32_t CombinerEffacerExtraction(uint32_t APeint, uint32_t ACellule, bool APeriodeEntiere) {
  uint32_t r = ACellule & ~APeint;
  if (!APeriodeEntiere) return r & ~cBitPriorite1;
  if (!(GenresCellule(r) & ~cBitPrioriteToutesSemaines)) r = cBitPriorite1;
  return r;
}

uint32_t CombinerReinitialiser(uint32_t, uint32_t ACellule, bool) {
  constexpr uint32_t gardes = cBitPrioriteToutesSemaines | cBitPriorite2 | cBitPriorite1 | cBitIndispoSouple |
                              cBitIndispoDure;
  return (ACellule & gardes) == gardes ? 0 : ACellule & gardes;
}

}  // namespace kvo
