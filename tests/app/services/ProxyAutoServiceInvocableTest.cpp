#include "app/services/ProxyAutoServiceInvocable.h"

#include <gtest/gtest.h>

#include "tests/app/services/ServiceEssai.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeModeParametre;

struct TParametreAttendu {
  const char* Nom;
  int32_t Offset;
  TypeModesParametre Modes;
  const char* Serialisateur;  // class name, "" for none
};

struct TMethodeAttendue {
  const char* Nom;
  int32_t TaillePile;
  bool ResultatDansEax;
  int32_t Autorisations;
  std::vector<TParametreAttendu> Parametres;
};

QString ClasseDe(ISerialisateurParametre* ASerialisateur) {
  auto* o = dynamic_cast<TObject*>(ASerialisateur);
  return o ? o->ClassName() : QString();
}

}  // namespace

TEST(ProxyAuto, DescriptorsFollowTheThirtyTwoBitRules) {
  IPtr<IProxyServiceInvocable> garde(TProxyAutoServiceInvocable::Creer<IServiceEssai>());
  auto* p = dynamic_cast<TProxyAutoServiceInvocable*>(garde.get());
  EXPECT_EQ(p->GetService(), IServiceEssai::IID);
  EXPECT_EQ(p->NomService(), QStringLiteral("IServiceEssai"));
  ASSERT_EQ(p->NombreMethodes(), 3 + 18);
  const struct {
    const char* Nom;
    int32_t Taille;
  } racine[] = {{"QueryInterface", 12}, {"_AddRef", 4}, {"_Release", 4}};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p->InfoMethode(i)->FNom, QLatin1String(racine[i].Nom));
    EXPECT_EQ(p->InfoMethode(i)->FTaillePile, racine[i].Taille);
  }

  const TypeModesParametre E{mpEntrant}, S{mpSortant}, ES{mpEntrant, mpSortant}, ER{mpEntrant, mpParReference},
      SR{mpSortant, mpParReference}, ESR{mpEntrant, mpSortant, mpParReference};
  const TMethodeAttendue cas[] = {
      // a procedure without parameters: Self only
      {"Rien", 4, false, 0, {}},
      // an Integer result: parameter 0 in the register
      {"Ajouter", 12, true, 0,
       {{"Result", 0, S, "TSerialisateurParametreRaw"}, {"A", 12, E, "TSerialisateurParametreRaw"},
        {"B", 16, E, "TSerialisateurParametreRaw"}}},
      // a string result comes back by reference; a const string is a pointer
      {"Saluer", 12, false, 0,
       {{"Result", 8, SR, "TSerialisateurParametreString"}, {"ANom", 16, E, "TSerialisateurParametreString"}}},
      {"Doubler", 8, false, 0, {{"ATableau", 12, ESR, "TSerialisateurParametreTableauDynamique"}}},
      {"Echo", 12, false, 4,
       {{"AEntree", 12, E, "TSerialisateurParametreTableauDynamique"},
        {"ASortie", 16, SR, "TSerialisateurParametreTableauDynamique"}}},
      // the address flag: in and out by value
      {"Incrementer", 12, false, 8,
       {{"AValeur", 12, ES, "TSerialisateurParametreRaw"}, {"ATexte", 16, ESR, "TSerialisateurParametreString"}}},
      // a const record of 12 bytes by reference, a const Integer by value
      {"SommeRecord", 12, true, 12,
       {{"Result", 0, S, "TSerialisateurParametreRaw"}, {"ARecord", 12, ER, "TSerialisateurParametreRecord"},
        {"AAjout", 16, E, "TSerialisateurParametreRaw"}}},
      {"SommeFixe", 8, true, 0,
       {{"Result", 0, S, "TSerialisateurParametreRaw"}, {"ATrois", 12, ER, "TSerialisateurParametreTableauTailleFixe"}}},
      // a kind without serialiser: the proxy is still built
      {"Ansi", 8, false, 0, {{"ATexte", 12, E, ""}}},
      // safecall: HResult first, the result last by reference
      {"Securise", 12, true, 0,
       {{"HResult", 0, S, "TSerialisateurParametreRaw"}, {"A", 12, E, "TSerialisateurParametreRaw"},
        {"Result", 16, SR, "TSerialisateurParametreRaw"}}},
      {"NommerErreur", 16, false, 0,
       {{"Result", 8, SR, "TSerialisateurParametreString"}, {"AErreur", 16, E, "TSerialisateurParametreObject"},
        {"ACopie", 20, SR, "TSerialisateurParametreObject"}}},
      // an interface result is never in the register
      {"RenvoyerErreur", 12, false, 0,
       {{"Result", 8, SR, "TSerialisateurParametreInterface"}, {"AErreur", 16, E, "TSerialisateurParametreInterface"}}},
      // a Double by value takes 8 bytes; a Boolean result is in the register
      {"Vrai", 16, true, 0,
       {{"Result", 0, S, "TSerialisateurParametreRaw"}, {"AReel", 12, E, "TSerialisateurParametreRaw"},
        {"AGrand", 20, ESR, "TSerialisateurParametreRaw"}}},
  };
  for (const TMethodeAttendue& c : cas) {
    SCOPED_TRACE(c.Nom);
    TInfoMethodeServiceInvocable* m = p->InfoMethodeDeNom(QString::fromLatin1(c.Nom).toUpper());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->FTaillePile, c.TaillePile);
    EXPECT_EQ(m->FResultatDansEax, c.ResultatDansEax);
    EXPECT_EQ(m->FAutorisationsSpeciales, c.Autorisations);
    ASSERT_EQ(m->Parametres()->Nombre(), int32_t(c.Parametres.size()));
    for (std::size_t i = 0; i < c.Parametres.size(); ++i) {
      TInfoParametreServiceInvocable* info = m->Parametres()->Info(int32_t(i));
      EXPECT_EQ(info->FNom, QLatin1String(c.Parametres[i].Nom)) << i;
      EXPECT_EQ(info->FNomComplet, info->FNom);
      EXPECT_EQ(info->FOffset, c.Parametres[i].Offset) << i;
      EXPECT_EQ(info->FModes, c.Parametres[i].Modes) << i;
      EXPECT_EQ(ClasseDe(info->FSerialisateur.get()), QLatin1String(c.Parametres[i].Serialisateur)) << i;
    }
  }
  EXPECT_EQ(p->InfoMethodeDeNom(QStringLiteral("Inconnue")), nullptr);
}

