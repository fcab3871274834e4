#include "data/stored/shared/ConvertisseurVilleDepartement.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_Departement.h"
#include "data/stored/shared/ServiceTav_Ville.h"

namespace kvo {
namespace {

// The two services over the base's tables, writing through the guarded
// writes; each call is counted, and a service can be made to raise.
class TServiceDepartementTest : public TServicesBase, public IServiceDepartement {
  KVO_CLASS(TServiceDepartementTest, TServicesBase)
  KVO_IMPLEMENTS(IServiceDepartement)

 public:
  using TServicesBase::TServicesBase;
  void DefinirProxies() override { RecenserProxyAuto<IServiceDepartement>(cVisibiliteServicesKVO); }
  TXiDepartement* Table() const { return static_cast<TBaseXiTav*>(FBaseXi)->FDepartement; }

  IPtr<IResultat> Creer(const QString& ACode, const QString& ALibelle, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FLever) throw Exception(QStringLiteral("refusé"));
    TypeDepartement d = Table()->NouvelArticle();
    d.Ident = Table()->GetIdentValide();
    d.Code = ACode;
    d.Libelle = ALibelle;
    ANumeroCree = Table()->CreerCS(d);
    FCodes << ACode;
    return nullptr;
  }
  IPtr<IResultat> CreerSurModele(TypeDepartement&, uint32_t&) override { return Inattendu(); }
  IPtr<IResultat> Modifier(uint32_t, TypeDepartement&) override { return Inattendu(); }
  IPtr<IResultat> ModifierCode(uint32_t, QString) override { return Inattendu(); }
  IPtr<IResultat> ModifierLibelle(uint32_t, QString) override { return Inattendu(); }
  IPtr<IResultat> Supprimer(uint32_t) override { return Inattendu(); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return Inattendu(); }

  int FAppels = 0;
  bool FLever = false;
  QStringList FCodes;

 private:
  IPtr<IResultat> Inattendu() {
    ADD_FAILURE() << "appel inattendu";
    return nullptr;
  }
};

class TServiceVilleTest : public TServicesBase, public IServiceVille {
  KVO_CLASS(TServiceVilleTest, TServicesBase)
  KVO_IMPLEMENTS(IServiceVille)

 public:
  using TServicesBase::TServicesBase;
  void DefinirProxies() override { RecenserProxyAuto<IServiceVille>(cVisibiliteServicesKVO); }
  TXiVille* Table() const { return static_cast<TBaseXiTav*>(FBaseXi)->FVille; }

  void Creer(const QString& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FLever) throw Exception(QStringLiteral("refusé"));
    TypeVille v = Table()->NouvelArticle();
    v.Ident = Table()->GetIdentValide();
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = Table()->CreerCS(v);
  }
  void ModifierDepartement(uint32_t ANumeroVille, const uint32_t& ANumeroDepartement) override {
    ++FAppels;
    if (FLever) throw Exception(QStringLiteral("refusé"));
    TypeVille v = Table()->Get(ANumeroVille);
    v.NumeroDepartement = ANumeroDepartement;
    Table()->ModifierCS(ANumeroVille, v);
  }
  void CreerSurModele(TypeVille&, uint32_t&) override { ADD_FAILURE(); }
  void Supprimer(uint32_t) override { ADD_FAILURE(); }
  void ModifierLibelle(uint32_t, const QString&) override { ADD_FAILURE(); }
  void ModifierCodeCommuneInsee(uint32_t, const QString&) override { ADD_FAILURE(); }

  int FAppels = 0;
  bool FLever = false;
};

