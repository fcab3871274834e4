#pragma once
// The stored staff authorisation profiles ("AUTORISATIONPERSONNEL", old file
// ".NEL", from 11.0.0.0): one packed 90-byte record, the label then the two
// 12-byte rubrics of rights, grade-book client first, web client second. The
// built-in profile "Profil 1" is found by its label or created through the
// service after each reading.
#include <QByteArray>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"
#include "data/shared/TableTav_AutorisationPersonnel.h"

namespace kvo {

inline constexpr const char cNomNetAutorisationPersonnel[] = "AUTORISATIONPERSONNEL";

struct TypeNetAutorisationPersonnel {
  static constexpr int32_t Taille = 90;
  static constexpr int32_t TailleRubrique = 12;
  static constexpr int32_t OffsetIdent = 0, OffsetLibelle = 4, OffsetAutorisationsQuirane = 66,
                           OffsetAutorisationsNet = 78;
  static_assert(OffsetAutorisationsQuirane - OffsetLibelle == 2 + 2 * 30);
  static_assert(OffsetAutorisationsNet + TailleRubrique == Taille);
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypeAutorisationPersonnel& AArticle,
                                    TypeNetCommande ACommande);
  static void Serialiser(const TypeAutorisationPersonnel& AArticle, QByteArray& ANet, TypeNetCommande ACommande);
};

// A rubric's twelve one-byte Booleans in their stored order and back (any
// byte but 0 is True).
TypeRubriqueAutorisation RubriqueAutorisationDepuisOctets(const uint8_t* AOctets);
void RubriqueAutorisationEnOctets(const TypeRubriqueAutorisation& ARubrique, uint8_t* AOctets);

KVO_NET_XI_TAV_BRUT(TNetAutorisationPersonnel, TypeAutorisationPersonnel, TypeNetAutorisationPersonnel)

struct TInstanciateurAutorisationPersonnel {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  // The fixed label of the built-in profile (not translated).
  static QString LibelleProfil1() { return QStringLiteral("Profil 1"); }
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxAutorisationPersonnel() override = default;
};

}  // namespace kvo
