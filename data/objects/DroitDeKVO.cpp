#include "data/objects/DroitDeKVO.h"

#include <algorithm>

#include "app/base/ApplicationClientServeur.h"
#include "app/users/GestionBaseUtilisateurs.h"

namespace kvo {

namespace {

using C = TDroitDeKVO::TypeCondition;
constexpr C V = C::Vrai, F = C::Faux, NLS = C::NonLectureSeule, E = C::E, T = C::T, EouE = C::EouE, TouT = C::TouT;

// What each question asks, by column: see, create, modify, delete.
const TDroitDeKVO::TCondition cQuestions[93][4] = {
    /* DQ_SansDroit */ {{V}, {NLS}, {NLS}, {NLS}},
    /* DQ_NonGere */ {{F}, {F}, {F}, {F}},
    /* DQ_Matiere */ {{E, 1}, {E, 3}, {E, 4}, {E, 5}},
    /* DQ_MatiereVUV */ {{E, 1}, {E, 3}, {E, 4}, {E, 5}},
    /* DQ_ContrainteMatiere */ {{E, 2}, {E, 4}, {E, 4}, {E, 4}},
    /* DQ_PreRentree */ {{T, 46}, {T, 49}, {T, 50}, {T, 51}},
    /* DQ_UtilisateursServeur */ {{V}, {T, 130}, {T, 130}, {T, 130}},
    /* DQ_UtilisateursBase */ {{T, 165}, {T, 131}, {T, 131}, {T, 131}},
    /* DQ_Cours */ {{E, 78}, {E, 82}, {E, 83}, {E, 96}},
    /* DQ_Cours_Indispo */ {{E, 80}, {E, 82}, {E, 85}, {E, 96}},
    /* DQ_Cours_Place */ {{E, 78}, {E, 82}, {E, 87}, {E, 96}},
    /* DQ_Cours_Periode */ {{E, 78}, {E, 82}, {E, 90}, {E, 96}},
    /* DQ_Cours_Frequence */ {{E, 78}, {E, 82}, {E, 91}, {E, 96}},
    /* DQ_Cours_Duree */ {{E, 78}, {E, 82}, {E, 88}, {E, 96}},
    /* DQ_Cours_Precision */ {{E, 78}, {E, 82}, {E, 89}, {E, 96}},
    /* DQ_Cours_Caracteristique */ {{E, 78}, {E, 82}, {E, 84}, {E, 96}},
    /* DQ_Cours_Matiere */ {{E, 78}, {E, 82}, {E, 92}, {E, 96}},
    /* DQ_Cours_Classe */ {{E, 78}, {E, 82}, {E, 93}, {E, 96}},
    /* DQ_Cours_Prof */ {{E, 78}, {E, 82}, {E, 94}, {E, 96}},
    /* DQ_Cours_Salle */ {{E, 78}, {E, 82}, {E, 95}, {E, 96}},
    /* DQ_Conseil */ {{T, 31}, {T, 35}, {T, 36}, {T, 45}},
    /* DQ_Conseil_Session */ {{T, 31}, {T, 32}, {T, 33}, {T, 34}},
    /* DQ_Conseil_Place */ {{T, 31}, {T, 35}, {T, 44}, {T, 45}},
    /* DQ_Conseil_PrioriteCours */ {{T, 31}, {T, 35}, {T, 43}, {T, 45}},
    /* DQ_Conseil_CaractereObligatoire */ {{T, 31}, {T, 35}, {T, 41}, {T, 45}},
    /* DQ_Conseil_IndispoProfesseur */ {{T, 31}, {T, 35}, {T, 38}, {T, 45}},
    /* DQ_Conseil_IndispoParticipant */ {{T, 31}, {T, 35}, {T, 40}, {T, 45}},
    /* DQ_Rencontre */ {{T, 1}, {T, 11}, {T, 13}, {T, 29}},
    /* DQ_Rencontre_Session */ {{T, 1}, {T, 8}, {T, 9}, {T, 10}},
    /* DQ_Rencontre_IndispoProfesseur */ {{T, 3}, {T, 11}, {T, 15}, {T, 29}},
    /* DQ_Rencontre_IndispoParent */ {{T, 4}, {T, 11}, {T, 16}, {T, 29}},
    /* DQ_Rencontre_Place */ {{T, 1}, {T, 11}, {T, 19}, {T, 29}},
    /* DQ_Rencontre_Duree */ {{T, 1}, {T, 11}, {T, 19}, {T, 29}},
    /* DQ_Rencontre_Salle */ {{T, 1}, {T, 11}, {T, 14}, {T, 29}},
    /* DQ_Rencontre_Caracteristique */ {{T, 2}, {T, 11}, {T, 14}, {T, 29}},
    /* DQ_Rencontre_Desiderata */ {{TouT, 5, 6}, {T, 11}, {TouT, 17, 18}, {T, 29}},
    /* DQ_Rencontre_DesiderataParent */ {{T, 6}, {T, 11}, {T, 18}, {T, 29}},
    /* DQ_Rencontre_DesiderataProfesseur */ {{T, 5}, {T, 11}, {T, 17}, {T, 29}},
    /* DQ_Professeur */ {{E, 6}, {E, 29}, {E, 34}, {E, 46}},
    /* DQ_ProfesseurVUV */ {{E, 6}, {E, 29}, {E, 34}, {E, 46}},
    /* DQ_Professeurs_InfoProfessionnel */ {{E, 19}, {E, 29}, {E, 39}, {E, 46}},
    /* DQ_Professeurs_Identite */ {{E, 16}, {E, 29}, {E, 38}, {E, 46}},
    /* DQ_Professeurs_Contrainte */ {{E, 13}, {E, 30}, {E, 36}, {E, 46}},
    /* DQ_Professeurs_Indispo */ {{E, 10}, {E, 32}, {E, 37}, {E, 46}},
    /* DQ_Professeurs_Caracteristique */ {{E, 7}, {E, 29}, {E, 35}, {E, 46}},
    /* DQ_Professeurs_Statistique */ {{E, 23}, {E, 29}, {E, 34}, {E, 46}},
    /* DQ_Professeurs_Cours */ {{E, 26}, {E, 29}, {E, 34}, {E, 46}},
    /* DQ_Parametre */ {{E, 97}, {E, 110}, {E, 98}, {E, 113}},
    /* DQ_Parametre_Site */ {{E, 97}, {E, 112}, {E, 106}, {E, 115}},
    /* DQ_Parametre_Identite */ {{E, 97}, {E, 110}, {E, 99}, {E, 113}},
    /* DQ_Parametre_Horaire */ {{E, 97}, {E, 110}, {E, 102}, {E, 113}},
    /* DQ_Parametre_MiJournee */ {{E, 97}, {E, 110}, {E, 103}, {E, 113}},
    /* DQ_Parametre_AnneeScolaire */ {{E, 97}, {E, 110}, {E, 100}, {E, 113}},
    /* DQ_Parametre_Periode */ {{E, 97}, {E, 111}, {E, 101}, {E, 114}},
    /* DQ_Parametre_DemiPension */ {{E, 97}, {E, 110}, {E, 104}, {E, 113}},
    /* DQ_Parametre_Recreation */ {{E, 97}, {E, 110}, {E, 105}, {E, 113}},
    /* DQ_Parametre_SauvegardeArchivage */ {{E, 97}, {E, 110}, {E, 107}, {E, 113}},
    /* DQ_Parametre_CourrierArchivage */ {{E, 97}, {E, 110}, {E, 108}, {E, 113}},
    /* DQ_Parametre_TraitementsAuto */ {{E, 97}, {E, 110}, {E, 109}, {E, 113}},
    /* DQ_Pole */ {{E, 97}, {E, 110}, {E, 98}, {E, 113}},
    /* DQ_Salle */ {{E, 68}, {E, 72}, {E, 73}, {E, 77}},
    /* DQ_Salle_Indispo */ {{E, 70}, {E, 72}, {E, 75}, {E, 77}},
    /* DQ_Salle_Contrainte */ {{E, 71}, {E, 72}, {E, 76}, {E, 77}},
    /* DQ_Salle_Caracteristique */ {{E, 69}, {E, 72}, {E, 74}, {E, 77}},
    /* DQ_GroupeSalle */ {{E, 139}, {E, 140}, {E, 141}, {E, 142}},
    /* DQ_Eleve */ {{E, 59}, {E, 62}, {E, 63}, {E, 67}},
    /* DQ_Eleve_Scolarite */ {{E, 60}, {E, 62}, {E, 64}, {E, 67}},
    /* DQ_Eleve_ScolariteAnneeEnCours */ {{E, 61}, {E, 62}, {E, 65}, {E, 67}},
    /* DQ_Eleve_Identite */ {{E, 61}, {E, 62}, {E, 65}, {E, 67}},
    /* DQ_Eleve_Affectation */ {{E, 59}, {E, 62}, {E, 66}, {E, 67}},
    /* DQ_Responsable */ {{E, 128}, {E, 130}, {E, 131}, {E, 133}},
    /* DQ_Responsable_Identite */ {{E, 129}, {E, 130}, {E, 132}, {E, 133}},
    /* DQ_Personnel */ {{E, 134}, {E, 136}, {E, 137}, {E, 138}},
    /* DQ_Personnel_Identite */ {{E, 135}, {E, 136}, {E, 137}, {E, 138}},
    /* DQ_Classe */ {{E, 47}, {E, 53}, {E, 54}, {E, 58}},
    /* DQ_Classe_Indispo */ {{E, 49}, {E, 53}, {E, 57}, {E, 58}},
    /* DQ_Classe_Contrainte */ {{E, 50}, {E, 53}, {E, 56}, {E, 58}},
    /* DQ_Classe_Caracteristique */ {{E, 48}, {E, 53}, {E, 55}, {E, 58}},
    /* DQ_Login */ {{T, 132}, {T, 131}, {T, 131}, {T, 131}},
    /* DQ_MDP */ {{T, 135}, {T, 131}, {T, 131}, {T, 131}},
    /* DQ_AffectionProfilProfesseur */ {{T, 138}, {T, 131}, {T, 131}, {T, 131}},
    /* DQ_Absence */ {{E, 116}, {E, 120}, {E, 121}, {E, 123}},
    /* DQ_Absence_Motif */ {{E, 117}, {E, 120}, {E, 121}, {E, 123}},
    /* DQ_Absence_Classe */ {{T, 93}, {T, 85}, {T, 85}, {T, 85}},
    /* DQ_Absence_Professeur */ {{T, 90}, {T, 84}, {T, 84}, {T, 84}},
    /* DQ_Remplacement_Professeur */ {{T, 90}, {T, 86}, {T, 86}, {T, 86}},
    /* DQ_Semaine_Salle_Cours */ {{T, 89}, {T, 88}, {T, 87}, {T, 88}},
    /* DQ_Semaine_Classe_Cours */ {{T, 89}, {T, 88}, {T, 87}, {T, 88}},
    /* DQ_Semaine_Professeur_Cours */ {{T, 96}, {T, 88}, {T, 87}, {T, 88}},
    /* DQ_CourrierEnvoye */ {{T, 64}, {T, 55}, {T, 60}, {T, 61}},
    /* DQ_CourrierType */ {{T, 63}, {T, 52}, {T, 53}, {T, 54}},
    /* DQ_SMSEnvoye */ {{T, 159}, {T, 150}, {T, 155}, {T, 156}},
    /* DQ_SMSType */ {{T, 158}, {T, 147}, {T, 148}, {T, 149}},
};

// A teacher's own record and his teaching team: see (own), see (team),
// create, modify, delete (own). No entry: the general question decides.
const TDroitDeKVO::TCondition cProfesseurs[93][5] = {
    /* DQ_SansDroit */ {},
    /* DQ_NonGere */ {},
    /* DQ_Matiere */ {},
    /* DQ_MatiereVUV */ {},
    /* DQ_ContrainteMatiere */ {},
    /* DQ_PreRentree */ {},
    /* DQ_UtilisateursServeur */ {},
    /* DQ_UtilisateursBase */ {},
    /* DQ_Cours */ {},
    /* DQ_Cours_Indispo */ {},
    /* DQ_Cours_Place */ {},
    /* DQ_Cours_Periode */ {},
    /* DQ_Cours_Frequence */ {},
    /* DQ_Cours_Duree */ {},
    /* DQ_Cours_Precision */ {},
    /* DQ_Cours_Caracteristique */ {},
    /* DQ_Cours_Matiere */ {},
    /* DQ_Cours_Classe */ {},
    /* DQ_Cours_Prof */ {},
    /* DQ_Cours_Salle */ {},
    /* DQ_Conseil */ {},
    /* DQ_Conseil_Session */ {},
    /* DQ_Conseil_Place */ {},
    /* DQ_Conseil_PrioriteCours */ {},
    /* DQ_Conseil_CaractereObligatoire */ {},
    /* DQ_Conseil_IndispoProfesseur */ {},
    /* DQ_Conseil_IndispoParticipant */ {},
    /* DQ_Rencontre */ {{T, 7}, {}, {T, 12}, {T, 20}, {T, 30}},
    /* DQ_Rencontre_Session */ {{T, 7}, {}, {}, {}, {}},
    /* DQ_Rencontre_IndispoProfesseur */ {{T, 7}, {}, {T, 12}, {T, 22}, {T, 30}},
    /* DQ_Rencontre_IndispoParent */ {{T, 7}, {}, {T, 12}, {T, 24}, {T, 30}},
    /* DQ_Rencontre_Place */ {{T, 7}, {}, {T, 12}, {T, 26}, {T, 30}},
    /* DQ_Rencontre_Duree */ {{T, 7}, {}, {T, 12}, {T, 27}, {T, 30}},
    /* DQ_Rencontre_Salle */ {{T, 7}, {}, {T, 12}, {T, 28}, {T, 30}},
    /* DQ_Rencontre_Caracteristique */ {{T, 7}, {}, {T, 12}, {T, 21}, {T, 30}},
    /* DQ_Rencontre_Desiderata */ {{T, 7}, {}, {T, 12}, {TouT, 23, 25}, {T, 30}},
    /* DQ_Rencontre_DesiderataParent */ {{T, 7}, {}, {T, 12}, {T, 25}, {T, 30}},
    /* DQ_Rencontre_DesiderataProfesseur */ {{T, 7}, {}, {T, 12}, {T, 23}, {T, 30}},
    /* DQ_Professeur */ {},
    /* DQ_ProfesseurVUV */ {},
    /* DQ_Professeurs_InfoProfessionnel */ {{E, 20}, {E, 21}, {}, {E, 45}, {}},
    /* DQ_Professeurs_Identite */ {{E, 17}, {E, 18}, {}, {E, 44}, {}},
    /* DQ_Professeurs_Contrainte */ {{E, 14}, {E, 15}, {E, 31}, {E, 42}, {}},
    /* DQ_Professeurs_Indispo */ {{E, 11}, {E, 12}, {E, 33}, {E, 43}, {}},
    /* DQ_Professeurs_Caracteristique */ {{E, 8}, {E, 9}, {}, {E, 41}, {}},
    /* DQ_Professeurs_Statistique */ {{E, 24}, {E, 25}, {}, {}, {}},
    /* DQ_Professeurs_Cours */ {{E, 27}, {E, 28}, {}, {}, {}},
    /* DQ_Parametre */ {},
    /* DQ_Parametre_Site */ {},
    /* DQ_Parametre_Identite */ {},
    /* DQ_Parametre_Horaire */ {},
    /* DQ_Parametre_MiJournee */ {},
    /* DQ_Parametre_AnneeScolaire */ {},
    /* DQ_Parametre_Periode */ {},
    /* DQ_Parametre_DemiPension */ {},
    /* DQ_Parametre_Recreation */ {},
    /* DQ_Parametre_SauvegardeArchivage */ {},
    /* DQ_Parametre_CourrierArchivage */ {},
    /* DQ_Parametre_TraitementsAuto */ {},
    /* DQ_Pole */ {},
    /* DQ_Salle */ {},
    /* DQ_Salle_Indispo */ {},
    /* DQ_Salle_Contrainte */ {},
    /* DQ_Salle_Caracteristique */ {},
    /* DQ_GroupeSalle */ {},
    /* DQ_Eleve */ {},
    /* DQ_Eleve_Scolarite */ {},
    /* DQ_Eleve_ScolariteAnneeEnCours */ {},
    /* DQ_Eleve_Identite */ {},
    /* DQ_Eleve_Affectation */ {},
    /* DQ_Responsable */ {},
    /* DQ_Responsable_Identite */ {},
    /* DQ_Personnel */ {},
    /* DQ_Personnel_Identite */ {},
    /* DQ_Classe */ {},
    /* DQ_Classe_Indispo */ {},
    /* DQ_Classe_Contrainte */ {},
    /* DQ_Classe_Caracteristique */ {},
    /* DQ_Login */ {{T, 133}, {}, {}, {T, 134}, {}},
    /* DQ_MDP */ {{T, 136}, {}, {}, {T, 137}, {}},
    /* DQ_AffectionProfilProfesseur */ {{T, 139}, {}, {}, {}, {}},
    /* DQ_Absence */ {},
    /* DQ_Absence_Motif */ {{E, 118}, {E, 119}, {}, {}, {}},
    /* DQ_Absence_Classe */ {},
    /* DQ_Absence_Professeur */ {{T, 91}, {T, 92}, {}, {}, {}},
    /* DQ_Remplacement_Professeur */ {{T, 91}, {T, 92}, {}, {}, {}},
    /* DQ_Semaine_Salle_Cours */ {},
    /* DQ_Semaine_Classe_Cours */ {},
    /* DQ_Semaine_Professeur_Cours */ {{T, 97}, {T, 98}, {}, {}, {}},
    /* DQ_CourrierEnvoye */ {},
    /* DQ_CourrierType */ {},
    /* DQ_SMSEnvoye */ {},
    /* DQ_SMSType */ {},
};

// The feature numbers callers ask about.
enum class TypeConditionFonctionnalite : uint8_t {
  T,
  E,
  NonLectureSeule,
  Vrai,
  TouTouT,                   // any of T N1, T N2, T N3
  TetTetE,                   // T N1 and T N2 and E N3
  SansProfesseurEtT,         // no teacher number and T N1
  TouModifierPlaceRencontre  // T N1, or modifying the meeting places of one's own record
};
struct TConditionFonctionnalite {
  TypeConditionFonctionnalite Genre;
  uint8_t N1 = 0, N2 = 0, N3 = 0;
};

const TConditionFonctionnalite cFonctionnalites[97] = {
#define F TypeConditionFonctionnalite
    /* 0 */ {F::T, 126},
    /* 1 */ {F::T, 117},
    /* 2 */ {F::T, 118},
    /* 3 */ {F::T, 119},
    /* 4 */ {F::T, 120},
    /* 5 */ {F::NonLectureSeule},
    /* 6 */ {F::T, 121},
    /* 7 */ {F::T, 122},
    /* 8 */ {F::T, 123},
    /* 9 */ {F::T, 123},
    /* 10 */ {F::T, 124},
    /* 11 */ {F::T, 125},
    /* 12 */ {F::NonLectureSeule},
    /* 13 */ {F::T, 127},
    /* 14 */ {F::T, 128},
    /* 15 */ {F::T, 130},
    /* 16 */ {F::T, 131},
    /* 17 */ {F::T, 140},
    /* 18 */ {F::T, 145},
    /* 19 */ {F::T, 134},
    /* 20 */ {F::T, 137},
    /* 21 */ {F::T, 141},
    /* 22 */ {F::T, 129},
    /* 23 */ {F::NonLectureSeule},
    /* 24 */ {F::T, 73},
    /* 25 */ {F::T, 76},
    /* 26 */ {F::T, 69},
    /* 27 */ {F::T, 74},
    /* 28 */ {F::T, 77},
    /* 29 */ {F::T, 70},
    /* 30 */ {F::T, 71},
    /* 31 */ {F::T, 72},
    /* 32 */ {F::T, 79},
    /* 33 */ {F::T, 68},
    /* 34 */ {F::E, 87},
    /* 35 */ {F::TouModifierPlaceRencontre, 19},
    /* 36 */ {F::T, 44},
    /* 37 */ {F::E, 87},
    /* 38 */ {F::TouModifierPlaceRencontre, 19},
    /* 39 */ {F::T, 44},
    /* 40 */ {F::T, 142},
    /* 41 */ {F::T, 143},
    /* 42 */ {F::T, 144},
    /* 43 */ {F::T, 144},
    /* 44 */ {F::E, 4},
    /* 45 */ {F::T, 87},
    /* 46 */ {F::T, 84},
    /* 47 */ {F::T, 86},
    /* 48 */ {F::T, 85},
    /* 49 */ {F::T, 88},
    /* 50 */ {F::TetTetE, 87, 94, 98},
    /* 51 */ {F::T, 94},
    /* 52 */ {F::TouTouT, 151, 152, 154},
    /* 53 */ {F::T, 151},
    /* 54 */ {F::T, 154},
    /* 55 */ {F::T, 152},
    /* 56 */ {F::TouTouT, 56, 57, 59},
    /* 57 */ {F::T, 56},
    /* 58 */ {F::T, 59},
    /* 59 */ {F::T, 57},
    /* 60 */ {F::T, 161},
    /* 61 */ {F::T, 46},
    /* 62 */ {F::T, 89},
    /* 63 */ {F::SansProfesseurEtT, 176},
    /* 64 */ {F::T, 163},
    /* 65 */ {F::T, 162},
    /* 66 */ {F::T, 164},
    /* 67 */ {F::T, 100},
    /* 68 */ {F::T, 166},
    /* 69 */ {F::T, 47},
    /* 70 */ {F::T, 48},
    /* 71 */ {F::E, 51},
    /* 72 */ {F::E, 52},
    /* 73 */ {F::E, 22},
    /* 74 */ {F::T, 80},
    /* 75 */ {F::T, 165},
    /* 76 */ {F::T, 102},
    /* 77 */ {F::T, 103},
    /* 78 */ {F::T, 104},
    /* 79 */ {F::T, 116},
    /* 80 */ {F::T, 114},
    /* 81 */ {F::T, 115},
    /* 82 */ {F::T, 105},
    /* 83 */ {F::T, 106},
    /* 84 */ {F::T, 107},
    /* 85 */ {F::T, 108},
    /* 86 */ {F::T, 109},
    /* 87 */ {F::T, 110},
    /* 88 */ {F::T, 111},
    /* 89 */ {F::T, 112},
    /* 90 */ {F::T, 99},
    /* 91 */ {F::T, 95},
    /* 92 */ {F::T, 160},
    /* 93 */ {F::T, 81},
    /* 94 */ {F::T, 167},
    /* 95 */ {F::T, 146},
    /* 96 */ {F::Vrai},
#undef F
};

}  // namespace

const TDroitDeKVO::TCondition (&TDroitDeKVO::TableQuestions())[93][4] { return cQuestions; }
const TDroitDeKVO::TCondition (&TDroitDeKVO::TableProfesseurs())[93][5] { return cProfesseurs; }

void TDroitDeKVO::Reinitialiser() {
  ViderDroits(FDroits);
  FSatutConnexion = TypeStatutConnection::NonAutorise;
  EncoderLoginCrypte(FLogin, QString());
  FNumeroProfesseur = 0;
  FEquipePedagogique.clear();
}

void TDroitDeKVO::AffecterDroits(TypeStatutConnection AStatutConnexion, const TypeDroitsFonctionnelsKVO& ADroits,
                                 const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                                 const std::vector<uint32_t>& AEquipePedagogique) {
  FSatutConnexion = AStatutConnexion;
  FDroits = ADroits;
  FLogin = ALogin;
  FNumeroProfesseur = ANumeroProfesseur;
  FEquipePedagogique.clear();
  if (ANumeroProfesseur != 0 && !AEquipePedagogique.empty()) {
    FEquipePedagogique = AEquipePedagogique;
    std::sort(FEquipePedagogique.begin(), FEquipePedagogique.end());
    FEquipePedagogique.erase(std::unique(FEquipePedagogique.begin(), FEquipePedagogique.end()),
                             FEquipePedagogique.end());
  }
}

bool TDroitDeKVO::EstEnConsultation() {
  return FSatutConnexion != TypeStatutConnection::AutoriseModif &&
         FSatutConnexion != TypeStatutConnection::AutoriseModifRestreinte;
}

bool TDroitDeKVO::Evaluer(const TCondition& ACondition) {
  const TypeDroitsGroupeUtilisateurs& e = FDroits.FDFElementaires;
  const TypeDroitsGroupeUtilisateurs& t = FDroits.FDFTransversaux;
  switch (ACondition.Genre) {
    case C::Aucune:
    case C::Faux: return false;
    case C::Vrai: return true;
    case C::NonLectureSeule: return !EstEnConsultation();
    case C::E: return e.Contient(ACondition.N1);
    case C::T: return t.Contient(ACondition.N1);
    case C::EouE: return e.Contient(ACondition.N1) || e.Contient(ACondition.N2);
    case C::TouT: return t.Contient(ACondition.N1) || t.Contient(ACondition.N2);
  }
  return false;
}

bool TDroitDeKVO::General(TypeDroitQuoi ADroitQuoi, TypeColonne AColonne) {
  const auto q = uint8_t(ADroitQuoi);
  if (q >= 93) return false;
  return Evaluer(cQuestions[q][AColonne]);
}

bool TDroitDeKVO::DansEquipe(uint32_t AProfesseur) const {
  return std::binary_search(FEquipePedagogique.begin(), FEquipePedagogique.end(), AProfesseur);
}

bool TDroitDeKVO::Professeur(TypeDroitQuoi ADroitQuoi, TypeColonne AColonne, uint32_t AProfesseur) {
  const auto q = uint8_t(ADroitQuoi);
  if (q >= 93) return false;
  if (AProfesseur == 0 || FNumeroProfesseur == 0) return General(ADroitQuoi, AColonne);
  const TCondition* ligne = cProfesseurs[q];
  const TCondition* entree = nullptr;
  if (AProfesseur == FNumeroProfesseur) {
    static constexpr TypeColonneProfesseur propre[] = {cVoirPropre, cCreerPropre, cModifierPropre, cSupprimerPropre};
    entree = &ligne[propre[AColonne]];
  } else if (AColonne == cVoir && DansEquipe(AProfesseur)) {
    entree = &ligne[cVoirEquipe];
  }
  if (entree && entree->Genre != C::Aucune) return Evaluer(*entree);
  return General(ADroitQuoi, AColonne);
}

bool TDroitDeKVO::PeutVoir(TypeDroitQuoi ADroitQuoi) { return General(ADroitQuoi, cVoir); }
bool TDroitDeKVO::PeutCreer(TypeDroitQuoi ADroitQuoi) { return General(ADroitQuoi, cCreer); }
bool TDroitDeKVO::PeutModifier(TypeDroitQuoi ADroitQuoi) { return General(ADroitQuoi, cModifier); }
bool TDroitDeKVO::PeutSupprimer(TypeDroitQuoi ADroitQuoi) { return General(ADroitQuoi, cSupprimer); }

bool TDroitDeKVO::PeutGerer(TypeDroitQuoi ADroitQuoi) {
  using enum TypeDroitQuoi;
  switch (ADroitQuoi) {
    case DQ_SansDroit: return !EstEnConsultation();
    case DQ_NonGere: return false;
    case DQ_UtilisateursServeur: return FDroits.FDFTransversaux.Contient(130);
    case DQ_UtilisateursBase: return FDroits.FDFTransversaux.Contient(131);
    default: return PeutCreer(ADroitQuoi) || PeutModifier(ADroitQuoi) || PeutSupprimer(ADroitQuoi);
  }
}

bool TDroitDeKVO::PeutVoirProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  return Professeur(ADroitQuoi, cVoir, AProfesseur);
}
bool TDroitDeKVO::PeutCreerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  return Professeur(ADroitQuoi, cCreer, AProfesseur);
}
bool TDroitDeKVO::PeutModifierProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  return Professeur(ADroitQuoi, cModifier, AProfesseur);
}
bool TDroitDeKVO::PeutSupprimerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  return Professeur(ADroitQuoi, cSupprimer, AProfesseur);
}
bool TDroitDeKVO::PeutGererProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  return PeutCreerProfesseur(ADroitQuoi, AProfesseur) || PeutModifierProfesseur(ADroitQuoi, AProfesseur) ||
         PeutSupprimerProfesseur(ADroitQuoi, AProfesseur);
}

