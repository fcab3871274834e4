#include "core/objects/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/RamasseMiettes.h"
#include "core/objects/Resultat.h"
#include "core/objects/ServicesApplication.h"

namespace kvo {
namespace {

QString Hex(const QByteArray& AOctets) { return QString::fromLatin1(AOctets.toHex(' ').toUpper()); }

// Declared only by the test that needs it, to show reading before and after.
class TObjetTestTardif : public TObjetSerialisable {
  KVO_CLASS_SERIALISABLE(TObjetTestTardif, TObjetSerialisable)

 public:
  explicit TObjetTestTardif(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  int32_t Valeur = 0;
  void SerialiserTout(IFormatter* F, TFormatSerialisation AFormat) override {
    inherited::SerialiserTout(F, AFormat);
    F->WriteLongInt(Valeur);
  }
  void DeserialiserTout(IFormatter* F, TFormatSerialisation AFormat) override {
    inherited::DeserialiserTout(F, AFormat);
    F->ReadLongInt(Valeur);
  }
};

// Interfaced but without meta-information.
class TObjetSansMetaInfo : public TObjetInterfacable {
  KVO_CLASS(TObjetSansMetaInfo, TObjetInterfacable)

 public:
  TObjetSansMetaInfo() : TObjetInterfacable(true) {}
};

struct SerialisationTest : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, true)};
  TFormatSerialisation Complet = TFSComplet::Instance();

  void Rembobiner() { Flux->SetPosition(0); }
};

TEST_F(SerialisationTest, NilIsTheStringNIL) {
  F->SerialiserObjet(nullptr, Complet);
  EXPECT_EQ(Hex(Flux->Bytes()), "03 00 00 00 4E 49 4C");
  Rembobiner();
  EXPECT_EQ(F->DeserialiserObjet(Complet), nullptr);
}

TEST_F(SerialisationTest, ResultTreeRoundTrip) {
  IPtr<IResultat> racine(Create<TResultat>());
  IPtr<IErreur> a = TErreur::Creer(QStringLiteral("A"));
  TErreur::Creer(QStringLiteral("A1"))->AddTo(a.get());
  racine->Add(a.get());
  racine->Add(IPtr<IResultat>(Create<TErreurAnnulation>(QStringLiteral("B"))).get());
  F->SerialiserInterface(racine.get(), Complet);
  // Class name, temporary flag, child count, then each child.
  EXPECT_TRUE(Hex(Flux->Bytes()).startsWith("09 00 00 00 54 52 45 53 55 4C 54 41 54 00 02 00 00 00"));
  Rembobiner();
  IPtr<IResultat> lu = Supports<IResultat>(F->DeserialiserInterface(Complet));
  ASSERT_TRUE(lu);
  EXPECT_EQ(Flux->Restant(), 0);
  const TTableauResultats d = lu->Descendants();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]->GetStrMessage(), "A");
  EXPECT_EQ(d[1]->GetStrMessage(), "A1");
  EXPECT_EQ(d[2]->GetStrMessage(), "B");
  EXPECT_TRUE(d[2]->GetEstAnnulation());
  EXPECT_FALSE(d[0]->GetEstAnnulation());
}

TEST_F(SerialisationTest, EResultatCarriesItsTree) {
  IPtr<IErreur> e = TErreur::Creer(QStringLiteral("racine"));
  TErreur::Creer(QStringLiteral("fille"))->AddTo(e.get());
  EResultat ex{IPtr<IResultat>(e)};
  F->SerialiserException(&ex, Complet);
  Rembobiner();
  std::unique_ptr<Exception> lu = F->DeserialiserException(Complet);
  auto* r = dynamic_cast<EResultat*>(lu.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "racine");
  ASSERT_TRUE(r->GetResultat());
  EXPECT_EQ(r->GetResultat()->Fils().at(0)->GetStrMessage(), "fille");
}

TEST_F(SerialisationTest, UnknownClassNameUntilDeclared) {
  F->WriteString(QStringLiteral("TOBJETTESTTARDIF"));
  F->WriteBool(false);
  F->WriteLongInt(42);
  Rembobiner();
  try {
    F->DeserialiserObjet(Complet);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Les méta-informations de nom \"TOBJETTESTTARDIF\" sont incomplètes ou manquantes."));
  }
  DeclarerMetaInfoClasse(&TObjetTestTardif::StaticClass());
  Rembobiner();
  TObject* o = F->DeserialiserObjet(Complet, &TObjetTestTardif::StaticClass());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(static_cast<TObjetTestTardif*>(o)->Valeur, 42);
  o->Free();
}

