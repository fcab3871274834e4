#pragma once
// Telephone numbers for display and entry, and back to their stored form;
// whether an entered text really changed; the product's feature flags.
#include <QString>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "data/shared/Type_TelephonePortable.h"

namespace kvo {

struct TUtilitaireTelephone {
  // Empty when blank, else the number as entered (untrimmed).
  static QString FormateNumeroDeTelephonePourTMaskEdit(const QString& ANoTelephone);
  // "01 23 45 67 89" from an entry of at most 10 characters (a short number
  // ends with blanks); a longer entry trimmed, unchanged.
  static QString FormateNumeroDeTelephoneAvecEspaces(const QString& ANoTelephone);
  // "(+33) 06 12 34 56 78" with the dialling code when asked and set.
  static QString FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                  bool AAvecIndicatif);
  // Trimmed, without blanks, ".", "/" and "-".
  static QString StrTelephoneToNumeroTelephone(const QString& AStrTelephone);
};

// True when the two texts, trimmed, differ other than by case and accents.
bool ChaineModifiee(const QString& AAncienne, const QString& ANouvelle);

KVO_ENUM(TypeFonctionnaliteAHE, uint8_t, AHE_A, AHE_E)
using TypeFonctionnalitesAHE = TSet<TypeFonctionnaliteAHE>;

// The product's feature flags, set once at start by the application (never stored).
struct TypeFonctionnalites {
  bool GestionCodeMatiere = false;
  bool LectureVUV = false;
  bool ImportVUV = false;
  bool ExportVUV = false;
  bool LecturePROSEC = false;
  bool ImportExportPROSEC = false;
  bool ImportCLOEE = false;
  bool GestionAbsences = false;
  bool PrevisionServices = false;
  bool PrevisionnelDeStructures = false;
  bool GestionProfPrincipal = false;
  bool GestionNiveauClasse = false;
  bool ManipGroupes = false;
  bool GestionCivilite = false;
  bool GestionCreationCivilite = false;
  bool GestionRepartition = false;
  bool GestionModalite = false;
  bool HSAnegatif = false;
  bool ControlePresence = false;
  bool GestionConseils = false;
  bool Soixantieme = false;
  bool CumulSurPeriode = false;
  bool GestionRencontre = false;
  bool GestionNEtablissement = false;
  bool ImportSTSWEB = false;
  bool ExportSTSWEB = false;
  bool ExportGroupesSCONET = false;
  bool SynchroSCONET = false;
  bool GestionServices = false;
  bool GestionVUV = false;
  bool RepartitionService = false;
  bool GestionPoleDisciplinaire = false;
  bool GestionQuirane = false;
  bool GestionPermanence = false;
  TypeFonctionnalitesAHE GestionAHE;
  bool GestionSMS = false;
  bool GestionCoEnseignement = false;
  bool GestionDEP = false;
  bool QuotiteProfAnnuelle = false;
  bool ServiceCoursNonAssure = false;
  bool GestionVSDesProfesseur = false;
  bool GestionAcademie = false;
  bool DemandeCodeAuto = false;
  bool ExportCharlemagne = false;
  bool GrilleInversee = false;
  bool LimitationParClasse = false;
  bool GestionMaxJourneeLibreProfs = false;
  bool GestionCourrier = false;
  bool GestionAnneePrecedente = false;
  bool GestionScolarite = false;
  bool GestionStatutEleve = false;
  bool GestionTransport = false;
  bool SubstitutSurJourFerie = false;
  bool PlusieursConseilsParClasse = false;
  int32_t NbCaracteresDepartement = 0;  // 0: addresses carry no department
  bool OffrirEtalementCoursSemaine = false;
  bool FicheResponsableTavrin = false;

  bool DepartementGere() const { return NbCaracteresDepartement > 0; }
};

// The product's features in force (the application sets them at start; tests
// set the flags they use and put the record back).
TypeFonctionnalites& Fonctionnalites();

}  // namespace kvo
