#include "data/tables/TableKVO_StructurePRV.h"

namespace kvo {

template class TXiClientServeur<TypeStructurePRV>;
template class TXiClientServeur<TypeRelationDisciplineStructurePRV>;
template class TXiClientServeur<TypeRelationStructureMatiereMEF>;
template class TXiClientServeur<TypeRelationClassePrevMef>;
template class TXiClientServeur<TypeRelationStructureServiceClassePrev>;

// --- forecast structures

using ST = TypeStructurePRV;

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere,
                                           TXiNiveau* ATableNiveau, TXiPonderation* ATablePonderation)
    : TXiRelation_Base<ST>({ATableDiscipline, ATableMatiere, ATableNiveau, ATablePonderation}),
      FTableDiscipline(ATableDiscipline),
      FTableMatiere(ATableMatiere),
      FTableNiveau(ATableNiveau),
      FTablePonderation(ATablePonderation) {
  FIndexParNiveauEtMatiere = Index(2);
  FIndexParMatiere = Index(3);
}

uint32_t TXiStructurePRV_Base::NumeroArticleDeNiveauEtMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                                              TypeModaliteDElection AModalite,
                                                              uint32_t ANumeroSousMatiere, uint32_t ANumeroDiscipline,
                                                              TypeGenreDureePrev AGenreDuree, TypeDuree ADureeMEF,
                                                              uint32_t ANumeroPonderation) {
  return NumeroParCle(FIndexParNiveauEtMatiere, Valeur(&ST::NumeroNiveau, ANumeroNiveau),
                      Valeur(&ST::NumeroMatiere, ANumeroMatiere), Valeur(&ST::Modalite, AModalite),
                      Valeur(&ST::NumeroSousMatiere, ANumeroSousMatiere),
                      Valeur(&ST::NumeroDiscipline, ANumeroDiscipline), Valeur(&ST::GenreDuree, AGenreDuree),
                      Valeur(&ST::DureeMEF, ADureeMEF), Valeur(&ST::NumeroPonderation, ANumeroPonderation));
}
TCardinalDynArray TXiStructurePRV_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiere, Valeur(&ST::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiStructurePRV_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParNiveauEtMatiere, Valeur(&ST::NumeroNiveau, ANumero));
}
TCardinalDynArray TXiStructurePRV_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&ST::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiStructurePRV_Base::NumerosArticlesDeSousMatiereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&ST::NumeroSousMatiere, ANumero));
}
TCardinalDynArray TXiStructurePRV_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&ST::NumeroPonderation, ANumero));
}

void TXiStructurePRV::InitialiserArticle(TypeStructurePRV& AStructurePRV) {
  inherited::InitialiserArticle(AStructurePRV);
  AStructurePRV.NumeroDiscipline = 0;
}
uint32_t TXiStructurePRV::NombreStructureDuGenre(uint32_t ANumero, TypeGenreStructure AGenre) const {
  const ST* s = Contenu(ANumero);
  if (!s) return 0;
  return AGenre == TypeGenreStructure::GS_Classe ? s->NombreClasses
                                                 : AGenre == TypeGenreStructure::GS_Groupe ? s->NombreGroupes : 0;
}

// --- disciplines of the class and group structures

using DS = TypeRelationDisciplineStructurePRV;

TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ATableDiscipline,
                                                                               TXiStructurePRV* ATableStructurePRV)
    : TXiRelation_Base<DS>({ATableDiscipline, ATableStructurePRV}),
      FTableDiscipline(ATableDiscipline),
      FTableStructurePRV(ATableStructurePRV) {
  FIndexParStructure = Index(2);
  FIndexParDiscipline = Index(3);
}

