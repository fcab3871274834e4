#pragma once
// The rights of a teacher in teacher mode and on the web space, with the
// sub-records that the grade-book rights share, and the older stored forms
// of those records with their conversions to the current ones.
//
// These records are stored as their raw bytes: the current ones and the
// QRNAvant12 forms are packed (a Boolean is one byte, a 32-bit number four
// bytes at any place); the QRNAvant11 forms keep natural alignment (a 32-bit
// field on a multiple of 4, a record holding one padded to a multiple of 4).
// Sizes and offsets are asserted: they are a file format.
//
// The staff profiles have a TypeAutorisationAbsence of their own, so this
// unit's records live in a namespace named after the unit; the names that
// clash with nothing are also declared in kvo.
#include <cstddef>
#include <cstdint>

#include "core/rtl/TypeInfo.h"
#include "core/rtl/Types.h"

namespace kvo::Type_AutorisationModeEnseignant {

#pragma pack(push, 1)

struct TypeAutorisationAbsence {
  Bool8 AccederToutesAbsences;
  Bool8 AccederAbsencesSemaineEnCours;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
  Bool8 AutoriserSaisie;
  uint32_t SaisieNbJoursAvant;
  Bool8 AccederStatistiqueParClasse;
  Bool8 SaisirAbsenceHorsDeSesCours;
  Bool8 SaisieAbsenceOuverte;
  Bool8 SaisieSimplifiee;
  Bool8 SaisieExclusion;
  Bool8 SaisieAutrePunition;
  Bool8 SaisieAbsenceDemiPension;
};
KVO_RECORD(TypeAutorisationAbsence, KVO_FIELD(AccederToutesAbsences), KVO_FIELD(AccederAbsencesSemaineEnCours),
           KVO_FIELD(NbSemainesAvant), KVO_FIELD(NbSemainesApres), KVO_FIELD(AutoriserSaisie),
           KVO_FIELD(SaisieNbJoursAvant), KVO_FIELD(AccederStatistiqueParClasse),
           KVO_FIELD(SaisirAbsenceHorsDeSesCours), KVO_FIELD(SaisieAbsenceOuverte), KVO_FIELD(SaisieSimplifiee),
           KVO_FIELD(SaisieExclusion), KVO_FIELD(SaisieAutrePunition), KVO_FIELD(SaisieAbsenceDemiPension))

struct TypeAutorisationPunition {
  Bool8 AccesPunitions;
  Bool8 SaisiePunitions;
  Bool8 CreerMotif;
  Bool8 AccesStatsPunitions;
};
KVO_RECORD(TypeAutorisationPunition, KVO_FIELD(AccesPunitions), KVO_FIELD(SaisiePunitions), KVO_FIELD(CreerMotif),
           KVO_FIELD(AccesStatsPunitions))

struct TypeAutorisationSanction {
  Bool8 AccesSanctions;
  Bool8 SaisieSanctions;
  Bool8 AccesStatsSanctions;
};
KVO_RECORD(TypeAutorisationSanction, KVO_FIELD(AccesSanctions), KVO_FIELD(SaisieSanctions),
           KVO_FIELD(AccesStatsSanctions))

struct TypeAutorisationCahierDeTexte {
  Bool8 SaisieCahierDeTexte;
  Bool8 ToutConsulter;
  Bool8 JoindreDocument;
  int32_t TailleMaxDocJoint;
};
KVO_RECORD(TypeAutorisationCahierDeTexte, KVO_FIELD(SaisieCahierDeTexte), KVO_FIELD(ToutConsulter),
           KVO_FIELD(JoindreDocument), KVO_FIELD(TailleMaxDocJoint))

// The rights of the principal teacher of a class.
struct TypeAutorisationProfPrincipal {
  Bool8 SaisieAppGenerale;
  Bool8 ModifAppAutresProfs;
  Bool8 ModifPhotoEleve;
  Bool8 ImpressionBulletin;
  Bool8 SaisieOrientation;
  Bool8 ModifierMaquetteReleve;
  Bool8 AccesModeConseilDeClasse;
};
KVO_RECORD(TypeAutorisationProfPrincipal, KVO_FIELD(SaisieAppGenerale), KVO_FIELD(ModifAppAutresProfs),
           KVO_FIELD(ModifPhotoEleve), KVO_FIELD(ImpressionBulletin), KVO_FIELD(SaisieOrientation),
           KVO_FIELD(ModifierMaquetteReleve), KVO_FIELD(AccesModeConseilDeClasse))

struct TypeAutorisationNet {
  Bool8 AccesLoginEleve;
  Bool8 AccesActualites;
  Bool8 SaisirActualites;
  Bool8 SaisirFournituresScolaires;
};
KVO_RECORD(TypeAutorisationNet, KVO_FIELD(AccesLoginEleve), KVO_FIELD(AccesActualites), KVO_FIELD(SaisirActualites),
           KVO_FIELD(SaisirFournituresScolaires))

struct TypeAutorisationCompetence {
  Bool8 SaisirCompetences;
  Bool8 SaisirPilier1;
  Bool8 SaisirNiveauA2;
  Bool8 SaisirPilier3;
  Bool8 SaisirPilier4;
  Bool8 SaisirPilier5;
  Bool8 SaisirPilier6;
  Bool8 SaisirPilier7;
  Bool8 SaisirPilierPerso;
  Bool8 SaisirGrille;
  Bool8 SaisirSousItems;
};
KVO_RECORD(TypeAutorisationCompetence, KVO_FIELD(SaisirCompetences), KVO_FIELD(SaisirPilier1),
           KVO_FIELD(SaisirNiveauA2), KVO_FIELD(SaisirPilier3), KVO_FIELD(SaisirPilier4), KVO_FIELD(SaisirPilier5),
           KVO_FIELD(SaisirPilier6), KVO_FIELD(SaisirPilier7), KVO_FIELD(SaisirPilierPerso), KVO_FIELD(SaisirGrille),
           KVO_FIELD(SaisirSousItems))

struct TypeAutorisationStage {
  Bool8 ConsulterStage;
  Bool8 SaisieStage;
  Bool8 AccesOffreDeStage;
  Bool8 SaisieOffreDeStage;
  Bool8 AccesSession;
  Bool8 SaisieSession;
  Bool8 AccesEntreprise;
  Bool8 SaisieEntreprise;
  Bool8 AccesMaitreDeStage;
  Bool8 SaisieMaitreDeStage;
  Bool8 SaisieSuivi;
  Bool8 PublipostageConvention;
};
KVO_RECORD(TypeAutorisationStage, KVO_FIELD(ConsulterStage), KVO_FIELD(SaisieStage), KVO_FIELD(AccesOffreDeStage),
           KVO_FIELD(SaisieOffreDeStage), KVO_FIELD(AccesSession), KVO_FIELD(SaisieSession),
           KVO_FIELD(AccesEntreprise), KVO_FIELD(SaisieEntreprise), KVO_FIELD(AccesMaitreDeStage),
           KVO_FIELD(SaisieMaitreDeStage), KVO_FIELD(SaisieSuivi), KVO_FIELD(PublipostageConvention))

struct TypeAutorisationModeEnseignant {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesServiceAutreProfs;
  Bool8 MasquerAppreciation;
  Bool8 AccesOrientation;
  Bool8 AccesDossierEleve;
  Bool8 AccesStage;
  Bool8 AccesFicheInfirmerie;
  Bool8 AccesDossierVieScolaire;
  Bool8 AccesPhotoEleve;
  Bool8 AccesHistorique;
  Bool8 AccesToutBulletin;
  Bool8 AccesAgenda;
  Bool8 AccesMenu;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  Bool8 ImportOstrel;
  Bool8 DeciderReceptionMailParents;
  TypeAutorisationNet AutNet;
  Bool8 AccesNotesEtDevoirs;
  Bool8 ModifierFicheService;
  Bool8 ModifCoefGeneral;
  Bool8 AccesTrombinoProf;
  Bool8 AccesEmploiDuTemps;
  Bool8 AccesFicheResponsables;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  Bool8 AccesExportICAL;
  Bool8 ModifierFicheProf;
};
KVO_RECORD(TypeAutorisationModeEnseignant, KVO_FIELD(SaisieNotes), KVO_FIELD(CreationSousService),
           KVO_FIELD(AccesServiceAutreProfs), KVO_FIELD(MasquerAppreciation), KVO_FIELD(AccesOrientation),
           KVO_FIELD(AccesDossierEleve), KVO_FIELD(AccesStage), KVO_FIELD(AccesFicheInfirmerie),
           KVO_FIELD(AccesDossierVieScolaire), KVO_FIELD(AccesPhotoEleve), KVO_FIELD(AccesHistorique),
           KVO_FIELD(AccesToutBulletin), KVO_FIELD(AccesAgenda), KVO_FIELD(AccesMenu), KVO_FIELD(AccesAssistantSaisie),
           KVO_FIELD(AccesCorrecteurOrthographique), KVO_FIELD(AutAbsence), KVO_FIELD(AutPunition),
           KVO_FIELD(AutSanction), KVO_FIELD(AutCahierDeTexte), KVO_FIELD(AutProfPrincipal), KVO_FIELD(ImportOstrel),
           KVO_FIELD(DeciderReceptionMailParents), KVO_FIELD(AutNet), KVO_FIELD(AccesNotesEtDevoirs),
           KVO_FIELD(ModifierFicheService), KVO_FIELD(ModifCoefGeneral), KVO_FIELD(AccesTrombinoProf),
           KVO_FIELD(AccesEmploiDuTemps), KVO_FIELD(AccesFicheResponsables), KVO_FIELD(AutCompetence),
           KVO_FIELD(AutStage), KVO_FIELD(AccesExportICAL), KVO_FIELD(ModifierFicheProf))

// --- older stored forms, packed (QRNAvant12)

// The first 19 bytes of the current record, up to SaisieSimplifiee.
struct TypeNetAutorisationAbsenceQRNAvant12 {
  Bool8 AccederToutesAbsences;
  Bool8 AccederAbsencesSemaineEnCours;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
  Bool8 AutoriserSaisie;
  uint32_t SaisieNbJoursAvant;
  Bool8 AccederStatistiqueParClasse;
  Bool8 SaisirAbsenceHorsDeSesCours;
  Bool8 SaisieAbsenceOuverte;
  Bool8 SaisieSimplifiee;
};
using TypeNetAutorisationPunitionQRNAvant12 = TypeAutorisationPunition;
using TypeNetAutorisationSanctionQRNAvant12 = TypeAutorisationSanction;
using TypeNetAutorisationCahierDeTexteQRNAvant12 = TypeAutorisationCahierDeTexte;
using TypeNetAutorisationProfPrincipalQRNAvant12 = TypeAutorisationProfPrincipal;
using TypeNetAutorisationNetQRNAvant12 = TypeAutorisationNet;

// The first eight flags of the current record.
struct TypeNetAutorisationCompetenceQRNAvant12 {
  Bool8 SaisirCompetences;
  Bool8 SaisirPilier1;
  Bool8 SaisirNiveauA2;
  Bool8 SaisirPilier3;
  Bool8 SaisirPilier4;
  Bool8 SaisirPilier5;
  Bool8 SaisirPilier6;
  Bool8 SaisirPilier7;
};

struct TypeNetAutorisationStageQRNAvant12 {
  Bool8 ConsulterStage;
  Bool8 SaisieStage;
  Bool8 AccesOffreDeStage;
  Bool8 SaisieOffreDeStage;
  Bool8 AccesEntreprise;
  Bool8 SaisieEntreprise;
  Bool8 AccesMaitreDeStage;
  Bool8 SaisieMaitreDeStage;
};

struct TypeNetAutorisationModeEnseignantQRNAvant12 {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesServiceAutreProfs;
  Bool8 MasquerAppreciation;
  Bool8 AccesOrientation;
  Bool8 AccesDossierEleve;
  Bool8 AccesStage;
  Bool8 AccesFicheInfirmerie;
  Bool8 AccesDossierVieScolaire;
  Bool8 AccesPhotoEleve;
  Bool8 AccesHistorique;
  Bool8 AccesToutBulletin;
  Bool8 AccesAgenda;
  Bool8 AccesMenu;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceQRNAvant12 AutAbsence;
  TypeNetAutorisationPunitionQRNAvant12 AutPunition;
  TypeNetAutorisationSanctionQRNAvant12 AutSanction;
  TypeNetAutorisationCahierDeTexteQRNAvant12 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalQRNAvant12 AutProfPrincipal;
  Bool8 ImportOstrel;
  Bool8 DeciderReceptionMailParents;
  TypeNetAutorisationNetQRNAvant12 AutNet;
  Bool8 AccesNotesEtDevoirs;
  Bool8 ModifierFicheService;
  Bool8 ModifCoefGeneral;
  Bool8 AccesTrombinoProf;
  Bool8 SaisirB2i;
  Bool8 AccesEmploiDuTemps;
  Bool8 AccesFicheResponsables;
  TypeNetAutorisationCompetenceQRNAvant12 AutCompetence;
  TypeNetAutorisationStageQRNAvant12 AutStage;
  Bool8 AccesExportICAL;
};

#pragma pack(pop)

// --- older stored forms, naturally aligned (QRNAvant11)

struct TypeNetAutorisationAbsenceQRNAvant11 {
  Bool8 AccederToutesAbsences;
  Bool8 AccederAbsencesSemaineEnCours;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
  Bool8 SaisirAbsenceDuJour;
  Bool8 AccederStatistiqueParClasse;
  Bool8 SaisirAbsenceHorsDeSesCours;
  Bool8 SaisieAbsenceOuverte;
};
using TypeNetAutorisationPunitionQRNAvant11 = TypeAutorisationPunition;
using TypeNetAutorisationSanctionQRNAvant11 = TypeAutorisationSanction;
using TypeNetAutorisationProfPrincipalQRNAvant11 = TypeAutorisationProfPrincipal;
using TypeNetAutorisationNetQRNAvant11 = TypeAutorisationNet;
using TypeNetAutorisationStageQRNAvant11 = TypeNetAutorisationStageQRNAvant12;

struct TypeNetAutorisationCahierDeTexteQRNAvant11 {
  Bool8 SaisieCahierDeTexte;
  Bool8 ToutConsulter;
  Bool8 JoindreDocument;
  int32_t TailleMaxDocJoint;
};

struct TypeNetAutorisationModeEnseignantQRNAvant11 {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesServiceAutreProfs;
  Bool8 MasquerAppreciation;
  Bool8 AccesOrientation;
  Bool8 AccesDossierEleve;
  Bool8 AccesStage;
  Bool8 AccesFicheInfirmerie;
  Bool8 AccesDossierVieScolaire;
  Bool8 AccesPhotoEleve;
  Bool8 AccesHistorique;
  Bool8 AccesToutBulletin;
  Bool8 AccesAgenda;
  Bool8 AccesMenu;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceQRNAvant11 AutAbsence;
  TypeNetAutorisationPunitionQRNAvant11 AutPunition;
  TypeNetAutorisationSanctionQRNAvant11 AutSanction;
  TypeNetAutorisationCahierDeTexteQRNAvant11 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalQRNAvant11 AutProfPrincipal;
  Bool8 ImportOstrel;
  Bool8 DeciderReceptionMailParents;
  TypeNetAutorisationNetQRNAvant11 AutNet;
  Bool8 AccesNotesEtDevoirs;
  Bool8 ModifierFicheService;
  Bool8 ModifCoefGeneral;
  Bool8 AccesTrombinoProf;
  Bool8 SaisirB2i;
  Bool8 SaisirNiveauA2;
  Bool8 AccesEmploiDuTemps;
  Bool8 AccesFicheResponsables;
  TypeNetAutorisationStageQRNAvant11 AutStage;
};

// --- the oldest grade-book forms, naturally aligned (before 10.0.0 and 10.0.1)

// The principal teacher's rights before 10.0.0: the B2i / A2 entry right
// stood where the class-council mode now is.
struct TypeAutorisationProfPrincipal9_0 {
  Bool8 SaisieAppGenerale;
  Bool8 ModifAppAutresProfs;
  Bool8 ModifPhotoEleve;
  Bool8 ImpressionBulletin;
  Bool8 SaisieOrientation;
  Bool8 ModifierMaquetteReleve;
  Bool8 SaisirB2iNiveauA2;
};

struct TypeAutorisationCahierDeTexte9_0 {
  Bool8 SaisieCahierDeTexte;
  Bool8 ToutConsulter;
};

struct TypeAutorisationNet9_0 {
  Bool8 AccesActualites;
  Bool8 SaisirActualites;
  Bool8 SaisirFournituresScolaires;
};

struct TypeAutorisationModeEnseignant9_0 {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesServiceAutreProfs;
  Bool8 MasquerAppreciation;
  Bool8 AccesOrientation;
  Bool8 AccesDossierEleve;
  Bool8 AccesPhotoEleve;
  Bool8 AccesHistorique;
  Bool8 AccesToutBulletin;
  Bool8 AccesAgenda;
  Bool8 AccesMenu;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceQRNAvant11 AutAbsence;
  TypeNetAutorisationPunitionQRNAvant11 AutPunition;
  TypeNetAutorisationSanctionQRNAvant11 AutSanction;
  TypeAutorisationCahierDeTexte9_0 AutCahierDeTexte;
  TypeAutorisationProfPrincipal9_0 AutProfPrincipal;
  Bool8 ImportOstrel;
  Bool8 DeciderReceptionMailParents;
  TypeAutorisationNet9_0 AutNet;
};

// The QRNAvant11 form without its internship rights.
struct TypeAutorisationModeEnseignant10_0_1 {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesServiceAutreProfs;
  Bool8 MasquerAppreciation;
  Bool8 AccesOrientation;
  Bool8 AccesDossierEleve;
  Bool8 AccesStage;
  Bool8 AccesFicheInfirmerie;
  Bool8 AccesDossierVieScolaire;
  Bool8 AccesPhotoEleve;
  Bool8 AccesHistorique;
  Bool8 AccesToutBulletin;
  Bool8 AccesAgenda;
  Bool8 AccesMenu;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceQRNAvant11 AutAbsence;
  TypeNetAutorisationPunitionQRNAvant11 AutPunition;
  TypeNetAutorisationSanctionQRNAvant11 AutSanction;
  TypeNetAutorisationCahierDeTexteQRNAvant11 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalQRNAvant11 AutProfPrincipal;
  Bool8 ImportOstrel;
  Bool8 DeciderReceptionMailParents;
  TypeNetAutorisationNetQRNAvant11 AutNet;
  Bool8 AccesNotesEtDevoirs;
  Bool8 ModifierFicheService;
  Bool8 ModifCoefGeneral;
  Bool8 AccesTrombinoProf;
  Bool8 SaisirB2i;
  Bool8 SaisirNiveauA2;
  Bool8 AccesEmploiDuTemps;
  Bool8 AccesFicheResponsables;
};

// The current record from an older one; the fields the older form lacks
// stay False (the reader of the stored table sets some afterwards).
// QRNAvant12 carries SaisieSimplifiee over: the older form holds it.
TypeAutorisationModeEnseignant Convertir(const TypeNetAutorisationModeEnseignantQRNAvant12& AAncien);
// QRNAvant11 knows only "today's absences": it becomes the input right and
// one day back.
TypeAutorisationModeEnseignant Convertir(const TypeNetAutorisationModeEnseignantQRNAvant11& AAncien);
// The two oldest forms: the rights of the same name, the others False; the
// absences as for QRNAvant11.
TypeAutorisationModeEnseignant Convertir(const TypeAutorisationModeEnseignant10_0_1& AAncien);
TypeAutorisationModeEnseignant Convertir(const TypeAutorisationModeEnseignant9_0& AAncien);

// --- the layouts, part of the stored formats

#define KVO_OFFSET(R, F, O) static_assert(offsetof(R, F) == (O), #R "." #F)
static_assert(sizeof(TypeAutorisationAbsence) == 22);
KVO_OFFSET(TypeAutorisationAbsence, NbSemainesAvant, 2);
KVO_OFFSET(TypeAutorisationAbsence, NbSemainesApres, 6);
KVO_OFFSET(TypeAutorisationAbsence, AutoriserSaisie, 10);
KVO_OFFSET(TypeAutorisationAbsence, SaisieNbJoursAvant, 11);
KVO_OFFSET(TypeAutorisationAbsence, SaisieAbsenceDemiPension, 21);
static_assert(sizeof(TypeAutorisationPunition) == 4 && sizeof(TypeAutorisationSanction) == 3);
static_assert(sizeof(TypeAutorisationCahierDeTexte) == 7);
KVO_OFFSET(TypeAutorisationCahierDeTexte, TailleMaxDocJoint, 3);
static_assert(sizeof(TypeAutorisationProfPrincipal) == 7 && sizeof(TypeAutorisationNet) == 4);
static_assert(sizeof(TypeAutorisationCompetence) == 11 && sizeof(TypeAutorisationStage) == 12);
static_assert(sizeof(TypeAutorisationModeEnseignant) == 96);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutAbsence, 16);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutPunition, 38);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutSanction, 42);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutCahierDeTexte, 45);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutProfPrincipal, 52);
KVO_OFFSET(TypeAutorisationModeEnseignant, ImportOstrel, 59);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutNet, 61);
KVO_OFFSET(TypeAutorisationModeEnseignant, AccesNotesEtDevoirs, 65);
KVO_OFFSET(TypeAutorisationModeEnseignant, AccesFicheResponsables, 70);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutCompetence, 71);
KVO_OFFSET(TypeAutorisationModeEnseignant, AutStage, 82);
KVO_OFFSET(TypeAutorisationModeEnseignant, AccesExportICAL, 94);
KVO_OFFSET(TypeAutorisationModeEnseignant, ModifierFicheProf, 95);

