#include <gtest/gtest.h>

#include "core/objects/Proprietes.h"
#include "core/rtl/Stream.h"

using namespace kvo;

namespace {

using V = TypeValeurProp;

KVO_ENUM(TypeAlignement, uint8_t, alGauche, alCentre, alDroite)

class Proprietes : public ::testing::Test {
 protected:
  Owned<TProprietes> p{Create<TProprietes>()};
};

// Runs AAction, which must raise E with exactly AMessage.
template <class E, class F>
void AttendreErreur(F AAction, const QString& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "no exception, expected: " << AMessage.toStdString();
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), AMessage);
  }
}

QStringList Feuilles(const TProprietes& AProps) {
  QStringList r;
  for (auto e = AProps.GetEnumerator(); e->MoveNext();) r.append(e->GetCurrent().PathProp);
  return r;
}

}  // namespace

TEST_F(Proprietes, DottedPathsCreateNestedBagsAndIgnoreCase) {
  p->Affecter("Affichage.Grille.Largeur", V::DepuisInteger(120));
  EXPECT_EQ(p->Get("affichage.grille.largeur", 0), 120);
  EXPECT_EQ(p->NbProprietes(), 1);
  TProprietes* grille = p->Get("AFFICHAGE.GRILLE", static_cast<TProprietes*>(nullptr));
  ASSERT_NE(grille, nullptr);
  EXPECT_EQ(grille->Get("Largeur", 0), 120);
  // Accents count: "élève" is another name than "eleve".
  p->Ajouter("élève", V::DepuisChaine("é"));
  EXPECT_FALSE(p->ProprieteExiste("eleve"));
  EXPECT_TRUE(p->ProprieteExiste("ÉLÈVE"));
  EXPECT_EQ(p->Get("Élève", QString()), "é");
  // Affecter replaces, Ajouter refuses.
  p->Affecter("Affichage.Grille.Largeur", V::DepuisInteger(80));
  EXPECT_EQ(p->Get("Affichage.Grille.Largeur", 0), 80);
  AttendreErreur<EStringListError>([&] { p->Ajouter("affichage.grille.LARGEUR", V::DepuisInteger(1)); },
                                   "La liste de chaînes n'autorise pas les doublons");
  EXPECT_EQ(p->Get("Affichage.Grille.Largeur", 0), 80);
}

TEST_F(Proprietes, PathAndTypeErrorsCarryTheirTexts) {
  p->Ajouter("a", V::DepuisInteger(1));
  p->Ajouter("s", V::DepuisChaine("texte"));
  AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p->Get("s", 0); }, "Type mismatch : 0 attendu 4 trouvé");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p->Affecter("a.b", V::DepuisInteger(2)); },
                                                  "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p->Get("a.b", 0); },
                                                  "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p->Get(".a", 0); },
                                                  "Séparateur \".\" mal placé dans \".a\"");
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p->Affecter("x..y", V::DepuisInteger(2)); },
                                                  "Séparateur \".\" mal placé dans \".y\"");
  AttendreErreur<EExceptionProprieteInexistante>([&] { p->GetAvecException("b.c"); }, "Propriété non trouvée : b.c");
  QString nom;
  V v;
  AttendreErreur<EExceptionProprieteInexistante>([&] { p->GetPropNumero(2, nom, v); },
                                                 "Index propriété hors limites (2)");
  EXPECT_THROW(p->GetPropNumero(-1, nom, v), EExceptionProprieteInexistante);
  // The checking forms answer instead of raising.
  EXPECT_FALSE(p->ProprieteExiste("a.b"));
  EXPECT_FALSE(p->Supprimer("a.b", true));
  EXPECT_FALSE(p->Supprimer("absent", true));
  EXPECT_EQ(p->Get("absent.x", 7), 7);
  EXPECT_TRUE(p->GetBlob("absent").isEmpty());
}

