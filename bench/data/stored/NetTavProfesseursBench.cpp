// The stored teachers: reading 5,000 teachers of the current layout with
// their nineteen references resolved, and 5,000 teachers of the 1324-byte
// layout of version 15 files, each making its constraints, contact record,
// three credentials (through the test service) and finding its inspector.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/users/CryptageLoginMotDePasse.h"
#include "data/stored/shared/NetTableTav_Professeur.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesProfesseurTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

constexpr int32_t cNombre = 5000;
constexpr int32_t cLigneProfesseur = 101;

// The program's cipher while a benchmark encodes logins.
struct TChiffrement {
  TChiffrement() : FAncien(DefinirChiffrementIdentifiants(ChiffrementIdentifiantsProgramme())) {}
  ~TChiffrement() { DefinirChiffrementIdentifiants(FAncien); }
  const TChiffrementIdentifiants* FAncien;
};

template <class Xi, class F>
uint32_t Creer(Xi* ATable, uint32_t AIdent, F AModifier) {
  typename Xi::TTypeArticle a = ATable->NouvelArticle();
  a.Ident = AIdent;
  AModifier(a);
  return ATable->CreerArticle(a);
}

// What every teacher names: one article of each referenced table (idents 11
// to 29), the first profile, and the inspector of the old records.
void RemplirReferences(TBaseXiTav* B) {
  auto rien = [](auto&) {};
  (void)Creer(B->FInspecteurPedagogique, 11, [](TypeInspecteurPedagogique& i) {
    i.Nom = QStringLiteral("DUPONT");
    i.Prenom = QStringLiteral("Jean");
  });
  (void)Creer(B->FCivilite, 12, [](TypeCivilite& c) { c.Nom = QStringLiteral("Mme"); });
  (void)Creer(B->FDiscipline, 13, [](TypeDiscipline& d) { d.Nom = QStringLiteral("L0100"); });
  (void)Creer(B->FStatut, 14, rien);
  (void)Creer(B->FEtablissement, 15, rien);
  (void)Creer(B->FMatiere, 16, [](TypeMatiere& m) { m.Code = QStringLiteral("MATHS"); });
  (void)Creer(B->FAutorisationProfesseur, 17, [](TypeAutorisationProfesseur& a) {
    a.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
  });
  (void)Creer(B->FGrade, 24, rien);
  (void)Creer(B->FModaliteAffectation, 25, rien);
  (void)Creer(B->FModaliteService, 26, rien);
  (void)Creer(B->FFonctionProf, 27, rien);
  (void)Creer(B->FNatureSupport, 28, rien);
  (void)Creer(B->FDiscipline, 29, [](TypeDiscipline& d) { d.Nom = QStringLiteral("L1300"); });
}

// The per-teacher articles of a current base: constraints, contact record
// and four credentials, idents from 1000 by teacher.
void RemplirArticlesParProfesseur(TBaseXiTav* B) {
  for (int32_t i = 1; i <= cNombre; ++i) {
    const uint32_t base = 1000 + 10 * uint32_t(i);
    (void)Creer(B->FContraintesProfesseur, base, [](auto&) {});
    (void)Creer(B->FCoordonnees, base + 1, [](auto&) {});
    for (uint32_t g = 0; g < 4; ++g)
      (void)Creer(B->FAuthentifiant, base + 2 + g, [&](TypeAuthentifiant& a) {
        a.GenreAuthentifiant = EnumTraits<TypeGenreAuthentifiant>::DepuisOrd(g);
        EncoderLoginCrypte(a.Login, QStringLiteral("LOGIN%1").arg(i));
      });
  }
}

