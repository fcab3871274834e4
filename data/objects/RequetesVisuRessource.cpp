#include "data/objects/RequetesVisuRessource.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "core/rtl/Strings.h"
#include "data/objects/UtilitaireTelephone.h"

namespace kvo {

namespace {
template <class Xi>
const auto* Lire(Xi* ATable, uint32_t ANumero) {
  return ANumero ? ATable->Contenu(ANumero) : nullptr;
}

QString Effectif(uint32_t AEffectif) { return AEffectif == 0 ? QStringLiteral("-") : QString::number(AEffectif); }

void Joindre(QString& ATexte, const QString& ANom, const QString& ASeparateur) {
  ATexte = ATexte.isEmpty() ? ANom : ATexte + ASeparateur + ANom;
}
}  // namespace

QString TRequetesVisuRessource::StrGenre(TypeGenreRessource AGenreRessource) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Professeur: return TraduireCle(QStringLiteral("WinRessourceProfesseur"));
    case TypeGenreRessource::Groupe: return TraduireCle(QStringLiteral("WinRessourceGroupe"));
    case TypeGenreRessource::Classe: return TraduireCle(QStringLiteral("WinRessourceClasse"));
    case TypeGenreRessource::PartieDivision: return TraduireCle(QStringLiteral("WinRessourcePartieDivision"));
    case TypeGenreRessource::Salle: return TraduireCle(QStringLiteral("WinRessourceSalle"));
  }
  return QStringLiteral("???");
}

QString TRequetesVisuRessource::StrNomCivilite(uint32_t ANumeroCivilite) {
  if (!Fonctionnalites().GestionCivilite || ANumeroCivilite == 0) return {};
  const TypeCivilite* c = Lire(FXiCivilite, ANumeroCivilite);
  return c ? c->Nom : QString();
}

QString TRequetesVisuRessource::StrNomPartition(const TypePartition& APartition, TypeChainePartition AChainePartition) {
  switch (AChainePartition) {
    case TypeChainePartition::Partition_Nom: return APartition.Nom;
    case TypeChainePartition::Partition_ClasseNom:
      return u'<' + StrNomClasse(APartition.NumeroClasse) + QStringLiteral("> ") + APartition.Nom.EnChaine();
  }
  return {};
}

QString TRequetesVisuRessource::StrNomPartition(uint32_t ANumeroPartition, TypeChainePartition AChainePartition) {
  const TypePartition* p = Lire(FXiPartition, ANumeroPartition);
  return p ? StrNomPartition(*p, AChainePartition) : QString();
}

QString TRequetesVisuRessource::StrNomClasse(uint32_t ANumeroClasse) {
  const TypeClasse* c = Lire(FXiClasse, ANumeroClasse);
  return c ? StrNomClasse(*c) : QString();
}

QString TRequetesVisuRessource::StrNiveauClasse(uint32_t ANumeroClasse) {
  const TypeClasse* c = Lire(FXiClasse, ANumeroClasse);
  const TypeNiveau* n = c ? Lire(FXiNiveau, c->NumeroNiveau) : nullptr;
  return n ? n->Libelle : QString();
}

QString TRequetesVisuRessource::StrEffectifClasse(const TypeClasse& AClasse) { return Effectif(AClasse.Effectif); }

QString TRequetesVisuRessource::StrEffectifClasse(uint32_t ANumeroClasse) {
  const TypeClasse* c = Lire(FXiClasse, ANumeroClasse);
  return c ? StrEffectifClasse(*c) : QString();
}

QString TRequetesVisuRessource::StrNomDerniereClasseDeLEleve(uint32_t ANumeroEleve) {
  return StrNomClasse(FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve));
}

QString TRequetesVisuRessource::StrNomsClasses(std::span<const uint32_t> ANumeros, const QString& ASeparateur) {
  QString r;
  for (uint32_t n : ANumeros) Joindre(r, StrNomClasse(n), ASeparateur);
  return r;
}

