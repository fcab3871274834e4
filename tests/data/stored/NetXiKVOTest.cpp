// The family of stored timetable tables: the class chosen by the version
// read at each bound the tables use, the article marker, the course-label
// table's readers, a table that only older files hold, the conversion
// texts, and the database object a stored timetable table needs.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_LibelleCours.h"
#include "tests/data/stored/NetKVOFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;

// A stored class that only marks which reader row was taken.
template <int N>
class TNetMarqueKVO : public TNetXiKVOType<TypeLibelleCours, TypeNetLibelleCoursKVOAvant1500> {
  using Base = TNetXiKVOType<TypeLibelleCours, TypeNetLibelleCoursKVOAvant1500>;
  KVO_CLASS(TNetMarqueKVO, Base)

 public:
  using Base::Base;

 protected:
  ~TNetMarqueKVO() override = default;
};

enum Lecteur { Avant1303, Avant14, Avant1402, Avant1500, Avant1600, Avant16_0_3, Courant };
const TNetXiClass cClasses[] = {&CreerNetXi<TNetMarqueKVO<0>>, &CreerNetXi<TNetMarqueKVO<1>>,
                                &CreerNetXi<TNetMarqueKVO<2>>, &CreerNetXi<TNetMarqueKVO<3>>,
                                &CreerNetXi<TNetMarqueKVO<4>>, &CreerNetXi<TNetMarqueKVO<5>>,
                                &CreerNetXi<TNetMarqueKVO<6>>};

// The rows of a table with every bound of the family, oldest layout first.
const TypeLecteurNetXiKVO cLecteurs[] = {
    {{13, 0, 3, 0}, cClasses[Avant1303]}, {{14}, cClasses[Avant14]},
    {{14, 0, 2}, cClasses[Avant1402]},    {{14, 0, 99, 0}, cClasses[Avant1500]},
    {{15, 0, 99}, cClasses[Avant1600]},   {{16, 0, 3}, cClasses[Avant16_0_3]},
};

// A table that only files older than 16.0.0.0 hold.
struct TInstanciateurAncienneTable {
  static TNetXi* Instancier(TNetBase* ANetBase) {
    static const TypeLecteurNetXiKVO lecteurs[] = {{{16, 0, 0, 0}, &CreerNetXi<TNetMarqueKVO<9>>}};
    return EnregistrerNetXiTav(ANetBase, ChoisirLecteurKVO(lecteurs, nullptr, ANetBase), &TXiLibelleCours::StaticClass(),
                               QStringLiteral("ANCIENNETABLE"));
  }
};

}  // namespace

TEST(NetXiKVO, TheFirstRowWhoseBoundTheVersionIsOlderThanChoosesTheClass) {
  struct Cas {
    TypeVersion V;
    Lecteur Attendu;
  };
  const Cas cas[] = {
      {Version(13, 0, 2, 99), Avant1303},   {Version(13, 0, 3, 0), Avant14},      {Version(13, 9, 0, 0), Avant14},
      {Version(14, 0, 1, 9), Avant1402},    {Version(14, 0, 2, 0), Avant1500},    {Version(14, 0, 98, 5), Avant1500},
      {Version(14, 0, 99, 0), Avant1600},   {Version(14, 1, 0, 0), Avant1600},    {Version(15, 0, 98, 9), Avant1600},
      {Version(15, 0, 99, 0), Avant16_0_3}, {Version(16, 0, 2, 99), Avant16_0_3}, {Version(16, 0, 3, 0), Courant},
      {Version(16, 0, 3, 7), Courant},      {Version(17, 0, 0, 0), Courant},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    EXPECT_EQ(cClasses[c.Attendu], ChoisirLecteurKVO(cLecteurs, cClasses[Courant], c.V));
    // the product read plays no part
    TBaseKVOFichier b(c.V, P::PVH_QUIRANE);
    EXPECT_EQ(cClasses[c.Attendu], ChoisirLecteurKVO(cLecteurs, cClasses[Courant], b.FBase));
  }
}

