#include "domain/calendar/WinDispo.h"

#include <algorithm>

#include "core/rtl/Format.h"
#include "data/objects/BaseXiKVO.h"
#include "data/tables/Type_CauseAnnulationCours.h"

namespace kvo {

namespace {

using G = TypeGenreRessource;
using GD = TypeGenreDisponibilite;

// The value a place takes when a course comes: in count mode one more; else
// the course's number when free or already that course's, else "several courses".
uint32_t ValeurApresCours(uint32_t AValeur, uint32_t ANumeroCours, bool AComptage) {
  if (AComptage) return std::min(AValeur + 1, cMasqueValeur);
  return AValeur == 0 || AValeur == ANumeroCours ? ANumeroCours : cValeurPlusieursCours;
}

// The value of a folded place: an empty target takes the source's; two
// different values are several courses.
uint32_t ValeurCumulee(uint32_t ACible, uint32_t ASource) {
  if (ACible == 0) return ASource;
  return ASource == 0 || ASource == ACible ? ACible : cValeurPlusieursCours;
}

// The weeks a course-resource relation occupies within ADomaine.
TypeDomaine SemainesDuCours(const TBaseXiKVO* ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                            const TypeRelationCoursRessource& ARelation, const TypeDomaine& ADomaine,
                            bool ASansAnnulations) {
  TypeDomaine w = ADomaine * ACours.DomaineCours * ARelation.DomaineRelation;
  if (ASansAnnulations && ACours.StatutCours == TypeStatutCours::EnseignementNormal && !w.EstVide())
    w -= ABase->FRequetesSubstituts->DomaineAnnulationCoursNumeroPourDomaine(ANumeroCours,
                                                                             cToutesCausesAnnulationCours, w);
  return w;
}

// The true place of a course whose places all lie in the week of ATaille
// places; false for a father or a course leaving the week.
bool PlaceDansSemaine(const TBaseXiKVO* ABase, const TypeCours& ACours, uint32_t ATaille, uint32_t& APlace) {
  if (ACours.Parente == TypeParenteCours::CoursPere || ACours.Duree == 0) return false;
  APlace = ABase->FCours->PlaceVraie(ACours);
  return APlace < ATaille && uint64_t(APlace) + ACours.Duree <= ATaille;
}

}  // namespace

uint32_t ValeurDeCours(uint32_t ANumeroCours) {
  if (ANumeroCours >= cValeurPlusieursCours)
    throw ERangeError(Format("Numéro de cours %u trop grand pour une grille (au plus %u)",
                             {ANumeroCours, cValeurPlusieursCours - 1}));
  return ANumeroCours;
}

// --- TKvOAnnuel

TKvOAnnuel::TKvOAnnuel(uint32_t ATaille) : FTaille(ATaille) {
  if (ATaille > cPlacesMaxGrille)
    throw ERangeError(Format("Grille de %u places par semaine : au plus %u places", {ATaille, cPlacesMaxGrille}));
  FCellules.assign(size_t(cNombreLignesKvOAnnuel) * FTaille, 0u);
}

TKvOAnnuel* TKvOAnnuel::Dupliquer() const {
  TKvOAnnuel* r = Create<TKvOAnnuel>(FTaille);
  r->FCellules = FCellules;
  return r;
}

void TKvOAnnuel::Vider(int32_t ASemaine) {
  if (ASemaine == -1)
    std::fill(FCellules.begin(), FCellules.end(), 0u);
  else if (ASemaine >= 0 && ASemaine < cNombreLignesKvOAnnuel)
    std::fill_n(FCellules.begin() + Indice(ASemaine, 0), FTaille, 0u);
}

void TKvOAnnuel::CopierSemaineJourDeLKVO(int32_t ANumeroSemaine, uint32_t AJour, uint32_t* AKVOSimple,
                                         uint32_t APlacesParJour) const {
  if (!AKVOSimple) return;
  for (uint32_t s = 0; s < APlacesParJour; ++s) {
    const uint64_t p = uint64_t(AJour) * APlacesParJour + s;
    AKVOSimple[s] = p < FTaille ? Cellule(ANumeroSemaine, uint32_t(p)) : 0;
  }
}

// --- TKvOAnnuelRessource

TKvOAnnuelRessource::TKvOAnnuelRessource(TBaseXiKVO* ABase, bool APourSubstituts)
    : TKvOAnnuel(ABase->FParametresGrille->FPlacesParSemaine), FPourSubstituts(APourSubstituts), FBase(ABase) {}

void TKvOAnnuelRessource::Vider(int32_t ASemaine) {
  inherited::Vider(ASemaine);
  FNombreRessource = 0;
  FPourGroupeDeSalles = false;
  FNumeroRessource = 0;
}

void TKvOAnnuelRessource::NoterRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  ++FNombreRessource;
  FGenreRessource = AGenreRessource;
  FNumeroRessource = ANumeroRessource;
  FPourGroupeDeSalles = AGenreRessource == G::Salle &&
                        FBase->FRequetesRessource->NombreOccurrences(AGenreRessource, ANumeroRessource) > 1;
}