TEST_F(SerialisationTest, StreamCannotChooseAClassOutsideTheExpectedBase) {
  IPtr<IErreur> e = TErreur::Creer(QStringLiteral("x"));
  F->SerialiserInterface(e.get(), Complet);
  Rembobiner();
  EXPECT_THROW(F->DeserialiserObjet(Complet, &TErreurAnnulation::StaticClass()), Exception);
  // A name of a meta-information without a class (a simple type) is refused too.
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo("{0B9E8C1A-7D2F-4E3B-A1C5-6F4D2E8B9A70}"_guid, "TYPESIMPLETEST", m);
  Flux->Clear();
  F->WriteString(QStringLiteral("TYPESIMPLETEST"));
  Rembobiner();
  EXPECT_THROW(F->DeserialiserInterface(Complet), Exception);
}

TEST_F(SerialisationTest, ClassWithoutInstantiatorRaises) {
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(&TObjetSansMetaInfo::StaticClass(), m);
  F->WriteString(QStringLiteral("TOBJETSANSMETAINFO"));
  Rembobiner();
  try {
    F->DeserialiserInterface(Complet);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Les méta-informations de nom \"TOBJETSANSMETAINFO\" n'ont pas d'instanciateur."));
  }
}

TEST_F(SerialisationTest, ObjectWithoutMetaInformationIsRefusedByName) {
  IPtr<IInterface> o(static_cast<IAvecConteneur*>(Create<TObjetSansMetaInfo>()));
  try {
    F->SerialiserInterface(o.get(), Complet);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().contains("TObjetSansMetaInfo"));
  }
  EXPECT_EQ(Flux->Size(), 0);
}

TEST_F(SerialisationTest, FluxSerialisableKeepsBytesAndPosition) {
  Owned<TFluxSerialisable> source(Create<TFluxSerialisable>());
  source->WriteBytes(QByteArray("0123456789"));
  source->SetPosition(5);
  F->SerialiserObjet(source.get(), Complet);
  EXPECT_EQ(source->Position(), 5);
  Rembobiner();
  Owned<TObject> lu(F->DeserialiserObjet(Complet));
  auto* flux = dynamic_cast<TFluxSerialisable*>(lu.get());
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->Position(), 5);
  EXPECT_EQ(flux->Bytes(), QByteArray("0123456789"));
}

// Format classes are declared at start-up: their names resolve, with their parents.
TEST(FormatsSerialisation, DeclaredAtStartUpByName) {
  for (TFormatSerialisation f : {TFSComplet::Instance(), TFSElements::Instance(), TFSDeclarationObjet::Instance(),
                                 TFSTraceInfoInvocation::Instance()}) {
    IPtr<IMetaInfo> m;
    TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(f->Nom()), m);
    ASSERT_TRUE(m) << f->Nom();
    IPtr<IMetaInfoClasse> c;
    TSingletonMetaInfo::GetMetaInfoClasse(&f->Classe(), c);
    EXPECT_TRUE(MemeObjet(m.get(), c.get())) << f->Nom();
  }
  EXPECT_TRUE(TFSElements::StaticClass().InheritsFrom(TFSComplet::StaticClass()));
  EXPECT_STREQ(TFSElements::Instance()->Nom(), "TFSElements");
}

TEST(Resultats, DescendantsAjouterAEtDeclencherException) {
  IPtr<IErreur> parent;
  IPtr<IErreur> e1 = TErreur::Creer("e1");
  IPtr<IErreur> e2 = TErreur::Creer("e2");
  e1->AjouterA(parent, "parent");
  e2->AjouterA(parent, "autre");
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetStrMessage(), "parent");
  EXPECT_EQ(parent->NombreFils(), 2);

  try {
    e1->DeclencherException();
  } catch (const EResultatAnnulation&) {
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), "e1");
  }
  IPtr<IResultat> annulation(Create<TErreurAnnulation>("stop"));
  EXPECT_THROW(annulation->DeclencherException(), EResultatAnnulation);
  TypeErreurStatuts s;
  s.Inclure(TypeErreurStatut::TS_ANNULATION);
  IPtr<IResultat> statut(Create<TErreurStatut>("s", s));
  EXPECT_THROW(statut->DeclencherException(), EResultatAnnulation);
}

