#include "data/objects/RequetesConseils.h"

#include <algorithm>

#include "core/rtl/DateTime.h"

namespace kvo {

namespace {
using G = TypeGenreRessource;

bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}
// Two place ranges meet when neither ends before the other starts.
bool PlagesSeRencontrent(uint32_t APlace1, uint32_t ADuree1, uint32_t APlace2, uint32_t ADuree2) {
  const int64_t fin1 = int64_t(APlace1) + ADuree1 - 1, fin2 = int64_t(APlace2) + ADuree2 - 1;
  return !(fin1 < int64_t(APlace2) || fin2 < int64_t(APlace1));
}
ListeCardinal EnListe(const TCardinalDynArray& ANumeros) {
  ListeCardinal l;
  for (uint32_t n : ANumeros) l.Add(n);
  return l;
}
TCardinalDynArray TrieSansDoublons(TCardinalDynArray ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}
}  // namespace

// --- councils of a resource, a president, a summoned participant

void TRequetesConseils::ConseilsEtRelationsDeRessourceDansSession(uint32_t ANumeroRessource,
                                                                  TypeGenreRessource AGenreRessource,
                                                                  bool ASltObligatoires, uint32_t ANumeroSession,
                                                                  TCardinalDynArray& AConseils,
                                                                  TCardinalDynArray& ARelations) const {
  AConseils.clear();
  ARelations.clear();
  for (uint32_t relation :
       FXiRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroRessource, AGenreRessource)) {
    const TypeRelationCoursRessource r = FXiRelationCoursRessource->Get(relation);
    if (ASltObligatoires && !r.RessourceObligatoire) continue;
    if (FXiCours->Get(r.NumeroCours).StatutCours != TypeStatutCours::ConseilDeClasse) continue;
    const uint32_t conseil = FXiConseilDeClasse->NumeroArticleDeCoursNumero(r.NumeroCours);
    const TypeConseilDeClasse* c = FXiConseilDeClasse->Contenu(conseil);
    if (!c || c->NumeroSession != ANumeroSession) continue;
    AConseils.push_back(conseil);
    ARelations.push_back(relation);
  }
}

TCardinalDynArray TRequetesConseils::GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
  TCardinalDynArray conseils, relations;
  ConseilsEtRelationsDeRessourceDansSession(ANumeroRessource, AGenreRessource, false, ANumeroSession, conseils,
                                            relations);
  return relations;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    bool ASltObligatoires) const {
  TCardinalDynArray conseils, relations;
  ConseilsEtRelationsDeRessourceDansSession(ANumeroRessource, AGenreRessource, ASltObligatoires, ANumeroSession,
                                            conseils, relations);
  return conseils;
}

ListeCardinal TRequetesConseils::GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    bool ASltObligatoires) const {
  return EnListe(GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(ANumeroSession, AGenreRessource,
                                                                                ANumeroRessource, ASltObligatoires));
}

TCardinalDynArray TRequetesConseils::ConseilsDePresident(uint32_t ANumeroSession, uint32_t ANumeroPresident) const {
  TCardinalDynArray r;
  for (uint32_t cours : FXiCours->NumerosArticlesDePresidentNumero(ANumeroPresident)) {
    if (FXiCours->Get(cours).StatutCours != TypeStatutCours::ConseilDeClasse) continue;
    const uint32_t conseil = FXiConseilDeClasse->NumeroArticleDeCoursNumero(cours);
    const TypeConseilDeClasse* c = FXiConseilDeClasse->Contenu(conseil);
    if (c && c->NumeroSession == ANumeroSession) r.push_back(conseil);
  }
  return r;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDePresidentNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, uint32_t ANumeroPresident) const {
  return ConseilsDePresident(ANumeroSession, ANumeroPresident);
}

ListeCardinal TRequetesConseils::GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                     uint32_t ANumeroPresident) const {
  return EnListe(ConseilsDePresident(ANumeroSession, ANumeroPresident));
}

