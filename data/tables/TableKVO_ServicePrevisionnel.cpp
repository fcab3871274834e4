#include "data/tables/TableKVO_ServicePrevisionnel.h"

namespace kvo {

template class TXiClientServeur<TypeServicePrevisionnel>;
template class TXiClientServeur<TypeAlignementPrevisionnel>;
template class TXiClientServeur<TypeAlignementMatierePrevisionnel>;
template class TXiClientServeur<TypeCoursPrevisionnel>;

// --- alignments

using AP = TypeAlignementPrevisionnel;

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* ATableMatiere)
    : TXiRelation_Base<AP>({ATableMatiere}), FTableMatiere(ATableMatiere) {
  FIndexParMatiere = Index(2);
}
TCardinalDynArray TXiAlignementPrevisionnel_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiere, Valeur(&AP::NumeroMatiere, ANumero));
}

// --- subject alignments

using AM = TypeAlignementMatierePrevisionnel;

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(
    TXiAlignementPrevisionnel* ATableAlignementPrevisionnel, TXiMatiere* ATableMatiere)
    : TXiRelation_Base<AM>({ATableAlignementPrevisionnel, ATableMatiere}),
      FTableAlignementPrevisionnel(ATableAlignementPrevisionnel),
      FTableMatiere(ATableMatiere) {
  FIndexParMatiereEtAlignementPrev = Index(2);
  FIndexParAlignementPrevEtMatiere = Index(3);
}
TCardinalDynArray TXiAlignementMatierePrevisionnel_Base::NumerosArticlesDAlignementPrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAlignementPrevEtMatiere, Valeur(&AM::NumeroAlignementPrev, ANumero));
}
TCardinalDynArray TXiAlignementMatierePrevisionnel_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereEtAlignementPrev, Valeur(&AM::NumeroMatiere, ANumero));
}

uint32_t TXiAlignementMatierePrevisionnel::NumeroArticleDeMatiereEtAlignementPrev(uint32_t ANumeroMatiere,
                                                                                 uint32_t ANumeroAlignementPrev) {
  return NumeroParCle(FIndexParMatiereEtAlignementPrev, Valeur(&AM::NumeroMatiere, ANumeroMatiere),
                      Valeur(&AM::NumeroAlignementPrev, ANumeroAlignementPrev));
}
TCardinalDynArray TXiAlignementMatierePrevisionnel::NumerosAlignementPrevsDeMatiereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereEtAlignementPrev, Valeur(&AM::NumeroMatiere, ANumero), &AM::NumeroAlignementPrev);
}
TCardinalDynArray TXiAlignementMatierePrevisionnel::NumerosMatieresDAlignementPrevNumero(uint32_t ANumero) {
  return AutreCote(FIndexParAlignementPrevEtMatiere, Valeur(&AM::NumeroAlignementPrev, ANumero), &AM::NumeroMatiere);
}

// --- services

using SP = TypeServicePrevisionnel;

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(
    TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel, TXiClassePrev* ATableClassePrev,
    TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiPonderation* ATablePonderation)
    : TXiRelation_Base<SP>(
          {ATableAlignementMatierePrevisionnel, ATableClassePrev, ATableDiscipline, ATableMatiere, ATablePonderation,
           this}),
      FTableAlignementMatierePrevisionnel(ATableAlignementMatierePrevisionnel),
      FTableClassePrev(ATableClassePrev),
      FTableDiscipline(ATableDiscipline),
      FTableMatiere(ATableMatiere),
      FTablePonderation(ATablePonderation) {
  FIndexParPereClasseMatiereEtModalite = Index(2);
  FIndexParDisciplineClasseEtDuree = Index(3);
  FIndexParClasseEtMatiere = Index(4);
  FIndexParDisciplineClasseEtMatiere = Index(5);
  FIndexParMatiereClasseEtDesactive = Index(6);
  FIndexParAlignementMatiere = Index(7);
  FIndexParRegroupementPereClasseMatiereEtModalite = Index(8);
}

TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDAlignementMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAlignementMatiere, Valeur(&SP::NumeroAlignementMatiere, ANumero));
}
TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDeClassePrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtMatiere, Valeur(&SP::NumeroClassePrev, ANumero));
}
TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDisciplineClasseEtMatiere, Valeur(&SP::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereClasseEtDesactive, Valeur(&SP::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SP::NumeroPonderation, ANumero));
}
TCardinalDynArray TXiServicePrevisionnel_Base::NumerosArticlesDeServicePereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&SP::NumeroServicePere, ANumero));
}

