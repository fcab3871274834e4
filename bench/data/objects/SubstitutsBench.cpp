// The substitution screens classify every substitute of a week against its
// initial course: a week of 500 substitute courses over a base of 2,000
// ordinary courses of a teacher, a class and a room each.
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"

using namespace kvo;

namespace {

using G = TypeGenreRessource;

// Monday to Friday, 10 one-place sequences a day, 36 weeks from Monday 31
// August 2026. In week 5, every fourth ordinary course has a substitute:
// the same course, moved, with another teacher, in another room, or (one in
// ten) without initial course.
struct TBaseSubstituts {
  static constexpr uint32_t cCours = 2000, cSubstituts = 500, cSemaine = 5;

  TBaseSubstituts() {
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
    std::vector<uint32_t> profs, classes, salles;
    for (uint32_t i = 0; i < 100; ++i) {
      TypeProfesseur p = B->FProfesseur->NouvelArticle();
      p.Ident = B->FProfesseur->GetIdentValide();
      p.Nom = QStringLiteral("P%1").arg(i);
      profs.push_back(B->FProfesseur->CreerArticle(p));
      TypeClasse k = B->FClasse->NouvelArticle();
      k.Ident = B->FClasse->GetIdentValide();
      k.Nom = QStringLiteral("C%1").arg(i);
      classes.push_back(B->FClasse->CreerArticle(k));
      TypeSalle s = B->FSalle->NouvelArticle();
      s.Ident = B->FSalle->GetIdentValide();
      s.Nom = QStringLiteral("S%1").arg(i);
      salles.push_back(B->FSalle->CreerArticle(s));
    }
    const auto cours = [&](TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ADomaine, uint32_t AProf,
                           uint32_t AClasse, uint32_t ASalle) {
      TypeCours c = B->FCours->NouvelArticle();
      c.Ident = B->FCours->GetIdentValide();
      c.StatutCours = AStatut;
      c.Etat = TypeEtatCours::Pose;
      c.Duree = 2;
      c.Place = APlace;
      c.DomaineCours = ADomaine;
      c.DomainePotentiel = ADomaine;
      const uint32_t n = B->FCours->CreerArticle(c);
      for (auto [g, r] : {std::pair{G::Professeur, AProf}, std::pair{G::Classe, AClasse}, std::pair{G::Salle, ASalle}}) {
        TypeRelationCoursRessource rel = B->FRelationCoursRessource->NouvelArticle();
        rel.Ident = B->FRelationCoursRessource->GetIdentValide();
        rel.NumeroCours = n;
        rel.GenreRessource = g;
        rel.NumeroRessource = r;
        (void)B->FRelationCoursRessource->CreerArticle(rel);
      }
      return n;
    };
    std::vector<uint32_t> normaux;
    for (uint32_t i = 0; i < cCours; ++i)
      normaux.push_back(cours(TypeStatutCours::EnseignementNormal, (i * 2) % 48, DomaineComplet, profs[i % 100],
                              classes[(i / 7) % 100], salles[i % 100]));
    for (uint32_t i = 0; i < cSubstituts; ++i) {
      const uint32_t initial = normaux[i * 4];
      const TypeCours& c = *B->FCours->Contenu(initial);
      const uint32_t k = i * 4;
      const uint32_t place = i % 4 == 1 ? (c.Place + 10) % 48 : c.Place;
      const uint32_t prof = profs[(k + (i % 4 == 2 ? 1 : 0)) % 100];
      const uint32_t salle = salles[(k + (i % 4 == 3 ? 1 : 0)) % 100];
      const uint32_t s = cours(TypeStatutCours::EnseignementRemplacement, place, TypeDomaine{int(cSemaine)}, prof,
                               classes[(k / 7) % 100], salle);
      Substituts.push_back(s);
      if (i % 10 == 9) continue;  // an orphan
      TypeRelationCoursSubstitut l{};
      l.Ident = B->FRelationCoursSubstitut->GetIdentValide();
      l.NumeroCoursNormal = initial;
      l.NumeroCoursSubstitut = s;
      l.Domaine = TypeDomaine{int(cSemaine)};
      (void)B->FRelationCoursSubstitut->CreerArticle(l);
    }
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  std::vector<uint32_t> Substituts;
};

TBaseSubstituts& Base() {
  static TBaseSubstituts b;
  return b;
}

void BM_ClasserLesSubstitutsDUneSemaine(benchmark::State& AEtat) {
  TBaseSubstituts& b = Base();
  const TypeDomaine semaine{int(TBaseSubstituts::cSemaine)};
  for (auto _ : AEtat) {
    uint32_t classes[9] = {};
    for (uint32_t s : b.Substituts)
      ++classes[uint8_t(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(
          b.B->FRequetesSubstituts->ComparerSubstitutEtCoursInitial(s, semaine)))];
    benchmark::DoNotOptimize(classes);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(b.Substituts.size()));
}
BENCHMARK(BM_ClasserLesSubstitutsDUneSemaine)->Unit(benchmark::kMillisecond);

// The substitutes left once the maintained ones are filtered out, asked for
// every ordinary course of the week (each substitute is classified).
void BM_SubstitutsNonMaintenusDeLaSemaine(benchmark::State& AEtat) {
  TBaseSubstituts& b = Base();
  const TypeDomaine semaine{int(TBaseSubstituts::cSemaine)};
  const TCardinalDynArray normaux = b.B->FCours->NumerosArticlesDeStatut(TypeStatutCours::EnseignementNormal);
  for (auto _ : AEtat) {
    std::size_t n = 0;
    for (uint32_t c : normaux)
      n += b.B->FRequetesSubstituts
               ->NumerosSubstitutsPourCoursNumeroSurDomaine(c, semaine,
                                                            {TypeFiltreCoursSubstituts::fcsIgnorerMaintenus})
               .size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SubstitutsNonMaintenusDeLaSemaine)->Unit(benchmark::kMillisecond);

}  // namespace
