#include "data/tables/TableKVO_Eleve.h"

namespace kvo {

template class TXiClientServeur<TypeEleve>;
template class TXiClientServeur<TypeRelationMatiereEleve>;
template class TXiClientServeur<TypeRelationRessourceEleve>;
template class TXiClientServeur<TypeResponsablesEleve>;

// --- pupils

using E = TypeEleve;

TXiEleve_Base::TXiEleve_Base(TXiCoordonnees* ATableCoordonnees, TXiDivisionVUV* ATableDivisionVUV,
                             TXiEleveVUV* ATableEleveVUV, TXiEtablissementBase* ATableEtablissementBase,
                             TXiMEF* ATableMEF, TXiMotifDeSortie* ATableMotifDeSortie, TXiPays* ATablePays,
                             TXiProvenance* ATableProvenance, TXiRegimeEleve* ATableRegimeEleve,
                             TXiRegimeSortie* ATableRegimeSortie, TXiStatutEleve* ATableStatutEleve,
                             TXiVille* ATableVille)
    : TXiRelation_Base<E>({ATableCoordonnees, ATableEleveVUV, ATableEtablissementBase, ATableMEF, ATableMotifDeSortie,
                           ATablePays, ATableProvenance, ATableRegimeEleve, ATableRegimeSortie, ATableStatutEleve,
                           ATableVille}),
      FTableCoordonnees(ATableCoordonnees),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableEleveVUV(ATableEleveVUV),
      FTableEtablissementBase(ATableEtablissementBase),
      FTableMEF(ATableMEF),
      FTableMotifDeSortie(ATableMotifDeSortie),
      FTablePays(ATablePays),
      FTableProvenance(ATableProvenance),
      FTableRegimeEleve(ATableRegimeEleve),
      FTableRegimeSortie(ATableRegimeSortie),
      FTableStatutEleve(ATableStatutEleve),
      FTableVille(ATableVille) {
  FIndexParNomPrenomEtDate = Index(2);
  FIndexParEleveVUV = Index(3);
  FIndexParEstExtraitNomEtPrenom = Index(4);
  FIndexParNumeroNational = Index(5);
  FIndexParNumeroDansEtablissement = Index(6);
  FIndexParIdPrv = Index(7);
}

uint32_t TXiEleve_Base::NumeroArticleDeNomPrenomEtDate(const Type_ChaineCourte25& ANom,
                                                       const Type_ChaineCourte25& APrenom, TDateTime ADateNaissance) {
  E m{};
  m.Nom = ANom;
  m.Prenom = APrenom;
  m.InfoNaissance.Date = ADateNaissance;
  return FIndexParNomPrenomEtDate->TrouverNumero(m, 3);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDEleveVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleveVUV, Valeur(&E::NumeroEleveVUV, ANumero));
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroCoordonnees, ANumero));
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeDefautEtablissementNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroDefautEtablissement, ANumero));
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroMEF, ANumero, AGenres);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeRegimeEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroRegimeEleve, ANumero, AGenres);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeRegimeSortieNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroRegimeSortie, ANumero, AGenres);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeStatutEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroStatutEleve, ANumero, AGenres);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeMotifDeSortieNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroMotifDeSortie, ANumero));
}
namespace {
template <class F>
TCardinalDynArray ParNaissance(const TXiEleve_Base* ATable, F&& AChamp, uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *ATable)
    if (AChamp(ATable->Contenu(n)->InfoNaissance) == ANumero) r.push_back(n);
  return r;
}
}  // namespace
TCardinalDynArray TXiEleve_Base::NumerosArticlesDePaysNaissanceNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroPaysNaissance; }, ANumero);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDePaysNatNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroPaysNat; }, ANumero);
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeProvenanceNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroProvenance, ANumero));
}
TCardinalDynArray TXiEleve_Base::NumerosArticlesDeVilleNaissanceNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroVilleNaissance; }, ANumero);
}

