#include "data/objects/RequetesVisuEtiquetteCours.h"

#include "app/base/ChainesRessources.h"
#include "core/objects/MethodesDomaine.h"
#include "core/objects/Traduction.h"
#include "data/objects/DroitDeKVO.h"
#include "data/objects/RequetesAbsenceRessource.h"
#include "data/objects/RequetesSubstituts.h"
#include "data/objects/RequetesVisuRessource.h"

namespace kvo {

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

TypeGenreRessource TRequetesVisuEtiquetteCours::GenreLibelleEtiquette(TypeGenreRessource AGenreRessourceAffichage) {
  switch (AGenreRessourceAffichage) {
    case G::Groupe:
    case G::Classe: return G::Classe;
    case G::Salle: return G::Salle;
    default: return G::Professeur;
  }
}

bool TRequetesVisuEtiquetteCours::PeutVoirConseils() {
  IPtr<IDroitDeKVO> droits = GetDroitDeKVO();
  return droits && droits->PeutVoir(TypeDroitQuoi::DQ_Conseil);
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineDynamiqueCours(uint32_t ANumeroCours,
                                                                                    const TypeDomaine& ADomaine,
                                                                                    bool AAvecProfsRemplaces,
                                                                                    bool& APlusieursMotifs) {
  APlusieursMotifs = false;
  switch (FXiCours->Get(ANumeroCours).StatutCours) {
    case TypeStatutCours::EnseignementNormal: return OrigineCoursNormal(ANumeroCours, ADomaine, APlusieursMotifs);
    case TypeStatutCours::EnseignementRemplacement: return OrigineSubstitut(ANumeroCours, ADomaine, AAvecProfsRemplaces);
    case TypeStatutCours::EnseignementAnnule: return O::OCEC_Pre_Annule;
    case TypeStatutCours::EnseignementPermanence: return O::OCEC_Pre_Permanence;
    default: return O::OCEC_Utilisateur;
  }
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineCoursNormal(uint32_t ANumeroCours,
                                                                                 const TypeDomaine& ADomaine,
                                                                                 bool& APlusieursMotifs) {
  if (!FXiAnnulationCours
           ->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(ANumeroCours, ADomaine,
                                                            TypeGenresRessource{G::Classe, G::PartieDivision})
           .empty())
    return O::OCEC_Pre_AbsenceClasse;
  if (FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine,
                                                    TypeCausesAnnulationCours{TypeCauseAnnulationCours::cacManuelle}))
    return O::OCEC_Pre_Annule;
  const TCardinalDynArray absencesProfs =
      FXiAnnulationCours->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(ANumeroCours, ADomaine, G::Professeur, 0);
  if (!absencesProfs.empty()) {
    if (FXiAbsenceRessource->ToutesLesAbsencesOntLeMemeMotif(absencesProfs))
      return TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(
          FRequetesAbsenceRessource->StatutMotifDeAbsenceNumero(absencesProfs.front()));
    APlusieursMotifs = true;
    return O::OCEC_Utilisateur;
  }
  if (PeutVoirConseils() && FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, cCausesAnnulationConseils))
    return O::OCEC_Pre_AnnuleParConseil;
  if (FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, cToutesCausesAnnulationCours))
    return O::OCEC_Pre_Annule;
  return O::OCEC_Utilisateur;
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineSubstitut(uint32_t ANumeroCours,
                                                                               const TypeDomaine& ADomaine,
                                                                               bool AAvecProfsRemplaces) {
  if (PeutVoirConseils() && FRequetesSubstituts->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine, cCausesAnnulationConseils))
    return O::OCEC_Pre_AnnuleParConseil;
  const TypeDifferencesSubstitut differences = FRequetesSubstituts->ComparerSubstitutEtCoursInitial(ANumeroCours, ADomaine);
  switch (TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(differences)) {
    case TypeComparaisonSubstitut::csSubstitutMaintenuIdentique: return O::OCEC_Pre_ATraiter;
    case TypeComparaisonSubstitut::csSubstitutMaintenu: return O::OCEC_Pre_Maintenu;
    case TypeComparaisonSubstitut::csSubstitutDeplace: return O::OCEC_Pre_Deplace;
    case TypeComparaisonSubstitut::csSubstitutMemesRessources: return O::OCEC_Pre_Modifie;
    case TypeComparaisonSubstitut::csSubstitutRemplaceIdentique:
    case TypeComparaisonSubstitut::csSubstitutRemplace: return O::OCEC_Pre_Remplacement;
    case TypeComparaisonSubstitut::csSubstitutOrphelin: return O::OCEC_Pre_Exceptionnel;
    case TypeComparaisonSubstitut::csSubstitutRessourceAbsente:
      return AAvecProfsRemplaces && differences.Contient(TypeDifferenceSubstitut::dsMemesEleves)
                 ? O::OCEC_Pre_Remplacement
                 : O::OCEC_Pre_Maintenu;
    default: return O::OCEC_Pre_Modifie;
  }
}

