#pragma once
// The configuration block of a timetable base ("PCF"): the general
// preferences of the base (pupils managed one by one, how pupils are shown
// as a resource and the rank that goes with it, sequences and the teacher's
// discipline shown, the base's comment, the warning before a large print).
// Setters follow the settings-block pattern (compare, rollback copy, assign,
// command unless managed locally); TraiterCommandeModification replays a
// command through the same setters.
//
//   c->SetGenreAffichageEtRangRessourceEleve(greElevesDeGroupe, 2);  // command 1 {"GA", "RS"}: the keys that differ
//   c->SetLimiteAlerteImpression(50);                                 // command 8 {"" 50}
#include <QString>
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreAffichageRessourceEleve, uint8_t, grePersonnalise, greElevesDeClasse, greElevesDeGroupe,
         greElevesDeNiveau)

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresConfiguration : int32_t {
  GestionParEleves = 0,
  GenreAffichageEtRangRessourceEleve = 1,
  GenreAffichageRessourceEleve = 2,
  RangRessourceEleve = 3,
  AfficherSequences = 4,
  DisciplineProfesseurAffichee = 5,
  CommentaireBase = 6,
  DeclencherAlerteImpression = 7,
  LimiteAlerteImpression = 8,
};

class TParametresConfiguration : public TParametresBase {
  KVO_CLASS(TParametresConfiguration, TParametresBase)

 public:
  TParametresConfiguration() { Initialiser(); }
  // Pupils not managed, shown by class at rank 0, no sequence nor
  // discipline shown, the translated default comment, a warning above 100
  // pages; assigned directly, no command.
  void Initialiser() override;

  void SetGestionParEleves(bool AValeur);
  // One command holding the keys that differ ("GA" the kind, "RS" the
  // rank); nothing when neither differs.
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve,
                                             int32_t ARangRessourceEleve);
  void SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AValeur);
  void SetRangRessourceEleve(int32_t AValeur);
  void SetAfficherSequences(bool AValeur);
  void SetDisciplineProfesseurAffichee(bool AValeur);
  void SetCommentaireBase(const QString& AValeur);
  void SetDeclencherAlerteImpression(bool AValeur);
  void SetLimiteAlerteImpression(int32_t AValeur);

  // Unknown identifiers are ignored, and so is a display kind that names no
  // kind (with a journal entry); a missing required value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  bool FGestionParEleves = false;
  TypeGenreAffichageRessourceEleve FGenreAffichageRessourceEleve = TypeGenreAffichageRessourceEleve::greElevesDeClasse;
  int32_t FRangRessourceEleve = 0;
  bool FAfficherSequences = false;
  bool FDisciplineProfesseurAffichee = false;
  QString FCommentaireBase;
  bool FDeclencherAlerteImpression = true;
  int32_t FLimiteAlerteImpression = 100;

 protected:
  ~TParametresConfiguration() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresConfiguration AMethode, F&& AValeurs);
};

}  // namespace kvo
