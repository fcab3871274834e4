#include "app/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

#include "core/objects/FormateurTexte.h"
#include "core/rtl/Format.h"
#include "tests/app/services/ServiceEssai.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;
using namespace kvotest;

namespace {

QByteArray Hex(const char* AHex) { return DepuisHex(AHex); }

}  // namespace

// Every call through the stub gives what the direct call gives, for values
// in, out, in-out by value and by reference, with the result last.
TEST(ProxyGenerique, ALoopbackCallEqualsTheDirectCall) {
  TBoucleEssai b;
  IServiceEssai* direct = b.Direct();
  IServiceEssai* distant = b.FDistant.get();

  EXPECT_EQ(distant->Ajouter(40, 2), direct->Ajouter(40, 2));
  EXPECT_EQ(distant->Saluer(QStringLiteral("Zoé")), QStringLiteral("Bonjour Zoé"));

  TCardinalDynArray t1{1, 2, 3}, t2 = t1;
  distant->Doubler(t1);
  direct->Doubler(t2);
  EXPECT_EQ(t1, t2);

  TCardinalDynArray sortie{9};
  distant->Echo({5, 6}, sortie);
  EXPECT_EQ(sortie, (TCardinalDynArray{5, 6}));
  EXPECT_EQ(b.FInvocateur->FAutorisations, 4);

  int32_t v = 41;
  QString texte = QStringLiteral("a");
  distant->Incrementer(v, texte);
  EXPECT_EQ(v, 42);
  EXPECT_EQ(texte, QStringLiteral("a!"));
  EXPECT_EQ(b.FInvocateur->FAutorisations, 8);

  EXPECT_EQ(distant->SommeRecord(TypeRecord12{1, -2, 3}, 10), 12);
  EXPECT_EQ(distant->SommeFixe({1, 2, 3}), 6u);
  EXPECT_EQ(distant->Securise(5), -5);

  int64_t grand = 20;
  EXPECT_TRUE(distant->Vrai(1.5, grand));
  EXPECT_EQ(grand, 41);

  TTableauFiches fiches{{QStringLiteral("Un"), {1, 2, 3}, TypeGenreEssai::geTest},
                        {QStringLiteral("Deux"), {4, 5, 6}, TypeGenreEssai::geTest}};
  TTableauFiches rendues = distant->Fiches(fiches, TypeEnsembleGenres{TypeGenreEssai::geSansTable});
  ASSERT_EQ(rendues.size(), 2u);
  EXPECT_EQ(rendues[1].Nom, QStringLiteral("Deux"));
  EXPECT_EQ(rendues[1].Valeurs.B, 5);
  EXPECT_EQ(rendues[1].Genre, TypeGenreEssai::geSansTable);
}

TEST(ProxyGenerique, TheWireCarriesInputsInOrderAndOutputsFromTheLastWithTheResultLast) {
  TBoucleEssai b;
  TCardinalDynArray sortie;
  b.FDistant->Echo({7}, sortie);
  // the input: count 1, then 7
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("01000000 07000000"));
  EXPECT_EQ(b.FInvocateur->FReponse, Hex("01000000 07000000"));

  int32_t v = 1;
  QString t = QStringLiteral("x");
  b.FDistant->Incrementer(v, t);
  // outputs from the last parameter: the text, then the number
  EXPECT_EQ(b.FInvocateur->FReponse, Hex("02000000 7821 02000000"));

  b.FDistant->Ajouter(1, 2);
  // the result (parameter 0) is written last
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("01000000 02000000"));
  EXPECT_EQ(b.FInvocateur->FReponse, Hex("03000000"));

  // safecall: the result last of the parameters, so first back; HResult last
  b.FDistant->Securise(3);
  EXPECT_EQ(b.FInvocateur->FReponse, Hex("FDFFFFFF 00000000"));

  // a method without parameters sends an empty stream and gets one back
  b.FDistant->Rien();
  EXPECT_TRUE(b.FInvocateur->FRequete.isEmpty());
  EXPECT_TRUE(b.FInvocateur->FReponse.isEmpty());
  EXPECT_EQ(b.FService->FAppels, 1);
  EXPECT_EQ(b.FInvocateur->FIndice, 3);
  EXPECT_EQ(b.FInvocateur->FService, IServiceEssai::IID);
}

