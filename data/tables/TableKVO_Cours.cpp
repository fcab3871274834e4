#include "data/tables/TableKVO_Cours.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeCours>;

using R = TypeCours;

TXiCours_Base::TXiCours_Base(TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier,
                             TXiLibelleCours* ATableLibelleCours, TXiMatiere* ATableMatiere,
                             TXiModalite* ATableModalite, TXiPonderation* ATablePonderation,
                             TXiPresidentConseil* ATablePresidentConseil, TXiSite* ATableSite)
    : FTableAlternance(ATableAlternance),
      FTableCalendrier(ATableCalendrier),
      FTableLibelleCours(ATableLibelleCours),
      FTableMatiere(ATableMatiere),
      FTableModalite(ATableModalite),
      FTablePonderation(ATablePonderation),
      FTablePresidentConseil(ATablePresidentConseil),
      FTableSite(ATableSite) {
  FIndexParStatutExtraitEtatEtParente =
      CreerIndex(false, {"StatutCours", "!DansDomaine", "!EstExtrait", "Etat", "Parente"}, 2);
  FIndexParMatiere = CreerIndex(false, {"NumeroMatiere"}, 3);
  FIndexParExtraitTriEtParente = CreerIndex(
      false, {"StatutCours", "!DansDomaine", "!EstExtrait", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente"},
      4);
  FIndexParServiceEVS = CreerIndex(false, {"NumeroServiceEVS"}, 5);
  FIndexParStatutParenteEtPere = CreerIndex(false, {"StatutCours", "Parente", "NumeroCoursPere"}, 6);
  FIndexParStatutParenteExtraitEtatEtEchec =
      CreerIndex(false, {"StatutCours", "Parente", "!DansDomaine", "!EstExtrait", "Etat", "RaisonEchec"}, 7);
  FIndexParValeursTriEtParente =
      CreerIndex(false, {"StatutCours", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente"}, 8);
  FIndexParIdentifiant = CreerIndex(false, {"IdentifiantCours"}, 9);
  FIndexParPresidentEtMatiere = CreerIndex(false, {"NumeroPresident", "NumeroMatiere"}, 10);
}

void TXiCours_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroAlternance"), FTableAlternance, false);
  DeclarerReference(QStringLiteral("NumeroCalendrier"), FTableCalendrier, true);
  DeclarerReference(QStringLiteral("NumeroCoursPere"), this, true);
  DeclarerReference(QStringLiteral("NumeroLibelle"), FTableLibelleCours, true);
  DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
  DeclarerReference(QStringLiteral("NumeroModalite"), FTableModalite, false);
  DeclarerReference(QStringLiteral("NumeroPonderation"), FTablePonderation, false);
  DeclarerReference(QStringLiteral("NumeroPresident"), FTablePresidentConseil, true);
  DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, true);
}

TCardinalDynArray TXiCours_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiere, Valeur(&R::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDePresidentNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPresidentEtMatiere, Valeur(&R::NumeroPresident, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDAlternanceNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroAlternance, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCalendrier, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDeCoursPereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCoursPere, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDeLibelleNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroLibelle, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDeModaliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroModalite, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroPonderation, ANumero));
}
TCardinalDynArray TXiCours_Base::NumerosArticlesDeSiteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroSite, ANumero));
}

// --- TXiCours

void TXiCours::AfterConstruction() {
  inherited::AfterConstruction();
  FCompteurIdentifiant = 0;
}

void TXiCours::InitialiserArticle(TypeCours& ACours) {
  inherited::InitialiserArticle(ACours);
  ACours.NumeroLibelle = 0;
  ACours.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  ACours.NumeroSite = 0;
  ACours.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  ACours.NumeroAlternance = FTableAlternance ? FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  ACours.NumeroModalite = FTableModalite ? FTableModalite->NumeroCG() : 0;
  ACours.NumeroCalendrier = 0;
  ACours.NumeroPresident = 0;
  ACours.StatusExportationQuirane = TypeStatusExportationQuirane::SWQ_ExporterNotation;
  ACours.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori;
  ACours.CoEnseignement = false;
  ACours.PersonnaliseForce = false;
  ACours.ImpressionMonoBloc = {};
  ACours.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
}

TCardinalDynArray TXiCours::ListeCoursDIdentifiant(uint32_t AIdentifiant) {
  return NumerosParIndex(FIndexParIdentifiant, Valeur(&R::IdentifiantCours, AIdentifiant));
}

