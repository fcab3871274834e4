// The teachers: 5,000 guarded creations (19 references checked each), the
// name lookup that ignores accents.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "tests/data/shared/BaseXiTavFixture.h"

using namespace kvo;

namespace {

struct TProfesseurs {
  TProfesseurs() {
    TypeStatut s = Statuts->NouvelArticle();
    s.Ident = Statuts->GetIdentValide();
    s.Libelle = QStringLiteral("Titulaire");
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
    Verifier(Statuts->CreerCS(s));
    TypeMatiere m = Matieres->NouvelArticle();
    m.Ident = Matieres->GetIdentValide();
    Matieres->SetNumeroArticleVide(Verifier(Matieres->CreerCS(m)));
    TypeAutorisationProfesseur p = Profils->NouvelArticle();
    p.Ident = Profils->GetIdentValide();
    p.Libelle = QStringLiteral("Profil 1");
    p.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    Verifier(Profils->CreerCS(p));
    TypeAuthentifiant a = Authentifiants->NouvelArticle();
    a.Ident = Authentifiants->GetIdentValide();
    Authentifiant = Verifier(Authentifiants->CreerCS(a));
    auto* contraintes = Base->Table<TXiContraintesProfesseur>();
    TypeContraintesProfesseur c = contraintes->NouvelArticle();
    c.Ident = contraintes->GetIdentValide();
    Contraintes = Verifier(contraintes->CreerCS(c));
  }
  static uint32_t Verifier(uint32_t ANumero) {
    if (!ANumero) std::abort();
    return ANumero;
  }
  TypeProfesseur Article(uint32_t ARang) {
    TypeProfesseur p = Profs->NouvelArticle();
    p.Ident = Profs->GetIdentValide();
    p.Nom = QStringLiteral("Lefèvre %1").arg(ARang);
    p.Prenom = QStringLiteral("Hélène");
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantOstrel = Authentifiant;
    p.NumeroContraintes = Contraintes;
    return p;
  }

  Owned<kvotest::TBaseXiTavPartagee> Base{Create<kvotest::TBaseXiTavPartagee>()};
  TXiProfesseur* Profs = Base->Table<TXiProfesseur>();
  TXiAutorisationProfesseur* Profils = Base->Table<TXiAutorisationProfesseur>();
  TXiStatut* Statuts = Base->Table<TXiStatut>();
  TXiMatiere* Matieres = Base->Table<TXiMatiere>();
  TXiAuthentifiant* Authentifiants = Base->Table<TXiAuthentifiant>();
  uint32_t Authentifiant = 0, Contraintes = 0;
};

void BM_ProfesseursCreerCS5000(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto* t = new TProfesseurs;
    std::vector<TypeProfesseur> articles;
    for (uint32_t i = 0; i < 5000; ++i) articles.push_back(t->Article(i));
    AEtat.ResumeTiming();
    for (TypeProfesseur& p : articles) TProfesseurs::Verifier(t->Profs->CreerCS(p));
    AEtat.PauseTiming();
    delete t;
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 5000);
}
BENCHMARK(BM_ProfesseursCreerCS5000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Typed without accents, among 5,000 teachers.
void BM_ProfesseursRechercheSansAccents(benchmark::State& AEtat) {
  TProfesseurs t;
  for (uint32_t i = 0; i < 5000; ++i) TProfesseurs::Verifier(t.Profs->CreerCS(t.Article(i)));
  uint32_t i = 0, trouves = 0;
  for (auto _ : AEtat) {
    trouves += t.Profs->TrouverNumeroDeNomEtPrenom(QStringLiteral("LEFEVRE %1").arg(i), QStringLiteral("helene"),
                                                   true) != 0;
    i = (i + 37) % 5000;
  }
  if (trouves != AEtat.iterations()) std::abort();
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ProfesseursRechercheSansAccents);

}  // namespace
