#include "core/objects/Parametres.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/RamasseMiettes.h"
#include "core/objects/Resultat.h"
#include "core/persistence/ExceptionsNet.h"
#include "harness/MessageDe.h"

namespace kvo {
namespace {

struct ParametresTest : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, true)};
  TFormatSerialisation Complet = TFSComplet::Instance();

  // Written whole (class name first), then read back as a new object.
  template <class P>
  Owned<P> AllerRetour(P* AParametre) {
    Flux->Clear();
    F->SerialiserObjet(AParametre, Complet);
    Flux->SetPosition(0);
    TObject* o = F->DeserialiserObjet(Complet);
    EXPECT_EQ(Flux->Position(), Flux->Size());
    auto* p = dynamic_cast<P*>(o);
    EXPECT_NE(p, nullptr);
    if (!p && o) o->Free();
    return Owned<P>(p);
  }
};

TEST_F(ParametresTest, RoundTripKeepsNameFlagIndexAndValue) {
  Owned<TParametreCardinal> p(CreerParametreParNom<TParametreCardinal>(QStringLiteral("AC"), false));
  p->SetValeur(123456u);
  p->SetLibererValeur(true);
  p->SetIndiceParcours(7);
  Owned<TParametreCardinal> lu = AllerRetour(p.get());
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNom(), "AC");
  EXPECT_TRUE(lu->GetLibererValeur());
  EXPECT_EQ(lu->GetIndiceParcours(), 7);
  EXPECT_EQ(lu->GetValeur(), 123456u);
  EXPECT_FALSE(lu->GetEstTemporaire());

  // The same through DeserialiserTout into an existing parameter: its old
  // name does not survive.
  Owned<TParametreCardinal> autre(CreerParametreParNom<TParametreCardinal>(QStringLiteral("ancien"), false));
  Flux->Clear();
  p->SerialiserTout(F.get(), Complet);
  Flux->SetPosition(0);
  autre->DeserialiserTout(F.get(), Complet);
  EXPECT_EQ(autre->GetNom(), "AC");
  EXPECT_EQ(autre->GetValeur(), 123456u);
}

TEST_F(ParametresTest, EveryValueTypeRoundTrips) {
  auto aller = [&](auto* p) { return AllerRetour(p); };
  {
    Owned<TParametreString> p(CreerParametreParNom<TParametreString>(QStringLiteral("N"), false));
    p->SetValeur(QStringLiteral("Élève"));
    EXPECT_EQ(aller(p.get())->GetValeur(), "Élève");
  }
  {
    Owned<TParametreDomaine> p(CreerParametreParNom<TParametreDomaine>(QStringLiteral("D"), false));
    p->SetValeur(TypeDomaine{1, 52});
    EXPECT_EQ(aller(p.get())->GetValeur().EnMot(), TypeDomaine({1, 52}).EnMot());
  }
  {
    Owned<TParametreDateTime> p(CreerParametreParNom<TParametreDateTime>(QString(), false));
    p->SetValeur(TDateTime(40793.25));
    EXPECT_EQ(aller(p.get())->GetValeur().Value, 40793.25);
  }
  {
    Owned<TParametreClass> p(CreerParametreParNom<TParametreClass>(QString(), false));
    p->SetValeur(&TErreur::StaticClass());
    EXPECT_EQ(aller(p.get())->GetValeur(), &TErreur::StaticClass());
  }
  {
    Owned<TParametreInterface> p(CreerParametreParNom<TParametreInterface>(QString(), false));
    p->SetValeur(IPtr<IInterface>(TErreur::Creer(QStringLiteral("e"))));
    Owned<TParametreInterface> lu = aller(p.get());
    EXPECT_EQ(As<IResultat>(lu->GetValeur())->GetStrMessage(), "e");
  }
  {
    // The object read is owned by the parameter that read it.
    Owned<TParametreObject> p(CreerParametreParNom<TParametreObject>(QString(), false));
    Owned<TObject> o(Create<TFluxSerialisable>());
    p->SetValeur(o.get());
    Owned<TParametreObject> lu = aller(p.get());
    ASSERT_NE(lu->GetValeur(), nullptr);
    EXPECT_TRUE(lu->GetValeur()->Is<TFluxSerialisable>());
    EXPECT_TRUE(lu->GetLibererValeur());
  }
}

