#include "data/shared/TableCP_LettreType.h"

#include "data/shared/ConfigurationFichierExterne.h"

namespace kvo {

TXiLettreType_Base::TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne)
    : FTableFichierExterne(ATableFichierExterne) {
  FIndexParLibelle = CreerIndex(false, {"Libelle"}, 2);
  FIndexParLibelleEtDestinataire = CreerIndex(true, {"Libelle", "_GenreDestinataire"}, 3);
  FIndexParCategorieEtLibelle = CreerIndex(false, {"_Categorie", "Libelle"}, 4);
  FIndexParDestinataireCategorieEtLibelle = CreerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"}, 5);
}

void TXiLettreType_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroFichierExterne", FTableFichierExterne, false);
  DeclarerReferenceParIdent("IdentLettreTypeSuivante", this, true);
}

uint32_t TXiLettreType_Base::NumeroArticleDeLibelleEtDestinataire(const QString& ALibelle,
                                                                  int32_t A_GenreDestinataire) {
  TypeLettreType m{};
  m.Libelle = ALibelle;
  m._GenreDestinataire = A_GenreDestinataire;
  return FIndexParLibelleEtDestinataire->TrouverNumero(m);
}

namespace {
// The models of a recipient kind and category in index 5 order, kept by AFiltre.
template <class F>
std::vector<uint32_t> ParDestinataireEtCategorie(TIndexComparaison<TypeLettreType>* AIndex, int32_t A_GenreDestinataire,
                                                 int32_t A_Categorie, F&& AFiltre) {
  std::vector<uint32_t> r;
  TypeLettreType m{};
  m._GenreDestinataire = A_GenreDestinataire;
  m._Categorie = A_Categorie;
  for (TypeIter<TypeLettreType> it = AIndex->InitSearch(m); it.Suivant();) {
    const TypeLettreType& l = it.FArticle.Contenu();
    if (l._GenreDestinataire != A_GenreDestinataire || l._Categorie != A_Categorie) break;
    if (AFiltre(l)) r.push_back(it.Numero());
  }
  return r;
}
}  // namespace

std::vector<uint32_t> TXiLettreType::NumerosArticlesDestinataireEtCategorie(int32_t A_GenreDestinataire,
                                                                            int32_t A_Categorie) {
  return ParDestinataireEtCategorie(FIndexParDestinataireCategorieEtLibelle, A_GenreDestinataire, A_Categorie,
                                    [](const TypeLettreType&) { return true; });
}

std::vector<uint32_t> TXiLettreType::NumerosArticlesDestinataireCategorieEtProposees(int32_t A_GenreDestinataire,
                                                                                    int32_t A_Categorie, bool) {
  return ParDestinataireEtCategorie(FIndexParDestinataireCategorieEtLibelle, A_GenreDestinataire, A_Categorie,
                                    [](const TypeLettreType& A) { return A.ProposeeParDefaut; });
}

bool TXiLettreType::AvecArticleNumero(uint32_t ANumero) {
  const TypeLettreType* l = Contenu(ANumero);
  if (!l) return false;
  return FTableFichierExterne->NumeroArticleDeGenreEtCheminRelatif(
             GenreFichierExterneLettreType, FTableFichierExterne->NomFichier(l->NumeroFichierExterne)) != 0;
}

bool TXiLettreType::AvecNomFichier(const QString& ANomFichier) {
  return FTableFichierExterne->FichierExisteDejaEnBase(GenreFichierExterneLettreType, MakePathRelatifFichier(ANomFichier));
}

bool TXiLettreType::AvecNomFichier(const QString& ANomFichier, uint32_t& ANumeroFichierExterne) {
  return FTableFichierExterne->FichierExisteDejaEnBase(GenreFichierExterneLettreType, MakePathRelatifFichier(ANomFichier),
                                                       ANumeroFichierExterne);
}

}  // namespace kvo
