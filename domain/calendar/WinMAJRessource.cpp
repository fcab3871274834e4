#include "domain/calendar/WinMAJRessource.h"

#include <QStringList>

#include "core/rtl/Format.h"
#include "data/objects/BaseXiKVO.h"

namespace kvo {

bool ExisteRelation(uint32_t ANumeroAlternance, uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t n = t->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
      ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier);
  return n && t->AccederParNumero(n);
}

std::vector<uint32_t> CalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return {};
  return base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(
      ANumeroPeriodeCalendrier);
}

uint32_t NombreCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier) {
  return uint32_t(CalendriersDePeriode(ANumeroPeriodeCalendrier).size());
}

bool VisiterCalendriersDePeriode(uint32_t ANumeroPeriodeCalendrier, const std::function<bool(uint32_t)>& AVisiteur) {
  for (uint32_t c : CalendriersDePeriode(ANumeroPeriodeCalendrier))
    if (AVisiteur(c)) return true;
  return false;
}

bool AlternanceAPeriodeCloturee() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(base->FAlternance->NumeroArticleCourant()))
    if (const auto* lien = t->Contenu(r))
      if (const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier))
        if (p->EstCloturee) return true;
  return false;
}

void StrPeriodesDAlternance(QString& ATexte) {
  ATexte.clear();
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = base->FPeriodeCalendrier->NumeroAnneeComplete();
  bool premier = true;
  uint32_t calendrierPrecedent = 0;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(base->FAlternance->NumeroArticleCourant())) {
    const auto* lien = t->Contenu(r);
    if (!lien || lien->NumeroPeriodeCalendrier == annee) continue;
    const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier);
    if (!p) continue;
    if (!premier) ATexte += lien->NumeroCalendrier == calendrierPrecedent ? QStringLiteral(" + ") : QStringLiteral(" , ");
    ATexte += p->Libelle.EnChaine();
    calendrierPrecedent = lien->NumeroCalendrier;
    premier = false;
  }
}

bool ChercherAlternanceParCode(const QString& ACode) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  uint32_t n = 0;
  return base->FAlternance->ExisteParCode(Type_ChaineCourte3(ACode), n) && base->FAlternance->AccederParNumero(n);
}

void DomaineVerrouillageAlternance(uint32_t ANumeroAlternance, TypeParametresVerrouSemaines& AParams) {
  AParams.FDomaineVerrouillage = DomaineVide;
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FAlternance->Existe(ANumeroAlternance)) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* t = base->FRelationAlternancePeriodeCalendrierCalendrier;
  TypeDomaine d;
  for (uint32_t r : t->NumerosArticlesDAlternanceNumero(ANumeroAlternance))
    if (const auto* lien = t->Contenu(r))
      if (const TypePeriodeCalendrier* p = base->FPeriodeCalendrier->Contenu(lien->NumeroPeriodeCalendrier))
        d += p->DomainePeriode;
  AParams.FDomaineVerrouillage = d * DomaineComplet;
}

QString StrCodeAlternance(uint32_t ANumeroAlternance) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeAlternance* a = base ? base->FAlternance->Contenu(ANumeroAlternance) : nullptr;
  return a ? a->Code.EnChaine() : QString();
}

QString StrNumerateurAlternance(uint32_t ANumeroAlternance) {
  TBaseXiKVO* base = BaseXiCourante();
  const TypeAlternance* a = base ? base->FAlternance->Contenu(ANumeroAlternance) : nullptr;
  return a ? IntToStr(int64_t(a->Numerateur)) : QString();
}

uint32_t NombreAlternances() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FAlternance->NombreArticles() : 0;
}

namespace {

bool CoursSurCalendrierCloture(TBaseXiKVO* ABase, uint32_t ANumeroCours) {
  const TypeCours* c = ABase->FCours->Contenu(ANumeroCours);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal || c->NumeroCalendrier == 0) return false;
  return !ABase->FRequetesDomaines->DomaineClotureDuCalendrier(c->NumeroCalendrier).EstVide();
}

}  // namespace

bool CalendrierDuCoursACloture() {
  TBaseXiKVO* base = BaseXiCourante();
  return base && CoursSurCalendrierCloture(base, base->FCours->NumeroArticleCourant());
}

bool RessourceACoursSurCalendrierCloture(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  for (uint32_t r : base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroRessource, AGenre))
    if (const TypeRelationCoursRessource* lien = base->FRelationCoursRessource->Contenu(r))
      if (CoursSurCalendrierCloture(base, lien->NumeroCours)) return true;
  return false;
}

}  // namespace kvo
