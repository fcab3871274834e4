#pragma once
// The rooms of the current base's lookups: the room a teacher receives
// families in during a meeting session, and the rooms of the national files
// by name. The walks give back the current articles they moved; the
// searches leave their table on what they found.
#include <QString>
#include <cstdint>

#include "data/shared/Type_ChaineCourte.h"
#include "domain/calendar/ParcoursCourant.h"

namespace kvo {

bool ExisteSalleProfDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre);
// The (teacher, session, room) relations of the room, the relation table
// positioned on each; whether the visitor stopped the walk.
bool ParcourirProfsDeSalle(uint32_t ANumeroSalle, const TVisiteurArticle& AVisiteur);
bool ParcourirProfsDeSalleCourante(const TVisiteurArticle& AVisiteur);
// The teacher's first room in the session by room number, else the room
// table's empty article.
uint32_t SalleDuProfesseurDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre);
// For the teacher and the session of a meeting (of the current one).
uint32_t SalleDuProfesseurDeRencontre(uint32_t ANumeroRencontre);
uint32_t SalleDuProfesseurDeRencontreCourante();
// The room's name; empty when the teacher has none in the session.
QString StrSalleDuProfesseurDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre);

// Positions the VUV room table on the room of that name; whether exactly
// one has it.
bool ChercherSalleVUVParNom(const Type_ChaineCourte15& ANom);
// The name of the current VUV room; empty without one.
QString StrNomSalleVUV();

}  // namespace kvo
