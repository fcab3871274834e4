#include "data/shared/TableTav_Responsable.h"

namespace kvo {

template class TXiClientServeur<TypeResponsable>;

using R = TypeResponsable;

TypeModeIndexation ModeIndexationIdentSconetResponsable(const TypeResponsable& AValeur) {
  return AValeur.IdentSconet == cIdentSconetNonValorise ? TypeModeIndexation::modeNonUnique
                                                        : TypeModeIndexation::modeUnique;
}

// --- TXiResponsable_Base

TXiResponsable_Base::TXiResponsable_Base(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                                         TXiCoordonnees* ATableCoordonnees, TXiProfession* ATableProfession,
                                         TXiSituation* ATableSituation)
    : TXiRelation_Base<R>({ATableAuthentifiant, ATableCivilite, ATableCoordonnees, ATableProfession, ATableSituation}),
      FTableAuthentifiant(ATableAuthentifiant),
      FTableCivilite(ATableCivilite),
      FTableCoordonnees(ATableCoordonnees),
      FTableProfession(ATableProfession),
      FTableSituation(ATableSituation) {
  FIndexParNomPrenomCiviliteEtCoordonnees = Index(2);
  FIndexParIdentSconet = Index(3);
  FIndexParAuthentifiantENT = Index(4);
}

uint32_t TXiResponsable_Base::NumeroArticleDeNomPrenomCiviliteEtCoordonnees(const QString& ANom,
                                                                            const QString& APrenoms,
                                                                            uint32_t ANumeroCivilite,
                                                                            uint32_t ANumeroCoordonnees) {
  return NumeroParCle(FIndexParNomPrenomCiviliteEtCoordonnees, Valeur(&R::Nom, ANom), Valeur(&R::Prenoms, APrenoms),
                      Valeur(&R::NumeroCivilite, ANumeroCivilite), Valeur(&R::NumeroCoordonnees, ANumeroCoordonnees));
}

uint32_t TXiResponsable_Base::NumeroArticleDIdentSconet(uint32_t AIdentSconet) {
  R m{};
  m.IdentSconet = AIdentSconet;
  // The guardians without identifier share the key: never one of them.
  if (ModeIndexationIdentSconet(m) != TypeModeIndexation::modeUnique) return 0;
  return NumeroParCle(FIndexParIdentSconet, Valeur(&R::IdentSconet, AIdentSconet));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDAuthentifiantENTNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAuthentifiantENT, Valeur(&R::NumeroAuthentifiantENT, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDAuthentifiantNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroAuthentifiant, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDAuthentifiantCASNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroAuthentifiantCAS, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCivilite, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCoordonnees, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeProfessionNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroProfession, ANumero));
}

TCardinalDynArray TXiResponsable_Base::NumerosArticlesDeSituationNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroSituation, ANumero));
}

// --- TXiResponsable

void TXiResponsable::InitialiserArticle(TypeResponsable& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroCivilite = 0;
  AArticle.EstDelegue = false;
  AArticle.EstExtrait = true;
  AArticle.DestinataireInfosGenerales = true;
  AArticle.IdentSconet = cIdentSconetNonValorise;
  AArticle.NumeroSituation = 0;
  AArticle.NumeroProfession = 0;
  AArticle.NbEnfantsACharge = 0;
  AArticle.NbEnfantsSecondDegre = 0;
}

uint32_t TXiResponsable::NombreTotalResponsablesDelegues() {
  return uint32_t(NumerosParParcours(this, Valeur(&R::EstDelegue, true)).size());
}

TypeCoordonnees TXiResponsable::GetCoordonnees(uint32_t ANumero) {
  TypeCoordonnees c{};
  const R* r = Contenu(ANumero);
  if (FTableCoordonnees && r && FTableCoordonnees->TryGet(r->NumeroCoordonnees, c)) return c;
  if (FTableCoordonnees) FTableCoordonnees->InitialiserArticle(c);
  return c;
}

bool TXiResponsable::EstDelegue(uint32_t ANumero) const {
  const R* r = Contenu(ANumero);
  return r && r->EstDelegue;
}

TCardinalDynArray TXiResponsable::GetListeArticlesNomsASC() {
  return FIndexParNomPrenomCiviliteEtCoordonnees->NumerosArticles();
}

}  // namespace kvo
