#include "app/services/SerialisateursParametres.h"

#include <gtest/gtest.h>

#include "core/objects/FormateurTexte.h"
#include "core/tables/ExceptionsXi.h"
#include "tests/app/services/ServiceEssai.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;
using namespace kvotest;

namespace kvotest {
bool operator==(const TypeRecord12& a, const TypeRecord12& b) { return a.A == b.A && a.B == b.B && a.C == b.C; }
bool operator==(const TypeFiche& a, const TypeFiche& b) { return a.Nom == b.Nom && a.Valeurs == b.Valeurs && a.Genre == b.Genre; }
}  // namespace kvotest

namespace {

// One parameter of a call with its serialiser, written to and read from bytes.
struct TParametre {
  explicit TParametre(IPtr<ISerialisateurParametre> ASerialisateur, IContexteSerialisation* AContexte = nullptr)
      : Contexte(AContexte) {
    Info->FNom = Info->FNomComplet = QStringLiteral("P");
    Info->FSerialisateur = std::move(ASerialisateur);
  }
  template <class T>
  QByteArray Ecrire(const T& AValeur) {
    TGestionnaireConteneurs g;
    TConteneurParametre* c = g.GetOrCreate(Info.get());
    TValeurs<T>::VersValeur(AValeur, c->FValeur, false);
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f = CreerFormateurAppel(flux.get(), Contexte);
    Info->Serialisateur()->ConteneurVersFormateur(c, f.get(), false);
    return flux->Bytes();
  }
  template <class T>
  T Lire(const QByteArray& AOctets) {
    TGestionnaireConteneurs g;
    TConteneurParametre* c = g.GetOrCreate(Info.get());
    Owned<TMemoryStream> flux(Create<TMemoryStream>(AOctets));
    Owned<TBinaryFormatter> f = CreerFormateurAppel(flux.get(), Contexte);
    Info->Serialisateur()->FormateurVersConteneur(c, f.get(), false);
    EXPECT_EQ(flux->Restant(), 0);
    T v{};
    TValeurs<T>::DepuisValeur(c->FValeur, v, false);
    return v;
  }
  template <class T>
  static TParametre De(IContexteSerialisation* AContexte = nullptr) {
    return TParametre(CreerSerialiseur(TValeurs<T>::Type(), QStringLiteral("P")), AContexte);
  }

  Owned<TInfoParametreServiceInvocable> Info{Create<TInfoParametreServiceInvocable>(false)};
  IContexteSerialisation* Contexte;
};

template <class T>
void AllerRetour(const T& AValeur, const char* AHex) {
  TParametre p = TParametre::De<T>();
  const QByteArray octets = p.Ecrire(AValeur);
  EXPECT_EQ(octets.toHex(' '), DepuisHex(AHex).toHex(' '));
  EXPECT_TRUE(p.Lire<T>(octets) == AValeur);
}

// The description of a serialiser through the text formatter.
QString Description(ISerialisateurParametre* ASerialisateur) {
  Owned<TStringStream> texte(Create<TStringStream>());
  Owned<TFormateurTexte> f(Create<TFormateurTexte>(TEncodage::UTF8(), true, texte.get(), false, QString(), QStringLiteral(" ")));
  TFSTraceInfoInvocation::Instance()->SerialiserInterface(ASerialisateur, f.get());
  return texte->DataString();
}

IPtr<ISerialisateurParametre> RelireForme(ISerialisateurParametre* ASerialisateur, IContexteSerialisation* AContexte) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f = CreerFormateurAppel(flux.get(), AContexte);
  f->SerialiserInterface(ASerialisateur, TFSComplet::Instance());
  flux->SetPosition(0);
  IPtr<ISerialisateurParametre> lu = Supports<ISerialisateurParametre>(f->DeserialiserInterface(TFSComplet::Instance()));
  EXPECT_EQ(flux->Restant(), 0);
  return lu;
}

}  // namespace


