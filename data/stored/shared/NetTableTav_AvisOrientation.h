#pragma once
// The stored orientation opinions ("AVISORIENTATION", in the single file
// only): ident and label, field by field. The six example opinions are
// created again through the service whenever one is missing after a
// reading of a modifiable base.
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_AvisOrientation.h"

namespace kvo {

struct TypeNetAvisOrientation {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 8;
  uint32_t Ident = 0;
  QString Libelle;
  static void Lire(IFormatter* AFormatter, TypeNetAvisOrientation& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetAvisOrientation& ANet);
};

using TNetAvisOrientation_Base = TNetXiTavType<TypeAvisOrientation, TypeNetAvisOrientation>;

class TNetAvisOrientation : public TNetAvisOrientation_Base {
  KVO_CLASS(TNetAvisOrientation, TNetAvisOrientation_Base)

 public:
  using TNetAvisOrientation_Base::TNetAvisOrientation_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetAvisOrientation& ANet, TypeAvisOrientation& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeAvisOrientation& AArticle, TypeNetAvisOrientation& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetAvisOrientation() override = default;
};

struct TInstanciateurAvisOrientation {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  // Each example label that no opinion holds is created; the numbers are kept nowhere.
  void GererArticlesExemples(int32_t ANombreArticlesInitiaux) override;

 protected:
  ~TGestionnaireArticlesInitiauxAvisOrientation() override = default;
};

}  // namespace kvo
