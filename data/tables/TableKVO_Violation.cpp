#include "data/tables/TableKVO_Violation.h"

namespace kvo {

template class TXiClientServeur<TypeViolation>;
template class TXiClientServeur<TypeRelationViolationCours>;

namespace {
template <class T>
const TTypeInfo* InfoTableauHebdomadaire(const char* ANom) {
  static const TTypeInfo info = [ANom] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = ANom;
    t.Size = sizeof(TTableauHebdomadaire<T>);
    t.MinValue = kPremiereSemaine;
    t.MaxValue = kDerniereSemaine;
    t.ElemType = TypeInfo<T>();
    return t;
  }();
  return &info;
}
}  // namespace

const TTypeInfo* KvoTypeInfo(const TypeQuantiteViolation*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "TypeQuantiteViolation";
    t.Size = sizeof(TypeQuantiteViolation);
    t.MinValue = 0;
    t.MaxValue = TypeQuantiteViolation::cTaille - 1;
    t.ElemType = TypeInfo<uint8_t>();
    return t;
  }();
  return &info;
}
const TTypeInfo* KvoTypeInfo(const TypeQuantiteViolationHebdo*) {
  return InfoTableauHebdomadaire<TypeQuantiteViolation>("TypeQuantiteViolationHebdo");
}
const TTypeInfo* KvoTypeInfo(const TypeValeursHebdomadaires*) {
  return InfoTableauHebdomadaire<int32_t>("TypeValeursHebdomadaires");
}
const TTypeInfo* KvoTypeInfo(const TTableauHebdomadaire<TDateTime>*) {
  return InfoTableauHebdomadaire<TDateTime>("TypeDatesParSemaine");
}

// --- violations

using V = TypeViolation;

TXiViolation_Base::TXiViolation_Base(TXiClasse* ATableClasse, TXiContrainteMatiereClasse* ATableContrainteMatiereClasse,
                                     TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                     TXiSalle* ATableSalle)
    : TXiRelation_Base<V>({ATableClasse, ATableContrainteMatiereClasse, ATablePartieDeClasse, ATableProfesseur,
                           ATableSalle}),
      FTableClasse(ATableClasse),
      FTableContrainteMatiereClasse(ATableContrainteMatiereClasse),
      FTablePartieDeClasse(ATablePartieDeClasse),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle) {
  FIndexParIdentite = Index(2);
  FIndexParRessourceEtDiagnostic = Index(3);
  FIndexParDiagnostic = Index(4);
}

uint32_t TXiViolation_Base::NumeroArticleDIdentite(const TypeIdentiteViolation& AIdentite) {
  return NumeroParCle(FIndexParIdentite, Valeur(&V::FIdentite, AIdentite));
}

TCardinalDynArray TXiViolation_Base::NumerosArticlesDeRessourceIdentiteNumeroEtGenre(uint32_t ANumero,
                                                                                    TypeGenreRessource AGenre) {
  TCardinalDynArray r;
  for (uint32_t n : *this) {
    const TypeIdentiteViolation& i = Contenu(n)->FIdentite;
    if (i.FGenreRessource == AGenre && i.FNumeroRessource == ANumero) r.push_back(n);
  }
  return r;
}

TCardinalDynArray TXiViolation_Base::NumerosArticlesDeContrainteMatiereNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *this) {
    const TypeIdentiteViolation& i = Contenu(n)->FIdentite;
    if ((i.FGenreRessource == TypeGenreRessource::Classe || i.FGenreRessource == TypeGenreRessource::PartieDivision) &&
        i.FNumeroContrainteMatiere == ANumero)
      r.push_back(n);
  }
  return r;
}

// --- courses of a violation

using RV = TypeRelationViolationCours;

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours* ATableCours, TXiViolation* ATableViolation)
    : TXiRelation_Base<RV>({ATableCours, ATableViolation}), FTableCours(ATableCours), FTableViolation(ATableViolation) {
  FIndexParViolation = Index(2);
  FIndexParViolationEtCours = Index(3);
  FIndexParCoursMaitreEtViolation = Index(4);
  FIndexParCoursEsclaveEtViolation = Index(5);
  FIndexParCoursPereMaitreEtViolation = Index(6);
  FIndexParCoursPereEsclaveEtViolation = Index(7);
}

uint32_t TXiRelationViolationCours_Base::NumeroArticleDeViolationEtCours(uint32_t ANumeroViolation,
                                                                        uint32_t ANumeroCours,
                                                                        uint32_t ANumeroCompliceEsclave) {
  RV m{};
  m.FNumeroViolation = ANumeroViolation;
  m.FNumeroCours = ANumeroCours;
  m.FContribution.FNumeroCompliceEsclave = ANumeroCompliceEsclave;
  return FIndexParViolationEtCours->TrouverNumero(m, 3);
}
TCardinalDynArray TXiRelationViolationCours_Base::NumerosArticlesDeViolationNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParViolationEtCours, Valeur(&RV::FNumeroViolation, ANumero));
}
TCardinalDynArray TXiRelationViolationCours_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursMaitreEtViolation, Valeur(&RV::FNumeroCours, ANumero));
}
TCardinalDynArray TXiRelationViolationCours_Base::NumerosArticlesDeCoursPereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursPereMaitreEtViolation, Valeur(&RV::FNumeroCoursPere, ANumero));
}
TCardinalDynArray TXiRelationViolationCours_Base::NumerosArticlesDeCompliceEsclaveNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *this)
    if (Contenu(n)->FContribution.FNumeroCompliceEsclave == ANumero) r.push_back(n);
  return r;
}
TCardinalDynArray TXiRelationViolationCours_Base::NumerosArticlesDePereDeCompliceEsclaveNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *this)
    if (Contenu(n)->FContribution.FNumeroPereDeCompliceEsclave == ANumero) r.push_back(n);
  return r;
}

// The same answer as the four lookups in turn, each through the index the
// field leads, so a check in the engine's loops never scans.
bool TXiRelationViolationCours::ReferenceLeCours(uint32_t ANumeroCours) {
  RV m{};
  m.FNumeroCours = ANumeroCours;
  m.FNumeroCoursPere = ANumeroCours;
  m.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  m.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
  return FIndexParCoursMaitreEtViolation->TrouverNumero(m, 1) != 0 ||
         FIndexParCoursEsclaveEtViolation->TrouverNumero(m, 1) != 0 ||
         FIndexParCoursPereEsclaveEtViolation->TrouverNumero(m, 1) != 0 ||
         FIndexParCoursPereMaitreEtViolation->TrouverNumero(m, 1) != 0;
}

}  // namespace kvo
