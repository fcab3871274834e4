#include "data/objects/RequetesPersonne.h"

#include "core/objects/Comparateurs.h"
#include "core/rtl/Strings.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

namespace {
// Trimmed, case and accents aside.
bool Differe(const QString& A, const QString& B) { return ComparerChainesSansCasseNiAccents(Trim(A), Trim(B)) != 0; }
}  // namespace

uint32_t TRequetesPersonne::NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) {
  return uint32_t(NumerosPersonnelsDeVilleNumero(ANumeroVille).size());
}

uint32_t TRequetesPersonne::NombreInspecteursDeVilleNumero(uint32_t ANumeroVille) {
  return uint32_t(NumerosInspecteursDeVilleNumero(ANumeroVille).size());
}

TypeInfosAdresse TRequetesPersonne::InfosAdresseResponsable(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiResponsable, ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneResponsable(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiResponsable, ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebResponsable(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiResponsable, ANumero));
}
TCardinalDynArray TRequetesPersonne::NumerosResponsableDeVilleNumero(uint32_t ANumeroVille) {
  return NumerosDeLieu(FXiResponsable, ANumeroVille, false);
}
TCardinalDynArray TRequetesPersonne::NumerosResponsableDePaysNumero(uint32_t ANumeroPays) {
  return NumerosDeLieu(FXiResponsable, ANumeroPays, true);
}

bool TRequetesPersonne::LesResponsablesOntDesAdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2) {
  const TypeInfosAdresse a = InfosAdresseResponsable(ANumero1), b = InfosAdresseResponsable(ANumero2);
  if (Differe(a.Adresse1, b.Adresse1) && !b.Adresse1.isEmpty()) return true;
  if (Differe(a.Adresse2, b.Adresse2) && !b.Adresse2.isEmpty()) return true;
  if (Differe(a.CodePostal, b.CodePostal) && !b.CodePostal.isEmpty()) return true;
  return b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille;
}

uint32_t TRequetesPersonne::NumeroResponsableDeNomEtPrenomsAdresse(const QString& ANom, const QString& APrenoms,
                                                                   const QString& AAdresse1,
                                                                   uint32_t ANumeroCivilite) {
  TypeResponsable m{};
  m.Nom = ANom;
  m.Prenoms = APrenoms;
  m.NumeroCivilite = ANumeroCivilite;
  TIndexComparaison<TypeResponsable>* index = FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees;
  for (TypeIter<TypeResponsable> it = index->InitSearch(m, 3); it.Suivant();) {
    const TypeResponsable& r = it.FArticle.Contenu();
    // The run of the index's first three fields, as the index compares them.
    if (TBaseComparer::ComparerTexte(&r.Nom, &m.Nom) != 0 || TBaseComparer::ComparerTexte(&r.Prenoms, &m.Prenoms) != 0 ||
        r.NumeroCivilite != m.NumeroCivilite)
      break;
    if (InfosAdresseResponsable(it.Numero()).Adresse1 == AAdresse1) return it.Numero();
  }
  return 0;
}

uint32_t TRequetesPersonne::TrouverNumeroResponsableDeClePrimaire(const QString& ANom, const QString& APrenom,
                                                                  const QString& AAdresse1, uint32_t ANumeroCivilite,
                                                                  bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroResponsableDeNomEtPrenomsAdresse(ANom, APrenom, AAdresse1, ANumeroCivilite);
  TypeResponsable m{};
  m.Nom = VersAscii7(ANom);
  m.Prenoms = VersAscii7(APrenom);
  m.NumeroCivilite = ANumeroCivilite;
  const QString adresse = VersAscii7(AAdresse1);
  for (TypeIter<TypeResponsable> it = FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees->InitSearch(m, 3);
       it.Suivant();) {
    const TypeResponsable& r = it.FArticle.Contenu();
    if (Differe(r.Nom, ANom) || Differe(r.Prenoms, APrenom) || r.NumeroCivilite != ANumeroCivilite) break;
    if (!Differe(InfosAdresseResponsable(it.Numero()).Adresse1, adresse)) return it.Numero();
  }
  return 0;
}

TypeInfosAdresse TRequetesPersonne::InfosAdresseProfesseur(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiProfesseur, ANumero));
}
TypeInfosTelephone TRequetesPersonne::InfosTelephoneProfesseur(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosTelephone(CoordonneesDe(FXiProfesseur, ANumero));
}
TypeInfosWeb TRequetesPersonne::InfosWebProfesseur(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(FXiProfesseur, ANumero));
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDeVilleNumero(uint32_t ANumeroVille) {
  return NumerosDeLieu(FXiProfesseur, ANumeroVille, false);
}
TCardinalDynArray TRequetesPersonne::NumerosProfesseurDePaysNumero(uint32_t ANumeroPays) {
  return NumerosDeLieu(FXiProfesseur, ANumeroPays, true);
}
TypeTelephonePortable TRequetesPersonne::TelephonePortableProfesseur(uint32_t ANumero) {
  const TypeInfosTelephone t = InfosTelephoneProfesseur(ANumero);
  return {t.IndicatifTelPortable, t.NumeroTelPortable};
}

TypeInfosAdresse TRequetesPersonne::InfosAdressePersonnel(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiPersonnel, ANumero));
}
TCardinalDynArray TRequetesPersonne::NumerosPersonnelsDeVilleNumero(uint32_t ANumeroVille) {
  return NumerosDeLieu(FXiPersonnel, ANumeroVille, false);
}
TypeInfosAdresse TRequetesPersonne::InfosAdresseInspecteur(uint32_t ANumero) {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(FXiInspecteur, ANumero));
}
TCardinalDynArray TRequetesPersonne::NumerosInspecteursDeVilleNumero(uint32_t ANumeroVille) {
  return NumerosDeLieu(FXiInspecteur, ANumeroVille, false);
}

}  // namespace kvo