QByteArray ProfesseursCourants() {
  TBaseTavFichier b(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
  TBaseXiTav* x = b.FBaseXi.get();
  RemplirReferences(x);
  RemplirArticlesParProfesseur(x);
  for (int32_t i = 1; i <= cNombre; ++i) {
    const uint32_t base = 1000 + 10 * uint32_t(i);
    TypeProfesseur p = x->FProfesseur->NouvelArticle();
    p.Ident = uint32_t(i);
    p.Nom = QStringLiteral("Professeur %1").arg(i);
    p.Prenom = QString::fromUtf8("Hélène");
    p.Commentaire = QStringLiteral("Commentaire du professeur %1").arg(i);
    p.NumeroInspecteur = x->FInspecteurPedagogique->IdentEnNumero(11);
    p.NumeroCivilite = x->FCivilite->IdentEnNumero(12);
    p.NumeroDiscipline = x->FDiscipline->IdentEnNumero(13);
    p.NumeroStatut = x->FStatut->IdentEnNumero(14);
    p.NumeroEtablissementVS = x->FEtablissement->IdentEnNumero(15);
    p.NumeroMatierePref = x->FMatiere->IdentEnNumero(16);
    p.NumeroAutorisation = x->FAutorisationProfesseur->IdentEnNumero(17);
    p.NumeroContraintes = x->FContraintesProfesseur->IdentEnNumero(base);
    p.NumeroCoordonnees = x->FCoordonnees->IdentEnNumero(base + 1);
    p.NumeroAuthentifiant = x->FAuthentifiant->IdentEnNumero(base + 2);
    p.NumeroAuthentifiantENT = x->FAuthentifiant->IdentEnNumero(base + 3);
    p.NumeroAuthentifiantOstrel = x->FAuthentifiant->IdentEnNumero(base + 4);
    p.NumeroAuthentifiantCAS = x->FAuthentifiant->IdentEnNumero(base + 5);
    p.NumeroGrade = x->FGrade->IdentEnNumero(24);
    p.NumeroModaliteAffectation = x->FModaliteAffectation->IdentEnNumero(25);
    p.NumeroModaliteService = x->FModaliteService->IdentEnNumero(26);
    p.NumeroFonctionProf = x->FFonctionProf->IdentEnNumero(27);
    p.NumeroNatureSupport = x->FNatureSupport->IdentEnNumero(28);
    p.NumeroDisciplineRecrut = x->FDiscipline->IdentEnNumero(29);
    (void)x->FProfesseur->CreerArticle(p);
  }
  return TBaseTavFichier::Ecrire(b.NetXi(cLigneProfesseur));
}

// 5,000 records of the 1324-byte layout, each with its e-mail and the
// inspector "DUPONT Jean".
QByteArray ProfesseursKVOAvant1600() {
  QByteArray f = EnteteTable(cNombre, cNombre);
  for (int32_t i = 1; i <= cNombre; ++i) {
    QByteArray a = u32(uint32_t(i)) + large(30, QStringLiteral("Professeur %1").arg(i)) +
                   large(16, QString::fromUtf8("Hélène")) + zeros(12 + 82) +
                   large(60, QStringLiteral("prof%1@ecole.fr").arg(i)) + u32(1) + u32(12) + u32(13) + zeros(22 + 1 + 24) +
                   u32(6) + u32(4) + u32(3) + zeros(8) + u32(5) + u32(4) + u32(1) + u32(2) + u32(14) + zeros(1 + 4 + 8) +
                   zeros(62 + 122) + u32(0) + zeros(8 + 512 + 28 + 16) + large(60, "DUPONT Jean") + u32(16) + u8(1) +
                   u32(1) + u32(2) + u32(3) + u32(4) + u8(3);
    f += a;
  }
  return f;
}

void BM_NetTav_LireProfesseurs(benchmark::State& AEtat) {
  TChiffrement chiffrement;
  static const QByteArray fichier = ProfesseursCourants();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseTavFichier>(TypeProduitVarnholt::PVH_KVO, Version(16, 0, 3, 0));
    RemplirReferences(b->FBaseXi.get());
    RemplirArticlesParProfesseur(b->FBaseXi.get());
    TNetXi* net = b->NetXi(cLigneProfesseur);
    AEtat.ResumeTiming();
    TBaseTavFichier::Lire(net, fichier);
    AEtat.PauseTiming();
    if (b->FBaseXi->FProfesseur->NombreArticles() != uint32_t(cNombre)) AEtat.SkipWithError("articles manquants");
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

void BM_NetTav_LireProfesseursKVOAvant1600(benchmark::State& AEtat) {
  TChiffrement chiffrement;
  static const QByteArray fichier = ProfesseursKVOAvant1600();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseTavFichier>(TypeProduitVarnholt::PVH_KVO, Version(15, 0, 50, 0));
    RemplirReferences(b->FBaseXi.get());
    (void)EnregistrerServiceTest<TServiceAuthentifiantTest>(b->Proxies(), b->FBaseXi->FAuthentifiant);
    TNetXi* net = b->NetXi(cLigneProfesseur);
    AEtat.ResumeTiming();
    try {
      TBaseTavFichier::Lire(net, fichier, true);
    } catch (const Exception& e) {
      AEtat.SkipWithError(e.Message().toStdString().c_str());
    }
    AEtat.PauseTiming();
    if (b->FBaseXi->FProfesseur->NombreArticles() != uint32_t(cNombre) ||
        b->FBaseXi->FAuthentifiant->NombreArticles() != uint32_t(3 * cNombre))
      AEtat.SkipWithError("articles manquants");
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cNombre);
}

}  // namespace

BENCHMARK(BM_NetTav_LireProfesseurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetTav_LireProfesseursKVOAvant1600)->Unit(benchmark::kMillisecond);
