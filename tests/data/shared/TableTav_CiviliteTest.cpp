#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "core/rtl/Finally.h"
#include "data/shared/TableTav_Civilite.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationCivilite;

namespace {

// Persons referring to civilities, so that references are checked.
struct TypePersonneTest {
  uint32_t Ident;
  uint32_t NumeroCivilite;
};
KVO_ARTICLE(TableTest_Personne, TypePersonneTest, KVO_FIELD(Ident), KVO_FIELD(NumeroCivilite))

class TXiPersonneTest : public TXiClientServeur<TypePersonneTest> {
  KVO_CLASS(TXiPersonneTest, TXiClientServeur<TypePersonneTest>)

 public:
  explicit TXiPersonneTest(TXiCivilite* ACivilites) : FCivilites(ACivilites) {}
  void InitialiserReferencement() override { DeclarerReference("NumeroCivilite", FCivilites, true); }
  TXiCivilite* FCivilites;
};

TypeCivilite Civilite(const QString& ANom, TypeOrigineCreationCivilite AOrigine = OCC_Utilisateur) {
  return TypeCivilite{0, AOrigine, ANom};
}

// Registers the built-ins as the stored table does at load: by origin, else
// an article of that name takes the origin, else one is created.
void EnregistrerPreExistants(TXiCivilite* ATable) {
  for (TypeOrigineCreationCivilite o : {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame}) {
    uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(o);
    if (!n) {
      n = ATable->NumeroArticleDeNom(TXiCivilite::NomInitial(o));
      try {
        if (n) {
          TypeCivilite c = ATable->Get(n);
          c.OrigineCreation = o;
          ATable->ModifierCS(n, c);
        } else {
          TypeCivilite c = Civilite(TXiCivilite::NomInitial(o), o);
          n = Creer(ATable, c);
        }
      } catch (const Exception&) {
      }
    }
    ATable->AjouterPreExistants(n);
  }
}

struct TBaseCivilites : TBaseTavStockee<TXiCivilite> {
  TBaseCivilites()
      : TBaseTavStockee<TXiCivilite>(&TXiCivilite::CreerTableIndexee, [this](TBaseXiTavTest* ABase) {
          FPersonnes = Create<TXiPersonneTest>(FTable);
          ABase->AjouterTable(FPersonnes);
        }) {}
  TXiPersonneTest* FPersonnes;  // set while the base is made
};

}  // namespace

TEST(TableTav_Civilite, IndexesTheirNumbersAndTexts) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  EXPECT_EQ(t->IndexParIdent()->Num(), 1u);
  EXPECT_EQ(t->IndexParNom()->Num(), 2u);
  EXPECT_EQ(t->IndexParOrigineCreationSaufUtilisateur()->Num(), 3u);
  EXPECT_EQ(t->IndexParNom()->ToString(), "TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite> [Nom]");
  EXPECT_EQ(t->IndexParIdent()->ToString(), "TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite> [Ident]");
  EXPECT_EQ(t->IndexCreation()->ClassName(), "TIndexCreation<TableTav_Civilite.TypeCivilite>");
  EXPECT_EQ(t->NouvelArticle().OrigineCreation, OCC_Utilisateur);
  IPtr<ILiaisonPersistanceXi> liaison = Supports<ILiaisonPersistanceXi>(static_cast<ILiaisonPersistanceXi*>(t.get()));
  ASSERT_TRUE(liaison);
  EXPECT_FALSE(liaison->GetPersistance());
}

// Without persistence: refusals answer 0, idents stay as given.
TEST(TableTav_Civilite, IndexesRefuseDuplicatesWithoutPersistence) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  EnregistrerPreExistants(t.get());
  EXPECT_EQ(t->NombreArticles(), 4u);
  EXPECT_EQ(t->GetNom(3), "Mme");
  TypeCivilite mme = Civilite("mme");
  mme.Ident = 42;
  EXPECT_EQ(t->CreerCS(mme), 0u);
  EXPECT_EQ(t->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(t->IndexErreur(), t->IndexParNom());
  EXPECT_EQ(Creer(t, Civilite("Autre", OCC_Pre_Madame)), 0u);
  EXPECT_EQ(t->IndexErreur(), t->IndexParOrigineCreationSaufUtilisateur());
  TypeCivilite dr = Civilite("Dr");
  dr.Ident = 42;
  const uint32_t n1 = t->CreerCS(dr);
  const uint32_t n2 = Creer(t, Civilite("Pr"));
  ASSERT_NE(n1, 0u);
  ASSERT_NE(n2, 0u);
  EXPECT_EQ(dr.Ident, 42u);
  EXPECT_EQ(t->Get(n1).Ident, 42u);
  EXPECT_EQ(t->IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCC_Utilisateur), 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCC_Pre_MonsieurMadame), 4u);
  // A modification to a taken name is refused by the name index.
  TypeCivilite c = t->Get(n2);
  c.Nom = QStringLiteral("DR");
  EXPECT_THROW(t->ModifierCS(n2, c), EExceptionModificationImpossible);
  EXPECT_EQ(t->GetNom(n2), "Pr");
}

