#include "data/shared/TableTav_InspecteurPedagogique.h"

#include <algorithm>

#include "core/rtl/Strings.h"

namespace kvo {

void TXiInspecteurPedagogique_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroAuthentifiant", FTableAuthentifiant, false);
  DeclarerReference("NumeroAuthentifiantCAS", FTableAuthentifiant, true);
  DeclarerReference("NumeroCivilite", FTableCivilite, true);
  DeclarerReference("NumeroCoordonnees", FTableCoordonnees, true);
}

uint32_t TXiInspecteurPedagogique_Base::NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom) {
  TypeInspecteurPedagogique m{};
  m.Nom = ANom;
  m.Prenom = APrenom;
  return FIndexParNomEtPrenom->TrouverNumero(m);
}

void TXiInspecteurPedagogique::InitialiserArticle(TypeInspecteurPedagogique& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.NumeroAuthentifiant = 0;
  AArticle.NumeroAuthentifiantCAS = 0;
  AArticle.NumeroCivilite = 0;
  AArticle.NumeroCoordonnees = 0;
}

uint32_t TXiInspecteurPedagogique::TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom,
                                                               bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeNomEtPrenom(ANom, APrenom);
  TypeInspecteurPedagogique m{};
  // The key trimmed, as the comparison below: a blank before the name would
  // start the search before every name.
  m.Nom = VersAscii7(Trim(ANom));
  m.Prenom = VersAscii7(Trim(APrenom));
  TypeIter<TypeInspecteurPedagogique> it = FIndexParNomEtPrenom->InitSearch(m, 2);
  if (!it.Suivant()) return 0;
  const TypeInspecteurPedagogique& i = it.FArticle.Contenu();
  return ComparerChainesSansCasseNiAccents(Trim(i.Nom), Trim(ANom)) == 0 &&
                 ComparerChainesSansCasseNiAccents(Trim(i.Prenom), Trim(APrenom)) == 0
             ? it.Numero()
             : 0;
}

uint32_t TXiInspecteurPedagogique::NombreArticlesExtraits() { return uint32_t(NumerosArticlesExtraits().size()); }

std::vector<uint32_t> TXiInspecteurPedagogique::NumerosArticlesExtraits() {
  TypeInspecteurPedagogique m{};
  m.EstExtrait = true;
  return FIndexParExtraitNomEtPrenom->TrouverNumeros(m, 1);
}

bool TXiInspecteurPedagogique::AdressesEmailDefinies(std::span<const uint32_t> AArticles) const {
  for (uint32_t n : AArticles) {
    const TypeInspecteurPedagogique* i = Contenu(n);
    if (!i) continue;
    const TypeCoordonnees* c = FTableCoordonnees->Contenu(i->NumeroCoordonnees);
    if (c && !c->EMail.isEmpty()) return true;
  }
  return false;
}

void TXiInspecteurPedagogique::ToutExtraire() {
  for (uint32_t n : NumerosParcoursCreation(this, [](const TypeInspecteurPedagogique& A) { return !A.EstExtrait; })) {
    TypeInspecteurPedagogique i = Get(n);
    i.EstExtrait = true;
    ModifierArticle(n, i);
  }
}

void TXiInspecteurPedagogique::ExtraireSelection(std::span<const uint32_t> ASelection) {
  auto choisi = [&](uint32_t n) { return std::find(ASelection.begin(), ASelection.end(), n) != ASelection.end(); };
  for (TypeIter<TypeInspecteurPedagogique> it = IndexCreation()->FromStart(); it.Suivant();) {
    if (it.FArticle.Contenu().EstExtrait == choisi(it.Numero())) continue;
    TypeInspecteurPedagogique i = it.FArticle.Contenu();
    i.EstExtrait = !i.EstExtrait;
    ModifierArticle(it.Numero(), i);
  }
}

}  // namespace kvo