void TXiEleve::InitialiserArticle(TypeEleve& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.InfoNaissance.NumeroVilleNaissance = 0;
  AArticle.InfoNaissance.NumeroPaysNat = 0;
  AArticle.InfoNaissance.NumeroPaysNaissance = 0;
  if (FTableEleveVUV) {
    FTableEleveVUV->InitialiserInfosAnnees(AArticle.InfosAnnees);
  } else {
    for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) {
      AArticle.InfosAnnees[g] = TypeInfoAnnee{};
      AArticle.InfosAnnees[g].NumeroRegimeSortie = FTableRegimeSortie ? FTableRegimeSortie->NumeroArticleVide() : 0;
    }
  }
  AArticle.NumeroEleveVUV = 0;
  AArticle.NumeroProvenance = 0;
  AArticle.NumeroMotifDeSortie = 0;
  AArticle.NumeroCoordonnees = 0;
  AArticle.NumeroDefautEtablissement = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AArticle.IdPrv = cIdPrvNonRenseigne;
}

TCardinalDynArray TXiEleve::NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero) {
  const TypeDivisionVUV* d = FTableDivisionVUV ? FTableDivisionVUV->Contenu(ANumero) : nullptr;
  if (!d) return {};
  return NumerosParParcours(this, Valeur(&E::NomDivisionVUV, d->Nom));
}

bool TXiEleve::LEleveNumeroEstSortiDeLEtablissement(uint32_t ANumeroEleve, TDateTime ADate) const {
  if (ADate.Value == 0) ADate = Date();
  const E* e = Contenu(ANumeroEleve);
  return e && e->DateSortieEtablissement.Value != 0 && e->DateSortieEtablissement.Value < ADate.Value;
}

TCardinalDynArray TXiEleve::NumerosArticlesDelegues() const {
  return NumerosParParcours(this, Valeur(&E::EstDelegue, true));
}

TypeCoordonnees TXiEleve::GetCoordonnees(uint32_t ANumero) {
  TypeCoordonnees c{};
  const E* e = Contenu(ANumero);
  if (FTableCoordonnees) {
    if (e && FTableCoordonnees->TryGet(e->NumeroCoordonnees, c)) return c;
    FTableCoordonnees->InitialiserArticle(c);
  }
  return c;
}

// --- subjects of the pupils

using RM = TypeRelationMatiereEleve;

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve* ATableEleve, TXiMatiere* ATableMatiere)
    : TXiRelation_Base<RM>({ATableEleve, ATableMatiere}), FTableEleve(ATableEleve), FTableMatiere(ATableMatiere) {
  FIndexParGenreAnneeEleveEtMatiere = Index(2);
  FIndexParGenreAnneeEleveEtOrdre = Index(3);
  FIndexParGenreAnneeMatiereEtEleve = Index(4);
}

uint32_t TXiRelationMatiereEleve_Base::NumeroArticleDeGenreAnneeEleveEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                                              uint32_t ANumeroEleve,
                                                                              uint32_t ANumeroMatiere) {
  return NumeroParCle(FIndexParGenreAnneeEleveEtMatiere, Valeur(&RM::GenreAnnee, AGenreAnnee),
                      Valeur(&RM::NumeroEleve, ANumeroEleve), Valeur(&RM::NumeroMatiere, ANumeroMatiere));
}
TCardinalDynArray TXiRelationMatiereEleve_Base::NumerosArticlesDEleveNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroEleve, ANumero));
}
TCardinalDynArray TXiRelationMatiereEleve_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRelationMatiereEleve_Base::NumerosArticlesDEleveNumeroSurGenreAnnee(uint32_t ANumero,
                                                                                         TypeGenreAnnee AGenreAnnee,
                                                                                         uint32_t AOrdre) {
  TCardinalDynArray r;
  RM m{};
  m.GenreAnnee = AGenreAnnee;
  m.NumeroEleve = ANumero;
  m.Ordre = AOrdre;
  for (TypeIter<RM> it = FIndexParGenreAnneeEleveEtOrdre->InitSearch(m, 3); it.Suivant();) {
    const RM& l = it.FArticle.Contenu();
    if (l.GenreAnnee != AGenreAnnee || l.NumeroEleve != ANumero || l.Ordre < AOrdre) break;
    r.push_back(it.Numero());
  }
  return r;
}

// --- resources of the pupils

using RR = TypeRelationRessourceEleve;

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve,
                                                               TXiPartieDeClasse* ATablePartieDeClasse)
    : TXiRelation_Base<RR>({ATableEleve}),
      FTableClasse(ATableClasse),
      FTableEleve(ATableEleve),
      FTablePartieDeClasse(ATablePartieDeClasse) {
  FIndexParGenreRessourceEtEleve = Index(2);
  FIndexParEleveGenreEtRessource = Index(3);
  FIndexParGenreEtEleve = Index(4);
}