class ConvertisseurVilleDepartementTest : public ::testing::Test {
 protected:
  ConvertisseurVilleDepartementTest() {
    TSetupBaseXi::SetListeProxies(B.get(), Liste.get());
    Departements = Create<TServiceDepartementTest>(Liste.get(), B.get());
    Villes = Create<TServiceVilleTest>(Liste.get(), B.get());
  }
  ~ConvertisseurVilleDepartementTest() override {
    TSetupBaseXi::SetListeProxies(B.get(), nullptr);
    Liste->Vider();
  }
  uint32_t Departement(const char* ACode) {
    uint32_t n = 0;
    Departements->Creer(QString::fromUtf8(ACode), QString(), n);
    Departements->FAppels = 0;
    Departements->FCodes.clear();
    return n;
  }
  uint32_t Ville(const char* ALibelle, uint32_t ADepartement) {
    uint32_t n = 0;
    Villes->Creer(QString::fromUtf8(ALibelle), ADepartement, n);
    Villes->FAppels = 0;
    return n;
  }
  const TypeVille& LaVille(uint32_t ANumero) { return *B->FVille->Contenu(ANumero); }

  Owned<TBaseXiTav> B{Create<TBaseXiTav>(0u)};
  Owned<TListeProxiesServicesInvocables> Liste{Create<TListeProxiesServicesInvocables>()};
  TServiceDepartementTest* Departements = nullptr;  // held by the list
  TServiceVilleTest* Villes = nullptr;
  Owned<TConvertisseurVilleDepartement> C{Create<TConvertisseurVilleDepartement>(B.get())};
};

TEST_F(ConvertisseurVilleDepartementTest, DecompositionDuLieu) {
  struct Cas {
    const char* Lieu;
    bool Reussi;
    const char* Ville;
    const char* Code;
  };
  const Cas cas[] = {{"Rennes (35)", true, "Rennes", "35"},      {"  Brest  ", true, "Brest", ""},
                     {"(75)", false, "", "75"},                  {"", false, "", ""},
                     {"Ajaccio ( 2a )", true, "Ajaccio", "2a"},  {"Lyon (69", true, "Lyon", ""},
                     {"Nice )06(", true, "Nice )06", ""},        {"A (1) (2)", true, "A", "1"}};
  for (const Cas& c : cas) {
    QString ville = "x", code = "y";
    EXPECT_EQ(TConvertisseurVilleDepartement::DecomposerLieu(QString::fromUtf8(c.Lieu), ville, code), c.Reussi) << c.Lieu;
    EXPECT_EQ(ville, QString::fromUtf8(c.Ville)) << c.Lieu;
    EXPECT_EQ(code, QString::fromUtf8(c.Code)) << c.Lieu;
  }
}

TEST_F(ConvertisseurVilleDepartementTest, UnLieuAvecDepartementCreeLesDeux) {
  uint32_t d = 0, v = 0;
  C->ConvertirDepuisLieu("Rennes (35)", d, v);
  ASSERT_NE(d, 0u);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(B->FDepartement->Contenu(d)->Code.EnChaine(), "035");
  EXPECT_EQ(B->FDepartement->Contenu(d)->Libelle.EnChaine(), "");
  EXPECT_EQ(LaVille(v).Libelle, "Rennes");
  EXPECT_EQ(LaVille(v).NumeroDepartement, d);
  // Found again, nothing more created.
  uint32_t d2 = 0, v2 = 0;
  C->ConvertirDepuisLieu("Rennes (035)", d2, v2);
  EXPECT_EQ(d2, d);
  EXPECT_EQ(v2, v);
  EXPECT_EQ(Departements->FAppels, 1);
  EXPECT_EQ(Villes->FAppels, 1);
}

TEST_F(ConvertisseurVilleDepartementTest, LesCodesSontNormalisesAvantRechercheEtCreation) {
  struct Cas {
    const char* Code;
    const char* Normalise;
  };
  for (const Cas& c : {Cas{"2a", "2A"}, Cas{"5", "005"}, Cas{"971", "971"}, Cas{" 7 ", "007"}, Cas{"12345", "123"}}) {
    uint32_t d = 0, v = 0;
    C->ConvertirDepuisLibelles(QString::fromUtf8(c.Code), "Ville", v, d);
    ASSERT_NE(d, 0u) << c.Code;
    EXPECT_EQ(B->FDepartement->Contenu(d)->Code.EnChaine(), c.Normalise);
    EXPECT_EQ(Departements->FCodes.last(), c.Normalise);
  }
  const uint32_t existant = B->FDepartement->NumeroArticleDeCode(Type_ChaineCourte3(QStringLiteral("2A")));
  const int appels = Departements->FAppels;
  uint32_t d = 0, v = 0;
  C->ConvertirDepuisLibelles("2A", "", v, d);
  EXPECT_EQ(d, existant);
  EXPECT_EQ(v, 0u);
  EXPECT_EQ(Departements->FAppels, appels);
}

