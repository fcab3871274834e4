#pragma once
// The stored teachers' grades ("GRADE"): the three layouts of
// NetTableTav_Libelle25.h; an older grade's origin comes from its label.
#include <span>

#include "data/shared/TableTav_Grade.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

class TBaseXiTav;

inline constexpr const char cNomNetGrade[] = "GRADE";

using TCodecNetGrade = TCodecLibelle25<TypeGrade>;

// "PEGC" 1, "AGREGE" 2, "AE" 3.
std::span<const TypeLibelleOrigine<TypeOrigineCreationGrade>> LibellesOrigineGradeAvantTavrin();

struct TypeNetGrade {
  static constexpr int32_t Taille = TCodecNetGrade::Taille;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGrade& AArticle, TypeNetCommande) {
    return TCodecNetGrade::Deserialiser(cNomNetGrade, ANet, AArticle);
  }
  static void Serialiser(const TypeGrade& AArticle, QByteArray& ANet, TypeNetCommande) {
    TCodecNetGrade::Serialiser(AArticle, ANet);
  }
};
struct TypeNetGradeKVOAvant1600 {
  static constexpr int32_t Taille = TCodecNetGrade::TailleKVOAvant1600;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGrade& AArticle, TypeNetCommande) {
    return TCodecNetGrade::DeserialiserKVOAvant1600(cNomNetGrade, ANet, AArticle,
                                                           LibellesOrigineGradeAvantTavrin());
  }
};
struct TypeNetGradeKVOAvant1500 {
  static constexpr int32_t Taille = TCodecNetGrade::TailleKVOAvant1500;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeGrade& AArticle, TypeNetCommande) {
    return TCodecNetGrade::DeserialiserKVOAvant1500(cNomNetGrade, ANet, AArticle,
                                                           LibellesOrigineGradeAvantTavrin());
  }
};

// The three built-in grades, found or adopted (TrouverOuAdopterPreExistant)
// with the texts of "WinGrade/PEGC", "WinGrade/AGREGE" and "WinGrade/AE".
void GererGradesPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetGrade, TypeGrade, TypeNetGrade)
KVO_NET_XI_TAV_BRUT(TNetGradeKVOAvant1500, TypeGrade, TypeNetGradeKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetGradeKVOAvant1600, TypeGrade, TypeNetGradeKVOAvant1600)

// Reads older files with the first row that holds; registers "GRADE".
struct TInstanciateurGrade {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxGrade, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override { GererGradesPreExistants(BaseXiTav(), AChercherSeulement); }

 protected:
  ~TGestionnaireArticlesInitiauxGrade() override = default;
};

}  // namespace kvo
