#include "domain/calendar/Types_TraitementEmploiDuTemps.h"

#include <algorithm>

namespace kvo {

QString RefusEnChaine(const TypeRefus& ARefus) {
  QString r = QStringLiteral("[ ");
  for (TypeCodeRefus c : ARefus) r += QString::number(uint8_t(c)) + QStringLiteral(", ");
  return r + QStringLiteral("]");
}

TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ARefusMultiple) {
  TypeRefus r;
  for (const TypeRefusCompte& e : ARefusMultiple) r.Inclure(e.Code);
  return r;
}

namespace {

void AjouterCompte(TypeRefusMultiple& ARefusMultiple, TypeCodeRefus ACode, uint32_t ANombre) {
  auto it = std::find_if(ARefusMultiple.begin(), ARefusMultiple.end(),
                         [ACode](const TypeRefusCompte& e) { return e.Code == ACode; });
  if (it != ARefusMultiple.end())
    it->Nombre += ANombre;
  else
    ARefusMultiple.push_back({ACode, ANombre});
}

}  // namespace

void AjouterRefus(TypeRefusMultiple& ARefusMultiple, TypeCodeRefus ACode) { AjouterCompte(ARefusMultiple, ACode, 1); }

bool AjouterRefusEnsemble(TypeRefusMultiple& ARefusMultiple, const TypeRefus& ARefus) {
  for (TypeCodeRefus c : ARefus) AjouterRefus(ARefusMultiple, c);
  return !ARefus.EstVide();
}

bool AjouterPremierRefus(TypeRefusMultiple& ARefusMultiple, const TypeRefus& ARefus) {
  for (TypeCodeRefus c : ARefus) {
    AjouterRefus(ARefusMultiple, c);
    return true;
  }
  return false;
}

void CumulerRefusMultiples(TypeRefusMultiple& ARefusMultiple, const TypeRefusMultiple& AAutres) {
  for (const TypeRefusCompte& e : AAutres) AjouterCompte(ARefusMultiple, e.Code, e.Nombre);
}

bool ResultatPlacementEstRefuse(const TypeResultatPlacement& AResultat) {
  return !AResultat.Refus.EstVide() ||
         (!AResultat.ConditionsBloquantes.EstVide() && AResultat.CousinsGenants.empty());
}

void InitialiserResultatPlacement(TypeResultatPlacement& AResultat) {
  AResultat.CousinsGenants.clear();
  AResultat.ConditionsBloquantes = {};
  AResultat.Refus = {};
}

}  // namespace kvo
