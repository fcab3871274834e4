// The pupil queries of an import: matching 3,000 described pupils against a
// base of 3,000 with every rule (one iteration is the whole import), and
// the teachers of 1,000 pupils of 30 classes with their parts (one
// iteration is the 1,000 pupils).
#include <benchmark/benchmark.h>

#include "data/objects/BaseXiKVO.h"

using namespace kvo;

namespace {

const char* const cNoms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "RICHARD", "PETIT", "DURAND",
                             "LEROY", "MOREAU", "SIMON", "LAURENT", "LEFÈBVRE", "MICHEL", "GARCIA", "DAVID",
                             "BERTRAND", "ROUX", "VINCENT", "FOURNIER", "MOREL", "GIRARD", "ANDRÉ", "MERCIER",
                             "DUPONT", "LAMBERT", "BONNET", "FRANÇOIS", "MARTINEZ", "LEGRAND"};
const char* const cPrenoms[] = {"Jean", "Marie", "Léa", "Hugo", "Chloé", "Lucas", "Emma", "Louis", "Inès", "Jules",
                                "Manon", "Gabriel", "Zoé", "Arthur", "Camille", "Noé", "Élise", "Paul", "Anaïs",
                                "Théo"};
constexpr uint32_t cNombreNoms = sizeof(cNoms) / sizeof(cNoms[0]);
constexpr uint32_t cNombrePrenoms = sizeof(cPrenoms) / sizeof(cPrenoms[0]);

template <class Xi, class T>
uint32_t Creer(Xi* ATable, T AArticle) {
  AArticle.Ident = ATable->GetIdentValide();
  return ATable->CreerArticle(AArticle);
}

// Pupil i: a surname and a numbered suffix, a first name, a birth date.
TypeEleve Decrire(uint32_t I) {
  TypeEleve e{};
  e.Nom = QStringLiteral("%1 %2").arg(QString::fromUtf8(cNoms[I % cNombreNoms])).arg(I / cNombreNoms % 40);
  e.Prenom = QString::fromUtf8(cPrenoms[I / 7 % cNombrePrenoms]);
  e.InfoNaissance.Date = EncodeDate(2010, 1, 1) + double(I % 700);
  e.NumeroDansEtablissement = QString::number(100000 + I);
  return e;
}

// 3,000 pupils; the import describes 2,000 of them with their names in
// lower case or their first names changed, and 1,000 strangers.
void BM_TrouverEleveCompatible(benchmark::State& AEtat) {
  Owned<TBaseXiKVO> b(Create<TBaseXiKVO>(0u));
  for (uint32_t i = 0; i < 3000; ++i) {
    TypeEleve e = b->FEleve->NouvelArticle();
    const TypeEleve d = Decrire(i);
    e.Nom = d.Nom;
    e.Prenom = d.Prenom;
    e.InfoNaissance.Date = d.InfoNaissance.Date;
    e.NumeroDansEtablissement = d.NumeroDansEtablissement;
    Creer(b->FEleve, e);
  }
  std::vector<TypeEleve> import;
  for (uint32_t i = 0; i < 3000; ++i) {
    TypeEleve e = Decrire(i < 2000 ? i * 3 / 2 : 10000 + i);
    e.NumeroDansEtablissement = QString();
    if (i % 2) e.Nom = QString(e.Nom).toLower();
    if (i % 5 == 0) e.Prenom = QString(e.Prenom) + QStringLiteral(" Anne");
    import.push_back(e);
  }
  const TypeRecherchesEleveCompatible regles{
      TypeRechercheEleveCompatible::RechercheEleveCompatibleComplet,
      TypeRechercheEleveCompatible::RechercheEleveCompatiblePremierPrenom,
      TypeRechercheEleveCompatible::RechercheEleveCompatibleAvecDateVide,
      TypeRechercheEleveCompatible::RechercheEleveCompatible3PrenomsAvecDateVide,
      TypeRechercheEleveCompatible::RechercheEleveCompatibleAvecPrenomVide,
      TypeRechercheEleveCompatible::RechercheEleveCompatibleSansLaDate,
      TypeRechercheEleveCompatible::RechercheEleveCompatible3PrenomsSansLaDate,
      TypeRechercheEleveCompatible::RechercheEleveCompatibleParNumeroNational,
      TypeRechercheEleveCompatible::RechercheEleveCompatibleParNumeroDansEtabEt2Champs};
  TRequetesEleves* r = b->FRequetesEleves;
  uint32_t trouves = 0;
  for (auto _ : AEtat) {
    trouves = 0;
    for (const TypeEleve& e : import) trouves += r->TrouverEleveCompatible(e, regles, false) != 0;
    benchmark::DoNotOptimize(trouves);
  }
  AEtat.counters["trouves"] = trouves;
}
BENCHMARK(BM_TrouverEleveCompatible)->Unit(benchmark::kMillisecond);

