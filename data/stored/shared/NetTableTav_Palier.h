#pragma once
// The stored stages of the competence pillars ("PALIER", in the single file
// only): written field by field (ident, label, code, order as a signed
// 32-bit number, the European framework's equivalent); one layout only.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Palier.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

struct TypeNetPalier {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  QString Libelle;
  QString Code;
  int32_t Ordre = 0;
  QString EquivalenceCadreEuropeen;
  static void Lire(IFormatter* AFormatter, TypeNetPalier& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetPalier& ANet);
};

using TNetPalier_Base = TNetXiTavType<TypePalier, TypeNetPalier>;

class TNetPalier : public TNetPalier_Base {
  KVO_CLASS(TNetPalier, TNetPalier_Base)

 public:
  using TNetPalier_Base::TNetPalier_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetPalier& ANet, TypePalier& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypePalier& AArticle, TypeNetPalier& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetPalier() override = default;
};

// Registers "PALIER" whatever the file read.
struct TInstanciateurPalier {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
