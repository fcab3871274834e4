#pragma once
// The pupils of the school: the pupils with their yearly data, the subjects
// each follows per year in its own order, its membership of classes, parts
// of classes and the other resources, and its two guardians with their
// kinship and convocation flags.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_EleveVUV.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

struct TypeEleve {
  uint32_t Ident;
  Type_ChaineCourte25 Nom;
  Type_ChaineCourte25 Prenom;
  Type_ChaineCourte25 Prenom2;
  Type_ChaineCourte25 Prenom3;
  Type_ChaineCourte16 NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfosAnnees InfosAnnees;
  // Links the pupil to the VUV division of that name.
  Type_ChaineCourte16 NomDivisionVUV;
  uint32_t NumeroEleveVUV;
  uint32_t NumeroProvenance;
  uint32_t NumeroMotifDeSortie;
  Type_ChaineCourte11 NumeroDansEtablissement;
  TDateTime DateSortieEtablissement;  // 0: has not left
  bool EstDelegue;
  bool AdhesionTransport;
  bool EstExtrait;
  uint32_t IdPrv;
  uint32_t NumeroDefautEtablissement;
  uint32_t NumeroCoordonnees;
};
KVO_ARTICLE(TableKVO_Eleve, TypeEleve, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(Prenom2),
            KVO_FIELD(Prenom3), KVO_FIELD(NumeroNational), KVO_FIELD(InfoNaissance), KVO_FIELD(InfosAnnees),
            KVO_FIELD(NomDivisionVUV), KVO_FIELD(NumeroEleveVUV), KVO_FIELD(NumeroProvenance),
            KVO_FIELD(NumeroMotifDeSortie), KVO_FIELD(NumeroDansEtablissement), KVO_FIELD(DateSortieEtablissement),
            KVO_FIELD(EstDelegue), KVO_FIELD(AdhesionTransport), KVO_FIELD(EstExtrait), KVO_FIELD(IdPrv),
            KVO_FIELD(NumeroDefautEtablissement), KVO_FIELD(NumeroCoordonnees))
extern template class TXiClientServeur<TypeEleve>;

struct TypeRelationMatiereEleve {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  uint32_t NumeroEleve;
  uint32_t Ordre;
  TypeGenreAnnee GenreAnnee;
  TypeModaliteDElection ModaliteDElection;
};
KVO_ARTICLE(TableKVO_RelationMatiereEleve, TypeRelationMatiereEleve, KVO_FIELD(Ident), KVO_FIELD(NumeroMatiere),
            KVO_FIELD(NumeroEleve), KVO_FIELD(Ordre), KVO_FIELD(GenreAnnee), KVO_FIELD(ModaliteDElection))
extern template class TXiClientServeur<TypeRelationMatiereEleve>;

struct TypeRelationRessourceEleve {
  uint32_t Ident;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  uint32_t NumeroEleve;
};
KVO_ARTICLE(TableKVO_RelationRessourceEleve, TypeRelationRessourceEleve, KVO_FIELD(Ident), KVO_FIELD(GenreRessource),
            KVO_FIELD(NumeroRessource), KVO_FIELD(NumeroEleve))
extern template class TXiClientServeur<TypeRelationRessourceEleve>;

struct TypeResponsablesEleve {
  uint32_t Ident;
  uint32_t NumeroEREGEP;  // the VUV guardians record's number, not a reference
  uint32_t NumeroResponsable1;
  uint32_t NumeroLienParente1;
  bool Responsable1Convoque;
  bool DestinataireInfosEleve1;
  uint32_t NumeroResponsable2;
  uint32_t NumeroLienParente2;
  bool Responsable2Convoque;
  bool DestinataireInfosEleve2;
  uint32_t NumeroEleve;
  bool RencontresSeparees;
};
KVO_ARTICLE(TableKVO_ResponsablesEleve, TypeResponsablesEleve, KVO_FIELD(Ident), KVO_FIELD(NumeroEREGEP),
            KVO_FIELD(NumeroResponsable1), KVO_FIELD(NumeroLienParente1), KVO_FIELD(Responsable1Convoque),
            KVO_FIELD(DestinataireInfosEleve1), KVO_FIELD(NumeroResponsable2), KVO_FIELD(NumeroLienParente2),
            KVO_FIELD(Responsable2Convoque), KVO_FIELD(DestinataireInfosEleve2), KVO_FIELD(NumeroEleve),
            KVO_FIELD(RencontresSeparees))
