#include "data/objects/RequetesVisuCours.h"

#include "core/objects/Traduction.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;
}  // namespace

QString TRequetesVisuCours::StrModaliteDElection(TypeModaliteDElection AModaliteDElection, bool AAvecAbbreviation) {
  using enum TypeModaliteDElection;
  struct Texte {
    const char* abrege;
    const char* complet;
  };
  Texte t{"?", "??"};
  switch (AModaliteDElection) {
    case SansModalite: t = {"", "SansModalite"}; break;
    case Sans: t = {"S", "Sans"}; break;
    case Obligatoire: t = {"O", "Obligatoire"}; break;
    case Facultative: t = {"F", "Facultative"}; break;
    case Normale: t = {"N", "Normale"}; break;
    case Extra: t = {"X", "Extra"}; break;
  }
  return QString::fromLatin1(AAvecAbbreviation ? t.abrege : t.complet);
}

QString TRequetesVisuCours::StrGenreDureePrev(TypeGenreDureePrev AGenreDureePrev) {
  switch (AGenreDureePrev) {
    case TypeGenreDureePrev::gdpClasse: return QStringLiteral("Classe");
    case TypeGenreDureePrev::gdpDedoublee: return QStringLiteral("Dedoublee");
    case TypeGenreDureePrev::gdpReduite: return QStringLiteral("Reduite");
  }
  return QString();
}

QString TRequetesVisuCours::StrStatutCours(TypeStatutCours ATypeStatutCours) {
  switch (ATypeStatutCours) {
    case TypeStatutCours::EnseignementNormal: return TraduireCle(QStringLiteral("WinCoursEnseignementNormal"));
    case TypeStatutCours::ConseilDeClasse: return TraduireCle(QStringLiteral("WinCoursConseilDeClasse"));
    case TypeStatutCours::EnseignementRemplacement:
      return TraduireCle(QStringLiteral("WinCoursEnseignementRemplacement"));
    case TypeStatutCours::EnseignementAnnule: return TraduireCle(QStringLiteral("WinCoursEnseignementAnnule"));
    case TypeStatutCours::EnseignementPermanence: return TraduireCle(QStringLiteral("WinCoursEnseignementPermanence"));
  }
  return QStringLiteral("??");
}

TypeEtatUICours TRequetesVisuCours::EtatUI(uint32_t ANoCours) const {
  const TypeCours* c = FXiCours->Contenu(ANoCours);
  if (c && c->Parente == TypeParenteCours::CoursFils) c = FXiCours->Contenu(c->NumeroCoursPere);
  if (!c) return TypeEtatUICours::uiEchec;
  switch (c->Etat) {
    case TypeEtatCours::Impose: return TypeEtatUICours::uiVRouge;
    case TypeEtatCours::Pose: return c->VerrouJaune ? TypeEtatUICours::uiVJaune : TypeEtatUICours::uiPose;
    case TypeEtatCours::APoser: return TypeEtatUICours::uiNonPose;
    case TypeEtatCours::EnEchec: break;
  }
  return TypeEtatUICours::uiEchec;
}

TypeImpSeancesProfs TRequetesVisuCours::ImpressionSeancesProfsParDefautDuCours(uint32_t ANumeroCours) const {
  const TypeCours* c = FXiCours->Contenu(ANumeroCours);
  if (!c || c->Parente != TypeParenteCours::CoursPere) return TypeImpSeancesProfs::TISP_Aucun;
  bool parGroupes = true;
  for (uint32_t n : FXiRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(ANumeroCours, G::Professeur,
                                                                                       DomaineComplet))
    parGroupes = parGroupes && !FXiRelationCoursRessource->Get(n).NomGroupe.EnChaine().isEmpty();
  if (parGroupes) return TypeImpSeancesProfs::TISP_Groupes;
  const TypeEnsemblesRessources r =
      FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(ANumeroCours, DomaineComplet, false, false);
  const bool classes = r[G::Classe].Count() > 0 || r[G::Groupe].Count() > 0;
  if (!classes && r[G::PartieDivision].Count() > 0) return TypeImpSeancesProfs::TISP_Parties;
  if (!classes) return TypeImpSeancesProfs::TISP_Classes;
  return FRequetesCours->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(ANumeroCours, DomaineComplet)
             ? TypeImpSeancesProfs::TISP_Classes
             : TypeImpSeancesProfs::TISP_Parties;
}

}  // namespace kvo