TCardinalDynArray TRequetesConseils::ConseilsDeConvoque(uint32_t ANumeroSession,
                                                        TypeGenreParticipantConseil AGenreConvoque,
                                                        uint32_t ANumeroConvoque, bool ASltObligatoires) const {
  TCardinalDynArray r;
  for (uint32_t convocation : FXiConvocationConseil->NumerosArticlesDeConvoqueNumeroEtGenre(ANumeroConvoque,
                                                                                           AGenreConvoque)) {
    const TypeConvocationConseil c = FXiConvocationConseil->Get(convocation);
    if (ASltObligatoires && !c.EstObligatoire) continue;
    if (FXiConseilDeClasse->Get(c.NumeroConseil).NumeroSession == ANumeroSession) r.push_back(c.NumeroConseil);
  }
  return r;
}

TCardinalDynArray TRequetesConseils::GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) const {
  return ConseilsDeConvoque(ANumeroSession, AGenreConvoque, ANumeroConvoque, ASltObligatoires);
}

ListeCardinal TRequetesConseils::GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
    uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool ASltObligatoires) const {
  return EnListe(ConseilsDeConvoque(ANumeroSession, AGenreConvoque, ANumeroConvoque, ASltObligatoires));
}

// --- councils to come

TCardinalDynArray TRequetesConseils::NumerosConseilsDeClasseDeClasseNumero(uint32_t ANumeroClasse) const {
  TCardinalDynArray r;
  for (uint32_t cours : FXiRelationCoursRessource->NumerosCoursDeRessource(
           G::Classe, ANumeroClasse, {TypeStatutCours::ConseilDeClasse}, DomaineComplet, {}, false)) {
    const uint32_t conseil = FXiConseilDeClasse->NumeroArticleDeCoursNumero(cours);
    if (FXiConseilDeClasse->Existe(conseil)) r.push_back(conseil);
  }
  return TrieSansDoublons(std::move(r));
}

TDateTime TRequetesConseils::DateHeureDebutConseil(uint32_t ANumeroConseil) const {
  const TypeConseilDeClasse* conseil = FXiConseilDeClasse->Contenu(ANumeroConseil);
  if (!conseil) return TDateTime(0);
  const TypeCours* cours = FXiCours->Contenu(conseil->NumeroCours);
  const TypeSessionConseil* session = FXiSessionConseil->Contenu(conseil->NumeroSession);
  // a session day without places places no council
  if (!cours || !session || !EstPlace(*cours) || session->DureeParJour == 0) return TDateTime(0);
  const TDateTime jour =
      FParametresGrille->DatePlusXJoursOuvres(cours->Place / session->DureeParJour, session->DateDebut);
  return jour + FXiHoraireSession->HoraireDeSessionPlaceEtPosition(
                    conseil->NumeroSession, cours->Place % session->DureeParJour, TypePositionPlage::H_Debut);
}

bool TRequetesConseils::ConseilEstPasse(uint32_t ANumeroConseil) const {
  const TypeConseilDeClasse* conseil = FXiConseilDeClasse->Contenu(ANumeroConseil);
  const TypeSessionConseil* session = conseil ? FXiSessionConseil->Contenu(conseil->NumeroSession) : nullptr;
  if (!session) return true;
  if (Date() >= session->DateFin) return true;
  const TDateTime debut = DateHeureDebutConseil(ANumeroConseil);
  return debut > TDateTime(0) && Now() > debut;
}

TCardinalDynArray TRequetesConseils::NumerosConseilsDeClasseAVenirDeClasseNumero(uint32_t ANumeroClasse) const {
  TCardinalDynArray r = NumerosConseilsDeClasseDeClasseNumero(ANumeroClasse);
  std::erase_if(r, [this](uint32_t c) { return ConseilEstPasse(c); });
  return r;
}

TCardinalDynArray TRequetesConseils::NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
    TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque) const {
  TCardinalDynArray r;
  const TDateTime maintenant = Now();
  // the sessions by end date, read first: the summons are read after the walk
  TCardinalDynArray sessions;
  for (TypeIter<TypeSessionConseil> it = FXiSessionConseil->FIndexParDateFin->FromStart(); it.Suivant();)
    if (!(it.FArticle.Contenu().DateFin < maintenant)) sessions.push_back(it.Numero());
  for (uint32_t session : sessions) {
    const TCardinalDynArray c =
        FXiConvocationConseil->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(session, ANumeroConvoque,
                                                                                 AGenreConvoque);
    r.insert(r.end(), c.begin(), c.end());
  }
  return TrieSansDoublons(std::move(r));
}

