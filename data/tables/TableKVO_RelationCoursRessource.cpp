#include "data/tables/TableKVO_RelationCoursRessource.h"

#include <algorithm>

namespace kvo {

template class TXiClientServeur<TypeRelationCoursRessource>;

using R = TypeRelationCoursRessource;

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(
    TXiAlternance* ATableAlternance, TXiClasse* ATableClasse, TXiCours* ATableCours, TXiGroupe* ATableGroupe,
    TXiMatiere* ATableMatiere, TXiPartieDeClasse* ATablePartieDeClasse, TXiPonderation* ATablePonderation,
    TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle)
    : TXiRelation_Base<R>({ATableAlternance, ATableCours, ATableMatiere, ATablePonderation, ATableProfesseur}),
      FTableAlternance(ATableAlternance),
      FTableClasse(ATableClasse),
      FTableCours(ATableCours),
      FTableGroupe(ATableGroupe),
      FTableMatiere(ATableMatiere),
      FTablePartieDeClasse(ATablePartieDeClasse),
      FTablePonderation(ATablePonderation),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle) {
  FIndexParRessourceEtCours = Index(2);
  FIndexParCoursEtRessource = Index(3);
  FIndexParGenreRessourceEtMatiere = Index(4);
  FIndexParNomGroupe = Index(5);
}

TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                         TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParRessourceEtCours, Valeur(&R::GenreRessource, AGenre),
                         Valeur(&R::NumeroRessource, ANumero));
}
TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursEtRessource, Valeur(&R::NumeroCours, ANumero));
}
TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDAlternanceNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroAlternance, ANumero));
}
TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroPonderation, ANumero));
}
TCardinalDynArray TXiRelationCoursRessource_Base::NumerosArticlesDeProfesseurProprietaireNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroProfesseurProprietaire, ANumero));
}

// --- walks

template <class F>
void TXiRelationCoursRessource::PourRelationsDuCours(uint32_t ANumeroCours, F&& AAction) {
  R m{};
  m.NumeroCours = ANumeroCours;
  for (TypeIter<R> it = FIndexParCoursEtRessource->InitSearch(m, 1); it.Suivant();) {
    const R& r = it.FArticle.Contenu();
    if (r.NumeroCours != ANumeroCours) break;
    AAction(it.Numero(), r);
  }
}

template <class F>
void TXiRelationCoursRessource::PourRelationsDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                            F&& AAction) {
  R m{};
  m.NumeroCours = ANumeroCours;
  m.GenreRessource = AGenre;
  for (TypeIter<R> it = FIndexParCoursEtRessource->InitSearch(m, 2); it.Suivant();) {
    const R& r = it.FArticle.Contenu();
    if (r.NumeroCours != ANumeroCours || r.GenreRessource != AGenre) break;
    AAction(it.Numero(), r);
  }
}

template <class F>
void TXiRelationCoursRessource::PourRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, F&& AAction) {
  R m{};
  m.GenreRessource = AGenre;
  m.NumeroRessource = ANumero;
  for (TypeIter<R> it = FIndexParRessourceEtCours->InitSearch(m, 2); it.Suivant();) {
    const R& r = it.FArticle.Contenu();
    if (r.GenreRessource != AGenre || r.NumeroRessource != ANumero) break;
    AAction(it.Numero(), r);
  }
}

const TypeCours& TXiRelationCoursRessource::CoursDe(const R& ARelation) const {
  const TypeCours* c = FTableCours->Contenu(ARelation.NumeroCours);
  if (!c) throw EExceptionArticleInexistant(FTableCours, ARelation.NumeroCours);
  return *c;
}

// --- records

void TXiRelationCoursRessource::InitialiserArticle(R& ARelation) {
  inherited::InitialiserArticle(ARelation);
  ARelation.DomaineRelation = TypeDomaine::DepuisSemaines(TypeDomaine::kMasqueSemaines);
  ARelation.NumeroAlternance =
      FTableAlternance ? FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  ARelation.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  ARelation.RessourceObligatoire = true;
}

