#include "data/objects/RequetesSessionsConseil.h"

#include <algorithm>

#include "core/objects/MethodesCalendrier.h"
#include "core/objects/MethodesDomaine.h"

namespace kvo {

namespace {
bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}
}  // namespace

bool TRequetesSessionsConseil::ReglePasSessionSousMultipleDePasKvORespectee(uint32_t ANbrePlacesParSequence) const {
  const uint32_t s = FParametresGrille->FPlacesParSequence;
  return s != 0 && ANbrePlacesParSequence >= s && ANbrePlacesParSequence % s == 0;
}

int32_t TRequetesSessionsConseil::PlaceSession(int32_t APlaceRelativeAKvO, int32_t APlacesParSequenceSession,
                                               int32_t AOffsetSequences) const {
  const int64_t s = FParametresGrille->FPlacesParSequence;
  // a grid without places per sequence has no session place to give
  if (s == 0) return 0;
  const int64_t p = APlaceRelativeAKvO, n = APlacesParSequenceSession, k = AOffsetSequences;
  if (APlacesParSequenceSession >= 0 && ReglePasSessionSousMultipleDePasKvORespectee(uint32_t(n)))
    return int32_t((n / s) * (p - k * s));
  return int32_t(n * (p / s - k));
}

TDateTime TRequetesSessionsConseil::DateDuConseil(const TypeSessionConseil& ASession, const TypeCours& ACours) const {
  const uint32_t jour = ASession.DureeParJour == 0 ? 0 : ACours.Place / ASession.DureeParJour;
  return FParametresGrille->DatePlusXJoursOuvres(jour, ASession.DateDebut);
}

void TRequetesSessionsConseil::AjouterConseilHorsPlageSansVerrou(TypeInfosModificationDatesSession& AInfos,
                                                                 uint32_t ANumeroConseil) const {
  AInfos.ConseilsADepositionner->AjouterElement(ANumeroConseil);
}

void TRequetesSessionsConseil::AjouterConseilHorsPlage(TypeInfosModificationDatesSession& AInfos,
                                                       uint32_t ANumeroConseil, const TypeCours& ACours) const {
  if (EstCoursImpose(ACours)) AInfos.ConseilsVerrouilles->AjouterElement(ANumeroConseil);
  else AInfos.ConseilsADepositionner->AjouterElement(ANumeroConseil);
}

void TRequetesSessionsConseil::RepartirLesSessionsSurModificationPlageDates(TypeInfosModificationDatesSession& AInfos,
                                                                            uint32_t ANoSession,
                                                                            bool ASansVerificationVerrouillage) const {
  if (!AInfos.ConseilsADepositionner) AInfos.ConseilsADepositionner.reset(Create<TArrayOfNumero>(0, 100));
  if (!AInfos.ConseilsVerrouilles) AInfos.ConseilsVerrouilles.reset(Create<TArrayOfNumero>(0, 100));
  AInfos.ConseilsADepositionner->Vider();
  AInfos.ConseilsVerrouilles->Vider();
  const TypeSessionConseil session = FXiSessionConseil->Get(ANoSession);
  for (uint32_t conseil : FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANoSession)) {
    const TypeCours cours = FXiCours->Get(FXiConseilDeClasse->Get(conseil).NumeroCours);
    if (!EstPlace(cours)) continue;
    const TDateTime date = DateDuConseil(session, cours);
    if (date >= AInfos.Debut && date <= AInfos.Fin) continue;
    if (ASansVerificationVerrouillage) AjouterConseilHorsPlageSansVerrou(AInfos, conseil);
    else AjouterConseilHorsPlage(AInfos, conseil, cours);
  }
}

TypeDomaine TRequetesSessionsConseil::DomaineDeSession(uint32_t ANumeroSession) const {
  const TypeSessionConseil s = FXiSessionConseil->Get(ANumeroSession);
  return TMethodesDomaine::CreerDepuisDates(s.DateDebut, s.DateFin, FParametresAnnee->FDateDebutPremiereSemaine);
}

bool TRequetesSessionsConseil::TraductionEnPlaceDansJourConseil(uint32_t ANumeroSession, uint32_t& APlaceDansJour,
                                                                uint32_t& ADuree) const {
  const TypeSessionConseil* s = FXiSessionConseil->Contenu(ANumeroSession);
  if (!s) return false;
  const uint64_t o = s->PlaceRelativeAKvO, pas = FParametresGrille->FPlacesParSequence;
  uint64_t p = APlaceDansJour, d = ADuree;
  if (p < o) {
    if (p + d <= o) {
      ADuree = 0;
      return false;
    }
    d -= o - p;
    p = 0;
  } else {
    p -= o;
  }
  if (pas == 0) {  // no grid: nothing of the day can be translated
    ADuree = 0;
    return false;
  }
  p = p * s->PlacesParSequence / pas;
  d = (d * s->PlacesParSequence + pas - 1) / pas;
  APlaceDansJour = uint32_t(std::min<uint64_t>(p, UINT32_MAX));
  if (p >= s->DureeParJour) {
    ADuree = 0;
    return false;
  }
  ADuree = uint32_t(std::min<uint64_t>(d, s->DureeParJour - p));
  return true;
}