void TXiServicePrevisionnel::InitialiserArticle(TypeServicePrevisionnel& AService) {
  inherited::InitialiserArticle(AService);
  AService.EstPere = true;
  AService.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AService.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  AService.CreationManuelle = false;
  AService.NumeroDiscipline = 0;
}

TypeDuree TXiServicePrevisionnel::Duree(uint32_t ANumeroService) const {
  const SP* s = Contenu(ANumeroService);
  return s ? Duree(*s) : TypeDuree();
}
TypeDuree TXiServicePrevisionnel::ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree,
                                                     const TypeServicePrevisionnel& AService) {
  switch (AGenreDuree) {
    case TypeGenreDureePrev::gdpClasse: return AService.DureeClasse;
    case TypeGenreDureePrev::gdpDedoublee: return AService.DureeDedoublee;
    case TypeGenreDureePrev::gdpReduite: return AService.DureeReduite;
  }
  return TypeDuree();
}
TypeDuree TXiServicePrevisionnel::ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, uint32_t ANumero) const {
  const SP* s = Contenu(ANumero);
  return s ? ValeurDureeDuGenre(AGenreDuree, *s) : TypeDuree();
}
bool TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(uint32_t ANumeroService) const {
  const SP* s = Contenu(ANumeroService);
  return s && DoitAvoirUneStructureClassPrev(*s);
}

uint32_t TXiServicePrevisionnel::NumeroAncetre(uint32_t ANumero) const {
  // Each step climbs one father: more steps than services means a loop.
  for (uint32_t pas = 0, n = ANumero; pas <= NombreArticles(); ++pas) {
    const SP* s = Contenu(n);
    if (!s) return 0;
    const uint32_t p = s->NumeroServicePere;
    const SP* pere = Contenu(p);
    if (!pere) return 0;
    if (pere->NumeroServicePere == p) return p;
    n = p;
  }
  return 0;
}

uint32_t TXiServicePrevisionnel::NumeroAlignementPrevisionnel(uint32_t ANumeroService) const {
  const SP* s = Contenu(ANumeroService);
  if (!s || !s->NumeroAlignementMatiere || !FTableAlignementMatierePrevisionnel) return 0;
  const AM* a = FTableAlignementMatierePrevisionnel->Contenu(s->NumeroAlignementMatiere);
  return a ? a->NumeroAlignementPrev : 0;
}

TCardinalDynArray TXiServicePrevisionnel::NumerosArticlesDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev) {
  if (!FTableAlignementMatierePrevisionnel) return {};
  EnsembleCardinal services;
  for (uint32_t am : FTableAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(ANumeroAlignementPrev))
    services.AddArray(NumerosArticlesDAlignementMatiereNumero(am));
  return services.Items();
}

void TXiServicePrevisionnel::EnsembleServicesDansAlignementDeService(const TypeServicePrevisionnel& AService,
                                                                     EnsembleCardinal& AResultat) {
  AResultat.Clear();
  if (!AService.NumeroAlignementMatiere || !FTableAlignementMatierePrevisionnel) return;
  const AM* a = FTableAlignementMatierePrevisionnel->Contenu(AService.NumeroAlignementMatiere);
  if (a) AResultat.AddArray(NumerosArticlesDeAlignementPrevNumero(a->NumeroAlignementPrev));
}
void TXiServicePrevisionnel::EnsembleServicesDansAlignementDeService(uint32_t ANumeroService,
                                                                     EnsembleCardinal& AResultat) {
  AResultat.Clear();
  const SP* s = Contenu(ANumeroService);
  if (!s) return;
  EnsembleServicesDansAlignementDeService(*s, AResultat);
  if (AResultat.Count() == 0) AResultat.Add(ANumeroService);
}
int32_t TXiServicePrevisionnel::NombreServicesDansAlignementDeService(uint32_t ANumeroService) {
  EnsembleCardinal e;
  EnsembleServicesDansAlignementDeService(ANumeroService, e);
  return e.Count();
}

TCardinalDynArray TXiServicePrevisionnel::NumerosArticlesDeClassePrevNumeroSelonAncetre(uint32_t ANumero,
                                                                                       bool AUniquementAncetres) {
  TCardinalDynArray r;
  SP m{};
  m.NumeroClassePrev = ANumero;
  for (TypeIter<SP> it = FIndexParClasseEtMatiere->InitSearch(m, 1); it.Suivant();) {
    const SP& s = it.FArticle.Contenu();
    if (s.NumeroClassePrev != ANumero) break;
    if (!AUniquementAncetres || (s.EstPere && s.NumeroServicePere == it.Numero())) r.push_back(it.Numero());
  }
  return r;
}

