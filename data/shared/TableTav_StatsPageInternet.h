#pragma once
// The visit statistics of the web space's pages: one record per page, space
// and day.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

// The pages of the web space, stored as their one-byte ordinal.
KVO_ENUM(TypeGenreOngletInternet, uint8_t, Onglet_General_Racine, _Onglet_General_Accueil,
         Onglet_General_VieEtablissement, Onglet_General_Notes, Onglet_General_Bulletins, Onglet_General_VieScolaire,
         Onglet_General_MesDonnees, _Onglet_Accueil, Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances,
         Onglet_Releve, Onglet_Bulletin, Onglet_Orientation, Onglet_Saisie_Orientation, Onglet_EmploiDuTemps,
         Onglet_CahierDeTexte, Onglet_Remplacements, Onglet_Absences, Onglet_Dossier, Onglet_Compte,
         Onglet_CompteEleve, Onglet_Saisie_Notes, _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin,
         _Onglet_Saisie_AppreciationsBulletin_Groupe, Onglet_Saisie_AppreciationsGenerales,
         Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_Saisie_AppreciationsReleve,
         _Onglet_Saisie_AppreciationsReleve_Groupe, Onglet_General_Options_Generales,
         Onglet_Telecharger_Quirane_Client, Onglet_FicheBrevet, Onglet_CompteGadget, Onglet_InfoMedicale,
         Onglet_EquipePedagogique, Onglet_GraphiqueResultat, Onglet_General_Resultats, Onglet_General_Orientations,
         Onglet_ConseilDeClasse, Onglet_Saisie_AppreciationDeFinDeStage, Onglet_General_DansLaClasse,
         Onglet_SuiviPluriannuel, Onglet_Competences, Onglet_InfoScolarite, Onglet_CahierDeTextes_Contenu,
         Onglet_CahierDeTextes_TravailAFaire, Onglet_InfosPerso, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier,
         Onglet_General_Stage, Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Onglet_Envoi_Email_Etablissement)

KVO_ENUM(TypeGenreEspace, uint8_t, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
         Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
         Administration_Serveur, Administration_ServeurHttp, Espace_Etablissement)

struct TypeStatsPageInternet {
  uint32_t Ident;
  TypeGenreOngletInternet Onglet;
  TypeGenreEspace Espace;
  TDateTime Date;  // the day
  uint32_t NombreDAcces;
  uint32_t NombreDeVisualisation;
  TDateTime TempsSurPage;
};
KVO_ARTICLE(TableTav_StatsPageInternet, TypeStatsPageInternet, KVO_FIELD(Ident), KVO_FIELD(Onglet), KVO_FIELD(Espace),
            KVO_FIELD(Date), KVO_FIELD(NombreDAcces), KVO_FIELD(NombreDeVisualisation), KVO_FIELD(TempsSurPage))

class TXiStatsPageInternet_Base : public TXiClientServeur<TypeStatsPageInternet> {
  KVO_CLASS(TXiStatsPageInternet_Base, TXiClientServeur<TypeStatsPageInternet>)

 public:
  TXiStatsPageInternet_Base() {
    FIndexParOngletEspaceEtDate = CreerIndex(true, {"Onglet", "Espace", "Date"}, 2);
    FIndexParEspaceEtDate = CreerIndex(false, {"Espace", "Date"}, 3);
  }

  TIndexComparaison<TypeStatsPageInternet>* IndexParOngletEspaceEtDate() const { return FIndexParOngletEspaceEtDate; }
  TIndexComparaison<TypeStatsPageInternet>* IndexParEspaceEtDate() const { return FIndexParEspaceEtDate; }
  uint32_t NumeroArticleDOngletEspaceEtDate(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate) {
    TypeStatsPageInternet m{};
    m.Onglet = AOnglet;
    m.Espace = AEspace;
    m.Date = ADate;
    return FIndexParOngletEspaceEtDate->TrouverNumero(m);
  }

 protected:
  ~TXiStatsPageInternet_Base() override = default;
  TIndexComparaison<TypeStatsPageInternet>* FIndexParOngletEspaceEtDate;
  TIndexComparaison<TypeStatsPageInternet>* FIndexParEspaceEtDate;
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
  KVO_CLASS(TXiStatsPageInternet, TXiStatsPageInternet_Base)

 public:
  static TXiStatsPageInternet* CreerTableIndexee() { return Create<TXiStatsPageInternet>(); }

 protected:
  ~TXiStatsPageInternet() override = default;
};

}  // namespace kvo
