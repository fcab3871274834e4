#pragma once
// The stored teacher functions ("FONCTIONPROF"): the three layouts of
// NetTableTav_Libelle25.h; an older function's origin comes from its label.
#include <span>

#include "data/shared/TableTav_FonctionProf.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetFonctionProf[] = "FONCTIONPROF";

using TCodecNetFonctionProf = TCodecLibelle25<TypeFonctionProf>;

// "ENSEIGNT" 1 ... "ASSIST ETR" 6.
std::span<const TypeLibelleOrigine<TypeOrigineCreationFonctionProf>> LibellesOrigineFonctionProfAvantTavrin();

struct TypeNetFonctionProf {
  static constexpr int32_t Taille = TCodecNetFonctionProf::Taille;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeFonctionProf& AArticle, TypeNetCommande) {
    return TCodecNetFonctionProf::Deserialiser(cNomNetFonctionProf, ANet, AArticle);
  }
  static void Serialiser(const TypeFonctionProf& AArticle, QByteArray& ANet, TypeNetCommande) {
    TCodecNetFonctionProf::Serialiser(AArticle, ANet);
  }
};
struct TypeNetFonctionProfKVOAvant1600 {
  static constexpr int32_t Taille = TCodecNetFonctionProf::TailleKVOAvant1600;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeFonctionProf& AArticle, TypeNetCommande) {
    return TCodecNetFonctionProf::DeserialiserKVOAvant1600(cNomNetFonctionProf, ANet, AArticle,
                                                           LibellesOrigineFonctionProfAvantTavrin());
  }
};
struct TypeNetFonctionProfKVOAvant1500 {
  static constexpr int32_t Taille = TCodecNetFonctionProf::TailleKVOAvant1500;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeFonctionProf& AArticle, TypeNetCommande) {
    return TCodecNetFonctionProf::DeserialiserKVOAvant1500(cNomNetFonctionProf, ANet, AArticle,
                                                           LibellesOrigineFonctionProfAvantTavrin());
  }
};

// The six built-in functions, each found by its origin, else (unless
// AChercherSeulement) created through the service with its translated label;
// the number, 0 when none, is registered as built-in. Nothing is raised.
void GererFonctionsProfPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);

// The six built-in functions, each found by its origin, else (unless
// AChercherSeulement) created through the service with its translated label;
// the number, 0 when none, is registered as built-in. Nothing is raised.
void GererFonctionsProfPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetFonctionProf, TypeFonctionProf, TypeNetFonctionProf)
KVO_NET_XI_TAV_BRUT(TNetFonctionProfKVOAvant1500, TypeFonctionProf, TypeNetFonctionProfKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetFonctionProfKVOAvant1600, TypeFonctionProf, TypeNetFonctionProfKVOAvant1600)

// Reads older files with the first row that holds; registers "FONCTIONPROF".
struct TInstanciateurFonctionProf {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererFonctionsProfPreExistantes(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxFonctionProf() override = default;
};

}  // namespace kvo
