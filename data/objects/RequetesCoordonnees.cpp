#include "data/objects/RequetesCoordonnees.h"

namespace kvo {

TypeCoordonnees TRequetesCoordonnees::Coordonnees(uint32_t ANumeroCoordonnees, bool& AExiste) {
  const TypeCoordonnees* c = ANumeroCoordonnees ? FXiCoordonnees->Contenu(ANumeroCoordonnees) : nullptr;
  AExiste = c != nullptr;
  if (c) return *c;
  TypeCoordonnees defaut{};
  FXiCoordonnees->InitialiserArticle(defaut);
  return defaut;
}

TypeInfosAdresse TRequetesCoordonnees::InfosAdresse(uint32_t ANumeroCoordonnees) {
  bool existe = false;
  const TypeCoordonnees c = Coordonnees(ANumeroCoordonnees, existe);
  TypeInfosAdresse r;
  r.Adresse1 = c.Adresse1;
  r.Adresse2 = c.Adresse2;
  r.Adresse3 = c.Adresse3;
  r.Adresse4 = c.Adresse4;
  r.CodePostal = c.CodePostal;
  r.AdressePrivee = c.AdressePrivee;
  r.CourrierPapierAutorise = c.CourrierPapierAutorise;
  r.NumeroVille = c.NumeroVille;
  r.NumeroPays = c.NumeroPays;
  r.NumeroDepartement = existe ? FXiCoordonnees->NumeroDepartement(ANumeroCoordonnees) : 0;
  if (const TypeVille* v = r.NumeroVille ? FXiVille->Contenu(r.NumeroVille) : nullptr) r.Ville = v->Libelle;
  if (const TypePays* p = r.NumeroPays ? FXiPays->Contenu(r.NumeroPays) : nullptr) r.Pays = p->Nom;
  if (const TypeDepartement* d = r.NumeroDepartement ? FXiDepartement->Contenu(r.NumeroDepartement) : nullptr)
    r.CodeDepartement = d->Code;
  return r;
}

TypeInfosTelephone TRequetesCoordonnees::InfosTelephone(uint32_t ANumeroCoordonnees) {
  bool existe = false;
  const TypeCoordonnees c = Coordonnees(ANumeroCoordonnees, existe);
  return {c.TelephoneFixe, c.TelephonePortable.Indicatif, c.TelephonePortable.Numero, c.AutreTelephone,
          c.SMSAutorise};
}

TypeInfosWeb TRequetesCoordonnees::InfosWeb(uint32_t ANumeroCoordonnees) {
  bool existe = false;
  const TypeCoordonnees c = Coordonnees(ANumeroCoordonnees, existe);
  return {c.EMail, c.SiteInternet, c.EMailAutorise};
}

}  // namespace kvo
