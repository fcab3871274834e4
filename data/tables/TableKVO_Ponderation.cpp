#include "data/tables/TableKVO_Ponderation.h"

#include <cstring>

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypePonderation>;

int32_t ComparaisonValeur(const TypePonderation& AValeur1, const TypePonderation& AValeur2, int32_t) {
  const double v1 = TXiPonderation::Valeur(AValeur1), v2 = TXiPonderation::Valeur(AValeur2);
  if (std::memcmp(&v1, &v2, sizeof v1) == 0) return 0;
  return v1 < v2 ? -1 : 1;
}

TXiPonderation_Base::TXiPonderation_Base() {
  FIndexParNumerateurEtDenominateur = CreerIndex(true, {"Numerateur", "Denominateur"}, 2);
}

uint32_t TXiPonderation_Base::NumeroArticleDeNumerateurEtDenominateur(double ANumerateur, double ADenominateur) {
  return NumeroParCle(FIndexParNumerateurEtDenominateur, Valeur(&TypePonderation::Numerateur, ANumerateur),
                      Valeur(&TypePonderation::Denominateur, ADenominateur));
}

TXiPonderation::TXiPonderation() { FIndexParValeur = CreerIndex(false, &ComparaisonValeur, 0); }

double TXiPonderation::Valeur(const TypePonderation& APonderation) {
  return APonderation.Denominateur == 0 ? 0.0 : APonderation.Numerateur / APonderation.Denominateur;
}

double TXiPonderation::Valeur(uint32_t ANumero) const {
  const TypePonderation* p = Contenu(ANumero);
  return p ? Valeur(*p) : 1.0;
}

TypeDuree TXiPonderation::DureePonderee(const TypeDuree& ADuree, uint32_t ANumero) const {
  const TypePonderation* p = Contenu(ANumero);
  return p ? ADuree * Valeur(*p) : ADuree;
}

void TXiPonderation::Assign(TXiPonderation* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  for (uint32_t n : ASource->ArticlesPreExistants()) AjouterPreExistants(NumeroCopie(numeros, n));
  FNumeroPonderationNeutre = NumeroCopie(numeros, ASource->FNumeroPonderationNeutre);
}

void TXiPonderation::Vider() {
  inherited::Vider();
  FNumeroPonderationNeutre = 0;
}

}  // namespace kvo