void TKvOAnnuelRessource::AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                        uint32_t ANumeroRessource, uint32_t ASaufRelationNumero,
                                                        bool ATraiterCoursExtraits, uint32_t ASaufCoursNumero,
                                                        const TypeDomaine& ADomaine, bool AAvecPartiesLiees) {
  NoterRessource(AGenreRessource, ANumeroRessource);
  AjouterDisponibilites(AGenreRessource, ANumeroRessource, ADomaine, AAvecPartiesLiees);
  AjouterCours(AGenreRessource, ANumeroRessource, ASaufRelationNumero, ATraiterCoursExtraits, ASaufCoursNumero,
               ADomaine, AAvecPartiesLiees);
}

void TKvOAnnuelRessource::AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                               uint32_t ANumeroRessource, bool ATraiterCoursExtraits,
                                                               uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine,
                                                               bool AAvecPartiesLiees) {
  NoterRessource(AGenreRessource, ANumeroRessource);
  AjouterCours(AGenreRessource, ANumeroRessource, 0, ATraiterCoursExtraits, ASaufCoursNumero, ADomaine,
               AAvecPartiesLiees);
}

void TKvOAnnuelRessource::AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource, uint32_t,
                                                                        const TypeDomaine& ADomaine,
                                                                        bool AAvecPartiesLiees) {
  NoterRessource(AGenreRessource, ANumeroRessource);
  AjouterDisponibilites(AGenreRessource, ANumeroRessource, ADomaine, AAvecPartiesLiees);
}

void TKvOAnnuelRessource::AjouterCoursDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource,
                                                                 bool AAvecPartiesLiees, uint32_t ASaufCoursNumero,
                                                                 const TypeDomaine& ADomaine) {
  if (const uint32_t n = NumeroRessourceCourante(FBase, AGenreRessource))
    AjouterCoursDeRessourceNumeroDuGenre(AGenreRessource, n, false, ASaufCoursNumero, ADomaine, AAvecPartiesLiees);
}

void TKvOAnnuelRessource::AjouterDisponibilitesDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource,
                                                                          bool AAvecPartiesLiees,
                                                                          uint32_t ASaufCoursNumero,
                                                                          const TypeDomaine& ADomaine) {
  if (const uint32_t n = NumeroRessourceCourante(FBase, AGenreRessource))
    AjouterDisponibilitesDeRessourceNumeroDuGenre(AGenreRessource, n, ASaufCoursNumero, ADomaine, AAvecPartiesLiees);
}