TEST(SerialisateursParametres, EachKindGoesAndComesBack) {
  AllerRetour<int32_t>(-5, "FBFFFFFF");
  AllerRetour<uint16_t>(0x1234, "3412");
  AllerRetour<bool>(true, "01");
  AllerRetour<double>(0.5, "000000000000E03F");
  AllerRetour<long double>(1.0L, "0000000000000080FF3F");
  AllerRetour<TypeGenreEssai>(TypeGenreEssai::geSansTable, "01");
  AllerRetour(TypeEnsembleGenres{TypeGenreEssai::geSansTable}, "02");
  AllerRetour(QStringLiteral("é"), "02000000 C3A9");
  AllerRetour(QString(), "00000000");
  AllerRetour(TypeRecord12{1, -2, 3}, "01000000 FEFFFFFF 03000000");
  AllerRetour(TypeFiche{QStringLiteral("A"), {1, 2, 3}, TypeGenreEssai::geSansTable},
              "01000000 41 01000000 02000000 03000000 01");
  // an empty dynamic array is the count 0; a fixed array has no count
  AllerRetour(TCardinalDynArray{}, "00000000");
  AllerRetour(TCardinalDynArray{1, 2}, "02000000 01000000 02000000");
  AllerRetour(TTroisCardinaux{1, 2, 3}, "01000000 02000000 03000000");
  AllerRetour(std::vector<TCardinalDynArray>{{}, {7}}, "02000000 00000000 01000000 07000000");
  AllerRetour(TypeChaineCourte12(QStringLiteral("ab")),
              "0200 6100 6200 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000");

  TParametre interface = TParametre::De<IPtr<IErreur>>();
  IPtr<IErreur> lue = interface.Lire<IPtr<IErreur>>(interface.Ecrire(TErreur::Creer(QStringLiteral("x"))));
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->GetStrMessage(), QStringLiteral("x"));
  EXPECT_FALSE(interface.Lire<IPtr<IErreur>>(interface.Ecrire(IPtr<IErreur>())));
}

TEST(SerialisateursParametres, ArticleNumbersTravelAsIdents) {
  TBaseStockee b(false);
  const uint32_t numero = b.Table()->CreerCS(Article(QStringLiteral("Un")));
  EXPECT_NE(0u, b.Table()->CreerCS(Article(QStringLiteral("Deux"))));
  QByteArray ident(4, '\0');
  PutLE<uint32_t>(reinterpret_cast<uint8_t*>(ident.data()), b.Table()->NumeroEnIdent(numero));
  TParametre p(IPtr<ISerialisateurParametre>(TSerialisateurNumeroArticle::Creer(b.Table())), b.FContexte.get());
  EXPECT_EQ(p.Ecrire<uint32_t>(0), DepuisHex("00000000"));
  EXPECT_EQ(p.Lire<uint32_t>(DepuisHex("00000000")), 0u);
  EXPECT_EQ(p.Ecrire<uint32_t>(numero), ident);
  EXPECT_EQ(p.Lire<uint32_t>(ident), numero);
  EXPECT_THROW(p.Lire<uint32_t>(DepuisHex("FFFFFF7F")), EExceptionArticleInexistant);
  EXPECT_THROW(p.Ecrire<uint32_t>(numero + 100), EExceptionArticleInexistant);

  // a Cardinal serialiser of its own has no format operations
  TParametre cardinal(IPtr<ISerialisateurParametre>(Create<TSerialisateurParametreCardinal>()));
  EXPECT_EQ(MessageDe([&] { cardinal.Ecrire<uint32_t>(1); }), QStringLiteral("Le paramètre P n'a pas d'opération de format"));
}

