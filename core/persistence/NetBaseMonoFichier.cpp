#include "core/persistence/NetBaseMonoFichier.h"

#include "core/persistence/NetFichier.h"

namespace kvo {

void TNetBaseMonoFichier::AfterConstruction() {
  inherited::AfterConstruction();
  FNetFichierCommandes = FDelegueControleBase;
}

QString TNetBaseMonoFichier::GetSuffixe() const {
  return FDelegueControleBase ? FDelegueControleBase->Suffixe() : QString();
}

TNetXi* TNetBaseMonoFichier::AjouterNetXiMF(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi) {
  return AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe());
}

void TNetBaseMonoFichier::DeclarerNetDonneeParametresBase(TCustomNetDonnee* ANetDonnee) {
  AttacherNetDonnee(GetSuffixe(), ANetDonnee);
}

void TNetBaseMonoFichier::CopierProprietesDepuis(TNetBase* ANetBaseSource) {
  inherited::CopierProprietesDepuis(ANetBaseSource);
  auto* source = dynamic_cast<TNetBaseMonoFichier*>(ANetBaseSource);
  if (!source || !FDelegueControleBase) return;
  const QString suffixe = source->GetSuffixe();
  if (suffixe.compare(GetSuffixe(), Qt::CaseInsensitive) != 0) FDelegueControleBase->SetSuffixe(suffixe);
}

}  // namespace kvo