void TKvOAnnuelRessource::AjouterCours(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                       uint32_t ASaufRelationNumero, bool ATraiterCoursExtraits,
                                       uint32_t ASaufCoursNumero, const TypeDomaine& ADomaine,
                                       bool AAvecPartiesLiees) {
  TXiCours* cours = FBase->FCours;
  TXiRelationCoursRessource* relations = FBase->FRelationCoursRessource;
  uint32_t* cellules = FCellules.data();
  for (const TypeGenreRessourceEtNumero& r : RessourcesParcourues(FBase, AGenreRessource, ANumeroRessource,
                                                                  AAvecPartiesLiees))
    for (uint32_t nr : relations->NumerosArticlesDeRessourceNumeroEtGenre(r.Numero, r.Genre)) {
      const TypeRelationCoursRessource* relation = relations->Contenu(nr);
      if (!relation || nr == ASaufRelationNumero || relation->NumeroCours == ASaufCoursNumero) continue;
      const uint32_t nc = relation->NumeroCours;
      const TypeCours* c = cours->Contenu(nc);
      uint32_t place;
      if (!c || (ATraiterCoursExtraits && !c->EstExtrait) || !PlaceDansSemaine(FBase, *c, FTaille, place)) continue;
      const TypeDomaine w = SemainesDuCours(FBase, nc, *c, *relation, ADomaine, FPourSubstituts);
      if (w.EstVide()) continue;
      if (!FPourGroupeDeSalles) ValeurDeCours(nc);
      for (int s : w)
        for (uint32_t p = place; p < place + c->Duree; ++p) {
          uint32_t& cellule = cellules[Indice(s, p)];
          const uint32_t v = ValeurApresCours(ValeurCellule(cellule), nc, FPourGroupeDeSalles);
          cellule = GenresCellule(cellule) | v;
          uint32_t& resume = cellules[p];
          if (ValeurCellule(resume) < v) resume = GenresCellule(resume) | v;
        }
    }
}

void TKvOAnnuelRessource::AjouterDisponibilites(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine, bool AAvecPartiesLiees) {
  // a class and its parts share the class's availabilities: each article once
  std::vector<std::pair<TypeGenreArticleDispo, uint32_t>> articles;
  for (const TypeGenreRessourceEtNumero& r : RessourcesParcourues(FBase, AGenreRessource, ANumeroRessource,
                                                                  AAvecPartiesLiees)) {
    std::pair<TypeGenreArticleDispo, uint32_t> a;
    if (ArticleDisponibilitesDeRessource(FBase, r.Genre, r.Numero, a.first, a.second) &&
        std::find(articles.begin(), articles.end(), a) == articles.end())
      articles.push_back(a);
  }
  TXiDisponibilite* table = FBase->FDisponibilite;
  for (const auto& [genre, numero] : articles) {
    std::vector<const TypeDisponibilite*> dispos;
    for (uint32_t n : table->NumerosArticlesDArticleNumeroEtGenre(numero, genre))
      if (const TypeDisponibilite* d = table->Contenu(n)) dispos.push_back(d);
    std::stable_sort(dispos.begin(), dispos.end(), [](const TypeDisponibilite* a, const TypeDisponibilite* b) {
      return a->PlaceDebut < b->PlaceDebut;
    });
    uint32_t visitees = 0;
    for (const TypeDisponibilite* d : dispos) AjouterUneDisponibilite(*d, ADomaine, visitees);
  }
}

void TKvOAnnuelRessource::AjouterUneDisponibilite(const TypeDisponibilite& ADispo, const TypeDomaine& ADomaine,
                                                  uint32_t& AVisitees) {
  uint32_t bit;
  switch (ADispo.GenreDisponibilite) {
    case GD::GD_Voeu: bit = cBitVoeu; break;
    case GD::GD_IndisponibiliteSouple: bit = cBitIndispoSouple; break;
    case GD::GD_IndisponibiliteDure: bit = cBitIndispoDure; break;
    default: return;
  }
  uint32_t* cellules = FCellules.data();
  // another resource has no availability on the places skipped so far:
  // their kinds are no longer the same for every resource
  if (FNombreRessource > 1)
    for (uint32_t p = AVisitees; p < std::min(ADispo.PlaceDebut, FTaille); ++p)
      for (int32_t s = 0; s < cNombreLignesKvOAnnuel; ++s) cellules[Indice(s, p)] &= ~cBitComplet;
  AVisitees = std::max<uint64_t>(AVisitees, std::min<uint64_t>(uint64_t(ADispo.PlaceFin) + 1, FTaille));
  const uint32_t complet = FNombreRessource == 1 ? cBitComplet : 0;
  const auto marquer = [&](uint32_t& ACellule) {
    const bool autres = GenresCellule(ACellule) & ~(cBitComplet | bit);
    ACellule |= bit;
    ACellule = autres ? ACellule & ~cBitComplet : ACellule | complet;
  };
  const uint32_t fin = std::min<uint64_t>(uint64_t(ADispo.PlaceFin) + 1, FTaille);
  for (int s : ADomaine * ADispo.DomaineDisponibilite)
    for (uint32_t p = ADispo.PlaceDebut; p < fin; ++p) {
      marquer(cellules[Indice(s, p)]);
      marquer(cellules[p]);
    }
}

