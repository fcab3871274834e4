#include "data/tables/TableKVO_MEF.h"

namespace kvo {

template class TXiClientServeur<TypeMEF>;
template class TXiClientServeur<TypeRelationMatiereMEF>;
template class TXiClientServeur<TypeRelationRelationsMatiereMEF>;
template class TXiClientServeur<TypeRelationMatiereMEFGEP>;
template class TXiClientServeur<TypeRelationDivisionMEFGEP>;

// --- MEFs

using M = TypeMEF;

TXiMEF_Base::TXiMEF_Base(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau)
    : FTableMEFGEP(ATableMEFGEP), FTableNiveau(ATableNiveau) {
  FIndexParsParCodes = CreerIndex(true, {"Code", "Code2"}, 2);
  FIndexParsParMEFGEP = CreerIndex(false, {"NumeroMEFGEP"}, 3);
  FIndexParsParLibelleLong = CreerIndex(false, {"LibelleLong"}, 4);
  FIndexParsParNiveauEtCode = CreerIndex(false, {"NumeroNiveau", "Code"}, 5);
}

void TXiMEF_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroMEFGEP"), FTableMEFGEP, true);
  DeclarerReference(QStringLiteral("NumeroNiveau"), FTableNiveau, true);
}

uint32_t TXiMEF_Base::NumeroArticleDesParCodes(const Type_ChaineCourte6& ACode, const Type_ChaineCourte5& ACode2) {
  return NumeroParCle(FIndexParsParCodes, Valeur(&M::Code, ACode), Valeur(&M::Code2, ACode2));
}
TCardinalDynArray TXiMEF_Base::NumerosArticlesDeMEFGEPNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParsParMEFGEP, Valeur(&M::NumeroMEFGEP, ANumero));
}
TCardinalDynArray TXiMEF_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParsParNiveauEtCode, Valeur(&M::NumeroNiveau, ANumero));
}

uint32_t TXiMEF::NumeroNiveau(uint32_t ANumeroMEF) const {
  const TypeMEF* m = Contenu(ANumeroMEF);
  return m ? m->NumeroNiveau : 0;
}
uint32_t TXiMEF::NumeroMEFDeMEFGEPNumero(uint32_t ANumeroMEFGEP) {
  return NumeroParCle(FIndexParsParMEFGEP, Valeur(&M::NumeroMEFGEP, ANumeroMEFGEP));
}
void TXiMEF::InitialiserArticle(TypeMEF& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.EffectifParClasse = FParametresPrevisionnel ? FParametresPrevisionnel->FNombreElevesParClasseParDefaut : 0;
}

// --- subject-MEF links

using RM = TypeRelationMatiereMEF;

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere,
                                                       TXiMEF* ATableMEF, TXiPonderation* ATablePonderation)
    : FTableDiscipline(ATableDiscipline),
      FTableMatiere(ATableMatiere),
      FTableMEF(ATableMEF),
      FTablePonderation(ATablePonderation) {
  FIndexParMEFMatiereModaliteEtMere =
      CreerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroRelationMere"}, 2);
  FIndexParMatiereMEFModaliteEtMere =
      CreerIndex(false, {"NumeroMatiere", "NumeroMEF", "ModaliteDElection", "NumeroRelationMere"}, 3);
  FIndexParMEFMatiereEtModalite = CreerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection"}, 4);
  FIndexParMEFMatieModalPondeEtDurees =
      CreerIndex(false,
                 {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroPonderation", "DureeClasseEtablissement",
                  "DureeDedoubleeEtablissement", "DureeReduiteEtablissement"},
                 5);
}

void TXiRelationMatiereMEF_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroDiscipline"), FTableDiscipline, true);
  DeclarerReference(QStringLiteral("NumeroMatiere"), FTableMatiere, false);
  DeclarerReference(QStringLiteral("NumeroMEF"), FTableMEF, false);
  DeclarerReference(QStringLiteral("NumeroPonderation"), FTablePonderation, false);
  DeclarerReference(QStringLiteral("NumeroRelationMere"), this, true);
}