// --- resources taken by councils

bool TRequetesConseils::UnConseilPlaceRencontre(const TCardinalDynArray& AConseils,
                                                const TypePlaceEtDuree& AOccurrence) const {
  for (uint32_t conseil : AConseils) {
    const TypeCours cours = FXiCours->Get(FXiConseilDeClasse->Get(conseil).NumeroCours);
    if (EstPlace(cours) && PlagesSeRencontrent(cours.Place, cours.Duree, AOccurrence.Place, AOccurrence.Duree))
      return true;
  }
  return false;
}

bool TRequetesConseils::RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(
    uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    const TypePlaceEtDuree& APlaceEtDuree, bool ASltObligatoires) const {
  const TypeTableauPlacesEtDurees occurrences =
      FRequetesSessionsConseil->TableauPlaceEtDureeKvoDansSession(ANumeroSession, APlaceEtDuree);
  if (occurrences.empty()) return false;
  TCardinalDynArray conseils, relations;
  ConseilsEtRelationsDeRessourceDansSession(ANumeroRessource, AGenreRessource, ASltObligatoires, ANumeroSession,
                                            conseils, relations);
  for (const TypePlaceEtDuree& o : occurrences)
    if (UnConseilPlaceRencontre(conseils, o)) return true;
  return false;
}

bool TRequetesConseils::RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(TypeGenreRessource AGenreRessource,
                                                                         uint32_t ANumeroRessource,
                                                                         const TypePlaceEtDuree& APlaceEtDuree,
                                                                         bool ASltObligatoires) const {
  for (uint32_t session : ListeSessionsCandidatesSurPlaceEtDuree(APlaceEtDuree))
    if (RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(session, AGenreRessource, ANumeroRessource,
                                                                   APlaceEtDuree, ASltObligatoires))
      return true;
  return false;
}

bool TRequetesConseils::UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(uint32_t ANumeroCours,
                                                                                  uint32_t ANumeroSession) const {
  const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
  if (!cours || cours->StatutCours == TypeStatutCours::ConseilDeClasse) return false;
  const TypeDomaine domaineSession = FRequetesSessionsConseil->DomaineDeSession(ANumeroSession);
  const TypePlaceEtDuree place = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  for (uint32_t relation : FXiRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ANumeroCours, domaineSession)) {
    const TypeRelationCoursRessource r = FXiRelationCoursRessource->Get(relation);
    if (r.GenreRessource != G::Professeur && r.GenreRessource != G::Salle) continue;
    TypePlaceEtDuree p = place;
    p.Domaine = cours->DomaineCours * r.DomaineRelation;
    if (RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(ANumeroSession, r.GenreRessource,
                                                                   r.NumeroRessource, p, true))
      return true;
  }
  return false;
}

TypeDomaine TRequetesConseils::DomaineAnnulationSurConseilDeClasseCoursNumero(uint32_t ANumeroCours,
                                                                             const TypeDomaine& ADomaineFiltre) const {
  TypeDomaine r;
  const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
  const uint32_t placesParJour = FParametresGrille->FPlacesParJour;
  if (!cours || cours->StatutCours == TypeStatutCours::ConseilDeClasse || placesParJour == 0) return r;
  const TypePlaceEtDuree place = FXiCours->PlaceVraieEtDuree(ANumeroCours);
  const uint64_t finDansJour = uint64_t(place.Place % placesParJour) + place.Duree;
  for (uint32_t session : *FXiSessionConseil) {
    const TypeDomaine d = FRequetesSessionsConseil->DomaineDeSession(session) * place.Domaine * ADomaineFiltre;
    if (d.EstVide() || FXiSessionConseil->Get(session).PlaceRelativeAKvO >= finDansJour) continue;
    for (uint32_t relation : FXiRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ANumeroCours, d)) {
      const TypeRelationCoursRessource rel = FXiRelationCoursRessource->Get(relation);
      if (rel.GenreRessource != G::Professeur && rel.GenreRessource != G::Salle) continue;
      TypePlaceEtDuree p = place;
      p.Domaine = d * rel.DomaineRelation;
      const TypeTableauPlacesEtDurees occurrences =
          FRequetesSessionsConseil->TableauPlaceEtDureeKvoDansSession(session, p);
      if (occurrences.empty()) continue;
      TCardinalDynArray conseils, relations;
      ConseilsEtRelationsDeRessourceDansSession(rel.NumeroRessource, rel.GenreRessource, true, session, conseils,
                                                relations);
      for (const TypePlaceEtDuree& o : occurrences)
        if (UnConseilPlaceRencontre(conseils, o)) r += o.Domaine;
    }
  }
  return r;
}

