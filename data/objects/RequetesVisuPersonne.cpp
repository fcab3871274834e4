#include "data/objects/RequetesVisuPersonne.h"

#include "core/rtl/Strings.h"
#include "data/objects/RequetesVisuNomenclatures.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {

namespace {
QString Initiale(const QString& ATexte) { return ATexte.isEmpty() ? QString() : AnsiUpperCase(ATexte.left(1)); }

QString NomCivilite(TXiCivilite* ATable, uint32_t ANumero) {
  const TypeCivilite* c = ANumero ? ATable->Contenu(ANumero) : nullptr;
  return c ? c->Nom : QString();
}

QString AvecCivilitePrefixee(TXiCivilite* ATable, uint32_t ANumeroCivilite, const QString& ATexte, bool AvecCivilite) {
  if (!AvecCivilite || ANumeroCivilite == 0) return ATexte;
  return NomCivilite(ATable, ANumeroCivilite) + u' ' + ATexte;
}
}  // namespace

QString StrNomEtPrenomSelonMode(const QString& ANom, const QString& APrenoms, TypeModeNomEtPrenom AMode) {
  using enum TypeModeNomEtPrenom;
  switch (AMode) {
    case MNP_Nom: return ANom;
    case MNP_Prenom: return APrenoms;
    case MNP_Nom_Prenom: return APrenoms.isEmpty() ? ANom : ANom + u' ' + APrenoms;
    case MNP_Nom_IPrenom: return APrenoms.isEmpty() ? ANom : ANom + u' ' + Initiale(APrenoms) + u'.';
    case MNP_INom_IPrenom: {
      QString r = Initiale(ANom) + Initiale(APrenoms);
      if (r.size() == 1) r += u'.';
      return r;
    }
    case MNP_Prenom_Nom: return ANom.isEmpty() ? APrenoms : APrenoms + u' ' + ANom;
    default: return {};
  }
}

// ------------------------------------------------------------------ contact records

QString TRequetesVisuCoordonnees::StrNomPays(uint32_t ANumeroCoordonnees) {
  const TypeCoordonnees* c = ANumeroCoordonnees ? FXiCoordonnees->Contenu(ANumeroCoordonnees) : nullptr;
  const TypePays* p = c && c->NumeroPays ? FXiPays->Contenu(c->NumeroPays) : nullptr;
  return p ? p->Nom.EnChaine() : QString();
}

QString TRequetesVisuCoordonnees::StrTelPortable(uint32_t ANumeroCoordonnees) {
  const TypeCoordonnees* c = ANumeroCoordonnees ? FXiCoordonnees->Contenu(ANumeroCoordonnees) : nullptr;
  return c ? TUtilitaireTelephone::FormateNumeroDeTelephonePortable(c->TelephonePortable, true) : QString();
}

QString TRequetesVisuCoordonnees::StrEmail(uint32_t ANumeroCoordonnees) {
  const TypeCoordonnees* c = ANumeroCoordonnees ? FXiCoordonnees->Contenu(ANumeroCoordonnees) : nullptr;
  return c ? c->EMail : QString();
}

// ------------------------------------------------------------------ guardians

QString TRequetesVisuPersonne::StrCiviliteResponsable(uint32_t ANumeroResponsable) {
  if (!Fonctionnalites().GestionCivilite) return {};
  const TypeResponsable* r = ANumeroResponsable ? FXiResponsable->Contenu(ANumeroResponsable) : nullptr;
  return r ? NomCivilite(FXiCivilite, r->NumeroCivilite) : QString();
}

QString TRequetesVisuPersonne::StrNomEtPrenomResponsable(uint32_t ANumeroResponsable,
                                                         TypeModeNomEtPrenom AModeNomEtPrenom, bool AvecCivilite) {
  const TypeResponsable* r = ANumeroResponsable ? FXiResponsable->Contenu(ANumeroResponsable) : nullptr;
  if (!r) return {};
  return AvecCivilitePrefixee(FXiCivilite, r->NumeroCivilite, StrNomEtPrenomSelonMode(r->Nom, r->Prenoms, AModeNomEtPrenom),
                              AvecCivilite);
}

void TRequetesVisuPersonne::ListeStrResponsables(TStringList& AListe) {
  for (TypeIter<TypeResponsable> it = FXiResponsable->FIndexParNomPrenomCiviliteEtCoordonnees->FromStart(); it.Suivant();)
    AjouterChoix(AListe, StrNomEtPrenomResponsable(it.Numero(), TypeModeNomEtPrenom::MNP_Nom_Prenom, true),
                 it.Numero());
}

// ------------------------------------------------------------------ inspectors

QString TRequetesVisuInspecteurPedagogique::StrCiviliteInspecteur(uint32_t ANumeroInspecteur) {
  if (!Fonctionnalites().GestionCivilite) return {};
  const TypeInspecteurPedagogique* i =
      ANumeroInspecteur ? FXiInspecteurPedagogique->Contenu(ANumeroInspecteur) : nullptr;
  return i ? NomCivilite(FXiCivilite, i->NumeroCivilite) : QString();
}

QString TRequetesVisuInspecteurPedagogique::StrNomEtPrenomInspecteur(uint32_t ANumeroInspecteur,
                                                                     TypeModeNomEtPrenom AModeNomEtPrenom,
                                                                     bool AvecCivilite) {
  const TypeInspecteurPedagogique* i =
      ANumeroInspecteur ? FXiInspecteurPedagogique->Contenu(ANumeroInspecteur) : nullptr;
  if (!i) return {};
  return AvecCivilitePrefixee(FXiCivilite, i->NumeroCivilite, StrNomEtPrenomSelonMode(i->Nom, i->Prenom, AModeNomEtPrenom),
                              AvecCivilite);
}

void TRequetesVisuInspecteurPedagogique::ListeStrInspecteurs(TStringList& AListe) {
  for (TypeIter<TypeInspecteurPedagogique> it = FXiInspecteurPedagogique->IndexParNomEtPrenom()->FromStart();
       it.Suivant();)
    AjouterChoix(AListe, StrNomEtPrenomInspecteur(it.Numero(), TypeModeNomEtPrenom::MNP_Nom_Prenom, true),
                 it.Numero());
}

}  // namespace kvo
