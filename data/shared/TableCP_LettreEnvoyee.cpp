#include "data/shared/TableCP_LettreEnvoyee.h"

#include <algorithm>

#include "data/shared/ConfigurationFichierExterne.h"

namespace kvo {

namespace {
TypeIter<TypeLettreEnvoyee> DuGenre(TIndexComparaison<TypeLettreEnvoyee>* AIndex, int32_t A_GenreDestinataire) {
  TypeLettreEnvoyee m{};
  m._GenreDestinataire = A_GenreDestinataire;
  return AIndex->InitSearch(m, 1);
}
}  // namespace

bool TXiLettreEnvoyee::AvecArticleNumero(uint32_t ANumero) {
  const TypeLettreEnvoyee* l = Contenu(ANumero);
  if (!l) return false;
  return FTableFichierExterne->NumeroArticleDeGenreEtCheminRelatif(
             GenreFichierExterneLettreEnvoyee, FTableFichierExterne->NomFichier(l->NumeroFichierExterne)) != 0;
}

std::vector<uint32_t> TXiLettreEnvoyee::NumerosArticlesDestinataireEntreDeuxDates(int32_t A_GenreDestinataire,
                                                                                  TDateTime ADateDebut,
                                                                                  TDateTime ADateFin) {
  std::vector<uint32_t> r;
  for (TypeIter<TypeLettreEnvoyee> it = DuGenre(FIndexParGenreDestinataireEtDateEnvoi, A_GenreDestinataire);
       it.Suivant();) {
    const TypeLettreEnvoyee& l = it.FArticle.Contenu();
    if (l._GenreDestinataire != A_GenreDestinataire) break;
    if (l.DateEnvoi >= ADateDebut && l.DateEnvoi <= ADateFin) r.push_back(it.Numero());
  }
  std::sort(r.begin(), r.end());
  return r;
}

TDateTime TXiLettreEnvoyee::DateMin(int32_t A_GenreDestinataire, TDateTime ADateMinDefaut) {
  TypeIter<TypeLettreEnvoyee> it = DuGenre(FIndexParGenreDestinataireEtDateEnvoi, A_GenreDestinataire);
  if (it.Suivant() && it.FArticle.Contenu()._GenreDestinataire == A_GenreDestinataire &&
      it.FArticle.Contenu().DateEnvoi < ADateMinDefaut)
    return TDateTime(it.FArticle.Contenu().DateEnvoi.Trunc());
  return ADateMinDefaut;
}

TDateTime TXiLettreEnvoyee::DateMax(int32_t A_GenreDestinataire, TDateTime ADateMaxDefaut) {
  TDateTime r = ADateMaxDefaut;
  for (TypeIter<TypeLettreEnvoyee> it = DuGenre(FIndexParGenreDestinataireEtDateEnvoi, A_GenreDestinataire);
       it.Suivant();) {
    const TypeLettreEnvoyee& l = it.FArticle.Contenu();
    if (l._GenreDestinataire != A_GenreDestinataire) break;
    if (!(l.DateEnvoi < ADateMaxDefaut)) r = TDateTime(l.DateEnvoi.Trunc() + 1);
  }
  return r;
}

}  // namespace kvo
