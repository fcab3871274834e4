// The service interfaces of the stored shared tables: their GUIDs and the
// order of their operations are what the proxies and remote calls rely on.
#include <gtest/gtest.h>

#include <tuple>

#include "data/stored/shared/ServiceTav_AHE.h"
#include "data/stored/shared/ServiceTav_Authentifiant.h"
#include "data/stored/shared/ServiceTav_AutorisationPersonnel.h"
#include "data/stored/shared/ServiceTav_AvisOrientation.h"
#include "data/stored/shared/ServiceTav_ClasseHistorique.h"
#include "data/stored/shared/ServiceTav_ClassePrev.h"
#include "data/stored/shared/ServiceTav_Contrat.h"
#include "data/stored/shared/ServiceTav_Coordonnees.h"
#include "data/stored/shared/ServiceTav_Departement.h"
#include "data/stored/shared/ServiceTav_Discipline.h"
#include "data/stored/shared/ServiceTav_Etablissement.h"
#include "data/stored/shared/ServiceTav_EtablissementBase.h"
#include "data/stored/shared/ServiceTav_FonctionProf.h"
#include "data/stored/shared/ServiceTav_GenreEtablissement.h"
#include "data/stored/shared/ServiceTav_Grade.h"
#include "data/stored/shared/ServiceTav_GroupeVUV.h"
#include "data/stored/shared/ServiceTav_InfoMedicale.h"
#include "data/stored/shared/ServiceTav_LV1.h"
#include "data/stored/shared/ServiceTav_LienParente.h"
#include "data/stored/shared/ServiceTav_MEFGEP.h"
#include "data/stored/shared/ServiceTav_MEFStat4VUV.h"
#include "data/stored/shared/ServiceTav_Matiere.h"
#include "data/stored/shared/ServiceTav_MatiereVUV.h"
#include "data/stored/shared/ServiceTav_MetaMatiere.h"
#include "data/stored/shared/ServiceTav_ModaliteAffectation.h"
#include "data/stored/shared/ServiceTav_ModaliteService.h"
#include "data/stored/shared/ServiceTav_NatureSupport.h"
#include "data/stored/shared/ServiceTav_Niveau.h"
#include "data/stored/shared/ServiceTav_ObjetDossier.h"
#include "data/stored/shared/ServiceTav_PeriodeCalendrier.h"
#include "data/stored/shared/ServiceTav_RelationMatiereMatiereVUV.h"
#include "data/stored/shared/ServiceTav_Statut.h"
#include "data/stored/shared/ServiceTav_Ville.h"