TEST(ProxyGenerique, ArticleNumbersTravelAsIdentsAndComeBackAsNumbers) {
  TBoucleEssai b;
  uint32_t numero = 0;
  b.FDistant->Creer(QStringLiteral("Salle 1"), numero);
  ASSERT_NE(numero, 0u);
  const uint32_t ident = b.FBase.Table()->NumeroEnIdent(numero);
  QByteArray attendu(4, '\0');
  PutLE<uint32_t>(reinterpret_cast<uint8_t*>(attendu.data()), ident);
  // the reply: the ident of the new article, then the nil result
  EXPECT_EQ(b.FInvocateur->FReponse.left(4), attendu);

  IPtr<IResultat> r = b.FDistant->SupprimerTableau({numero, 0});
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("02000000") + attendu + Hex("00000000"));
  EXPECT_EQ(b.FService->FRecus, (TCardinalDynArray{numero, 0}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetStrMessage(), QStringLiteral("2 articles"));

  // an unknown number stops the call before it leaves
  EXPECT_NE(MessageDe([&] { b.FDistant->SupprimerTableau({numero + 100}); }), QStringLiteral("(rien)"));

  // number and kind: the kind byte, then the ident; a kind without table
  // sends the number itself
  EXPECT_EQ(b.FDistant->Designer(TypeGenreEssai::geTest, numero), numero);
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("00 00") + attendu);
  EXPECT_EQ(b.FDistant->Designer(TypeGenreEssai::geSansTable, 77), 77u);
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("01 01 4D000000"));
  EXPECT_EQ(b.FDistant->DesignerRecord({TypeGenreEssai::geTest, numero}), numero);
  EXPECT_EQ(b.FInvocateur->FRequete, Hex("00 00") + attendu);
}

TEST(ProxyGenerique, ObjectsAndInterfacesTravelWithTheirClass) {
  TBoucleEssai b;
  // an error is detached: held by an interface, it lives through the call
  auto* e = Create<TErreur>(QStringLiteral("grave"));
  IPtr<IErreur> tenue(e);
  TErreur* copie = nullptr;
  EXPECT_EQ(b.FDistant->NommerErreur(e, copie), QStringLiteral("grave"));
  ASSERT_NE(copie, nullptr);
  IPtr<IErreur> garde(copie);  // a result is detached: the reference frees it
  EXPECT_EQ(copie->GetStrMessage(), QStringLiteral("grave (copie)"));
  EXPECT_EQ(b.FDistant->NommerErreur(nullptr, copie), QStringLiteral("nil"));
  IPtr<IErreur> garde2(copie);

  IPtr<IErreur> erreur = TErreur::Creer(QStringLiteral("aller-retour"));
  IPtr<IErreur> rendue = b.FDistant->RenvoyerErreur(erreur);
  ASSERT_TRUE(rendue);
  EXPECT_FALSE(MemeObjet(rendue.get(), erreur.get()));
  EXPECT_EQ(rendue->GetStrMessage(), QStringLiteral("aller-retour"));
  EXPECT_FALSE(b.FDistant->RenvoyerErreur(nullptr));
}

