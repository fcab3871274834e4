#include "data/shared/TableTav_Alternance.h"

namespace kvo {

// --- TXiAlternance_Base

TXiAlternance_Base::TXiAlternance_Base() {
  FIndexParCode = CreerIndex(true, {"Code"}, 2);
  FIndexParNumerateurEtCode = CreerIndex(false, {"Numerateur", "Code"}, 3);
  FIndexParDomaineEtCode = CreerIndex(false, {"DomaineAlternance", "Code"}, 4);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 5, &TXiAlternance_Base::ModeIndexOrigineCreation);
}

uint32_t TXiAlternance_Base::NumeroArticleDeCode(const Type_ChaineCourte3& ACode) {
  TypeAlternance m{};
  m.Code = ACode;
  return FIndexParCode->TrouverNumero(m);
}

uint32_t TXiAlternance_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationAlternance AOrigineCreation) {
  TypeAlternance m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

// --- TXiAlternance

uint32_t TXiAlternance::NumeroParCode(const Type_ChaineCourte3& ACode) {
  TypeAlternance m{};
  m.Code = ACode;
  return FIndexParCode->TrouverNumero(m, 1);
}

bool TXiAlternance::ExisteParCode(const Type_ChaineCourte3& ACode, uint32_t& ANumeroArticle) {
  ANumeroArticle = NumeroParCode(ACode);
  return Existe(ANumeroArticle);
}

uint32_t TXiAlternance::NumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation) {
  TypeAlternance m{};
  m.OrigineCreation = AOrigineCreation;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m, 1);
}

bool TXiAlternance::ExisteParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation,
                                             uint32_t& ANumeroArticle) {
  ANumeroArticle = NumeroParOrigineCreation(AOrigineCreation);
  return Existe(ANumeroArticle);
}

void TXiAlternance::AffecterAlternanceStd(TypeOrigineCreationAlternance AOrigineCreation, uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives the role back.
  ConcretiserTransaction();
  FAlternancesStdAnnuelle[AOrigineCreation] = ANumero;
}

bool TXiAlternance::EstAlternanceStdAnnuelle(uint32_t ANumero) const {
  if (!Existe(ANumero)) return false;
  for (uint32_t n : FAlternancesStdAnnuelle.Elements)
    if (n == ANumero) return true;
  return false;
}

void TXiAlternance::Vider() {
  inherited::Vider();
  FAlternancesStdAnnuelle = {};
}

void TXiAlternance::InitialiserArticle(TypeAlternance& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationAlternance::OCA_Utilisateur;
  AArticle.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  AArticle.DomaineAlternance = TypeDomaine();
}

TypeModeIndexation TXiAlternance::ModeIndexOrigineCreation(const TypeAlternance& AValeur) {
  using enum TypeOrigineCreationAlternance;
  if (AValeur.OrigineCreation == OCA_Expl_Hebdo) return TypeModeIndexation::modeNonUnique;
  return ModeOrigineCreationPre(AValeur.OrigineCreation, OCA_Vide, OCA_PreSiSem_S2);
}

void TXiAlternance::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable.assign(FAlternancesStdAnnuelle.Elements.begin(), FAlternancesStdAnnuelle.Elements.end());
}

void TXiAlternance::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  std::size_t i = 0;
  for (uint32_t& n : FAlternancesStdAnnuelle.Elements) n = i < AImage.FEtatTable.size() ? AImage.FEtatTable[i++] : 0;
}

// --- the yearly standard alternations

const std::array<TypeAlternanceStdAnnuelle, 5> cAlternancesStdAnnuelles = {{
    {TypeOrigineCreationAlternance::OCA_Vide, nullptr, "", true, false, {TypeFrequencePlace::H}},
    {TypeOrigineCreationAlternance::OCA_Pre_H, "TableTav_Alternance_H", "H", false, false, {TypeFrequencePlace::H}},
    {TypeOrigineCreationAlternance::OCA_Pre_Q, "TableTav_Alternance_Q", "Q", false, true,
     {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}},
    {TypeOrigineCreationAlternance::OCA_Pre_Q1, "TableTav_Alternance_Q1", "Q1", false, true, {TypeFrequencePlace::QZ1}},
    {TypeOrigineCreationAlternance::OCA_Pre_Q2, "TableTav_Alternance_Q2", "Q2", false, true, {TypeFrequencePlace::QZ2}},
}};

TypeAlternance ArticleAlternanceStdAnnuelle(const TypeAlternanceStdAnnuelle& AModele, uint32_t ANombreSemaines) {
  TypeAlternance a{};
  a.OrigineCreation = AModele.OrigineCreation;
  a.ChoixFrequence = AModele.ChoixFrequence;
  if (AModele.Vide) return a;
  a.Code = AModele.CleCode ? TexteTraduisible(AModele.CleCode, AModele.Code) : QString();
  a.Numerateur = AModele.Quinzaine ? (ANombreSemaines + 1) / 2 : ANombreSemaines;
  a.DomaineAlternance.InclureIntervalle(kPremiereSemaine, kDerniereSemaine);
  return a;
}

}  // namespace kvo