TCardinalDynArray TXiRelationMatiereMEF_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereMEFModaliteEtMere, Valeur(&RM::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationMatiereMEF_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMEFMatieModalPondeEtDurees, Valeur(&RM::NumeroMEF, ANumero));
}
TCardinalDynArray TXiRelationMatiereMEF_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroDiscipline, ANumero));
}
TCardinalDynArray TXiRelationMatiereMEF_Base::NumerosArticlesDePonderationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroPonderation, ANumero));
}
TCardinalDynArray TXiRelationMatiereMEF_Base::NumerosArticlesDeRelationMereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroRelationMere, ANumero));
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMEFNumeroEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif) {
  TCardinalDynArray r = NumerosArticlesDeMEFNumero(ANumeroMEF);
  std::erase_if(r, [&](uint32_t n) { return Contenu(n)->Effectif != AEffectif; });
  return r;
}
TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMatiereNumeroDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                                          uint32_t AEffectifParGroupe) {
  TCardinalDynArray r = NumerosArticlesDeMatiereNumero(ANumeroMatiere);
  std::erase_if(r, [&](uint32_t n) { return Contenu(n)->EffectifParGroupe != AEffectifParGroupe; });
  return r;
}
TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMatiereNumeroDeDiscipline(uint32_t ANumeroMatiere,
                                                                                     uint32_t ANumeroDiscipline) {
  TCardinalDynArray r = NumerosArticlesDeMatiereNumero(ANumeroMatiere);
  std::erase_if(r, [&](uint32_t n) { return Contenu(n)->NumeroDiscipline != ANumeroDiscipline; });
  return r;
}

void TXiRelationMatiereMEF::MatieresDeRelationMatiereMEF(uint32_t ANumero, uint32_t& ANoMatiere,
                                                         uint32_t& ANoSousMatiere) const {
  ANoMatiere = 0;
  ANoSousMatiere = 0;
  const RM* l = Contenu(ANumero);
  if (!l) return;
  ANoSousMatiere = l->NumeroMatiere;
  const RM* mere = Contenu(l->NumeroRelationMere);
  ANoMatiere = mere ? mere->NumeroMatiere : l->NumeroMatiere;
}

void TXiRelationMatiereMEF::InitialiserArticle(TypeRelationMatiereMEF& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  AArticle.NumeroDiscipline = 0;
  AArticle.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AArticle.EffectifParGroupe = FParametresPrevisionnel ? FParametresPrevisionnel->FNombreElevesParGroupeParDefaut : 0;
}

// --- mother-daughter pairs

using RR = TypeRelationRelationsMatiereMEF;

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ATableRelationMatiereMEF)
    : TXiRelation_Base<RR>({ATableRelationMatiereMEF}), FTableRelationMatiereMEF(ATableRelationMatiereMEF) {
  FIndexParMereEtFille = Index(2);
  FIndexParFille = Index(3);
}

uint32_t TXiRelationRelationsMatiereMEF_Base::NumeroArticleDeRelationFilleNumero(uint32_t ANumero) {
  return NumeroParCle(FIndexParFille, Valeur(&RR::NumeroRelationFille, ANumero));
}
TCardinalDynArray TXiRelationRelationsMatiereMEF_Base::NumerosArticlesDeRelationFilleNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFille, Valeur(&RR::NumeroRelationFille, ANumero));
}
TCardinalDynArray TXiRelationRelationsMatiereMEF_Base::NumerosArticlesDeRelationMereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMereEtFille, Valeur(&RR::NumeroRelationMere, ANumero));
}

bool TXiRelationRelationsMatiereMEF::RelationMereSansFille(uint32_t ANumero) {
  const TypeRelationMatiereMEF* l = FTableRelationMatiereMEF->Contenu(ANumero);
  return l && l->NumeroRelationMere == ANumero &&
         PremierAutreCote(FIndexParMereEtFille, Valeur(&RR::NumeroRelationMere, ANumero), &RR::NumeroRelationFille) == 0;
}