TEST(ProxyGenerique, AProxyReadBackAnswersAsTheOriginal) {
  TBoucleEssai b;
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    f->SerialiserInterface(b.FProxyClient.get(), TFSComplet::Instance());
  }
  flux->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  f->SetContexte(b.FBase.FContexte.get());
  IPtr<IProxyServiceInvocable> lu = Supports<IProxyServiceInvocable>(f->DeserialiserInterface(TFSComplet::Instance()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(flux->Restant(), 0);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(lu.get());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->NomService(), QStringLiteral("IServiceEssai"));
  ASSERT_EQ(proxy->NombreMethodes(), b.FClient->NombreMethodes());
  proxy->SetInvocateur(static_cast<IInvocateurService*>(b.FInvocateur));
  IPtr<IServiceEssai> s = As<IServiceEssai>(lu);
  EXPECT_EQ(s->Ajouter(2, 3), 5);
  uint32_t numero = 0;
  s->Creer(QStringLiteral("Relue"), numero);
  EXPECT_EQ(b.FBase.Table()->Get(numero).Nom.EnChaine(), QStringLiteral("Relue"));
  EXPECT_EQ(s->DesignerRecord({TypeGenreEssai::geTest, numero}), numero);
  TTableauFiches fiches{{QStringLiteral("Un"), {1, 2, 3}, TypeGenreEssai::geTest}};
  EXPECT_EQ(s->Fiches(fiches, {}).at(0).Valeurs.C, 3u);
}

TEST(ProxyGenerique, TheProxiesOfABaseAreListedThroughTheTextFormatter) {
  TBoucleEssai b;
  Create<TServiceGestionProxies>(b.FListe.get());
  Owned<TStringStream> texte(Create<TStringStream>());
  Owned<TFormateurTexte> f(Create<TFormateurTexte>(TEncodage::UTF8(), true, texte.get(), false, QString(), QStringLiteral(" ")));
  EcrireListeProxies(b.FListe.get(), f.get());
  const QString s = texte->DataString();
  // ordered by GUID: the management service {0EC0...} before the test one {7A1C...}
  EXPECT_TRUE(s.startsWith(QStringLiteral("Proxies\r\n Proxy\r\n  Classe\r\n   TProxyAutoServiceInvocable\r\n  Service\r\n   {0EC02013-FAA4-4916-BCD2-556B43D6F34E}\r\n  NomService\r\n   IServiceGestionProxies\r\n  Methodes\r\n   Methode\r\n    Classe\r\n     TInfoMethodeServiceInvocable\r\n    Nom\r\n     TableauProxies\r\n    Parametres\r\n")))
      << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("      Nom\r\n       ANumeroCree\r\n      Serialisateur\r\n       Classe\r\n        TSerialisateurNumeroArticle\r\n       NomTable\r\n        TEST\r\n")))
      << s.toStdString();
  EXPECT_EQ(s.count(QStringLiteral(" Proxy\r\n")), 2);
}

// --- bad input: a clear error, the containers emptied (the leak check sees
// every object read), nothing allocated beyond the bytes present

TEST(ProxyGenerique, ARequestOrAReplyCutAtEveryByteStopsWithAnError) {
  TBoucleEssai b;
  IPtr<IErreur> erreur = TErreur::Creer(QStringLiteral("coupée"));
  auto* e = Create<TErreur>(QStringLiteral("objet"));
  IPtr<IErreur> tenue(e);
  TTableauFiches fiches{{QStringLiteral("Un"), {1, 2, 3}, TypeGenreEssai::geTest}};
  const struct {
    const char* Methode;
    std::function<void()> Appel;
  } appels[] = {
      {"Fiches", [&] { b.FDistant->Fiches(fiches, TypeEnsembleGenres{TypeGenreEssai::geTest}); }},
      {"NommerErreur", [&] { TErreur* c = nullptr; b.FDistant->NommerErreur(e, c); IPtr<IErreur> g(c); }},
      {"RenvoyerErreur", [&] { b.FDistant->RenvoyerErreur(erreur); }},
      {"Incrementer", [&] { int32_t v = 1; QString t = QStringLiteral("é"); b.FDistant->Incrementer(v, t); }},
  };
  for (const auto& a : appels) {
    SCOPED_TRACE(a.Methode);
    a.Appel();
    const QByteArray requete = b.FInvocateur->FRequete, reponse = b.FInvocateur->FReponse;
    ASSERT_FALSE(requete.isEmpty());
    for (qsizetype n = 0; n < requete.size(); ++n)
      EXPECT_NE(b.Invoquer(a.Methode, requete.left(n)), QStringLiteral("(rien)")) << n;
    // a byte too many is out of step as well
    EXPECT_NE(b.Invoquer(a.Methode, requete + '\0'), QStringLiteral("(rien)"));
    for (qsizetype n = 0; n < reponse.size(); ++n) {
      b.FInvocateur->FAltererReponse = [&](TStream* AFlux) { AFlux->SetSize(n); };
      EXPECT_NE(MessageDe(a.Appel), QStringLiteral("(rien)")) << n;
    }
    b.FInvocateur->FAltererReponse = nullptr;
  }
}