TEST(SerialisateursParametres, SerialisedFormsAndDescriptionsReadBack) {
  TBaseStockee b(false);
  IPtr<IProxyServiceInvocable> garde(TProxyAutoServiceInvocable::Creer<IServiceEssai>());
  auto* proxy = dynamic_cast<TProxyAutoServiceInvocable*>(garde.get());
  proxy->DeclarerParametreNumeroEtGenreArticle(QStringLiteral("DesignerRecord"), QStringLiteral("ADesignation.Numero"),
                                               QStringLiteral("ADesignation.Genre"), {b.Table(), nullptr});
  proxy->DeclarerParametreNumeroArticle(QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), b.Table());
  auto serialiseur = [&](const char* AMethode, const char* AChemin) {
    return proxy->InfoMethodeDeNom(QLatin1String(AMethode))->Parametres()->InfoDeNom(QLatin1String(AChemin))->FSerialisateur;
  };
  const IPtr<ISerialisateurParametre> serialiseurs[] = {
      serialiseur("Ajouter", "A"),          serialiseur("Saluer", "ANom"),
      serialiseur("RenvoyerErreur", "AErreur"), serialiseur("NommerErreur", "AErreur"),
      serialiseur("Fiches", "AFiches"),     serialiseur("SommeFixe", "ATrois"),
      serialiseur("Creer", "ANumeroCree"),  serialiseur("DesignerRecord", "ADesignation"),
      IPtr<ISerialisateurParametre>(Create<TSerialisateurParametreWideString>()),
  };
  for (const IPtr<ISerialisateurParametre>& s : serialiseurs) {
    const QString description = Description(s.get());
    SCOPED_TRACE(description.toStdString());
    IPtr<ISerialisateurParametre> lu = RelireForme(s.get(), b.FContexte.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(Description(lu.get()), description);
    EXPECT_EQ(lu->TailleMemoire(), s->TailleMemoire());
  }
  EXPECT_EQ(Description(serialiseur("SommeFixe", "ATrois").get()),
            QStringLiteral("Classe\r\n TSerialisateurParametreTableauTailleFixe\r\nSousParametreElements\r\n Classe\r\n"
                           "  TInfoParametreServiceInvocable\r\n Nom\r\n  Elements\r\n Serialisateur\r\n  Classe\r\n"
                           "   TSerialisateurParametreRaw\r\n  Taille\r\n   4\r\nNombreElements\r\n 3\r\n"));
  const QString numeroEtGenre = Description(serialiseur("DesignerRecord", "ADesignation").get());
  EXPECT_TRUE(numeroEtGenre.contains(QStringLiteral(
      "Classe\r\n    TSerialisateurNumeroEtGenreArticle\r\n   InfoParametreGenre\r\n    ADesignation.Genre\r\n"
      "   Tables\r\n    Table\r\n     TEST\r\n    Table\r\n     NIL\r\n")))
      << numeroEtGenre.toStdString();

  // a method read back finds the kind parameter of its numbers again
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f = CreerFormateurAppel(flux.get(), b.FContexte.get());
  TInfoMethodeServiceInvocable* designer = proxy->InfoMethodeDeNom(QStringLiteral("DesignerRecord"));
  f->SerialiserObjet(designer, TFSComplet::Instance());
  flux->SetPosition(0);
  Owned<TObject> lu(f->DeserialiserObjet(TFSComplet::Instance(), &TInfoMethodeServiceInvocable::StaticClass()));
  auto* methode = dynamic_cast<TInfoMethodeServiceInvocable*>(lu.get());
  ASSERT_NE(methode, nullptr);
  auto* s = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      methode->Parametres()->InfoDeNom(QStringLiteral("ADesignation.Numero"))->FSerialisateur.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->InfoParametreGenre(), methode->Parametres()->InfoDeNom(QStringLiteral("ADesignation.Genre")));
  EXPECT_EQ(s->Tables(), (std::vector<TXiClientServeur_*>{b.Table(), nullptr}));
}

TEST(SerialisateursParametres, RawValuesAreOneByteWriteEach) {
  // through a formatter that sizes every write, each byte of a raw value
  // (here the elements of a dynamic array) is a write of its own
  TParametre p = TParametre::De<TCardinalDynArray>();
  TGestionnaireConteneurs g;
  TConteneurParametre* c = g.GetOrCreate(p.Info.get());
  TValeurs<TCardinalDynArray>::VersValeur({0x0201}, c->FValeur, false);
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatterWithSize> f(Create<TBinaryFormatterWithSize>(flux.get(), false, true));
  p.Info->Serialisateur()->ConteneurVersFormateur(c, f.get(), false);
  EXPECT_EQ(flux->Bytes(), DepuisHex("04000000 01000000  01000000 01  01000000 02  01000000 00  01000000 00"));
  flux->SetPosition(0);
  c->FValeur.Vider();
  p.Info->Serialisateur()->FormateurVersConteneur(c, f.get(), false);
  TCardinalDynArray lu;
  TValeurs<TCardinalDynArray>::DepuisValeur(c->FValeur, lu, false);
  EXPECT_EQ(lu, TCardinalDynArray{0x0201});
}