TypeChampsRelationCoursRessource TXiRelationCoursRessource::ChampsDifferentsEntreRelations(const R& A, const R& B) {
  using enum TypeChampRelationCoursRessource;
  TypeChampsRelationCoursRessource r;
  auto si = [&r](bool ADifferent, TypeChampRelationCoursRessource AChamp) {
    if (ADifferent) r.Inclure(AChamp);
  };
  si(A.NumeroCours != B.NumeroCours, rcrNumeroCours);
  si(A.NumeroRessource != B.NumeroRessource, rcrNumeroRessource);
  si(A.GenreRessource != B.GenreRessource, rcrGenreRessource);
  si(!(A.NomGroupe == B.NomGroupe), rcrNomGroupe);
  si(!(A.DomaineRelation == B.DomaineRelation), rcrDomaineRelation);
  si(A.NumeroAlternance != B.NumeroAlternance, rcrNumeroAlternance);
  si(A.NumeroPonderation != B.NumeroPonderation, rcrNumeroPonderation);
  si(A.NumeroMatiere != B.NumeroMatiere, rcrNumeroMatiere);
  si(A.RessourceObligatoire != B.RessourceObligatoire, rcrRessourceObligatoire);
  si(A.NumeroProfesseurProprietaire != B.NumeroProfesseurProprietaire, rcrNumeroProfesseurProprietaire);
  return r;
}

// --- resources of a course

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursSurDomaine(uint32_t ANumeroCours,
                                                                             const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  PourRelationsDuCours(ANumeroCours, [&](uint32_t n, const R& a) {
    if (Rencontre(a, ADomaine)) r.push_back(n);
  });
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDuGenreSurDomaine(uint32_t ANumeroCours,
                                                                                    TypeGenreRessource AGenreRessource,
                                                                                    const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t n, const R& a) {
    if (Rencontre(a, ADomaine)) r.push_back(n);
  });
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDuGenre(uint32_t ANumeroCours,
                                                                          TypeGenreRessource AGenreRessource) {
  return NumerosParIndex(FIndexParCoursEtRessource, Valeur(&R::NumeroCours, ANumeroCours),
                         Valeur(&R::GenreRessource, AGenreRessource));
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours,
                                                                              TypeGenreRessource AGenreRessource,
                                                                              uint32_t ANumeroRessource) {
  return NumerosParIndex(FIndexParCoursEtRessource, Valeur(&R::NumeroCours, ANumeroCours),
                         Valeur(&R::GenreRessource, AGenreRessource), Valeur(&R::NumeroRessource, ANumeroRessource));
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours,
                                                                              TypeGenreRessource AGenreRessource,
                                                                              uint32_t ANumeroRessource,
                                                                              const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t n, const R& a) {
    if (a.NumeroRessource == ANumeroRessource && Rencontre(a, ADomaine)) r.push_back(n);
  });
  return r;
}

uint32_t TXiRelationCoursRessource::NumeroArticleDuCoursDeRessource(uint32_t ANumeroCours,
                                                                   TypeGenreRessource AGenreRessource,
                                                                   uint32_t ANumeroRessource) {
  return NumeroParCle(FIndexParCoursEtRessource, Valeur(&R::NumeroCours, ANumeroCours),
                      Valeur(&R::GenreRessource, AGenreRessource), Valeur(&R::NumeroRessource, ANumeroRessource));
}

TypeListesRessources TXiRelationCoursRessource::ListesRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                                              const TypeDomaine& ADomaine) {
  TypeListesRessources r;
  PourRelationsDuCours(ANumeroCours, [&](uint32_t, const R& a) {
    if (GenreValide(a.GenreRessource) && Rencontre(a, ADomaine)) r[a.GenreRessource].Add(a.NumeroRessource);
  });
  return r;
}

TypeEnsemblesRessources TXiRelationCoursRessource::EnsemblesRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                                                    const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources r;
  PourRelationsDuCours(ANumeroCours, [&](uint32_t, const R& a) {
    if (GenreValide(a.GenreRessource) && Rencontre(a, ADomaine)) r[a.GenreRessource].Add(a.NumeroRessource);
  });
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRessourcesDuCoursDuGenre(uint32_t ANumeroCours,
                                                                            TypeGenreRessource AGenreRessource,
                                                                            const TypeDomaine& ADomaine) {
  // Index 3 orders a course's relations of one kind by resource already.
  TCardinalDynArray r;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t, const R& a) {
    if (Rencontre(a, ADomaine) && (r.empty() || r.back() != a.NumeroRessource)) r.push_back(a.NumeroRessource);
  });
  return r;
}

int32_t TXiRelationCoursRessource::NombreRessourcesDuCoursDuGenre(uint32_t ANumeroCours,
                                                                 TypeGenreRessource AGenreRessource,
                                                                 const TypeDomaine& ADomaine) {
  return int32_t(NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenreRessource, ADomaine).size());
}