TEST(ProxyGenerique, HostileRequestsAreRefused) {
  TBoucleEssai b;
  Owned<TMemoryStream> vide(Create<TMemoryStream>());
  for (int32_t indice : {-1, 0, 2, b.FClient->NombreMethodes(), 1000})
    EXPECT_EQ(MessageDe([&] { b.FProxyServeur->InvoquerLocalement(indice, nullptr, vide.get()); }),
              Format(QStringLiteral("L'indice de méthode %d est invalide"), {indice}));

  // a count of 2^31 (negative) and one beyond the bytes left
  EXPECT_EQ(b.Invoquer("Echo", Hex("00000080")), QStringLiteral("Erreur de lecture du flux"));
  EXPECT_EQ(b.Invoquer("Echo", Hex("FFFFFF7F 01000000")), QStringLiteral("Erreur de lecture du flux"));
  // a kind beyond the table array
  EXPECT_EQ(b.Invoquer("Designer", Hex("00 C8 01000000")),
            QStringLiteral("Le genre 200 n'est pas l'un des 2 genres du paramètre AGenre"));

  // an object of a class other than the declared one is not even built
  auto requeteAvec = [](TObject* AObjet) {
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    f->SerialiserObjet(AObjet, TFSComplet::Instance());
    return flux->Bytes();
  };
  IPtr<IResultat> resultat(Create<TResultat>());
  EXPECT_EQ(b.Invoquer("NommerErreur", requeteAvec(dynamic_cast<TObject*>(resultat.get()))),
            QStringLiteral("La classe \"TRESULTAT\" lue dans le flux ne descend pas de TErreur."));
  // an interface that does not answer the declared GUID
  EXPECT_EQ(b.Invoquer("RenvoyerErreur", requeteAvec(dynamic_cast<TObject*>(resultat.get()))),
            QStringLiteral("L'objet TResultat lu pour le paramètre AErreur ne gère pas l'interface "
                           "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}"));
  // a Boolean byte other than 0 or 1, and an unknown ident
  int64_t grand = 1;
  b.FInvocateur->FAltererReponse = [](TStream* AFlux) {
    AFlux->Seek(-1, TSeekOrigin::soEnd);
    const uint8_t deux = 2;
    AFlux->WriteBuffer(&deux, 1);
  };
  EXPECT_EQ(MessageDe([&] { b.FDistant->Vrai(1, grand); }),
            QStringLiteral("La valeur d'un paramètre n'est pas de type Boolean"));
  b.FInvocateur->FAltererReponse = nullptr;
  EXPECT_NE(b.Invoquer("SupprimerTableau", Hex("01000000 FFFFFF00")), QStringLiteral("(rien)"));
  EXPECT_EQ(b.FService->FRecus, TCardinalDynArray{});
}

TEST(ProxyGenerique, AServiceThatMayNotBeCalledFromAfarRefuses) {
  IPtr<IProxyServiceInvocable> p(Create<TProxyServiceLocal>());
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  EXPECT_EQ(MessageDe([&] { p->InvoquerLocalement(3, nullptr, flux.get()); }),
            QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
}
