#pragma once
// What the data facades ask of the display layer: the display engine (the
// displays shown, their lists, the displayed weeks) and the councils
// windows (their module, planning and subscribers). The display layer
// registers both in the extension registry; without them the facades'
// display routines do without.
#include <QString>
#include <vector>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Domaine.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_ENUM(TypeGenreListe, uint8_t, GL_Aucune, GL_Matiere, GL_Professeur, GL_Classe, GL_Eleve, GL_Groupe, GL_Salle,
         GL_Cours, GL_MEF, GL_Service, GL_Session, GL_SessionRencontre, GL_Rencontre, GL_Conseil, GL_PoleDisciplinaire,
         GL_ClassePrevisionnelle, GL_ParticipantSession, GL_Responsable, GL_PersonnelsConseil)

KVO_INTERFACE(IMoteurAffichage, IInterface, "{019064AE-7A7B-4D81-9DB2-B45809A3FCDF}")
// The list kind of the display shown; GL_Aucune when none is.
virtual TypeGenreListe GenreListeCourante() = 0;
// Whether a list display of that kind is shown.
virtual bool ListeAffichee(TypeGenreListe AGenre) = 0;
virtual void DonnerSelectionListe(TypeGenreListe AGenre, const std::vector<uint32_t>& ASelection) = 0;
virtual void ActualiserListe(TypeGenreListe AGenre) = 0;
virtual void ActualiserAffichageCourant() = 0;
// Whether the display of that work group, tab and name is the one shown.
virtual bool AffichageMontre(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) = 0;
virtual bool GroupeMontre(const QString& AGroupe) = 0;
virtual TypeDomaine DomaineAffiche() = 0;
virtual void SetDomaineAffiche(const TypeDomaine& ADomaine) = 0;
// The main window's choices of periods, after the displayed weeks changed.
virtual void ActualiserChoixPeriodes() = 0;
// Rebuilds every display while a wait window shows ATexteAttente.
virtual void ReconstruireAffichages(const QString& ATexteAttente) = 0;
// The description of a course (subject, teachers, classes).
virtual QString DescriptionCours(uint32_t ANumeroCours) = 0;
};

KVO_INTERFACE(IAffichageConseils, IInterface, "{D3356446-3F93-4BB5-90A8-74018800CCE7}")
// The councils module: marks a council extracted again; refreshes itself.
virtual void RemarquerConseil(uint32_t ANumeroConseil) = 0;
virtual void Actualiser() = 0;
// The councils planning.
virtual bool PlanningOuvert() = 0;
virtual void DonnerSelectionPlanning(const std::vector<uint32_t>& ASelection) = 0;
virtual void EditerConseil(uint32_t ANumeroConseil) = 0;
virtual void EffacerConseilPlanning() = 0;
virtual void ActualiserPlanning() = 0;
// The windows subscribed to the change of the displayed weeks, and the
// council session they show.
virtual bool FenetresAbonnees() = 0;
virtual uint32_t SessionCourante() = 0;
virtual void SignalerChangementDomaine() = 0;
}
;

// Nil when the display layer registered none.
inline IPtr<IMoteurAffichage> GetMoteurAffichage() { return ExtensionDe<IMoteurAffichage>(); }
inline IPtr<IAffichageConseils> GetAffichageConseils() { return ExtensionDe<IAffichageConseils>(); }
// GL_Aucune without display engine.
inline TypeGenreListe GenreListeCourante() {
  IPtr<IMoteurAffichage> m = GetMoteurAffichage();
  return m ? m->GenreListeCourante() : TypeGenreListe::GL_Aucune;
}

}  // namespace kvo