TEST(NetXiKVO, TheCourseLabelsTakeTheirLayoutByVersionAndTheMarkerByProduct) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    int32_t Taille;
    bool Marqueurs;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(13, 9, 0, 0), "TNetLibelleCoursKVOAvant1500", 28, false},
      {P::PVH_KVO, Version(14, 0, 98, 5), "TNetLibelleCoursKVOAvant1500", 28, false},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetLibelleCours", 46, false},
      {P::PVH_KVO, Version(15, 99, 99, 0), "TNetLibelleCours", 46, false},
      {P::PVH_KVO, Version(16, 0, 0, 0), "TNetLibelleCours", 46, true},
      {P::PVH_KVO, Version(16, 0, 3, 0), "TNetLibelleCours", 46, true},
      {P::PVH_TAVRIN, Version(10, 0, 0, 0), "TNetLibelleCoursKVOAvant1500", 28, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseKVOFichier b(c.V, c.Produit);
    TNetXi* net = b.NetXi("LIBELLECOURS");
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_TRUE(net->Is<TNetXiKVO>());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_TRUE(net->InfosArticle().TailleNetArticlePersistanteFixe);
    EXPECT_EQ(c.Marqueurs, net->InfosArticle().GestionCanaryArticle);
    EXPECT_EQ(b.FBaseXi->FLibelleCours, net->Xi());
    EXPECT_EQ(b.FBaseXi.get(), static_cast<TNetXiKVO*>(net)->BaseXiKVO());
  }
}

TEST(NetXiKVO, ATableOnlyOlderFilesHoldRegistersNothingInACurrentFile) {
  {
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    EXPECT_EQ(nullptr, TInstanciateurAncienneTable::Instancier(b.FBase));
    EXPECT_EQ(nullptr, b.FBase->NetDonnee(QStringLiteral("ANCIENNETABLE")));
  }
  TBaseKVOFichier b(Version(15, 0, 5, 0));
  TNetXi* net = TInstanciateurAncienneTable::Instancier(b.FBase);
  ASSERT_NE(nullptr, net);
  EXPECT_EQ(net, b.FBase->NetDonnee(QStringLiteral("ANCIENNETABLE")));
  EXPECT_EQ("TNetMarqueKVO", net->ClassName());
}

TEST(NetXiKVO, ConversionFailuresAreWarningsNamingTheTables) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  auto* net = static_cast<TNetXiKVO*>(b.NetXi("LIBELLECOURS"));
  ASSERT_NE(nullptr, net);
  using enum TypeGenreRessource;

  IPtr<IErreur> e;
  EXPECT_EQ(0u, net->IdentRessourceEnNumero(Professeur, 0, false, e));
  EXPECT_FALSE(e);
  EXPECT_EQ(0u, net->IdentRessourceEnNumero(TypeGenreRessource(7), 3, false, e));
  EXPECT_EQ(0u, net->IdentRessourceEnNumero(Salle, 12, false, e));
  EXPECT_EQ(0u, net->IdentRessourceEnNumero(Professeur, 0, true, e));
  ASSERT_TRUE(e);
  EXPECT_TRUE(EstAvertissement(e.get()));
  EXPECT_FALSE(ContientErreurs(e.get()));
  EXPECT_EQ(QStringLiteral("Erreur conversion déserialisation LIBELLECOURS (TNetLibelleCours)\r\n"
                           "Ressource inexistante\r\n"
                           "Article inexistant TXiSalle - IDENT = 12\r\n"
                           "Article inexistant TXiProfesseur - IDENT = 0"),
            TexteDuResultat(e.get()));

  // a missing article first: the calling in-memory table titles the warning
  IPtr<IErreur> r;
  EXPECT_EQ(0u, net->IdentRessourceEnNumero(Classe, 5, true, r));
  EXPECT_EQ(QStringLiteral("Erreur conversion déserialisation TXiLibelleCours\r\nArticle inexistant TXiClasse - IDENT = 5"),
            TexteDuResultat(r.get()));

  IPtr<IErreur> s;
  EXPECT_EQ(0u, net->NumeroRessourceEnIdent(TypeGenreRessource(5), 4, false, s));
  EXPECT_EQ(0u, net->NumeroRessourceEnIdent(Groupe, 9, false, s));
  EXPECT_TRUE(EstAvertissement(s.get()));
  EXPECT_EQ(QStringLiteral("Erreur conversion sérialisation LIBELLECOURS\r\n"
                           "Ressource inexistante\r\n"
                           "Article inexistant TXiGroupe - Numero = 9"),
            TexteDuResultat(s.get()));
}

TEST(NetXiKVO, AStoredTimetableTableNeedsATimetableDatabaseObject) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  // the shared database object and a plain one are refused before anything is bound
  Owned<TBaseXiTav> tav(Create<TBaseXiTav>(0u));
  EXPECT_THROW(CreerNetXi<TNetLibelleCours>(b.FBase, QStringLiteral("X"), b.FBaseXi->FLibelleCours, tav.get()),
               EInvalidCast);
  TBaseXiStockee autre(0u);
  EXPECT_THROW(CreerNetXi<TNetLibelleCours>(b.FBase, QStringLiteral("X"), b.FBaseXi->FLibelleCours, &autre),
               EInvalidCast);
  EXPECT_EQ(b.NetXi("LIBELLECOURS"), dynamic_cast<TNetXi*>(b.FBaseXi->FLibelleCours->GetPersistance().get()));
}

}  // namespace kvotest
