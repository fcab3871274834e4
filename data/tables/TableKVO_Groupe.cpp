#include "data/tables/TableKVO_Groupe.h"

namespace kvo {

template class TXiClientServeur<TypeGroupe>;
template class TXiClientServeur<TypeRelationGroupeComposante>;

using G = TypeGroupe;

TXiGroupe_Base::TXiGroupe_Base(TXiContrat* ATableContrat, TXiGroupeVUV* ATableGroupeVUV, TXiNiveau* ATableNiveau)
    : FTableContrat(ATableContrat), FTableGroupeVUV(ATableGroupeVUV), FTableNiveau(ATableNiveau) {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParExtraitEtNom = CreerIndex(false, {"!EstExtrait", "Nom"}, 3);
  FIndexParGroupeVUV = CreerIndex(false, {"NumeroGroupeVUV"}, 4);
}

void TXiGroupe_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroContrat"), FTableContrat, true);
  DeclarerReference(QStringLiteral("NumeroGroupeVUV"), FTableGroupeVUV, true);
  DeclarerReference(QStringLiteral("NumeroNiveau"), FTableNiveau, true);
}

uint32_t TXiGroupe_Base::NumeroArticleDeNom(const Type_ChaineCourte16& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&G::Nom, ANom));
}
TCardinalDynArray TXiGroupe_Base::NumerosArticlesDeGroupeVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParGroupeVUV, Valeur(&G::NumeroGroupeVUV, ANumero));
}
TCardinalDynArray TXiGroupe_Base::NumerosArticlesDeContratNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&G::NumeroContrat, ANumero));
}
TCardinalDynArray TXiGroupe_Base::NumerosArticlesDeNiveauNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&G::NumeroNiveau, ANumero));
}

void TXiGroupe::Assign(TXiGroupe* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroArticleVide = NumeroCopie(numeros, ASource->FNumeroArticleVide);
}

void TXiGroupe::Vider() {
  inherited::Vider();
  FNumeroArticleVide = 0;
}

void TXiGroupe::InitialiserArticle(TypeGroupe& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroNiveau = 0;
  AArticle.NumeroGroupeVUV = 0;
  AArticle.NumeroContrat = FTableContrat ? FTableContrat->NumeroArticleVide() : 0;
}

// --- components

using RG = TypeRelationGroupeComposante;

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe,
                                                                   TXiPartieDeClasse* ATablePartieDeClasse)
    : TXiRelation_Base<RG>({ATableClasse, ATableGroupe, ATablePartieDeClasse}),
      FTableClasse(ATableClasse),
      FTableGroupe(ATableGroupe),
      FTablePartieDeClasse(ATablePartieDeClasse) {
  FIndexParGroupeEtComposante = Index(2);
  FIndexParComposanteEtGroupe = Index(3);
}

uint32_t TXiRelationGroupeComposante_Base::NumeroArticleDeGroupeEtComposante(uint32_t ANumeroGroupe,
                                                                             TypeGenreRessource AGenreComposante,
                                                                             uint32_t ANumeroComposante) {
  return NumeroParCle(FIndexParGroupeEtComposante, Valeur(&RG::NumeroGroupe, ANumeroGroupe),
                      Valeur(&RG::GenreComposante, AGenreComposante), Valeur(&RG::NumeroComposante, ANumeroComposante));
}
TCardinalDynArray TXiRelationGroupeComposante_Base::NumerosArticlesDeGroupeNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParGroupeEtComposante, Valeur(&RG::NumeroGroupe, ANumero));
}
TCardinalDynArray TXiRelationGroupeComposante_Base::NumerosArticlesDeComposanteNumeroEtGenre(
    uint32_t ANumero, TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParComposanteEtGroupe, Valeur(&RG::GenreComposante, AGenre),
                         Valeur(&RG::NumeroComposante, ANumero));
}

bool TXiRelationGroupeComposante::EstGroupeVide(uint32_t ANumeroGroupe) {
  RG m{};
  m.NumeroGroupe = ANumeroGroupe;
  TypeIter<RG> it = FIndexParGroupeEtComposante->InitSearch(m, 1);
  return !(it.Suivant() && it.FArticle.Contenu().NumeroGroupe == ANumeroGroupe);
}

ListeGenreRessource TXiRelationGroupeComposante::ListeComposantesDuGroupe(uint32_t ANumeroGroupe) {
  ListeGenreRessource r;
  RG m{};
  m.NumeroGroupe = ANumeroGroupe;
  for (TypeIter<RG> it = FIndexParGroupeEtComposante->InitSearch(m, 1); it.Suivant();) {
    const RG& c = it.FArticle.Contenu();
    if (c.NumeroGroupe != ANumeroGroupe) break;
    r.Add({c.GenreComposante, c.NumeroComposante});
  }
  return r;
}

EnsembleGenreRessource TXiRelationGroupeComposante::EnsembleComposantesDuGroupe(uint32_t ANumeroGroupe) {
  EnsembleGenreRessource r;
  for (const TypeGenreRessourceEtNumero& p : ListeComposantesDuGroupe(ANumeroGroupe)) r.Add(p);
  return r;
}

TCardinalDynArray TXiRelationGroupeComposante::NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource AGenre,
                                                                                       uint32_t ANumeroGroupe) {
  TCardinalDynArray r;
  for (uint32_t n : NumerosArticlesDeGroupeNumero(ANumeroGroupe)) {
    const RG& c = *Contenu(n);
    if (c.GenreComposante == AGenre) r.push_back(c.NumeroComposante);
  }
  return r;
}

EnsembleCardinal TXiRelationGroupeComposante::EnsembleClassesDeComposantesDeGroupeNumero(uint32_t ANumeroGroupe) {
  EnsembleCardinal r;
  for (const TypeGenreRessourceEtNumero& p : ListeComposantesDuGroupe(ANumeroGroupe)) {
    if (p.Genre == TypeGenreRessource::Classe) r.Add(p.Numero);
    else if (p.Genre == TypeGenreRessource::PartieDivision)
      r.Add(FTablePartieDeClasse ? FTablePartieDeClasse->NumeroClasseDePartieDeClasseNumero(p.Numero) : 0);
  }
  return r;
}

TCardinalDynArray TXiRelationGroupeComposante::ListeGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero) {
  RG m{};
  m.GenreComposante = AGenre;
  m.NumeroComposante = ANumero;
  TCardinalDynArray r;
  for (TypeIter<RG> it = FIndexParComposanteEtGroupe->InitSearch(m, 2); it.Suivant();) {
    const RG& c = it.FArticle.Contenu();
    if (c.GenreComposante != AGenre || c.NumeroComposante != ANumero) break;
    r.push_back(c.NumeroGroupe);
  }
  return r;
}

ListeGenreRessource TXiRelationGroupeComposante::ListeGroupesDeComposanteNumeroDuGenre(
    TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante) {
  ListeGenreRessource r;
  for (uint32_t g : ListeGroupesDeComposante(AGenreComposante, ANumeroComposante))
    r.Add({TypeGenreRessource::Groupe, g});
  return r;
}

}  // namespace kvo
