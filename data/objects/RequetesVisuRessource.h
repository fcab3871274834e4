#pragma once
// Resources named as texts the same way on every screen: a teacher in one of
// eleven layouts, classes, parts of classes qualified by class and partition,
// groups, rooms, pupils, guardians, and the kinds themselves. A missing
// article gives the empty text.
#include <span>

#include "core/containers/TypeGenreRessource.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

KVO_ENUM(TypeChainePartition, uint8_t, Partition_Nom, Partition_ClasseNom)

class TRequetesVisuRessource : public TRequetesXi {
  KVO_CLASS(TRequetesVisuRessource, TRequetesXi)

 public:
  TRequetesVisuRessource(TXiCalendrier* AXiCalendrier, TXiCivilite* AXiCivilite, TXiClasse* AXiClasse,
                         TXiEleve* AXiEleve, TXiGroupe* AXiGroupe, TXiNiveau* AXiNiveau,
                         TXiPartieDeClasse* AXiPartieDeClasse, TXiPartition* AXiPartition,
                         TXiProfesseur* AXiProfesseur, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                         TXiResponsable* AXiResponsable, TXiSalle* AXiSalle, TRequetesXi* ARequetesRessource)
      : FXiCalendrier(AXiCalendrier),
        FXiCivilite(AXiCivilite),
        FXiClasse(AXiClasse),
        FXiEleve(AXiEleve),
        FXiGroupe(AXiGroupe),
        FXiNiveau(AXiNiveau),
        FXiPartieDeClasse(AXiPartieDeClasse),
        FXiPartition(AXiPartition),
        FXiProfesseur(AXiProfesseur),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FXiResponsable(AXiResponsable),
        FXiSalle(AXiSalle),
        FRequetesRessource(ARequetesRessource) {}

  // The translated name of the kind; "???" for another value.
  static QString StrGenre(TypeGenreRessource AGenreRessource);
  // Empty unless the product shows civilities.
  QString StrNomCivilite(uint32_t ANumeroCivilite);
  QString StrNomPartition(const TypePartition& APartition, TypeChainePartition AChainePartition);
  QString StrNomPartition(uint32_t ANumeroPartition, TypeChainePartition AChainePartition);
  QString StrNomClasse(const TypeClasse& AClasse) { return AClasse.Nom; }
  QString StrNomClasse(uint32_t ANumeroClasse);
  QString StrNiveauClasse(uint32_t ANumeroClasse);
  // "-" for 0.
  QString StrEffectifClasse(const TypeClasse& AClasse);
  QString StrEffectifClasse(uint32_t ANumeroClasse);
  QString StrNomDerniereClasseDeLEleve(uint32_t ANumeroEleve);
  // Joined in the given order; an empty first name takes no separator.
  QString StrNomsClasses(std::span<const uint32_t> ANumeros, const QString& ASeparateur);
  // Joined in the class table's name order.
  QString StrNomsClassesParNom(std::span<const uint32_t> ANumeros, const QString& ASeparateur);
  QString StrNomEtPrenomProf(const TypeProfesseur& AProfesseur, TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur);
  QString StrNomEtPrenomProf(uint32_t ANumero, TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur);
  QString StrNomProf(uint32_t ANumeroProfesseur) { return StrNomEtPrenomProf(ANumeroProfesseur, TypeNomEtPrenomProfesseur::Prof_Nom); }
  QString StrPrenomProf(uint32_t ANumeroProfesseur) {
    return StrNomEtPrenomProf(ANumeroProfesseur, TypeNomEtPrenomProfesseur::Prof_Prenom);
  }
  QString StrNomsEtPrenomsProfs(std::span<const uint32_t> ANumeros, TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                const QString& ASeparateur);
  QString StrNomJeuneFilleProfesseur(uint32_t ANumeroProfesseur);
  QString StrNomGroupe(const TypeGroupe& AGroupe) { return AGroupe.Nom; }
  QString StrNomGroupe(uint32_t ANumeroGroupe);
  QString StrNomSalle(const TypeSalle& ASalle) { return ASalle.Nom; }
  QString StrNomSalle(uint32_t ANumeroSalle);
  // Name, a blank, first name (not trimmed).
  QString StrNomPrenomEleve(const TypeEleve& AEleve);
  QString StrNomPrenomEleve(uint32_t ANumeroEleve);
  QString StrNomPartieDeClasse(const TypePartieDeClasse& APartie, TypeChainePartieDeClasse AChainePartieDeClasse);
  QString StrNomPartieDeClasse(uint32_t ANumeroPartieDeClasse, TypeChainePartieDeClasse AChainePartieDeClasse);
  QString StrEffectifPartieDeClasse(const TypePartieDeClasse& APartie);
  QString StrEffectifPartieDeClasse(uint32_t ANumeroPartieDeClasse);
  QString StrCiviliteNomPrenomResponsable(const TypeResponsable& AResponsable);
  QString StrCiviliteNomPrenomResponsable(uint32_t ANumeroResponsable);
  QString StrNomRessourceDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                 TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                 TypeChainePartieDeClasse AChainePartieDeClasse);
  QString StrNomRessourceDuGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                                 TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                 TypeChainePartieDeClasse AChainePartieDeClasse);

 protected:
  ~TRequetesVisuRessource() override = default;

 private:
  TXiCalendrier* FXiCalendrier;  // none owned; the calendar and resource queries are held for the callers
  TXiCivilite* FXiCivilite;
  TXiClasse* FXiClasse;
  TXiEleve* FXiEleve;
  TXiGroupe* FXiGroupe;
  TXiNiveau* FXiNiveau;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiPartition* FXiPartition;
  TXiProfesseur* FXiProfesseur;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiResponsable* FXiResponsable;
  TXiSalle* FXiSalle;
  TRequetesXi* FRequetesRessource;
};

}  // namespace kvo