uint32_t TXiRelationDisciplineStructurePRV_Base::NumeroArticleDeStructure(uint32_t ANumeroStructure,
                                                                         TypeGenreStructure AGenreStructure,
                                                                         uint32_t AIndiceStructure) {
  return NumeroParCle(FIndexParStructure, Valeur(&DS::NumeroStructure, ANumeroStructure),
                      Valeur(&DS::GenreStructure, AGenreStructure), Valeur(&DS::IndiceStructure, AIndiceStructure));
}
TCardinalDynArray TXiRelationDisciplineStructurePRV_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDiscipline, Valeur(&DS::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiRelationDisciplineStructurePRV_Base::NumerosArticlesDeStructureNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParStructure, Valeur(&DS::NumeroStructure, ANumero));
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(
    uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) {
  TCardinalDynArray r;
  DS m{};
  m.NumeroStructure = ANumeroStructurePRV;
  for (TypeIter<DS> it = FIndexParStructure->InitSearch(m, 1); it.Suivant();) {
    const DS& d = it.FArticle.Contenu();
    if (d.NumeroStructure != ANumeroStructurePRV) break;
    if (d.NumeroDiscipline == 0 || d.NumeroDiscipline == ANumeroDiscipline) r.push_back(it.Numero());
  }
  return r;
}
TCardinalDynArray TXiRelationDisciplineStructurePRV::GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(
    uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
  TCardinalDynArray r;
  if (!FTableStructurePRV) return r;
  for (uint32_t s : FTableStructurePRV->NumerosArticlesDeMatiereNumero(ANumeroMatiere)) {
    const TCardinalDynArray d = GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(s, ANumeroDiscipline);
    r.insert(r.end(), d.begin(), d.end());
  }
  return r;
}

// --- subject-MEF links of the structures

using SM = TypeRelationStructureMatiereMEF;

TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                                                                         TXiStructurePRV* ATableStructurePRV)
    : TXiRelation_Base<SM>({ATableRelationMatiereMEF, ATableStructurePRV}),
      FTableRelationMatiereMEF(ATableRelationMatiereMEF),
      FTableStructurePRV(ATableStructurePRV) {
  FIndexParStructureEtRelation = Index(2);
  FIndexParRelationEtStructure = Index(3);
}

uint32_t TXiRelationStructureMatiereMEF_Base::NumeroArticleDeStructureEtRelation(uint32_t ANumeroStructure,
                                                                                uint32_t ANumeroRelationMatiereMEF) {
  return NumeroParCle(FIndexParStructureEtRelation, Valeur(&SM::NumeroStructure, ANumeroStructure),
                      Valeur(&SM::NumeroRelationMatiereMEF, ANumeroRelationMatiereMEF));
}
TCardinalDynArray TXiRelationStructureMatiereMEF_Base::NumerosArticlesDeRelationMatiereMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRelationEtStructure, Valeur(&SM::NumeroRelationMatiereMEF, ANumero));
}
TCardinalDynArray TXiRelationStructureMatiereMEF_Base::NumerosArticlesDeStructureNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParStructureEtRelation, Valeur(&SM::NumeroStructure, ANumero));
}
TCardinalDynArray TXiRelationStructureMatiereMEF_Base::NumerosRelationsMatiereMEFDeStructureNumero(uint32_t ANumero) {
  return AutreCote(FIndexParStructureEtRelation, Valeur(&SM::NumeroStructure, ANumero),
                   &SM::NumeroRelationMatiereMEF);
}
TCardinalDynArray TXiRelationStructureMatiereMEF_Base::NumerosStructuresDeRelationMatiereMEFNumero(uint32_t ANumero) {
  return AutreCote(FIndexParRelationEtStructure, Valeur(&SM::NumeroRelationMatiereMEF, ANumero), &SM::NumeroStructure);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::NumerosMEFDeStructurePRVNumero(uint32_t ANumeroStructure) {
  TCardinalDynArray r;
  for (uint32_t lien : NumerosRelationsMatiereMEFDeStructureNumero(ANumeroStructure))
    r.push_back(FTableRelationMatiereMEF->Get(lien).NumeroMEF);
  return r;
}
bool TXiRelationStructureMatiereMEF::StructurePRVNumeroLieeARelationUnique(uint32_t ANumeroStructurePRV) {
  return NumerosArticlesDeStructureNumero(ANumeroStructurePRV).size() == 1;
}

// --- MEFs of the forecast classes

using CM = TypeRelationClassePrevMef;

TXiRelationClassePrevMef_Base::TXiRelationClassePrevMef_Base(TXiClassePrev* ATableClassePrev, TXiMEF* ATableMEF)
    : TXiRelation_Base<CM>({ATableClassePrev, ATableMEF}), FTableClassePrev(ATableClassePrev), FTableMEF(ATableMEF) {
  FIndexParClassePrevEtMEF = Index(2);
  FIndexParMEFEtClassePrev = Index(3);
}

uint32_t TXiRelationClassePrevMef_Base::NumeroArticleDeClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) {
  return NumeroParCle(FIndexParClassePrevEtMEF, Valeur(&CM::NumeroClassePrev, ANumeroClassePrev),
                      Valeur(&CM::NumeroMEF, ANumeroMEF));
}
TCardinalDynArray TXiRelationClassePrevMef_Base::NumerosArticlesDeClassePrevNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClassePrevEtMEF, Valeur(&CM::NumeroClassePrev, ANumero));
}
TCardinalDynArray TXiRelationClassePrevMef_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMEFEtClassePrev, Valeur(&CM::NumeroMEF, ANumero));
}
TCardinalDynArray TXiRelationClassePrevMef_Base::NumerosMEFDeClassePrevNumero(uint32_t ANumero) {
  return AutreCote(FIndexParClassePrevEtMEF, Valeur(&CM::NumeroClassePrev, ANumero), &CM::NumeroMEF);
}
TCardinalDynArray TXiRelationClassePrevMef_Base::NumerosClassesPrevDeMEFNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMEFEtClassePrev, Valeur(&CM::NumeroMEF, ANumero), &CM::NumeroClassePrev);
}

