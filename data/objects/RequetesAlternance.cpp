#include "data/objects/RequetesAlternance.h"

#include <limits>

namespace kvo {

TCardinalDynArray TRequetesAlternance::AlternancesDuDomaine(const TypeDomaine& ADomaine) const {
  return NumerosParIndex(FXiAlternance->IndexParDomaineEtCode(),
                         Valeur(&TypeAlternance::DomaineAlternance, ADomaine * DomaineComplet));
}

bool TRequetesAlternance::EstDuCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) const {
  return !FXiRelationAlternancePeriodeCalendrierCalendrier
              ->NumerosArticlesDAlternanceEtDeCalendrier(ANumeroAlternance, ANumeroCalendrier)
              .empty();
}

uint32_t TRequetesAlternance::DeterminerNumeroAlternanceDuCoursSurLeDomaine(const TypeCours& AContenuCours,
                                                                            const TypeDomaine& APourLeDomaine) const {
  using enum TypeFrequencePlace;
  uint32_t resultat = FXiAlternance->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide);
  if (!(APourLeDomaine == DomaineComplet) && AContenuCours.Periode != TypeGenrePeriode::SemaineAB) return resultat;
  TypeChoixFrequencePlace voulues;
  const bool place = AContenuCours.Etat == TypeEtatCours::Impose || AContenuCours.Etat == TypeEtatCours::Pose;
  if (place || AContenuCours.Periode == TypeGenrePeriode::SemaineAB) {
    voulues.Inclure(FrequencePlaceDeGenrePeriode(AContenuCours.Periode));
  } else {
    const bool q = AContenuCours.Periode == TypeGenrePeriode::SemaineQ;
    if (AContenuCours.Periode == TypeGenrePeriode::SemaineA || (q && AContenuCours.ChoixSemaine.Contient(TypeSemaineFrequence::S1)))
      voulues.Inclure(QZ1);
    if (AContenuCours.Periode == TypeGenrePeriode::SemaineB || (q && AContenuCours.ChoixSemaine.Contient(TypeSemaineFrequence::S2)))
      voulues.Inclure(QZ2);
  }
  int meilleurCommun = 0;
  int meilleureTaille = std::numeric_limits<int>::max();
  for (uint32_t x : AlternancesDuDomaine(APourLeDomaine)) {
    if (!EstDuCalendrier(x, AContenuCours.NumeroCalendrier)) continue;
    const TypeChoixFrequencePlace frequences = FXiAlternance->Contenu(x)->ChoixFrequence;
    if (frequences == voulues) return x;
    const int taille = frequences.Compter();
    const int commun = (frequences * voulues).Compter();
    if (commun > meilleurCommun || (commun == meilleurCommun && taille < meilleureTaille)) {
      meilleurCommun = commun;
      meilleureTaille = taille;
      if (commun > 0) resultat = x;
    }
  }
  return resultat;
}

bool TRequetesAlternance::CodeDeLAlternanceModifiable(uint32_t ANumeroAlternance) const {
  using enum TypeOrigineCreationAlternance;
  if (!FXiAlternance->EstModifiable(ANumeroAlternance)) return false;
  const TypeAlternance* a = FXiAlternance->Contenu(ANumeroAlternance);
  if (!a) return true;
  switch (a->OrigineCreation) {
    case OCA_Pre_H:
    case OCA_Pre_Q:
    case OCA_Pre_Q1:
    case OCA_Pre_Q2: return false;
    case OCA_PreSiTrim_T1:
    case OCA_PreSiTrim_T2:
    case OCA_PreSiTrim_T3:
    case OCA_PreSiTrim_T12:
    case OCA_PreSiTrim_T13:
    case OCA_PreSiTrim_T23: return !FXiCalendrier->ExisteDeModele(TypeModeleCalendrier::Trimestriel);
    case OCA_PreSiSem_S1:
    case OCA_PreSiSem_S2: return !FXiCalendrier->ExisteDeModele(TypeModeleCalendrier::Semestriel);
    default: return true;
  }
}

uint32_t TRequetesAlternance::NumerateurAlternanceDuDomaineDansCalendrierNumero(const TypeDomaine& ADomaine,
                                                                               uint32_t ANumeroCalendrier) const {
  for (uint32_t x : AlternancesDuDomaine(ADomaine)) {
    const TypeAlternance& a = *FXiAlternance->Contenu(x);
    if (a.ChoixFrequence == TypeChoixFrequencePlace{TypeFrequencePlace::H} && EstDuCalendrier(x, ANumeroCalendrier))
      return a.Numerateur;
  }
  return 0;
}

uint32_t TRequetesAlternance::NumerateurAlternanceAnnuelleDeFrequence(TypeFrequencePlace AFrequence) const {
  for (uint32_t x : AlternancesDuDomaine(DomaineComplet)) {
    const TypeAlternance& a = *FXiAlternance->Contenu(x);
    if (a.ChoixFrequence == TypeChoixFrequencePlace{AFrequence}) return a.Numerateur;
  }
  return 0;
}

}  // namespace kvo