bool TDroitDeKVO::AccesFonctionnalite(uint8_t AFonctionnalite) {
  if (AFonctionnalite >= 97) return false;
  const TConditionFonctionnalite& c = cFonctionnalites[AFonctionnalite];
  const TypeDroitsGroupeUtilisateurs& e = FDroits.FDFElementaires;
  const TypeDroitsGroupeUtilisateurs& t = FDroits.FDFTransversaux;
  using G = TypeConditionFonctionnalite;
  switch (c.Genre) {
    case G::T: return t.Contient(c.N1);
    case G::E: return e.Contient(c.N1);
    case G::NonLectureSeule: return !EstEnConsultation();
    case G::Vrai: return true;
    case G::TouTouT: return t.Contient(c.N1) || t.Contient(c.N2) || t.Contient(c.N3);
    case G::TetTetE: return t.Contient(c.N1) && t.Contient(c.N2) && e.Contient(c.N3);
    case G::SansProfesseurEtT: return FNumeroProfesseur == 0 && t.Contient(c.N1);
    case G::TouModifierPlaceRencontre:
      return t.Contient(c.N1) || PeutModifierProfesseur(TypeDroitQuoi::DQ_Rencontre_Place, FNumeroProfesseur);
  }
  return false;
}

// The general question (AGeneral) or the teacher variant for AProfesseur;
// False for an action outside the enumeration.
bool TDroitDeKVO::Pour(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur, bool AGeneral) {
  using enum TypeDroitDe;
  switch (ADroitDe) {
    case DE_Voir: return AGeneral ? PeutVoir(ADroitQuoi) : PeutVoirProfesseur(ADroitQuoi, AProfesseur);
    case DE_Modifier: return AGeneral ? PeutModifier(ADroitQuoi) : PeutModifierProfesseur(ADroitQuoi, AProfesseur);
    case DE_Creer: return AGeneral ? PeutCreer(ADroitQuoi) : PeutCreerProfesseur(ADroitQuoi, AProfesseur);
    case DE_Supprimer:
      return AGeneral ? PeutSupprimer(ADroitQuoi) : PeutSupprimerProfesseur(ADroitQuoi, AProfesseur);
    case DE_Gerer: return AGeneral ? PeutGerer(ADroitQuoi) : PeutGererProfesseur(ADroitQuoi, AProfesseur);
  }
  return false;
}

