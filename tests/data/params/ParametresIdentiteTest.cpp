#include <gtest/gtest.h>

#include <functional>

#include "data/params/ParametresIdentite.h"
#include "data/stored/NetParametresIdentite.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseIdentite = TBaseBloc<TParametresIdentite, TNetParametresIdentite>;

// A 2 x 1 picture, 24 bits, bottom-up: a red pixel then a blue one (BGR),
// rows padded to 4 bytes; 62 bytes.
const char* const cBmpRougeBleu =
    "424D 3E000000 0000 0000 36000000"                       // file header: size 62, pixels at 54
    "28000000 02000000 01000000 0100 1800 00000000 08000000"  // 40-byte header: 2 x 1, 24 bits, 8 bytes
    "130B0000 130B0000 00000000 00000000"
    "0000FF FF0000 0000";                                     // red, blue, pad

TImageLogo ImageRougeBleu() { return TImageLogo::DepuisOctetsBMP(DepuisHex(cBmpRougeBleu)); }

bool MemesPixels(const TImageLogo& A, const TImageLogo& B) { return !A.EstVide() && A.MemesPixels(B); }

// Defaults, then line 1 "Lycée", colour of line 2 $00FF0000, font 2 "Arial",
// alignment on the right; picture: none.
QByteArray FixtureIdentite(const QByteArray& AImage = DepuisHex("00000000")) {
  QByteArray o = DepuisHex("03000000 504944  01 54000000 54000000 01 01 01 01");
  o += DepuisHex("06000000 4C7963C3A965  00000000 00000000 00000000 00000000");
  o += DepuisHex("01 01 01 01 01");
  o += DepuisHex("00000000  05000000 417269616C");
  o += DepuisHex("0900 0900 0800 0800 0800  0200 0200 0000 0100 0000");
  o += DepuisHex("00000000 0000FF00 00000000 00000000 00000000");
  o += DepuisHex("02000000");
  return o + AImage;
}

void Regler(TParametresIdentite* P) {
  P->SetInfosLogoTexte(1, QStringLiteral("Lycée"));
  P->SetInfosLogoCouleur(2, 0x00FF0000);
  P->SetInfosLogoPolice(2, QStringLiteral("Arial"));
  P->SetInfosLogoAlignementTexte(TypeAlignementTexte::Droit);
}

}  // namespace