uint32_t TXiRelationRessourceEleve_Base::NumeroArticleDeGenreRessourceEtEleve(TypeGenreRessource AGenreRessource,
                                                                             uint32_t ANumeroRessource,
                                                                             uint32_t ANumeroEleve) {
  return NumeroParCle(FIndexParGenreRessourceEtEleve, Valeur(&RR::GenreRessource, AGenreRessource),
                      Valeur(&RR::NumeroRessource, ANumeroRessource), Valeur(&RR::NumeroEleve, ANumeroEleve));
}
TCardinalDynArray TXiRelationRessourceEleve_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                         TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParGenreRessourceEtEleve, Valeur(&RR::GenreRessource, AGenre),
                         Valeur(&RR::NumeroRessource, ANumero));
}
TCardinalDynArray TXiRelationRessourceEleve_Base::NumerosArticlesDEleveNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleveGenreEtRessource, Valeur(&RR::NumeroEleve, ANumero));
}

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.GenreRessource = TypeGenreRessource::Classe;
}
TCardinalDynArray TXiRelationRessourceEleve::NumerosElevesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                                  TypeGenreRessource AGenre) {
  TCardinalDynArray r = NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre);
  for (uint32_t& n : r) n = Contenu(n)->NumeroEleve;
  return r;
}
TCardinalDynArray TXiRelationRessourceEleve::NumerosArticlesDeEleveNumeroDansGenreRessource(
    uint32_t ANumeroEleve, TypeGenreRessource AGenreRessource) {
  return NumerosParIndex(FIndexParEleveGenreEtRessource, Valeur(&RR::NumeroEleve, ANumeroEleve),
                         Valeur(&RR::GenreRessource, AGenreRessource));
}
TCardinalDynArray TXiRelationRessourceEleve::NumerosPartiesDeEleveNumero(uint32_t ANumeroEleve) {
  TCardinalDynArray r = NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, TypeGenreRessource::PartieDivision);
  for (uint32_t& n : r) n = Contenu(n)->NumeroRessource;
  return r;
}
uint32_t TXiRelationRessourceEleve::NombrePartiesDeClasseDEleveNumero(uint32_t ANumeroEleve) {
  return uint32_t(NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, TypeGenreRessource::PartieDivision).size());
}
uint32_t TXiRelationRessourceEleve::NumeroDerniereClasseDeLEleve(uint32_t ANumeroEleve) {
  const uint32_t n = NumeroParCle(FIndexParGenreEtEleve, Valeur(&RR::GenreRessource, TypeGenreRessource::Classe),
                                  Valeur(&RR::NumeroEleve, ANumeroEleve));
  return n ? Contenu(n)->NumeroRessource : 0;
}

// --- guardians of the pupils

using RE = TypeResponsablesEleve;

TXiResponsablesEleve_Base::TXiResponsablesEleve_Base(TXiEleve* ATableEleve, TXiLienParente* ATableLienParente,
                                                     TXiResponsable* ATableResponsable)
    : TXiRelation_Base<RE>({ATableEleve, ATableLienParente, ATableResponsable}),
      FTableEleve(ATableEleve),
      FTableLienParente(ATableLienParente),
      FTableResponsable(ATableResponsable) {
  FIndexParEleve = Index(2);
  FIndexParResponsable1 = Index(3);
  FIndexParResponsable2 = Index(4);
}

uint32_t TXiResponsablesEleve_Base::NumeroArticleDEleveNumero(uint32_t ANumeroEleve) {
  return NumeroParCle(FIndexParEleve, Valeur(&RE::NumeroEleve, ANumeroEleve));
}
TCardinalDynArray TXiResponsablesEleve_Base::NumerosArticlesDEleveNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleve, Valeur(&RE::NumeroEleve, ANumero));
}
TCardinalDynArray TXiResponsablesEleve_Base::NumerosArticlesDeLienParente1Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RE::NumeroLienParente1, ANumero));
}
TCardinalDynArray TXiResponsablesEleve_Base::NumerosArticlesDeLienParente2Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RE::NumeroLienParente2, ANumero));
}
TCardinalDynArray TXiResponsablesEleve_Base::NumerosArticlesDeResponsable1Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParResponsable1, Valeur(&RE::NumeroResponsable1, ANumero));
}
TCardinalDynArray TXiResponsablesEleve_Base::NumerosArticlesDeResponsable2Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParResponsable2, Valeur(&RE::NumeroResponsable2, ANumero));
}

