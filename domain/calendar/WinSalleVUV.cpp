#include "domain/calendar/WinSalleVUV.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

uint32_t SalleVide(TBaseXiKVO* ABase) { return ABase->FSalle->NumeroArticleVide(); }

}  // namespace

bool ExisteSalleProfDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && !base->FRelationSessionRencontreProfSalle
                      ->NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(ANumeroSessionRencontre,
                                                                                  ANumeroProfesseur)
                      .empty();
}

bool ParcourirProfsDeSalle(uint32_t ANumeroSalle, const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  TXiRelationSessionRencontreProfSalle* relations = base->FRelationSessionRencontreProfSalle;
  return ParcourirArticles(relations, relations->NumerosArticlesDeSalleNumero(ANumeroSalle), AVisiteur);
}

bool ParcourirProfsDeSalleCourante(const TVisiteurArticle& AVisiteur) {
  TBaseXiKVO* base = BaseXiCourante();
  return base && ParcourirProfsDeSalle(base->FSalle->NumeroArticleCourant(), AVisiteur);
}

uint32_t SalleDuProfesseurDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return 0;
  TXiRelationSessionRencontreProfSalle* relations = base->FRelationSessionRencontreProfSalle;
  const TCardinalDynArray numeros =
      relations->NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(ANumeroSessionRencontre, ANumeroProfesseur);
  const TypeRelationSessionRencontreProfSalle* r = numeros.empty() ? nullptr : relations->Contenu(numeros.front());
  return r ? r->NumeroSalle : SalleVide(base);
}

uint32_t SalleDuProfesseurDeRencontre(uint32_t ANumeroRencontre) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return 0;
  const TypeRencontre* r = base->FRencontre->Contenu(ANumeroRencontre);
  return r ? SalleDuProfesseurDansSession(r->NumeroProfesseur, r->NumeroSessionRencontre) : SalleVide(base);
}

uint32_t SalleDuProfesseurDeRencontreCourante() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? SalleDuProfesseurDeRencontre(base->FRencontre->NumeroArticleCourant()) : 0;
}

QString StrSalleDuProfesseurDansSession(uint32_t ANumeroProfesseur, uint32_t ANumeroSessionRencontre) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return {};
  const uint32_t salle = SalleDuProfesseurDansSession(ANumeroProfesseur, ANumeroSessionRencontre);
  return salle == 0 || salle == SalleVide(base) ? QString() : base->FRequetesVisuRessource->StrNomSalle(salle);
}

bool ChercherSalleVUVParNom(const Type_ChaineCourte15& ANom) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return false;
  const uint32_t n = base->FSalleVUV->NumeroArticleDeNom(ANom);
  return n != 0 && base->FSalleVUV->AccederParNumero(n);
}

QString StrNomSalleVUV() {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || base->FSalleVUV->NumeroArticleCourant() == 0) return {};
  return base->FSalleVUV->ArticleCourant().Nom.EnChaine();
}

}  // namespace kvo