TEST_F(ConvertisseurVilleDepartementTest, UnLieuSansVilleNeDonneRien) {
  uint32_t d = 9, v = 9;
  C->ConvertirDepuisLieu("(75)", d, v);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(v, 0u);
  EXPECT_EQ(Departements->FAppels, 0);
  EXPECT_EQ(Villes->FAppels, 0);
  EXPECT_EQ(B->FDepartement->NombreArticles(), 0u);
}

TEST_F(ConvertisseurVilleDepartementTest, UnLieuSansDepartementPrendLaVilleSansDepartement) {
  const uint32_t sans = Ville("Brest", 0);
  const uint32_t finistere = Departement("29");
  const uint32_t ailleurs = Ville("Quimper", finistere);
  uint32_t d = 9, v = 0;
  C->ConvertirDepuisLieu("Brest", d, v);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(v, sans);
  // A town of that label only in a department is not taken: a new one without department.
  C->ConvertirDepuisLieu("Quimper", d, v);
  EXPECT_NE(v, ailleurs);
  EXPECT_EQ(LaVille(v).NumeroDepartement, 0u);
  EXPECT_EQ(Villes->FAppels, 1);
}

TEST_F(ConvertisseurVilleDepartementTest, UneVilleSansDepartementEstDeplaceeUneVilleDAilleursDoublee) {
  const uint32_t brest = Ville("Brest", 0);
  const uint32_t morbihan = Departement("56");
  const uint32_t lorient = Ville("Lorient", morbihan);
  uint32_t d = 0, v = 0;
  C->ConvertirDepuisLieu("Brest (29)", d, v);
  EXPECT_EQ(v, brest);
  EXPECT_EQ(LaVille(brest).NumeroDepartement, d);
  EXPECT_EQ(B->FVille->NombreArticles(), 2u);
  C->ConvertirDepuisLieu("Lorient (29)", d, v);
  EXPECT_NE(v, lorient);
  EXPECT_EQ(LaVille(v).NumeroDepartement, d);
  EXPECT_EQ(LaVille(lorient).NumeroDepartement, morbihan);
  EXPECT_EQ(B->FVille->NombreArticles(), 3u);
}

TEST_F(ConvertisseurVilleDepartementTest, UnServiceQuiEchoueEstAvale) {
  Departements->FLever = true;
  uint32_t d = 9, v = 9;
  C->ConvertirDepuisLieu("Rennes (35)", d, v);
  EXPECT_EQ(d, 0u);
  ASSERT_NE(v, 0u);  // the town is made without department
  EXPECT_EQ(LaVille(v).NumeroDepartement, 0u);
  Villes->FLever = true;
  C->ConvertirDepuisLieu("Vitré (35)", d, v);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(v, 0u);
  // No proxy list at all: nothing raises either.
  TSetupBaseXi::SetListeProxies(B.get(), nullptr);
  C->ConvertirDepuisLieu("Fougères (35)", d, v);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(v, 0u);
}

TEST_F(ConvertisseurVilleDepartementTest, LAccesseurNommeLeServiceAbsent) {
  Owned<TListeProxiesServicesInvocables> vide(Create<TListeProxiesServicesInvocables>());
  IPtr<IServiceVille> s;
  try {
    ProxyServiceVille(vide.get(), s);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé {EBB30121-CDF0-490C-B863-C402429402F1}");
  }
  IPtr<IServiceDepartement> d;
  ProxyServiceDepartement(Liste.get(), d);
  EXPECT_TRUE(MemeObjet(d.get(), static_cast<IServiceDepartement*>(Departements)));
}

}  // namespace
}  // namespace kvo
