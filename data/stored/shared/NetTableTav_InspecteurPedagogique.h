#pragma once
// The stored pedagogical inspectors ("INSPECTEURPEDAGOGIQUE", in the single
// file only), field by field: ident, civility, name, first name, credentials
// (mandatory), CAS credentials and contact record (optional), references by
// ident. Whether the inspector is extracted is not stored.
#include <QString>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"

namespace kvo {

struct TypeNetInspecteurPedagogique {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 28;
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  QString Nom;
  QString Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
  static void Lire(IFormatter* AFormatter, TypeNetInspecteurPedagogique& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetInspecteurPedagogique& ANet);
};

using TNetInspecteurPedagogique_Base = TNetXiTavType<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique>;
class TNetInspecteurPedagogique : public TNetInspecteurPedagogique_Base {
  KVO_CLASS(TNetInspecteurPedagogique, TNetInspecteurPedagogique_Base)

 public:
  using TNetInspecteurPedagogique_Base::TNetInspecteurPedagogique_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetInspecteurPedagogique& ANet, TypeInspecteurPedagogique& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeInspecteurPedagogique& AArticle, TypeNetInspecteurPedagogique& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetInspecteurPedagogique() override = default;
};

struct TInstanciateurInspecteurPedagogique {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