bool TXiCours::EstPere(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

bool TXiCours::EstUnCoursFils(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  return c && c->Parente == TypeParenteCours::CoursFils;
}

TCardinalDynArray TXiCours::ListeFils(uint32_t ANumeroCours) {
  return NumerosParIndex(FIndexParStatutParenteEtPere, Valeur(&R::StatutCours, TypeStatutCours::EnseignementNormal),
                         Valeur(&R::Parente, TypeParenteCours::CoursFils), Valeur(&R::NumeroCoursPere, ANumeroCours));
}

uint32_t TXiCours::NombreFils(uint32_t ANumeroCours) { return uint32_t(ListeFils(ANumeroCours).size()); }

uint32_t TXiCours::PlaceVraie(const TypeCours& AContenuCours) const {
  if (AContenuCours.Parente != TypeParenteCours::CoursFils) return AContenuCours.Place;
  const TypeCours* pere = Contenu(AContenuCours.NumeroCoursPere);
  if (!pere) return AContenuCours.Place;
  switch (pere->Etat) {
    case TypeEtatCours::Impose:
    case TypeEtatCours::Pose: return AContenuCours.Place + pere->Place;
    default: return pere->Place;
  }
}

TypePlaceEtDuree TXiCours::PlaceVraieEtDuree(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  if (!c) return PlaceEtDureeVide();
  return InitialiserPlaceEtDuree(PlaceVraie(*c), c->Duree, c->Periode, c->DomaineCours);
}

TypeEtatCours TXiCours::EtatCours(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  // Each step goes one father up: more steps than courses means a loop.
  for (uint32_t pas = NombreArticles(); c && c->Parente == TypeParenteCours::CoursFils; --pas) {
    if (pas == 0) return TypeEtatCours::EnEchec;
    c = Contenu(c->NumeroCoursPere);
  }
  return c ? c->Etat : TypeEtatCours::EnEchec;
}

TypeDomaine TXiCours::DomaineCoursDeCoursNumero(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  return c ? c->DomaineCours : TypeDomaine();
}

uint32_t TXiCours::NumeroCalendrierDeCoursNumero(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  return c ? c->NumeroCalendrier : 0;
}

uint32_t TXiCours::DureeEnPlacesDeCoursNumero(uint32_t ANumeroCours) const {
  const TypeCours* c = Contenu(ANumeroCours);
  return c ? c->Duree : 0;
}

ListeCardinal TXiCours::ListeCoursAnnuels() {
  ListeCardinal r;
  for (uint32_t n : NumerosParIndex(FIndexParStatutExtraitEtatEtParente,
                                    Valeur(&R::StatutCours, TypeStatutCours::EnseignementNormal)))
    r.Add(n);
  return r;
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatut(TypeStatutCours AStatut) {
  return NumerosParIndex(FIndexParStatutParenteEtPere, Valeur(&R::StatutCours, AStatut));
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatuts(const TypeEnsembleStatut& AStatuts) {
  TCardinalDynArray r;
  for (TypeStatutCours s : AStatuts) {
    const TCardinalDynArray d = NumerosArticlesDeStatut(s);
    r.insert(r.end(), d.begin(), d.end());
  }
  return r;
}

uint32_t TXiCours::NombreCoursDeStatut(TypeStatutCours AStatut) {
  const std::size_t n = NumerosArticlesDeStatut(AStatut).size();
  if (n == 0) return 0;
  return uint32_t(n - NumerosParIndex(FIndexParStatutParenteEtPere, Valeur(&R::StatutCours, AStatut),
                                      Valeur(&R::Parente, TypeParenteCours::CoursFils))
                          .size());
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatutNormalDeMatiereNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  TypeCours m{};
  m.NumeroMatiere = ANumero;
  for (TypeIter<R> it = FIndexParMatiere->InitSearch(m, 1); it.Suivant();) {
    const TypeCours& c = it.FArticle.Contenu();
    if (c.NumeroMatiere != ANumero) break;
    if (c.StatutCours == TypeStatutCours::EnseignementNormal) r.push_back(it.Numero());
  }
  return r;
}

bool TXiCours::LeCoursNumeroEstUnCoursDeCoEnseignement(uint32_t ANumero) const {
  const TypeCours* c = Contenu(ANumero);
  return c && EstCoursDeCoEnseignement(*c);
}

bool TXiCours::IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace() {
  TypeCours m{};
  m.StatutCours = TypeStatutCours::EnseignementNormal;
  m.DansDomaine = true;
  m.EstExtrait = true;
  for (TypeIter<R> it = FIndexParStatutExtraitEtatEtParente->InitSearch(m, 3); it.Suivant();) {
    const TypeCours& c = it.FArticle.Contenu();
    if (c.StatutCours != m.StatutCours || !c.DansDomaine || !c.EstExtrait) break;
    if (c.Etat != TypeEtatCours::Impose) return true;
  }
  return false;
}

ListeCardinal TXiCours::ListeDesEchecsDeCours() {
  ListeCardinal r;
  for (uint32_t n : *this) {
    const TypeCours& c = *Contenu(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.Etat == TypeEtatCours::EnEchec && c.EstExtrait &&
        c.DansDomaine && c.Parente != TypeParenteCours::CoursFils)
      r.Add(n);
  }
  return r;
}

TCardinalDynArray TXiCours::NumerosCoursFreresVoisins(uint32_t ANumeroCours) {
  TCardinalDynArray r;
  const TypeCours* c = Contenu(ANumeroCours);
  if (!c || c->Parente != TypeParenteCours::CoursFils) return r;
  const TypeCours cours = *c;
  const int64_t debut = cours.Place, fin = int64_t(cours.Place) + cours.Duree - 1;
  for (uint32_t n : ListeFils(cours.NumeroCoursPere)) {
    if (n == ANumeroCours) continue;
    const TypeCours& f = *Contenu(n);
    const int64_t debutF = f.Place, finF = int64_t(f.Place) + f.Duree - 1;
    if (debutF > fin || debut > finF) continue;
    if (cours.Periode == TypeGenrePeriode::SemaineAB || f.Periode == TypeGenrePeriode::SemaineAB ||
        cours.Periode == f.Periode)
      r.push_back(n);
  }
  return r;
}

TypeChampsCours TXiCours::ChampsDifferentsEntreCours(const TypeCours& A, const TypeCours& B) {
  using enum TypeChampCours;
  TypeChampsCours r;
  auto si = [&r](bool ADifferent, TypeChampCours AChamp) {
    if (ADifferent) r.Inclure(AChamp);
  };
  si(A.Ident != B.Ident, chIdent);
  si(A.StatutCours != B.StatutCours, chStatutCours);
  si(A.ChoixSemaine != B.ChoixSemaine, chChoixSemaine);
  si(!(A.DomaineCours == B.DomaineCours), chDomaineCours);
  si(!(A.DomainePotentiel == B.DomainePotentiel), chDomainePotentiel);
  si(A.Place != B.Place, chPlace);
  si(A.Duree != B.Duree, chDuree);
  si(A.NumeroLibelle != B.NumeroLibelle, chNumeroLibelle);
  si(A.Etat != B.Etat, chEtat);
  si(A.Periode != B.Periode, chPeriode);
  si(A.RaisonEchec != B.RaisonEchec, chRaisonEchec);
  si(A.ModeRepartition != B.ModeRepartition, chModeRepartition);
  si(A.ModeRepartitionReel != B.ModeRepartitionReel, chModeRepartitionReel);
  si(A.Parente != B.Parente, chParente);
  si(A.IdentifiantCours != B.IdentifiantCours, chIdentifiantCours);
  si(A.ModaliteDElection != B.ModaliteDElection, chModaliteDElection);
  si(A.AvecInterClasse != B.AvecInterClasse, chAvecInterClasse);
  si(A.InfosCours != B.InfosCours, chInfosCours);
  si(A.DerniereModif.Value != B.DerniereModif.Value, chDerniereModif);
  si(A.Fractionnable != B.Fractionnable, chFractionnable);
  si(A.NumeroMatiere != B.NumeroMatiere, chNumeroMatiere);
  si(A.NumeroSite != B.NumeroSite, chNumeroSite);
  si(A.NumeroPonderation != B.NumeroPonderation, chNumeroPonderation);
  si(A.NumeroAlternance != B.NumeroAlternance, chNumeroAlternance);
  si(A.NumeroModalite != B.NumeroModalite, chNumeroModalite);
  si(A.NumeroCalendrier != B.NumeroCalendrier, chNumeroCalendrier);
  si(A.CoursFilsVolatiles != B.CoursFilsVolatiles, chCoursFilsVolatiles);
  si(A.NumeroPresident != B.NumeroPresident, chNumeroPresident);
  si(A.StatusExportationQuirane != B.StatusExportationQuirane, chStatusExportationQuirane);
  si(A.CoEnseignement != B.CoEnseignement, chCoEnseignement);
  si(A.PersonnaliseForce != B.PersonnaliseForce, chPersonnaliseForce);
  si(A.ImpressionMonoBloc != B.ImpressionMonoBloc, chImpressionMonoBloc);
  si(A.ImpressionSeancesProfs != B.ImpressionSeancesProfs, chImpressionSeancesProfs);
  return r;
}

}  // namespace kvo
