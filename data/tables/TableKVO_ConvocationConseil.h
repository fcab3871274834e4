#pragma once
// Who is called to which class council: one article per council and
// participant, the participant named by its kind and its number in the
// table of that kind, with whether attendance is obligatory.
#include <cstdint>

#include "data/shared/TableTav_Responsable.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_ConseilDeClasse.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/Type_GenreParticipantConseil.h"

namespace kvo {

struct TypeConvocationConseil {
  uint32_t Ident;
  uint32_t NumeroConseil;
  TypeGenreParticipantConseil GenreConvoque;
  uint32_t NumeroConvoque;
  bool EstObligatoire;
};
KVO_ARTICLE(TableKVO_ConvocationConseil, TypeConvocationConseil, KVO_FIELD(Ident), KVO_FIELD(NumeroConseil),
            KVO_FIELD(GenreConvoque), KVO_FIELD(NumeroConvoque), KVO_FIELD(EstObligatoire))
extern template class TXiClientServeur<TypeConvocationConseil>;

template <>
struct TDescriptionRelation<TypeConvocationConseil> {
  static constexpr TypeDescriptionIndexDe<TypeConvocationConseil> Indexes[] = {
      {2, true, {"GenreConvoque", "NumeroConvoque", "NumeroConseil"}},
      {3, false, {"NumeroConseil", "GenreConvoque", "NumeroConvoque"}}};
  // tables: other participants, councils, pupils, guardians; the participant
  // through the kind registry (a kind beyond it is not checked)
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroConseil", 1, false},
      {"NumeroConvoque", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreConvoque",
       &TypeInfo<TypeGenreParticipantConseil>}};
};

class TXiConvocationConseil_Base : public TXiRelation_Base<TypeConvocationConseil> {
  KVO_CLASS(TXiConvocationConseil_Base, TXiRelation_Base<TypeConvocationConseil>)

 public:
  TXiConvocationConseil_Base(TXiAutreParticipantConseil* ATableAutreParticipantConseil,
                             TXiConseilDeClasse* ATableConseilDeClasse, TXiEleve* ATableEleve,
                             TXiResponsable* ATableResponsable);

  uint32_t NumeroArticleDeConvoqueEtConseil(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
                                            uint32_t ANumeroConseil);
  // A participant's convocations, by council.
  TCardinalDynArray NumerosArticlesDeConvoqueNumeroEtGenre(uint32_t ANumero, TypeGenreParticipantConseil AGenre);
  // A council's convocations, by kind then participant.
  TCardinalDynArray NumerosArticlesDeConseilNumero(uint32_t ANumero);

  TXiAutreParticipantConseil* FTableAutreParticipantConseil;
  TXiConseilDeClasse* FTableConseilDeClasse;
  TXiEleve* FTableEleve;
  TXiResponsable* FTableResponsable;
  TIndexComparaison<TypeConvocationConseil>* FIndexParConvoqueEtConseil;
  TIndexComparaison<TypeConvocationConseil>* FIndexParConseilEtConvoque;

 protected:
  ~TXiConvocationConseil_Base() override = default;
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  KVO_CLASS(TXiConvocationConseil, TXiConvocationConseil_Base)

 public:
  using TXiConvocationConseil_Base::TXiConvocationConseil_Base;
  static TXiConvocationConseil* CreerTableIndexee(TXiAutreParticipantConseil* ATableAutreParticipantConseil,
                                                  TXiConseilDeClasse* ATableConseilDeClasse, TXiEleve* ATableEleve,
                                                  TXiResponsable* ATableResponsable) {
    return Create<TXiConvocationConseil>(ATableAutreParticipantConseil, ATableConseilDeClasse, ATableEleve,
                                         ATableResponsable);
  }

  // ANumeroConvocation is the convocation's number, 0 when there is none.
  bool Existe(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque, uint32_t ANumeroConseil,
              uint32_t& ANumeroConvocation);
  // The participant's convocations to the councils of that session, by
  // council; a convocation whose council is missing is left out.
  TCardinalDynArray NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(uint32_t ANumeroSession,
                                                                      uint32_t ANumeroConvoque,
                                                                      TypeGenreParticipantConseil AGenreConvoque);

 protected:
  ~TXiConvocationConseil() override = default;
};

}  // namespace kvo
