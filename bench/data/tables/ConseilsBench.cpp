// The council tables of a large school: 3 sessions of 300 councils, 20
// convocations a council among 300 teachers and 1,500 pupils, 6,000 council
// unavailabilities and 12,000 participant unavailabilities. The lookups the
// council placement makes for each council and participant.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "data/tables/TableKVO_ConvocationConseil.h"
#include "data/tables/TableKVO_IndisponibiliteConseil.h"
#include "data/tables/TableKVO_IndisponibiliteParticipantConseil.h"

using namespace kvo;

namespace {

uint32_t Verifier(uint32_t ANumero) {
  if (!ANumero) std::abort();
  return ANumero;
}

using PC = TypeGenreParticipantConseil;
constexpr uint32_t cSessions = 3, cConseilsParSession = 300, cConvocationsParConseil = 20, cProfs = 300,
                   cEleves = 1500, cIndisposConseil = 6000, cIndisposParticipant = 12000, cPlaces = 40;

// Loaded unguarded, as a stored base loads them; the tables the lookups do
// not read are left out.
struct TConseils {
  TConseils() {
    std::mt19937 alea(3);
    for (uint32_t s = 1; s <= cSessions; ++s)
      for (uint32_t i = 0; i < cConseilsParSession; ++i) {
        TypeConseilDeClasse c = Conseils->NouvelArticle();
        c.Ident = Conseils->GetIdentValide();
        c.NumeroSession = s;
        c.NumeroCours = Conseils->NombreArticles() + 1;
        c.EstExtrait = alea() % 4 != 0;
        const uint32_t conseil = Verifier(Conseils->CreerArticle(c));
        for (uint32_t k = 0; k < cConvocationsParConseil; ++k) {
          TypeConvocationConseil v{};
          v.Ident = Convocations->GetIdentValide();
          v.NumeroConseil = conseil;
          const bool prof = k < cConvocationsParConseil - 4;
          v.GenreConvoque = prof ? PC::pcProfesseur : PC::pcEleve;
          // distinct participants within a council
          v.NumeroConvoque = prof ? 1 + (conseil * 7 + k * 13) % cProfs : 1 + (conseil * 5 + k) % cEleves;
          Verifier(Convocations->CreerArticle(v));
        }
      }
    for (uint32_t i = 0; i < cIndisposConseil; ++i) {
      TypeIndisponibiliteConseil d{};
      d.Ident = IndisposConseil->GetIdentValide();
      d.NumeroConseil = 1 + alea() % (cSessions * cConseilsParSession);
      d.PlaceDebut = alea() % cPlaces;
      d.PlaceFin = d.PlaceDebut + alea() % 3;
      Verifier(IndisposConseil->CreerArticle(d));
    }
    for (uint32_t i = 0; i < cIndisposParticipant; ++i) {
      TypeIndisponibiliteParticipantConseil d{};
      d.Ident = IndisposParticipant->GetIdentValide();
      d.NumeroSession = 1 + alea() % cSessions;
      d.GenreParticipant = alea() % 3 ? PC::pcProfesseur : PC::pcEleve;
      d.NumeroParticipant = 1 + alea() % (d.GenreParticipant == PC::pcProfesseur ? cProfs : cEleves);
      d.PlaceDebut = alea() % cPlaces;
      d.PlaceFin = d.PlaceDebut + alea() % 4;
      Verifier(IndisposParticipant->CreerArticle(d));
    }
  }
  Owned<TXiConseilDeClasse> Conseils{TXiConseilDeClasse::CreerTableIndexee(nullptr, nullptr)};
  Owned<TXiConvocationConseil> Convocations{
      TXiConvocationConseil::CreerTableIndexee(nullptr, Conseils.get(), nullptr, nullptr)};
  Owned<TXiIndisponibiliteConseil> IndisposConseil{TXiIndisponibiliteConseil::CreerTableIndexee(Conseils.get())};
  Owned<TXiIndisponibiliteParticipantConseil> IndisposParticipant{
      TXiIndisponibiliteParticipantConseil::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)};
};

TConseils& Conseils() {
  static TConseils m;
  return m;
}

// A teacher's convocations to the councils of one session (about 16 of 48).
void BM_Conseils_ConvocationsDUnProfesseurDansUneSession(benchmark::State& AState) {
  TConseils& m = Conseils();
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(
        m.Convocations->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(1 + prof % cSessions, prof, PC::pcProfesseur));
  }
}
BENCHMARK(BM_Conseils_ConvocationsDUnProfesseurDansUneSession)->Unit(benchmark::kMicrosecond);

// Whether a council may be held at a place: every council at every place.
void BM_Conseils_IndisponibiliteALaPlace(benchmark::State& AState) {
  TConseils& m = Conseils();
  uint32_t n = 0;
  for (auto _ : AState) {
    for (uint32_t conseil = 1; conseil <= cSessions * cConseilsParSession; ++conseil)
      for (uint32_t place = 0; place < cPlaces; ++place)
        n += m.IndisposConseil->ConseilNumeroAUneIndisponibiliteALaPlace(conseil, place);
  }
  benchmark::DoNotOptimize(n);
  AState.SetItemsProcessed(int64_t(AState.iterations()) * cSessions * cConseilsParSession * cPlaces);
}
BENCHMARK(BM_Conseils_IndisponibiliteALaPlace)->Unit(benchmark::kMillisecond);

// A participant's unavailabilities in one session.
void BM_Conseils_IndisponibilitesDUnParticipantPourSession(benchmark::State& AState) {
  TConseils& m = Conseils();
  uint32_t prof = 0;
  for (auto _ : AState) {
    prof = prof % cProfs + 1;
    benchmark::DoNotOptimize(m.IndisposParticipant->NumerosArticlesDeParticipantNumeroEtGenrePourSession(
        prof, PC::pcProfesseur, 1 + prof % cSessions));
  }
}
BENCHMARK(BM_Conseils_IndisponibilitesDUnParticipantPourSession)->Unit(benchmark::kMicrosecond);

// The council unavailabilities of a session: a scan of the 6,000.
void BM_Conseils_IndisponibilitesDUneSession(benchmark::State& AState) {
  TConseils& m = Conseils();
  for (auto _ : AState) benchmark::DoNotOptimize(m.IndisposConseil->NumerosArticlesDeSessionConseilNumero(2));
}
BENCHMARK(BM_Conseils_IndisponibilitesDUneSession)->Unit(benchmark::kMicrosecond);

}  // namespace
