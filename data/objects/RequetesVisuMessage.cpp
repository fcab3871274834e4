#include "data/objects/RequetesVisuMessage.h"

#include "app/base/ChainesRessources.h"
#include "core/rtl/Strings.h"
#include "data/shared/TableTav_LettreEnvoyee.h"
#include "data/shared/TableTav_LettreType.h"
#include "data/shared/TableTav_SMSType.h"

namespace kvo {

namespace {
template <class Xi, class F>
QString Texte(Xi* ATable, uint32_t ANumero, F AChamp) {
  const auto* a = ANumero ? ATable->Contenu(ANumero) : nullptr;
  return a ? QString(AChamp(*a)) : QString();
}

// The table as this product's class, checked before any article is read.
template <class XiTav, class Xi>
XiTav* TableTav(Xi* ATable) {
  if (!ATable || !ATable->template Is<XiTav>()) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return static_cast<XiTav*>(ATable);
}

template <class XiTav, class Xi>
QString TexteCategorie(Xi* ATable, uint32_t ANumero) {
  XiTav* t = TableTav<XiTav>(ATable);
  const auto* a = ANumero ? t->Contenu(ANumero) : nullptr;
  return a ? LibelleCategorieMessage(XiTav::Categorie(*a)) : QString();
}
}  // namespace

QString TRequetesVisuMessage::CategorieLettreTypeNumero(uint32_t ANumero) {
  return TexteCategorie<TXiLettreTypeTAV>(FTableLettreType, ANumero);
}

QString TRequetesVisuMessage::CategorieLettreEnvoyeeNumero(uint32_t ANumero) {
  return TexteCategorie<TXiLettreEnvoyeeTAV>(FTableLettreEnvoyee, ANumero);
}

QString TRequetesVisuMessage::CategorieSMSTypeNumero(uint32_t ANumero) {
  return TexteCategorie<TXiSMSTypeTAV>(FTableSMSType, ANumero);
}

QString TRequetesVisuMessageCP::NomFichierFichierExterneNumero(uint32_t ANumero) {
  return ANumero && FTableFichierExterne->Contenu(ANumero) ? FTableFichierExterne->NomFichier(ANumero) : QString();
}

QString TRequetesVisuMessageCP::LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide) {
  const QString r = Texte(FTableLettreType, ANumero, [](const TypeLettreType& A) { return A.Libelle; });
  if (r.isEmpty() && AAvecTexteSiVide) return ChaineRessource(TChaineRessource::RequetesVisu_SSupprime);
  return r;
}

QString TRequetesVisuMessageCP::NomFichierLettreTypeNumero(uint32_t ANumero) {
  const TypeLettreType* l = ANumero ? FTableLettreType->Contenu(ANumero) : nullptr;
  return l ? NomFichierFichierExterneNumero(l->NumeroFichierExterne) : QString();
}

QString TRequetesVisuMessageCP::LibelleSMSTypeNumero(uint32_t ANumero) {
  return Texte(FTableSMSType, ANumero, [](const TypeSMSType& A) { return A.Libelle; });
}

QString TRequetesVisuMessageCP::WQSMIDSMSEnvoyeNumero(uint32_t ANumero) {
  return Texte(FTableSMSEnvoye, ANumero, [](const TypeSMSEnvoye& A) { return A.WQSMID; });
}

QString TRequetesVisuMessageCP::TelephoneSMSEnvoyeNumero(uint32_t ANumero) {
  return Texte(FTableSMSEnvoye, ANumero, [](const TypeSMSEnvoye& A) { return A.TelDestinataire; });
}

// ------------------------------------------------------------------ recipients

QString TRequetesVisuMessage::Civilite(uint32_t ANumeroCivilite, bool AAvecCivilite) {
  if (!AAvecCivilite) return {};
  return Texte(FTableCivilite, ANumeroCivilite, [](const TypeCivilite& A) { return A.Nom; });
}

void TRequetesVisuMessage::RemplirStructureNomDestinataire(uint32_t ANumeroDestinataire,
                                                           TypeGenreIndividuMessage AGenreDestinataire,
                                                           TypeStructureNomDestinataire& AStructure,
                                                           bool AAvecCivilite) {
  using enum TypeGenreIndividuMessage;
  const uint32_t n = ANumeroDestinataire;
  switch (AGenreDestinataire) {
    case GIM_Responsable:
      if (const TypeResponsable* r = n ? FTableResponsable->Contenu(n) : nullptr)
        AStructure = {r->Nom, r->Prenoms, Civilite(r->NumeroCivilite, AAvecCivilite)};
      return;
    case GIM_IPR:
      if (const TypeInspecteurPedagogique* i = n ? FTableIPR->Contenu(n) : nullptr)
        AStructure = {i->Nom, i->Prenom, Civilite(i->NumeroCivilite, AAvecCivilite)};
      return;
    default: AStructure = {}; return;
  }
}

QString TRequetesVisuMessage::CiviliteIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                            TypeGenreIndividuMessage AGenreDestinataire) {
  TypeStructureNomDestinataire s;
  RemplirStructureNomDestinataire(ANumeroDestinataire, AGenreDestinataire, s, true);
  return s.civilite;
}

QString TRequetesVisuMessage::PrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                          TypeGenreIndividuMessage AGenreDestinataire) {
  TypeStructureNomDestinataire s;
  RemplirStructureNomDestinataire(ANumeroDestinataire, AGenreDestinataire, s, false);
  return s.prenom;
}

QString TRequetesVisuMessage::NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                       TypeGenreIndividuMessage AGenreDestinataire, bool AAvecPrenom,
                                                       bool AAvecCivilite) {
  TypeStructureNomDestinataire s;
  RemplirStructureNomDestinataire(ANumeroDestinataire, AGenreDestinataire, s, AAvecCivilite);
  QString r = s.nom;
  if (AAvecPrenom) r = Trim(r + u' ' + s.prenom);
  if (AAvecCivilite) r = Trim(s.civilite + u' ' + r);
  return r;
}

void TRequetesVisuKVOMessage::RemplirStructureNomDestinataire(uint32_t ANumeroDestinataire,
                                                              TypeGenreIndividuMessage AGenreDestinataire,
                                                              TypeStructureNomDestinataire& AStructure,
                                                              bool AAvecCivilite) {
  using enum TypeGenreIndividuMessage;
  const uint32_t n = ANumeroDestinataire;
  switch (AGenreDestinataire) {
    case GIM_Professeur:
      if (const TypeProfesseur* p = n ? FTableProfesseur->Contenu(n) : nullptr)
        AStructure = {p->Nom, p->Prenom, Civilite(p->NumeroCivilite, AAvecCivilite)};
      return;
    case GIM_Eleve:
      if (const TypeEleve* e = n ? FTableEleve->Contenu(n) : nullptr) AStructure = {e->Nom, e->Prenom, QString()};
      return;
    case GIM_PresidentConseil:
      if (const TypePresidentConseil* p = n ? FTablePresident->Contenu(n) : nullptr)
        AStructure = {p->Nom, p->Prenom, Civilite(p->NumeroCivilite, AAvecCivilite)};
      return;
    case GIM_Personnel:
      if (const TypeAutreParticipantConseil* a = n ? FTablePersonnel->Contenu(n) : nullptr)
        AStructure = {a->Nom, a->Prenom, Civilite(a->NumeroCivilite, AAvecCivilite)};
      return;
    default: inherited::RemplirStructureNomDestinataire(ANumeroDestinataire, AGenreDestinataire, AStructure, AAvecCivilite);
  }
}

}  // namespace kvo
