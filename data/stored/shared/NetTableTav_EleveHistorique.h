#pragma once
// The stored pupils of the history ("ELEVEHISTORIQUE", in the single file
// only): ident, name, first name and date of birth (its 8 bytes kept as
// they are), field by field.
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_EleveHistorique.h"

namespace kvo {

struct TypeNetEleveHistorique {
  static constexpr bool cFixe = false;
  // The least an article takes: the ident, two empty strings' counts, the date.
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  TDateTime DateDeNaissance;
  static void Lire(IFormatter* AFormatter, TypeNetEleveHistorique& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetEleveHistorique& ANet);
};

using TNetEleveHistorique_Base = TNetXiTavType<TypeEleveHistorique, TypeNetEleveHistorique>;

class TNetEleveHistorique : public TNetEleveHistorique_Base {
  KVO_CLASS(TNetEleveHistorique, TNetEleveHistorique_Base)

 public:
  using TNetEleveHistorique_Base::TNetEleveHistorique_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEleveHistorique& ANet, TypeEleveHistorique& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeEleveHistorique& AArticle, TypeNetEleveHistorique& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetEleveHistorique() override = default;
};

struct TInstanciateurEleveHistorique {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