static_assert(sizeof(TypeNetAutorisationAbsenceQRNAvant12) == 19);
static_assert(sizeof(TypeNetAutorisationCompetenceQRNAvant12) == 8 && sizeof(TypeNetAutorisationStageQRNAvant12) == 8);
static_assert(sizeof(TypeNetAutorisationModeEnseignantQRNAvant12) == 86);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutAbsence, 16);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutPunition, 35);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutSanction, 39);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutCahierDeTexte, 42);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutProfPrincipal, 49);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, ImportOstrel, 56);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutNet, 58);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AccesNotesEtDevoirs, 62);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, SaisirB2i, 66);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutCompetence, 69);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AutStage, 77);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant12, AccesExportICAL, 85);

static_assert(sizeof(TypeNetAutorisationAbsenceQRNAvant11) == 16);
KVO_OFFSET(TypeNetAutorisationAbsenceQRNAvant11, NbSemainesAvant, 4);
KVO_OFFSET(TypeNetAutorisationAbsenceQRNAvant11, NbSemainesApres, 8);
KVO_OFFSET(TypeNetAutorisationAbsenceQRNAvant11, SaisirAbsenceDuJour, 12);
static_assert(sizeof(TypeNetAutorisationCahierDeTexteQRNAvant11) == 8);
KVO_OFFSET(TypeNetAutorisationCahierDeTexteQRNAvant11, TailleMaxDocJoint, 4);
static_assert(sizeof(TypeNetAutorisationModeEnseignantQRNAvant11) == 80);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutAbsence, 16);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutPunition, 32);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutSanction, 36);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutCahierDeTexte, 40);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutProfPrincipal, 48);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, ImportOstrel, 55);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutNet, 57);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AccesNotesEtDevoirs, 61);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, SaisirB2i, 65);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, SaisirNiveauA2, 66);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AccesFicheResponsables, 68);
KVO_OFFSET(TypeNetAutorisationModeEnseignantQRNAvant11, AutStage, 69);