// --- courses of a resource

TCardinalDynArray TXiRelationCoursRessource::NumerosCoursDeRessource(TypeGenreRessource AGenreRessource,
                                                                    uint32_t ANumeroRessource,
                                                                    const TypeEnsembleStatut& AStatutsDuCours,
                                                                    const TypeDomaine& ADomaine,
                                                                    const TypeEnsembleParenteCours& AParentesRefusees,
                                                                    bool ATout) {
  // The relations first, then their courses: the courses' reads are
  // independent of each other, so their cache misses overlap.
  TCardinalDynArray r;
  PourRelationsDeRessource(AGenreRessource, ANumeroRessource, [&](uint32_t, const R& a) {
    if ((ATout || Rencontre(a, ADomaine)) && (r.empty() || r.back() != a.NumeroCours)) r.push_back(a.NumeroCours);
  });
  std::size_t garde = 0;
  for (uint32_t n : r) {
    const TypeCours* c = FTableCours->Contenu(n);
    if (!c) throw EExceptionArticleInexistant(FTableCours, n);
    if (AStatutsDuCours.Contient(c->StatutCours) && !AParentesRefusees.Contient(c->Parente)) r[garde++] = n;
  }
  r.resize(garde);
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDeRessource(TypeGenreRessource AGenreRessource,
                                                                       uint32_t ANumeroRessource,
                                                                       const TypeEnsembleStatut& AStatutsDuCours,
                                                                       const TypeDomaine& ADomaine, bool ATout) {
  TCardinalDynArray r;
  PourRelationsDeRessource(AGenreRessource, ANumeroRessource, [&](uint32_t n, const R& a) {
    if (!ATout && !Rencontre(a, ADomaine)) return;
    if (AStatutsDuCours.Contient(CoursDe(a).StatutCours)) r.push_back(n);
  });
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDeRessource(TypeGenreRessource AGenreRessource,
                                                                       uint32_t ANumeroRessource,
                                                                       const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  PourRelationsDeRessource(AGenreRessource, ANumeroRessource, [&](uint32_t n, const R& a) {
    if (Rencontre(a, ADomaine)) r.push_back(n);
  });
  return r;
}

ListeGenreRessource TXiRelationCoursRessource::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, bool ATout,
                                                                            bool AAussiDomaineVide, bool AAvecDoublons,
                                                                            const TypeDomaine& ADomaine) {
  ListeGenreRessource r;
  PourRelationsDuCours(ANumeroCours, [&](uint32_t, const R& a) {
    if (!(ATout || Rencontre(a, ADomaine) || (AAussiDomaineVide && a.DomaineRelation.EstVide()))) return;
    const TypeGenreRessourceEtNumero p{a.GenreRessource, a.NumeroRessource};
    // Index 3 puts a course's links to one resource next to each other.
    if (AAvecDoublons || r.Count() == 0 || !(r.GetItem(-1) == p)) r.Add(p);
  });
  return r;
}

TypeEnsemblesRessources TXiRelationCoursRessource::MappingRessourcesDeCoursNumero(uint32_t ANumeroCours,
                                                                                  const TypeDomaine& ADomaine,
                                                                                  bool ATout, bool AAussiDomaineVide) {
  TypeEnsemblesRessources r;
  PourRelationsDuCours(ANumeroCours, [&](uint32_t, const R& a) {
    if (!GenreValide(a.GenreRessource)) return;
    if (ATout || Rencontre(a, ADomaine) || (AAussiDomaineVide && a.DomaineRelation.EstVide()))
      r[a.GenreRessource].Add(a.NumeroRessource);
  });
  return r;
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDuCours(uint32_t ANumeroCours,
                                                                 TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource) {
  uint64_t semaines = 0;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t, const R& a) {
    if (a.NumeroRessource == ANumeroRessource) semaines |= a.DomaineRelation.Semaines();
  });
  return TypeDomaine::DepuisSemaines(semaines);
}

// --- own values of a relation

uint32_t TXiRelationCoursRessource::NumeroMatiereDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const R a = Get(ANumero);
  const uint32_t vide = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  if (a.GenreRessource == TypeGenreRessource::Professeur && a.NumeroMatiere != vide) return a.NumeroMatiere;
  return FTableCours->Get(a.NumeroCours).NumeroMatiere;
}

