#include "data/objects/RequetesEtablissement.h"

#include <algorithm>

#include "core/rtl/Strings.h"

namespace kvo {

namespace {
TypeCoordonneesEtablissement Convertir(const TypeCoordonnees& C) {
  TypeCoordonneesEtablissement r;
  r.Adresse1 = C.Adresse1;
  r.Adresse2 = C.Adresse2;
  r.Adresse3 = C.Adresse3;
  r.Adresse4 = C.Adresse4;
  r.CodePostal = C.CodePostal;
  r.NumeroVille = C.NumeroVille;
  r.NumeroDepartement = C.NumeroDepartement;
  r.NumeroPays = C.NumeroPays;
  r.TelSecretariat = C.TelephoneFixe;
  r.TelScolarite = C.TelephonePortable.Numero;
  r.Fax = C.AutreTelephone;
  r.SiteInternet = C.SiteInternet;
  r.EMail = C.EMail;
  return r;
}
}  // namespace

// ------------------------------------------------------------------ establishments

uint32_t TRequetesEtablissement::CoordonneesDe(uint32_t ANumeroEtablissement) {
  const TypeEtablissement* e = ANumeroEtablissement ? FXiEtablissement->Contenu(ANumeroEtablissement) : nullptr;
  return e ? e->NumeroCoordonnees : 0;
}

void TRequetesEtablissement::InitialiserCoordonnees(TypeCoordonneesEtablissement& ACoordonnees) {
  TypeCoordonnees c{};
  FXiCoordonnees->InitialiserArticle(c);
  ACoordonnees = Convertir(c);
}

TypeCoordonneesEtablissement TRequetesEtablissement::GetCoordonnees(uint32_t ANumeroEtablissement) {
  const uint32_t n = CoordonneesDe(ANumeroEtablissement);
  if (const TypeCoordonnees* c = n ? FXiCoordonnees->Contenu(n) : nullptr) return Convertir(*c);
  TypeCoordonneesEtablissement r;
  InitialiserCoordonnees(r);
  return r;
}

TypeInfosAdresse TRequetesEtablissement::InfosAdresse(uint32_t ANumeroEtablissement) {
  return FRequetesCoordonnees->InfosAdresse(CoordonneesDe(ANumeroEtablissement));
}

TypeInfosTelephoneEtablissement TRequetesEtablissement::InfosTelephone(uint32_t ANumeroEtablissement) {
  const TypeCoordonneesEtablissement c = GetCoordonnees(ANumeroEtablissement);
  return {c.TelSecretariat, c.TelScolarite, c.Fax};
}

TypeInfosWeb TRequetesEtablissement::InfosWeb(uint32_t ANumeroEtablissement) {
  return FRequetesCoordonnees->InfosWeb(CoordonneesDe(ANumeroEtablissement));
}

TCardinalDynArray TRequetesEtablissement::NumerosEtablissementsDeVilleNumero(uint32_t ANumeroVille) {
  TCardinalDynArray r;
  for (TypeIter<TypeEtablissement> it = FXiEtablissement->IndexCreation()->FromStart(); it.Suivant();)
    if (FRequetesCoordonnees->InfosAdresse(it.FArticle.Contenu().NumeroCoordonnees).NumeroVille == ANumeroVille)
      r.push_back(it.Numero());
  std::sort(r.begin(), r.end());
  return r;
}

uint32_t TRequetesEtablissement::NumeroEtablissementDepuisInfos(const QString& ANumeroRNE, const QString& ANom,
                                                                uint32_t ANumeroVille) {
  const TypeVille* v = ANumeroVille ? FXiVille->Contenu(ANumeroVille) : nullptr;
  return NumeroEtablissementDepuisInfos(ANumeroRNE, ANom, v ? v->Libelle : QString());
}

uint32_t TRequetesEtablissement::NumeroEtablissementDepuisInfos(const QString& ANumeroRNE, const QString& ANom,
                                                                const QString& ALibelleVille) {
  if (!ANumeroRNE.isEmpty()) return FXiEtablissement->NumeroArticleDeRNENumero(ANumeroRNE);
  if (ANom.isEmpty() || ALibelleVille.isEmpty()) return 0;
  for (uint32_t n : FXiEtablissement->NumerosArticlesDeNom(ANom))
    if (AnsiCompareText(InfosAdresse(n).Ville, ALibelleVille) == 0) return n;
  return 0;
}

// ------------------------------------------------------------------ their texts

QString TRequetesVisuEtablissement::StrNomSimple(uint32_t ANumeroEtablissement) {
  const TypeEtablissement* e = ANumeroEtablissement ? FXiEtablissement->Contenu(ANumeroEtablissement) : nullptr;
  return e ? e->Nom : QString();
}

QString TRequetesVisuEtablissement::StrNomEtCodeDepartement(uint32_t ANumeroEtablissement) {
  const TypeEtablissement* e = ANumeroEtablissement ? FXiEtablissement->Contenu(ANumeroEtablissement) : nullptr;
  if (!e) return {};
  const QString code = FRequetesEtablissement->InfosAdresse(ANumeroEtablissement).CodeDepartement;
  return code.isEmpty() ? e->Nom : e->Nom + QStringLiteral(" (") + code + u')';
}

QString TRequetesVisuEtablissement::StrDepartementNomEtVille(uint32_t ANumeroEtablissement) {
  const TypeEtablissement* e = ANumeroEtablissement ? FXiEtablissement->Contenu(ANumeroEtablissement) : nullptr;
  if (!e) return {};
  const TypeInfosAdresse a = FRequetesEtablissement->InfosAdresse(ANumeroEtablissement);
  QString r = a.CodeDepartement + u'-' + e->Nom;
  if (!a.Ville.isEmpty()) r += QStringLiteral(" (") + a.Ville + u')';
  return r;
}

QString TRequetesVisuEtablissement::StrVilleEtDepartement(uint32_t ANumeroEtablissement) {
  if (!ANumeroEtablissement || !FXiEtablissement->Contenu(ANumeroEtablissement)) return {};
  const TypeInfosAdresse a = FRequetesEtablissement->InfosAdresse(ANumeroEtablissement);
  return a.Ville + u'(' + a.CodeDepartement + u')';
}

QString TRequetesVisuEtablissement::StrNomFormate(uint32_t ANumeroEtablissement, bool AAvecCode, bool AAvecLieu) {
  const TypeEtablissement* e = ANumeroEtablissement ? FXiEtablissement->Contenu(ANumeroEtablissement) : nullptr;
  if (!e) return {};
  QString r;
  if (AAvecCode && !e->NumeroRNE.isEmpty()) r += e->NumeroRNE + QStringLiteral(" - ");
  if (!e->Sigle.isEmpty()) r += e->Sigle + u' ';
  r += e->Nom;
  if (AAvecLieu) {
    const QString ville = FRequetesEtablissement->InfosAdresse(ANumeroEtablissement).Ville;
    if (!ville.isEmpty()) r += QStringLiteral(" - ") + ville;
  }
  return r;
}

// ------------------------------------------------------------------ establishments of the base

bool TRequetesEtablissementBase::TryGetEtablissement(uint32_t ANumeroEtablissementBase, uint32_t& ANumeroEtablissement,
                                                     TypeEtablissement& AEtablissement) {
  const TypeEtablissementBase* b =
      ANumeroEtablissementBase ? FXiEtablissementBase->Contenu(ANumeroEtablissementBase) : nullptr;
  const TypeEtablissement* e = b && b->NumeroEtablissement ? FXiEtablissement->Contenu(b->NumeroEtablissement) : nullptr;
  if (!e) return false;
  ANumeroEtablissement = b->NumeroEtablissement;
  AEtablissement = *e;
  return true;
}

bool TRequetesEtablissementBase::TryGetEtablissement(uint32_t ANumeroEtablissementBase,
                                                     TypeEtablissement& AEtablissement) {
  uint32_t n = 0;
  return TryGetEtablissement(ANumeroEtablissementBase, n, AEtablissement);
}

uint32_t TRequetesEtablissementBase::NumeroEtablissement(uint32_t ANumeroEtablissementBase) {
  uint32_t n = 0;
  TypeEtablissement e;
  return TryGetEtablissement(ANumeroEtablissementBase, n, e) ? n : 0;
}

TypeCoordonneesEtablissement TRequetesEtablissementBase::GetCoordonnees(uint32_t ANumeroEtablissementBase) {
  if (!ANumeroEtablissementBase || !FXiEtablissementBase->Contenu(ANumeroEtablissementBase)) return {};
  return FRequetesEtablissement->GetCoordonnees(NumeroEtablissement(ANumeroEtablissementBase));
}

TypeInfosAdresse TRequetesEtablissementBase::InfosAdresse(uint32_t ANumeroEtablissementBase) {
  TypeEtablissement e;
  return FRequetesCoordonnees->InfosAdresse(TryGetEtablissement(ANumeroEtablissementBase, e) ? e.NumeroCoordonnees : 0);
}

TypeInfosTelephoneEtablissement TRequetesEtablissementBase::InfosTelephone(uint32_t ANumeroEtablissementBase) {
  return FRequetesEtablissement->InfosTelephone(NumeroEtablissement(ANumeroEtablissementBase));
}

TypeInfosWeb TRequetesEtablissementBase::InfosWeb(uint32_t ANumeroEtablissementBase) {
  return FRequetesEtablissement->InfosWeb(NumeroEtablissement(ANumeroEtablissementBase));
}

QString TRequetesEtablissementBase::NumeroRNE(uint32_t ANumeroEtablissementBase) {
  TypeEtablissement e;
  return TryGetEtablissement(ANumeroEtablissementBase, e) ? e.NumeroRNE : QString();
}

QString TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang) {
  return NumeroRNE(FXiEtablissementBase->NumeroArticleDeRangEtablissement(ARang));
}

