#pragma once
// The pupils as the VUV files describe them, apart from the base's own
// pupils: the VUV pupils with their yearly data, the guardians record of a
// VUV pupil (two VUV guardians and their kinship, found by its number in the
// VUV files, no idents), the VUV groups of a pupil and its options (VUV
// subjects by rank).
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/shared/TableTav_LienParente.h"
#include "data/shared/TableTav_MEFGEP.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/shared/TableTav_MotifDeSortie.h"
#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_Provenance.h"
#include "data/shared/TableTav_RegimeEleve.h"
#include "data/shared/TableTav_RegimeSortie.h"
#include "data/shared/TableTav_ResponsableVUV.h"
#include "data/shared/TableTav_StatutEleve.h"
#include "data/shared/TableTav_Ville.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/Type_InfoAnnee.h"
#include "data/tables/Type_InfoNaissance.h"
#include "data/tables/Type_ModaliteDElection.h"

namespace kvo {

// A SCONET identifier not set.
inline constexpr uint32_t cIdPrvNonRenseigne = 0xFFFFFFFFu;

// A walk of a pupils' table in creation order listing each pupil once, as
// soon as one year of AGenres (in their order) holds ANumero in that yearly
// field; an empty AGenres lists none.
template <class R>
TCardinalDynArray NumerosParAnnees(const TXiClientServeur<R>* ATable, uint32_t TypeInfoAnnee::* AChamp,
                                   uint32_t ANumero, TypeGenresAnnees AGenres) {
  TCardinalDynArray r;
  if (AGenres == TypeGenresAnnees{}) return r;
  for (uint32_t n : *ATable) {
    const R& e = *ATable->Contenu(n);
    for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{})
      if (AGenres.Contient(g) && e.InfosAnnees[g].*AChamp == ANumero) {
        r.push_back(n);
        break;
      }
  }
  return r;
}

struct TypeEleveVUV {
  uint32_t Ident;
  Type_ChaineCourte25 Nom;
  Type_ChaineCourte25 Prenom;
  Type_ChaineCourte25 Prenom2;
  Type_ChaineCourte25 Prenom3;
  Type_ChaineCourte11 NumeroDansEtablissement;
  uint32_t NumeroResponsablesEleveVUV;
  Type_ChaineCourte16 NumeroNational;
  TypeInfoNaissance InfoNaissance;
  // The MEF of a year is a VUV MEF.
  TypeInfosAnnees InfosAnnees;
  uint32_t NumeroDivision;
  Type_ChaineCourte20 Telephone;
  bool AvecSMS;
  Type_ChaineCourte32 Adresse1;
  Type_ChaineCourte32 Adresse2;
  Type_ChaineCourte32 Adresse3;
  Type_ChaineCourte32 Adresse4;
  Type_ChaineCourte5 CodePostal;
  uint32_t NumeroVille;
  uint32_t NumeroPays;
  uint32_t NumeroProvenance;
  uint32_t NumeroMotifDeSortie;
  Type_ChaineCourte60 EMail;
  TDateTime DateSortieEtablissement;  // 0: has not left
  bool ATraiter;
  bool AdhesionTransport;
  uint32_t IdPrv;
};
KVO_ARTICLE(TableKVO_EleveVUV, TypeEleveVUV, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(Prenom2),
            KVO_FIELD(Prenom3), KVO_FIELD(NumeroDansEtablissement), KVO_FIELD(NumeroResponsablesEleveVUV),
            KVO_FIELD(NumeroNational), KVO_FIELD(InfoNaissance), KVO_FIELD(InfosAnnees), KVO_FIELD(NumeroDivision),
            KVO_FIELD(Telephone), KVO_FIELD(AvecSMS), KVO_FIELD(Adresse1), KVO_FIELD(Adresse2), KVO_FIELD(Adresse3),
            KVO_FIELD(Adresse4), KVO_FIELD(CodePostal), KVO_FIELD(NumeroVille), KVO_FIELD(NumeroPays),
            KVO_FIELD(NumeroProvenance), KVO_FIELD(NumeroMotifDeSortie), KVO_FIELD(EMail),
            KVO_FIELD(DateSortieEtablissement), KVO_FIELD(ATraiter), KVO_FIELD(AdhesionTransport), KVO_FIELD(IdPrv))
