#include "data/shared/TableTav_Coordonnees.h"

#include "data/objects/ParametresSelonPays.h"

namespace kvo {

void TXiCoordonnees_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference("NumeroDepartement", FTableDepartement, true);
  DeclarerReference("NumeroPays", FTablePays, true);
  DeclarerReference("NumeroVille", FTableVille, true);
}

TXiCoordonnees::TXiCoordonnees(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille)
    : TXiCoordonnees_Base(ATableDepartement, ATablePays, ATableVille) {
  TypeParametresSelonPays parametres;
  InitialiserParametresSelonPays(parametres);
  FIndicatifTelephoniqueDef = parametres.IndicatifTelephoniqueDef;
}

void TXiCoordonnees::InitialiserArticle(TypeCoordonnees& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.CourrierPapierAutorise = true;
  AArticle.SMSAutorise = false;
  AArticle.EMailAutorise = false;
  AArticle.AdressePrivee = false;
  AArticle.TelephonePortable.Indicatif = FIndicatifTelephoniqueDef;
  AArticle.NumeroVille = 0;
  AArticle.NumeroDepartement = 0;
  AArticle.NumeroPays = 0;
}

uint32_t TXiCoordonnees::NumeroDepartement(uint32_t ANumeroCoordonnees) const {
  const TypeCoordonnees c = Get(ANumeroCoordonnees);
  if (c.NumeroDepartement) return c.NumeroDepartement;
  if (const TypeVille* v = FTableVille->Contenu(c.NumeroVille)) return v->NumeroDepartement;
  return 0;
}

}  // namespace kvo