QString TRequetesVisuEtiquetteCours::TexteDynamiqueCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         TypeGenreRessource AGenreLibelle, bool ALibelle,
                                                         bool AAvecProfsRemplaces) {
  bool plusieursMotifs = false;
  const O origine = OrigineDynamiqueCours(ANumeroCours, ADomaine, AAvecProfsRemplaces, plusieursMotifs);
  if (origine == O::OCEC_Utilisateur && plusieursMotifs)
    return ChaineRessource(TChaineRessource::RequetesVisuEtiquetteCours_SAbsencesDeProfesseur);
  QString texte = ALibelle ? FXiEtiquetteCours->GetLibelleStd(origine, AGenreLibelle) : FXiEtiquetteCours->GetRaisonStd(origine);
  if (origine == O::OCEC_Pre_Remplacement)
    TexteRemplacement(ANumeroCours, ADomaine, AGenreLibelle, ALibelle, AAvecProfsRemplaces, texte);
  return texte;
}

void TRequetesVisuEtiquetteCours::TexteRemplacement(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    TypeGenreRessource AGenreLibelle, bool ALibelle,
                                                    bool AAvecProfsRemplaces, QString& ATexte) {
  const TypeDifferencesSubstitut differences = FRequetesSubstituts->ComparerSubstitutEtCoursInitial(ANumeroCours, ADomaine);
  const TCardinalDynArray partis = FRequetesSubstituts->ProfsAyantDisparuDansSubstitut(ANumeroCours, ADomaine);
  if (!differences.Contient(TypeDifferenceSubstitut::dsElevesEnCommun) || partis.empty() ||
      FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::Professeur, ADomaine).empty())
    return;
  if (AAvecProfsRemplaces) {
    ATexte = TraduireCleFormat(
        QStringLiteral("WinAffCoursRemplacamentDe"),
        {FRequetesVisuRessource->StrNomsEtPrenomsProfs(partis, TypeNomEtPrenomProfesseur::Prof_Nom_IPrenom,
                                                       QStringLiteral(", "))});
    return;
  }
  const TCardinalDynArray remplaces = FXiRelationCoursSubstitut->NumerosCoursNormalsDeCoursSubstitutNumero(ANumeroCours);
  TypeCours remplace;
  if (remplaces.size() == 1 && FXiCours->TryGet(remplaces.front(), remplace) &&
      remplace.StatutCours == TypeStatutCours::EnseignementNormal && remplace.Parente == TypeParenteCours::CoursSimple &&
      remplace.CoEnseignement)
    ATexte = ALibelle ? FXiEtiquetteCours->GetLibelleStd(O::OCEC_Pre_Maintenu, AGenreLibelle)
                      : FXiEtiquetteCours->GetRaisonStd(O::OCEC_Pre_Maintenu);
}

QString TRequetesVisuEtiquetteCours::StrLibelleDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                       TypeGenreRessource AGenreRessourceAffichage,
                                                                       bool AAvecProfsRemplaces) {
  return TexteDynamiqueCours(ANumeroCours, ADomaine, GenreLibelleEtiquette(AGenreRessourceAffichage), true,
                             AAvecProfsRemplaces);
}

QString TRequetesVisuEtiquetteCours::StrRaisonDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                      bool AAvecProfsRemplaces) {
  return TexteDynamiqueCours(ANumeroCours, ADomaine, G::Professeur, false, AAvecProfsRemplaces);
}

QString TRequetesVisuEtiquetteCours::StrCodeDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                    bool AAvecProfsRemplaces) {
  bool plusieursMotifs = false;
  const O origine = OrigineDynamiqueCours(ANumeroCours, ADomaine, AAvecProfsRemplaces, plusieursMotifs);
  return origine == O::OCEC_Utilisateur ? QString() : FXiEtiquetteCours->GetCodeStd(origine);
}

uint32_t TRequetesVisuEtiquetteCours::EtiquetteAffectee(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  FXiCours->Get(ANumeroCours);  // a number that is no course raises
  const int semaine = TMethodesDomaine::ChercherLaPremiereSemaine(ADomaine);
  if (semaine <= 0) return 0;
  const uint32_t lien = FXiRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, uint32_t(semaine));
  return lien ? FXiRelationCoursEtiquette->Get(lien).NumeroEtiquetteCours : 0;
}

QString TRequetesVisuEtiquetteCours::StrLibelleEtiquetteCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                       TypeGenreRessource AGenreRessourceAffichage,
                                                                       bool AAvecProfsRemplaces) {
  if (const uint32_t etiquette = EtiquetteAffectee(ANumeroCours, ADomaine))
    return FXiEtiquetteCours->GetLibelle(etiquette, GenreLibelleEtiquette(AGenreRessourceAffichage));
  return StrLibelleDynamiqueCoursActualise(ANumeroCours, ADomaine, AGenreRessourceAffichage, AAvecProfsRemplaces);
}

QString TRequetesVisuEtiquetteCours::StrRaisonEtiquetteCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                                      bool AAvecProfsRemplaces) {
  if (const uint32_t etiquette = EtiquetteAffectee(ANumeroCours, ADomaine)) return FXiEtiquetteCours->GetRaison(etiquette);
  return StrRaisonDynamiqueCoursActualise(ANumeroCours, ADomaine, AAvecProfsRemplaces);
}

QString TRequetesVisuEtiquetteCours::StrCodeCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                           bool AAvecProfsRemplaces) {
  if (const uint32_t etiquette = EtiquetteAffectee(ANumeroCours, ADomaine)) return FXiEtiquetteCours->GetCode(etiquette);
  return StrCodeDynamiqueCoursActualise(ANumeroCours, ADomaine, AAvecProfsRemplaces);
}

}  // namespace kvo
