#pragma once
// The site block of a timetable base ("SIT"): the constraint on changes of
// site (building) during a day: off, a change allowed at any moment or only
// at the active breaks (up to three, each before a place of the day), and
// the maximum number of changes per day for a teacher and for a pupil. The
// placement engine's site constraint reads it. Setters follow the
// settings-block pattern; the three breaks' setters share one identifier and
// tell the break by "PAU", the two maxima's by "GRES".
//
//   s->SetPause2Activation(true);      // command 1 {"PAU" 2, "ACT" True}
//   s->SetMaxChangementsEleves(2);     // command 3 {"GRES" 1, "MAX" 2}
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreActivation, uint8_t, Aucune, ToutMoment, SurPauses)

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresSite : int32_t {
  GenreActivation = 0,
  PauseActivation = 1,
  PausePosition = 2,
  MaxChangements = 3,
};

class TParametresSite : public TParametresBase {
  KVO_CLASS(TParametresSite, TParametresBase)

 public:
  TParametresSite() { Initialiser(); }
  // InitialiserSite(0).
  void Initialiser() override;
  // Off, the three breaks inactive, break 1 before place 1, breaks 2 and 3
  // before the middle and the last place of the day, as many changes as
  // places less one up to 4 places a day, else 3 (1, 1 and 3 changes below
  // 2 places); assigned directly, no command.
  void InitialiserSite(uint32_t APlacesParJour);
  // The kind, the three flags and the two maxima of another block with the
  // three positions given; assigned directly, no command.
  void InitialiserSite(const TParametresSite& AParametresSiteSrce, uint32_t APause1Position,
                       uint32_t APause2Position, uint32_t APause3Position);

  void SetGenreActivation(TypeGenreActivation AValeur);
  void SetPause1Activation(bool AValeur) { SetPauseActivation(1, AValeur); }
  void SetPause2Activation(bool AValeur) { SetPauseActivation(2, AValeur); }
  void SetPause3Activation(bool AValeur) { SetPauseActivation(3, AValeur); }
  void SetPause1Position(uint32_t AValeur) { SetPausePosition(1, AValeur); }
  void SetPause2Position(uint32_t AValeur) { SetPausePosition(2, AValeur); }
  void SetPause3Position(uint32_t AValeur) { SetPausePosition(3, AValeur); }
  void SetMaxChangementsProfs(uint32_t AValeur) { SetMaxChangements(0, AValeur); }
  void SetMaxChangementsEleves(uint32_t AValeur) { SetMaxChangements(1, AValeur); }

  // Unknown identifiers are ignored; so are a break other than 1 to 3, a
  // kind of resource other than 0 and 1 and an activation kind that names
  // none (with a journal entry); a missing value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  TypeGenreActivation FGenreActivation = TypeGenreActivation::Aucune;
  bool FPause1Activation = false;
  uint32_t FPause1Position = 1;
  bool FPause2Activation = false;
  uint32_t FPause2Position = 1;
  bool FPause3Activation = false;
  uint32_t FPause3Position = 1;
  uint32_t FMaxChangementsProfs = 3;
  uint32_t FMaxChangementsEleves = 3;

 protected:
  ~TParametresSite() override = default;

 private:
  // APause 1 to 3; AGenreRessource 0 (teachers) or 1 (pupils).
  void SetPauseActivation(uint32_t APause, bool AValeur);
  void SetPausePosition(uint32_t APause, uint32_t AValeur);
  void SetMaxChangements(uint32_t AGenreRessource, uint32_t AValeur);
  bool& Activation(uint32_t APause);
  uint32_t& Position(uint32_t APause);
  template <class F>
  void Envoyer(TypeMethodeParametresSite AMethode, F&& AValeurs);
};

}  // namespace kvo