extern template class TXiClientServeur<TypeEleveVUV>;

// No ident: found by NumeroEREGEP, its number in the VUV files.
struct TypeResponsablesEleveVUV {
  uint32_t NumeroEREGEP;
  uint32_t NumeroResponsableVUV1;
  uint32_t NumeroResponsableVUV2;
  uint32_t NumeroLienParente1;
  uint32_t NumeroLienParente2;
};
KVO_ARTICLE(TableKVO_ResponsablesEleveVUV, TypeResponsablesEleveVUV, KVO_FIELD(NumeroEREGEP),
            KVO_FIELD(NumeroResponsableVUV1), KVO_FIELD(NumeroResponsableVUV2), KVO_FIELD(NumeroLienParente1),
            KVO_FIELD(NumeroLienParente2))
extern template class TXiClientServeur<TypeResponsablesEleveVUV>;

struct TypeRelationGroupeEleveVUV {
  uint32_t Ident;
  uint32_t NumeroEleveVUV;
  uint32_t NumeroGroupeVUV;
};
KVO_ARTICLE(TableKVO_RelationGroupeEleveVUV, TypeRelationGroupeEleveVUV, KVO_FIELD(Ident), KVO_FIELD(NumeroEleveVUV),
            KVO_FIELD(NumeroGroupeVUV))
extern template class TXiClientServeur<TypeRelationGroupeEleveVUV>;

struct TypeRelationMatiereEleveVUV {
  uint32_t Ident;
  uint32_t Rang;
  uint32_t NumeroEleveVUV;
  uint32_t NumeroMatiereVUV;
  TypeModaliteDElection ModaliteDElection;
};
KVO_ARTICLE(TableKVO_RelationMatiereEleveVUV, TypeRelationMatiereEleveVUV, KVO_FIELD(Ident), KVO_FIELD(Rang),
            KVO_FIELD(NumeroEleveVUV), KVO_FIELD(NumeroMatiereVUV), KVO_FIELD(ModaliteDElection))
extern template class TXiClientServeur<TypeRelationMatiereEleveVUV>;