bool TDroitDeKVO::ADroit(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) {
  // An unknown action grants nothing.
  return Pour(ADroitDe, ADroitQuoi, AProfesseur, false);
}

bool TDroitDeKVO::ADroitQuelquePart(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi) {
  if (Pour(ADroitDe, ADroitQuoi, 0, true)) return true;
  if (Pour(ADroitDe, ADroitQuoi, FNumeroProfesseur, false)) return true;
  return !FEquipePedagogique.empty() && Pour(ADroitDe, ADroitQuoi, FEquipePedagogique.front(), false);
}

bool TDroitDeKVO::SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) {
  ANbSemainesAvant = FDroits.FNbSemainesAvant;
  ANbSemainesApres = FDroits.FNbSemainesApres;
  return !FDroits.FDFTransversaux.Contient(94);
}

bool TDroitDeKVO::EstSuperUtilisateur() {
  QString login = DecoderLoginCrypte(FLogin);
  const bool r = login == LoginSuperUtilisateur();
  EffacerTexte(login);
  return r;
}

void TDroitDeKVO::ProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs, const TypeDroitsQuoi& ADroitsQuoi,
                                      std::vector<uint32_t>& AResultat) {
  AResultat.clear();
  for (uint32_t p : AProfesseurs) {
    for (int v = 0; v <= 95; ++v) {
      const auto q = static_cast<TypeDroitQuoi>(v);
      if (ADroitsQuoi.Contient(q) && PeutVoirProfesseur(q, p)) {
        AResultat.push_back(p);
        break;
      }
    }
  }
  std::sort(AResultat.begin(), AResultat.end());
  AResultat.erase(std::unique(AResultat.begin(), AResultat.end()), AResultat.end());
}

