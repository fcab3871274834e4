#pragma once
// The stored establishment kinds ("GENREETABLISSEMENT"): the three layouts of
// NetTableTav_Libelle25.h; an older kind's origin comes from its label.
#include <span>

#include "data/shared/TableTav_GenreEtablissement.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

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


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetGenreEtablissement, TypeGenreEtablissement, TypeNetGenreEtablissement)
KVO_NET_XI_TAV_BRUT(TNetGenreEtablissementKVOAvant1500, TypeGenreEtablissement, TypeNetGenreEtablissementKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetGenreEtablissementKVOAvant1600, TypeGenreEtablissement, TypeNetGenreEtablissementKVOAvant1600)

// Reads older files with the first row that holds; registers "GENREETABLISSEMENT".
struct TInstanciateurGenreEtablissement {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticleVide(bool AChercherSeulement) override { GererGenreEtablissementVide(BaseXiTav(), AChercherSeulement); }
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererGenresEtablissementPreExistants(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxGenreEtablissement() override = default;
};

}  // namespace kvo
