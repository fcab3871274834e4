#pragma once
// The query-test base with what the council and substitute queries read:
// teachers, classes, rooms, subjects, courses with their resources, council
// sessions and councils. The grid week has 10 places a day from Monday and
// one place per sequence; week 1 starts on Monday 31 August 2026.
#include "tests/data/objects/BaseRequetes.h"

namespace kvotest {

class TBaseCours : public TBaseRequetes {
 protected:
  using G = kvo::TypeGenreRessource;
  using E = kvo::TypeEtatCours;
  using S = kvo::TypeStatutCours;

  uint32_t Prof(const char* ANom) {
    kvo::TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    return Creer(B->FProfesseur, p);
  }
  uint32_t Classe(const char* ANom, uint32_t AProfPrincipal = 0) {
    kvo::TypeClasse c = B->FClasse->NouvelArticle();
    c.Nom = QString::fromUtf8(ANom);
    c.NumeroProfPrincipal = AProfPrincipal;
    return Creer(B->FClasse, c);
  }
  uint32_t Salle(const char* ANom) {
    kvo::TypeSalle s = B->FSalle->NouvelArticle();
    s.Nom = QString::fromUtf8(ANom);
    return Creer(B->FSalle, s);
  }
  uint32_t Groupe(const char* ANom) {
    kvo::TypeGroupe g = B->FGroupe->NouvelArticle();
    g.Nom = QString::fromUtf8(ANom);
    return Creer(B->FGroupe, g);
  }
  uint32_t Matiere(const char* ACode) {
    kvo::TypeMatiere m = B->FMatiere->NouvelArticle();
    m.Code = QString::fromUtf8(ACode);
    m.Libelle = m.Code;
    return Creer(B->FMatiere, m);
  }
  // A timetable place (open day x 10 + slot); every week unless given.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, S AStatut = S::EnseignementNormal, E AEtat = E::Pose,
                 kvo::TypeDomaine ADomaine = kvo::DomaineComplet, uint32_t AMatiere = 0) {
    kvo::TypeCours c = B->FCours->NouvelArticle();
    c.Place = APlace;
    c.Duree = ADuree;
    c.StatutCours = AStatut;
    c.Etat = AEtat;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.DansDomaine = true;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    return Creer(B->FCours, c);
  }
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire = true,
                    kvo::TypeDomaine ADomaine = kvo::DomaineComplet) {
    kvo::TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    r.RessourceObligatoire = AObligatoire;
    return Creer(B->FRelationCoursRessource, r);
  }
  // The session's day starts at timetable place APlaceRelative and holds
  // ADureeParJour session places, APlacesParSequence per timetable place.
  uint32_t Session(kvo::TDateTime ADebut, kvo::TDateTime AFin, uint32_t APlaceRelative = 4,
                   uint32_t APlacesParSequence = 1, uint32_t ADureeParJour = 6) {
    kvo::TypeSessionConseil s{};
    s.Libelle = QStringLiteral("S%1").arg(B->FSessionConseil->NombreArticles() + 1);
    s.DateDebut = ADebut;
    s.DateFin = AFin;
    s.PlaceRelativeAKvO = APlaceRelative;
    s.PlacesParSequence = APlacesParSequence;
    s.DureeParJour = ADureeParJour;
    return Creer(B->FSessionConseil, s);
  }
  // The council of a council course placed at session place APlace.
  uint32_t Conseil(uint32_t ASession, uint32_t APlace, E AEtat = E::Pose, bool AExtrait = true,
                   uint32_t* ACours = nullptr) {
    const uint32_t cours = Cours(APlace, 1, S::ConseilDeClasse, AEtat);
    kvo::TypeConseilDeClasse c{};
    c.NumeroSession = ASession;
    c.NumeroCours = cours;
    c.EstExtrait = AExtrait;
    if (ACours) *ACours = cours;
    return Creer(B->FConseilDeClasse, c);
  }
  uint32_t CoursDuConseil(uint32_t AConseil) { return B->FConseilDeClasse->Get(AConseil).NumeroCours; }

  // Wednesday 2 September 2026 to Monday 14 September (weeks 1 to 3).
  const kvo::TDateTime Mercredi = D0 + 2;
  const kvo::TDateTime LundiSuivant = D0 + 14;
};

}  // namespace kvotest