QString TRequetesEtablissementBase::NomPrincipal() {
  TypeEtablissement e;
  return TryGetEtablissement(FXiEtablissementBase->NumeroPrincipal(), e) ? e.Nom : QString();
}

uint32_t TRequetesEtablissementBase::NumeroDeNumeroRNE(const QString& ANumeroRNE) {
  TCardinalDynArray numeros;
  for (TypeIter<TypeEtablissementBase> it = FXiEtablissementBase->IndexCreation()->FromStart(); it.Suivant();)
    numeros.push_back(it.Numero());
  std::sort(numeros.begin(), numeros.end());
  for (uint32_t n : numeros) {
    TypeEtablissement e;
    if (TryGetEtablissement(n, e) && AnsiCompareText(e.NumeroRNE, ANumeroRNE) == 0) return n;
  }
  return 0;
}

uint32_t TRequetesEtablissementBase::NombreEtablissementBaseAvecRNE() {
  uint32_t r = 0;
  for (TypeIter<TypeEtablissementBase> it = FXiEtablissementBase->IndexCreation()->FromStart(); it.Suivant();) {
    TypeEtablissement e;
    if (TryGetEtablissement(it.Numero(), e) && !e.NumeroRNE.isEmpty()) ++r;
  }
  return r;
}

bool TRequetesEtablissementBase::IlExisteUnEtablissementIssuDeGEPouSTSWEB() {
  for (TypeIter<TypeEtablissementBase> it = FXiEtablissementBase->IndexCreation()->FromStart(); it.Suivant();)
    if (it.FArticle.Contenu().DateFichiersSconet.Value != 0) return true;
  return false;
}

