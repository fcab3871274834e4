#pragma once
// The labels block of a timetable base ("LIBL"): what the grid shows and
// prints around the places of a day: the labels of weeks A and B, the start
// and end hour of every place with where each is shown, and the short names
// of the day's sequences (and the extraction labels that only older files
// carry). Its arrays are sized from the grid block, given at construction
// and not owned: places 0 to FPlacesParJour, sequences 0 to
// FSequencesParJour - 1. Setters follow the settings-block pattern; an entry
// setter sends all its values whenever its entry changes.
//
//   l->SetHeureLibelleHoraire(H_Debut, 3, EncodeTime(10, 15, 0, 0));  // command 4, the hour text follows
//   l->SetRemplirLibelleHeures(3, H_Debut, EncodeTime(10, 15, 0, 0), true, true);  // shifts places 3 to the last
#include <QString>
#include <cstdint>
#include <vector>

#include "core/objects/ParametresBase.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/Type_Sequence.h"

namespace kvo {

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresLibelle : int32_t {
  LibelleSemaineA = 0,
  LibelleSemaineB = 1,
  ReinitialiserLibellesHoraires = 3,
  HeureLibelleHoraire = 4,
  AffichageHeureLibelleHoraire = 5,
  RemplirLibelleHeures = 6,
  StrHeureLibelleHoraire = 7,
  StrSequence = 8,
  AffichageSequence = 9,
  RemplirSequencesParDefaut = 10,
};

inline constexpr int32_t cNombreLibellesExtraction = 7;

class TParametresLibelle : public TParametresBase {
  KVO_CLASS(TParametresLibelle, TParametresBase)

 public:
  // Both extraction arrays with 7 empty labels, no hour and no sequence.
  explicit TParametresLibelle(TParametresGrille* AParametresGrille);

  // Weeks "Q1" and "Q2", extraction labels "...", the hours from 08:00 one
  // place after another, the sequences "1", "2" ... shown everywhere;
  // through the setters (rollback copies and commands when stored).
  void Initialiser() override;

  // --- setters. A place beyond the hour arrays or a sequence beyond the
  // sequences raises ERangeError before any change.
  void SetLibelleSemaineA(const QString& AValeur);
  void SetLibelleSemaineB(const QString& AValeur);
  // Always: both hour arrays become FPlacesParJour + 1 empty entries.
  void ReinitialiserLibellesHoraires();
  // A change when the hour differs, or its text does; sets both.
  void SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHeure);
  void SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, bool AAffichee,
                                       TypeSortie ASortie);
  // Not from input: the hours of APlaceDebut to the last place, one place
  // duration apart from AHoraire, with the grid's display flags. From input
  // with an hour and ARepercuter: that entry and every later one moved by
  // the same delta (nothing at all when it is 0). Otherwise the one entry.
  void SetRemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage, TDateTime AHoraire,
                               bool ADepuisSaisie, bool ARepercuter);
  // Stored cut to 6 characters; the hour is not touched.
  void SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& AStrHeure);
  // Stored cut to 3 characters (a longer text differs at every call).
  void SetStrSequence(uint32_t ASequence, const QString& AValeur);
  void SetAffichageSequence(uint32_t ASequence, TypeSortie ASortie, bool AAffichee);
  // Always: sequence i is "i + 1", shown on screen and printer.
  void SetRemplirSequencesParDefaut();

  // --- assigned directly: no rollback copy, no command
  void SetLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, const TypeInfosLibelleHoraire& AInfos);
  // FSequencesParJour empty entries, the first ones copied from ASource.
  void InitialiserSequences(const TSequenceDynArray& ASource);
  // A number not below the array's length is ignored.
  void SetLibelleExtraction(uint32_t ANumero, const QString& AValeur);
  void SetLibelleExtractionUtilisateur(uint32_t ANumero, const QString& AValeur);
  void SetLibellesExtraction(const std::vector<QString>& AValeur) { FLibellesExtraction = AValeur; }
  void SetLibellesExtractionUtilisateur(const std::vector<QString>& AValeur) { FLIbellesExtractionUtilisateur = AValeur; }
  void InitialiserLibellesExtractionsUtilisateur();

  // --- getters: 0, the empty text or False beyond the arrays
  TDateTime GetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
  QString GetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace) const;
  bool GetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie) const;
  QString GetStrSequence(uint32_t ASequence) const;
  bool GetAffichageSequence(uint32_t ASequence, TypeSortie ASortie) const;
  QString GetLibelleExtractionUtilisateur(uint32_t ANumero) const;
  // Both hour arrays have at least one entry.
  bool LibellesHorairesAssignes() const;

  // Unknown identifiers are ignored; commands 4 to 7 run only with all
  // their values; a place, sequence, position or output out of range is
  // left out with a journal entry; a missing required value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  // The grid's places of a day plus one, and its sequences of a day.
  uint32_t NombreLibellesHoraires() const;
  uint32_t NombreSequences() const;

  QString FLibelleSemaineA;
  QString FLibelleSemaineB;
  std::vector<QString> FLibellesExtraction;
  std::vector<QString> FLIbellesExtractionUtilisateur;
  TypeLibellesHoraires FLibellesHoraires;
  TSequenceDynArray FSequences;

 protected:
  ~TParametresLibelle() override = default;

 private:
  TypeInfosLibelleHoraire& Entree(TypePositionPlage APosition, uint32_t APlace);
  Type_Sequence::TypeSequence& Sequence(uint32_t ASequence);
  template <class F>
  void Envoyer(TypeMethodeParametresLibelle AMethode, F&& AValeurs);

  TParametresGrille* FParametresGrille;  // not owned
};

}  // namespace kvo
