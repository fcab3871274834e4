#include "data/shared/TableTav_Personnel.h"

namespace kvo {

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant* ATableAuthentifiant,
                                     TXiAutorisationPersonnel* ATableAutorisationPersonnel,
                                     TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees,
                                     TXiFonctionPersonnel* ATableFonctionPersonnel)
    : FTableAuthentifiant(ATableAuthentifiant),
      FTableAutorisationPersonnel(ATableAutorisationPersonnel),
      FTableCivilite(ATableCivilite),
      FTableCoordonnees(ATableCoordonnees),
      FTableFonctionPersonnel(ATableFonctionPersonnel) {
  FIndexParNomEtPrenom = CreerIndex(true, {"Nom", "Prenom"}, 2);
  FIndexParFonctionNomEtPrenom = CreerIndex(true, {"NumeroFonction", "Nom", "Prenom"}, 3);
  FIndexParExtraitNomEtPrenom = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"}, 4);
  FIndexParSanctionFonctionNomEtPrenom =
      CreerIndex(false, {"!AutoriseSanction", "NumeroFonction", "Nom", "Prenom"}, 5);
}

void TXiPersonnel_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroAuthentifiant", FTableAuthentifiant, false);
  DeclarerReference("NumeroAuthentifiantCAS", FTableAuthentifiant, true);
  DeclarerReference("NumeroAutorisation", FTableAutorisationPersonnel, true);
  DeclarerReference("NumeroCivilite", FTableCivilite, true);
  DeclarerReference("NumeroCoordonnees", FTableCoordonnees, true);
  DeclarerReference("NumeroFonction", FTableFonctionPersonnel, true);
}

uint32_t TXiPersonnel_Base::NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom) {
  TypePersonnel m{};
  m.Nom = ANom;
  m.Prenom = APrenom;
  return FIndexParNomEtPrenom->TrouverNumero(m);
}

uint32_t TXiPersonnel_Base::NumeroArticleDeFonctionNomEtPrenom(uint32_t ANumeroFonction, const QString& ANom,
                                                              const QString& APrenom) {
  TypePersonnel m{};
  m.NumeroFonction = ANumeroFonction;
  m.Nom = ANom;
  m.Prenom = APrenom;
  return FIndexParFonctionNomEtPrenom->TrouverNumero(m);
}

std::vector<uint32_t> TXiPersonnel_Base::NumerosArticlesDeFonctionNumero(uint32_t ANumero) {
  TypePersonnel m{};
  m.NumeroFonction = ANumero;
  return FIndexParFonctionNomEtPrenom->TrouverNumeros(m, 1);
}

}  // namespace kvo
