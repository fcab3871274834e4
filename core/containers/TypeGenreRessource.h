#pragma once
// The kinds of timetable resources and the (resource kind, article number)
// pair that identifies one resource anywhere: ordered by kind, then by
// number, both unsigned. The (kind, number) lists and sets sort and search
// with it. Ordinals are stored and compared: the orders are fixed.
#include <compare>
#include <cstddef>
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

KVO_ENUM(TypeGenreRessource, uint8_t, Professeur, Groupe, Classe, PartieDivision, Salle)
using TypeGenresRessource = TSet<TypeGenreRessource>;
// Adds pupils and guardians.
KVO_ENUM(TypeGenreRessourceEx, uint8_t, greProfesseur, greGroupe, greClasse, grePartieDivision, greSalle, greEleve,
         greResponsable)
// The kinds of articles that carry an availability grid.
KVO_ENUM(TypeGenreArticleDispo, uint8_t, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)
// The ways a teacher's name is shown (Civ the title, a leading I the initial only).
KVO_ENUM(TypeNomEtPrenomProfesseur, uint8_t, Prof_Nom, Prof_Prenom, Prof_Nom_Prenom, Prof_Nom_IPrenom,
         Prof_INom_IPrenom, Prof_Civ_Nom_Prenom, Prof_Civ_Nom_IPrenom, Prof_Civ_Nom, Prof_Prenom_Nom,
         Prof_Civ_Prenom_Nom, Prof_Nom_Prenom_Civ)
// The ways a part of a class is shown: alone, after its partition, its class, or both.
KVO_ENUM(TypeChainePartieDeClasse, uint8_t, Partie_Nom, Partie_PartitionNom, Partie_ClasseNom,
         Partie_ClassePartitionNom)

struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;

  friend constexpr bool operator==(const TypeGenreRessourceEtNumero&, const TypeGenreRessourceEtNumero&) = default;
  friend constexpr std::strong_ordering operator<=>(const TypeGenreRessourceEtNumero& A,
                                                    const TypeGenreRessourceEtNumero& B) {
    if (auto c = uint8_t(A.Genre) <=> uint8_t(B.Genre); c != 0) return c;
    return A.Numero <=> B.Numero;
  }
};
static_assert(sizeof(TypeGenreRessourceEtNumero) == 8);
static_assert(offsetof(TypeGenreRessourceEtNumero, Numero) == 4);

KVO_RECORD(TypeGenreRessourceEtNumero, KVO_FIELD(Genre), KVO_FIELD(Numero))

constexpr TypeGenreRessourceEtNumero GenreEtNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  return {AGenre, ANumero};
}
constexpr void GenreRessourceEtNumero(TypeGenreRessourceEtNumero& APaire, TypeGenreRessource AGenre,
                                      uint32_t ANumero) {
  APaire = {AGenre, ANumero};
}
// Classes and rooms have their own grids; every other kind is a teacher's
// (callers replace a part of a class by its class first).
constexpr TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Classe: return TypeGenreArticleDispo::GA_Classe;
    case TypeGenreRessource::Salle: return TypeGenreArticleDispo::GA_Salle;
    default: return TypeGenreArticleDispo::GA_Professeur;
  }
}
// Pupils, guardians and any other value give Professeur.
constexpr TypeGenreRessource GenreRessourceDeGenreRessourceEx(TypeGenreRessourceEx AGenre) {
  return uint8_t(AGenre) <= uint8_t(TypeGenreRessourceEx::greSalle) ? TypeGenreRessource(uint8_t(AGenre))
                                                                       : TypeGenreRessource::Professeur;
}
// A value outside the five kinds gives greProfesseur.
constexpr TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre) {
  return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle) ? TypeGenreRessourceEx(uint8_t(AGenre))
                                                                  : TypeGenreRessourceEx::greProfesseur;
}

}  // namespace kvo
