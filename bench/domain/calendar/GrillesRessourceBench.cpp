// The annual grids and totals of resources on a base of 3,000 courses: the
// annual timetables of 120 teachers and 40 rooms built and folded into weeks
// A and B, and the occupancy refresh of every resource.
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/WinDispo.h"
#include "domain/calendar/WinDomaine.h"
#include "domain/calendar/WinMAJRessource.h"
#include "domain/calendar/WinTauxOccupation.h"

using namespace kvo;

namespace {

// Monday to Friday open, 10 one-hour places a day; 36 weeks from Monday 31
// August 2026, odd weeks A and even weeks B; 120 teachers, 40 classes and 40
// rooms, each teacher with three availability records; 3,000 courses of one
// teacher, class and room each, one or two places long, on various weeks.
struct TBaseGrilles {
  TBaseGrilles() {
    TypeParametresGrilleNouvelleBase n;
    n.SequencesParJour = 10;
    n.PlacesParSequence = 1;
    n.DureeSequence = TypeDuree(1.0 / 24);
    n.PremierJourSemaine = 2;
    for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < 5;
    B->FParametresGrille->InitialiserParametresGrille(n);
    B->FParametresAnnee->FPremiereDate = EncodeDate(2026, 8, 31);
    B->FParametresAnnee->FDerniereDate = EncodeDate(2026, 8, 31) + 7 * 36 - 1;
    B->FParametresAnnee->CalculerSemainesAnneeScolaire();
    TypeDomainesFrequences f = B->FParametresAnnee->FDomainesFrequences;
    f[TypeFrequencePlace::QZ1] = f[TypeFrequencePlace::QZ2] = TypeDomaine();
    for (int s = 1; s <= 36; ++s) (s % 2 ? f[TypeFrequencePlace::QZ1] : f[TypeFrequencePlace::QZ2]).Inclure(s);
    f[TypeFrequencePlace::H] = TypeDomaine().InclureIntervalle(1, 36);
    B->FParametresAnnee->FDomainesFrequences = f;
    for (uint32_t i = 0; i < 120; ++i) {
      TypeProfesseur p = B->FProfesseur->NouvelArticle();
      p.Ident = B->FProfesseur->GetIdentValide();
      p.Nom = QStringLiteral("P%1").arg(i);
      Profs.push_back(B->FProfesseur->CreerArticle(p));
      for (uint32_t k = 0; k < 3; ++k) {
        TypeDisponibilite d = B->FDisponibilite->NouvelArticle();
        d.Ident = B->FDisponibilite->GetIdentValide();
        d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
        d.NumeroArticle = Profs.back();
        d.GenreDisponibilite = TypeGenreDisponibilite(k);
        d.PlaceDebut = (i + k * 17) % 45;
        d.PlaceFin = d.PlaceDebut + 3;
        d.DomaineDisponibilite = TypeDomaine().InclureIntervalle(1 + k, 36);
        (void)B->FDisponibilite->CreerArticle(d);
      }
    }
    for (uint32_t i = 0; i < 40; ++i) {
      TypeClasse k = B->FClasse->NouvelArticle();
      k.Ident = B->FClasse->GetIdentValide();
      k.Nom = QStringLiteral("C%1").arg(i);
      Classes.push_back(B->FClasse->CreerArticle(k));
      TypeSalle s = B->FSalle->NouvelArticle();
      s.Ident = B->FSalle->GetIdentValide();
      s.Nom = QStringLiteral("S%1").arg(i);
      s.NombreDOccurences = 1;
      Salles.push_back(B->FSalle->CreerArticle(s));
    }
    for (uint32_t i = 0; i < 3000; ++i) {
      TypeCours c = B->FCours->NouvelArticle();
      c.Ident = B->FCours->GetIdentValide();
      c.Duree = 1 + i % 2;
      c.Place = (i * 7) % 49;
      c.Etat = TypeEtatCours::Pose;
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Periode = i % 3 ? TypeGenrePeriode::SemaineAB : TypeGenrePeriode::SemaineA;
      c.DomainePotentiel = TypeDomaine().InclureIntervalle(1 + i % 12, 36);
      c.DomaineCours = c.DomainePotentiel;
      const uint32_t n = B->FCours->CreerArticle(c);
      const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
        r.Ident = B->FRelationCoursRessource->GetIdentValide();
        r.NumeroCours = n;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = c.DomaineCours;
        (void)B->FRelationCoursRessource->CreerArticle(r);
      };
      relation(TypeGenreRessource::Professeur, Profs[i % 120]);
      relation(TypeGenreRessource::Classe, Classes[(i / 3) % 40]);
      relation(TypeGenreRessource::Salle, Salles[i % 40]);
    }
    EtatDomaine().Reinitialiser();
  }
  ~TBaseGrilles() {
    LibererOccupationsDeLaBase(B.get());
    ViderMarquesAActualiser();
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  std::vector<uint32_t> Profs, Classes, Salles;
};

// Every teacher's and room's annual timetable, built then folded.
void BM_KvOAnnuelProfesseursEtSalles(benchmark::State& AEtat) {
  TBaseGrilles base;
  const TypeDomaine annee = TypeDomaine().InclureIntervalle(1, 36);
  TypeKVORessource grilles;
  for (auto _ : AEtat) {
    const auto construire = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
      Owned<TKvOAnnuelRessource> k(Create<TKvOAnnuelRessource>(base.B.get(), false));
      k->AjouterRessourceNumeroDuGenre(AGenre, ANumero, 0, false, 0, annee, false);
      k->ConvertirEnKvORessource(grilles, annee);
      benchmark::DoNotOptimize(grilles[0].data());
    };
    for (uint32_t p : base.Profs) construire(TypeGenreRessource::Professeur, p);
    for (uint32_t s : base.Salles) construire(TypeGenreRessource::Salle, s);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 160);
}
BENCHMARK(BM_KvOAnnuelProfesseursEtSalles)->Unit(benchmark::kMillisecond);

// Every resource marked, then refreshed.
void BM_ActualiserOccupationToutesRessources(benchmark::State& AEtat) {
  TBaseGrilles base;
  for (auto _ : AEtat) {
    MarquerToutesRessourcesAActualiser(base.B.get());
    for (uint32_t p : base.Profs) ActualiserRessourceSiMarquee(base.B.get(), TypeGenreRessource::Professeur, p);
    for (uint32_t c : base.Classes) ActualiserRessourceSiMarquee(base.B.get(), TypeGenreRessource::Classe, c);
    for (uint32_t s : base.Salles) ActualiserRessourceSiMarquee(base.B.get(), TypeGenreRessource::Salle, s);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * 200);
}
BENCHMARK(BM_ActualiserOccupationToutesRessources)->Unit(benchmark::kMillisecond);

}  // namespace
