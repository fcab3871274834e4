#include "ui/appbase/ActionsKVO_Toutes.h"

#include "core/rtl/Finally.h"
#include "ui/appbase/Interfaceurs.h"

namespace kvo {

TActionsKVO_Toutes::TActionsKVO_Toutes() : TServiceVarnholt(QStringLiteral("MiseAJourMenu"), nullptr) {}

void TActionsKVO_Toutes::AfterConstruction() {
  inherited::AfterConstruction();
  TServicesApplication::Ajouter(this, TypeGenreService::S_Defaut, true, TypePriorite::PS_2);
}

void TActionsKVO_Toutes::TraiterService(IPtr<IErreur>& AErreur) { MiseAJourMenu(); }

void TActionsKVO_Toutes::MiseAJourMenu() {
  if (ActualiserEtats) ActualiserEtats();
  TInterfaceurPrincipal* principal = InterfaceurPrincipal();
  if (!principal || !FMiseAJourAutorisee || FTraitementEnCours) return;
  TTraitementDiffere* t = principal->GetLePremierTraitementDiffere();
  if (!t) return;
  FTraitementEnCours = true;
  auto fin = Finally([&] {
    FTraitementEnCours = false;
    principal->ViderLePremierTraitementDiffere(true);
  });
  t->Executer();
}

}  // namespace kvo