// ------------------------------------------------------------------ login

void PreparerDroitsConnexion(TypeDroitsFonctionnelsKVO& ADroits, TypeStatutConnection AStatut,
                             const TypeFonctionnalitesConsult& AFonctionnalites, bool ARetirerDroit146,
                             bool AModeExclusif) {
  if (AStatut == TypeStatutConnection::AutoriseConsult) {
    NormaliserDroits(ADroits, TypeGenreAutorisation::GA_Consult);
    RestreindreSelonFonctionnalitesConsult(ADroits, AFonctionnalites);
    if (ARetirerDroit146) RetirerDroit146(ADroits);
  } else if (AModeExclusif) {
    RestreindreSelonModeExclusif(ADroits);
  }
}

void AffecterDroitsUtilisateurLogue(TypeStatutConnection AStatut, TypeDroitsFonctionnelsKVO ADroitsProfil,
                                    const TypeFonctionnalitesConsult& AFonctionnalites, bool AModeExclusif,
                                    const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                                    const std::vector<uint32_t>& AEquipePedagogique) {
  IPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
  const bool retirer146 = gestion && gestion->EstEnModeMonoProfil();
  PreparerDroitsConnexion(ADroitsProfil, AStatut, AFonctionnalites, retirer146, AModeExclusif);
  if (IPtr<IDroitDeKVO> droit = GetDroitDeKVO())
    droit->AffecterDroits(AStatut, ADroitsProfil, ALogin, ANumeroProfesseur, AEquipePedagogique);
}

// ------------------------------------------------------------------ module

void InitialiserModule_DroitDeKVO() {
  TFabriquesApplication::DroitDeKVO() = [] {
    return IPtr<IInterface>(static_cast<IDroitDeKVO*>(Create<TDroitDeKVO>()));
  };
}

void FinaliserModule_DroitDeKVO() { TFabriquesApplication::DroitDeKVO() = nullptr; }

}  // namespace kvo
