#pragma once
// The teachers: one article per teacher, or per group of teachers counted as
// one resource (NombreDoccurences above 1). Two are built in: the empty
// teacher and "- Non encore désigné -" (300 occurrences), neither modifiable
// nor deletable; until the base registers their numbers, and after Vider,
// both numbers are 0 and 0 counts as built in.
#include <QString>
#include <array>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/rtl/DateTime.h"
#include "data/params/ParametresRessources.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_AutorisationProfesseur.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_ContraintesProfesseur.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/shared/TableTav_FonctionProf.h"
#include "data/shared/TableTav_Grade.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_ModaliteAffectation.h"
#include "data/shared/TableTav_ModaliteService.h"
#include "data/shared/TableTav_NatureSupport.h"
#include "data/shared/TableTav_Statut.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_Support.h"

namespace kvo {

// The counters of failed login attempts: 11 unsigned 16-bit values (22 bytes).
struct TypeTableauTentativeConnexionCompte : std::array<uint16_t, 11> {};
static_assert(sizeof(TypeTableauTentativeConnexionCompte) == 22);
const TTypeInfo* KvoTypeInfo(const TypeTableauTentativeConnexionCompte*);

struct TypeProfesseur {
  uint32_t Ident;
  Type_ChaineCourte30 Nom;
  Type_ChaineCourte16 Prenom;
  Type_ChaineCourte5 AbreviationNom;
  Type_ChaineCourte40 Infos;
  uint32_t NombreDoccurences;
  uint32_t NumeroCivilite;
  uint32_t NumeroDiscipline;
  Type_ChaineCourte10 NumeroIndividu;
  uint32_t NumeroStatut;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  bool EstExtrait;
  bool RemplacantPotentiel;
  uint32_t NombreHeuresP1;
  uint32_t DemiJourneesAbsence;
  TDateTime DateNaissance;
  Type_ChaineCourte30 LieuNaissance;
  Type_ChaineCourte60 Diplome;
  uint32_t NumeroEtablissementVS;
  Type_ChaineCourte255 Commentaire;
  Type_ChaineCourte13 NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection;
  uint32_t NumeroInspecteur;
  uint32_t NumeroMatierePref;
  uint32_t NumeroAutorisation;
  uint32_t NumeroContraintes;
  uint32_t NumeroCoordonnees;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantOstrel;
  uint32_t NumeroAuthentifiantCAS;
  Type_ChaineCourte30 NomJeuneFille;
  uint32_t NumeroGrade;
  uint32_t EchelonGrade;
  uint32_t NumeroModaliteAffectation;
  uint32_t NumeroModaliteService;
  uint32_t NumeroFonctionProf;
  uint32_t NumeroNatureSupport;
  uint32_t NumeroDisciplineRecrut;
  TypeSupport Support;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration;
  Type_ChaineCourte16 NUMEN;
  Type_ChaineCourte255 ParametresInternet;
  bool ConsultationCDTAutorisee;
  Type_ChaineCourte30 CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
  bool DestinataireInfosGenerales;
  bool DestinataireInfosParent;
};
KVO_ARTICLE(TableTav_Professeur, TypeProfesseur, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Prenom),
            KVO_FIELD(AbreviationNom), KVO_FIELD(Infos), KVO_FIELD(NombreDoccurences), KVO_FIELD(NumeroCivilite),
            KVO_FIELD(NumeroDiscipline), KVO_FIELD(NumeroIndividu), KVO_FIELD(NumeroStatut),
            KVO_FIELD(QuotiteAnnuelle), KVO_FIELD(QuotiteService), KVO_FIELD(QuotiteServiceRendu),
            KVO_FIELD(MaxHeuresServices), KVO_FIELD(OccupationPonderee), KVO_FIELD(AHE), KVO_FIELD(Decharge),
            KVO_FIELD(DureeRestante), KVO_FIELD(EstExtrait), KVO_FIELD(RemplacantPotentiel),
            KVO_FIELD(NombreHeuresP1), KVO_FIELD(DemiJourneesAbsence), KVO_FIELD(DateNaissance),
            KVO_FIELD(LieuNaissance), KVO_FIELD(Diplome), KVO_FIELD(NumeroEtablissementVS), KVO_FIELD(Commentaire),
            KVO_FIELD(NumeroInsee), KVO_FIELD(DateEntreeEchelon), KVO_FIELD(NoteInspection),
            KVO_FIELD(NumeroInspecteur), KVO_FIELD(NumeroMatierePref), KVO_FIELD(NumeroAutorisation),
            KVO_FIELD(NumeroContraintes), KVO_FIELD(NumeroCoordonnees), KVO_FIELD(NumeroAuthentifiant),
            KVO_FIELD(NumeroAuthentifiantENT), KVO_FIELD(NumeroAuthentifiantOstrel),
            KVO_FIELD(NumeroAuthentifiantCAS), KVO_FIELD(NomJeuneFille), KVO_FIELD(NumeroGrade),
            KVO_FIELD(EchelonGrade), KVO_FIELD(NumeroModaliteAffectation), KVO_FIELD(NumeroModaliteService),
            KVO_FIELD(NumeroFonctionProf), KVO_FIELD(NumeroNatureSupport), KVO_FIELD(NumeroDisciplineRecrut),
            KVO_FIELD(Support), KVO_FIELD(DateGrade), KVO_FIELD(DateAffectation), KVO_FIELD(DateInspection),
            KVO_FIELD(NumeroGeneration), KVO_FIELD(NUMEN), KVO_FIELD(ParametresInternet),
            KVO_FIELD(ConsultationCDTAutorisee), KVO_FIELD(CodeProfesseur),
            KVO_FIELD(DateDerniereTentativeAuthentification), KVO_FIELD(TentativeConnexionCompteAvecEchec),
            KVO_FIELD(DestinataireInfosGenerales), KVO_FIELD(DestinataireInfosParent))
