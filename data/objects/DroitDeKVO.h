#pragma once
// The rights object: every screen and service asks it whether the connected
// user may see, create, modify, delete or manage a kind of data, possibly for
// a given teacher. It maps each question (a TypeDroitQuoi and an action) to
// one right number of the user's functional rights; the logged-in user fills
// it after each login. One instance is registered for the program's life
// under IDroitDeKVO (the application registers what TFabriquesApplication
// makes; this unit's module sets the maker).
//
//   IPtr<IDroitDeKVO> d = GetDroitDeKVO();
//   if (d && d->PeutModifierProfesseur(TypeDroitQuoi::DQ_Professeurs_Indispo, numero)) ...
#include <cstdint>
#include <vector>

#include "core/containers/LoginCrypte.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "data/objects/Type_DroitsFonctionnelsKVO.h"

namespace kvo {

KVO_ENUM(TypeStatutConnection, uint8_t, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif,
         DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique)

KVO_ENUM(TypeDroitQuoi, uint8_t, DQ_SansDroit, DQ_NonGere, DQ_Matiere, DQ_MatiereVUV, DQ_ContrainteMatiere,
         DQ_PreRentree, DQ_UtilisateursServeur, DQ_UtilisateursBase, DQ_Cours, DQ_Cours_Indispo, DQ_Cours_Place,
         DQ_Cours_Periode, DQ_Cours_Frequence, DQ_Cours_Duree, DQ_Cours_Precision, DQ_Cours_Caracteristique,
         DQ_Cours_Matiere, DQ_Cours_Classe, DQ_Cours_Prof, DQ_Cours_Salle, DQ_Conseil, DQ_Conseil_Session,
         DQ_Conseil_Place, DQ_Conseil_PrioriteCours, DQ_Conseil_CaractereObligatoire, DQ_Conseil_IndispoProfesseur,
         DQ_Conseil_IndispoParticipant, DQ_Rencontre, DQ_Rencontre_Session, DQ_Rencontre_IndispoProfesseur,
         DQ_Rencontre_IndispoParent, DQ_Rencontre_Place, DQ_Rencontre_Duree, DQ_Rencontre_Salle,
         DQ_Rencontre_Caracteristique, DQ_Rencontre_Desiderata, DQ_Rencontre_DesiderataParent,
         DQ_Rencontre_DesiderataProfesseur, DQ_Professeur, DQ_ProfesseurVUV, DQ_Professeurs_InfoProfessionnel,
         DQ_Professeurs_Identite, DQ_Professeurs_Contrainte, DQ_Professeurs_Indispo, DQ_Professeurs_Caracteristique,
         DQ_Professeurs_Statistique, DQ_Professeurs_Cours, DQ_Parametre, DQ_Parametre_Site, DQ_Parametre_Identite,
         DQ_Parametre_Horaire, DQ_Parametre_MiJournee, DQ_Parametre_AnneeScolaire, DQ_Parametre_Periode,
         DQ_Parametre_DemiPension, DQ_Parametre_Recreation, DQ_Parametre_SauvegardeArchivage,
         DQ_Parametre_CourrierArchivage, DQ_Parametre_TraitementsAuto, DQ_Pole, DQ_Salle, DQ_Salle_Indispo,
         DQ_Salle_Contrainte, DQ_Salle_Caracteristique, DQ_GroupeSalle, DQ_Eleve, DQ_Eleve_Scolarite,
         DQ_Eleve_ScolariteAnneeEnCours, DQ_Eleve_Identite, DQ_Eleve_Affectation, DQ_Responsable,
         DQ_Responsable_Identite, DQ_Personnel, DQ_Personnel_Identite, DQ_Classe, DQ_Classe_Indispo,
         DQ_Classe_Contrainte, DQ_Classe_Caracteristique, DQ_Login, DQ_MDP, DQ_AffectionProfilProfesseur,
         DQ_Absence, DQ_Absence_Motif, DQ_Absence_Classe, DQ_Absence_Professeur, DQ_Remplacement_Professeur,
         DQ_Semaine_Salle_Cours, DQ_Semaine_Classe_Cours, DQ_Semaine_Professeur_Cours, DQ_CourrierEnvoye,
         DQ_CourrierType, DQ_SMSEnvoye, DQ_SMSType)
static_assert(EnumTraits<TypeDroitQuoi>::Count == 93);

// A set of questions travels in 12 bytes (bit v of 96 bits for value v).
using TypeDroitsQuoi = TSet<TypeDroitQuoi, 0, 95>;
static_assert(sizeof(TypeDroitsQuoi) == 12);

KVO_ENUM(TypeDroitDe, uint8_t, DE_Voir, DE_Modifier, DE_Creer, DE_Supprimer, DE_Gerer)

KVO_INTERFACE(IDroitDeKVO, IInterface, "{251B20F4-9C5E-4A1D-BF81-585D2BFD95F0}")
  // Replaces the status, rights, login and teacher number; the teaching team
  // is kept only for a teacher (ANumeroProfesseur not 0).
  virtual void AffecterDroits(TypeStatutConnection AStatutConnexion, const TypeDroitsFonctionnelsKVO& ADroits,
                              const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                              const std::vector<uint32_t>& AEquipePedagogique) = 0;
  virtual bool PeutVoir(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool PeutVoirProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool PeutCreer(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool PeutCreerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool PeutModifier(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool PeutModifierProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool PeutSupprimer(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool PeutSupprimerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool PeutGerer(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool PeutGererProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  // Feature numbers 0..96 fixed by the callers; any other answers False.
  virtual bool AccesFonctionnalite(uint8_t AFonctionnalite) = 0;
  virtual bool ADroit(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool ADroitQuelquePart(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi) = 0;
  // The record's week counts; True when they limit the user (no T 94).
  virtual bool SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) = 0;
  virtual bool EstEnLectureSeule(TypeDroitQuoi ADroitQuoi) = 0;
  virtual bool EstEnLectureSeuleProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) = 0;
  virtual bool EstEnConsultation() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual uint32_t GetNumeroProfesseur() = 0;
  // The teachers of AProfesseurs that some question of ADroitsQuoi lets the
  // user see, each once, ascending.
  virtual void ProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs, const TypeDroitsQuoi& ADroitsQuoi,
                                   std::vector<uint32_t>& AResultat) = 0;
};

inline IPtr<IDroitDeKVO> GetDroitDeKVO() { return ExtensionDe<IDroitDeKVO>(); }

class TDroitDeKVO : public TObjetInterfacable, public IDroitDeKVO {
  KVO_CLASS(TDroitDeKVO, TObjetInterfacable)
  KVO_IMPLEMENTS(IDroitDeKVO)

 public:
  TDroitDeKVO() : TObjetInterfacable(true) { Reinitialiser(); }
  // No rights, week counts 0, NonAutorise, the empty login, no teacher.
  void Reinitialiser();

  void AffecterDroits(TypeStatutConnection AStatutConnexion, const TypeDroitsFonctionnelsKVO& ADroits,
                      const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                      const std::vector<uint32_t>& AEquipePedagogique) override;
  bool PeutVoir(TypeDroitQuoi ADroitQuoi) override;
  bool PeutVoirProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool PeutCreer(TypeDroitQuoi ADroitQuoi) override;
  bool PeutCreerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool PeutModifier(TypeDroitQuoi ADroitQuoi) override;
  bool PeutModifierProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool PeutSupprimer(TypeDroitQuoi ADroitQuoi) override;
  bool PeutSupprimerProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool PeutGerer(TypeDroitQuoi ADroitQuoi) override;
  bool PeutGererProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool AccesFonctionnalite(uint8_t AFonctionnalite) override;
  bool ADroit(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override;
  bool ADroitQuelquePart(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi) override;
  bool SemainesLimitees(uint32_t& ANbSemainesAvant, uint32_t& ANbSemainesApres) override;
  bool EstEnLectureSeule(TypeDroitQuoi ADroitQuoi) override { return !PeutModifier(ADroitQuoi); }
  bool EstEnLectureSeuleProfesseur(TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur) override {
    return !PeutModifierProfesseur(ADroitQuoi, AProfesseur);
  }
  bool EstEnConsultation() override;
  bool EstSuperUtilisateur() override;
  uint32_t GetNumeroProfesseur() override { return FNumeroProfesseur; }
  void ProfesseursVisibles(const std::vector<uint32_t>& AProfesseurs, const TypeDroitsQuoi& ADroitsQuoi,
                           std::vector<uint32_t>& AResultat) override;

  const TypeDroitsFonctionnelsKVO& Droits() const { return FDroits; }
  const std::vector<uint32_t>& EquipePedagogique() const { return FEquipePedagogique; }

  // One condition of the constant tables: a right, a pair of rights, or a
  // fixed answer.
  enum class TypeCondition : uint8_t {
    Aucune,          // no entry: the general question decides
    Vrai,
    Faux,
    NonLectureSeule,
    E,               // elementary N1
    T,               // transversal N1
    EouE,            // E N1 or E N2
    TouT,            // T N1 or T N2
  };
  struct TCondition {
    TypeCondition Genre = TypeCondition::Aucune;
    uint8_t N1 = 0;
    uint8_t N2 = 0;
  };
  // Columns of the question table.
  enum TypeColonne : uint8_t { cVoir, cCreer, cModifier, cSupprimer };
  // Columns of the teacher table.
  enum TypeColonneProfesseur : uint8_t { cVoirPropre, cVoirEquipe, cCreerPropre, cModifierPropre, cSupprimerPropre };
  static const TCondition (&TableQuestions())[93][4];
  static const TCondition (&TableProfesseurs())[93][5];

 protected:
  ~TDroitDeKVO() override = default;

 private:
  bool Evaluer(const TCondition& ACondition);
  bool General(TypeDroitQuoi ADroitQuoi, TypeColonne AColonne);
  bool Professeur(TypeDroitQuoi ADroitQuoi, TypeColonne AColonne, uint32_t AProfesseur);
  bool Pour(TypeDroitDe ADroitDe, TypeDroitQuoi ADroitQuoi, uint32_t AProfesseur, bool AGeneral);
  bool DansEquipe(uint32_t AProfesseur) const;

  TypeStatutConnection FSatutConnexion = TypeStatutConnection::NonAutorise;
  TypeLoginCrypte FLogin{};
  uint32_t FNumeroProfesseur = 0;
  TypeDroitsFonctionnelsKVO FDroits;
  std::vector<uint32_t> FEquipePedagogique;  // ascending, each once
};

// What the logged-in user runs at login: the profile's record prepared for
// the connection (a consultation normalised as GA_Consult, narrowed to the
// base's consultation features, without T 146 when the user base asks it;
// another connection without the exclusive-mode rights while the server is
// exclusive), then handed to the registered rights object, if any.
void PreparerDroitsConnexion(TypeDroitsFonctionnelsKVO& ADroits, TypeStatutConnection AStatut,
                             const TypeFonctionnalitesConsult& AFonctionnalites, bool ARetirerDroit146,
                             bool AModeExclusif);
void AffecterDroitsUtilisateurLogue(TypeStatutConnection AStatut, TypeDroitsFonctionnelsKVO ADroitsProfil,
                                    const TypeFonctionnalitesConsult& AFonctionnalites, bool AModeExclusif,
                                    const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                                    const std::vector<uint32_t>& AEquipePedagogique);

// Sets the application's maker of the rights object; the finalisation unsets it.
void InitialiserModule_DroitDeKVO();
void FinaliserModule_DroitDeKVO();

}  // namespace kvo