namespace kvo {
namespace {

template <class I>
QStringList Operations() {
  QStringList r;
  std::apply([&r](auto... m) { ((r << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
             typename I::KvoMethodes::Tuple{});
  return r;
}

template <class I>
void Verifier(const char* AGuid, const char* AOperations) {
  EXPECT_EQ(GUIDToString(I::IID), AGuid) << I::InterfaceName;
  EXPECT_EQ(Operations<I>().join(' '), AOperations) << I::InterfaceName;
}

TEST(ServicesTav, GuidsEtOrdreDesOperationsDesTablesVUV) {
  Verifier<IServiceContrat>("{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}", "CreerSurModele Creer Supprimer");
  Verifier<IServiceMatiereVUV>("{EF787B64-8454-40C5-B86F-DC3650CFFCBA}",
                               "CreerSurModele Supprimer SupprimerTableau ModifierMatricule ModifierCode "
                               "ModifierLibelle ModifierLibelleLong ModifierETP ModifierTraite ModifierEtablissementBase");
  Verifier<IServiceGroupeVUV>("{F1366307-9674-4B7D-BBCC-BFC2B83F7459}",
                              "CreerSurModele Creer Supprimer SupprimerTableau ModifierNom ModifierEffectif "
                              "ModifierTraite ModifierANFF ModifierEtablissementBase ModifierContrat "
                              "ModifierContratTableau");
  Verifier<IServiceMEFGEP>("{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}",
                           "CreerSurModele Supprimer SupprimerTableauDeMEFsVUV ModifierMatricule ModifierLibelle "
                           "ModifierLibelleLong ModifierEffectif ModifierNumeroMEFStat4 "
                           "ModifierNumeroMEFStat4TableauMEFsVUV");
  Verifier<IServiceMEFStat4VUV>("{5585DEE7-B80F-4E06-9A3B-404486E60635}",
                                "CreerSurModele Creer Supprimer ModifierIndemnitePP");
  // the accessors find nothing in an empty list
  Owned<TListeProxiesServicesInvocables> vide(Create<TListeProxiesServicesInvocables>());
  IPtr<IServiceMatiereVUV> matieres;
  EXPECT_THROW(ProxyServiceMatiereVUV(vide.get(), matieres), Exception);
  EXPECT_THROW(ProxyServiceContrat(vide.get()), Exception);
}

TEST(ServicesTav, GuidsEtOrdreDesOperations) {
  Verifier<IServiceMetaMatiere>("{690CA196-816F-42EB-B26A-23D8C6E0844B}",
                                "CreerSurModele Creer Modifier ModifierLibelle ModifierCouleur ModifierCouleurTableau "
                                "Supprimer SupprimerTableau");
  Verifier<IServiceFonctionProf>("{03824899-2966-4E65-B15C-9917DF15E18D}",
                                 "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceGrade>("{971DCD28-F38C-49A1-A3D3-57EF0189B288}", "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceGenreEtablissement>("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}",
                                       "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceInfoMedicale>("{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}",
                                 "CreerSurModele Creer ModifierLibelle ModifierAlimentaire ModifierOrigineCreation "
                                 "Supprimer SupprimerTableau");
  Verifier<IServiceLienParente>("{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}",
                                "CreerSurModele Creer Supprimer ModifierLibelleLong ModifierLibelleCourt "
                                "ModifierCodeSconet");
  Verifier<IServiceLV1>("{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}", "CreerSurModele Creer Modifier Supprimer");
  Verifier<IServiceDepartement>("{16BA345A-69ED-4D14-A3E9-47898F34C081}",
                                "CreerSurModele Creer Modifier ModifierCode ModifierLibelle Supprimer SupprimerTableau");
  Verifier<IServiceVille>("{EBB30121-CDF0-490C-B863-C402429402F1}",
                          "CreerSurModele Creer Supprimer ModifierLibelle ModifierDepartement ModifierCodeCommuneInsee");
  EXPECT_EQ(GUIDToString(IServiceVilleLocal::IID), "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}");
  Verifier<IServiceNiveau>("{D3C6C929-6D19-4034-831A-D74E16907927}",
                           "CreerSurModele Creer Modifier ModifierLibelle ModifierTexteInformatif "
                           "ModifierPublierTexteInformatif Supprimer SupprimerTableau");
  Verifier<IServiceObjetDossier>("{050F5373-3098-415C-9F3D-7C7CD9092C4D}",
                                 "Creer Modifier ModifierCouleur Supprimer SupprimerTableau");
  Verifier<IServicePeriodeCalendrier>(
      "{683BC482-BA4C-4238-B428-23EDF83BD238}",
      "CreerPourCalendrier CreerSurModele Creer Supprimer SupprimerTableau ModifierOrigineCreation ModifierLibelle "
      "ModifierDomaine ModifierAlternance ModifierAbreviation ModifierLibelleRacine ModifierCouleur "
      "ModifierEstCloturee ModifierEstClotureeTableau MettreAJourHebdoSelonFrequence "
      "ActualiserCouleurSurModificationCouleurFrequence ActualiserCouleurSurModificationCouleurFrequenceTableau "
      "MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours ModifierDomaineAvecModificationAlternances "
      "MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire DetacherDesAutresCalendriers");
}

TEST(ServicesTav, GuidsEtOrdreDesOperationsDesIdentifiantsEtDeLaScolarite) {
  Verifier<IServiceAuthentifiant>("{55E5BB6D-C633-470B-88A5-12F5411C2D1E}",
                                  "Creer Modifier ModifierLoginEnHexa ModifierMotDePasseEnHexa "
                                  "ModifierMasquerMotDePasse ModifierDateModifMDP Supprimer SupprimerTableau "
                                  "FaireSurChangementAuthentifiant");
  Verifier<IServiceAutorisationPersonnel>(
      "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}",
      "CreerSurModele Creer Modifier ModifierLibelle ModifierSaisieAutorisee "
      "ModifierAutAbsence_AutoriserSaisieAbsence ModifierAutAbsence_AutoriserSaisie_FeuilleAppel "
      "ModifierAutAbsence_SaisieSimplifiee ModifierAutAbsence_ModifierMotifs "
      "ModifierAutAbsence_ModifierAbsencesRepas ModifierAutAbsence_ModifierAbsencesInternat "
      "ModifierAutAbsence_AutoriserEnvoiCourrier ModifierAutAbsence_AutoriserEnvoiSMS "
      "ModifierAutVieEtablissement_ConsulterActualites ModifierAutVieEtablissement_ConsulterMenus "
      "ModifierAutVieEtablissement_ConsulterAgenda Supprimer SupprimerTableau");
  Verifier<IServiceAHE>("{57CC010E-90E4-4706-BA38-3A7E5B628F5A}",
                        "CreerSurModele Supprimer ModifierCode ModifierLibelle ModifierLibelleLong ModifierGenre "
                        "ModifierGenreTableau ModifierDepuisVUV ModifierDepuisVUVTableau");
  Verifier<IServiceAvisOrientation>("{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}",
                                    "CreerSurModele Creer ModifierLibelle Supprimer SupprimerTableau");
  Verifier<IServiceClasseHistorique>("{B6BC5054-D9EB-408C-8366-26B7945794C8}", "Creer Supprimer SupprimerTableau");
  Verifier<IServiceClassePrev>("{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}",
                               "CreerSurModele Creer Supprimer SupprimerTableau ModifierNom ModifierNiveau "
                               "ModifierNiveauTableau CreerAPartirDesClasses");
}

TEST(ServicesTav, GuidsEtOrdreDesOperationsDesEtablissementsCoordonneesEtDisciplines) {
  Verifier<IServiceEtablissement>(
      "{2C25FF07-E67B-4C56-B771-2F43F28226A6}",
      "CreerSurModele Creer Supprimer ModifierSurModele ModifierNom ModifierAbreviation ModifierSigle "
      "ModifierGenreEtablissement ModifierAcademie ModifierZone ModifierStatut ModifierUtilisation ModifierNumeroRNE "
      "ModifierCoordonnees ModifierAdresse1 ModifierAdresse2 ModifierAdresse3 ModifierAdresse4 ModifierCodePostal "
      "ModifierVille ModifierDepartement ModifierPays ModifierTelSecretariat ModifierTelScolarite ModifierFax "
      "ModifierEmail ModifierSiteInternet");
  EXPECT_EQ(GUIDToString(IServiceEtablissementSuppression::IID), "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}");
  Verifier<IServiceEtablissementBase>(
      "{DCA30121-CDF0-490C-B863-C402429402F1}",
      "Creer Supprimer ModifierRang ModifierSensible ModifierNumeroRNESconet ModifierDateFichiersSconet "
      "ModifierAnneeScolaireSconetEtablissement ModifierOrigineConstructionEtablissement "
      "ModifierOrigineConstructionTableauEtablissements ModifierCheminExportQuiraneEtablissement "
      "ModifierNumeroHebergementEtablissement ModifierCheminExportSocleEntEtablissement ModifierEtablissement");
  Verifier<IServiceCoordonnees>(
      "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}",
      "CreerSurModele ModifierSurModele ModifierAdresse1 ModifierAdresse2 ModifierAdresse3 ModifierAdresse4 "
      "ModifierCodePostal ModifierNumeroVille ModifierNumeroVilleTableau ModifierNumeroDepartement "
      "ModifierNumeroDepartementTableau ModifierNumeroPays ModifierNumeroPaysTableau ModifierAdressePrivee "
      "ModifierTelephoneFixe ModifierTelephonePortable MettreAJourIndicatifsTelephonique ModifierSMSAutorise "
      "ModifierAutreTelephone ModifierEMail ModifierEMailAutorise ModifierCourrierPapierAutorise "
      "ModifierSiteInternet Supprimer SupprimerTableau FaireSurChangementCoordonnees");
  Verifier<IServiceDiscipline>("{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}",
                               "CreerSurModele Creer Supprimer SupprimerTableau SupprimerNonUtilisees ModifierNom "
                               "ModifierDisciplineVUV ModifierDisciplineVUVTableau ModifierLibelle");
}

TEST(ServicesTav, GuidsEtOrdreDesOperationsDesMatieresEtDesNomenclaturesDesProfesseurs) {
  Verifier<IServiceMatiere>("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
                            "CreerSurModele Creer Supprimer SupprimerTableau SupprimerToutes ModifierCode "
                            "ModifierLibelle ModifierCodeEtLibelle ModifierLibelleLong ModifierCouleur "
                            "ModifierCouleurTableau ModifierEffectifParGroupe ModifierEffectifParGroupeTableau "
                            "ModifierDiscipline ModifierDisciplineTableau ModifierMetaMatiereDeMatiere "
                            "ModifierMetaMatiereTableau");
  Verifier<IServiceRelationMatiereMatiereVUV>("{EFF20587-CA7D-4FDF-B798-12C364C6F972}",
                                              "CreerSurModele Creer Supprimer SupprimerTableau DeferencerVUV "
                                              "DeferencerVUVTableau");
  Verifier<IServiceModaliteAffectation>("{C490E145-746A-427C-9ED0-6C5414A72562}",
                                        "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceModaliteService>("{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}",
                                    "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceNatureSupport>("{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}",
                                  "CreerSurModele Creer Supprimer ModifierLibelle");
  Verifier<IServiceStatut>("{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}",
                           "CreerSurModele Creer Supprimer ModifierLibelle ModifierStatut");
  Owned<TListeProxiesServicesInvocables> vide(Create<TListeProxiesServicesInvocables>());
  IPtr<IServiceMatiere> matieres;
  EXPECT_THROW(ProxyServiceMatiere(vide.get(), matieres), Exception);
  IPtr<IServiceStatut> statuts;
  EXPECT_THROW(ProxyServiceStatut(vide.get(), statuts), Exception);
}

}  // namespace
}  // namespace kvo