TEST(ProxyAuto, SubParametersAreFoundByTheirDottedPath) {
  IPtr<IProxyServiceInvocable> garde(TProxyAutoServiceInvocable::Creer<IServiceEssai>());
  auto* p = dynamic_cast<TProxyAutoServiceInvocable*>(garde.get());
  TListeInfoParametresServiceInvocable* fiches = p->InfoMethodeDeNom(QStringLiteral("Fiches"))->Parametres();
  TInfoParametreServiceInvocable* b = fiches->InfoDeNom(QStringLiteral("afiches.Elements.Valeurs.B"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FNomComplet, QStringLiteral("AFiches.Elements.Valeurs.B"));
  EXPECT_EQ(b->FOffset, 4);
  EXPECT_EQ(fiches->InfoDeNom(QStringLiteral("AFiches.Elements.Inconnu")), nullptr);
  EXPECT_EQ(fiches->InfoDeNom(QStringLiteral("Inconnu")), nullptr);
  // the set: (highest - 8 * (lowest div 8)) div 8 + 1 bytes
  auto* ensemble = dynamic_cast<TSerialisateurParametreRaw*>(fiches->InfoDeNom(QStringLiteral("AGenres"))->FSerialisateur.get());
  ASSERT_NE(ensemble, nullptr);
  EXPECT_EQ(ensemble->Taille(), 1);

  TBaseStockee base(false);
  TXiTest* t = base.Table();
  p->DeclarerParametreNumeroArticle(QStringLiteral("SupprimerTableau"), QStringLiteral("ATableauSalles.Elements"), t);
  p->DeclarerParametreNumeroArticle(QStringLiteral("SommeRecord"), QStringLiteral("ARecord.C"), t);
  for (const char* chemin : {"SupprimerTableau/ATableauSalles.Elements", "SommeRecord/ARecord.C"}) {
    const QStringList parties = QString::fromLatin1(chemin).split(u'/');
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(
        p->InfoMethodeDeNom(parties[0])->Parametres()->InfoDeNom(parties[1])->FSerialisateur.get());
    ASSERT_NE(s, nullptr) << chemin;
    EXPECT_EQ(s->Table(), t);
  }
  EXPECT_EQ(MessageDe([&] { p->DeclarerParametreNumeroArticle(QStringLiteral("Absente"), QStringLiteral("A"), t); }),
            QStringLiteral("Méthode Absente inconnue du service IServiceEssai"));
  EXPECT_EQ(MessageDe([&] { p->DeclarerParametreNumeroArticle(QStringLiteral("Creer"), QStringLiteral("ANom.X"), t); }),
            QStringLiteral("Paramètre ANom.X inconnu de la méthode Creer"));
}

TEST(ProxyAuto, APackedParameterWithoutSerialiserFailsTheCallOnly) {
  TBoucleEssai b;
  EXPECT_EQ(MessageDe([&] { b.FDistant->Ansi("abc"); }), QStringLiteral("Le type AnsiString n'a pas de sérialiseur"));
  // the same on the implementation's side, for a call that would carry it
  EXPECT_EQ(b.Invoquer("Ansi", QByteArray(4, '\0')), QStringLiteral("Le paramètre ATexte n'a pas de sérialiseur"));
  EXPECT_EQ(b.FDistant->Ajouter(1, 1), 2);
}
