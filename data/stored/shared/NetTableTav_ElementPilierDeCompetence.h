#pragma once
// The stored elements of the competence pillars ("ELEMENTPILIERDECOMPETENCE",
// old file ".EPL", in files from 10.0.0.0): ident, pillar, order, reference
// code and label, field by field; the pillar is a mandatory reference.
#include <QString>
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ElementPilierDeCompetence.h"

namespace kvo {

struct TypeNetElementPilierDeCompetence {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  uint32_t IdentPilierDeCompetence = 0;
  int32_t Ordre = 0;
  QString CodeReference;
  QString Libelle;
  static void Lire(IFormatter* AFormatter, TypeNetElementPilierDeCompetence& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetElementPilierDeCompetence& ANet);
};

// The pillar's ident to its number (mandatory, no default); a warning of
// the article for 0 or an unknown one.
uint32_t NumeroPilierDeCompetenceDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentPilier, IPtr<IErreur>& AErreur);

using TNetElementPilierDeCompetence_Base =
    TNetXiTavType<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>;

class TNetElementPilierDeCompetence : public TNetElementPilierDeCompetence_Base {
  KVO_CLASS(TNetElementPilierDeCompetence, TNetElementPilierDeCompetence_Base)

 public:
  using TNetElementPilierDeCompetence_Base::TNetElementPilierDeCompetence_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetElementPilierDeCompetence& ANet,
                                    TypeElementPilierDeCompetence& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeElementPilierDeCompetence& AArticle,
                                  TypeNetElementPilierDeCompetence& ANet, TypeNetCommande, uint32_t) override;

 protected:
  ~TNetElementPilierDeCompetence() override = default;
};

// Reads older files with the first row that holds; registers
// "ELEMENTPILIERDECOMPETENCE" (old file ".EPL"), created with 10.0.0.0.
struct TInstanciateurElementPilierDeCompetence {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
