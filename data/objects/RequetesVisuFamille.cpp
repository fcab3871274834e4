#include "data/objects/RequetesVisuFamille.h"

namespace kvo {

namespace {
template <class Xi, class F>
QString Texte(Xi* ATable, uint32_t ANumero, F AChamp) {
  const auto* a = ANumero ? ATable->Contenu(ANumero) : nullptr;
  return a ? QString(AChamp(*a)) : QString();
}
}  // namespace

QString TRequetesVisuFamille::NomSousFamille(uint32_t ANumeroSousFamille) {
  return Texte(FXiSousFamille, ANumeroSousFamille, [](const TypeSousFamille& A) { return A.Nom.EnChaine(); });
}

QString TRequetesVisuFamille::NomSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille) {
  const uint32_t r = FXiRelationFamille->NumeroArticleDeFamilleEtElement(ANumeroFamille, ANumeroElement);
  const TypeRelationFamille* relation = r ? FXiRelationFamille->Contenu(r) : nullptr;
  return relation ? NomSousFamille(relation->NumeroSousFamille) : QString();
}

void TRequetesVisuFamille::RemplirListeFamilles(TypeGenreFamille AGenreFamille, TStringList& AListe) {
  TypeFamille m{};
  m.GenreFamille = AGenreFamille;
  for (TypeIter<TypeFamille> it = FXiFamille->FIndexParGenreEtNom->InitSearch(m, 1); it.Suivant();) {
    if (it.FArticle.Contenu().GenreFamille != AGenreFamille) break;
    AjouterChoix(AListe, it.FArticle.Contenu().Nom, it.Numero());
  }
}

TypeGenreRessource TRequetesVisuFamille::GenreFamilleAGenreRessource(TypeGenreFamille AGenreFamille) {
  switch (AGenreFamille) {
    case TypeGenreFamille::FamGroupe: return TypeGenreRessource::Groupe;
    case TypeGenreFamille::FamClasse: return TypeGenreRessource::Classe;
    case TypeGenreFamille::FamSalle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

TypeGenreFamille TRequetesVisuFamille::GenreFamilleDeGenreRessource(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Groupe: return TypeGenreFamille::FamGroupe;
    case TypeGenreRessource::Classe: return TypeGenreFamille::FamClasse;
    case TypeGenreRessource::Salle: return TypeGenreFamille::FamSalle;
    default: return TypeGenreFamille::FamProfesseur;
  }
}

}  // namespace kvo