TEST(ParametresIdentite, DefaultsKeepTextsFontsAndColoursAndEmptyThePicture) {
  Owned<TParametresIdentite> p(Create<TParametresIdentite>());
  p->Initialiser();
  for (uint32_t l = 1; l <= 5; ++l) {
    p->SetInfosLogoTexte(l, QStringLiteral("ligne %1").arg(l));
    p->SetInfosLogoCouleur(l, int32_t(l));
    p->SetInfosLogoHeight(l, 20);
    p->SetInfosLogoAutorisationTexte(l, false);
  }
  p->SetInfosLogoPolice(1, QStringLiteral("Arial"));
  p->SetInfosLogoTailleR(10);
  p->SetInfosLogoAlignementTexte(TypeAlignementTexte::Centre);
  p->SetBitmapLogo(ImageRougeBleu());
  p->Initialiser();
  const TypeInfosLogo& i = p->InfosLogo();
  EXPECT_EQ(i.FTexte[2], QStringLiteral("ligne 3"));
  EXPECT_EQ(i.FCouleur[4], 5);
  EXPECT_EQ(i.FPolice[0], QStringLiteral("Arial"));
  EXPECT_EQ(i.FHeight, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(i.FStyle, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(i.FAutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
  EXPECT_EQ(i.FTailleR, 84u);
  EXPECT_EQ(i.FAlignementTexte, TypeAlignementTexte::Gauche);
  EXPECT_TRUE(p->BitmapLogo().EstVide());
}

TEST(ParametresIdentite, EverySetterSendsItsCommandOnlyOnAChangeAndReplayRestoresIt) {
  struct Cas {
    std::function<void(TParametresIdentite*)> Changer;
    QString Commande;
  };
  const std::vector<Cas> cas = {
      {[](auto* q) { q->SetInfosLogoAfficherLeLogo(false); }, "PID 0 "},
      {[](auto* q) { q->SetInfosLogoTailleR(100); }, "PID 1 "},
      {[](auto* q) { q->SetInfosLogoTailleB(50); }, "PID 2 "},
      {[](auto* q) { q->SetInfosLogoAfficherLeTexte(false); }, "PID 3 "},
      {[](auto* q) { q->SetInfosLogoProportions(false); }, "PID 4 "},
      {[](auto* q) { q->SetInfosLogoAffichageADroite(false); }, "PID 5 "},
      {[](auto* q) { q->SetInfosLogoAffichageCadre(false); }, "PID 6 "},
      {[](auto* q) { q->SetInfosLogoTexte(3, QStringLiteral("Collège")); }, "PID 7 CL,IL"},
      {[](auto* q) { q->SetInfosLogoAutorisationTexte(5, false); }, "PID 8 CL,IL"},
      {[](auto* q) { q->SetInfosLogoPolice(2, QStringLiteral("Times")); }, "PID 9 CL,IL"},
      {[](auto* q) { q->SetInfosLogoHeight(4, 12); }, "PID 10 CL,IL"},
      {[](auto* q) { q->SetInfosLogoStyle(1, 3); }, "PID 11 CL,IL"},
      {[](auto* q) { q->SetInfosLogoCouleur(2, -16777201); }, "PID 12 CL,IL"},
      {[](auto* q) { q->SetInfosLogoAlignementTexte(TypeAlignementTexte::Centre); }, "PID 13 "},
  };
  for (const Cas& c : cas) {
    TBaseIdentite source(true);
    IPtr<ITransactionBase> t = source.FNetBase->CreerTransaction(false);
    c.Changer(source.FBloc);
    EXPECT_EQ(DecrireCommandes(t), QStringList{c.Commande});
    TBaseIdentite cible(false);
    RejouerCommandes(t, cible);
    EXPECT_NE(cible.FBloc->InfosLogo(), TypeInfosLogo{}) << c.Commande.toStdString();
    EXPECT_EQ(cible.FBloc->InfosLogo(), source.FBloc->InfosLogo()) << c.Commande.toStdString();
    // The same value again: nothing more.
    c.Changer(source.FBloc);
    EXPECT_EQ(CommandesEnAttente(t).size(), 1u) << c.Commande.toStdString();
    t->Rollback();
  }
  TBaseIdentite b(true);
  TParametresIdentite* p = b.FBloc;
  p->FInfosLogo.FTexte[2] = QStringLiteral("Collège");
  // The line setters compare the addressed entry only.
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  p->SetInfosLogoTexte(3, QStringLiteral("Collège"));
  p->SetInfosLogoTexte(2, QStringLiteral("Collège"));
  EXPECT_EQ(DecrireCommandes(t), QStringList{"PID 7 CL,IL"});
  t->Rollback();
  // Lines and fonts out of range are refused before any change.
  const TypeInfosLogo avant = p->InfosLogo();
  EXPECT_THROW(p->SetInfosLogoTexte(0, QStringLiteral("x")), ERangeError);
  EXPECT_THROW(p->SetInfosLogoCouleur(6, 1), ERangeError);
  EXPECT_THROW(p->SetInfosLogoPolice(3, QStringLiteral("x")), ERangeError);
  EXPECT_EQ(p->InfosLogo(), avant);
}

TEST(ParametresIdentite, SetInfosLogoRunsEverySetterInOrder) {
  TBaseIdentite b(true);
  TypeInfosLogo i = b.FBloc->InfosLogo();
  i.FTailleB = 40;
  i.FTexte[0] = QStringLiteral("A");
  i.FCouleur[0] = 7;
  i.FStyle[4] = 9;
  i.FPolice[1] = QStringLiteral("Times");
  i.FAlignementTexte = TypeAlignementTexte::Droit;
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  b.FBloc->SetInfosLogo(i);
  EXPECT_EQ(DecrireCommandes(t),
            QStringList({"PID 2 ", "PID 7 CL,IL", "PID 12 CL,IL", "PID 11 CL,IL", "PID 9 CL,IL", "PID 13 "}));
  EXPECT_EQ(b.FBloc->InfosLogo(), i);
  t->Rollback();
}

TEST(ParametresIdentite, ThePictureIsAlwaysSentAndReplayedByItsPixels) {
  TBaseIdentite b(true);
  TParametresIdentite* p = b.FBloc;
  const TImageLogo image = ImageRougeBleu();
  ASSERT_EQ(image.Largeur(), 2);
  ASSERT_EQ(image.Hauteur(), 1);
  EXPECT_EQ(image.Pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(image.Pixel(1, 0), 0xFF0000FFu);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  p->SetBitmapLogo(image);
  p->SetBitmapLogo(image);  // the same picture: sent again
  EXPECT_EQ(DecrireCommandes(t), QStringList({"PID 14 ", "PID 14 "}));
  TBaseIdentite cible(false);
  RejouerCommandes(t, cible);
  EXPECT_TRUE(MemesPixels(cible.FBloc->BitmapLogo(), image));
  t->Rollback();
  // An empty picture empties the block's, also on replay.
  t = b.FNetBase->CreerTransaction(false);
  p->SetBitmapLogo(TImageLogo());
  EXPECT_TRUE(p->BitmapLogo().EstVide());
  RejouerCommandes(t, cible);
  EXPECT_TRUE(cible.FBloc->BitmapLogo().EstVide());
  t->Rollback();
}

TEST(ParametresIdentite, ReplayedSelectorsOutOfRangeAndBadPicturesChangeNothing) {
  TBaseIdentite b(false);
  TParametresIdentite* p = b.FBloc;
  p->SetBitmapLogo(ImageRougeBleu());
  const TypeInfosLogo avant = p->InfosLogo();
  using P = TParametresBase;
  struct Cas {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  };
  for (auto& [id, valeurs] : std::vector<Cas>{
           {7, {P::MakeCardinal(0, "IL"), P::MakeChaine("x", "CL")}},
           {7, {P::MakeCardinal(6, "IL"), P::MakeChaine("x", "CL")}},
           {8, {P::MakeCardinal(6, "IL"), P::MakeBoolean(false, "CL")}},
           {9, {P::MakeCardinal(3, "IL"), P::MakeChaine("x", "CL")}},
           {10, {P::MakeCardinal(1, "IL"), P::MakeInteger(70000, "CL")}},
           {11, {P::MakeCardinal(1, "IL"), P::MakeInteger(-1, "CL")}},
           {12, {P::MakeCardinal(0xFFFFFFFF, "IL"), P::MakeInteger(1, "CL")}},
           {13, {P::MakeCardinal(3)}},
       }) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(valeurs));
    p->TraiterCommandeModification(id, d.get());
    EXPECT_EQ(p->InfosLogo(), avant) << id;
  }
  // A missing value is the reading error.
  Owned<TDictionnaireParametres> sansCle(DictionnaireDe({P::MakeCardinal(1, "IL")}));
  EXPECT_THROW(p->TraiterCommandeModification(7, sansCle.get()), EExceptionLectureFichier);
  // A stream that does not decode: the reading error, the picture stays.
  TFluxSerialisable* flux = Create<TFluxSerialisable>();
  flux->WriteBuffer("BMnot a picture", 15);
  TParametreObject* objet = CreerParametre<TParametreObject>(flux);
  objet->SetLibererValeur(true);
  Owned<TDictionnaireParametres> mauvais(DictionnaireDe({objet}));
  EXPECT_THROW(p->TraiterCommandeModification(14, mauvais.get()), EExceptionLectureFichier);
  EXPECT_TRUE(MemesPixels(p->BitmapLogo(), ImageRougeBleu()));
}

TEST(NetParametresIdentite, HandWrittenBytesReadAndWrittenBack) {
  TBaseIdentite b(false);
  Regler(b.FBloc);
  EXPECT_EQ(EcrireBloc(b.FNet), FixtureIdentite());

  TBaseIdentite lu(false);
  LireBloc(lu.FNet, FixtureIdentite());
  EXPECT_EQ(lu.FBloc->InfosLogo(), b.FBloc->InfosLogo());
  EXPECT_TRUE(lu.FBloc->BitmapLogo().EstVide());

  // With a picture: its size, then its bytes as they are.
  const QByteArray bmp = DepuisHex(cBmpRougeBleu);
  LireBloc(lu.FNet, FixtureIdentite(DepuisHex("3E000000") + bmp));
  EXPECT_TRUE(MemesPixels(lu.FBloc->BitmapLogo(), ImageRougeBleu()));
  // A size of 0 keeps the picture in force.
  LireBloc(lu.FNet, FixtureIdentite());
  EXPECT_TRUE(MemesPixels(lu.FBloc->BitmapLogo(), ImageRougeBleu()));

  // Written back: the picture's BMP bytes behind their size, read again to
  // the same pixels.
  const QByteArray ecrit = EcrireBloc(lu.FNet);
  const QByteArray entete = FixtureIdentite(QByteArray());
  ASSERT_GT(ecrit.size(), entete.size() + 4);
  EXPECT_EQ(ecrit.left(entete.size()), entete);
  const QByteArray image = ecrit.mid(entete.size() + 4);
  EXPECT_EQ(GetLE<uint32_t>(reinterpret_cast<const uint8_t*>(ecrit.constData()) + entete.size()),
            uint32_t(image.size()));
  EXPECT_TRUE(image.startsWith("BM"));
  EXPECT_TRUE(MemesPixels(TImageLogo::DepuisOctetsBMP(image), ImageRougeBleu()));
}

TEST(NetParametresIdentite, CutWrongOrHostileBytesStopTheReadingAndKeepThePicture) {
  TBaseIdentite b(false);
  b.FBloc->SetBitmapLogo(ImageRougeBleu());
  const QByteArray bmp = DepuisHex(cBmpRougeBleu);
  const QByteArray fixture = FixtureIdentite(DepuisHex("3E000000") + bmp);
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 3, "PIX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  // An alignment beyond Droit.
  QByteArray alignement = FixtureIdentite();
  alignement[alignement.size() - 8] = 3;
  EXPECT_THROW(LireBloc(b.FNet, alignement), EExceptionLectureFichier);

  QByteArray geant = bmp;  // the header of a 60000 x 60000 picture
  geant.replace(18, 8, DepuisHex("60EA0000 60EA0000"));
  QByteArray corrompu = bmp;
  corrompu.replace(0, 2, "XX");
  for (const QByteArray& image : {DepuisHex("FFFFFF7F") + bmp, DepuisHex("3F000000") + bmp,
                                  DepuisHex("3E000000") + corrompu, DepuisHex("3E000000") + geant}) {
    EXPECT_THROW(LireBloc(b.FNet, FixtureIdentite(image)), EExceptionLectureFichier);
    EXPECT_TRUE(MemesPixels(b.FBloc->BitmapLogo(), ImageRougeBleu()));
  }
  EXPECT_EQ(MessageLectureBloc(b.FNet, FixtureIdentite(DepuisHex("3E000000") + geant)),
            QStringLiteral("Image du logo illisible"));
}

namespace {

// The 424-byte header of files before 15, from its table of offsets.
QByteArray EnteteAvant15() {
  QByteArray o(424, '\0');
  auto ecrire = [&](int ADecalage, const QByteArray& AOctets) { o.replace(ADecalage, AOctets.size(), AOctets); };
  ecrire(0, DepuisHex("00"));            // no logo
  ecrire(4, DepuisHex("64000000"));      // width 100
  ecrire(8, DepuisHex("20000000"));      // height 32
  ecrire(12, DepuisHex("00"));           // the text hidden: not read
  ecrire(13, DepuisHex("00 01 00"));     // no proportions, right, no frame
  ecrire(16, DepuisHex("05 4C7963E965"));  // line 1 "Lycée" in Windows-1252
  ecrire(16 + 4 * 51, DepuisHex("FF 41"));  // line 5: a length beyond 50, cut to the 50 bytes
  ecrire(271, DepuisHex("01 00 01 00 01"));
  ecrire(276 + 51, DepuisHex("05 417269616C"));  // font 2 "Arial"
  ecrire(378, DepuisHex("0A00 0B00 0C00 0D00 0E00"));
  ecrire(388, DepuisHex("0100 0000 0200 0000 0300"));
  ecrire(398, DepuisHex("EEEE"));  // padding
  ecrire(400, DepuisHex("FF000000 00000000 00000000 00000000 FFFFFFFF"));
  ecrire(420, DepuisHex("01 CCCCCC"));  // centred, padding
  return o;
}

QByteArray Entete15() {
  QByteArray o = DepuisHex("01 30000000 40000000 01 00 01");
  o += DepuisHex("01000000 41  00000000 00000000 00000000 01000000 45");  // lines "A" and "E"
  o += DepuisHex("00 01 01 01 00");
  o += DepuisHex("00000000 05000000 417269616C");
  o += DepuisHex("0A00 0A00 0A00 0A00 0A00  0000 0100 0000 0100 0000");
  o += DepuisHex("01000000 02000000 03000000 04000000 05000000");
  o += DepuisHex("02");
  return o;
}

bool LireEntete(TParametresIdentite* P, const QByteArray& AOctets, const TypeVersion& AVersion) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  return P->LireInfosLogoAvant1600(f.get(), AVersion);
}

bool LireImage(TParametresIdentite* P, const QByteArray& AOctets) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  return P->LireBitmapLogoAvant1600(f.get());
}

}  // namespace