TEST(TableTav_Civilite, BuiltInsAreFixedUntilEmptied) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  const uint32_t utilisateur = Creer(t, Civilite("Mme"));  // a user's, before the registration
  EnregistrerPreExistants(t.get());
  EXPECT_EQ(t->Get(utilisateur).OrigineCreation, OCC_Pre_Madame);
  for (uint32_t n = 1; n <= 4; ++n) {
    EXPECT_FALSE(t->EstModifiable(n)) << n;
    EXPECT_FALSE(t->EstSupprimable(n)) << n;
  }
  const uint32_t libre = Creer(t, Civilite("Dr"));
  EXPECT_TRUE(t->EstModifiable(libre));
  EXPECT_TRUE(t->EstSupprimable(libre));
  t->Vider();
  EXPECT_EQ(t->NombreArticles(), 0u);
  EXPECT_TRUE(t->EstModifiable(1));
  EXPECT_TRUE(t->EstSupprimable(2));
  EXPECT_TRUE(t->ArticlesPreExistants().Count() == 0);
}

TEST(TableTav_Civilite, NameSearches) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  EnregistrerPreExistants(t.get());
  const uint32_t mere = Creer(t, Civilite("Mère"));
  const uint32_t ecole = Creer(t, Civilite("Ecole"));
  struct Cas {
    const char* Nom;
    bool AuxAccents;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {"MME", false, 3},  {"MME", true, 3},    {"Mere", false, 0}, {"Mere", true, mere},
      {"Mère", false, mere}, {"École", false, 0}, {"École", true, ecole}, {"Mer", true, 0},  {"Zzz", true, 0},
      {"", true, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(t->TrouverNumeroDeNom(QString::fromUtf8(c.Nom), c.AuxAccents), c.Attendu) << c.Nom << c.AuxAccents;
  EXPECT_EQ(t->NumeroArticleDeNom("m. ET mme"), 4u);
  EXPECT_EQ(VersAscii7(QString::fromUtf8("Éçà œ€")), "Eca ??");
}

TEST(TableTav_Civilite, NamesAndBlankNames) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  const uint32_t blanc = Creer(t, Civilite("   "));
  const uint32_t dr = Creer(t, Civilite("Dr"));
  EXPECT_EQ(t->GetNom(0), "");
  EXPECT_EQ(t->GetNom(99), "");
  EXPECT_EQ(t->GetNom(dr), "Dr");
  EXPECT_FALSE(t->LaCiviliteNeCorrespondPasALaCiviliteVide(blanc));
  EXPECT_FALSE(t->LaCiviliteNeCorrespondPasALaCiviliteVide(0));
  EXPECT_TRUE(t->LaCiviliteNeCorrespondPasALaCiviliteVide(dr));
}