TEST_F(ParametresTest, SingleValueTakesEightBytes) {
  Owned<TParametreCardinal> c(CreerParametreParNom<TParametreCardinal>(QStringLiteral("X"), false));
  Owned<TParametreSingle> s(CreerParametreParNom<TParametreSingle>(QStringLiteral("X"), false));
  s->SetValeur(0.5f);
  c->SerialiserTout(F.get(), Complet);
  const int64_t tailleCardinal = Flux->Size();
  Flux->Clear();
  s->SerialiserTout(F.get(), Complet);
  EXPECT_EQ(Flux->Size() - tailleCardinal, 4);
  Flux->SetPosition(0);
  Owned<TParametreSingle> lu(CreerParametreParNom<TParametreSingle>(QString(), false));
  lu->DeserialiserTout(F.get(), Complet);
  EXPECT_EQ(lu->GetValeur(), 0.5f);
}

TEST_F(ParametresTest, MetaInformationLinksTypesAndClasses) {
  IPtr<IMetaInfoClasse> classe = TParametreCardinal::StaticClass().DeclarerMetaInfoClasse();
  IPtr<IAvecMetaInfoTypeDonnee> type = Supports<IAvecMetaInfoTypeDonnee>(classe);
  ASSERT_TRUE(type);
  EXPECT_EQ(type->GetMetaInfoTypeDonnee()->GetNom(), "CARDINAL");
  IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(TMethodesCardinal::DeclarerMetaInfo());
  ASSERT_TRUE(lien);
  EXPECT_TRUE(MemeObjet(lien->GetMetaInfoClasseParametre(), classe.get()));
  // Declaring again changes nothing.
  EXPECT_TRUE(MemeObjet(TParametreCardinal::StaticClass().DeclarerMetaInfoClasse().get(), classe.get()));

  IPtr<IInstanciateurParametre> inst = Supports<IInstanciateurParametre>(classe);
  ASSERT_TRUE(inst);
  Owned<TCustomParametre> p(inst->InstancierParametre(QStringLiteral("NB"), false));
  EXPECT_TRUE(p->Is<TParametreCardinal>());
  EXPECT_EQ(p->GetNom(), "NB");
  Owned<TObject> vide(As<IInstanciateur>(classe)->Instancier());
  EXPECT_EQ(static_cast<TCustomParametre*>(vide.get())->GetNom(), "");

  // Objects: the root class's meta-information leads to the object parameter.
  IPtr<IAvecClasseParametre> objet = Supports<IAvecClasseParametre>(TMethodesObject::DeclarerMetaInfo());
  ASSERT_TRUE(objet);
  EXPECT_EQ(objet->GetMetaInfoClasseParametre()->GetClasse(), &TParametreObject::StaticClass());
}

TEST_F(ParametresTest, AssignCopiesAndChecksTheClass) {
  Owned<TParametreString> a(CreerParametreParNom<TParametreString>(QStringLiteral("A"), false));
  Owned<TParametreString> b(CreerParametreParNom<TParametreString>(QStringLiteral("B"), false));
  a->SetValeur(QStringLiteral("x"));
  b->Assign(a.get());
  EXPECT_EQ(b->GetNom(), "A");
  EXPECT_EQ(b->GetValeur(), "x");

  Owned<TParametreCardinal> c(CreerParametreParNom<TParametreCardinal>(QStringLiteral("C"), false));
  EXPECT_THROW(c->Assign(a.get()), EInvalidCast);
  EXPECT_EQ(c->GetNom(), "C");

  // A shared object has one owner: the copy never frees it (no double free).
  Owned<TParametreObject> source(CreerParametreParNom<TParametreObject>(QString(), false));
  source->SetLibererValeur(true);
  source->SetValeur(Create<TFluxSerialisable>());
  Owned<TParametreObject> copie(CreerParametreParNom<TParametreObject>(QString(), false));
  copie->Assign(source.get());
  EXPECT_EQ(copie->GetValeur(), source->GetValeur());
  EXPECT_FALSE(copie->GetLibererValeur());
  copie.reset();
  source.reset();  // frees the object once
}

TEST_F(ParametresTest, OwnedObjectFreedWhenReplaced) {
  Owned<TParametreObject> p(CreerParametreParNom<TParametreObject>(QString(), false));
  p->SetLibererValeur(true);
  p->SetValeur(Create<TFluxSerialisable>());
  p->SetValeur(Create<TFluxSerialisable>());  // the first one is freed (the leak checker sees it otherwise)
  // Reading a new flag does not free a value that was not owned.
  Owned<TFluxSerialisable> garde(Create<TFluxSerialisable>());
  Owned<TParametreObject> source(CreerParametreParNom<TParametreObject>(QString(), false));
  source->SetLibererValeur(true);
  source->SerialiserTout(F.get(), Complet);
  Owned<TParametreObject> lecteur(CreerParametreParNom<TParametreObject>(QString(), false));
  lecteur->SetValeur(garde.get());
  Flux->SetPosition(0);
  lecteur->DeserialiserTout(F.get(), Complet);
  EXPECT_EQ(lecteur->GetValeur(), nullptr);
  EXPECT_EQ(garde->Size(), 0);  // still alive
}

