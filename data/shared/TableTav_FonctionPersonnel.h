#pragma once
// The staff functions ("Proviseur", "CPE" ...) that staff records name
// through NumeroFonction. Five are built in, one per built-in origin.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationFonctionPersonnel, uint8_t, OCFP_Utilisateur, OCFP_Professeur, OCFP_AssistanteSociale,
         OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)
// The display name of an origin ("Utilisateur", "Professeur", "Assistante sociale" ...).
QString NomOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);

KVO_ENUM(TypeGenreFonctionPersonnel, uint8_t, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Encadrement, FP_Autre)

struct TypeFonctionPersonnel {
  uint32_t Ident;
  TypeOrigineCreationFonctionPersonnel OrigineCreation;
  Type_ChaineCourte30 Nom;
  TypeGenreFonctionPersonnel GenreFonction;
};
KVO_ARTICLE(TableTav_FonctionPersonnel, TypeFonctionPersonnel, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Nom), KVO_FIELD(GenreFonction))

class TXiFonctionPersonnel_Base : public TXiClientServeur<TypeFonctionPersonnel> {
  KVO_CLASS(TXiFonctionPersonnel_Base, TXiClientServeur<TypeFonctionPersonnel>)

 public:
  TXiFonctionPersonnel_Base();

  TIndexComparaison<TypeFonctionPersonnel>* IndexParNom() const { return FIndexParNom; }
  TIndexComparaison<TypeFonctionPersonnel>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  // The name is cut at 30 characters before the search.
  uint32_t NumeroArticleDeNom(const QString& ANom);
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationFonctionPersonnel AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeFonctionPersonnel& AValeur) = 0;

 protected:
  ~TXiFonctionPersonnel_Base() override = default;
  TIndexComparaison<TypeFonctionPersonnel>* FIndexParNom;
  TIndexComparaison<TypeFonctionPersonnel>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiFonctionPersonnel : public TXiAvecArticlesPreExistants<TXiFonctionPersonnel_Base> {
  KVO_CLASS(TXiFonctionPersonnel, TXiAvecArticlesPreExistants<TXiFonctionPersonnel_Base>)

 public:
  static TXiFonctionPersonnel* CreerTableIndexee() { return Create<TXiFonctionPersonnel>(); }

  void InitialiserArticle(TypeFonctionPersonnel& AArticle) override;
  TypeModeIndexation ModeIndexOrigineCreation(const TypeFonctionPersonnel& AValeur) override;
  // Also keeps the number of the teacher function when the article has that
  // origin; a number that is no article raises EExceptionArticleInexistant
  // once added.
  void AjouterPreExistants(uint32_t ANumero) override;
  void Vider() override;

  // The built-in teacher function, looked up by origin when not known; 0 when none.
  uint32_t NumeroFonctionProfesseur();
  QString StrNom(uint32_t ANumero);
  TypeGenreFonctionPersonnel GetGenreFonction(uint32_t ANumero);

 protected:
  ~TXiFonctionPersonnel() override = default;

 private:
  uint32_t FNumeroFonctionProfesseur = 0;
};

}  // namespace kvo