void TKvOAnnuelRessource::Replier(TypeSimpleKVORessource& AGrille, bool& APremiere, int32_t ASemaine) const {
  const uint32_t n = std::min<uint64_t>(FTaille, AGrille.size());
  const uint32_t* ligne = FCellules.data() + Indice(ASemaine, 0);
  for (uint32_t p = 0; p < n; ++p) {
    const uint32_t source = ligne[p];
    uint32_t& cible = AGrille[p];
    const uint32_t vs = ValeurCellule(source), vc = ValeurCellule(cible);
    const uint32_t valeur = FPourGroupeDeSalles ? std::max(vs, vc) : ValeurCumulee(vc, vs);
    const uint32_t gs = GenresCellule(source) & ~cBitComplet;
    uint32_t genres;
    if (APremiere)
      genres = gs ? gs | cBitComplet : 0;
    else {
      const uint32_t gc = GenresCellule(cible) & ~cBitComplet;
      genres = gs == gc ? GenresCellule(cible) : gs | gc;
    }
    cible = genres | valeur;
  }
  APremiere = false;
}

void TKvOAnnuelRessource::ConvertirEnKvORessource(TypeKVORessource& AKvO, const TypeDomaine& ADomaine) const {
  AKvO = {TypeSimpleKVORessource(FTaille, 0u), TypeSimpleKVORessource(FTaille, 0u)};
  const TypeDomainesFrequences& frequences = FBase->FParametresAnnee->FDomainesFrequences;
  bool premiere[2] = {true, true};
  for (int s : ADomaine) {
    const int g = frequences[TypeFrequencePlace::QZ1].Contient(s)   ? 0
                  : frequences[TypeFrequencePlace::QZ2].Contient(s) ? 1
                                                                    : -1;
    if (g >= 0) Replier(AKvO[g], premiere[g], s);
  }
}

void TKvOAnnuelRessource::ConvertirEnSimpleKvORessource(TypeSimpleKVORessource& AKvO,
                                                        const TypeDomaine& ADomaine) const {
  AKvO.assign(FTaille, 0u);
  bool premiere = true;
  for (int s : ADomaine - FBase->FParametresAnnee->FSemainesCompletesFeriees) Replier(AKvO, premiere, s);
}

// --- weekly grids

ListeGenreRessource RessourcesParcourues(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                         bool AAvecPartiesLiees, bool ASalleAvecGroupe) {
  if (AGenre != G::Salle)
    return ABase->FRequetesRessource->ListeRessourcesLiees(AGenre, ANumero, AAvecPartiesLiees, AAvecPartiesLiees,
                                                           false, false);
  ListeGenreRessource r;
  r.Add(GenreEtNumero(G::Salle, ANumero));
  if (ASalleAvecGroupe)
    if (const uint32_t groupe = ABase->FRelationSalles->NumeroGroupeDeSalles(ANumero))
      r.Add(GenreEtNumero(G::Salle, groupe));
  return r;
}

void CumulerGrillesHebdo(bool ASomme, const TypeKVORessource& ASource, TypeKVORessource& ACible) {
  for (int g = 0; g < 2; ++g) {
    const size_t n = std::min(ASource[g].size(), ACible[g].size());
    for (size_t p = 0; p < n; ++p) {
      const uint32_t s = ASource[g][p];
      uint32_t& c = ACible[g][p];
      const uint32_t vs = ValeurCellule(s), vc = ValeurCellule(c);
      const uint32_t v = ASomme ? uint32_t(std::min<uint64_t>(uint64_t(vs) + vc, cMasqueValeur)) : ValeurCumulee(vc, vs);
      c = GenresCellule(c) | GenresCellule(s) | v;
    }
  }
}

