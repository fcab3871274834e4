#pragma once
// The labels of the places and sequences of a day: an hour label (the hour
// of a place's start or end, its text and where it is shown) and a sequence
// label (a short name and where it is shown), with the hour-text helpers the
// labels block and the screens share. Hour texts are "hh<sep>nn", the
// separator being the application's hour separator (CaractereSeparateurHeure).
//
//   HeureEnTexte(EncodeTime(8, 30, 0, 0));           // "08.30" until a language gives "h"
//   DecomposerChaineHeure("9h", h, m, 0, 0);         // h = 9, m = 0
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "data/tables/Type_PositionPlage.h"

namespace kvo {

// An hour text holds at most 6 characters, a sequence's name at most 3:
// longer texts are cut.
inline constexpr int cLongueurStrHeure = 6;
inline constexpr int cLongueurStrSequence = 3;

// The grid's sequences table has its own TypeSequence: this unit's records
// live in their namespace, those whose names clash with nothing brought in.
namespace Type_Sequence {

struct TypeInfosLibelleHoraire {
  QString StrHeure;
  TDateTime Heure;  // only the time of day is used
  TBooleanArraySortie AffichageHeure{};  // the hour is shown
  bool operator==(const TypeInfosLibelleHoraire&) const = default;
};
// One entry per place of the day plus one.
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
// By TypePositionPlage.
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, 2>;

struct TypeSequence {
  QString StrSequence;
  TBooleanArraySortie AffichageSequence{};
  bool operator==(const TypeSequence&) const = default;
};
using TSequenceDynArray = std::vector<TypeSequence>;

}  // namespace Type_Sequence

using Type_Sequence::TSequenceDynArray;
using Type_Sequence::TypeInfosLibelleHoraire;
using Type_Sequence::TypeLibellesHoraire;
using Type_Sequence::TypeLibellesHoraires;

// The time of day of AHeure as "hh<sep>nn".
QString HeureEnTexte(TDateTime AHeure);
// The text with its third character replaced by the hour separator; an
// empty text stays empty, a shorter one is returned as it is.
QString AppliquerSeparateurHeure(const QString& ATexte);
// Hours before the first hour separator, minutes after it ("0" when
// nothing follows or there is no separator), each trimmed and read as a
// decimal integer; when either is not one, both take the defaults.
void DecomposerChaineHeure(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes, int32_t AHeuresDefaut,
                           int32_t AMinutesDefaut);
// The time of day that an entry's hour text gives; 0 for an empty text or
// one that is not a valid time.
TDateTime ChaineHeureEnHeure(const TypeInfosLibelleHoraire& AInfos);

}  // namespace kvo