TypeTableauPlacesEtDurees TRequetesSessionsConseil::TableauPlaceEtDureeKvoDansSession(
    uint32_t ANumeroSession, const TypePlaceEtDuree& APlaceEtDureeKvo) const {
  TypeTableauPlacesEtDurees r;
  const TypeSessionConseil* s = FXiSessionConseil->Contenu(ANumeroSession);
  const uint32_t placesParJour = FParametresGrille->FPlacesParJour;
  if (!s || placesParJour == 0) return r;
  uint32_t p = APlaceEtDureeKvo.Place % placesParJour, d = APlaceEtDureeKvo.Duree;
  if (!TraductionEnPlaceDansJourConseil(ANumeroSession, p, d)) return r;
  const int32_t a = int32_t(FParametresGrille->DateEnJourHebdo(s->DateDebut));
  const int32_t c = int32_t(FRequetesPlaces->PlaceKVOEnJourHebdo(APlaceEtDureeKvo.Place));
  TDateTime date = s->DateDebut + double(c - a);
  if (date < s->DateDebut) date += 7;
  const TDateTime premiere = FParametresAnnee->FDateDebutPremiereSemaine;
  for (; date <= s->DateFin; date += 7) {
    const int semaine = TMethodesCalendrier::NumeroSemaine(date, premiere, false);
    if (semaine > kDerniereSemaine) break;  // no later date can be in a week set
    if (!APlaceEtDureeKvo.Domaine.Contient(semaine)) continue;
    const uint32_t u = FParametresGrille->NombreJoursOuvres(s->DateDebut, date);
    if (u == 0) continue;  // a closed day holds no session place
    TypePlaceEtDuree e = APlaceEtDureeKvo;
    e.Place = (u - 1) * s->DureeParJour + p;
    e.Duree = d;
    e.Domaine = TypeDomaine{semaine};
    r.push_back(e);
  }
  return r;
}

bool TRequetesSessionsConseil::LeCoursNumeroEstGenantPotentielPourLaSession(
    uint32_t ANumeroCours, uint32_t ANumeroSession, TypeTableauPlacesEtDurees& APlacesEtDureesDansSession) const {
  APlacesEtDureesDansSession.clear();
  APlacesEtDureesDansSession =
      TableauPlaceEtDureeKvoDansSession(ANumeroSession, FXiCours->PlaceVraieEtDuree(ANumeroCours));
  if (APlacesEtDureesDansSession.empty()) return false;
  // the resources of the session's councils, read once
  std::vector<TypeEnsemblesRessources> ressourcesConseils;
  for (uint32_t conseil : FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSession)) {
    const TypeConseilDeClasse* c = FXiConseilDeClasse->Contenu(conseil);
    if (!c) continue;
    ressourcesConseils.push_back(
        FXiRelationCoursRessource->MappingRessourcesDeCoursNumero(c->NumeroCours, DomaineComplet, false, false));
  }
  for (const TypePlaceEtDuree& e : APlacesEtDureesDansSession)
    for (const TypeEnsemblesRessources& ressources : ressourcesConseils)
      for (TypeGenreRessource g : ToutesLesValeurs<TypeGenreRessource>{})
        for (uint32_t n : ressources[g])
          if (FRequetesRessource->ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(g, n, ANumeroCours, e.Domaine,
                                                                                     false, true, true))
            return true;
  return false;
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnulationSurSessionConseilCoursNumero(uint32_t ANumeroCours) const {
  TypeDomaine r;
  for (uint32_t genant : FXiCoursGenantSession->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeCoursGenantSession* g = FXiCoursGenantSession->Contenu(genant);
    if (!g || g->Priorite != TypePrioriteCoursGenant::pcgAnnule) continue;
    TypeTableauPlacesEtDurees occurrences;
    if (!LeCoursNumeroEstGenantPotentielPourLaSession(ANumeroCours, g->NumeroSession, occurrences)) continue;
    for (const TypePlaceEtDuree& e : occurrences) r += e.Domaine;
  }
  return r;
}

}  // namespace kvo
