#include <gtest/gtest.h>

#include "core/objects/SauvegardeurXML.h"

using namespace kvo;

namespace {

using V = TypeValeurProp;

// A bag read from the elements AContenu.
Owned<TProprietes> Lire(const QByteArray& AContenu) {
  TDocumentXML doc = TDocumentXML::DepuisTexte("<Options>" + AContenu + "</Options>");
  Owned<TProprietes> p(Create<TProprietes>());
  TSauvegardeurXML::LireXML(p.get(), doc.Racine());
  return p;
}

QByteArray Ecrire(TProprietes* AProps) {
  TDocumentXML doc;
  TSauvegardeurXML::EcrireXML(AProps, doc.CreerRacine("Options"));
  return doc.EnTexte();
}

// One value of each kind, some in a nested bag.
Owned<TProprietes> BagDeChaqueType() {
  Owned<TProprietes> p(Create<TProprietes>());
  p->Ajouter("i", V::DepuisInteger(-2147483647 - 1));
  p->Ajouter("c", V::DepuisCardinal(4294967295u));
  p->Ajouter("i64", V::DepuisInt64(-9223372036854775807LL));
  p->Ajouter("e", V::DepuisExtended(-1234.5678901234L));
  p->Ajouter("s", V::DepuisChaine("Été < \"été\" & 'x'\n  fin  "));
  p->Ajouter("b", V::DepuisBooleen(true));
  p->Ajouter("faux", V::DepuisBooleen(false));
  TypeSetOfByte s;
  for (uint8_t m : {0, 7, 8, 200, 255}) s.Inclure(m);
  p->AjouterSet("Sous.set", s.Octets);
  p->AjouterBlob("Sous.blob", QByteArray("\x00\xAB\xFF\x10", 4));
  p->SetValeur("Sous.vide", TProprietes::TValeurProp::CreateBlobVide(), false);
  p->Ajouter("Sous.Plus.d", V::DepuisTDateTime(TDateTime(40179.5)));  // 2010-01-01 12:00
  p->Ajouter("Sous.Plus.Vide.Rien", V::DepuisChaine(""));
  return p;
}

}  // namespace

TEST(SauvegardeurXML, EveryKindComesBackEqual) {
  Owned<TProprietes> p = BagDeChaqueType();
  TDocumentXML doc = TDocumentXML::DepuisTexte(Ecrire(p.get()));
  Owned<TProprietes> relu(Create<TProprietes>());
  TSauvegardeurXML::LireXML(relu.get(), doc.Racine());
  int n = 0;
  for (auto e = p->GetEnumerator(); e->MoveNext(); ++n) {
    const TProprietes::TypeCoupleEnumere c = e->GetCurrent();
    SCOPED_TRACE(c.PathProp.toStdString());
    TypeValeurProp v;
    ASSERT_TRUE(relu->Chercher(c.PathProp, v));
    EXPECT_EQ(v.TypeProp, c.ValeurProp.TypeProp);
    EXPECT_TRUE(V::Egal(v, c.ValeurProp));
  }
  EXPECT_EQ(n, 12);
  EXPECT_EQ(relu->GetAvecException("Sous.Plus.d").TypeProp, TypeTypeProp::tvTDateTime);
  EXPECT_EQ(Ecrire(relu.get()), Ecrire(p.get()));
}

TEST(SauvegardeurXML, WritesOneElementPerEntryInNameOrder) {
  Owned<TProprietes> p(Create<TProprietes>());
  p->Ajouter("z", V::DepuisBooleen(true));
  p->Ajouter("a.x", V::DepuisExtended(0.1L));
  p->Ajouter("Nombre", V::DepuisInteger(42));
  p->Ajouter("t", V::DepuisChaine(""));
  TypeSetOfByte s;
  s.Inclure(1).Inclure(9);
  p->AjouterSet("set", s.Octets);
  p->AjouterBlob("blob", QByteArray("\x01\xfe", 2));
  p->Ajouter("d", V::DepuisTDateTime(TDateTime(2.25)));
  const QByteArray attendu =
      "<Options>"
      "<Proprietes nom=\"a\"><Extended nom=\"x\" val=\"0.1\"/></Proprietes>"
      "<Blob nom=\"blob\">01FE</Blob>"
      "<TDateTime nom=\"d\" val=\"2.25\"/>"
      "<Integer nom=\"Nombre\" val=\"42\"/>"
      "<Set nom=\"set\">0202" + QByteArray(60, '0') + "</Set>"
      "<String nom=\"t\"/>"
      "<Boolean nom=\"z\" val=\"-1\"/>"
      "</Options>";
  EXPECT_TRUE(Ecrire(p.get()).contains(attendu)) << Ecrire(p.get()).toStdString();
}

