#include "data/shared/TableTav_ProfesseurHistorique.h"

#include "core/rtl/Strings.h"

namespace kvo {

template class TXiClientServeur<TypeProfesseurHistorique>;

using R = TypeProfesseurHistorique;

TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base(TXiCivilite* ATableCivilite)
    : TXiRelation_Base<R>({ATableCivilite}), FTableCivilite(ATableCivilite) {
  FIndexParNomEtPrenom = Index(2);
}

uint32_t TXiProfesseurHistorique_Base::NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom) {
  return NumeroParCle(FIndexParNomEtPrenom, Valeur(&R::Nom, ANom), Valeur(&R::Prenom, APrenom));
}

TCardinalDynArray TXiProfesseurHistorique_Base::NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroCivilite, ANumero));
}

uint32_t TXiProfesseurHistorique::TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom,
                                                             bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(ANom, APrenom);
  R m{};
  m.Nom = CleAscii7(ANom);
  m.Prenom = CleAscii7(APrenom);
  TypeIter<R> it = FIndexParNomEtPrenom->InitSearch(m);
  if (!it.Suivant()) return 0;
  const R& a = it.FArticle.Contenu();
  return ComparerChainesSansCasseNiAccents(Trim(a.Nom), Trim(ANom)) == 0 &&
                 ComparerChainesSansCasseNiAccents(Trim(a.Prenom), Trim(APrenom)) == 0
             ? it.Numero()
             : 0;
}

}  // namespace kvo
