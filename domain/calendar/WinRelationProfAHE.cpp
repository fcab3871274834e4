#include "domain/calendar/WinRelationProfAHE.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

template <class F>
TypeDuree Somme(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, F&& ARetenir) {
  TypeDuree r;
  TXiRelationProfAHE* relations = ABase->FRelationProfAHE;
  for (uint32_t n : relations->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    const TypeRelationProfAHE* relation = relations->Contenu(n);
    const TypeAHE* activite = relation ? ABase->FAHE->Contenu(relation->NumeroAHE) : nullptr;
    if (activite && ARetenir(*activite)) r += relation->DureeAHE;
  }
  return r;
}

}  // namespace

TypeDuree SommeAHE(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, std::optional<bool> ADepuisVUV) {
  return Somme(ABase, ANumeroProfesseur, [&](const TypeAHE& A) {
    return A.Genre == TypeGenreAHE::Etablissement && (!ADepuisVUV || A.DepuisVUV == *ADepuisVUV);
  });
}

TypeDuree SommeDecharge(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  return Somme(ABase, ANumeroProfesseur, [](const TypeAHE& A) { return A.Genre == TypeGenreAHE::Academie; });
}

// --- lookups of the current base

bool ChercherAHEParCodeEtLibelle(const Type_ChaineCourte4& ACode, const Type_ChaineCourte10& ALibelle) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const uint32_t n = base->FAHE->NumeroArticleDeCodeEtLibelle(ACode, ALibelle);
  return n != 0 && base->FAHE->AccederParNumero(n);
}

bool EstAHEIndeterminee() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FAHE->NumeroArticleCourant() == 0) return false;
  const TypeAHE& a = base->FAHE->ArticleCourant();
  const QString code = a.Code.EnChaine();
  return a.Libelle.EnChaine() == QLatin1String("INDET") && (code == QLatin1String("ARA") || code == QLatin1String("ARE"));
}

void DefinirCodeAHE(const QString& ACode) {
  if (TBaseXiKVO* base = BaseXiCourante()) base->FAHE->ArticleCourant().Code = ACode;
}

void DefinirLibelleAHE(const QString& ALibelle) {
  if (TBaseXiKVO* base = BaseXiCourante()) base->FAHE->ArticleCourant().Libelle = ALibelle;
}

bool ExisteRelationProfAHE(uint32_t ANumeroAHE, uint32_t ANumeroProfesseur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && base->FRelationProfAHE->NumeroArticleDeProfEtAHE(ANumeroProfesseur, ANumeroAHE) != 0;
}

bool ExisteRelationProfCourantAHE(uint32_t ANumeroAHE) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && ExisteRelationProfAHE(ANumeroAHE, base->FProfesseur->NumeroArticleCourant());
}

bool ParcourirAHEDeProfesseur(uint32_t ANumeroProfesseur, const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationProfAHE* relations = base->FRelationProfAHE;
  return ParcourirNumeros({relations, base->FAHE}, relations->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur),
                          [&](uint32_t n) {
                            return relations->AccederParNumero(n) &&
                                   base->FAHE->AccederParNumero(relations->ArticleCourant().NumeroAHE) && AVisiteur(n);
                          });
}

bool ParcourirAHEDeProfesseurCourant(const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && ParcourirAHEDeProfesseur(base->FProfesseur->NumeroArticleCourant(), AVisiteur);
}

uint32_t NombreAHEDeProfesseur(uint32_t ANumeroProfesseur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? uint32_t(base->FRelationProfAHE->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur).size()) : 0;
}

bool ParcourirProfesseursDAHE(uint32_t ANumeroAHE, const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationProfAHE* relations = base->FRelationProfAHE;
  return ParcourirNumeros({relations, base->FProfesseur}, relations->NumerosArticlesDAHENumero(ANumeroAHE),
                          [&](uint32_t n) {
                            return relations->AccederParNumero(n) &&
                                   base->FProfesseur->AccederParNumero(relations->ArticleCourant().NumeroProfesseur) &&
                                   AVisiteur(n);
                          });
}

bool ParcourirProfesseursDAHECourante(const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && ParcourirProfesseursDAHE(base->FAHE->NumeroArticleCourant(), AVisiteur);
}

}  // namespace kvo