TEST(TableTav_Civilite, OriginOfOlderNamesByCountryAndProduct) {
  const TypePaysDistribution avant = GetPaysDistribution();
  auto fin = Finally([&] { DefinirPaysDistribution(avant); });
  struct Cas {
    TypePaysDistribution Pays;
    const char* Nom;
    TypeProduitVarnholt Produit;
    TypeOrigineCreationCivilite Attendu;
  };
  using enum TypePaysDistribution;
  using enum TypeProduitVarnholt;
  const Cas cas[] = {
      {FRANCE, "  mlle ", PVH_KVO, OCC_Pre_Mademoiselle},
      {FRANCE, "M.", PVH_KVO, OCC_Pre_Monsieur},
      {FRANCE, "MME", PVH_QUIRANE, OCC_Pre_Madame},
      {FRANCE, "M,Mme", PVH_KVO, OCC_Pre_MonsieurMadame},
      {FRANCE, "M,Mme", PVH_QUIRANE, OCC_Utilisateur},
      {FRANCE, "M. et Mme", PVH_QUIRANE, OCC_Pre_MonsieurMadame},
      {FRANCE, "M. et Mme", PVH_KVO, OCC_Utilisateur},
      {FRANCE, "Dr", PVH_KVO, OCC_Utilisateur},
      {BELGIQUE, "mlle", PVH_KVO, OCC_Pre_Mademoiselle},
      {ITALIE, "mlle", PVH_KVO, OCC_Utilisateur},
      {ITALIE, "prof.ssa", PVH_KVO, OCC_Pre_Mademoiselle},
      {ITALIE, "Sig", PVH_KVO, OCC_Pre_Madame},
      {ITALIE, "Prof., Prof.ssa", PVH_KVO, OCC_Pre_MonsieurMadame},
      {ANGLETERRE, "Ms", PVH_KVO, OCC_Pre_Mademoiselle},
      {ANGLETERRE, "mr", PVH_KVO, OCC_Pre_Monsieur},
      {ANGLETERRE, "Mr, Mrs", PVH_KVO, OCC_Pre_MonsieurMadame},
      {ANGLETERRE, "mlle", PVH_KVO, OCC_Utilisateur},
  };
  for (const Cas& c : cas) {
    DefinirPaysDistribution(c.Pays);
    EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteAvantTavrin(QString::fromUtf8(c.Nom), c.Produit), c.Attendu)
        << c.Nom << " " << int(c.Pays);
  }
  EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux(" m. et mme "), OCC_Pre_MonsieurMadame);
  EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux("MLLE"), OCC_Pre_Mademoiselle);
  EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteSelonNomsInitiaux("Mr"), OCC_Utilisateur);
}

TEST(TableTav_Civilite, IteratorFromAKeyBetweenKeysAndToTheEnd) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  for (const char* n : {"b", "d", "f"}) Creer(t, Civilite(n));
  TypeIter<TypeCivilite> it = t->IndexParNom()->InitSearch(Civilite("C"));
  EXPECT_TRUE(it.FArticle.IsNil());
  ASSERT_TRUE(it.Suivant());
  EXPECT_EQ(it.FArticle.Contenu().Nom, "d");
  EXPECT_EQ(it.FArticle.Numero(), 2u);
  TypeCivilite copie;
  ASSERT_TRUE(it.SuivantAvecContenu(copie));
  EXPECT_EQ(copie.Nom, "f");
  EXPECT_FALSE(it.Suivant());
  EXPECT_TRUE(it.FArticle.IsNil());
  EXPECT_FALSE(it.Suivant());

  std::vector<QString> noms;
  for (TypeIter<TypeCivilite> tout = t->IndexCreation()->FromStart(); tout.Suivant();)
    noms.push_back(tout.FArticle.Contenu().Nom);
  EXPECT_EQ(noms, (std::vector<QString>{"b", "d", "f"}));
  EXPECT_FALSE(t->IndexParNom()->InitSearch(Civilite("g")).Suivant());
  EXPECT_TRUE(t->GetArticle(0).IsNil());
  EXPECT_TRUE(t->GetArticle(9).IsNil());
  EXPECT_EQ(t->GetArticle(3).Contenu().Nom, "f");
  EXPECT_THROW(t->GetArticleEx(9), EExceptionArticleInexistant);
  // A mask that finds nothing is left as given; one that finds is filled.
  TypeCivilite masque = Civilite("zz");
  masque.Ident = 7;
  EXPECT_EQ(t->IndexParNom()->TrouverArticle(masque), 0u);
  EXPECT_EQ(masque.Nom, "zz");
  EXPECT_EQ(masque.Ident, 7u);
  masque.Nom = QStringLiteral("D");
  EXPECT_EQ(t->IndexParNom()->TrouverArticle(masque), 2u);
  EXPECT_EQ(masque.Nom, "d");
  TypeCivilite vide;
  EXPECT_EQ(t->IndexCreation()->ArticleDuRang(9, vide), 0u);
  EXPECT_FALSE(t->TryGet(9, vide));
  EXPECT_TRUE(vide.Nom.isEmpty());
}