uint32_t TXiRelationCoursRessource::NumeroPonderationDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const R a = Get(ANumero);
  if (a.GenreRessource == TypeGenreRessource::Professeur && a.NumeroPonderation != 0) return a.NumeroPonderation;
  return FTableCours->Get(a.NumeroCours).NumeroPonderation;
}

uint32_t TXiRelationCoursRessource::NumeroAlternanceDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const R a = Get(ANumero);
  const uint32_t std =
      FTableAlternance ? FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  if (a.GenreRessource == TypeGenreRessource::Professeur && a.NumeroAlternance != std) return a.NumeroAlternance;
  return FTableCours->Get(a.NumeroCours).NumeroAlternance;
}

Type_ChaineCourte16 TXiRelationCoursRessource::NomDuGroupePreciseSiUnSeulProfDansCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  int nombre = 0;
  Type_ChaineCourte16 nom;
  PourRelationsDuCoursDuGenre(ANumeroCours, TypeGenreRessource::Professeur, [&](uint32_t, const R& a) {
    if (!Rencontre(a, ADomaine)) return;
    ++nombre;
    nom = a.NomGroupe;
  });
  return nombre == 1 ? nom : Type_ChaineCourte16();
}

TypeNumerosEtDomaines TXiRelationCoursRessource::ListeCoursDeRessourceNumeroDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeEnsembleStatut& AStatutsDuCours,
    const TypeDomaine& ADomaineDeReference) {
  TypeParcoursNumerosEtDomaines p;
  for (uint32_t n : NumerosArticlesDeRessource(AGenreRessource, ANumeroRessource, AStatutsDuCours, ADomaineDeReference,
                                               false)) {
    const R& a = *Contenu(n);
    p.Ajouter(a.NumeroCours, a.DomaineRelation, 0);
  }
  return p.GetItems();
}

TCardinalDynArray TXiRelationCoursRessource::NumerosCoursDeRessourceChevauchantSur(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeEnsembleStatut& AStatutsDuCours,
    const TypePlaceEtDuree& APlaceDuree) {
  TCardinalDynArray r;
  const uint64_t semaines = APlaceDuree.Domaine.Semaines();
  const int64_t debut = APlaceDuree.Place, fin = int64_t(APlaceDuree.Place) + APlaceDuree.Duree;
  PourRelationsDeRessource(AGenreRessource, ANumeroRessource, [&](uint32_t, const R& a) {
    const TypeCours* c = FTableCours->Contenu(a.NumeroCours);
    if (!c || !AStatutsDuCours.Contient(c->StatutCours) || c->Parente == TypeParenteCours::CoursPere) return;
    const int64_t p = FTableCours->PlaceVraie(*c);
    if (!(p < fin && debut < p + c->Duree)) return;
    if ((semaines & c->DomaineCours.Semaines() & a.DomaineRelation.Semaines()) != 0) r.push_back(a.NumeroCours);
  });
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosDArticlesDeProfesseurProprietaireNumero(
    uint32_t ANumeroProfesseur) {
  // Index 2 walks the rooms by resource, course, relation number.
  TCardinalDynArray r;
  R m{};
  m.GenreRessource = TypeGenreRessource::Salle;
  for (TypeIter<R> it = FIndexParRessourceEtCours->InitSearch(m, 1); it.Suivant();) {
    const R& a = it.FArticle.Contenu();
    if (a.GenreRessource != TypeGenreRessource::Salle) break;
    if (a.NumeroProfesseurProprietaire == ANumeroProfesseur) r.push_back(it.Numero());
  }
  return r;
}

uint32_t TXiRelationCoursRessource::NumeroProfesseurProprietaireDuCoursDeRessource(uint32_t ANumeroCours,
                                                                                  TypeGenreRessource AGenreRessource,
                                                                                  uint32_t ANumeroRessource) {
  uint32_t r = 0;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t, const R& a) {
    if (r == 0 && a.NumeroRessource == ANumeroRessource) r = a.NumeroProfesseurProprietaire;
  });
  return r;
}

bool TXiRelationCoursRessource::EstProfesseurProprietaireDuCoursDuGenreRessource(uint32_t ANumeroProfesseur,
                                                                                uint32_t ANumeroCours,
                                                                                TypeGenreRessource AGenreRessource) {
  if (ANumeroProfesseur == 0) return true;
  bool r = false;
  PourRelationsDuCoursDuGenre(ANumeroCours, AGenreRessource, [&](uint32_t, const R& a) {
    r = r || a.NumeroProfesseurProprietaire == ANumeroProfesseur;
  });
  return r;
}

}  // namespace kvo