TEST(ParametresIdentite, HeadersOfFilesBefore16) {
  Owned<TParametresIdentite> p(Create<TParametresIdentite>());
  p->Initialiser();
  p->SetInfosLogoAfficherLeTexte(false);
  ASSERT_TRUE(LireEntete(p.get(), EnteteAvant15(), TypeVersion::Creer(14, 9, 9, 9)));
  const TypeInfosLogo& i = p->InfosLogo();
  EXPECT_FALSE(i.FAfficherLeLogo);
  EXPECT_EQ(i.FTailleR, 100u);
  EXPECT_EQ(i.FTailleB, 32u);
  EXPECT_TRUE(i.FAfficherLeTexte);  // whatever offset 12 held
  EXPECT_FALSE(i.FProportions);
  EXPECT_TRUE(i.FAffichageADroite);
  EXPECT_FALSE(i.FAffichageCadre);
  EXPECT_EQ(i.FTexte[0], QStringLiteral("Lycée"));
  EXPECT_EQ(i.FTexte[4], QStringLiteral("A") + QString(49, QChar(0)));
  EXPECT_EQ(i.FAutorisationTexte, (TypeLogoAutorisationTexte{true, false, true, false, true}));
  EXPECT_EQ(i.FPolice[1], QStringLiteral("Arial"));
  EXPECT_EQ(i.FHeight, (TypeLogoTaille{10, 11, 12, 13, 14}));
  EXPECT_EQ(i.FStyle, (TypeLogoStyle{1, 0, 2, 0, 3}));
  EXPECT_EQ(i.FCouleur, (TypeLogoCouleur{255, 0, 0, 0, -1}));
  EXPECT_EQ(i.FAlignementTexte, TypeAlignementTexte::Centre);
  // Short: False, nothing applied.
  Owned<TParametresIdentite> q(Create<TParametresIdentite>());
  q->Initialiser();
  EXPECT_FALSE(LireEntete(q.get(), EnteteAvant15().left(423), TypeVersion::Creer(14, 0, 0, 0)));
  EXPECT_EQ(q->InfosLogo(), TypeInfosLogo{});

  // 15.x: field by field.
  ASSERT_TRUE(LireEntete(p.get(), Entete15(), TypeVersion::Creer(15, 0, 0, 0)));
  EXPECT_TRUE(i.FAfficherLeLogo);
  EXPECT_EQ(i.FTailleR, 48u);
  EXPECT_EQ(i.FTailleB, 64u);
  EXPECT_TRUE(i.FProportions);
  EXPECT_FALSE(i.FAffichageADroite);
  EXPECT_TRUE(i.FAffichageCadre);
  EXPECT_EQ(i.FTexte, (TypeLogoTexte{"A", "", "", "", "E"}));
  EXPECT_EQ(i.FAutorisationTexte, (TypeLogoAutorisationTexte{false, true, true, true, false}));
  EXPECT_EQ(i.FPolice, (TypeLogoPolice{"", "Arial"}));
  EXPECT_EQ(i.FHeight, (TypeLogoTaille{10, 10, 10, 10, 10}));
  EXPECT_EQ(i.FStyle, (TypeLogoStyle{0, 1, 0, 1, 0}));
  EXPECT_EQ(i.FCouleur, (TypeLogoCouleur{1, 2, 3, 4, 5}));
  EXPECT_EQ(i.FAlignementTexte, TypeAlignementTexte::Droit);
  // Ending inside the colours: False, the alignment unread.
  const QByteArray entete15 = Entete15();
  p->SetInfosLogoAlignementTexte(TypeAlignementTexte::Gauche);
  EXPECT_FALSE(LireEntete(p.get(), entete15.left(entete15.size() - 3), TypeVersion::Creer(15, 0, 99, 0)));
  EXPECT_EQ(i.FAlignementTexte, TypeAlignementTexte::Gauche);
  for (int taille = 0; taille < entete15.size(); ++taille)
    EXPECT_FALSE(LireEntete(q.get(), entete15.left(taille), TypeVersion::Creer(15, 0, 0, 0))) << taille;
}