TEST(Resultats, StatusErrors) {
  TypeErreurStatuts s;
  s.Inclure(TypeErreurStatut::TS_WARNING);
  IPtr<IErreurStatut> e(Create<TErreurStatut>("w", s));
  EXPECT_TRUE(e->GetEstUneErreur());
  EXPECT_FALSE(e->EstErreur());
  EXPECT_TRUE(e->EstWarning());
  EXPECT_FALSE(e->EstTrace());
  EXPECT_FALSE(TErreurStatut::FactoryFromIErreur(nullptr, s));
  EXPECT_TRUE(TErreurStatut::FactoryFromIErreur(TErreur::Creer("x").get(), s));
}

// The warning level: a tree fails only on a real error.
TEST(Resultats, WarningsAloneHoldNoError) {
  auto arbre = [](std::initializer_list<IPtr<IErreur>> AFils) {
    IPtr<IErreur> parent;
    for (const IPtr<IErreur>& f : AFils) AjouterSousErreur(f.get(), parent, QStringLiteral("parent"));
    return parent;
  };
  TypeErreurStatuts erreurEtWarning;
  erreurEtWarning.Inclure(TypeErreurStatut::TS_WARNING);
  erreurEtWarning.Inclure(TypeErreurStatut::TS_ERREUR);
  IPtr<IErreur> avertissementAvecFils = CreerAvertissement(QStringLiteral("a"));
  avertissementAvecFils->Add(TErreur::Creer(QStringLiteral("détail")).get());
  struct TCas {
    const char* Nom;
    IPtr<IErreur> Arbre;
    bool Erreurs;
  };
  const TCas cas[] = {
      {"nil", nullptr, false},
      {"erreur", TErreur::Creer(QStringLiteral("e")), true},
      {"avertissement", CreerAvertissement(QStringLiteral("a")), false},
      {"statut erreur et warning", IPtr<IErreur>(Create<TErreurStatut>(QStringLiteral("x"), erreurEtWarning)), true},
      {"avertissements sous un parent", arbre({CreerAvertissement("a"), arbre({CreerAvertissement("b")})}), false},
      {"une erreur parmi eux", arbre({CreerAvertissement("a"), arbre({TErreur::Creer("e")})}), true},
      {"un avertissement couvre ses fils", arbre({avertissementAvecFils}), false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(ContientErreurs(c.Arbre.get()), c.Erreurs);
  }
  EXPECT_TRUE(EstAvertissement(CreerAvertissement(QStringLiteral("a")).get()));
  EXPECT_EQ(CreerAvertissement(QStringLiteral("a"))->GetStrMessage(), QStringLiteral("a"));
  EXPECT_FALSE(EstAvertissement(TErreur::Creer(QStringLiteral("e")).get()));
}

TEST(Resultats, AjouterResultatParentBuildsAChain) {
  EResultat e{IPtr<IResultat>(TErreur::Creer("1"))};
  e.AjouterResultatParent(TErreur::Creer("2").get());
  e.AjouterResultatParent(TErreur::Creer("3").get());
  EXPECT_EQ(e.Message(), "3");
  EXPECT_EQ(e.GetResultat()->Descendants().size(), 2u);
}

TEST(RamasseMiettes, IdlePassFreesTemporaryObjectsButNotReferencedOnes) {
  bool libere = false;
  struct TTemp : TObjetSerialisable {
    bool* Drapeau;
    explicit TTemp(bool* ADrapeau) : TObjetSerialisable(false), Drapeau(ADrapeau) {}
    ~TTemp() override { *Drapeau = true; }
  };
  TTemp* t = Create<TTemp>(&libere);
  t->SetEstTemporaire(true);
  t->SetEstTemporaire(true);
  EXPECT_TRUE(t->GetEstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(t), 0);

  // Held through an interface: the collector drops its hold only.
  IPtr<IResultat> tenu(Create<TResultat>());
  As<IObjetTemporaire>(tenu)->SetEstTemporaire(true);

  TSingletonRamasseMiettes::Invoquer();
  EXPECT_TRUE(libere);
  EXPECT_FALSE(As<IObjetTemporaire>(tenu)->GetEstTemporaire());
  EXPECT_EQ(tenu->NombreFils(), 0);

  bool libere2 = false;
  TTemp* u = Create<TTemp>(&libere2);
  u->SetEstTemporaire(true);
  u->SetEstTemporaire(false);
  TSingletonRamasseMiettes::Invoquer();
  EXPECT_FALSE(libere2);
  u->Free();
}

}  // namespace
}  // namespace kvo
