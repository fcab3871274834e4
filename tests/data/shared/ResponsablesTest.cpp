#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_LienParente.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_ResponsableVUV.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The guardians with every table they refer to, as the database object makes them.
struct TResponsables : ::testing::Test {
  TResponsables() {
    FCoordonnees->InitialiserReferencement();
    FTable->InitialiserReferencement();
    FVUV->InitialiserReferencement();
    FCompte = Compte();
    FCompteENT = Compte();
  }
  uint32_t Compte() {
    TypeAuthentifiant a = FAuthentifiants->NouvelArticle();
    a.Login = TypeLoginCrypte{};
    a.Login[0] = uint8_t(FAuthentifiants->NombreArticles() + 1);  // distinct logins
    return Creer(FAuthentifiants.get(), a);
  }
  uint32_t Civilite(const char* ANom) {
    TypeCivilite c = FCivilites->NouvelArticle();
    c.Nom = QString::fromUtf8(ANom);
    return Creer(FCivilites.get(), c);
  }
  TypeResponsable Responsable(const char* ANom, const char* APrenoms, uint32_t AIdentSconet = cIdentSconetNonValorise) {
    TypeResponsable r = FTable->NouvelArticle();
    r.Nom = QString::fromUtf8(ANom);
    r.Prenoms = QString::fromUtf8(APrenoms);
    r.IdentSconet = AIdentSconet;
    r.NumeroAuthentifiant = FCompte;
    r.NumeroAuthentifiantENT = FCompteENT;
    return r;
  }
  uint32_t VUV(const char* ANom, const char* APrenoms, const char* AAdresse1, uint32_t ACivilite) {
    TypeResponsableVUV r = FVUV->NouvelArticle();
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.Adresse1 = AAdresse1;
    r.NumeroCivilite = ACivilite;
    return FVUV->CreerCS(r);
  }

  Owned<TXiAuthentifiant> FAuthentifiants{TXiAuthentifiant::CreerTableIndexee()};
  Owned<TXiCivilite> FCivilites{TXiCivilite::CreerTableIndexee()};
  Owned<TXiPays> FPays{TXiPays::CreerTableIndexee()};
  Owned<TXiCoordonnees> FCoordonnees{TXiCoordonnees::CreerTableIndexee(nullptr, FPays.get(), nullptr)};
  Owned<TXiProfession> FProfessions{TXiProfession::CreerTableIndexee()};
  Owned<TXiSituation> FSituations{TXiSituation::CreerTableIndexee()};
  Owned<TXiResponsable> FTable{TXiResponsable::CreerTableIndexee(
      FAuthentifiants.get(), FCivilites.get(), FCoordonnees.get(), FProfessions.get(), FSituations.get())};
  Owned<TXiResponsableVUV> FVUV{
      TXiResponsableVUV::CreerTableIndexee(FCivilites.get(), FPays.get(), FProfessions.get(), FSituations.get())};
  uint32_t FCompte = 0, FCompteENT = 0;
};

TEST_F(TResponsables, UnNouveauResponsable) {
  const TypeResponsable r = FTable->NouvelArticle();
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_FALSE(r.EstDelegue);
  EXPECT_EQ(r.IdentSconet, 4294967295u);
  EXPECT_EQ(r.NbEnfantsACharge + r.NbEnfantsSecondDegre + r.NbEnfantsEtablissement, 0u);
  EXPECT_EQ(r.NumeroCivilite + r.NumeroSituation + r.NumeroProfession + r.NumeroCoordonnees, 0u);
  // the account and the ENT account are required, the CAS one is not
  EXPECT_THROW(Creer(FTable.get(), r), EExceptionReferencementInvalide);
  TypeResponsable sansENT = Responsable("A", "B");
  sansENT.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(Creer(FTable.get(), sansENT), EExceptionReferencementInvalide);
  TypeResponsable sansCompte = Responsable("A", "B");
  sansCompte.NumeroAuthentifiant = 0;
  EXPECT_THROW(Creer(FTable.get(), sansCompte), EExceptionReferencementInvalide);
  EXPECT_NE(Creer(FTable.get(), Responsable("A", "B")), 0u);
  EXPECT_EQ(FTable->NombreArticles(), 1u);
}