uint32_t TXiRelationClassePrevMef::EffectifDeLaClassePrevNumeroDansLeMefNumero(uint32_t ANumeroClassePrev,
                                                                              uint32_t ANumeroMef) {
  const uint32_t n = NumeroArticleDeClassePrevEtMEF(ANumeroClassePrev, ANumeroMef);
  return n ? Contenu(n)->Effectif : 0;
}
uint32_t TXiRelationClassePrevMef::EffectifDeLaClassePrevNumero(uint32_t ANumeroClassePrev) {
  uint32_t r = 0;
  CM m{};
  m.NumeroClassePrev = ANumeroClassePrev;
  for (TypeIter<CM> it = FIndexParClassePrevEtMEF->InitSearch(m, 1); it.Suivant();) {
    const CM& c = it.FArticle.Contenu();
    if (c.NumeroClassePrev != ANumeroClassePrev) break;
    r += c.Effectif;
  }
  return r;
}

// --- services of the structures of the forecast classes

using SS = TypeRelationStructureServiceClassePrev;

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* ATableServicePrevisionnel, TXiStructureClassePrev* ATableStructureClassePrev)
    : TXiRelation_Base<SS>({ATableServicePrevisionnel, ATableStructureClassePrev}),
      FTableServicePrevisionnel(ATableServicePrevisionnel),
      FTableStructureClassePrev(ATableStructureClassePrev) {
  FIndexParRelationsStructureServiceClasseParStructureEtService = Index(2);
  FIndexParRelationsStructureServicePrevParServiceEtStructure = Index(3);
}

uint32_t TXiRelationStructureServiceClassePrev_Base::NumeroArticleDeRelationsStructureServiceClasseParStructureEtService(
    uint32_t ANumeroStructure, uint32_t ANumeroService) {
  return NumeroParCle(FIndexParRelationsStructureServiceClasseParStructureEtService,
                      Valeur(&SS::NumeroStructure, ANumeroStructure), Valeur(&SS::NumeroService, ANumeroService));
}
TCardinalDynArray TXiRelationStructureServiceClassePrev_Base::NumerosArticlesDeServiceNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRelationsStructureServicePrevParServiceEtStructure,
                         Valeur(&SS::NumeroService, ANumero));
}
TCardinalDynArray TXiRelationStructureServiceClassePrev_Base::NumerosArticlesDeStructureNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRelationsStructureServiceClasseParStructureEtService,
                         Valeur(&SS::NumeroStructure, ANumero));
}
TCardinalDynArray TXiRelationStructureServiceClassePrev_Base::NumerosServicesDeStructureNumero(uint32_t ANumero) {
  return AutreCote(FIndexParRelationsStructureServiceClasseParStructureEtService,
                   Valeur(&SS::NumeroStructure, ANumero), &SS::NumeroService);
}
TCardinalDynArray TXiRelationStructureServiceClassePrev_Base::NumerosStructuresDeServiceNumero(uint32_t ANumero) {
  return AutreCote(FIndexParRelationsStructureServicePrevParServiceEtStructure, Valeur(&SS::NumeroService, ANumero),
                   &SS::NumeroStructure);
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::NumerosStructuresClassePrevDeServiceEtDiscipline(
    uint32_t ANumeroService, uint32_t ANumeroDiscipline) {
  TCardinalDynArray r;
  for (uint32_t s : NumerosStructuresDeServiceNumero(ANumeroService)) {
    const TypeStructureClassePrev* st = FTableStructureClassePrev ? FTableStructureClassePrev->Contenu(s) : nullptr;
    if (st && st->NumeroDiscipline == ANumeroDiscipline) r.push_back(s);
  }
  return r;
}

}  // namespace kvo