bool TRequetesEtablissementBase::IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB() {
  if (FXiEtablissementBase->NombreArticles() != 1) return false;
  const TypeEtablissementBase* p = FXiEtablissementBase->Contenu(FXiEtablissementBase->NumeroPrincipal());
  return p && p->DateFichiersSconet.Value != 0;
}

TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissementBase(uint32_t ANumeroEtablissementBase) {
  TypeEtablissement e;
  return TryGetEtablissement(ANumeroEtablissementBase, e) ? e.Statut : TypeStatutEtablissement::SE_Public;
}

QString TRequetesVisuEtablissementBase::StrNom(uint32_t ANumeroEtablissementBase) {
  TypeEtablissement e;
  return FRequetesEtablissementBase->TryGetEtablissement(ANumeroEtablissementBase, e) ? e.Nom : QString();
}

QString TRequetesVisuEtablissementBase::StrNumeroHebergement(uint32_t ANumeroEtablissementBase) {
  const TypeEtablissementBase* b =
      ANumeroEtablissementBase ? FXiEtablissementBase->Contenu(ANumeroEtablissementBase) : nullptr;
  return b ? b->NumeroHebergement : QString();
}

QString TRequetesVisuEtablissementBase::StrCheminExportSocleEnt(uint32_t ANumeroEtablissementBase) {
  const TypeEtablissementBase* b =
      ANumeroEtablissementBase ? FXiEtablissementBase->Contenu(ANumeroEtablissementBase) : nullptr;
  return b ? b->CheminExportationSocleEnt : QString();
}

}  // namespace kvo