TEST(ParametresIdentite, PicturesOfFilesBefore16) {
  Owned<TParametresIdentite> p(Create<TParametresIdentite>());
  p->Initialiser();
  const QByteArray bmp = DepuisHex(cBmpRougeBleu);
  EXPECT_TRUE(LireImage(p.get(), DepuisHex("00000000")));
  EXPECT_TRUE(p->BitmapLogo().EstVide());
  EXPECT_TRUE(LireImage(p.get(), DepuisHex("3E000000") + bmp));
  EXPECT_TRUE(MemesPixels(p->BitmapLogo(), ImageRougeBleu()));
  // Short or beyond the bytes: False, the picture stays.
  for (const QByteArray& o : {DepuisHex("3E00"), DepuisHex("3F000000") + bmp, DepuisHex("FFFFFFFF") + bmp}) {
    EXPECT_FALSE(LireImage(p.get(), o));
    EXPECT_TRUE(MemesPixels(p->BitmapLogo(), ImageRougeBleu()));
  }
  QByteArray corrompu = bmp;
  corrompu.replace(0, 2, "XX");
  EXPECT_THROW(LireImage(p.get(), DepuisHex("3E000000") + corrompu), EExceptionLectureFichier);
  EXPECT_TRUE(MemesPixels(p->BitmapLogo(), ImageRougeBleu()));
}