void TXiResponsablesEleve::InitialiserArticle(TypeResponsablesEleve& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.DestinataireInfosEleve1 = true;
  AArticle.DestinataireInfosEleve2 = true;
}
TCardinalDynArray TXiResponsablesEleve::NumerosArticlesDEleveNumero(uint32_t ANumeroEleve,
                                                                    TypeIndiceRechercheResponsable) {
  return NumerosParParcours(this, Valeur(&RE::NumeroEleve, ANumeroEleve));
}

TCardinalDynArray TXiResponsablesEleve::Responsables(uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice,
                                                     bool AConvoques) {
  using I = TypeIndiceRechercheResponsable;
  TCardinalDynArray r;
  const RE* a = Contenu(NumeroArticleDEleveNumero(ANumeroEleve));
  if (!a) return r;
  if (a->NumeroResponsable1 != 0 && (AIndice == I::tRecherche1 || AIndice == I::tRechercheTous) &&
      (!AConvoques || a->Responsable1Convoque))
    r.push_back(a->NumeroResponsable1);
  if (a->NumeroResponsable2 != 0 && (AIndice == I::tRecherche2 || AIndice == I::tRechercheTous) &&
      (!AConvoques || a->Responsable2Convoque))
    r.push_back(a->NumeroResponsable2);
  return r;
}
TCardinalDynArray TXiResponsablesEleve::NumerosResponsablesDEleveNumero(uint32_t ANumeroEleve,
                                                                        TypeIndiceRechercheResponsable AIndice) {
  return Responsables(ANumeroEleve, AIndice, false);
}
TCardinalDynArray TXiResponsablesEleve::NumerosResponsablesConvoquesDEleveNumero(
    uint32_t ANumeroEleve, TypeIndiceRechercheResponsable AIndice) {
  return Responsables(ANumeroEleve, AIndice, true);
}
uint32_t TXiResponsablesEleve::NumeroResponsable1DEleveNumero(uint32_t ANumeroEleve) {
  const TCardinalDynArray r = Responsables(ANumeroEleve, TypeIndiceRechercheResponsable::tRecherche1, false);
  return r.empty() ? 0 : r.front();
}
uint32_t TXiResponsablesEleve::NumeroResponsable2DEleveNumero(uint32_t ANumeroEleve) {
  const TCardinalDynArray r = Responsables(ANumeroEleve, TypeIndiceRechercheResponsable::tRecherche2, false);
  return r.empty() ? 0 : r.front();
}
TCardinalDynArray TXiResponsablesEleve::NumerosElevesDeResponsableNumero(uint32_t ANumeroResponsable) {
  TCardinalDynArray r = AutreCote(FIndexParResponsable1, Valeur(&RE::NumeroResponsable1, ANumeroResponsable),
                                  &RE::NumeroEleve);
  const TCardinalDynArray r2 = AutreCote(FIndexParResponsable2, Valeur(&RE::NumeroResponsable2, ANumeroResponsable),
                                         &RE::NumeroEleve);
  r.insert(r.end(), r2.begin(), r2.end());
  return r;
}
TCardinalDynArray TXiResponsablesEleve::NumerosArticlesDeResponsable1ou2DeNumero(uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *this) {
    const RE& a = *Contenu(n);
    if (a.NumeroResponsable1 == ANumero || a.NumeroResponsable2 == ANumero) r.push_back(n);
  }
  return r;
}
uint32_t TXiResponsablesEleve::NumeroResponsablesEleveDEleveEtResp1Numero(uint32_t ANumeroEleve,
                                                                          uint32_t ANumeroResponsable1) {
  const uint32_t n = NumeroArticleDEleveNumero(ANumeroEleve);
  const RE* a = Contenu(n);
  return a && a->NumeroResponsable1 == ANumeroResponsable1 ? n : 0;
}
uint32_t TXiResponsablesEleve::NumeroResponsablesEleveDEleveEtResp2Numero(uint32_t ANumeroEleve,
                                                                          uint32_t ANumeroResponsable2) {
  const uint32_t n = NumeroArticleDEleveNumero(ANumeroEleve);
  const RE* a = Contenu(n);
  return a && a->NumeroResponsable2 == ANumeroResponsable2 ? n : 0;
}

}  // namespace kvo
