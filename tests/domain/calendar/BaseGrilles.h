#pragma once
// The course query base (Monday to Friday, 10 one-hour places a day, 36
// weeks from Monday 31 August 2026) with fortnights: odd weeks are week A,
// even weeks week B. Availabilities and the module state of the occupancy
// are made and reset here.
#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinDomaine.h"
#include "domain/calendar/WinMAJRessource.h"
#include "domain/calendar/WinTauxOccupation.h"
#include "tests/data/objects/BaseCours.h"

namespace kvotest {

class TBaseGrilles : public TBaseCours {
 protected:
  using GD = kvo::TypeGenreDisponibilite;
  using GA = kvo::TypeGenreArticleDispo;

  void SetUp() override {
    TBaseCours::SetUp();
    kvo::TypeDomainesFrequences f = B->FParametresAnnee->FDomainesFrequences;
    f[kvo::TypeFrequencePlace::H] = kvo::TypeDomaine().InclureIntervalle(1, 36);
    f[kvo::TypeFrequencePlace::QZ1] = kvo::TypeDomaine();
    f[kvo::TypeFrequencePlace::QZ2] = kvo::TypeDomaine();
    for (int s = 1; s <= 36; ++s) (s % 2 ? f[kvo::TypeFrequencePlace::QZ1] : f[kvo::TypeFrequencePlace::QZ2]).Inclure(s);
    B->FParametresAnnee->FDomainesFrequences = f;
    kvo::ViderMarquesAActualiser();
    kvo::EtatDomaine().Reinitialiser();
  }
  void TearDown() override {
    kvo::LibererOccupationsDeLaBase(B.get());
    kvo::ViderMarquesAActualiser();
    kvo::EtatDomaine().Reinitialiser();
  }
  uint32_t Dispo(GA AGenreArticle, uint32_t AArticle, GD AGenre, uint32_t ADebut, uint32_t AFin,
                 kvo::TypeDomaine ADomaine = kvo::TypeDomaine().InclureIntervalle(1, 36)) {
    kvo::TypeDisponibilite d = B->FDisponibilite->NouvelArticle();
    d.GenreArticle = AGenreArticle;
    d.NumeroArticle = AArticle;
    d.GenreDisponibilite = AGenre;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    d.DomaineDisponibilite = ADomaine;
    return Creer(B->FDisponibilite, d);
  }
  static kvo::TypeDomaine Semaines(int a, int b) { return kvo::TypeDomaine().InclureIntervalle(a, b); }
  static kvo::TypeDomaine Annee() { return Semaines(1, 36); }
};

}  // namespace kvotest