QString TRequetesVisuRessource::StrNomsClassesParNom(std::span<const uint32_t> ANumeros, const QString& ASeparateur) {
  std::vector<uint32_t> voulus(ANumeros.begin(), ANumeros.end());
  std::sort(voulus.begin(), voulus.end());
  QString r;
  for (TypeIter<TypeClasse> it = FXiClasse->FIndexParNom->FromStart(); it.Suivant();)
    if (std::binary_search(voulus.begin(), voulus.end(), it.Numero()))
      Joindre(r, StrNomClasse(it.FArticle.Contenu()), ASeparateur);
  return r;
}

QString TRequetesVisuRessource::StrNomEtPrenomProf(const TypeProfesseur& AProfesseur,
                                                   TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur) {
  using enum TypeNomEtPrenomProfesseur;
  const QString n = AProfesseur.Nom, p = AProfesseur.Prenom;
  const QString c = StrNomCivilite(AProfesseur.NumeroCivilite);
  auto avecCivilite = [&](const QString& ATexte) { return c.isEmpty() ? ATexte : c + u' ' + ATexte; };
  const QString nomPrenom = p.isEmpty() ? n : n + u' ' + p;
  const QString nomIPrenom = p.isEmpty() ? n : n + u' ' + AnsiUpperCase(p.left(1)) + u'.';
  const QString prenomNom = p.isEmpty() ? n : p + u' ' + n;
  switch (ANomEtPrenomProfesseur) {
    case Prof_Nom: return n;
    case Prof_Prenom: return p;
    case Prof_Nom_Prenom: return nomPrenom;
    case Prof_Nom_IPrenom: return nomIPrenom;
    case Prof_Civ_Nom_Prenom: return avecCivilite(nomPrenom);
    case Prof_Civ_Nom_IPrenom: return avecCivilite(nomIPrenom);
    case Prof_Civ_Nom: return avecCivilite(n);
    case Prof_Prenom_Nom: return prenomNom;
    case Prof_Civ_Prenom_Nom: return avecCivilite(prenomNom);
    case Prof_Nom_Prenom_Civ: return c.isEmpty() ? nomPrenom : nomPrenom + u' ' + c;
    default: return {};
  }
}

QString TRequetesVisuRessource::StrNomEtPrenomProf(uint32_t ANumero, TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur) {
  const TypeProfesseur* p = Lire(FXiProfesseur, ANumero);
  return p ? StrNomEtPrenomProf(*p, ANomEtPrenomProfesseur) : QString();
}

QString TRequetesVisuRessource::StrNomsEtPrenomsProfs(std::span<const uint32_t> ANumeros,
                                                      TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                                      const QString& ASeparateur) {
  QString r;
  for (uint32_t n : ANumeros) Joindre(r, StrNomEtPrenomProf(n, ANomEtPrenomProfesseur), ASeparateur);
  return r;
}

QString TRequetesVisuRessource::StrNomJeuneFilleProfesseur(uint32_t ANumeroProfesseur) {
  const TypeProfesseur* p = Lire(FXiProfesseur, ANumeroProfesseur);
  return p ? p->NomJeuneFille.EnChaine() : QString();
}

QString TRequetesVisuRessource::StrNomGroupe(uint32_t ANumeroGroupe) {
  const TypeGroupe* g = Lire(FXiGroupe, ANumeroGroupe);
  return g ? StrNomGroupe(*g) : QString();
}

QString TRequetesVisuRessource::StrNomSalle(uint32_t ANumeroSalle) {
  const TypeSalle* s = Lire(FXiSalle, ANumeroSalle);
  return s ? StrNomSalle(*s) : QString();
}

QString TRequetesVisuRessource::StrNomPrenomEleve(const TypeEleve& AEleve) {
  return AEleve.Nom.EnChaine() + u' ' + AEleve.Prenom.EnChaine();
}

QString TRequetesVisuRessource::StrNomPrenomEleve(uint32_t ANumeroEleve) {
  const TypeEleve* e = Lire(FXiEleve, ANumeroEleve);
  return e ? StrNomPrenomEleve(*e) : QString();
}

