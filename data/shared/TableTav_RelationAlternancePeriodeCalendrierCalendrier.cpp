#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

namespace kvo {

namespace {

using T = TypeRelationAlternancePeriodeCalendrierCalendrier;

T Masque(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
  T m{};
  m.NumeroAlternance = AAlternance;
  m.NumeroPeriodeCalendrier = APeriode;
  m.NumeroCalendrier = ACalendrier;
  return m;
}

void TrierSansDoublons(std::vector<uint32_t>& AListe) {
  std::sort(AListe.begin(), AListe.end());
  AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

}  // namespace

// --- TXiRelationAlternancePeriodeCalendrierCalendrier_Base

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base(
    TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier, TXiPeriodeCalendrier* ATablePeriodeCalendrier)
    : FTableAlternance(ATableAlternance),
      FTableCalendrier(ATableCalendrier),
      FTablePeriodeCalendrier(ATablePeriodeCalendrier) {
  FIndexParAlternanceCalendrierEtPeriodeCalendrier =
      CreerIndex(true, {"NumeroAlternance", "NumeroCalendrier", "NumeroPeriodeCalendrier"}, 2);
  FIndexParCalendrierEtPeriodeCalendrier = CreerIndex(false, {"NumeroCalendrier", "NumeroPeriodeCalendrier"}, 3);
  FIndexParPeriodeCalendrierEtCalendrier = CreerIndex(false, {"NumeroPeriodeCalendrier", "NumeroCalendrier"}, 4);
  FIndexParOrigineCreationSaufUtilisateur = CreerIndexNonUniforme(
      {"OrigineCreation"}, 5, &TXiRelationAlternancePeriodeCalendrierCalendrier_Base::ModeIndexOrigineCreation);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroAlternance", FTableAlternance, false);
  DeclarerReference("NumeroCalendrier", FTableCalendrier, true);
  DeclarerReference("NumeroPeriodeCalendrier", FTablePeriodeCalendrier, false);
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->TrouverNumero(
      Masque(ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier));
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationRAPCC AOrigineCreation) {
  T m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumerosArticlesDAlternanceNumero(
    uint32_t ANumero) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->TrouverNumeros(Masque(ANumero, 0, 0), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumerosArticlesDeCalendrierNumero(
    uint32_t ANumero) {
  return FIndexParCalendrierEtPeriodeCalendrier->TrouverNumeros(Masque(0, 0, ANumero), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumerosArticlesDePeriodeCalendrierNumero(
    uint32_t ANumero) {
  return FIndexParPeriodeCalendrierEtCalendrier->TrouverNumeros(Masque(0, ANumero, 0), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumerosArticlesDAlternanceEtDeCalendrier(
    uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->TrouverNumeros(Masque(ANumeroAlternance, 0, ANumeroCalendrier),
                                                                          2);
}

std::vector<uint32_t>
TXiRelationAlternancePeriodeCalendrierCalendrier_Base::NumerosArticlesDePeriodeCalendrierEtDeCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  return FIndexParCalendrierEtPeriodeCalendrier->TrouverNumeros(Masque(0, ANumeroPeriodeCalendrier, ANumeroCalendrier),
                                                                2);
}

// --- TXiRelationAlternancePeriodeCalendrierCalendrier

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroArticleDOrigineCreation(
    TypeOrigineCreationRAPCC AOrigineCreation) {
  T m{};
  m.OrigineCreation = AOrigineCreation;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m, 1);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::LaPeriodeCalendrierAppartientAucalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  return FIndexParPeriodeCalendrierEtCalendrier->TrouverNumero(Masque(0, ANumeroPeriodeCalendrier, ANumeroCalendrier),
                                                               2) != 0;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosPeriodesCalendrierDeCalendrier(
    uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus) {
  std::vector<uint32_t> r;
  const T m = Masque(0, 0, ANumeroCalendrier);
  for (TypeIter<T> it = FIndexParCalendrierEtPeriodeCalendrier->InitSearch(m, 1); it.Suivant();) {
    const T& lien = it.FArticle.Contenu();
    if (lien.NumeroCalendrier != ANumeroCalendrier) break;
    r.push_back(lien.NumeroPeriodeCalendrier);
  }
  TrierSansDoublons(r);
  if (!AAnneeCompleteEnPlus && r.size() > 1)
    std::erase(r, FTablePeriodeCalendrier->NumeroAnneeComplete());
  return r;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosPeriodesCalendrierUniquementdeCalendrier(
    uint32_t ANumeroCalendrier) {
  std::vector<uint32_t> r;
  for (uint32_t p : NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, true))
    if (NumerosCalendriersDePeriodeCalendrier(p).size() == 1) r.push_back(p);
  return r;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosCalendriersDePeriodeCalendrier(
    uint32_t ANumeroPeriodeCalendrier) {
  std::vector<uint32_t> r;
  const T m = Masque(0, ANumeroPeriodeCalendrier, 0);
  for (TypeIter<T> it = FIndexParPeriodeCalendrierEtCalendrier->InitSearch(m, 1); it.Suivant();) {
    const T& lien = it.FArticle.Contenu();
    if (lien.NumeroPeriodeCalendrier != ANumeroPeriodeCalendrier) break;
    r.push_back(lien.NumeroCalendrier);
  }
  TrierSansDoublons(r);
  return r;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::NumerosAlternancesDePeriodeCalendrierDansCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  std::vector<uint32_t> r;
  const T m = Masque(0, ANumeroPeriodeCalendrier, ANumeroCalendrier);
  for (TypeIter<T> it = FIndexParPeriodeCalendrierEtCalendrier->InitSearch(m, 2); it.Suivant();) {
    const T& lien = it.FArticle.Contenu();
    if (lien.NumeroPeriodeCalendrier != ANumeroPeriodeCalendrier || lien.NumeroCalendrier != ANumeroCalendrier) break;
    const uint32_t alternance = lien.NumeroAlternance;
    if (NombreDePeriodesCalendrierDAlternanceDansCalendrier(alternance, ANumeroCalendrier) == 1)
      r.push_back(alternance);
  }
  return r;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NumeroAlternanceDePeriodeCalendrierDansCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  std::vector<uint32_t> l1 = NumerosAlternancesDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier,
                                                                                 ANumeroCalendrier);
  if (l1.size() == 1) return l1.front();
  std::sort(l1.begin(), l1.end());
  std::vector<uint32_t> l2 =
      NumerosAlternancesDePeriodeCalendrierDansCalendrier(FTablePeriodeCalendrier->NumeroAnneeComplete(), 0);
  std::sort(l2.begin(), l2.end());
  return l1 == l2 ? FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Pre_H)
                  : cPasDAlternanceUnique;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::CumulPeriodes(const std::vector<uint32_t>& ALiens,
                                                                     TypeDomaine& ADomaine) {
  uint64_t cumul = 0;
  for (uint32_t n : ALiens) {
    const T lien = Get(n);
    cumul |= FTablePeriodeCalendrier->Get(lien.NumeroPeriodeCalendrier).DomainePeriode.Semaines();
  }
  ADomaine = TypeDomaine::DepuisSemaines(cumul);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDeLAlternance(uint32_t ANumeroAlternance,
                                                                            TypeDomaine& ADomaine) {
  CumulPeriodes(NumerosArticlesDAlternanceNumero(ANumeroAlternance), ADomaine);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDeLAlternanceDansCalendrier(uint32_t ANumeroAlternance,
                                                                                          uint32_t ANumeroCalendrier,
                                                                                          TypeDomaine& ADomaine) {
  CumulPeriodes(NumerosArticlesDAlternanceEtDeCalendrier(ANumeroAlternance, ANumeroCalendrier), ADomaine);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::SetNumeroArticleVide(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives it back.
  ConcretiserTransaction();
  FNumeroArticleVide = ANumero;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticle(T& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur;
  AArticle.NumeroAlternance = FTableAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide);
  AArticle.NumeroPeriodeCalendrier = FTablePeriodeCalendrier->NumeroAnneeComplete();
  AArticle.NumeroCalendrier = 0;
}

TypeModeIndexation TXiRelationAlternancePeriodeCalendrierCalendrier::ModeIndexOrigineCreation(const T& AValeur) {
  using enum TypeOrigineCreationRAPCC;
  if (AValeur.OrigineCreation == OCRAPCC_Vide) return TypeModeIndexation::modeUnique;
  return ModeOrigineCreationPre(AValeur.OrigineCreation, OCRAPCC_Pre_AltVidePeAnnuelle, OCRAPCC_Expl_Hebdo) ==
                 TypeModeIndexation::modeUnique
             ? TypeModeIndexation::modeNonUnique
             : TypeModeIndexation::modeNonIndexe;
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable = {FNumeroArticleVide};
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FNumeroArticleVide = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
}

}  // namespace kvo
