#pragma once
// Per resource or course: its availabilities (ranges of places of the week
// over a set of weeks: wishes, soft or hard unavailabilities, priority
// ranges), its preferences for the optimisation, and its rank of priority on
// groups of rooms. The placement reads them in its loops: every lookup walks
// an index and reads the records in place.
#include <QString>
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

KVO_ENUM(TypeGenreDisponibilite, uint8_t, GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite1,
         GD_Priorite2)
KVO_ENUM(TypePrefAmenagementOptim, uint8_t, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

// Translated once, at the first call.
const TEnumArray<TypePrefAmenagementOptim, QString>& LibellesPrefAmenagementOptim();

struct TypeDisponibilite {
  uint32_t Ident;
  TypeGenreArticleDispo GenreArticle;
  uint32_t NumeroArticle;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;  // included; before PlaceDebut: nothing
  TypeGenreDisponibilite GenreDisponibilite;
  TypeDomaine DomaineDisponibilite;
};
KVO_ARTICLE(TableKVO_Disponibilite, TypeDisponibilite, KVO_FIELD(Ident), KVO_FIELD(GenreArticle),
            KVO_FIELD(NumeroArticle), KVO_FIELD(PlaceDebut), KVO_FIELD(PlaceFin), KVO_FIELD(GenreDisponibilite),
            KVO_FIELD(DomaineDisponibilite))
extern template class TXiClientServeur<TypeDisponibilite>;

struct TypePrefsOptim {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  TypePrefAmenagementOptim Preference;
  int32_t NbTrous;  // hours of gaps tolerated
};
KVO_ARTICLE(TableKVO_PrefsOptim, TypePrefsOptim, KVO_FIELD(Ident), KVO_FIELD(GenreRessource),
            KVO_FIELD(NumeroRessource), KVO_FIELD(Preference), KVO_FIELD(NbTrous))
extern template class TXiClientServeur<TypePrefsOptim>;

struct TypePrioriteRessourceGroupeDeSalles {
  uint32_t Ident;
  uint32_t NumeroGroupeDeSalles;  // a room standing for a group of rooms
  uint32_t NumeroRessource;
  TypeGenreRessource GenreRessource;
  uint32_t PrioriteRessource;
};
KVO_ARTICLE(TableKVO_PrioriteRessourceGroupeDeSalles, TypePrioriteRessourceGroupeDeSalles, KVO_FIELD(Ident),
            KVO_FIELD(NumeroGroupeDeSalles), KVO_FIELD(NumeroRessource), KVO_FIELD(GenreRessource),
            KVO_FIELD(PrioriteRessource))
extern template class TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>;

template <>
struct TDescriptionRelation<TypeDisponibilite> {
  static constexpr TypeDescriptionIndexDe<TypeDisponibilite> Indexes[] = {
      {2, false, {"GenreArticle", "NumeroArticle", "GenreDisponibilite"}}};
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroArticle", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreArticle",
       &TypeInfo<TypeGenreArticleDispo>}};
};
template <>
struct TDescriptionRelation<TypePrefsOptim> {
  static constexpr TypeDescriptionIndexDe<TypePrefsOptim> Indexes[] = {
      {2, true, {"GenreRessource", "NumeroRessource"}}};
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessource>}};
};
template <>
struct TDescriptionRelation<TypePrioriteRessourceGroupeDeSalles> {
  static constexpr TypeDescriptionIndexDe<TypePrioriteRessourceGroupeDeSalles> Indexes[] = {
      {2, true, {"NumeroGroupeDeSalles", "GenreRessource", "NumeroRessource"}},
      {3, false, {"NumeroGroupeDeSalles", "GenreRessource", "PrioriteRessource"}}};
  // tables: classes, groups, parts of classes, teachers, rooms
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroGroupeDeSalles", 4, false},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessource>}};
};

// --- availabilities

class TXiDisponibilite_Base : public TXiRelation_Base<TypeDisponibilite> {
  KVO_CLASS(TXiDisponibilite_Base, TXiRelation_Base<TypeDisponibilite>)

 public:
  TXiDisponibilite_Base(TXiClasse* ATableClasse, TXiCours* ATableCours, TXiProfesseur* ATableProfesseur,
                        TXiSalle* ATableSalle);

  // By kind of availability.
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenre(uint32_t ANumero, TypeGenreArticleDispo AGenre);

  TXiClasse* FTableClasse;
  TXiCours* FTableCours;
  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypeDisponibilite>* FIndexParArticleEtGenreDispo;

