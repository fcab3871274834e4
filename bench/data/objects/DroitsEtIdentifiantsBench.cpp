// The rights object's questions, a used-login test among 5,000 guardians'
// credentials (each comparison deciphers both logins), and the search of a
// free national identifier when 99,999 of the 100,000 plain values are held.
#include <benchmark/benchmark.h>

#include "app/users/CryptageLoginMotDePasse.h"
#include "data/objects/BaseXiKVO.h"
#include "data/objects/DroitDeKVO.h"

using namespace kvo;

namespace {

void BM_DroitsQuestions(benchmark::State& AState) {
  IPtr<TDroitDeKVO> objet(Create<TDroitDeKVO>());
  IDroitDeKVO* droit = objet.get();
  TypeDroitsFonctionnelsKVO d;
  DroitsParDefautDuGenre(d, TypeGenreAutorisation::GA_Modif);
  droit->AffecterDroits(TypeStatutConnection::AutoriseModif, d, TypeLoginCrypte{}, 7, {3, 5, 9});
  uint64_t oui = 0;
  for (auto _ : AState) {
    for (int q = 0; q < 93; ++q) {
      const auto quoi = static_cast<TypeDroitQuoi>(q);
      oui += droit->PeutModifier(quoi);
      oui += droit->PeutVoirProfesseur(quoi, 5);
    }
    benchmark::DoNotOptimize(oui);
  }
  AState.SetItemsProcessed(int64_t(AState.iterations()) * 93 * 2);
}
BENCHMARK(BM_DroitsQuestions);

// The program's cipher, for the benchmarks that encode logins.
struct TChiffrement {
  TChiffrement() : FAncien(DefinirChiffrementIdentifiants(ChiffrementIdentifiantsProgramme())) {}
  ~TChiffrement() { DefinirChiffrementIdentifiants(FAncien); }
  const TChiffrementIdentifiants* FAncien;
};

void BM_LoginDejaUtiliseParmi5000(benchmark::State& AState) {
  TChiffrement chiffrement;
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  for (uint32_t i = 0; i < 5000; ++i) {
    TypeAuthentifiant a = base->FAuthentifiant->NouvelArticle();
    a.Ident = base->FAuthentifiant->GetIdentValide();
    EncoderLoginCrypte(a.Login, QStringLiteral("LOGIN%1").arg(i * 7919 % 5000));
    a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
    a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Tavrin;
    const uint32_t n = base->FAuthentifiant->CreerArticle(a);
    TypeResponsable r = base->FResponsable->NouvelArticle();
    r.Ident = base->FResponsable->GetIdentValide();
    r.Nom = QStringLiteral("R%1").arg(i);
    r.NumeroAuthentifiant = n;
    (void)base->FResponsable->CreerArticle(r);
  }
  TypeLoginCrypte present, absent;
  EncoderLoginCrypte(present, QStringLiteral("login2500"));
  EncoderLoginCrypte(absent, QStringLiteral("login9999"));
  TRequetesAuthentifiant* requetes = base->FRequetesAuthentifiant;
  uint32_t trouve = 0;
  bool utilise = false;
  for (auto _ : AState) {
    utilise = requetes->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
        TypeGenreAuthentifiant::GAut_Tavrin, present, 0, trouve);
    utilise ^= requetes->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
        TypeGenreAuthentifiant::GAut_Tavrin, absent, 0, trouve);
    benchmark::DoNotOptimize(utilise);
  }
  AState.SetItemsProcessed(int64_t(AState.iterations()) * 2);
}
BENCHMARK(BM_LoginDejaUtiliseParmi5000)->Unit(benchmark::kMicrosecond);

void BM_IdentifiantLibrePireCas(benchmark::State& AState) {
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  for (uint32_t v = 0; v < 100000; ++v) {
    if (v == 31337) continue;
    TypeResponsable r = base->FResponsable->NouvelArticle();
    r.Ident = base->FResponsable->GetIdentValide();
    r.Nom = QStringLiteral("R%1").arg(v);
    r.IdentSconet = v % 3 ? v : v + 100000;
    (void)base->FResponsable->CreerArticle(r);
  }
  TypeResponsable moi = base->FResponsable->NouvelArticle();
  moi.Ident = 300000;
  moi.Nom = QStringLiteral("Moi");
  const uint32_t numero = base->FResponsable->CreerArticle(moi);
  TRequetesSconet* requetes = base->FRequetesSconet;
  requetes->InitialiserGenerateur(1);
  bool donne = false;
  for (auto _ : AState) {
    const uint32_t v = requetes->DeterminerIdentSconetDisponiblePourLeResponsable(numero, donne);
    if (v != 31337) AState.SkipWithError("the only free value was not found");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_IdentifiantLibrePireCas)->Unit(benchmark::kMillisecond);

}  // namespace
