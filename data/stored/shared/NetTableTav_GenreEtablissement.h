#pragma once
// The stored establishment kinds ("GENREETABLISSEMENT"): the three layouts of
// NetTableTav_Libelle25.h; an older kind's origin comes from its label.
#include <span>

#include "data/shared/TableTav_GenreEtablissement.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetGenreEtablissement[] = "GENREETABLISSEMENT";

using TCodecNetGenreEtablissement = TCodecLibelle25<TypeGenreEtablissement>;

// The empty label 1, then the college and the lycée of the distribution
// country (Italy: "SCUOLA MEDIA" 2, "LICEO" 3; elsewhere "COLLEGE" 2, "LYCEE" 3).
std::span<const TypeLibelleOrigine<TypeOrigineCreationGenreEtablissement>> LibellesOrigineGenreEtablissementAvantTavrin();

struct TypeNetGenreEtablissement {
  static constexpr int32_t Taille = TCodecNetGenreEtablissement::Taille;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGenreEtablissement& AArticle, TypeNetCommande) {
    return TCodecNetGenreEtablissement::Deserialiser(cNomNetGenreEtablissement, ANet, AArticle);
  }
  static void Serialiser(const TypeGenreEtablissement& AArticle, QByteArray& ANet, TypeNetCommande) {
    TCodecNetGenreEtablissement::Serialiser(AArticle, ANet);
  }
};
struct TypeNetGenreEtablissementKVOAvant1600 {
  static constexpr int32_t Taille = TCodecNetGenreEtablissement::TailleKVOAvant1600;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGenreEtablissement& AArticle, TypeNetCommande) {
    return TCodecNetGenreEtablissement::DeserialiserKVOAvant1600(cNomNetGenreEtablissement, ANet, AArticle,
                                                           LibellesOrigineGenreEtablissementAvantTavrin());
  }
};
struct TypeNetGenreEtablissementKVOAvant1500 {
  static constexpr int32_t Taille = TCodecNetGenreEtablissement::TailleKVOAvant1500;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGenreEtablissement& AArticle, TypeNetCommande) {
    return TCodecNetGenreEtablissement::DeserialiserKVOAvant1500(cNomNetGenreEtablissement, ANet, AArticle,
                                                           LibellesOrigineGenreEtablissementAvantTavrin());
  }
};

// The built-in empty kind, found or adopted (TrouverOuAdopterPreExistant)
// with the empty label and recorded as the table's empty article.
void GererGenreEtablissementVide(TBaseXiTav* ABaseXi, bool AChercherSeulement);
// The college and the lycée, found or adopted with the texts of
// "WinGenreEtablissementCollege" and "WinGenreEtablissementLycee".
void GererGenresEtablissementPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement);

}  // namespace kvo