TEST_F(ParametresTest, TraceShowsValueOrHidesIt) {
  Owned<TTraceurTexte> t(Create<TTraceurTexte>(QString()));
  Owned<TParametreString> p(CreerParametreParNom<TParametreString>(QStringLiteral("MDP"), false));
  p->SetValeur(QStringLiteral("s3cret"));
  EXPECT_EQ(p->Tracer(false, t.get()), "TParametreString\r\n    STRING\r\n      Valeur = s3cret\r\n");
  p->SetSensible(true);
  EXPECT_EQ(p->Tracer(false, t.get()), "TParametreString\r\n    STRING\r\n      Valeur = ***\r\n");
  p->SetTraceActive(false);
  EXPECT_EQ(p->Tracer(false, t.get()), "");
  EXPECT_EQ(p->TraceDebug(), "");
}

TEST_F(ParametresTest, TemporaryUntilADictionaryTakesIt) {
  TParametreCardinal* p = CreerParametre<TParametreCardinal>(5u, QStringLiteral("AC"));
  EXPECT_TRUE(p->GetEstTemporaire());
  Owned<TDictionnaireParametres> d(Create<TDictionnaireParametres>());
  d->AjouterParametre(p);
  EXPECT_FALSE(p->GetEstTemporaire());
  TSingletonRamasseMiettes::Invoquer();  // must not free it
  EXPECT_EQ(d->GetCardinal(QStringLiteral("AC")), 5u);
  // Replacing a name frees the former parameter.
  d->AjouterParametre(CreerParametre<TParametreCardinal>(6u, QStringLiteral("AC")));
  EXPECT_EQ(d->GetCardinal(QStringLiteral("AC")), 6u);
}

TEST_F(ParametresTest, DictionaryGetAndTryGet) {
  Owned<TDictionnaireParametres> d(Create<TDictionnaireParametres>());
  d->AjouterParametre(CreerParametre<TParametreBooleen>(true, QStringLiteral("B")));
  d->AjouterParametre(CreerParametre<TParametreInteger>(-3, QStringLiteral("I")));
  d->AjouterParametre(CreerParametre<TParametreString>(QStringLiteral("t"), QStringLiteral("S")));
  d->AjouterParametre(CreerParametre<TParametreReal>(2.5, QStringLiteral("R")));
  d->AjouterParametre(CreerParametre<TParametreDateTime>(TDateTime(3), QStringLiteral("DT")));
  d->AjouterParametre(CreerParametre<TParametreInt64>(int64_t(1) << 40, QStringLiteral("L")));
  d->AjouterParametre(CreerParametre<TParametreDomaine>(TypeDomaine{4}, QStringLiteral("D")));

  EXPECT_TRUE(d->GetBoolean(QStringLiteral("B")));
  EXPECT_EQ(d->GetInteger(QStringLiteral("I")), -3);
  EXPECT_EQ(d->GetChaine(QStringLiteral("S")), "t");
  EXPECT_EQ(d->GetReal(QStringLiteral("R")), 2.5);
  EXPECT_EQ(d->GetDateTime(QStringLiteral("DT")).Value, 3.0);
  EXPECT_EQ(d->GetInt64(QStringLiteral("L")), int64_t(1) << 40);
  EXPECT_TRUE(d->GetDomaine(QStringLiteral("D")).Contient(4));
  EXPECT_EQ(d->GetParametre(QStringLiteral("absent")), nullptr);

  uint32_t c = 99;
  EXPECT_FALSE(d->TryGetCardinal(QStringLiteral("absent"), c));
  EXPECT_EQ(c, 99u);
  QString s;
  EXPECT_TRUE(d->TryGetChaine(QStringLiteral("S"), s));
  EXPECT_EQ(s, "t");
  // Another type under the name: invalid cast, the variable untouched.
  EXPECT_THROW(d->TryGetCardinal(QStringLiteral("I"), c), EInvalidCast);
  EXPECT_EQ(c, 99u);
  EXPECT_THROW(d->GetCardinal(QStringLiteral("B")), EInvalidCast);

  EXPECT_THROW(d->GetInteger(QStringLiteral("absent")), EExceptionLectureFichier);
  EXPECT_EQ(MessageDe([&] { d->GetChaine(QStringLiteral("absent")); }), "Nom de paramètres inconnu");
}