// --- forecast courses

using CP = TypeCoursPrevisionnel;

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* ATableAlignementPrevisionnel,
                                                     TXiNiveau* ATableNiveau,
                                                     TXiServicePrevisionnel* ATableServicePrevisionnel)
    : TXiRelation_Base<CP>({ATableAlignementPrevisionnel, ATableNiveau, ATableServicePrevisionnel}),
      FTableAlignementPrevisionnel(ATableAlignementPrevisionnel),
      FTableNiveau(ATableNiveau),
      FTableServicePrevisionnel(ATableServicePrevisionnel) {
  FIndexParServiceEtAlignement = Index(2);
  FIndexParAlignementEtService = Index(3);
  FIndexParNiveau = Index(4);
}
TCardinalDynArray TXiCoursPrevisionnel_Base::NumerosArticlesDAlignementPrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAlignementEtService, Valeur(&CP::NumeroAlignementPrev, ANumero));
}
TCardinalDynArray TXiCoursPrevisionnel_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParNiveau, Valeur(&CP::NumeroNiveau, ANumero));
}
TCardinalDynArray TXiCoursPrevisionnel_Base::NumerosArticlesDeServicePrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParServiceEtAlignement, Valeur(&CP::NumeroServicePrev, ANumero));
}

uint32_t TXiCoursPrevisionnel::NumeroArticleDeServiceEtAlignement(uint32_t ANumeroServicePrev,
                                                                 uint32_t ANumeroAlignementPrev) {
  return NumeroParCle(FIndexParServiceEtAlignement, Valeur(&CP::NumeroServicePrev, ANumeroServicePrev),
                      Valeur(&CP::NumeroAlignementPrev, ANumeroAlignementPrev));
}
TCardinalDynArray TXiCoursPrevisionnel::NumerosAlignementPrevsDeServicePrevNumero(uint32_t ANumero) {
  return AutreCote(FIndexParServiceEtAlignement, Valeur(&CP::NumeroServicePrev, ANumero), &CP::NumeroAlignementPrev);
}
TCardinalDynArray TXiCoursPrevisionnel::NumerosServicePrevsDAlignementPrevNumero(uint32_t ANumero) {
  return AutreCote(FIndexParAlignementEtService, Valeur(&CP::NumeroAlignementPrev, ANumero), &CP::NumeroServicePrev);
}

uint32_t TXiCoursPrevisionnel::NumeroPonderation(const TypeCoursPrevisionnel& ACoursPrevisionnel) {
  if (!FTableServicePrevisionnel) return 0;
  uint32_t service = ACoursPrevisionnel.NumeroServicePrev;
  if (!service) {
    const TCardinalDynArray services =
        FTableServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(ACoursPrevisionnel.NumeroAlignementPrev);
    if (services.empty()) return 0;
    service = services.front();
  }
  const SP* s = FTableServicePrevisionnel->Contenu(service);
  return s ? s->NumeroPonderation : 0;
}
uint32_t TXiCoursPrevisionnel::NumeroPonderation(uint32_t ANumeroCoursPrev) {
  const CP* c = Contenu(ANumeroCoursPrev);
  return c ? NumeroPonderation(*c) : 0;
}

bool TXiCoursPrevisionnel::DecompositionIdentique(uint32_t ANumeroCoursPrev1, uint32_t ANumeroCoursPrev2) const {
  if (ANumeroCoursPrev1 == 0 && ANumeroCoursPrev2 == 0) return true;
  const CP* c1 = Contenu(ANumeroCoursPrev1);
  const CP* c2 = Contenu(ANumeroCoursPrev2);
  if (!c1 || !c2) return false;
  const ListeCompositionCoursPrev& l1 = c1->ListeCompositions;
  const ListeCompositionCoursPrev& l2 = c2->ListeCompositions;
  if (l1.Count() != l2.Count()) return false;
  for (int32_t i = 0; i < l1.Count(); ++i) {
    const TypeCompositionCoursPrev a = l1.GetItem(i), b = l2.GetItem(i);
    if (!(a.DureeCours == b.DureeCours) || a.Quinzaine != b.Quinzaine || a.Dedoublement != b.Dedoublement)
      return false;
  }
  return true;
}

}  // namespace kvo
