#pragma once
// Sums of a teacher's activities outside teaching, read from the teacher's
// activity relations of the base given; and the lookups of activities and
// of teachers' activities in the current base.
#include <QString>
#include <cstdint>
#include <optional>

#include "core/objects/Duree.h"
#include "data/shared/Type_ChaineCourte.h"
#include "domain/calendar/ParcoursCourant.h"

namespace kvo {

class TBaseXiKVO;

// The activities of the establishment (Genre Etablissement); with
// ADepuisVUV only those taken from the national data (true) or only the
// others (false). A teacher with none answers a zero duration.
TypeDuree SommeAHE(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur,
                   std::optional<bool> ADepuisVUV = std::nullopt);
// The activities of the academy (Genre Academie): the teacher's discharge.
TypeDuree SommeDecharge(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);

// --- lookups of the current base (False, 0 or nothing without one); the
// walks give back the current articles they moved, the search leaves the
// activity table on what it found

// Positions the activity table on the activity of that code and label;
// whether exactly one has them.
bool ChercherAHEParCodeEtLibelle(const Type_ChaineCourte4& ACode, const Type_ChaineCourte10& ALibelle);
// The current activity's label is "INDET" and its code "ARA" or "ARE".
bool EstAHEIndeterminee();
// Write the code or the label of the current activity record (a search key).
void DefinirCodeAHE(const QString& ACode);
void DefinirLibelleAHE(const QString& ALibelle);
bool ExisteRelationProfAHE(uint32_t ANumeroAHE, uint32_t ANumeroProfesseur);
bool ExisteRelationProfCourantAHE(uint32_t ANumeroAHE);
// The teacher's relations by activity, the activity table positioned on
// each relation's activity.
bool ParcourirAHEDeProfesseur(uint32_t ANumeroProfesseur, const TVisiteurArticle& AVisiteur);
bool ParcourirAHEDeProfesseurCourant(const TVisiteurArticle& AVisiteur);
uint32_t NombreAHEDeProfesseur(uint32_t ANumeroProfesseur);
// Every relation of the activity, the teacher table positioned on its teacher.
bool ParcourirProfesseursDAHE(uint32_t ANumeroAHE, const TVisiteurArticle& AVisiteur);
bool ParcourirProfesseursDAHECourante(const TVisiteurArticle& AVisiteur);

}  // namespace kvo
