#pragma once
// The stored classes of the pupils' history ("CLASSEHISTORIQUE", in the
// single file only): ident and name, field by field.
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ClasseHistorique.h"

namespace kvo {

struct TypeNetClasseHistorique {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 8;
  uint32_t Ident = 0;
  QString Nom;
  static void Lire(IFormatter* AFormatter, TypeNetClasseHistorique& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetClasseHistorique& ANet);
};

using TNetClasseHistorique_Base = TNetXiTavType<TypeClasseHistorique, TypeNetClasseHistorique>;

class TNetClasseHistorique : public TNetClasseHistorique_Base {
  KVO_CLASS(TNetClasseHistorique, TNetClasseHistorique_Base)

 public:
  using TNetClasseHistorique_Base::TNetClasseHistorique_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetClasseHistorique& ANet, TypeClasseHistorique& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeClasseHistorique& AArticle, TypeNetClasseHistorique& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetClasseHistorique() override = default;
};

struct TInstanciateurClasseHistorique {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
