#include "data/shared/TableTav_FonctionPersonnel.h"

namespace kvo {

QString NomOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
  switch (AOrigine) {
    using enum TypeOrigineCreationFonctionPersonnel;
    case OCFP_Utilisateur: return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_Utilisateur", "Utilisateur");
    case OCFP_Professeur: return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_Professeur", "Professeur");
    case OCFP_AssistanteSociale:
      return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_AssistanteSociale", "Assistante sociale");
    case OCFP_Proviseur: return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_Proviseur", "Proviseur");
    case OCFP_Surveillant: return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_Surveillant", "Surveillant");
    case OCFP_CPE: return TexteTraduisible("Type_OrigineCreationFonctionPersonnel_CPE", "CPE");
  }
  return {};
}

// --- TXiFonctionPersonnel_Base

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base() {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiFonctionPersonnel_Base::ModeIndexOrigineCreation);
}

uint32_t TXiFonctionPersonnel_Base::NumeroArticleDeNom(const QString& ANom) {
  TypeFonctionPersonnel m{};
  m.Nom = ANom;
  return FIndexParNom->TrouverNumero(m);
}

uint32_t TXiFonctionPersonnel_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationFonctionPersonnel AOrigineCreation) {
  TypeFonctionPersonnel m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

// --- TXiFonctionPersonnel

void TXiFonctionPersonnel::InitialiserArticle(TypeFonctionPersonnel& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  AArticle.GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
}

TypeModeIndexation TXiFonctionPersonnel::ModeIndexOrigineCreation(const TypeFonctionPersonnel& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationFonctionPersonnel::OCFP_Professeur,
                                TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
}

void TXiFonctionPersonnel::AjouterPreExistants(uint32_t ANumero) {
  inherited::AjouterPreExistants(ANumero);
  if (Get(ANumero).OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur)
    FNumeroFonctionProfesseur = ANumero;
}

void TXiFonctionPersonnel::Vider() {
  inherited::Vider();
  FNumeroFonctionProfesseur = 0;
}

uint32_t TXiFonctionPersonnel::NumeroFonctionProfesseur() {
  if (!FNumeroFonctionProfesseur)
    FNumeroFonctionProfesseur =
        NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationFonctionPersonnel::OCFP_Professeur);
  return FNumeroFonctionProfesseur;
}

QString TXiFonctionPersonnel::StrNom(uint32_t ANumero) {
  const TypeFonctionPersonnel* f = Contenu(ANumero);
  return f ? f->Nom.EnChaine() : QString();
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GetGenreFonction(uint32_t ANumero) {
  const TypeFonctionPersonnel* f = Contenu(ANumero);
  return f ? f->GenreFonction : TypeGenreFonctionPersonnel::FP_Aucune;
}

}  // namespace kvo
