#include "data/stored/NetParametresPrevisionnel.h"

namespace kvo {

TNetParametresPrevisionnel::TNetParametresPrevisionnel(TNetBase* ANetBase,
                                                       TParametresPrevisionnel* AParametresPrevisionnel)
    : TNetParametresBaseTavrin(ANetBase, QStringLiteral("PRV"), AParametresPrevisionnel),
      FParametresPrevisionnel(AParametresPrevisionnel) {}

void TNetParametresPrevisionnel::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresPrevisionnel& p = *FParametresPrevisionnel;
  AFormatter->WriteBool(p.FPreferencesPrev.CalculParClassePrev);
  AFormatter->WriteCardinal(TMethodesOptionsColService::EnsembleEnCardinal(p.FPreferencesPrev.ColsMasquees));
  AFormatter->WriteTDateTime(p.FPreferencesPrev.DateDerniereRecup);
  AFormatter->WriteBool(p.FAffecterServicesSansDiscipline);
  AFormatter->WriteBool(p.FTenirCompteIndisposRepartition);
  AFormatter->WriteDouble(p.FValeurTotalDGH);
  AFormatter->WriteDouble(p.FValeurTotalHS);
  AFormatter->WriteCardinal(p.FNombreElevesParClasseParDefaut);
  AFormatter->WriteCardinal(p.FNombreElevesParGroupeParDefaut);
}

void TNetParametresPrevisionnel::Lire(IFormatter* AFormatter) {
  inherited::Lire(AFormatter);
  TParametresPrevisionnel& p = *FParametresPrevisionnel;
  TypePreferencesPrev prefs;
  prefs.CalculParClassePrev = LireBooleen(AFormatter);
  prefs.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(LireCardinal(AFormatter));
  prefs.DateDerniereRecup = LireDateHeure(AFormatter);
  p.SetPreferencesPrev(prefs);
  p.SetAffecterServicesSansDiscipline(LireBooleen(AFormatter));
  p.SetTenirCompteIndisposRepartition(LireBooleen(AFormatter));
  p.SetTotalDGH(LireDouble(AFormatter));
  p.SetTotalHS(LireDouble(AFormatter));
  p.SetNombreElevesParClasseParDefaut(LireCardinal(AFormatter));
  p.SetNombreElevesParGroupeParDefaut(LireCardinal(AFormatter));
}

}  // namespace kvo
