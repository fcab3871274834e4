#pragma once
// The single-file base: every stored unit of the base lives in its control
// file, which also receives the modification commands.
//
//   class TNetBaseEcole : public TNetBaseMonoFichier {
//     KVO_CLASS_NET_BASE(TNetBaseEcole, TNetBaseMonoFichier)
//     void DeclarerNetDonnees() override {
//       inherited::DeclarerNetDonnees();
//       AjouterNetXiMF(&CreerNetXi<TNetXiEleve>, &TXiEleve::StaticClass(), "ELEVES");
//     }
//   };
#include "core/persistence/NetBaseTrans.h"

namespace kvo {

class TNetBaseMonoFichier : public TNetBaseTrans {
  KVO_CLASS_NET_BASE(TNetBaseMonoFichier, TNetBaseTrans)

 public:
  using TNetBaseTrans::TNetBaseTrans;
  // Then the control file becomes the commands file.
  void AfterConstruction() override;

  // The control file's suffix.
  QString GetSuffixe() const;
  TNetXi* AjouterNetXiMF(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi);
  // The settings holder goes into the control file too.
  void DeclarerNetDonneeParametresBase(TCustomNetDonnee* ANetDonnee);
  // Besides the product read: the control file takes the suffix of a
  // single-file source whose suffix differs.
  void CopierProprietesDepuis(TNetBase* ANetBaseSource) override;

 protected:
  ~TNetBaseMonoFichier() override = default;
};

}  // namespace kvo