 protected:
  ~TXiDisponibilite_Base() override = default;
};

class TXiDisponibilite : public TXiDisponibilite_Base {
  KVO_CLASS(TXiDisponibilite, TXiDisponibilite_Base)

 public:
  using TXiDisponibilite_Base::TXiDisponibilite_Base;
  static TXiDisponibilite* CreerTableIndexee(TXiClasse* ATableClasse, TXiCours* ATableCours,
                                             TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle) {
    return Create<TXiDisponibilite>(ATableClasse, ATableCours, ATableProfesseur, ATableSalle);
  }

  // An availability meets reference weeks when they share a week 1 to 52.
  static bool RencontreDomaine(const TypeDisponibilite& ADisponibilite, const TypeDomaine& ADomaineDeReference) {
    return (ADisponibilite.DomaineDisponibilite.Semaines() & ADomaineDeReference.Semaines()) != 0;
  }

  TCardinalDynArray NumerosArticlesDuGenre(TypeGenreArticleDispo AGenre);
  // Index order; only those meeting the reference weeks.
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(uint32_t ANumero, TypeGenreArticleDispo AGenre,
                                                                      TypeGenreDisponibilite AGenreDispo,
                                                                      const TypeDomaine& ADomaineDeReference);
  // Every kind of availability in turn; all of them with ATout.
  TCardinalDynArray NumerosArticlesDArticleNumeroEtGenrePourDomaine(uint32_t ANumero, TypeGenreArticleDispo AGenre,
                                                                     bool ATout,
                                                                     const TypeDomaine& ADomaineDeReference);

 protected:
  ~TXiDisponibilite() override = default;
};

// --- optimisation preferences

class TXiPrefsOptim_Base : public TXiRelation_Base<TypePrefsOptim> {
  KVO_CLASS(TXiPrefsOptim_Base, TXiRelation_Base<TypePrefsOptim>)

 public:
  TXiPrefsOptim_Base(TXiClasse* ATableClasse, TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);

  TXiClasse* FTableClasse;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypePrefsOptim>* FIndexParRessource;

 protected:
  ~TXiPrefsOptim_Base() override = default;
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  KVO_CLASS(TXiPrefsOptim, TXiPrefsOptim_Base)

 public:
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;
  static TXiPrefsOptim* CreerTableIndexee(TXiClasse* ATableClasse, TXiProfesseur* ATableProfesseur) {
    return Create<TXiPrefsOptim>(ATableClasse, ATableProfesseur);
  }
  static constexpr int32_t cNbTrousParDefaut = 2;

  // No preference, 2 hours of gaps.
  void InitialiserArticle(TypePrefsOptim& APrefsOptim) override;
  // The stored article, else the defaults for that resource with Ident 0.
  TypePrefsOptim GetOrDefault(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);

 protected:
  ~TXiPrefsOptim() override = default;
};

// --- priorities on groups of rooms

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiRelation_Base<TypePrioriteRessourceGroupeDeSalles> {
  KVO_CLASS(TXiPrioriteRessourceGroupeDeSalles_Base, TXiRelation_Base<TypePrioriteRessourceGroupeDeSalles>)

 public:
  TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe,
                                          TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                          TXiSalle* ATableSalle);

  uint32_t NumeroArticleDeGroupeEtRessource(uint32_t ANumeroGroupeDeSalles, TypeGenreRessource AGenreRessource,
                                            uint32_t ANumeroRessource);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By kind, then rank.
  TCardinalDynArray NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiGroupe* FTableGroupe;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* FIndexParGroupeEtRessource;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* FIndexParGroupeEtGenreEtPriorite;

 protected:
  ~TXiPrioriteRessourceGroupeDeSalles_Base() override = default;
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  KVO_CLASS(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)

 public:
  using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;
  static TXiPrioriteRessourceGroupeDeSalles* CreerTableIndexee(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe,
                                                               TXiPartieDeClasse* ATablePartieDeClasse,
                                                               TXiProfesseur* ATableProfesseur,
                                                               TXiSalle* ATableSalle) {
    return Create<TXiPrioriteRessourceGroupeDeSalles>(ATableClasse, ATableGroupe, ATablePartieDeClasse,
                                                      ATableProfesseur, ATableSalle);
  }
  // No group and no resource yet (the references refuse 0: the creator sets
  // both), kind Classe, rank 0.
  void InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& APriorite) override;

 protected:
  ~TXiPrioriteRessourceGroupeDeSalles() override = default;
};

}  // namespace kvo
