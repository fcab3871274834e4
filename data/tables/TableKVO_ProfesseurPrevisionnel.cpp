#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"

#include <algorithm>

namespace kvo {

template class TXiClientServeur<TypeProfesseurPrevisionnel>;
template class TXiClientServeur<TypeRelationProfesseurPrevisionnel>;
template class TXiClientServeur<TypeRelationServicesPrevisionnels>;
template class TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>;

// --- forecast teachers

using PP = TypeProfesseurPrevisionnel;

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(
    TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel, TXiDiscipline* ATableDiscipline,
    TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<PP>({ATableAlignementMatierePrevisionnel, ATableDiscipline, ATableProfesseur}),
      FTableAlignementMatierePrevisionnel(ATableAlignementMatierePrevisionnel),
      FTableDiscipline(ATableDiscipline),
      FTableProfesseur(ATableProfesseur) {
  FIndexParActifEtAlignementMatiere = Index(2);
  FIndexParAlignementMatiere = Index(3);
  FIndexParProfSouhaiteProfProposeEtAlignement = Index(4);
  FIndexParProfProposeProfSouhaiteEtAlignement = Index(5);
  FIndexParDisciplineProfSouhaiteEtProfPropose = Index(6);
  FIndexParEtatEtRattache = Index(7);
}

TCardinalDynArray TXiProfesseurPrevisionnel_Base::NumerosArticlesDAlignementMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAlignementMatiere, Valeur(&PP::NumeroAlignementMatiere, ANumero));
}
TCardinalDynArray TXiProfesseurPrevisionnel_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDisciplineProfSouhaiteEtProfPropose, Valeur(&PP::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiProfesseurPrevisionnel_Base::NumerosArticlesDeProfProposeNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfProposeProfSouhaiteEtAlignement, Valeur(&PP::NumeroProfPropose, ANumero));
}
TCardinalDynArray TXiProfesseurPrevisionnel_Base::NumerosArticlesDeProfSouhaiteNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfSouhaiteProfProposeEtAlignement, Valeur(&PP::NumeroProfSouhaite, ANumero));
}

void TXiProfesseurPrevisionnel::InitialiserArticle(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
  inherited::InitialiserArticle(AProfesseurPrevisionnel);
  AProfesseurPrevisionnel.NumeroDiscipline = 0;
}
uint32_t TXiProfesseurPrevisionnel::NumeroAlignementMatiere(uint32_t ANumero) const {
  const PP* p = Contenu(ANumero);
  return p ? p->NumeroAlignementMatiere : 0;
}
uint32_t TXiProfesseurPrevisionnel::NumeroMatiere(uint32_t ANumero) const {
  const uint32_t am = NumeroAlignementMatiere(ANumero);
  if (!am || !FTableAlignementMatierePrevisionnel) return 0;
  const TypeAlignementMatierePrevisionnel* a = FTableAlignementMatierePrevisionnel->Contenu(am);
  return a ? a->NumeroMatiere : 0;
}

// --- groupings of forecast teachers

using RP = TypeRelationProfesseurPrevisionnel;

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel* ATableProfesseurPrevisionnel)
    : TXiRelation_Base<RP>({ATableProfesseurPrevisionnel}), FTableProfesseurPrevisionnel(ATableProfesseurPrevisionnel) {
  FIndexParPereEtFils = Index(2);
  FIndexParFils = Index(3);
}
TCardinalDynArray TXiRelationProfesseurPrevisionnel_Base::NumerosArticlesDeFilsNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFils, Valeur(&RP::NumeroFils, ANumero));
}
TCardinalDynArray TXiRelationProfesseurPrevisionnel_Base::NumerosArticlesDePereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPereEtFils, Valeur(&RP::NumeroPere, ANumero));
}

uint32_t TXiRelationProfesseurPrevisionnel::NumeroArticleDePereEtFils(uint32_t ANumeroPere, uint32_t ANumeroFils) {
  return NumeroParCle(FIndexParPereEtFils, Valeur(&RP::NumeroPere, ANumeroPere), Valeur(&RP::NumeroFils, ANumeroFils));
}
uint32_t TXiRelationProfesseurPrevisionnel::NumeroArticleDeFilsNumero(uint32_t ANumeroFils) {
  return NumeroParCle(FIndexParFils, Valeur(&RP::NumeroFils, ANumeroFils));
}
uint32_t TXiRelationProfesseurPrevisionnel::NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(
    uint32_t ANumeroFils) {
  const uint32_t lien = NumeroArticleDeFilsNumero(ANumeroFils);
  return lien ? Contenu(lien)->NumeroPere : ANumeroFils;
}
TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosFilssDePereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParPereEtFils, Valeur(&RP::NumeroPere, ANumero), &RP::NumeroFils);
}