EnsembleCardinal TXiRelationRelationsMatiereMEF::EnsembleRelationMatiereMEFDeMEFNumero(uint32_t ANumeroMEF,
                                                                                      bool AAvecMeres,
                                                                                      bool AAvecDesactive) {
  EnsembleCardinal r;
  RM m{};
  m.NumeroMEF = ANumeroMEF;
  for (TypeIter<RM> it = FTableRelationMatiereMEF->FIndexParMEFMatiereEtModalite->InitSearch(m, 3); it.Suivant();) {
    const RM& l = it.FArticle.Contenu();
    if (l.NumeroMEF != ANumeroMEF) break;
    const bool estMere =
        PremierAutreCote(FIndexParMereEtFille, Valeur(&RR::NumeroRelationMere, it.Numero()), &RR::NumeroRelationFille) != 0;
    if ((AAvecMeres || !estMere) && (AAvecDesactive || !l.Desactivee)) r.Add(it.Numero());
  }
  return r;
}

// --- the VUV programme

using RG = TypeRelationMatiereMEFGEP;

TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiMatiereVUV* ATableMatiereVUV, TXiMEFGEP* ATableMEFGEP)
    : TXiRelation_Base<RG>({ATableMatiereVUV, ATableMEFGEP}), FTableMatiereVUV(ATableMatiereVUV), FTableMEFGEP(ATableMEFGEP) {
  FIndexParMatiereGEPMEFGEPEtModalite = Index(2);
  FIndexParMEFGEP = Index(3);
}

uint32_t TXiRelationMatiereMEFGEP_Base::NumeroArticleDeMatiereGEPMEFGEPEtModalite(uint32_t ANumeroMatiere,
                                                                                  uint32_t ANumeroMEF,
                                                                                  TypeModaliteDElection AModalite) {
  return NumeroParCle(FIndexParMatiereGEPMEFGEPEtModalite, Valeur(&RG::NumeroMatiere, ANumeroMatiere),
                      Valeur(&RG::NumeroMEF, ANumeroMEF), Valeur(&RG::ModaliteDElection, AModalite));
}
TCardinalDynArray TXiRelationMatiereMEFGEP_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereGEPMEFGEPEtModalite, Valeur(&RG::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationMatiereMEFGEP_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMEFGEP, Valeur(&RG::NumeroMEF, ANumero));
}

// --- the VUV MEFs of the VUV divisions

using RD = TypeRelationDivisionMEFGEP;

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiDivisionVUV* ATableDivisionVUV,
                                                               TXiMEFGEP* ATableMEFGEP)
    : TXiRelation_Base<RD>({ATableDivisionVUV, ATableMEFGEP}),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableMEFGEP(ATableMEFGEP) {
  FIndexParDivisionVUVEtMEFGEP = Index(2);
  FIndexParMEFGEPEtDivisionVUV = Index(3);
}

uint32_t TXiRelationDivisionMEFGEP_Base::NumeroArticleDeDivisionVUVEtMEFGEP(uint32_t ANumeroDivision,
                                                                           uint32_t ANumeroMEF) {
  return NumeroParCle(FIndexParDivisionVUVEtMEFGEP, Valeur(&RD::NumeroDivision, ANumeroDivision),
                      Valeur(&RD::NumeroMEF, ANumeroMEF));
}
TCardinalDynArray TXiRelationDivisionMEFGEP_Base::NumerosArticlesDeDivisionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDivisionVUVEtMEFGEP, Valeur(&RD::NumeroDivision, ANumero));
}
TCardinalDynArray TXiRelationDivisionMEFGEP_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMEFGEPEtDivisionVUV, Valeur(&RD::NumeroMEF, ANumero));
}
TCardinalDynArray TXiRelationDivisionMEFGEP_Base::NumerosMEFDeDivisionNumero(uint32_t ANumero) {
  return AutreCote(FIndexParDivisionVUVEtMEFGEP, Valeur(&RD::NumeroDivision, ANumero), &RD::NumeroMEF);
}
TCardinalDynArray TXiRelationDivisionMEFGEP_Base::NumerosDivisionsDeMEFNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMEFGEPEtDivisionVUV, Valeur(&RD::NumeroMEF, ANumero), &RD::NumeroDivision);
}

}  // namespace kvo