extern template class TXiClientServeur<TypeProfesseur>;

class TXiProfesseur_Base : public TXiClientServeur<TypeProfesseur> {
  KVO_CLASS(TXiProfesseur_Base, TXiClientServeur<TypeProfesseur>)

 public:
  TXiProfesseur_Base(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
                     TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
                     TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline,
                     TXiEtablissement* ATableEtablissement, TXiFonctionProf* ATableFonctionProf,
                     TXiGrade* ATableGrade, TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                     TXiMatiere* ATableMatiere, TXiModaliteAffectation* ATableModaliteAffectation,
                     TXiModaliteService* ATableModaliteService, TXiNatureSupport* ATableNatureSupport,
                     TXiStatut* ATableStatut);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNomEtPrenom(const Type_ChaineCourte30& ANom, const Type_ChaineCourte16& APrenom);

  // Each by a scan (ascending number): no index leads with a reference.
  TCardinalDynArray NumerosArticlesDAuthentifiantNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAuthentifiantCASNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAuthentifiantENTNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAuthentifiantOstrelNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAutorisationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeContraintesNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoordonneesNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDisciplineRecrutNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDEtablissementVSNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeFonctionProfNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeGradeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDInspecteurNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatierePrefNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeModaliteAffectationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeModaliteServiceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeNatureSupportNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeStatutNumero(uint32_t ANumero);

  // The referenced tables are not owned.
  TXiAuthentifiant* FTableAuthentifiant;
  TXiAutorisationProfesseur* FTableAutorisationProfesseur;
  TXiCivilite* FTableCivilite;
  TXiContraintesProfesseur* FTableContraintesProfesseur;
  TXiCoordonnees* FTableCoordonnees;
  TXiDiscipline* FTableDiscipline;
  TXiEtablissement* FTableEtablissement;
  TXiFonctionProf* FTableFonctionProf;
  TXiGrade* FTableGrade;
  TXiInspecteurPedagogique* FTableInspecteurPedagogique;
  TXiMatiere* FTableMatiere;
  TXiModaliteAffectation* FTableModaliteAffectation;
  TXiModaliteService* FTableModaliteService;
  TXiNatureSupport* FTableNatureSupport;
  TXiStatut* FTableStatut;
  TIndexComparaison<TypeProfesseur>* FIndexParNomEtPrenom;
  TIndexComparaison<TypeProfesseur>* FIndexParExtraitNomEtPrenom;
  TIndexComparaison<TypeProfesseur>* FIndexParDureeRestante;
  TIndexComparaison<TypeProfesseur>* FIndexParNom;
  TIndexComparaison<TypeProfesseur>* FIndexParNUMEN;