TEST_F(Proprietes, GetReturnsTheDefaultOrTheValueOfEachKind) {
  const TDateTime date(40000.25);
  p->Ajouter("i", V::DepuisInteger(-5));
  p->Ajouter("c", V::DepuisCardinal(4000000000u));
  p->Ajouter("i64", V::DepuisInt64(-(int64_t(1) << 40)));
  p->Ajouter("e", V::DepuisExtended(2.5L));
  p->Ajouter("d", V::DepuisTDateTime(date));
  p->Ajouter("b", V::DepuisBooleen(true));
  EXPECT_EQ(p->Get("i", 0), -5);
  EXPECT_EQ(p->Get("c", 0u), 4000000000u);
  EXPECT_EQ(p->Get("i64", int64_t(0)), -(int64_t(1) << 40));
  EXPECT_EQ(p->Get("e", 0.0), 2.5);
  EXPECT_EQ(p->Get("d", TDateTime()), date);
  EXPECT_TRUE(p->Get("b", false));
  EXPECT_EQ(p->Get("absent", "défaut"), "défaut");
  EXPECT_EQ(p->Get("absent", 3u), 3u);
  EXPECT_THROW(p->Get("i", 0u), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(p->Get("d", 0.0), EExceptionProprieteTypeMismatch);
}

TEST_F(Proprietes, ArraysComeBackInTheirOrder) {
  const QList<int32_t> entiers{5, -1, 7, 0, 12, 3, 99, 100000, -7, 8, 9, 11};
  p->AjouterIntegers("Colonnes.Largeurs", entiers);
  EXPECT_EQ(p->GetIntegers("colonnes.largeurs", {}), entiers);
  const QStringList textes{"b", "a", "", "Été"};
  p->AjouterStrings("Titres", textes);
  EXPECT_EQ(p->GetStrings("Titres", {}), textes);
  EXPECT_EQ(p->Get("Titres._3", QString()), "Été");
  EXPECT_EQ(p->GetIntegers("absent", {1, 2}), (QList<int32_t>{1, 2}));
  p->AffecterIntegers("Colonnes.Largeurs", {});
  EXPECT_TRUE(p->GetIntegers("Colonnes.Largeurs", {4}).isEmpty());
  EXPECT_THROW(p->GetIntegers("Titres", {}), EExceptionProprieteTypeMismatch);
}

TEST_F(Proprietes, SupprimerRemovesEmptiedBagsUpwardsOnRequest) {
  p->Affecter("a.b", V::DepuisInteger(1));
  p->Affecter("x.y.z", V::DepuisInteger(1));
  p->Affecter("x.w", V::DepuisInteger(1));
  EXPECT_TRUE(p->Supprimer("a.b", true));
  EXPECT_FALSE(p->ProprieteExiste("a"));
  EXPECT_TRUE(p->Supprimer("x.y.z", true));
  EXPECT_FALSE(p->ProprieteExiste("x.y"));  // emptied
  EXPECT_TRUE(p->ProprieteExiste("x.w"));   // x still holds w
  p->Affecter("m.n", V::DepuisInteger(1));
  EXPECT_TRUE(p->Supprimer("m.n", false));
  EXPECT_TRUE(p->ProprieteExiste("m"));
  EXPECT_EQ(Feuilles(*p), QStringList{"x.w"});
}

TEST_F(Proprietes, EnumerationWalksLeavesDepthFirstInNameOrder) {
  p->Ajouter("x", V::DepuisInteger(1));
  p->Affecter("a.c", V::DepuisInteger(2));
  p->Affecter("a.b", V::DepuisInteger(3));
  p->Affecter("a.vide.rien", V::DepuisInteger(0));
  p->Supprimer("a.vide.rien", false);  // leaves an empty nested bag, which yields nothing
  p->Affecter("a.d.e", V::DepuisInteger(4));
  EXPECT_EQ(Feuilles(*p), (QStringList{"a.b", "a.c", "a.d.e", "x"}));
  auto e = p->GetEnumerator();
  ASSERT_TRUE(e->MoveNext());
  EXPECT_EQ(e->GetCurrent().ValeurProp.EnInteger(), 3);
  Owned<TProprietes> vide(Create<TProprietes>());
  EXPECT_FALSE(vide->GetEnumerator()->MoveNext());
}

TEST_F(Proprietes, LierReadsWhenPresentAndWritesOnce) {
  int32_t entier = 4;
  QString texte = "t";
  long double reel = 1.5L;
  QList<int32_t> liste{1, 2};
  p->Lier("e", entier, TypeSensLiaison::sEcrire);
  p->Lier("t", texte, TypeSensLiaison::sEcrire);
  p->Lier("r", reel, TypeSensLiaison::sEcrire);
  p->Lier("l", liste, TypeSensLiaison::sEcrire);
  EXPECT_THROW(p->Lier("e", entier, TypeSensLiaison::sEcrire), EStringListError);

  int32_t e2 = 0, absent = 77;
  QString t2;
  long double r2 = 0;
  QList<int32_t> l2;
  p->Lier("e", e2, TypeSensLiaison::sLire);
  p->Lier("t", t2, TypeSensLiaison::sLire);
  p->Lier("r", r2, TypeSensLiaison::sLire);
  p->Lier("l", l2, TypeSensLiaison::sLire);
  p->Lier("absent", absent, TypeSensLiaison::sLire);
  EXPECT_EQ(e2, 4);
  EXPECT_EQ(t2, "t");
  EXPECT_EQ(r2, 1.5L);
  EXPECT_EQ(l2, liste);
  EXPECT_EQ(absent, 77);
  EXPECT_THROW(p->Lier("t", e2, TypeSensLiaison::sLire), EExceptionProprieteTypeMismatch);
}

TEST_F(Proprietes, LierEnumAndLierSetUseTheirStoredForms) {
  TypeAlignement al = TypeAlignement::alDroite;
  p->LierEnum("al", al, TypeSensLiaison::sEcrire);
  EXPECT_EQ(p->Get("al", -1), 2);
  al = TypeAlignement::alGauche;
  p->LierEnum("al", al, TypeSensLiaison::sLire);
  EXPECT_EQ(al, TypeAlignement::alDroite);
  p->Affecter("al", V::DepuisInteger(0x101));  // the low byte is read
  p->LierEnum("al", al, TypeSensLiaison::sLire);
  EXPECT_EQ(al, TypeAlignement::alCentre);
  p->Affecter("al", V::DepuisInteger(9));  // no value of the enumeration
  EXPECT_THROW(p->LierEnum("al", al, TypeSensLiaison::sLire), ERangeError);

  TSet<TypeAlignement> s{TypeAlignement::alGauche, TypeAlignement::alDroite};
  p->LierSet("s", s, TypeSensLiaison::sEcrire);
  EXPECT_EQ(p->GetAvecException("s").EnSet().Octets[0], 0b101);
  EXPECT_EQ(p->GetAvecException("s").EnSet().Compter(), 2);
  TSet<TypeAlignement> relu;
  p->LierSet("s", relu, TypeSensLiaison::sLire);
  EXPECT_EQ(relu, s);
  // A size beyond the 32 bytes of a stored set is cut, never overrun.
  uint8_t grand[40];
  std::fill(std::begin(grand), std::end(grand), uint8_t(0xFF));
  p->AjouterSet("g", grand);
  uint8_t lu[40] = {};
  EXPECT_TRUE(p->GetSet("g", lu));
  EXPECT_EQ(lu[31], 0xFF);
  EXPECT_EQ(lu[32], 0);
  EXPECT_FALSE(p->GetSet("absent", lu));
}

TEST_F(Proprietes, BlobsFromAndToStreams) {
  Owned<TMemoryStream> source(Create<TMemoryStream>(QByteArray("\x00\x01\x02\xFF", 4)));
  source->SetPosition(1);
  p->AjouterBlob("b", *source);  // from the position to the end
  EXPECT_EQ(p->GetBlob("b"), QByteArray("\x01\x02\xFF", 3));
  Owned<TMemoryStream> cible(Create<TMemoryStream>(QByteArray("ab")));
  cible->SetPosition(2);
  p->BlobToStream("b", *cible);
  EXPECT_EQ(cible->Position(), 0);
  EXPECT_EQ(cible->Bytes(), QByteArray("ab\x01\x02\xFF", 5));
  p->BlobToStream("absent", *cible);
  EXPECT_EQ(cible->Size(), 5);

  Owned<TMemoryStream> lu(Create<TMemoryStream>());
  p->LierBlob("b", *lu, TypeSensLiaison::sLire);
  EXPECT_EQ(lu->Bytes(), p->GetBlob("b"));
  p->SetValeur("vide", TProprietes::TValeurProp::CreateBlobVide(), false);
  EXPECT_EQ(p->GetAvecException("vide").VTaille(), 0);
}

TEST(ProprietesEgal, ComparesByKind) {
  V blob1, blob2;
  blob1.TypeProp = blob2.TypeProp = TypeTypeProp::tvBlob;
  blob1.VBuffer = "ab";
  blob2.VBuffer = "ab";
  V set1, set2;
  set1.TypeProp = set2.TypeProp = TypeTypeProp::tvSet;
  set2.VSet.Inclure(3);
  struct Cas {
    V a, b;
    bool egal;
  } cas[] = {
      {V::DepuisInteger(1), V::DepuisCardinal(1), false},  // kinds differ
      {V::DepuisInteger(-1), V::DepuisInteger(-1), true},
      {V::DepuisInt64(int64_t(1) << 40), V::DepuisInt64((int64_t(1) << 40) + 1), false},
      {V::DepuisExtended(1e20L), V::DepuisExtended(1e20L + 1e3L), true},  // within 1e-16 relative
      {V::DepuisExtended(1.0L), V::DepuisExtended(1.0L + 1e-12L), false},
      {V::DepuisExtended(0), V::DepuisExtended(1e-17L), true},
      {V::DepuisChaine("Été"), V::DepuisChaine("Été"), true},
      {V::DepuisChaine("Été"), V::DepuisChaine("été"), false},  // case counts
      {V::DepuisBooleen(true), V::DepuisBooleen(false), false},
      {blob1, blob2, true},
      {set1, set2, false},
      {V::DepuisTDateTime(TDateTime(1.5)), V::DepuisTDateTime(TDateTime(1.5)), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(V::Egal(c.a, c.b), c.egal) << int(c.a.TypeProp);
  blob2.VBuffer = "abc";
  EXPECT_FALSE(V::Egal(blob1, blob2));
}

// A nested bag has one owner: storing one that already belongs to a bag
// copies it (ASan reports any double free or use after free here).
TEST_F(Proprietes, ANestedBagStoredTwiceIsCopied) {
  p->Affecter("a.x", V::DepuisInteger(1));
  const V a = p->GetAvecException("a");
  p->Affecter("b", a);
  p->Affecter("b.x", V::DepuisInteger(2));
  EXPECT_EQ(p->Get("a.x", 0), 1);
  EXPECT_NE(p->Get("b", static_cast<TProprietes*>(nullptr)), a.VProprietes);

  // The same through DepuisProprietes of a bag another bag holds.
  Owned<TProprietes> autre(Create<TProprietes>());
  autre->Affecter("c", V::DepuisProprietes(a.VProprietes));
  p->Supprimer("a", false);  // frees the original
  EXPECT_EQ(autre->Get("c.x", 0), 1);

  // Replacing a value by a copy of itself.
  p->Affecter("b", p->GetAvecException("b"));
  EXPECT_EQ(p->Get("b.x", 0), 2);
}

TEST_F(Proprietes, ABagGivenByTheCallerPassesToTheEntryOnlyWhenStored) {
  TProprietes* donne = Create<TProprietes>();
  donne->Ajouter("v", V::DepuisInteger(5));
  p->Lier("sous", donne, TypeSensLiaison::sEcrire);  // now p's
  TProprietes* lu = nullptr;
  p->Lier("sous", lu, TypeSensLiaison::sLire);
  EXPECT_EQ(lu, donne);

  // Refused: the caller keeps its bag.
  TProprietes* refuse = Create<TProprietes>();
  EXPECT_THROW(p->Lier("sous", refuse, TypeSensLiaison::sEcrire), EStringListError);
  refuse->Ajouter("w", V::DepuisInteger(1));
  p->Affecter("autre", V::DepuisProprietes(refuse));  // stored itself, not copied
  EXPECT_EQ(p->Get("autre", static_cast<TProprietes*>(nullptr)), refuse);

  // A nil bag is stored as an empty one.
  p->Affecter("nil", V::DepuisProprietes(nullptr));
  ASSERT_NE(p->Get("nil", static_cast<TProprietes*>(nullptr)), nullptr);
}

TEST_F(Proprietes, DetacherSousProprieteHandsTheBagOver) {
  p->Affecter("a.b.c", V::DepuisInteger(3));
  p->Ajouter("i", V::DepuisInteger(1));
  Owned<TProprietes> b(p->DetacherSousPropriete("A.B"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Get("c", 0), 3);
  EXPECT_FALSE(p->ProprieteExiste("a.b"));
  EXPECT_EQ(p->DetacherSousPropriete("a.absent"), nullptr);
  EXPECT_THROW(p->DetacherSousPropriete("i"), EExceptionProprieteTypeMismatch);
  // Detached, it may be stored again as the caller's own.
  p->Affecter("z", V::DepuisProprietes(b.get()));
  EXPECT_EQ(p->Get("z", static_cast<TProprietes*>(nullptr)), b.release());
}

TEST_F(Proprietes, CreerCopieIsDeep) {
  p->Affecter("a.b", V::DepuisInteger(1));
  p->AffecterBlob("a.blob", QByteArray("xyz"));
  p->Ajouter("s", V::DepuisChaine("texte"));
  Owned<TProprietes> copie(p->CreerCopie());
  copie->Affecter("a.b", V::DepuisInteger(2));
  copie->AffecterBlob("a.blob", QByteArray("autre"));
  EXPECT_EQ(p->Get("a.b", 0), 1);
  EXPECT_EQ(p->GetBlob("a.blob"), "xyz");
  EXPECT_EQ(copie->Get("s", QString()), "texte");
  EXPECT_EQ(Feuilles(*copie), Feuilles(*p));
  p->Vider();
  EXPECT_EQ(p->NbProprietes(), 0);
  EXPECT_EQ(copie->Get("a.b", 0), 2);
}

TEST_F(Proprietes, UpdateTakesKnownPathsAndPurgesThemFromTheSource) {
  p->Affecter("g.largeur", V::DepuisInteger(10));
  p->Affecter("g.hauteur", V::DepuisInteger(20));
  p->Affecter("titre", V::DepuisChaine("défaut"));
  p->Affecter("plan", V::DepuisInteger(0));  // the source holds a nested bag here
  Owned<TProprietes> source(Create<TProprietes>());
  source->Affecter("G.Largeur", V::DepuisInteger(11));
  source->Affecter("titre", V::DepuisChaine("lu"));
  source->Affecter("plan.x", V::DepuisInteger(5));
  source->Affecter("inconnu.y", V::DepuisInteger(6));
  p->Update(source.get(), true);
  EXPECT_EQ(p->Get("g.largeur", 0), 11);
  EXPECT_EQ(p->Get("g.hauteur", 0), 20);
  EXPECT_EQ(p->Get("titre", QString()), "lu");
  EXPECT_EQ(p->Get("plan.x", 0), 5);  // a copy: the source's was freed by the purge
  EXPECT_EQ(Feuilles(*source), QStringList{"inconnu.y"});
}
