#include "domain/calendar/RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <functional>

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

TXiRelationAlternancePeriodeCalendrierCalendrier* Table(TBaseXiKVO* ABase) {
  return ABase ? ABase->FRelationAlternancePeriodeCalendrierCalendrier : nullptr;
}

}  // namespace

TypeRelationAlternancePeriodeCalendrierCalendrier TRelationAlternancePeriodeCalendrierCalendrier::Get(
    uint32_t ANumero, TBaseXiKVO* ABase) {
  if (!ABase) throw EExceptionArticleInexistant(nullptr, ANumero);
  return Table(ABase)->Get(ANumero);
}

TypeRelationAlternancePeriodeCalendrierCalendrier TRelationAlternancePeriodeCalendrierCalendrier::Get(
    uint32_t ANumero) {
  return Get(ANumero, BaseXiCourante());
}

bool TRelationAlternancePeriodeCalendrierCalendrier::Existe(uint32_t ANumero, TBaseXiKVO* ABase) {
  return ABase && Table(ABase)->Existe(ANumero);
}

std::vector<uint32_t> TRelationAlternancePeriodeCalendrierCalendrier::ListeRelationsAlternance(
    uint32_t ANumeroAlternance, TBaseXiKVO* ABase) {
  return ABase ? Table(ABase)->NumerosArticlesDAlternanceNumero(ANumeroAlternance) : std::vector<uint32_t>();
}

uint32_t TRelationAlternancePeriodeCalendrierCalendrier::NumeroParAlternancePeriodeCalendrierCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? Table(base)->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
                    ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier)
              : 0;
}

IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> GetServiceRelationAlternancePeriodeCalendrierCalendrier() {
  TBaseXiKVO* base = BaseXiCourante();
  return ProxyServiceRelationAlternancePeriodeCalendrierCalendrier(base ? base->ListeProxies() : nullptr);
}

namespace {

using IService = IServiceRelationAlternancePeriodeCalendrierCalendrier;

// The call on the current base's service; False when anything raises.
bool Appeler(const std::function<void(IService*)>& AAppel) {
  try {
    IPtr<IService> s = GetServiceRelationAlternancePeriodeCalendrierCalendrier();
    AAppel(s.get());
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

uint32_t CreerRelationAPCC(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
                           uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  uint32_t cree = 0;
  if (!Appeler([&](IService* S) {
        S->Creer(AOrigineCreation, ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier, cree);
      }))
    return 0;
  TBaseXiKVO* base = BaseXiCourante();
  if (cree && base) Table(base)->AccederParNumero(cree);
  return cree;
}

bool SupprimerRelationAPCC(uint32_t ANumeroRelation) {
  return Appeler([&](IService* S) { S->Supprimer(ANumeroRelation); });
}

bool SupprimerRelationAPCCCourante() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && SupprimerRelationAPCC(Table(base)->NumeroArticleCourant());
}

bool DeplacerRelationsVersPeriode(const TCardinalDynArray& ARelations, uint32_t ANumeroPeriodeCalendrier) {
  if (ARelations.empty()) return true;
  IPtr<IResultat> resultat;
  if (!Appeler([&](IService* S) {
        resultat = S->ModifierPeriodeCalendrierTableau(ARelations, ANumeroPeriodeCalendrier,
                                                       TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      }))
    return false;
  return !ContientErreurs(resultat.get());
}

bool DeplacerRelationsDePeriodeDeCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeCalendrier,
                                            uint32_t ANouvellePeriodeCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  return DeplacerRelationsVersPeriode(
      Table(base)->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier),
      ANouvellePeriodeCalendrier);
}

bool CreerRelationsAnnuellesCalendrier(uint32_t ANumeroCalendrier) {
  return Appeler([&](IService* S) { S->CreerRelationsAlternancesAnnuellesCalendrier(ANumeroCalendrier); });
}

bool CreerRelationsAnnuellesCalendrierCourant() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && CreerRelationsAnnuellesCalendrier(base->FCalendrier->NumeroArticleCourant());
}

bool CopierAlternancesDePeriode(uint32_t APeriodeCible, uint32_t APeriodeSource, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationAlternancePeriodeCalendrierCalendrier* table = Table(base);
  // the alternations first: the creations add links
  std::vector<uint32_t> alternances;
  for (uint32_t r : table->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(APeriodeSource, ANumeroCalendrier))
    if (const auto* lien = table->Contenu(r)) alternances.push_back(lien->NumeroAlternance);
  bool ok = true;
  for (uint32_t a : alternances) {
    if (table->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(a, APeriodeCible, ANumeroCalendrier)) continue;
    if (!CreerRelationAPCC(TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur, a, APeriodeCible, ANumeroCalendrier))
      ok = false;
  }
  return ok;
}

bool DetacherPeriodeDuCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  return Appeler(
      [&](IService* S) { S->DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier); });
}

void RemplacerPeriodeDuCalendrier(uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
                                  uint32_t ANumeroPeriodeRemplacante) {
  Appeler([&](IService* S) {
    S->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier,
                                                                  ANumeroPeriodeRemplacante);
  });
}

}  // namespace kvo