QString TRequetesVisuRessource::StrNomPartieDeClasse(const TypePartieDeClasse& APartie,
                                                     TypeChainePartieDeClasse AChainePartieDeClasse) {
  using enum TypeChainePartieDeClasse;
  const QString nom = APartie.Nom;
  switch (AChainePartieDeClasse) {
    case Partie_Nom: return nom;
    case Partie_PartitionNom:
      return u'<' + StrNomPartition(APartie.NumeroPartition, TypeChainePartition::Partition_Nom) +
             QStringLiteral("> ") + nom;
    case Partie_ClasseNom: return u'<' + StrNomClasse(APartie.NumeroClasse) + QStringLiteral("> ") + nom;
    case Partie_ClassePartitionNom:
      return u'<' + StrNomClasse(APartie.NumeroClasse) + QStringLiteral("> <") +
             StrNomPartition(APartie.NumeroPartition, TypeChainePartition::Partition_Nom) + QStringLiteral("> ") + nom;
  }
  return {};
}

QString TRequetesVisuRessource::StrNomPartieDeClasse(uint32_t ANumeroPartieDeClasse,
                                                     TypeChainePartieDeClasse AChainePartieDeClasse) {
  const TypePartieDeClasse* p = Lire(FXiPartieDeClasse, ANumeroPartieDeClasse);
  return p ? StrNomPartieDeClasse(*p, AChainePartieDeClasse) : QString();
}

QString TRequetesVisuRessource::StrEffectifPartieDeClasse(const TypePartieDeClasse& APartie) {
  return Effectif(APartie.Effectif);
}

QString TRequetesVisuRessource::StrEffectifPartieDeClasse(uint32_t ANumeroPartieDeClasse) {
  const TypePartieDeClasse* p = Lire(FXiPartieDeClasse, ANumeroPartieDeClasse);
  return p ? StrEffectifPartieDeClasse(*p) : QString();
}

QString TRequetesVisuRessource::StrCiviliteNomPrenomResponsable(const TypeResponsable& AResponsable) {
  const QString c = StrNomCivilite(AResponsable.NumeroCivilite);
  return (c.isEmpty() ? QString() : c + u' ') + AResponsable.Nom + u' ' + AResponsable.Prenoms;
}

QString TRequetesVisuRessource::StrCiviliteNomPrenomResponsable(uint32_t ANumeroResponsable) {
  const TypeResponsable* r = Lire(FXiResponsable, ANumeroResponsable);
  return r ? StrCiviliteNomPrenomResponsable(*r) : QString();
}

QString TRequetesVisuRessource::StrNomRessourceDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                                       TypeChainePartieDeClasse AChainePartieDeClasse) {
  switch (AGenreRessource) {
    case TypeGenreRessource::Professeur: return StrNomEtPrenomProf(ANumeroRessource, ANomEtPrenomProfesseur);
    case TypeGenreRessource::Groupe: return StrNomGroupe(ANumeroRessource);
    case TypeGenreRessource::Classe: return StrNomClasse(ANumeroRessource);
    case TypeGenreRessource::PartieDivision: return StrNomPartieDeClasse(ANumeroRessource, AChainePartieDeClasse);
    case TypeGenreRessource::Salle: return StrNomSalle(ANumeroRessource);
  }
  return {};
}

QString TRequetesVisuRessource::StrNomRessourceDuGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                                                       TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                                       TypeChainePartieDeClasse AChainePartieDeClasse) {
  switch (AGenreRessource) {
    case TypeGenreRessourceEx::greEleve: return StrNomPrenomEleve(ANumeroRessource);
    case TypeGenreRessourceEx::greResponsable: return StrCiviliteNomPrenomResponsable(ANumeroRessource);
    case TypeGenreRessourceEx::greProfesseur:
    case TypeGenreRessourceEx::greGroupe:
    case TypeGenreRessourceEx::greClasse:
    case TypeGenreRessourceEx::grePartieDivision:
    case TypeGenreRessourceEx::greSalle:
      return StrNomRessourceDuGenre(static_cast<TypeGenreRessource>(uint8_t(AGenreRessource)), ANumeroRessource,
                                    ANomEtPrenomProfesseur, AChainePartieDeClasse);
  }
  return {};
}

}  // namespace kvo