void TXiRelationProfesseurPrevisionnel::EnsembleRelationsDeProfesseurPrevisionnelPere(uint32_t ANumeroProfesseurPrev,
                                                                                      EnsembleCardinal& AResultat) {
  TCardinalDynArray liens;
  TNumerosVus vus;
  vus.Inserer(ANumeroProfesseurPrev);
  TCardinalDynArray file{ANumeroProfesseurPrev};
  RP m{};
  for (std::size_t i = 0; i < file.size(); ++i) {
    m.NumeroPere = file[i];
    for (TypeIter<RP> it = FIndexParPereEtFils->InitSearch(m, 1); it.Suivant();) {
      const RP& l = it.FArticle.Contenu();
      if (l.NumeroPere != file[i]) break;
      liens.push_back(it.Numero());
      if (vus.Inserer(l.NumeroFils)) file.push_back(l.NumeroFils);
    }
  }
  // each father is entered once, so each link is met once
  std::sort(liens.begin(), liens.end());
  AResultat.AssignSorted(liens);
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosFilsDeProfesseurPrevisionnel(
    uint32_t ANumeroProfesseurPrev) {
  TCardinalDynArray r;
  TNumerosVus vus;
  vus.Inserer(ANumeroProfesseurPrev);
  TCardinalDynArray file{ANumeroProfesseurPrev};
  RP m{};
  for (std::size_t i = 0; i < file.size(); ++i) {
    m.NumeroPere = file[i];
    for (TypeIter<RP> it = FIndexParPereEtFils->InitSearch(m, 1); it.Suivant();) {
      const RP& l = it.FArticle.Contenu();
      if (l.NumeroPere != file[i]) break;
      if (vus.Inserer(l.NumeroFils) && FTableProfesseurPrevisionnel && FTableProfesseurPrevisionnel->Existe(l.NumeroFils)) {
        r.push_back(l.NumeroFils);
        file.push_back(l.NumeroFils);
      }
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::SansLesFils(const TCardinalDynArray& ANumeros, bool AAvecLesFils,
                                                                 bool ADisciplineObligatoire) {
  TCardinalDynArray r;
  for (uint32_t n : ANumeros) {
    if (!AAvecLesFils && ProfesseurPrevisionnelNumeroEstFils(n)) continue;
    if (ADisciplineObligatoire && !FTableProfesseurPrevisionnel->Contenu(n)->ProfDeLaDiscipline) continue;
    r.push_back(n);
  }
  return r;
}
TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(
    uint32_t ANumeroProfesseur, bool AAvecLesFils) {
  if (!FTableProfesseurPrevisionnel) return {};
  return SansLesFils(FTableProfesseurPrevisionnel->NumerosArticlesDeProfSouhaiteNumero(ANumeroProfesseur), AAvecLesFils,
                     false);
}
TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(
    uint32_t ANumeroProfesseur, bool AAvecLesFils) {
  if (!FTableProfesseurPrevisionnel) return {};
  return SansLesFils(FTableProfesseurPrevisionnel->NumerosArticlesDeProfProposeNumero(ANumeroProfesseur), AAvecLesFils,
                     false);
}
TCardinalDynArray
TXiRelationProfesseurPrevisionnel::NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(
    uint32_t ANumeroProfPropose, bool AAvecLesFils) {
  if (!FTableProfesseurPrevisionnel) return {};
  return SansLesFils(FTableProfesseurPrevisionnel->NumerosArticlesDeProfProposeNumero(ANumeroProfPropose),
                     AAvecLesFils, true);
}

// --- father-son links of services

using RS = TypeRelationServicesPrevisionnels;
using SP = TypeServicePrevisionnel;

TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(
    TXiServicePrevisionnel* ATableServicePrevisionnel)
    : TXiRelation_Base<RS>({ATableServicePrevisionnel}), FTableServicePrevisionnel(ATableServicePrevisionnel) {
  FIndexParPereEtFils = Index(2);
  FIndexParFils = Index(3);
}
TCardinalDynArray TXiRelationServicesPrevisionnels_Base::NumerosArticlesDeServiceFilsNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFils, Valeur(&RS::NumeroServiceFils, ANumero));
}
TCardinalDynArray TXiRelationServicesPrevisionnels_Base::NumerosArticlesDeServicePereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPereEtFils, Valeur(&RS::NumeroServicePere, ANumero));
}

uint32_t TXiRelationServicesPrevisionnels::NumeroArticleDeServiceFilsNumero(uint32_t ANumeroServiceFils) {
  return NumeroParCle(FIndexParFils, Valeur(&RS::NumeroServiceFils, ANumeroServiceFils));
}
uint32_t TXiRelationServicesPrevisionnels::NumeroServicePereDeServiceFils(uint32_t ANumeroServiceFils) {
  const uint32_t lien = NumeroArticleDeServiceFilsNumero(ANumeroServiceFils);
  return lien ? Contenu(lien)->NumeroServicePere : 0;
}