TEST_F(TResponsables, LIdentifiantSconetNEstUniqueQueValorise) {
  const uint32_t a = Creer(FTable.get(), Responsable("Martin", "Paul"));
  const uint32_t b = Creer(FTable.get(), Responsable("Martin", "Anne"));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);  // both without identifier
  EXPECT_EQ(FTable->NumeroArticleDIdentSconet(4294967295u), 0u);
  const uint32_t c = Creer(FTable.get(), Responsable("Durand", "Luc", 123));
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Creer(FTable.get(), Responsable("Petit", "Léa", 123)), 0u);
  EXPECT_EQ(FTable->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(FTable->NumeroArticleDIdentSconet(123), c);
  EXPECT_EQ(FTable->NumeroArticleDIdentSconet(124), 0u);
  // giving an identifier to one without: unique from then on
  TypeResponsable m = FTable->Get(a);
  m.IdentSconet = 124;
  FTable->ModifierCS(a, m);
  EXPECT_EQ(FTable->NumeroArticleDIdentSconet(124), a);
  m = FTable->Get(b);
  m.IdentSconet = 124;
  EXPECT_FALSE(FTable->ModifierArticle(b, m));
  EXPECT_EQ(FTable->Get(b).IdentSconet, 4294967295u);
}

TEST_F(TResponsables, LesListesEtLesRecherches) {
  EXPECT_TRUE(FTable->GetListeArticlesNomsASC().empty());
  const uint32_t m = Civilite("M."), mme = Civilite("Mme");
  TypeResponsable r = Responsable("Martin", "Paul");
  r.NumeroCivilite = mme;
  const uint32_t paulMme = Creer(FTable.get(), r);
  r.NumeroCivilite = m;
  r.EstDelegue = true;
  const uint32_t paulM = Creer(FTable.get(), r);
  EXPECT_EQ(Creer(FTable.get(), r), 0u);  // same name, first names, civility and contact details
  const uint32_t aubrac = Creer(FTable.get(), Responsable("Aubrac", "Lucie"));
  const uint32_t autreENT = Compte();
  TypeResponsable z = Responsable("Zola", "Émile");
  z.NumeroAuthentifiantENT = autreENT;
  z.NumeroAuthentifiantCAS = autreENT;
  z.EstDelegue = true;
  const uint32_t zola = Creer(FTable.get(), z);
  // index 2 order: surname, first names, then civility number
  EXPECT_EQ(FTable->GetListeArticlesNomsASC(), (TCardinalDynArray{aubrac, paulM, paulMme, zola}));
  EXPECT_EQ(FTable->NumeroArticleDeNomPrenomCiviliteEtCoordonnees("martin", "paul", mme, 0), paulMme);
  EXPECT_EQ(FTable->NumeroArticleDeNomPrenomCiviliteEtCoordonnees("Martin", "Paul", 0, 0), 0u);
  EXPECT_EQ(FTable->NumerosArticlesDAuthentifiantENTNumero(FCompteENT), (TCardinalDynArray{paulMme, paulM, aubrac}));
  EXPECT_EQ(FTable->NumerosArticlesDAuthentifiantCASNumero(autreENT), (TCardinalDynArray{zola}));
  EXPECT_EQ(FTable->NumerosArticlesDAuthentifiantNumero(FCompte), (TCardinalDynArray{paulMme, paulM, aubrac, zola}));
  EXPECT_EQ(FTable->NumerosArticlesDeCiviliteNumero(m), (TCardinalDynArray{paulM}));
  EXPECT_EQ(FTable->NombreTotalResponsablesDelegues(), 2u);
  EXPECT_TRUE(FTable->EstDelegue(zola));
  EXPECT_FALSE(FTable->EstDelegue(aubrac));
  EXPECT_FALSE(FTable->EstDelegue(999));
  EXPECT_THROW(FAuthentifiants->DetruireCS(autreENT), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TResponsables, LesCoordonneesDUnResponsable) {
  TypeCoordonnees c = FCoordonnees->NouvelArticle();
  c.Adresse1 = QStringLiteral("1 rue de la Paix");
  const uint32_t nc = Creer(FCoordonnees.get(), c);
  TypeResponsable r = Responsable("Martin", "Paul");
  r.NumeroCoordonnees = nc;
  const uint32_t avec = Creer(FTable.get(), r);
  const uint32_t sans = Creer(FTable.get(), Responsable("Durand", "Luc"));
  EXPECT_EQ(FTable->GetCoordonnees(avec).Adresse1, QStringLiteral("1 rue de la Paix"));
  EXPECT_EQ(FTable->NumerosArticlesDeCoordonneesNumero(nc), (TCardinalDynArray{avec}));
  // none, or no guardian: the defaults of a new contact-details record
  const TypeCoordonnees defaut = FCoordonnees->NouvelArticle();
  for (uint32_t n : {sans, 999u}) {
    const TypeCoordonnees d = FTable->GetCoordonnees(n);
    EXPECT_TRUE(d.Adresse1.isEmpty());
    EXPECT_EQ(d.CourrierPapierAutorise, defaut.CourrierPapierAutorise);
    EXPECT_EQ(d.TelephonePortable.Indicatif, defaut.TelephonePortable.Indicatif);
  }
}

TEST_F(TResponsables, LesResponsablesVUVSansIdent) {
  EXPECT_EQ(FVUV->IndexParIdent(), nullptr);
  EXPECT_EQ(FVUV->NouvelArticle().IdPrv, 4294967295u);
  const uint32_t m = Civilite("M."), mme = Civilite("Mme");
  const uint32_t helene = VUV("Hélène", "Léa Zoé", "Rue des Écoles", mme);
  ASSERT_NE(helene, 0u);
  EXPECT_EQ(VUV("HÉLÈNE", "léa zoé", "rue des écoles", mme), 0u);  // the index ignores case
  struct TCas {
    const char* Nom;
    const char* Prenom;
    const char* Adresse;
    uint32_t Civilite;
    bool AuxAccents;
    uint32_t Attendu;
  };
  auto verifier = [&](std::initializer_list<TCas> ACas) {
    for (const TCas& c : ACas)
      EXPECT_EQ(FVUV->TrouverNumeroDeNomEtPrenom(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenom),
                                                 QString::fromUtf8(c.Adresse), c.Civilite, c.AuxAccents),
                c.Attendu)
          << c.Nom << " " << c.Civilite << " " << c.AuxAccents;
  };
  verifier({
      {"Hélène", "Léa Zoé", "Rue des Écoles", mme, false, helene},
      {"hélène", "LÉA ZOÉ", "rue des écoles", mme, false, helene},
      {"Helene", "Lea Zoe", "Rue des Ecoles", mme, false, 0},
      {"Helene", "Lea Zoe", "Rue des Ecoles", mme, true, helene},
      {" HELENE ", "lea zoe", "rue des ecoles ", mme, true, helene},
      {"Helene", "Lea Zoe", "Rue des Ecoles", m, true, 0},  // another civility
      {"Helene", "Lea", "Rue des Ecoles", mme, true, 0},
  });
  // only the guardian the cursor reaches is looked at: a homonym of a lower
  // civility now stands before her
  const uint32_t helene2 = VUV("Hélène", "Léa Zoé", "Rue des Écoles", m);
  ASSERT_NE(helene2, 0u);
  verifier({
      {"Helene", "Lea Zoe", "Rue des Ecoles", m, true, helene2},
      {"Helene", "Lea Zoe", "Rue des Ecoles", mme, true, 0},
      {"Hélène", "Léa Zoé", "Rue des Écoles", mme, false, helene},
  });
  // texts beyond their fields compare as the fields hold them, cut, with or
  // without accents (an address line of a file is often longer than 32)
  const char* const adresse = "Résidence des Érables, bâtiment C, escalier 4";
  const uint32_t longs = VUV("Dupont-Lefèvre de la Motte", "Marie", adresse, 0);
  ASSERT_NE(longs, 0u);
  EXPECT_EQ(QString(FVUV->Get(longs).Adresse1).size(), 32);
  for (bool auxAccents : {false, true})
    EXPECT_EQ(FVUV->TrouverNumeroDeNomEtPrenom(QStringLiteral("Dupont-Lefèvre de la Motte"), "Marie",
                                               QString::fromUtf8(adresse), 0, auxAccents),
              longs)
        << auxAccents;
  EXPECT_EQ(FVUV->TrouverNumeroDeNomEtPrenom("DUPONT-LEFEVRE DE LA MOTTE", "marie",
                                             "Residence des Erables, batiment C, escalier 4", 0, true),
            longs);
  EXPECT_EQ(FVUV->NumerosArticlesDeCiviliteNumero(mme), (TCardinalDynArray{helene}));
  EXPECT_THROW(FCivilites->DetruireCS(m), EExceptionReferencementArticleSurSuppression);
}

TEST(LiensParente, LeLibelleLongDUnLien) {
  Owned<TXiLienParente> t(TXiLienParente::CreerTableIndexee());
  TypeLienParente l = t->NouvelArticle();
  l.LibelleLong = "Mère";
  l.CodeSconet = "2";
  const uint32_t mere = Creer(t.get(), l);
  EXPECT_EQ(t->GetLibelleLong(mere), QStringLiteral("Mère"));
  EXPECT_EQ(t->GetLibelleLong(mere + 1), QString());
  EXPECT_EQ(t->GetLibelleLong(0), QString());
  EXPECT_EQ(t->NumeroArticleDeLibelleLong("MÈRE"), mere);
}

}  // namespace