 protected:
  ~TXiProfesseur_Base() override = default;
};

class TXiProfesseur : public TXiProfesseur_Base {
  KVO_CLASS(TXiProfesseur, TXiProfesseur_Base)

 public:
  TXiProfesseur(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
                TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
                TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline,
                TXiEtablissement* ATableEtablissement, TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade,
                TXiInspecteurPedagogique* ATableInspecteurPedagogique, TXiMatiere* ATableMatiere,
                TXiModaliteAffectation* ATableModaliteAffectation, TXiModaliteService* ATableModaliteService,
                TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut,
                TParametresRessources* AParametresRessources)
      : TXiProfesseur_Base(ATableAuthentifiant, ATableAutorisationProfesseur, ATableCivilite,
                           ATableContraintesProfesseur, ATableCoordonnees, ATableDiscipline, ATableEtablissement,
                           ATableFonctionProf, ATableGrade, ATableInspecteurPedagogique, ATableMatiere,
                           ATableModaliteAffectation, ATableModaliteService, ATableNatureSupport, ATableStatut),
        FParametresRessources(AParametresRessources) {}
  static TXiProfesseur* CreerTableIndexee(
      TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationProfesseur* ATableAutorisationProfesseur,
      TXiCivilite* ATableCivilite, TXiContraintesProfesseur* ATableContraintesProfesseur,
      TXiCoordonnees* ATableCoordonnees, TXiDiscipline* ATableDiscipline, TXiEtablissement* ATableEtablissement,
      TXiFonctionProf* ATableFonctionProf, TXiGrade* ATableGrade,
      TXiInspecteurPedagogique* ATableInspecteurPedagogique, TXiMatiere* ATableMatiere,
      TXiModaliteAffectation* ATableModaliteAffectation, TXiModaliteService* ATableModaliteService,
      TXiNatureSupport* ATableNatureSupport, TXiStatut* ATableStatut, TParametresRessources* AParametresRessources) {
    return Create<TXiProfesseur>(ATableAuthentifiant, ATableAutorisationProfesseur, ATableCivilite,
                                 ATableContraintesProfesseur, ATableCoordonnees, ATableDiscipline,
                                 ATableEtablissement, ATableFonctionProf, ATableGrade, ATableInspecteurPedagogique,
                                 ATableMatiere, ATableModaliteAffectation, ATableModaliteService, ATableNatureSupport,
                                 ATableStatut, AParametresRessources);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }
  uint32_t NumeroProfesseurNonDesigne() const { return FNumeroProfesseurNonDesigne; }
  void SetNumeroProfesseurNonDesigne(uint32_t ANumero) { FNumeroProfesseurNonDesigne = ANumero; }

  void Assign(TXiProfesseur* ASource);
  void Vider() override;
  // False for the two built-in teachers, True otherwise (also without article).
  bool EstModifiable(uint32_t ANumero) override { return EstUnProfReel(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return EstUnProfReel(ANumero); }
  bool EstUnProfReel(uint32_t ANumero) const {
    return ANumero != FNumeroArticleVide && ANumero != FNumeroProfesseurNonDesigne;
  }
  // One teacher with the default quota, one hour at most, the definitive
  // status, the empty subject, profile 1, a main post, general information.
  void InitialiserArticle(TypeProfesseur& AArticle) override;

  // False without article.
  bool EstUnGroupeDeProfs(uint32_t ANumero) const;
  // The teacher's coordinates, the defaults of a new one when it has none;
  // EExceptionArticleInexistant without teacher.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero);
  // Without AAuxAccentsPre, the names cut to their capacity on index 2. With
  // it, the search starts from the ASCII form of the names and only the
  // first teacher reached counts, when both names equal the given ones
  // ignoring case and accents.
  uint32_t TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom, bool AAuxAccentsPre);
  // False, 0 without article.
  bool LeProfesseurNumeroEstUnRemplacantPotentiel(uint32_t ANumeroProfesseur) const;
  uint32_t NumeroMatierePrefDeProfesseurNumero(uint32_t ANumeroProfesseur) const;

 protected:
  ~TXiProfesseur() override = default;
  TParametresRessources* FParametresRessources;
  uint32_t FNumeroArticleVide = 0;
  uint32_t FNumeroProfesseurNonDesigne = 0;
};

}  // namespace kvo