// 30 classes of 34 pupils, each class with two parts (half the pupils
// each) and a group of its two parts; per class 20 courses of the class,
// 6 of each part and 2 of the group, each with a teacher of 60.
void BM_EnsembleProfesseursDeEleveNumero(benchmark::State& AEtat) {
  Owned<TBaseXiKVO> b(Create<TBaseXiKVO>(0u));
  std::vector<uint32_t> profs;
  for (uint32_t i = 0; i < 60; ++i) {
    TypeProfesseur p = b->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("P%1").arg(i);
    profs.push_back(Creer(b->FProfesseur, p));
  }
  uint32_t numeroCours = 0;
  const auto cours = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeCours c = b->FCours->NouvelArticle();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.DomaineCours = DomaineComplet;
    c.DomainePotentiel = DomaineComplet;
    const uint32_t n = Creer(b->FCours, c);
    for (auto [genre, ressource] : {std::pair{AGenre, ARessource},
                                    std::pair{TypeGenreRessource::Professeur, profs[numeroCours++ % profs.size()]}}) {
      TypeRelationCoursRessource r = b->FRelationCoursRessource->NouvelArticle();
      r.NumeroCours = n;
      r.GenreRessource = genre;
      r.NumeroRessource = ressource;
      Creer(b->FRelationCoursRessource, r);
    }
  };
  const auto membre = [&](uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve r = b->FRelationRessourceEleve->NouvelArticle();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    Creer(b->FRelationRessourceEleve, r);
  };
  std::vector<uint32_t> eleves;
  for (uint32_t k = 0; k < 30; ++k) {
    TypeClasse classe = b->FClasse->NouvelArticle();
    classe.Nom = QStringLiteral("C%1").arg(k);
    const uint32_t c = Creer(b->FClasse, classe);
    uint32_t parties[2];
    for (uint32_t p = 0; p < 2; ++p) {
      TypePartieDeClasse partie = b->FPartieDeClasse->NouvelArticle();
      partie.Nom = QStringLiteral("C%1 g%2").arg(k).arg(p);
      partie.NumeroClasse = c;
      parties[p] = Creer(b->FPartieDeClasse, partie);
    }
    TypeGroupe groupe = b->FGroupe->NouvelArticle();
    groupe.Nom = QStringLiteral("G%1").arg(k);
    const uint32_t g = Creer(b->FGroupe, groupe);
    for (uint32_t p : parties) {
      TypeRelationGroupeComposante r = b->FRelationGroupeComposante->NouvelArticle();
      r.NumeroGroupe = g;
      r.GenreComposante = TypeGenreRessource::PartieDivision;
      r.NumeroComposante = p;
      Creer(b->FRelationGroupeComposante, r);
    }
    for (uint32_t i = 0; i < 20; ++i) cours(TypeGenreRessource::Classe, c);
    for (uint32_t p : parties)
      for (uint32_t i = 0; i < 6; ++i) cours(TypeGenreRessource::PartieDivision, p);
    for (uint32_t i = 0; i < 2; ++i) cours(TypeGenreRessource::Groupe, g);
    for (uint32_t i = 0; i < 34; ++i) {
      TypeEleve e = b->FEleve->NouvelArticle();
      e.Nom = QStringLiteral("E%1 %2").arg(k).arg(i);
      const uint32_t n = Creer(b->FEleve, e);
      membre(n, TypeGenreRessource::Classe, c);
      membre(n, TypeGenreRessource::PartieDivision, parties[i % 2]);
      eleves.push_back(n);
    }
  }
  eleves.resize(1000);
  TRequetesEleves* r = b->FRequetesEleves;
  std::size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t e : eleves) total += std::size_t(r->EnsembleProfesseursDeEleveNumero(e, DomaineComplet).Count());
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["professeurs"] = double(total);
}
BENCHMARK(BM_EnsembleProfesseursDeEleveNumero)->Unit(benchmark::kMillisecond);

}  // namespace