// --- published properties

class TAvecIndices : public TObject {
  KVO_CLASS_PUBLIEE(TAvecIndices, TObject)
  KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Premier).Indice(0), KVO_PROPERTY(QString, Troisieme).Indice(2).NonStockee())

 public:
  TAvecIndices() = default;
};

class TSansIndices : public TAvecIndices {
  KVO_CLASS_PUBLIEE(TSansIndices, TAvecIndices)
  KVO_PUBLISHED(KVO_PROPERTY(TResultat*, Resultat), KVO_PROPERTY(IPtr<IResultat>, Interface),
                KVO_PROPERTY(int32_t, Rang).Acces<&TSansIndices::GetRang, &TSansIndices::SetRang>())

 public:
  TSansIndices() = default;
  int32_t GetRang() const { return FRang; }
  void SetRang(int32_t AValeur) { FRang = AValeur; }

 private:
  int32_t FRang = 0;
};

// Declares nothing of its own: the ancestors' properties only.
class TSansTable : public TSansIndices {
  KVO_CLASS_PUBLIEE(TSansTable, TSansIndices)
};

TEST(ProprietesPubliees, DeclaredIndexesLeaveEmptySlots) {
  Owned<TListeProprietesPubliees> l(Create<TListeProprietesPubliees>(&TAvecIndices::StaticClass()));
  ASSERT_EQ(l->Count(), 3);
  EXPECT_EQ(l->Propriete(0)->GetLibelle(), "Premier");
  EXPECT_EQ(l->Propriete(0)->GetNomDuType(), "CARDINAL");
  EXPECT_EQ(l->Propriete(0)->GetType(), TTypeKind::tkInteger);
  EXPECT_TRUE(l->Propriete(0)->GetStockee());
  EXPECT_TRUE(l->Propriete(1)->EstVide());
  EXPECT_EQ(l->Propriete(1)->GetType(), TTypeKind::tkUnknown);
  EXPECT_EQ(l->Propriete(1)->GetClasse(), &TObject::StaticClass());
  EXPECT_EQ(l->Propriete(2)->GetLibelle(), "Troisieme");
  EXPECT_EQ(l->Propriete(2)->GetNomDuType(), "STRING");
  EXPECT_FALSE(l->Propriete(2)->GetStockee());
}

TEST(ProprietesPubliees, AncestorsFirstThenDeclarationOrder) {
  for (TClass c : {static_cast<TClass>(&TSansIndices::StaticClass()), static_cast<TClass>(&TSansTable::StaticClass())}) {
    Owned<TListeProprietesPubliees> l(Create<TListeProprietesPubliees>(c));
    ASSERT_EQ(l->Count(), 6) << c->Nom();
    EXPECT_EQ(l->Propriete(3)->GetLibelle(), "Resultat");
    EXPECT_EQ(l->Propriete(3)->GetType(), TTypeKind::tkClass);
    EXPECT_EQ(l->Propriete(3)->GetClasse(), &TResultat::StaticClass());
    EXPECT_EQ(l->Propriete(4)->GetNomDuType(), "IRESULTAT");
    EXPECT_EQ(l->Propriete(4)->GetType(), TTypeKind::tkInterface);
    EXPECT_EQ(l->Propriete(5)->GetLibelle(), "Rang");
  }
  Owned<TListeProprietesPubliees> l(Create<TListeProprietesPubliees>(&TSansIndices::StaticClass()));
  Owned<TTraceurTexte> t(Create<TTraceurTexte>(QString()));
  EXPECT_EQ(l->Propriete(3)->Tracer(false, t.get()),
            "TProprietePubliee\r\n    Libelle = Resultat\r\n    NomDuType = TRESULTAT\r\n    Type = tkClass\r\n"
            "    Classe = TResultat\r\n");
}

TEST(ProprietesPubliees, AccessorsCheckTheType) {
  Owned<TSansIndices> o(Create<TSansIndices>());
  const TInfosPropriete& rang = TSansIndices::ProprietesPubliees()[2];
  rang.Ecrire<int32_t>(o.get(), 41);
  EXPECT_EQ(rang.Lire<int32_t>(o.get()), 41);
  EXPECT_THROW(rang.Lire<uint32_t>(o.get()), EInvalidCast);
  EXPECT_THROW(TSansIndices::ProprietesPubliees()[0].Lire<TResultat*>(o.get()), EAbstractError);
}

}  // namespace
}  // namespace kvo