template <>
struct TDescriptionRelation<TypeEleveVUV> {
  static constexpr TypeDescriptionIndexDe<TypeEleveVUV> Indexes[] = {
      {2, true, {"Nom", "Prenom", "InfoNaissance.Date"}},
      {3, false, {"NumeroDansEtablissement"}},
      {4, false, {"NumeroResponsablesEleveVUV"}},
      {5, false, {"NumeroNational"}}};
  // Positions: VUV divisions, VUV MEFs, exit reasons, countries, origins,
  // regimes, exit regimes, guardians records, statuses, towns.
  static constexpr TypeDescriptionReference References[] = {{"NumeroDivision", 0, true},
                                                            {"InfosAnnees[*].NumeroMEF", 1, true},
                                                            {"NumeroMotifDeSortie", 2, true},
                                                            {"InfoNaissance.NumeroPaysNaissance", 3, true},
                                                            {"InfoNaissance.NumeroPaysNat", 3, true},
                                                            {"NumeroPays", 3, true},
                                                            {"NumeroProvenance", 4, true},
                                                            {"InfosAnnees[*].NumeroRegimeEleve", 5, true},
                                                            {"InfosAnnees[*].NumeroRegimeSortie", 6, false},
                                                            {"NumeroResponsablesEleveVUV", 7, true},
                                                            {"InfosAnnees[*].NumeroStatutEleve", 8, true},
                                                            {"InfoNaissance.NumeroVilleNaissance", 9, true},
                                                            {"NumeroVille", 9, true}};
};
template <>
struct TDescriptionRelation<TypeResponsablesEleveVUV> {
  static constexpr TypeDescriptionIndexDe<TypeResponsablesEleveVUV> Indexes[] = {
      {2, true, {"NumeroEREGEP"}}, {3, false, {"NumeroResponsableVUV1"}}, {4, false, {"NumeroResponsableVUV2"}}};
  // Positions: kinships, VUV guardians.
  static constexpr TypeDescriptionReference References[] = {{"NumeroLienParente1", 0, true},
                                                            {"NumeroLienParente2", 0, true},
                                                            {"NumeroResponsableVUV1", 1, true},
                                                            {"NumeroResponsableVUV2", 1, true}};
};
template <>
struct TDescriptionRelation<TypeRelationGroupeEleveVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationGroupeEleveVUV> Indexes[] = {
      {2, true, {"NumeroEleveVUV", "NumeroGroupeVUV"}}, {3, false, {"NumeroGroupeVUV", "NumeroEleveVUV"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroEleveVUV", 0, false},
                                                            {"NumeroGroupeVUV", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationMatiereEleveVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationMatiereEleveVUV> Indexes[] = {
      {2, true, {"NumeroEleveVUV", "Rang", "NumeroMatiereVUV"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroEleveVUV", 0, false},
                                                            {"NumeroMatiereVUV", 1, false}};
};

// --- guardians records

class TXiResponsablesEleveVUV_Base : public TXiRelation_Base<TypeResponsablesEleveVUV> {
  KVO_CLASS(TXiResponsablesEleveVUV_Base, TXiRelation_Base<TypeResponsablesEleveVUV>)

 public:
  TXiResponsablesEleveVUV_Base(TXiLienParente* ATableLienParente, TXiResponsableVUV* ATableResponsableVUV);
  TypeModeIndexation ModeGestionIdent() override { return TypeModeIndexation::modeNonIndexe; }

  uint32_t NumeroArticleDEREGEPNumero(uint32_t ANumeroEREGEP);
  TCardinalDynArray NumerosArticlesDeResponsableVUV1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeResponsableVUV2Numero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeLienParente1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeLienParente2Numero(uint32_t ANumero);

  TXiLienParente* FTableLienParente;
  TXiResponsableVUV* FTableResponsableVUV;
  TIndexComparaison<TypeResponsablesEleveVUV>* FIndexParNumeroEREGEP;
  TIndexComparaison<TypeResponsablesEleveVUV>* FIndexParResponsableVUV1;
  TIndexComparaison<TypeResponsablesEleveVUV>* FIndexParResponsableVUV2;

 protected:
  ~TXiResponsablesEleveVUV_Base() override = default;
};

class TXiResponsablesEleveVUV : public TXiResponsablesEleveVUV_Base {
  KVO_CLASS(TXiResponsablesEleveVUV, TXiResponsablesEleveVUV_Base)

 public:
  using TXiResponsablesEleveVUV_Base::TXiResponsablesEleveVUV_Base;
  static TXiResponsablesEleveVUV* CreerTableIndexee(TXiLienParente* ATableLienParente,
                                                    TXiResponsableVUV* ATableResponsableVUV) {
    return Create<TXiResponsablesEleveVUV>(ATableLienParente, ATableResponsableVUV);
  }
  void InitialiserArticle(TypeResponsablesEleveVUV& AArticle) override;

 protected:
  ~TXiResponsablesEleveVUV() override = default;
};

// --- VUV pupils

class TXiEleveVUV_Base : public TXiRelation_Base<TypeEleveVUV> {
  KVO_CLASS(TXiEleveVUV_Base, TXiRelation_Base<TypeEleveVUV>)

 public:
  TXiEleveVUV_Base(TXiDivisionVUV* ATableDivisionVUV, TXiMEFGEP* ATableMEFGEP, TXiMotifDeSortie* ATableMotifDeSortie,
                   TXiPays* ATablePays, TXiProvenance* ATableProvenance, TXiRegimeEleve* ATableRegimeEleve,
                   TXiRegimeSortie* ATableRegimeSortie, TXiResponsablesEleveVUV* ATableResponsablesEleveVUV,
                   TXiStatutEleve* ATableStatutEleve, TXiVille* ATableVille);

  uint32_t NumeroArticleDeNomPrenomEtDate(const Type_ChaineCourte25& ANom, const Type_ChaineCourte25& APrenom,
                                          TDateTime ADateNaissance);
  // By a scan; the yearly ones list a pupil once, as soon as one of
  // AGenres (in their order) holds the number.
  TCardinalDynArray NumerosArticlesDeDivisionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeRegimeEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeRegimeSortieNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeStatutEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres);
  TCardinalDynArray NumerosArticlesDeMotifDeSortieNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNaissanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNatNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProvenanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeVilleNaissanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeVilleNumero(uint32_t ANumero);
  // Through the guardians-record index.
  TCardinalDynArray NumerosArticlesDeResponsablesEleveVUVNumero(uint32_t ANumero);

  TXiDivisionVUV* FTableDivisionVUV;
  TXiMEFGEP* FTableMEFGEP;
  TXiMotifDeSortie* FTableMotifDeSortie;
  TXiPays* FTablePays;
  TXiProvenance* FTableProvenance;
  TXiRegimeEleve* FTableRegimeEleve;
  TXiRegimeSortie* FTableRegimeSortie;
  TXiResponsablesEleveVUV* FTableResponsablesEleveVUV;
  TXiStatutEleve* FTableStatutEleve;
  TXiVille* FTableVille;
  TIndexComparaison<TypeEleveVUV>* FIndexParNomPrenomEtDate;
  TIndexComparaison<TypeEleveVUV>* FIndexParNumeroDansEtablissement;
  TIndexComparaison<TypeEleveVUV>* FIndexParNumeroResponsablesEleveVUV;
  TIndexComparaison<TypeEleveVUV>* FIndexParNumeroNational;

 protected:
  ~TXiEleveVUV_Base() override = default;
};

class TXiEleveVUV : public TXiEleveVUV_Base {
  KVO_CLASS(TXiEleveVUV, TXiEleveVUV_Base)

 public:
  using TXiEleveVUV_Base::TXiEleveVUV_Base;
  static TXiEleveVUV* CreerTableIndexee(TXiDivisionVUV* ATableDivisionVUV, TXiMEFGEP* ATableMEFGEP,
                                        TXiMotifDeSortie* ATableMotifDeSortie, TXiPays* ATablePays,
                                        TXiProvenance* ATableProvenance, TXiRegimeEleve* ATableRegimeEleve,
                                        TXiRegimeSortie* ATableRegimeSortie,
                                        TXiResponsablesEleveVUV* ATableResponsablesEleveVUV,
                                        TXiStatutEleve* ATableStatutEleve, TXiVille* ATableVille) {
    return Create<TXiEleveVUV>(ATableDivisionVUV, ATableMEFGEP, ATableMotifDeSortie, ATablePays, ATableProvenance,
                               ATableRegimeEleve, ATableRegimeSortie, ATableResponsablesEleveVUV, ATableStatutEleve,
                               ATableVille);
  }
  // Every reference 0 but each year's exit regime, the exit-regime table's
  // empty article; no SCONET identifier.
  void InitialiserArticle(TypeEleveVUV& AArticle) override;
  void InitialiserInfosAnnees(TypeInfosAnnees& AInfos) const;
  void InitialiserInfoAnnee(TypeInfoAnnee& AInfo) const;
  // Whether the pupil had left before that day (0: today); a pupil who
  // leaves on a day has not left yet on that day. False for an unknown pupil.
  bool AQuitteLEtablissement(uint32_t ANumeroEleveVUV, TDateTime ADate) const;

 protected:
  ~TXiEleveVUV() override = default;
};

// --- VUV groups of the VUV pupils

class TXiRelationGroupeEleveVUV_Base : public TXiRelation_Base<TypeRelationGroupeEleveVUV> {
  KVO_CLASS(TXiRelationGroupeEleveVUV_Base, TXiRelation_Base<TypeRelationGroupeEleveVUV>)

 public:
  TXiRelationGroupeEleveVUV_Base(TXiEleveVUV* ATableEleveVUV, TXiGroupeVUV* ATableGroupeVUV);

  uint32_t NumeroArticleDEleveVUVEtGroupeVUV(uint32_t ANumeroEleveVUV, uint32_t ANumeroGroupeVUV);
  TCardinalDynArray NumerosArticlesDEleveVUVNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeGroupeVUVNumero(uint32_t ANumero);
  // The other side's numbers, ascending.
  TCardinalDynArray NumerosGroupesGEPDEleveVUVNumero(uint32_t ANumero);
  TCardinalDynArray NumerosElevesVUVDeGroupeVUVNumero(uint32_t ANumero);

  TXiEleveVUV* FTableEleveVUV;
  TXiGroupeVUV* FTableGroupeVUV;
  TIndexComparaison<TypeRelationGroupeEleveVUV>* FIndexParEleveVUVEtGroupeVUV;
  TIndexComparaison<TypeRelationGroupeEleveVUV>* FIndexParGroupeVUVEtEleveVUV;

 protected:
  ~TXiRelationGroupeEleveVUV_Base() override = default;
};

class TXiRelationGroupeEleveVUV : public TXiRelationGroupeEleveVUV_Base {
  KVO_CLASS(TXiRelationGroupeEleveVUV, TXiRelationGroupeEleveVUV_Base)

 public:
  using TXiRelationGroupeEleveVUV_Base::TXiRelationGroupeEleveVUV_Base;
  static TXiRelationGroupeEleveVUV* CreerTableIndexee(TXiEleveVUV* ATableEleveVUV, TXiGroupeVUV* ATableGroupeVUV) {
    return Create<TXiRelationGroupeEleveVUV>(ATableEleveVUV, ATableGroupeVUV);
  }
  void InitialiserArticle(TypeRelationGroupeEleveVUV& AArticle) override;

 protected:
  ~TXiRelationGroupeEleveVUV() override = default;
};

// --- options of the VUV pupils

class TXiRelationMatiereEleveVUV_Base : public TXiRelation_Base<TypeRelationMatiereEleveVUV> {
  KVO_CLASS(TXiRelationMatiereEleveVUV_Base, TXiRelation_Base<TypeRelationMatiereEleveVUV>)

 public:
  TXiRelationMatiereEleveVUV_Base(TXiEleveVUV* ATableEleveVUV, TXiMatiereVUV* ATableMatiereVUV);

  uint32_t NumeroArticleDEleveVUVRangEtMatiereVUV(uint32_t ANumeroEleveVUV, uint32_t ARang,
                                                  uint32_t ANumeroMatiereVUV);
  // By rank, then subject.
  TCardinalDynArray NumerosArticlesDEleveVUVNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeMatiereVUVNumero(uint32_t ANumero);

  TXiEleveVUV* FTableEleveVUV;
  TXiMatiereVUV* FTableMatiereVUV;
  TIndexComparaison<TypeRelationMatiereEleveVUV>* FIndexParEleveVUVRangEtMatiereVUV;

 protected:
  ~TXiRelationMatiereEleveVUV_Base() override = default;
};

class TXiRelationMatiereEleveVUV : public TXiRelationMatiereEleveVUV_Base {
  KVO_CLASS(TXiRelationMatiereEleveVUV, TXiRelationMatiereEleveVUV_Base)

 public:
  using TXiRelationMatiereEleveVUV_Base::TXiRelationMatiereEleveVUV_Base;
  static TXiRelationMatiereEleveVUV* CreerTableIndexee(TXiEleveVUV* ATableEleveVUV, TXiMatiereVUV* ATableMatiereVUV) {
    return Create<TXiRelationMatiereEleveVUV>(ATableEleveVUV, ATableMatiereVUV);
  }

 protected:
  ~TXiRelationMatiereEleveVUV() override = default;
};

}  // namespace kvo