void TXiRelationServicesPrevisionnels::EnsembleServicesFilsDeServicePrevNumero(uint32_t ANumeroServicePere,
                                                                               bool AAvecTousLesDescendants,
                                                                               EnsembleCardinal& AResultat) {
  TCardinalDynArray fils =
      AAvecTousLesDescendants
          ? Descendants(FIndexParPereEtFils, &RS::NumeroServicePere, &RS::NumeroServiceFils, ANumeroServicePere)
          : AutreCote(FIndexParPereEtFils, Valeur(&RS::NumeroServicePere, ANumeroServicePere), &RS::NumeroServiceFils);
  std::sort(fils.begin(), fils.end());
  fils.erase(std::unique(fils.begin(), fils.end()), fils.end());
  AResultat.AssignSorted(fils);
}

const TypeServicePrevisionnel* TXiRelationServicesPrevisionnels::PereNonRegroupement(uint32_t ANumero) const {
  const SP* p = FTableServicePrevisionnel ? FTableServicePrevisionnel->Contenu(ANumero) : nullptr;
  return p && p->EstPere && !p->EstRegroupement ? p : nullptr;
}

TypeDuree TXiRelationServicesPrevisionnels::ValeurTotalDureeDuGenreFilsDePereNumero(uint32_t ANumeroPere,
                                                                                     TypeGenreDureePrev AGenreDuree) {
  TypeDuree r;
  if (!PereNonRegroupement(ANumeroPere)) return r;
  for (uint32_t fils : AutreCote(FIndexParPereEtFils, Valeur(&RS::NumeroServicePere, ANumeroPere), &RS::NumeroServiceFils))
    if (const SP* f = FTableServicePrevisionnel->Contenu(fils); f && !f->EstPere)
      r += TXiServicePrevisionnel::ValeurDureeDuGenre(AGenreDuree, *f);
  return r;
}

bool TXiRelationServicesPrevisionnels::ExisteFilsCreationAutoDeGenreDuree(uint32_t ANumeroServicePere,
                                                                          TypeGenreDureePrev AGenreDuree,
                                                                          uint32_t& ANumeroFils) {
  ANumeroFils = 0;
  if (!PereNonRegroupement(ANumeroServicePere)) return false;
  for (uint32_t fils :
       AutreCote(FIndexParPereEtFils, Valeur(&RS::NumeroServicePere, ANumeroServicePere), &RS::NumeroServiceFils)) {
    const SP* f = FTableServicePrevisionnel->Contenu(fils);
    if (f && !f->CreationManuelle && TXiServicePrevisionnel::ValeurDureeDuGenre(AGenreDuree, *f) > TypeDuree(0)) {
      ANumeroFils = fils;
      return true;
    }
  }
  return false;
}

bool TXiRelationServicesPrevisionnels::FilsDuServicePereNonModifies(uint32_t ANumeroServicePere) {
  if (!PereNonRegroupement(ANumeroServicePere)) return false;
  for (uint32_t fils :
       AutreCote(FIndexParPereEtFils, Valeur(&RS::NumeroServicePere, ANumeroServicePere), &RS::NumeroServiceFils))
    if (FTableServicePrevisionnel->Get(fils).CreationManuelle) return false;
  return true;
}

// --- services and subject-MEF links

using RM = TypeRelationServicePrevisionnelMatiereMEF;

TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ATableRelationMatiereMEF, TXiServicePrevisionnel* ATableServicePrevisionnel)
    : TXiRelation_Base<RM>({ATableRelationMatiereMEF, ATableServicePrevisionnel}),
      FTableRelationMatiereMEF(ATableRelationMatiereMEF),
      FTableServicePrevisionnel(ATableServicePrevisionnel) {
  FIndexParServiceEtRelation = Index(2);
  FIndexParRelationEtService = Index(3);
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosArticlesDeRelationMatiereMEFNumero(
    uint32_t ANumero) {
  return NumerosParIndex(FIndexParRelationEtService, Valeur(&RM::NumeroRelationMatiereMEF, ANumero));
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF_Base::NumerosArticlesDeServicePrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParServiceEtRelation, Valeur(&RM::NumeroServicePrev, ANumero));
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::NumeroArticleDeServiceEtRelation(uint32_t ANumeroServicePrev,
                                                                                   uint32_t ANumeroRelationMatiereMEF) {
  return NumeroParCle(FIndexParServiceEtRelation, Valeur(&RM::NumeroServicePrev, ANumeroServicePrev),
                      Valeur(&RM::NumeroRelationMatiereMEF, ANumeroRelationMatiereMEF));
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosRelationsMatiereMEFDeServicePrevNumero(
    uint32_t ANumero) {
  return AutreCote(FIndexParServiceEtRelation, Valeur(&RM::NumeroServicePrev, ANumero), &RM::NumeroRelationMatiereMEF);
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosServicePrevsDeRelationMatiereMEFNumero(
    uint32_t ANumero) {
  return AutreCote(FIndexParRelationEtService, Valeur(&RM::NumeroRelationMatiereMEF, ANumero), &RM::NumeroServicePrev);
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosMEFDeServicePrevNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t lien : NumerosRelationsMatiereMEFDeServicePrevNumero(ANumero))
    if (const TypeRelationMatiereMEF* l = FTableRelationMatiereMEF ? FTableRelationMatiereMEF->Contenu(lien) : nullptr)
      r.push_back(l->NumeroMEF);
  return r;
}
bool TXiRelationServicePrevisionnelMatiereMEF::LaRelationDoitExisterPourLeServicePrevNumero(
    uint32_t ANumeroServicePrev) {
  return FTableServicePrevisionnel && FTableServicePrevisionnel->CEstUnAncetre(ANumeroServicePrev);
}

namespace {
bool MemesDurees(const TypeServicePrevisionnel& S, const TypeRelationMatiereMEF& L) {
  return S.DureeClasse == L.DureeClasseEtablissement && S.DureeReduite == L.DureeReduiteEtablissement &&
         S.DureeDedoublee == L.DureeDedoubleeEtablissement;
}
bool MemesReferences(const TypeServicePrevisionnel& S, const TypeRelationMatiereMEF& L) {
  return S.NumeroMatiere == L.NumeroMatiere && S.NumeroDiscipline == L.NumeroDiscipline &&
         S.NumeroPonderation == L.NumeroPonderation;
}
}  // namespace

bool TXiRelationServicePrevisionnelMatiereMEF::LeServiceEstConformeALaRelationMatiereMefNumero(
    uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF) {
  const SP* s = FTableServicePrevisionnel ? FTableServicePrevisionnel->Contenu(ANumeroService) : nullptr;
  const TypeRelationMatiereMEF* l =
      FTableRelationMatiereMEF ? FTableRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF) : nullptr;
  return s && l && s->EstPere && !s->EstRegroupement && MemesReferences(*s, *l) && MemesDurees(*s, *l);
}
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(
    uint32_t ANumeroRelationMatiereMEF) {
  TCardinalDynArray r;
  for (uint32_t s : NumerosServicePrevsDeRelationMatiereMEFNumero(ANumeroRelationMatiereMEF))
    if (LeServiceEstConformeALaRelationMatiereMefNumero(s, ANumeroRelationMatiereMEF)) r.push_back(s);
  return r;
}
bool TXiRelationServicePrevisionnelMatiereMEF::DureesServiceConformesAuMEF(uint32_t ANumeroRelationMatiereMEF,
                                                                          uint32_t ANumeroService) {
  const SP* s = FTableServicePrevisionnel ? FTableServicePrevisionnel->Contenu(ANumeroService) : nullptr;
  const TypeRelationMatiereMEF* l =
      FTableRelationMatiereMEF ? FTableRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF) : nullptr;
  return s && l && MemesDurees(*s, *l);
}
bool TXiRelationServicePrevisionnelMatiereMEF::ServicePrevCompatibleAvecRelationMatiereMEF(
    uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF) {
  const SP* s = FTableServicePrevisionnel ? FTableServicePrevisionnel->Contenu(ANumeroService) : nullptr;
  const TypeRelationMatiereMEF* l =
      FTableRelationMatiereMEF ? FTableRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF) : nullptr;
  return s && l && FTableServicePrevisionnel->CEstUnAncetre(ANumeroService) && MemesReferences(*s, *l) &&
         s->ModaliteDElection == l->ModaliteDElection && MemesDurees(*s, *l);
}

uint32_t
TXiRelationServicePrevisionnelMatiereMEF::NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
    uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF) {
  const TypeRelationMatiereMEF* l =
      FTableRelationMatiereMEF ? FTableRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF) : nullptr;
  if (!l || !FTableServicePrevisionnel) return 0;
  EnsembleCardinal compatibles;
  for (uint32_t s : FTableServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
    if (ServicePrevCompatibleAvecRelationMatiereMEF(s, ANumeroRelationMatiereMEF)) compatibles.Add(s);
  const uint32_t mere = l->NumeroRelationMere ? l->NumeroRelationMere : ANumeroRelationMatiereMEF;
  for (uint32_t s : compatibles)
    if (NumeroArticleDeServiceEtRelation(s, mere)) return s;
  for (uint32_t s : compatibles) {
    const TCardinalDynArray mefs = NumerosMEFDeServicePrevNumero(s);
    if (std::find(mefs.begin(), mefs.end(), l->NumeroMEF) == mefs.end()) return s;
  }
  return 0;
}

}  // namespace kvo