void FusionnerIndisponibilites(const TypeKVORessource& ASource, TypeKVORessource& ACible, bool AGarderValeurs,
                               bool ASoupleCommeDure) {
  for (int g = 0; g < 2; ++g) {
    const size_t n = std::min(ASource[g].size(), ACible[g].size());
    for (size_t p = 0; p < n; ++p) {
      uint32_t s = ASource[g][p];
      if (ASoupleCommeDure && (s & cBitIndispoSouple)) s = (s & ~cBitIndispoSouple) | cBitIndispoDure;
      uint32_t& c = ACible[g][p];
      const uint32_t gs = GenresCellule(s), gc = GenresCellule(c);
      if (AGarderValeurs)
        c = ValeurCellule(s) | gc | gs;
      else if ((gs & cBitComplet) && ((gs & ~cBitComplet) & ~gc) == 0)
        c = gc;
      else
        c = (gc | gs) & ~cBitComplet;
    }
  }
}

void CompterCoursParPlace(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AComptage,
                          bool AAnnulesExclus, const TypeDomaine& ADomaine, TypeKVORessource& AGrilles) {
  TXiRelationCoursRessource* relations = ABase->FRelationCoursRessource;
  const uint32_t taille = ABase->FParametresGrille->FPlacesParSemaine;
  for (uint32_t nr : relations->NumerosArticlesDeRessource(AGenre, ANumero, ADomaine)) {
    const TypeRelationCoursRessource* relation = relations->Contenu(nr);
    const TypeCours* c = relation ? ABase->FCours->Contenu(relation->NumeroCours) : nullptr;
    uint32_t place;
    if (!c || !PlaceDansSemaine(ABase, *c, taille, place)) continue;
    if (AAnnulesExclus &&
        SemainesDuCours(ABase, relation->NumeroCours, *c, *relation, ADomaine, true).EstVide())
      continue;
    if (!AComptage) ValeurDeCours(relation->NumeroCours);
    const bool grilles[2] = {c->Periode != TypeGenrePeriode::SemaineB, c->Periode != TypeGenrePeriode::SemaineA};
    for (int g = 0; g < 2; ++g) {
      if (!grilles[g]) continue;
      TypeSimpleKVORessource& grille = AGrilles[g];
      for (uint32_t p = place; p < place + c->Duree && p < grille.size(); ++p)
        if (AComptage)
          OperationIncrementerValeur(grille[p], 0);
        else
          OperationRemplacerValeur(grille[p], relation->NumeroCours);
    }
  }
}

void GrilleHebdoRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, uint32_t ANumero, bool AComptage,
                          TypeKVORessource& AGrilles, bool AAnnulesExclus, const TypeDomaine& ADomaine) {
  AGrilles = KvORessourceVide(ABase);
  const bool somme = AComptage || ABase->FRequetesRessource->NombreOccurrences(AGenre, ANumero) > 1;
  for (const TypeGenreRessourceEtNumero& r : RessourcesParcourues(ABase, AGenre, ANumero, false, true)) {
    TypeKVORessource grilles = KvORessourceVide(ABase);
    CompterCoursParPlace(ABase, r.Genre, r.Numero, AComptage, AAnnulesExclus, ADomaine, grilles);
    if (r.Genre != G::Groupe) AjouterCoucheDisponibilites(ABase, r.Genre, r.Numero, ADomaine, grilles);
    CumulerGrillesHebdo(somme, grilles, AGrilles);
  }
}

void GrilleHebdoRessource(const TBaseXiKVO* ABase, TypeGenreRessource AGenre, bool AComptage,
                          TypeKVORessource& AGrilles, bool AAnnulesExclus, const TypeDomaine& ADomaine) {
  if (const uint32_t n = NumeroRessourceCourante(ABase, AGenre))
    GrilleHebdoRessource(ABase, AGenre, n, AComptage, AGrilles, AAnnulesExclus, ADomaine);
  else
    AGrilles = KvORessourceVide(ABase);
}

}  // namespace kvo