extern template class TXiClientServeur<TypeResponsablesEleve>;

// The guardian slots a query looks at.
KVO_ENUM(TypeIndiceRechercheResponsable, uint8_t, tRechercheNone, tRecherche1, tRecherche2, tRechercheTous)

inline const TTypeInfo* InfoGenreRessourceEleve() { return TypeInfo<TypeGenreRessource>(); }

template <>
struct TDescriptionRelation<TypeEleve> {
  static constexpr TypeDescriptionIndexDe<TypeEleve> Indexes[] = {{2, true, {"Nom", "Prenom", "InfoNaissance.Date"}},
                                                                  {3, false, {"NumeroEleveVUV"}},
                                                                  {4, false, {"!EstExtrait", "Nom", "Prenom"}},
                                                                  {5, false, {"NumeroNational"}},
                                                                  {6, false, {"NumeroDansEtablissement"}},
                                                                  {7, false, {"IdPrv"}}};
  // Positions: contact details, VUV pupils, establishments, MEFs, exit
  // reasons, countries, origins, regimes, exit regimes, statuses, towns.
  static constexpr TypeDescriptionReference References[] = {{"NumeroCoordonnees", 0, true},
                                                            {"NumeroEleveVUV", 1, true},
                                                            {"NumeroDefautEtablissement", 2, true},
                                                            {"InfosAnnees[*].NumeroMEF", 3, true},
                                                            {"NumeroMotifDeSortie", 4, true},
                                                            {"InfoNaissance.NumeroPaysNaissance", 5, true},
                                                            {"InfoNaissance.NumeroPaysNat", 5, true},
                                                            {"NumeroProvenance", 6, true},
                                                            {"InfosAnnees[*].NumeroRegimeEleve", 7, true},
                                                            {"InfosAnnees[*].NumeroRegimeSortie", 8, false},
                                                            {"InfosAnnees[*].NumeroStatutEleve", 9, true},
                                                            {"InfoNaissance.NumeroVilleNaissance", 10, true}};
};
template <>
struct TDescriptionRelation<TypeRelationMatiereEleve> {
  static constexpr TypeDescriptionIndexDe<TypeRelationMatiereEleve> Indexes[] = {
      {2, true, {"GenreAnnee", "NumeroEleve", "NumeroMatiere"}},
      {3, false, {"GenreAnnee", "NumeroEleve", "Ordre"}},
      {4, false, {"GenreAnnee", "NumeroMatiere", "NumeroEleve"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroEleve", 0, false}, {"NumeroMatiere", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationRessourceEleve> {
  static constexpr TypeDescriptionIndexDe<TypeRelationRessourceEleve> Indexes[] = {
      {2, true, {"GenreRessource", "NumeroRessource", "NumeroEleve"}},
      {3, false, {"NumeroEleve", "GenreRessource", "NumeroRessource"}},
      {4, false, {"GenreRessource", "NumeroEleve"}}};
  // Position 0: the pupils.
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroEleve", 0, false},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &InfoGenreRessourceEleve}};
};
template <>
struct TDescriptionRelation<TypeResponsablesEleve> {
  static constexpr TypeDescriptionIndexDe<TypeResponsablesEleve> Indexes[] = {
      {2, true, {"NumeroEleve"}}, {3, false, {"NumeroResponsable1"}}, {4, false, {"NumeroResponsable2"}}};
  // Positions: pupils, kinships, guardians.
  static constexpr TypeDescriptionReference References[] = {{"NumeroEleve", 0, false},
                                                            {"NumeroLienParente1", 1, true},
                                                            {"NumeroLienParente2", 1, true},
                                                            {"NumeroResponsable1", 2, true},
                                                            {"NumeroResponsable2", 2, true}};
};

// --- pupils

class TXiEleve_Base : public TXiRelation_Base<TypeEleve> {
  KVO_CLASS(TXiEleve_Base, TXiRelation_Base<TypeEleve>)

 public:
  TXiEleve_Base(TXiCoordonnees* ATableCoordonnees, TXiDivisionVUV* ATableDivisionVUV, TXiEleveVUV* ATableEleveVUV,
                TXiEtablissementBase* ATableEtablissementBase, TXiMEF* ATableMEF,
                TXiMotifDeSortie* ATableMotifDeSortie, TXiPays* ATablePays, TXiProvenance* ATableProvenance,
                TXiRegimeEleve* ATableRegimeEleve, TXiRegimeSortie* ATableRegimeSortie,
                TXiStatutEleve* ATableStatutEleve, TXiVille* ATableVille);

  uint32_t NumeroArticleDeNomPrenomEtDate(const Type_ChaineCourte25& ANom, const Type_ChaineCourte25& APrenom,
                                          TDateTime ADateNaissance);
  TCardinalDynArray NumerosArticlesDEleveVUVNumero(uint32_t ANumero);
  // By a scan; the yearly ones list a pupil once.
  TCardinalDynArray NumerosArticlesDeCoordonneesNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDefautEtablissementNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeRegimeEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeRegimeSortieNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeStatutEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeMotifDeSortieNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNaissanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNatNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProvenanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeVilleNaissanceNumero(uint32_t ANumero);

  TXiCoordonnees* FTableCoordonnees;
  TXiDivisionVUV* FTableDivisionVUV;
  TXiEleveVUV* FTableEleveVUV;
  TXiEtablissementBase* FTableEtablissementBase;
  TXiMEF* FTableMEF;
  TXiMotifDeSortie* FTableMotifDeSortie;
  TXiPays* FTablePays;
  TXiProvenance* FTableProvenance;
  TXiRegimeEleve* FTableRegimeEleve;
  TXiRegimeSortie* FTableRegimeSortie;
  TXiStatutEleve* FTableStatutEleve;
  TXiVille* FTableVille;
  TIndexComparaison<TypeEleve>* FIndexParNomPrenomEtDate;
  TIndexComparaison<TypeEleve>* FIndexParEleveVUV;
  TIndexComparaison<TypeEleve>* FIndexParEstExtraitNomEtPrenom;
  TIndexComparaison<TypeEleve>* FIndexParNumeroNational;
  TIndexComparaison<TypeEleve>* FIndexParNumeroDansEtablissement;
  TIndexComparaison<TypeEleve>* FIndexParIdPrv;

 protected:
  ~TXiEleve_Base() override = default;
};

class TXiEleve : public TXiEleve_Base {
  KVO_CLASS(TXiEleve, TXiEleve_Base)

 public:
  using TXiEleve_Base::TXiEleve_Base;
  static TXiEleve* CreerTableIndexee(TXiCoordonnees* ATableCoordonnees, TXiDivisionVUV* ATableDivisionVUV,
                                     TXiEleveVUV* ATableEleveVUV, TXiEtablissementBase* ATableEtablissementBase,
                                     TXiMEF* ATableMEF, TXiMotifDeSortie* ATableMotifDeSortie, TXiPays* ATablePays,
                                     TXiProvenance* ATableProvenance, TXiRegimeEleve* ATableRegimeEleve,
                                     TXiRegimeSortie* ATableRegimeSortie, TXiStatutEleve* ATableStatutEleve,
                                     TXiVille* ATableVille) {
    return Create<TXiEleve>(ATableCoordonnees, ATableDivisionVUV, ATableEleveVUV, ATableEtablissementBase, ATableMEF,
                            ATableMotifDeSortie, ATablePays, ATableProvenance, ATableRegimeEleve, ATableRegimeSortie,
                            ATableStatutEleve, ATableVille);
  }
  // Every reference 0 but each year's exit regime (the empty one) and the
  // base's principal establishment; no SCONET identifier.
  void InitialiserArticle(TypeEleve& AArticle) override;
  // The pupils whose division name equals that VUV division's, exactly;
  // none for an unknown division.
  TCardinalDynArray NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero);
  // Whether the pupil had left before that day (0: today).
  bool LEleveNumeroEstSortiDeLEtablissement(uint32_t ANumeroEleve, TDateTime ADate) const;
  TCardinalDynArray NumerosArticlesDelegues() const;
  uint32_t NombreTotalElevesDelegues() const { return uint32_t(NumerosArticlesDelegues().size()); }
  // The pupil's contact details, else a new record's defaults.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero);

 protected:
  ~TXiEleve() override = default;
};

// --- subjects of the pupils

class TXiRelationMatiereEleve_Base : public TXiRelation_Base<TypeRelationMatiereEleve> {
  KVO_CLASS(TXiRelationMatiereEleve_Base, TXiRelation_Base<TypeRelationMatiereEleve>)

 public:
  TXiRelationMatiereEleve_Base(TXiEleve* ATableEleve, TXiMatiere* ATableMatiere);

  uint32_t NumeroArticleDeGenreAnneeEleveEtMatiere(TypeGenreAnnee AGenreAnnee, uint32_t ANumeroEleve,
                                                   uint32_t ANumeroMatiere);
  // By a scan.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // The pupil's subjects of that year from that rank on, by rank.
  TCardinalDynArray NumerosArticlesDEleveNumeroSurGenreAnnee(uint32_t ANumero, TypeGenreAnnee AGenreAnnee,
                                                             uint32_t AOrdre);

  TXiEleve* FTableEleve;
  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexParGenreAnneeEleveEtMatiere;
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexParGenreAnneeEleveEtOrdre;
  TIndexComparaison<TypeRelationMatiereEleve>* FIndexParGenreAnneeMatiereEtEleve;

 protected:
  ~TXiRelationMatiereEleve_Base() override = default;
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  KVO_CLASS(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)

 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;
  static TXiRelationMatiereEleve* CreerTableIndexee(TXiEleve* ATableEleve, TXiMatiere* ATableMatiere) {
    return Create<TXiRelationMatiereEleve>(ATableEleve, ATableMatiere);
  }

 protected:
  ~TXiRelationMatiereEleve() override = default;
};

// --- classes, parts and other resources of the pupils

class TXiRelationRessourceEleve_Base : public TXiRelation_Base<TypeRelationRessourceEleve> {
  KVO_CLASS(TXiRelationRessourceEleve_Base, TXiRelation_Base<TypeRelationRessourceEleve>)

 public:
  TXiRelationRessourceEleve_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                                 TXiPartieDeClasse* ATablePartieDeClasse);

  uint32_t NumeroArticleDeGenreRessourceEtEleve(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                uint32_t ANumeroEleve);
  // By pupil.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By kind, then resource.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiEleve* FTableEleve;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexParGenreRessourceEtEleve;
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexParEleveGenreEtRessource;
  TIndexComparaison<TypeRelationRessourceEleve>* FIndexParGenreEtEleve;

 protected:
  ~TXiRelationRessourceEleve_Base() override = default;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  KVO_CLASS(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)

 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
  static TXiRelationRessourceEleve* CreerTableIndexee(TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                                                      TXiPartieDeClasse* ATablePartieDeClasse) {
    return Create<TXiRelationRessourceEleve>(ATableClasse, ATableEleve, ATablePartieDeClasse);
  }
  // A class membership by default.
  void InitialiserArticle(TypeRelationRessourceEleve& AArticle) override;
  TCardinalDynArray NumerosElevesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By resource.
  TCardinalDynArray NumerosArticlesDeEleveNumeroDansGenreRessource(uint32_t ANumeroEleve,
                                                                   TypeGenreRessource AGenreRessource);
  TCardinalDynArray NumerosPartiesDeEleveNumero(uint32_t ANumeroEleve);
  uint32_t NombrePartiesDeClasseDEleveNumero(uint32_t ANumeroEleve);
  // The class of the pupil's class membership of smallest number; 0 when none.
  uint32_t NumeroDerniereClasseDeLEleve(uint32_t ANumeroEleve);

 protected:
  ~TXiRelationRessourceEleve() override = default;
};

// --- guardians of the pupils

class TXiResponsablesEleve_Base : public TXiRelation_Base<TypeResponsablesEleve> {
  KVO_CLASS(TXiResponsablesEleve_Base, TXiRelation_Base<TypeResponsablesEleve>)

