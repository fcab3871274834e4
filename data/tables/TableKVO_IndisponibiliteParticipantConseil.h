#pragma once
// Ranges of places of a council session in which a participant (named by
// kind and number, as in the convocations) is not available. The last place
// is included; a range whose start is after its end is kept as it is.
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_PresidentConseil.h"
#include "data/tables/TableKVO_SessionConseil.h"
#include "data/tables/Type_GenreParticipantConseil.h"

namespace kvo {

struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident;
  uint32_t NumeroSession;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;  // included
  TypeGenreParticipantConseil GenreParticipant;
  uint32_t NumeroParticipant;
};
KVO_ARTICLE(TableKVO_IndisponibiliteParticipantConseil, TypeIndisponibiliteParticipantConseil, KVO_FIELD(Ident),
            KVO_FIELD(NumeroSession), KVO_FIELD(PlaceDebut), KVO_FIELD(PlaceFin), KVO_FIELD(GenreParticipant),
            KVO_FIELD(NumeroParticipant))
extern template class TXiClientServeur<TypeIndisponibiliteParticipantConseil>;

template <>
struct TDescriptionRelation<TypeIndisponibiliteParticipantConseil> {
  static constexpr TypeDescriptionIndexDe<TypeIndisponibiliteParticipantConseil> Indexes[] = {
      {2, false, {"NumeroSession", "GenreParticipant", "NumeroParticipant", "PlaceFin"}},
      {3, false, {"GenreParticipant", "NumeroParticipant"}}};
  // tables: other participants, pupils, presidents, teachers, guardians,
  // sessions; the participant through the kind registry
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroSession", 5, false},
      {"NumeroParticipant", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreParticipant",
       &TypeInfo<TypeGenreParticipantConseil>}};
};

class TXiIndisponibiliteParticipantConseil_Base : public TXiRelation_Base<TypeIndisponibiliteParticipantConseil> {
  KVO_CLASS(TXiIndisponibiliteParticipantConseil_Base, TXiRelation_Base<TypeIndisponibiliteParticipantConseil>)

 public:
  TXiIndisponibiliteParticipantConseil_Base(TXiAutreParticipantConseil* ATableAutreParticipantConseil,
                                            TXiEleve* ATableEleve, TXiPresidentConseil* ATablePresidentConseil,
                                            TXiProfesseur* ATableProfesseur, TXiResponsable* ATableResponsable,
                                            TXiSessionConseil* ATableSessionConseil);

  // In index order (the participant's sessions, then last place).
  TCardinalDynArray NumerosArticlesDeParticipantNumeroEtGenre(uint32_t ANumero, TypeGenreParticipantConseil AGenre);
  // By participant kind, participant, last place.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);

  TXiAutreParticipantConseil* FTableAutreParticipantConseil;
  TXiEleve* FTableEleve;
  TXiPresidentConseil* FTablePresidentConseil;
  TXiProfesseur* FTableProfesseur;
  TXiResponsable* FTableResponsable;
  TXiSessionConseil* FTableSessionConseil;
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* FIndexParSessionParticipantEtPlaceFin;
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* FIndexParParticipant;

 protected:
  ~TXiIndisponibiliteParticipantConseil_Base() override = default;
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  KVO_CLASS(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)

 public:
  using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;
  static TXiIndisponibiliteParticipantConseil* CreerTableIndexee(
      TXiAutreParticipantConseil* ATableAutreParticipantConseil, TXiEleve* ATableEleve,
      TXiPresidentConseil* ATablePresidentConseil, TXiProfesseur* ATableProfesseur, TXiResponsable* ATableResponsable,
      TXiSessionConseil* ATableSessionConseil) {
    return Create<TXiIndisponibiliteParticipantConseil>(ATableAutreParticipantConseil, ATableEleve,
                                                        ATablePresidentConseil, ATableProfesseur, ATableResponsable,
                                                        ATableSessionConseil);
  }

  // The participant's unavailabilities in that session, or in every session
  // when ANumeroSession is 0; in the order of the participant index.
  TCardinalDynArray NumerosArticlesDeParticipantNumeroEtGenrePourSession(uint32_t ANumero,
                                                                         TypeGenreParticipantConseil AGenre,
                                                                         uint32_t ANumeroSession);

 protected:
  ~TXiIndisponibiliteParticipantConseil() override = default;
};

}  // namespace kvo