// --- council courses to place

TCardinalDynArray TRequetesConseils::NumerosCoursConseilsAPlacerPourSession(uint32_t ANumeroSession,
                                                                           bool AUniquementExtraits) const {
  TCardinalDynArray r;
  TypeCours masque{};
  masque.StatutCours = TypeStatutCours::ConseilDeClasse;
  masque.DansDomaine = true;
  for (TypeIter<TypeCours> it = FXiCours->FIndexParStatutExtraitEtatEtParente->InitSearch(masque, 2);
       it.Suivant();) {
    const TypeCours& c = it.FArticle.Contenu();
    if (c.StatutCours != TypeStatutCours::ConseilDeClasse || !c.DansDomaine) break;
    if (c.Etat != TypeEtatCours::EnEchec && c.Etat != TypeEtatCours::APoser) continue;
    const TypeConseilDeClasse* conseil =
        FXiConseilDeClasse->Contenu(FXiConseilDeClasse->NumeroArticleDeCoursNumero(it.Numero()));
    if (!conseil || conseil->NumeroSession != ANumeroSession) continue;
    if (AUniquementExtraits && !conseil->EstExtrait) continue;
    r.push_back(it.Numero());
  }
  return r;
}

ListeCardinal TRequetesConseils::ListeDesEchecsDeConseilPourSession(uint32_t ANumeroSession) const {
  ListeCardinal r;
  for (uint32_t conseil : FXiConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSession)) {
    const uint32_t cours = FXiConseilDeClasse->Get(conseil).NumeroCours;
    if (FXiCours->Get(cours).Etat == TypeEtatCours::EnEchec) r.Add(cours);
  }
  return r;
}

// --- main teachers and candidate sessions

bool TRequetesConseils::LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(uint32_t ANoProfesseur,
                                                                           uint32_t ANoCours) const {
  for (uint32_t classe : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANoCours, G::Classe,
                                                                                   DomaineComplet))
    if (FXiClasse->LeProfNumeroEstProfPrincipalDeClasse(ANoProfesseur, classe)) return true;
  return false;
}

bool TRequetesConseils::LeProfNumeroEstProfPrincipalDuConseilNumero(uint32_t ANoProfesseur,
                                                                    uint32_t ANoConseil) const {
  const TypeConseilDeClasse* conseil = FXiConseilDeClasse->Contenu(ANoConseil);
  if (!conseil || !FXiCours->Existe(conseil->NumeroCours)) return false;
  return LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(ANoProfesseur, conseil->NumeroCours);
}

TCardinalDynArray TRequetesConseils::ListeSessionsCandidatesSurPlaceEtDuree(const TypePlaceEtDuree& APlaceEtDuree) const {
  TCardinalDynArray r;
  const uint32_t placesParJour = FParametresGrille->FPlacesParJour;
  if (placesParJour == 0) return r;
  const uint64_t finDansJour = uint64_t(APlaceEtDuree.Place % placesParJour) + APlaceEtDuree.Duree;
  for (uint32_t session : *FXiSessionConseil) {
    if ((FRequetesSessionsConseil->DomaineDeSession(session) * APlaceEtDuree.Domaine).EstVide()) continue;
    if (FXiSessionConseil->Get(session).PlaceRelativeAKvO < finDansJour) r.push_back(session);
  }
  return r;
}

}  // namespace kvo