 public:
  TXiResponsablesEleve_Base(TXiEleve* ATableEleve, TXiLienParente* ATableLienParente,
                            TXiResponsable* ATableResponsable);

  uint32_t NumeroArticleDEleveNumero(uint32_t ANumeroEleve);
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeLienParente1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeLienParente2Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeResponsable1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeResponsable2Numero(uint32_t ANumero);

  TXiEleve* FTableEleve;
  TXiLienParente* FTableLienParente;
  TXiResponsable* FTableResponsable;
  TIndexComparaison<TypeResponsablesEleve>* FIndexParEleve;
  TIndexComparaison<TypeResponsablesEleve>* FIndexParResponsable1;
  TIndexComparaison<TypeResponsablesEleve>* FIndexParResponsable2;

 protected:
  ~TXiResponsablesEleve_Base() override = default;
};

class TXiResponsablesEleve : public TXiResponsablesEleve_Base {
  KVO_CLASS(TXiResponsablesEleve, TXiResponsablesEleve_Base)

 public:
  using TXiResponsablesEleve_Base::TXiResponsablesEleve_Base;
  using TXiResponsablesEleve_Base::NumerosArticlesDEleveNumero;
  static TXiResponsablesEleve* CreerTableIndexee(TXiEleve* ATableEleve, TXiLienParente* ATableLienParente,
                                                 TXiResponsable* ATableResponsable) {
    return Create<TXiResponsablesEleve>(ATableEleve, ATableLienParente, ATableResponsable);
  }
  // Both guardians receive the pupil's information.
  void InitialiserArticle(TypeResponsablesEleve& AArticle) override;
  // By a scan; the slots asked do not change the result.
  TCardinalDynArray NumerosArticlesDEleveNumero(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice);
  // Slot 1 before slot 2; a guardian in both slots comes twice.
  TCardinalDynArray NumerosResponsablesDEleveNumero(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice);
  TCardinalDynArray NumerosResponsablesConvoquesDEleveNumero(uint32_t ANumeroEleve,
                                                             TypeIndiceRechercheResponsable AIndice);
  uint32_t NumeroResponsable1DEleveNumero(uint32_t ANumeroEleve);
  uint32_t NumeroResponsable2DEleveNumero(uint32_t ANumeroEleve);
  // The pupils where the guardian is in slot 1, then those in slot 2.
  TCardinalDynArray NumerosElevesDeResponsableNumero(uint32_t ANumeroResponsable);
  uint32_t NombreDElevesDeResponsableNumero(uint32_t ANumeroResponsable) {
    return uint32_t(NumerosElevesDeResponsableNumero(ANumeroResponsable).size());
  }
  uint32_t NombreResponsablesDeEleveNumero(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice) {
    return uint32_t(NumerosResponsablesDEleveNumero(ANumeroEleve, AIndice).size());
  }
  // By a scan, each once.
  TCardinalDynArray NumerosArticlesDeResponsable1ou2DeNumero(uint32_t ANumero);
  uint32_t NumeroResponsablesEleveDEleveEtResp1Numero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable1);
  uint32_t NumeroResponsablesEleveDEleveEtResp2Numero(uint32_t ANumeroEleve, uint32_t ANumeroResponsable2);

 protected:
  ~TXiResponsablesEleve() override = default;

 private:
  TCardinalDynArray Responsables(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice, bool AConvoques);
};

}  // namespace kvo
