#pragma once
// The statistics block of a timetable base ("STAT"): whether the timetable
// statistics count the gaps around the lunch break, for teachers and for
// classes. Setters follow the settings-block pattern (compare, rollback
// copy, assign, command unless managed locally); TraiterCommandeModification
// replays a command through the same setters.
//
//   s->SetCompterTrousAutourDPProf(false);   // command 0 {"" False}
#include <cstdint>

#include "core/objects/ParametresBase.h"

namespace kvo {

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresStatistiques : int32_t {
  CompterTrousAutourDPProf = 0,
  CompterTrousAutourDPClasse = 1,
};

class TParametresStatistiques : public TParametresBase {
  KVO_CLASS(TParametresStatistiques, TParametresBase)

 public:
  // The defaults of the country in force.
  void Initialiser() override;

  void SetCompterTrousAutourDPProf(bool AValeur);
  void SetCompterTrousAutourDPClasse(bool AValeur);

  // Unknown identifiers are ignored; a missing value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  bool FCompterTrousAutourDPProf = false;
  bool FCompterTrousAutourDPClasse = false;

 protected:
  ~TParametresStatistiques() override = default;

 private:
  void Envoyer(TypeMethodeParametresStatistiques AMethode, bool AValeur);
};

}  // namespace kvo
