#include "data/shared/TableTav_ObjetDossier.h"

#include "core/objects/Traduction.h"

namespace kvo {

template class TXiClientServeur<TypeObjetDossier>;

using R = TypeObjetDossier;

TypeModeIndexation ModeIndexationOrigineCreationObjetDossier(const TypeObjetDossier& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier,
                                TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Dissipation);
}

namespace {
using C = TypeGenreCategorieDossier;
using O = TypeOrigineCreationObjetDossier;
}  // namespace

const std::array<TypeObjetDossierIntegre, 19> cObjetsDossierIntegres = {{
    {O::OCOD_Pre_Stage_EnvoieCourrier, C::CD_Stage, "Envoi courrier", false, 0x808000, false},
    {O::OCOD_Expl_Stage_EnvoiFax, C::CD_Stage, "Envoi fax", false, 0x808000, false},
    {O::OCOD_Expl_Stage_VisiteEntreprise, C::CD_Stage, "Visite entreprise", false, 0x808000, false},
    {O::OCOD_Expl_Stage_AppelTel, C::CD_Stage, "Appel téléphonique", false, 0x808000, false},
    {O::OCOD_Expl_Stage_Autres, C::CD_Stage, "Autres", false, 0x808000, false},
    {O::OCOD_Expl_Social_AccidentParent, C::CD_Social, "QrnObjetDossierAccident", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Social_DecesFratrie, C::CD_Social, "QrnObjetDossierDecesFratrie", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Social_DecesPArent, C::CD_Social, "QrnObjetDossierDecesPArent", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Social_Demenagement, C::CD_Social, "QrnObjetDossierDemenagement", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Social_Divorce, C::CD_Social, "QrnObjetDossierDivorce", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Social_MaladieParent, C::CD_Social, "QrnObjetDossierMaladie", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Sante_Accident, C::CD_Sante, "QrnObjetDossierAccidentSante", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Sante_Maladie, C::CD_Sante, "QrnObjetDossierMaladieSante", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Sante_Hospitalisation, C::CD_Sante, "QrnObjetDossierHospitalisation", true, 0xFFFFFF, false},
    {O::OCOD_Expl_Comportement_ViolencePhysique, C::CD_Comportement, "QrnObjetDossierViolencePhy",
     true, 0x0000FF, true},
    {O::OCOD_Expl_Comportement_Insulte, C::CD_Comportement, "QrnObjetDossierInsulte", true, 0xFF0000, true},
    {O::OCOD_Expl_Comportement_Degradation, C::CD_Comportement, "QrnObjetDossierDegradation", true, 0x00FFFF, true},
    {O::OCOD_Expl_Comportement_Incivisme, C::CD_Comportement, "QrnObjetDossierIncivisme", true, 0x008000, false},
    {O::OCOD_Expl_Comportement_Dissipation, C::CD_Comportement, "QrnObjetDossierDissipation", true, 0x808000, false},
}};

TypeObjetDossier ArticleObjetDossierIntegre(TXiObjetDossier* ATable, const TypeObjetDossierIntegre& AModele) {
  TypeObjetDossier o = ATable->NouvelArticle();
  o.OrigineCreation = AModele.Origine;
  o.GenreCategorieDossier = AModele.Categorie;
  o.Libelle = AModele.Traduit ? TraduireCle(QString::fromLatin1(AModele.Libelle)) : QString::fromUtf8(AModele.Libelle);
  o.Couleur = AModele.Couleur;
  o.DossierObligatoire = AModele.DossierObligatoire;
  return o;
}

// --- TXiObjetDossier_Base

TXiObjetDossier_Base::TXiObjetDossier_Base() {
  FIndexParGenreCategorieDossierEtLibelle = Index(2);
  FIndexParOrigineCreationSaufUtilisateur = Index(3);
}

uint32_t TXiObjetDossier_Base::NumeroArticleDeGenreCategorieDossierEtLibelle(
    TypeGenreCategorieDossier AGenreCategorieDossier, const QString& ALibelle) {
  return NumeroParCle(FIndexParGenreCategorieDossierEtLibelle,
                      Valeur(&R::GenreCategorieDossier, AGenreCategorieDossier), Valeur(&R::Libelle, ALibelle));
}

uint32_t TXiObjetDossier_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationObjetDossier AOrigineCreation) {
  R m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexationOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return NumeroParCle(FIndexParOrigineCreationSaufUtilisateur, Valeur(&R::OrigineCreation, AOrigineCreation));
}

// --- TXiObjetDossier

void TXiObjetDossier::SetNumeroEnvoiCourrierStage(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives it back.
  ConcretiserTransaction();
  FNumeroEnvoiCourrierStage = ANumero;
}

void TXiObjetDossier::Assign(TXiObjetDossier* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroEnvoiCourrierStage = NumeroCopie(numeros, ASource->FNumeroEnvoiCourrierStage);
}

void TXiObjetDossier::Vider() {
  inherited::Vider();
  FNumeroEnvoiCourrierStage = 0;
}

void TXiObjetDossier::InitialiserArticle(TypeObjetDossier& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.Couleur = 0xFFFFFF;
  AArticle.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
}

uint32_t TXiObjetDossier::TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const QString& ALibelle, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeGenreCategorieDossierEtLibelle(AGenreCategorieDossier, ALibelle);
  R m{};
  m.GenreCategorieDossier = AGenreCategorieDossier;
  m.Libelle = CleAscii7(ALibelle);
  return TrouverPremierSansCasseNiAccents(FIndexParGenreCategorieDossierEtLibelle, m, ALibelle,
                                          [](const R& A) -> const QString& { return A.Libelle; });
}

void TXiObjetDossier::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable = {FNumeroEnvoiCourrierStage};
}

void TXiObjetDossier::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FNumeroEnvoiCourrierStage = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
}

}  // namespace kvo
