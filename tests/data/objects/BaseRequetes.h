#pragma once
// A timetable database object in memory for the query tests: articles made
// directly in its tables, a grid week from Monday of 10 one-hour places a
// day, and a school year whose week 1 starts on Monday 31 August 2026.
#include <gtest/gtest.h>

#include "core/rtl/Assertions.h"
#include "data/objects/BaseXiKVO.h"

namespace kvotest {

class TBaseRequetes : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  // AJours open from Monday; 10 places a day, the afternoon from place 6.
  void Grille(const kvo::TypeJoursOuvres& AJours, uint32_t APlaces = 10) {
    kvo::TParametresGrille* g = B->FParametresGrille;
    g->InitialiserPremierJourSemaine(2);
    g->InitialiserSequencesParJour(APlaces);
    g->InitialiserPlacesParSequence(1);
    g->InitialiserDureeSequence(kvo::TypeDuree(1.0 / 24));
    g->InitialiserJoursOuvres(AJours);
    g->MettreAJourLesChampsCalcules();
    kvo::TypeDemiPension dp = g->FDemiPension;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    g->InitialiserDemiPension(dp);
    g->MettreAJourLesChampsCalcules();
  }
  // The first and last days; the weeks follow from the grid.
  void Annee(kvo::TDateTime APremiere, kvo::TDateTime ADerniere) {
    kvo::TParametresAnnee* a = B->FParametresAnnee;
    a->FPremiereDate = APremiere;
    a->FDerniereDate = ADerniere;
    a->CalculerSemainesAnneeScolaire();
  }
  uint32_t Ferie(kvo::TDateTime ADate) {
    kvo::TypeJourFerie f = B->FJourFerie->NouvelArticle();
    f.DateDebut = ADate;
    f.DateFin = ADate;
    return Creer(B->FJourFerie, f);
  }
  // Monday to Friday open, 36 weeks from Monday 31 August 2026.
  void SetUp() override {
    Grille(kvo::TypeJoursOuvres{true, true, true, true, true, false, false});
    Annee(D0, D0 + 7 * 36 - 1);
  }

  const kvo::TDateTime D0 = kvo::EncodeDate(2026, 8, 31);
  kvo::Owned<kvo::TBaseXiKVO> B{kvo::Create<kvo::TBaseXiKVO>(0u)};
};

// Counts the debug assertions while it lives.
struct TAssertionsComptees {
  TAssertionsComptees() : FPrecedent(kvo::AssertErrorProc) {
    Nombre() = 0;
    kvo::AssertErrorProc = [](const QString&, const QString&, int32_t, const void*) { ++Nombre(); };
  }
  ~TAssertionsComptees() { kvo::AssertErrorProc = FPrecedent; }
  static int& Nombre() {
    static int n = 0;
    return n;
  }
  kvo::TAssertErrorProc FPrecedent;
};

}  // namespace kvotest
