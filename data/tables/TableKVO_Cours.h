#pragma once
// The courses: every course of the timetable (ordinary teaching, councils,
// replacements, cancelled courses, study-hall duty) with its weeks, its place
// and duration in the grid, its placement state and, for a complex course,
// its parentage. The placement engine reads it in its inner loops: the
// per-course queries read records in place and allocate nothing.
#include <cstdint>

#include "core/containers/ListeCardinal.h"
#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Site.h"
#include "data/tables/TableKVO_LibelleCours.h"
#include "data/tables/TableKVO_Modalite.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/TableKVO_PresidentConseil.h"
#include "data/tables/Type_EtatCours.h"
#include "data/tables/Type_ModaliteDElection.h"
#include "data/tables/Type_ModeRepartition.h"
#include "data/tables/Type_PlaceEtDuree.h"
#include "data/tables/Type_StatutCours.h"

namespace kvo {

KVO_ENUM(TypeParenteCours, uint8_t, CoursSimple, CoursPere, CoursFils)
using TypeEnsembleParenteCours = TSet<TypeParenteCours>;
KVO_ENUM(TypeRaisonEchec, uint8_t, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite, TropCoursMM,
         TropDureeCoursMM, PlageAvecInterclasse, PasDePlaceAvecPlagesLibres, PlageAvecDP, AucuneSolution,
         QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)
KVO_ENUM(TypeSemaineFrequence, uint8_t, S1, S2)
using TypeChoixSemaine = TSet<TypeSemaineFrequence>;
using TypeBitsInterval = uint8_t;
using TypeSmallSet = TSet<TypeBitsInterval, 0, 7>;
KVO_ENUM(TypeElementHomogeneiteCours, uint8_t, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = TSet<TypeElementHomogeneiteCours>;
using TypeEnumereInfosCours = uint8_t;
using TypeInfosCours = TSet<TypeEnumereInfosCours, 0, 15>;
KVO_ENUM(TypeStatusExportationQuirane, uint8_t, SWQ_ExporterNotation, SWQ_ExporterKVO, SWQ_NonExporte,
         SWQ_ExporterSeulementNotation)
using TypeStatutsExportationQUIRANE = TSet<TypeStatusExportationQuirane>;
KVO_ENUM(TypeStatutExportationSTSWEB, uint8_t, SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter)
KVO_ENUM(TypeImpMonoBloc, uint8_t, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TSet<TypeImpMonoBloc>;
KVO_ENUM(TypeImpSeancesProfs, uint8_t, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

// The fields of a course that a change can name.
KVO_ENUM(TypeChampCours, uint8_t, chIdent, chStatutCours, chChoixSemaine, chDomaineCours, chDomainePotentiel, chPlace,
         chDuree, chNumeroLibelle, chEtat, chPeriode, chRaisonEchec, chModeRepartition, chModeRepartitionReel,
         chParente, chIdentifiantCours, chModaliteDElection, chAvecInterClasse, chInfosCours, chDerniereModif,
         chFractionnable, chNumeroMatiere, chNumeroDiscipline, chNumeroSite, chNumeroPonderation, chNumeroAlternance,
         chNumeroModalite, chNumeroCalendrier, chCoursFilsVolatiles, chNumeroPresident, chStatusExportationQuirane,
         chCoEnseignement, chPersonnaliseForce, chImpressionMonoBloc, chImpressionSeancesProfs)
using TypeChampsCours = TSet<TypeChampCours>;
static_assert(sizeof(TypeChampsCours) == 5 && sizeof(TypeInfosCours) == 2 && sizeof(TypeSmallSet) == 1);

struct TypeCours {
  uint32_t Ident;
  TypeStatutCours StatutCours;
  bool DansDomaine;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  int32_t ValeurTri1;
  int32_t ValeurTri2;
  uint32_t Place;
  uint32_t AnciennePlace;
  uint32_t Duree;
  uint32_t NumeroLibelle;
  bool EstExtrait;
  TypeEtatCours Etat;
  TypeSmallSet Familles;
  TypeGenrePeriode Periode;
  TypeRaisonEchec RaisonEchec;
  uint32_t NumeroServiceEVS;
  TypeModeRepartition ModeRepartition;
  TypeModeRepartition ModeRepartitionReel;
  TypeHomogeneiteCours Homogeneite;
  TypeParenteCours Parente;
  uint32_t NumeroCoursPere;
  uint32_t IdentifiantCours;
  TypeModaliteDElection ModaliteDElection;
  bool AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable;
  uint32_t NumeroMatiere;
  uint32_t NumeroSite;
  uint32_t NumeroPonderation;
  uint32_t NumeroAlternance;
  uint32_t NumeroModalite;
  uint32_t NumeroCalendrier;
  bool AlternanceAutomatique;
  bool CoursFilsVolatiles;
  uint32_t NumeroPresident;
  TypeStatusExportationQuirane StatusExportationQuirane;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB;
  bool CoEnseignement;
  bool PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs;
  bool VerrouJaune;
};
KVO_ARTICLE(TableKVO_Cours, TypeCours, KVO_FIELD(Ident), KVO_FIELD(StatutCours), KVO_FIELD(DansDomaine),
            KVO_FIELD(ChoixSemaine), KVO_FIELD(DomaineCours), KVO_FIELD(DomainePotentiel), KVO_FIELD(ValeurTri1),
            KVO_FIELD(ValeurTri2), KVO_FIELD(Place), KVO_FIELD(AnciennePlace), KVO_FIELD(Duree),
            KVO_FIELD(NumeroLibelle), KVO_FIELD(EstExtrait), KVO_FIELD(Etat), KVO_FIELD(Familles), KVO_FIELD(Periode),
            KVO_FIELD(RaisonEchec), KVO_FIELD(NumeroServiceEVS), KVO_FIELD(ModeRepartition),
            KVO_FIELD(ModeRepartitionReel), KVO_FIELD(Homogeneite), KVO_FIELD(Parente), KVO_FIELD(NumeroCoursPere),
            KVO_FIELD(IdentifiantCours), KVO_FIELD(ModaliteDElection), KVO_FIELD(AvecInterClasse),
            KVO_FIELD(InfosCours), KVO_FIELD(DerniereModif), KVO_FIELD(Fractionnable), KVO_FIELD(NumeroMatiere),
            KVO_FIELD(NumeroSite), KVO_FIELD(NumeroPonderation), KVO_FIELD(NumeroAlternance),
            KVO_FIELD(NumeroModalite), KVO_FIELD(NumeroCalendrier), KVO_FIELD(AlternanceAutomatique),
            KVO_FIELD(CoursFilsVolatiles), KVO_FIELD(NumeroPresident), KVO_FIELD(StatusExportationQuirane),
            KVO_FIELD(StatutExportationSTSWEB), KVO_FIELD(CoEnseignement), KVO_FIELD(PersonnaliseForce),
            KVO_FIELD(ImpressionMonoBloc), KVO_FIELD(ImpressionSeancesProfs), KVO_FIELD(VerrouJaune))
extern template class TXiClientServeur<TypeCours>;

inline bool EstCoursImpose(const TypeCours& ACours) { return ACours.Etat == TypeEtatCours::Impose; }
inline bool EstCoursDeCoEnseignement(const TypeCours& ACours) {
  return ACours.StatutCours == TypeStatutCours::EnseignementNormal && ACours.Parente == TypeParenteCours::CoursSimple &&
         ACours.CoEnseignement;
}

class TXiCours_Base : public TXiClientServeur<TypeCours> {
  KVO_CLASS(TXiCours_Base, TXiClientServeur<TypeCours>)

 public:
  TXiCours_Base(TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier, TXiLibelleCours* ATableLibelleCours,
                TXiMatiere* ATableMatiere, TXiModalite* ATableModalite, TXiPonderation* ATablePonderation,
                TXiPresidentConseil* ATablePresidentConseil, TXiSite* ATableSite);
  void InitialiserReferencement() override;

  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePresidentNumero(uint32_t ANumero);
  // By a walk (ascending number).
  TCardinalDynArray NumerosArticlesDAlternanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursPereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeLibelleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeModaliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSiteNumero(uint32_t ANumero);

  TXiAlternance* FTableAlternance;
  TXiCalendrier* FTableCalendrier;
  TXiLibelleCours* FTableLibelleCours;
  TXiMatiere* FTableMatiere;
  TXiModalite* FTableModalite;
  TXiPonderation* FTablePonderation;
  TXiPresidentConseil* FTablePresidentConseil;
  TXiSite* FTableSite;
  TIndexComparaison<TypeCours>* FIndexParStatutExtraitEtatEtParente;
  TIndexComparaison<TypeCours>* FIndexParMatiere;
  TIndexComparaison<TypeCours>* FIndexParExtraitTriEtParente;
  TIndexComparaison<TypeCours>* FIndexParServiceEVS;
  TIndexComparaison<TypeCours>* FIndexParStatutParenteEtPere;
  TIndexComparaison<TypeCours>* FIndexParStatutParenteExtraitEtatEtEchec;
  TIndexComparaison<TypeCours>* FIndexParValeursTriEtParente;
  TIndexComparaison<TypeCours>* FIndexParIdentifiant;
  TIndexComparaison<TypeCours>* FIndexParPresidentEtMatiere;

 protected:
  ~TXiCours_Base() override = default;
};

class TXiCours : public TXiCours_Base {
  KVO_CLASS(TXiCours, TXiCours_Base)

 public:
  using TXiCours_Base::TXiCours_Base;
  static TXiCours* CreerTableIndexee(TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier,
                                     TXiLibelleCours* ATableLibelleCours, TXiMatiere* ATableMatiere,
                                     TXiModalite* ATableModalite, TXiPonderation* ATablePonderation,
                                     TXiPresidentConseil* ATablePresidentConseil, TXiSite* ATableSite) {
    return Create<TXiCours>(ATableAlternance, ATableCalendrier, ATableLibelleCours, ATableMatiere, ATableModalite,
                            ATablePonderation, ATablePresidentConseil, ATableSite);
  }
  void AfterConstruction() override;
  // The empty subject, the neutral weighting, the alternation of origin
  // OCA_Vide, the built-in modality "CG"; every other field zero.
  void InitialiserArticle(TypeCours& ACours) override;

  // Identifiers shared by courses: the counter ends at the highest one loaded.
  uint32_t GetNewCompteurIdentifiant() { return ++FCompteurIdentifiant; }
  void NourrirCompteurIdentifiant(uint32_t AIdentifiantExistant) {
    if (FCompteurIdentifiant < AIdentifiantExistant) FCompteurIdentifiant = AIdentifiantExistant;
  }
  TCardinalDynArray ListeCoursDIdentifiant(uint32_t AIdentifiant);

  bool EstPere(uint32_t ANumeroCours) const;
  bool EstUnCoursFils(uint32_t ANumeroCours) const;
  // Raise EExceptionArticleInexistant for a number with no course (and
  // GetPere for a course with no father).
  uint32_t NumeroPere(uint32_t ANumeroCours) const { return GetContenu(ANumeroCours).NumeroCoursPere; }
  TypeCours GetPere(uint32_t ANumeroCours) const { return Get(NumeroPere(ANumeroCours)); }
  // The ordinary-teaching sons of that father, ascending.
  TCardinalDynArray ListeFils(uint32_t ANumeroCours);
  uint32_t NombreFils(uint32_t ANumeroCours);

  // A son's place is relative to its placed father; a son of a father still
  // to place sits at the father's place; a son whose father is missing at
  // its own place.
  uint32_t PlaceVraie(const TypeCours& AContenuCours) const;
  uint32_t PlaceVraie(uint32_t ANumeroCours) const { return PlaceVraie(GetContenu(ANumeroCours)); }
  TypePlaceEtDuree PlaceVraieEtDuree(uint32_t ANumeroCours) const;
  // A son takes its father's state. A chain of fathers longer than the table
  // (a course its own father, a loop) is a failure.
  TypeEtatCours EtatCours(uint32_t ANumeroCours) const;
  TypeDomaine DomaineCoursDeCoursNumero(uint32_t ANumeroCours) const;
  uint32_t NumeroCalendrierDeCoursNumero(uint32_t ANumeroCours) const;
  uint32_t DureeEnPlacesDeCoursNumero(uint32_t ANumeroCours) const;

  // Ordinary teaching in the order of index 2 (extracted, in the domain first).
  ListeCardinal ListeCoursAnnuels();
  TCardinalDynArray NumerosArticlesDeStatut(TypeStatutCours AStatut);
  TCardinalDynArray NumerosArticlesDeStatuts(const TypeEnsembleStatut& AStatuts);
  // Son courses are not counted.
  uint32_t NombreCoursDeStatut(TypeStatutCours AStatut);
  TCardinalDynArray NumerosArticlesDeStatutNormalDeMatiereNumero(uint32_t ANumero);
  bool LeCoursNumeroEstUnCoursDeCoEnseignement(uint32_t ANumero) const;
  bool IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace();
  // Failed ordinary courses, extracted and in the domain, not sons; ascending.
  ListeCardinal ListeDesEchecsDeCours();
  // The other sons of the father whose span overlaps the course's with a
  // compatible period.
  TCardinalDynArray NumerosCoursFreresVoisins(uint32_t ANumeroCours);
  static TypeChampsCours ChampsDifferentsEntreCours(const TypeCours& ACours1, const TypeCours& ACours2);

  uint32_t FCompteurIdentifiant = 0;

 protected:
  ~TXiCours() override = default;

 private:
  const TypeCours& GetContenu(uint32_t ANumeroCours) const {
    const TypeCours* c = Contenu(ANumeroCours);
    if (!c) throw EExceptionArticleInexistant(this, ANumeroCours);
    return *c;
  }
};

}  // namespace kvo