TEST(SauvegardeurXML, ReadsTheAcceptedFormsOfEachValue) {
  Owned<TProprietes> p = Lire(
      "<Boolean nom='b1' val='TRUE'/><Boolean nom='b2' val='false'/><Boolean nom='b3' val='1'/>"
      "<Boolean nom='b4' val='0'/><Cardinal nom='c' val='3000000000'/><Set nom='s'>0f</Set>"
      "<Blob nom='vide'></Blob><String nom='vide2'/><Integer nom='a.b.c' val='3'/>"
      "<Extended nom='e' val='-1.5E-3'/>");
  EXPECT_TRUE(p->Get("b1", false));
  EXPECT_FALSE(p->Get("b2", true));
  EXPECT_TRUE(p->Get("b3", false));
  EXPECT_FALSE(p->Get("b4", true));
  EXPECT_EQ(p->Get("c", 0u), 3000000000u);
  EXPECT_EQ(p->GetAvecException("s").VSet.ToString(), "[0,1,2,3]");
  EXPECT_EQ(p->GetAvecException("vide").TypeProp, TypeTypeProp::tvBlob);
  EXPECT_EQ(p->GetAvecException("vide").VTaille(), 0);
  EXPECT_EQ(p->Get("vide2", QString("x")), "");
  EXPECT_EQ(p->Get("a.b.c", 0), 3);  // a dotted name makes nested bags
  EXPECT_EQ(p->Get("e", 0.0), -0.0015);
}

TEST(SauvegardeurXML, MalformedInputRaisesAClearError) {
  struct Cas {
    const char* xml;
    const char* message;  // for the saver's own errors
  } sauvegardeur[] = {
      {"<Float nom='f' val='1'/>", "Tag de type inconnu : Float"},
      {"<Proprietes nom='p'><integer nom='i' val='1'/></Proprietes>", "Tag de type inconnu : integer"},
      {"<Blob nom='b'>ABC</Blob>", "Texte hexadécimal incorrect dans la propriété \"b\""},
      {"<Blob nom='b'>GG</Blob>", "Texte hexadécimal incorrect dans la propriété \"b\""},
      {"<Blob nom='b'>0A 0B</Blob>", "Texte hexadécimal incorrect dans la propriété \"b\""},
      {"<Set nom='s'>0</Set>", "Texte hexadécimal incorrect dans la propriété \"s\""},
      {"<Set nom='s'>0x00</Set>", "Texte hexadécimal incorrect dans la propriété \"s\""},
  };
  for (const Cas& c : sauvegardeur) {
    SCOPED_TRACE(c.xml);
    try {
      Lire(c.xml);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionSauvegardeurXML& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
  }
  for (const char* xml : {"<Integer nom='i' val='12a'/>", "<Integer nom='i'/>", "<Cardinal nom='c' val='-1'/>",
                          "<Cardinal nom='c' val='4294967296'/>", "<Boolean nom='b' val='oui'/>",
                          "<Extended nom='e' val='1,5'/>", "<Int64 nom='i' val='9223372036854775808'/>"}) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(Lire(xml), EConvertError);
  }
  EXPECT_THROW(Lire("<Integer nom='a' val='1'/><Integer nom='A' val='2'/>"), EStringListError);
  // A repeated nested bag is refused and freed (ASan checks the leak).
  EXPECT_THROW(Lire("<Proprietes nom='p'/><Proprietes nom='p'><Integer nom='i' val='1'/></Proprietes>"),
               EStringListError);
}

TEST(SauvegardeurXML, LireEmptiesTheBagFirst) {
  TDocumentXML doc = TDocumentXML::DepuisTexte("<r><Integer nom='n' val='1'/></r>");
  Owned<TProprietes> p(Create<TProprietes>());
  p->Ajouter("ancien", V::DepuisInteger(0));
  EXPECT_EQ(TSauvegardeurXML::LireXML(p.get(), doc.Racine()), 0);
  EXPECT_FALSE(p->ProprieteExiste("ancien"));
  EXPECT_EQ(p->Get("n", 0), 1);
}

TEST(SauvegardeurXML, MettreAJourKeepsTheReferenceShapeAndSortsOutTheUnknown) {
  TDocumentXML doc = TDocumentXML::DepuisTexte(
      "<r><Proprietes nom='grille'><Integer nom='largeur' val='11'/><Integer nom='ancienne' val='1'/></Proprietes>"
      "<String nom='titre'>lu</String><Boolean nom='retire' val='0'/></r>");
  Owned<TProprietes> ref(Create<TProprietes>());
  ref->Affecter("grille.largeur", V::DepuisInteger(10));
  ref->Affecter("grille.hauteur", V::DepuisInteger(20));
  ref->Affecter("titre", V::DepuisChaine("défaut"));
  Owned<TProprietes> inconnues(Create<TProprietes>());
  inconnues->Ajouter("reste", V::DepuisInteger(0));
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(ref.get(), doc.Racine(), inconnues.get()), 0);
  EXPECT_EQ(ref->Get("grille.largeur", 0), 11);
  EXPECT_EQ(ref->Get("grille.hauteur", 0), 20);
  EXPECT_EQ(ref->Get("titre", QString()), "lu");
  EXPECT_FALSE(ref->ProprieteExiste("retire"));
  QStringList restes;
  for (auto e = inconnues->GetEnumerator(); e->MoveNext();) restes.append(e->GetCurrent().PathProp);
  EXPECT_EQ(restes, (QStringList{"grille.ancienne", "retire"}));

  Owned<TProprietes> ref2(Create<TProprietes>());
  ref2->Affecter("titre", V::DepuisChaine("défaut"));
  TSauvegardeurXML::MettreAJourXML(ref2.get(), doc.Racine(), nullptr);
  EXPECT_EQ(ref2->Get("titre", QString()), "lu");
  EXPECT_EQ(ref2->NbProprietes(), 1);
}