static_assert(sizeof(TypeAutorisationProfPrincipal9_0) == 7 && sizeof(TypeAutorisationCahierDeTexte9_0) == 2);
static_assert(sizeof(TypeAutorisationNet9_0) == 3);
static_assert(sizeof(TypeAutorisationModeEnseignant9_0) == 56);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AccesCorrecteurOrthographique, 12);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutAbsence, 16);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutPunition, 32);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutSanction, 36);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutCahierDeTexte, 39);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutProfPrincipal, 41);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, ImportOstrel, 48);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, DeciderReceptionMailParents, 49);
KVO_OFFSET(TypeAutorisationModeEnseignant9_0, AutNet, 50);
static_assert(sizeof(TypeAutorisationModeEnseignant10_0_1) == 72);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutAbsence, 16);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutPunition, 32);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutSanction, 36);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutCahierDeTexte, 40);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutProfPrincipal, 48);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, ImportOstrel, 55);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AutNet, 57);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AccesNotesEtDevoirs, 61);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, SaisirB2i, 65);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, SaisirNiveauA2, 66);
KVO_OFFSET(TypeAutorisationModeEnseignant10_0_1, AccesFicheResponsables, 68);
#undef KVO_OFFSET

}  // namespace kvo::Type_AutorisationModeEnseignant

namespace kvo {
using Type_AutorisationModeEnseignant::TypeAutorisationCahierDeTexte;
using Type_AutorisationModeEnseignant::TypeAutorisationCompetence;
using Type_AutorisationModeEnseignant::TypeAutorisationModeEnseignant;
using Type_AutorisationModeEnseignant::TypeAutorisationNet;
using Type_AutorisationModeEnseignant::TypeAutorisationProfPrincipal;
using Type_AutorisationModeEnseignant::TypeAutorisationPunition;
using Type_AutorisationModeEnseignant::TypeAutorisationSanction;
using Type_AutorisationModeEnseignant::TypeAutorisationStage;
using Type_AutorisationModeEnseignant::TypeAutorisationModeEnseignant10_0_1;
using Type_AutorisationModeEnseignant::TypeAutorisationModeEnseignant9_0;
using Type_AutorisationModeEnseignant::TypeAutorisationProfPrincipal9_0;
using Type_AutorisationModeEnseignant::TypeNetAutorisationModeEnseignantQRNAvant11;
using Type_AutorisationModeEnseignant::TypeNetAutorisationModeEnseignantQRNAvant12;
}  // namespace kvo
