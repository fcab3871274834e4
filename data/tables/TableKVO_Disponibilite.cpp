#include "data/tables/TableKVO_Disponibilite.h"

#include "data/shared/FamilleTablesTav.h"

namespace kvo {

template class TXiClientServeur<TypeDisponibilite>;
template class TXiClientServeur<TypePrefsOptim>;
template class TXiClientServeur<TypePrioriteRessourceGroupeDeSalles>;

const TEnumArray<TypePrefAmenagementOptim, QString>& LibellesPrefAmenagementOptim() {
  static const TEnumArray<TypePrefAmenagementOptim, QString> libelles{
      {TexteTraduisible("PrefAmenagementOptimAucune", "Aucune"),
       TexteTraduisible("PrefAmenagementOptimMatin", "Finir tôt"),
       TexteTraduisible("PrefAmenagementOptimAprem", "Commencer tard"),
       TexteTraduisible("PrefAmenagementOptimRepartir", "Equilibrer les journées"),
       TexteTraduisible("PrefAmenagementOptimCondenser", "Regrouper les journées")}};
  return libelles;
}

// --- availabilities

using D = TypeDisponibilite;

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse* ATableClasse, TXiCours* ATableCours,
                                             TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle)
    : TXiRelation_Base<D>({ATableClasse, ATableCours, ATableProfesseur, ATableSalle}),
      FTableClasse(ATableClasse),
      FTableCours(ATableCours),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle) {
  FIndexParArticleEtGenreDispo = Index(2);
}

TCardinalDynArray TXiDisponibilite_Base::NumerosArticlesDArticleNumeroEtGenre(uint32_t ANumero,
                                                                             TypeGenreArticleDispo AGenre) {
  return NumerosParIndex(FIndexParArticleEtGenreDispo, Valeur(&D::GenreArticle, AGenre),
                         Valeur(&D::NumeroArticle, ANumero));
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDuGenre(TypeGenreArticleDispo AGenre) {
  return NumerosParIndex(FIndexParArticleEtGenreDispo, Valeur(&D::GenreArticle, AGenre));
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(
    uint32_t ANumero, TypeGenreArticleDispo AGenre, TypeGenreDisponibilite AGenreDispo,
    const TypeDomaine& ADomaineDeReference) {
  TCardinalDynArray r;
  D m{};
  m.GenreArticle = AGenre;
  m.NumeroArticle = ANumero;
  m.GenreDisponibilite = AGenreDispo;
  for (TypeIter<D> it = FIndexParArticleEtGenreDispo->InitSearch(m, 3); it.Suivant();) {
    const D& d = it.FArticle.Contenu();
    if (d.NumeroArticle != ANumero || d.GenreArticle != AGenre || d.GenreDisponibilite != AGenreDispo) break;
    if (RencontreDomaine(d, ADomaineDeReference)) r.push_back(it.Numero());
  }
  return r;
}

TCardinalDynArray TXiDisponibilite::NumerosArticlesDArticleNumeroEtGenrePourDomaine(
    uint32_t ANumero, TypeGenreArticleDispo AGenre, bool ATout, const TypeDomaine& ADomaineDeReference) {
  TCardinalDynArray r;
  D m{};
  m.GenreArticle = AGenre;
  m.NumeroArticle = ANumero;
  for (TypeIter<D> it = FIndexParArticleEtGenreDispo->InitSearch(m, 2); it.Suivant();) {
    const D& d = it.FArticle.Contenu();
    if (d.NumeroArticle != ANumero || d.GenreArticle != AGenre) break;
    if (ATout || RencontreDomaine(d, ADomaineDeReference)) r.push_back(it.Numero());
  }
  return r;
}

// --- optimisation preferences

using P = TypePrefsOptim;

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse* ATableClasse, TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<P>({ATableClasse, ATableProfesseur}),
      FTableClasse(ATableClasse),
      FTableProfesseur(ATableProfesseur) {
  FIndexParRessource = Index(2);
}

uint32_t TXiPrefsOptim_Base::NumeroArticleDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  return NumeroParCle(FIndexParRessource, Valeur(&P::GenreRessource, AGenreRessource),
                      Valeur(&P::NumeroRessource, ANumeroRessource));
}
TCardinalDynArray TXiPrefsOptim_Base::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                             TypeGenreRessource AGenre) {
  return NumerosParIndex(FIndexParRessource, Valeur(&P::GenreRessource, AGenre), Valeur(&P::NumeroRessource, ANumero));
}

void TXiPrefsOptim::InitialiserArticle(TypePrefsOptim& APrefsOptim) {
  inherited::InitialiserArticle(APrefsOptim);
  APrefsOptim.Preference = TypePrefAmenagementOptim::paoAucune;
  APrefsOptim.NbTrous = cNbTrousParDefaut;
}

TypePrefsOptim TXiPrefsOptim::GetOrDefault(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  if (const uint32_t n = NumeroArticleDeRessource(AGenreRessource, ANumeroRessource))
    if (const TypePrefsOptim* p = Contenu(n)) return *p;
  TypePrefsOptim r{};
  InitialiserArticle(r);
  r.Ident = 0;
  r.GenreRessource = AGenreRessource;
  r.NumeroRessource = ANumeroRessource;
  return r;
}

// --- priorities on groups of rooms

using PR = TypePrioriteRessourceGroupeDeSalles;

TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(
    TXiClasse* ATableClasse, TXiGroupe* ATableGroupe, TXiPartieDeClasse* ATablePartieDeClasse,
    TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle)
    : TXiRelation_Base<PR>({ATableClasse, ATableGroupe, ATablePartieDeClasse, ATableProfesseur, ATableSalle}),
      FTableClasse(ATableClasse),
      FTableGroupe(ATableGroupe),
      FTablePartieDeClasse(ATablePartieDeClasse),
      FTableProfesseur(ATableProfesseur),
      FTableSalle(ATableSalle) {
  FIndexParGroupeEtRessource = Index(2);
  FIndexParGroupeEtGenreEtPriorite = Index(3);
}

uint32_t TXiPrioriteRessourceGroupeDeSalles_Base::NumeroArticleDeGroupeEtRessource(uint32_t ANumeroGroupeDeSalles,
                                                                                  TypeGenreRessource AGenreRessource,
                                                                                  uint32_t ANumeroRessource) {
  return NumeroParCle(FIndexParGroupeEtRessource, Valeur(&PR::NumeroGroupeDeSalles, ANumeroGroupeDeSalles),
                      Valeur(&PR::GenreRessource, AGenreRessource), Valeur(&PR::NumeroRessource, ANumeroRessource));
}
TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles_Base::NumerosArticlesDeRessourceNumeroEtGenre(
    uint32_t ANumero, TypeGenreRessource AGenre) {
  return NumerosParParcours(this, Valeur(&PR::GenreRessource, AGenre), Valeur(&PR::NumeroRessource, ANumero));
}
TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles_Base::NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParGroupeEtGenreEtPriorite, Valeur(&PR::NumeroGroupeDeSalles, ANumero));
}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& APriorite) {
  inherited::InitialiserArticle(APriorite);
  APriorite.NumeroGroupeDeSalles = 0;
  APriorite.NumeroRessource = 0;
  APriorite.GenreRessource = TypeGenreRessource::Classe;
}

}  // namespace kvo