// A fake persistence: idents come from it and reach the caller's record.
TEST(TableTav_Civilite, GuardedWritesThroughAFakePersistence) {
  Owned<TXiCivilite> t(TXiCivilite::CreerTableIndexee());
  IPtr<TPersistanceFactice> p(Create<TPersistanceFactice>(t.get()));
  static_cast<ILiaisonPersistanceXi*>(t.get())->SetPersistance(IPtr<IPersistanceXi>(p.get()));
  auto fin = Finally([&] { t->SetPersistance(nullptr); });
  TypeCivilite c = Civilite("Mme");
  c.Ident = 5;
  const uint32_t n = t->CreerCS(c);
  EXPECT_EQ(c.Ident, 100u);
  EXPECT_EQ(t->Get(n).Ident, 100u);
  TypeCivilite doublon = Civilite("MME");
  try {
    Creer(t, doublon);
    FAIL() << "refused by the name index";
  } catch (const EResultat& e) {
    EXPECT_EQ(IndexDuResultat(e), "TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite> [Nom]");
    EXPECT_EQ(TexteResultat(e), "Cet article existe déjà");
  }
  EXPECT_EQ(p->FAppels, 2);
}

// The stored table of a test base: idents, the refusing index named,
// references, missing articles.
TEST(TableTav_Civilite, GuardedWritesThroughTheStoredTable) {
  TBaseCivilites b;
  TXiCivilite* t = b.FTable;
  ASSERT_TRUE(t->GetPersistance());
  t->SetCompteurIdent(10);
  EnregistrerPreExistants(t);
  EXPECT_EQ(t->Get(1).Ident, 11u);
  EXPECT_EQ(t->GetNom(4), "M. et Mme");
  TypeCivilite c = Civilite("Dr");
  c.Ident = 3;
  const uint32_t dr = t->CreerCS(c);
  EXPECT_EQ(c.Ident, 15u);
  TypeCivilite doublon = Civilite("mme");
  try {
    Creer(t, doublon);
    FAIL() << "refused by the name index";
  } catch (const EResultat& e) {
    EXPECT_EQ(IndexDuResultat(e), "TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite> [Nom]");
    EXPECT_EQ(TexteResultat(e), "Cet article existe déjà");
  }
  EXPECT_THROW(Creer(t, Civilite("Autre", OCC_Pre_Monsieur)), EResultat);
  // A modification hands back the stored record; a taken name is refused
  // with the name index named.
  TypeCivilite modifie = t->Get(dr);
  modifie.Nom = QStringLiteral("Docteur");
  t->ModifierCS(dr, modifie);
  EXPECT_EQ(modifie.Ident, 15u);
  EXPECT_EQ(t->GetNom(dr), "Docteur");
  modifie.Nom = QStringLiteral("MLLE");
  try {
    t->ModifierCS(dr, modifie);
    FAIL() << "refused by the name index";
  } catch (const EResultat& e) {
    EXPECT_EQ(IndexDuResultat(e), "TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite> [Nom]");
  }
  EXPECT_EQ(t->GetNom(dr), "Docteur");
  EXPECT_EQ(t->NombreArticles(), 5u);

  // A person refers to "Dr": it cannot go; a missing number fails first.
  const uint32_t personne = Creer(b.FPersonnes, TypePersonneTest{0, dr});
  ASSERT_NE(personne, 0u);
  EXPECT_THROW(Creer(b.FPersonnes, TypePersonneTest{0, 77}), EExceptionReferencementInvalide);
  EXPECT_THROW(t->DetruireCS(dr), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(b.FPersonnes->ModifierCS(99, TypePersonneTest{0, 77}), EExceptionArticleInexistant);
  TypeCivilite autreIdent = t->Get(dr);
  autreIdent.Ident = 1;
  EXPECT_THROW(t->ModifierCS(dr, autreIdent), EExceptionModificationIdent);
  b.FPersonnes->DetruireCS(personne);
  t->DetruireCS(dr);
  EXPECT_FALSE(t->Existe(dr));
  // Number 0: no reference check (persons with no civility do not count), then missing.
  Creer(b.FPersonnes, TypePersonneTest{0, 0});
  EXPECT_THROW(t->DetruireCS(0), EResultat);
}

TEST(TableTav_Civilite, DeletingNumberZeroWithoutPersistence) {
  Owned<TXiCivilite> civilites(TXiCivilite::CreerTableIndexee());
  Owned<TXiPersonneTest> personnes(Create<TXiPersonneTest>(civilites.get()));
  personnes->InitialiserReferencement();
  Creer(personnes, TypePersonneTest{0, 0});
  EXPECT_THROW(civilites->DetruireCS(0), EExceptionArticleInexistant);
  EXPECT_EQ(civilites->Resultat(), cResultatSuppressionInexistant);
  EXPECT_THROW(civilites->ModifierCS(5, Civilite("x")), EExceptionArticleInexistant);
}
