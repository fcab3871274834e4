#include "core/objects/NetFormatter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"

namespace kvo {
namespace {

using enum TypeProduitVarnholt;

class TFormatterTest16 : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterTest16, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x1045; }
  static TypeProduitVarnholt ProduitVarnholt() { return PVH_KVO; }
};

// An older layout: no count after the header.
class TFormatterTest14 : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterTest14, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x0D0B; }
  static bool AvecEnteteNetBase() { return false; }
  static TypeProduitVarnholt ProduitVarnholt() { return PVH_KVO; }
};

class TFormatterTestUtilisateurs : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterTestUtilisateurs, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x0155; }
  static TypeProduitVarnholt ProduitVarnholt() { return PVH_BASEUTILISATEUR; }
};

// Accepts any signature, the empty stream's 0 included.
class TFormatterTestAncien : public TFormatterTestUtilisateurs {
  KVO_CLASS_NET_FORMATTER(TFormatterTestAncien, TFormatterTestUtilisateurs)

 public:
  static bool EstConcerne(TNetFormatterClass, uint16_t, const QString&, IFormatter*) { return true; }
};

class TListeTestKVO : public TListeNetFormatterClass {
  KVO_CLASS(TListeTestKVO, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterTest16::StaticClass();
    FNetFormattersClassLecture = {&TFormatterTest14::StaticClass(), &TFormatterTest16::StaticClass()};
  }
};

class TListeTestUtilisateurs : public TListeNetFormatterClass {
  KVO_CLASS(TListeTestUtilisateurs, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterTestUtilisateurs::StaticClass();
    FNetFormattersClassLecture = {&TFormatterTestUtilisateurs::StaticClass(), &TFormatterTestAncien::StaticClass()};
  }
};

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

// Header (signature 0x1045, 01 00, "KVO" 1.2.3.4), count 2, PARAM with two
// blocks, DATA "Salles" (2 bytes), DATA "Cours" (empty), CMD (1 byte).
QByteArray ImageDeReference() {
  QByteArray r = Hex("45100100" "034b564f");
  r += QByteArray(252, '\0');
  r += Hex("01000000" "02000000" "03000000" "04000000");
  r += Hex("02000000");
  r += Hex("05000000" "504152414d" "08000000" "01000000" "02000000");
  r += Hex("04000000" "44415441" "06000000" "53616c6c6573" "0a000000" "544e455453414c4c4553" "02000000" "efbe");
  r += Hex("04000000" "44415441" "05000000" "436f757273" "09000000" "544e4554434f555253" "00000000");
  r += Hex("03000000" "434d44" "01000000" "2a");
  return r;
}
constexpr int DebutCommande = 373;  // where "CMD" starts in the image

TypeVersion VersionTest() {
  TypeVersion v;
  v.NomApplication = "KVO";
  v.NoVersion = 1;
  v.NoSousVersion = 2;
  v.NoRelease = 3;
  v.NoSousRelease = 4;
  return v;
}

struct TLecture {
  QStringList Donnees;
  QList<int32_t> Parametres;
  int Commandes = 0;
  QStringList Erreurs;
};

// The whole reading sequence of a base file over AImage.
TLecture Lire(const QByteArray& AImage, const QStringList& AConnues = {"Salles", "Cours"}) {
  TLecture r;
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBuffer(AImage.constData(), AImage.size());
  flux->SetPosition(0);
  Owned<TFormatterTest16> f(Create<TFormatterTest16>(flux.get()));
  f->SetParametres(nullptr, [&](TNetDatabaseFormatter* AF) {
    for (int i = 0; i < 2; ++i) {
      int32_t v = 0;
      if (AF->ReadLongInt(v) >= 0) r.Parametres << v;
    }
    return IPtr<IErreur>();
  });
  IPtr<IErreur> e;
  f->LireEnteteFichier(e);
  while (f->NetDonneeSuivante()) {
    TypeEnteteNetDonnee entete;
    f->LireNetDonnee(
        entete,
        [&](const TypeEnteteNetDonnee& AEntete, IFormatter* AF) {
          if (!AConnues.contains(AEntete.NomDonnee)) return false;
          if (AEntete.NomDonnee == "Salles") {
            uint16_t w = 0;
            AF->ReadWord(w);
          }
          r.Donnees << AEntete.NomDonnee + "/" + AEntete.NomDeLaClasse;
          return true;
        },
        e);
    if (e) r.Erreurs << e->GetStrMessage();
  }
  while (f->CommandeSuivante()) {
    f->LireCommande([](IFormatter* AF) { uint8_t b; AF->ReadByte(b); }, e);
    ++r.Commandes;
  }
  return r;
}

QByteArray EcrireImage() {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TFormatterTest16> f(Create<TFormatterTest16>(flux.get()));
  f->SetFichier("ecole.kvo", VersionTest(), 2);
  f->SetParametres(
      [](TNetDatabaseFormatter* AF) {
        AF->WriteLongInt(1);
        AF->WriteLongInt(2);
        return IPtr<IErreur>();
      },
      nullptr);
  IPtr<IErreur> e;
  f->EcrireEnteteFichier(e);
  f->EcrireNetDonnee("Salles", "TNETSALLES", [](IFormatter* AF) { AF->WriteWord(uint16_t(0xBEEF)); }, e);
  f->EcrireNetDonnee("Cours", "TNETCOURS", nullptr, e);
  f->EcrireCommande([](IFormatter* AF) { AF->WriteByte(uint8_t(0x2A)); }, e);
  return flux->Bytes();
}

TEST(NetFormatter, DispositionExacteDUneImage) {
  const QByteArray image = EcrireImage();
  EXPECT_EQ(image.toHex(), ImageDeReference().toHex());
  EXPECT_EQ(image.mid(DebutCommande, 7), Hex("03000000434d44"));

  const TLecture l = Lire(image);
  EXPECT_EQ(l.Parametres, (QList<int32_t>{1, 2}));
  EXPECT_EQ(l.Donnees, (QStringList{"Salles/TNETSALLES", "Cours/TNETCOURS"}));
  EXPECT_EQ(l.Commandes, 1);
  EXPECT_TRUE(l.Erreurs.isEmpty());
}

TEST(NetFormatter, UneCommandeAjouteeNeChangeRienAvant) {
  const QByteArray avant = ImageDeReference();
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBuffer(avant.constData(), avant.size());
  flux->SetPosition(0);
  Owned<TFormatterTest16> f(Create<TFormatterTest16>(flux.get()));
  IPtr<IErreur> e;
  f->EcrireCommande([](IFormatter* AF) { AF->WriteString("xy"); }, e);
  const QByteArray apres = flux->Bytes();
  EXPECT_EQ(apres.left(avant.size()), avant);
  EXPECT_EQ(apres.mid(avant.size()).toHex(), Hex("03000000434d44" "06000000" "02000000" "7879").toHex());
}

TEST(NetFormatter, DonneeInconnueSauteeAvecSonErreur) {
  const TLecture l = Lire(ImageDeReference(), {"Cours"});
  EXPECT_EQ(l.Donnees, QStringList{"Cours/TNETCOURS"});
  EXPECT_EQ(l.Erreurs, QStringList{"La netdonnee Salles est écrite dans le fichier mais n'est plus connue (peut-être normal)"});
  EXPECT_EQ(l.Commandes, 1);
}

TEST(NetFormatter, TroncatureAChaqueOctet) {
  const QByteArray image = ImageDeReference();
  for (int longueur = 0; longueur < image.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    bool erreur = false;
    TLecture l;
    try {
      l = Lire(image.left(longueur));
    } catch (const EExceptionLectureStream& e) {
      erreur = true;
      EXPECT_FALSE(e.Message().isEmpty());
    }
    // Past the data, a short "CMD" marker ends the commands quietly.
    EXPECT_TRUE(erreur || (longueur >= DebutCommande && l.Commandes == 0));
  }
}

TEST(NetFormatter, TaillesDeSectionIncorrectesRefusees) {
  struct {
    int Position;
    const char* Valeur;
    const char* Message;
  } cas[] = {
      {289, "ffffffff", "LireEnteteFichier  : Erreur chargement"},       // P negative
      {289, "ffffff7f", "LireEnteteFichier  : Erreur chargement"},       // P beyond the end
      {289, "04000000", "LireEnteteFichier  : Erreur chargement"},       // P smaller than what is read
      {333, "ffffffff", "Différence de taille écrite et lue de la netdonnee Salles"},
      {333, "00000080", "Différence de taille écrite et lue de la netdonnee Salles"},
      {333, "ffffff7f", "Différence de taille écrite et lue de la netdonnee Salles"},
      {333, "01000000", "Différence de taille écrite et lue de la netdonnee Salles"},
      {380, "ffffffff", "LireCommande  : Erreur chargement"},
      {276, "03000000", "Nombre de tables lues inférieur au nombre de tables écrites"},
      {276, "01000000", "Nombre de tables lues inférieur au nombre de tables écrites"},
      {280, "06000000", "LireEnteteFichier  : Erreur chargement"},       // not "PARAM"
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Position);
    QByteArray image = ImageDeReference();
    image.replace(c.Position, 4, Hex(c.Valeur));
    try {
      Lire(image);
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionLectureStream& e) {
      EXPECT_EQ(e.Message(), QString(c.Message));
    }
  }
}

TEST(NetFormatter, EchecsDEcritureSignales) {
  QTemporaryDir dossier;
  QFile fichier(dossier.filePath("lecture.kvo"));
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.close();
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));  // every write fails
  Owned<THandleStream> flux(Create<THandleStream>(fichier.handle()));
  Owned<TFormatterTest16> f(Create<TFormatterTest16>(flux.get()));
  IPtr<IErreur> e;
  EXPECT_THROW(f->EcrireEnteteFichier(e), EExceptionEcritureFichier);
  EXPECT_THROW(f->EcrireNetDonnee("A", "TA", nullptr, e), EExceptionEcritureFichier);
  EXPECT_THROW(f->EcrireCommande(nullptr, e), EExceptionEcritureCommande);
}

TEST(NetFormatter, SansCompteNiParametres) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TFormatterTest14> f(Create<TFormatterTest14>(flux.get()));
  f->SetFichier("x", VersionTest(), 5);
  IPtr<IErreur> e;
  f->EcrireEnteteFichier(e);
  f->EcrireNetDonnee("A", "TA", nullptr, e);
  const QByteArray image = flux->Bytes();
  EXPECT_EQ(image.left(2), Hex("0b0d"));
  EXPECT_EQ(image.mid(276, 8), Hex("0400000044415441"));
  flux->SetPosition(0);
  f->LireEnteteFichier(e);
  ASSERT_TRUE(f->NetDonneeSuivante());
  TypeEnteteNetDonnee entete;
  f->LireNetDonnee(entete, [](const TypeEnteteNetDonnee&, IFormatter*) { return true; }, e);
  EXPECT_EQ(entete.NomDonnee, "A");
  EXPECT_FALSE(f->NetDonneeSuivante());
}

TEST(NetFormatter, LecteurChoisiParSignature) {
  // Detached: the references below free them.
  TListeTestKVO* kvo = Create<TListeTestKVO>();
  IPtr<IInterface> kvoRef(kvo);
  TListeTestUtilisateurs* util = Create<TListeTestUtilisateurs>();
  IPtr<IInterface> utilRef(util);
  EXPECT_EQ(kvo->GetNetFormatterEcriture(), &TFormatterTest16::StaticClass());
  struct {
    const char* Octets;
    TNetFormatterClass KVO, Utilisateurs;
  } cas[] = {
      {"", nullptr, &TFormatterTestAncien::StaticClass()},
      {"45", nullptr, &TFormatterTestAncien::StaticClass()},
      {"4510", &TFormatterTest16::StaticClass(), &TFormatterTestAncien::StaticClass()},
      {"0b0dffff", &TFormatterTest14::StaticClass(), &TFormatterTestAncien::StaticClass()},
      {"5501", nullptr, &TFormatterTestUtilisateurs::StaticClass()},
      {"ffff", nullptr, &TFormatterTestAncien::StaticClass()},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Octets);
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    QByteArray o = Hex(c.Octets);
    flux->WriteBuffer(o.constData(), o.size());
    flux->SetPosition(1 < o.size() ? 1 : 0);
    const int64_t position = flux->Position();
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    EXPECT_EQ(kvo->ChercherNetFormatterLecture(f.get(), ".kvo"), c.KVO);
    EXPECT_EQ(util->ChercherNetFormatterLecture(f.get(), ".profils"), c.Utilisateurs);
    EXPECT_EQ(flux->Position(), position);
  }
}

TEST(NetFormatter, InfosVersionNomFichier) {
  QTemporaryDir dossier;
  TListeTestKVO* liste = Create<TListeTestKVO>();
  IPtr<IInterface> ref(liste);
  auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
    QFile f(dossier.filePath(ANom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  };
  ecrire("bonne.kvo", ImageDeReference());
  ecrire("courte.kvo", ImageDeReference().left(100));
  ecrire("inconnue.kvo", Hex("0102030405"));
  ecrire("tenue.kvo", ImageDeReference());
  Owned<TFichierVerrouille> tenue(Create<TFichierVerrouille>(dossier.filePath("tenue.kvo")));
  ASSERT_TRUE(tenue->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive));
  struct {
    const char* Nom;
    int32_t Code;
  } cas[] = {{"absente.kvo", -3}, {"tenue.kvo", -2}, {"inconnue.kvo", -1}, {"courte.kvo", -1}, {"bonne.kvo", 1}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TNetFormatterClass classe = nullptr;
    TypeVersion version = VersionTest();
    TypeProduitVarnholt produit = PVH_NONASSIGNE;
    EXPECT_EQ(liste->InfosVersionNomFichier(dossier.filePath(c.Nom), classe, version, produit), c.Code);
    if (c.Code == 1) {
      EXPECT_EQ(classe, &TFormatterTest16::StaticClass());
      EXPECT_EQ(produit, PVH_KVO);
      EXPECT_TRUE(TypeVersion::EgaleA(version, VersionTest(), 4));
      EXPECT_EQ(version.NomApplication.EnChaine(), "KVO");
    } else {
      EXPECT_EQ(version.NoVersion, 0u);
      EXPECT_EQ(version.NomApplication.EnChaine(), "");
    }
  }
}

TEST(NetFormatter, NomsDesFichiersAnnexes) {
  EXPECT_EQ(NomFichierInfosUtilisateur("/Bases/Ecole.kvo", 3, 42), "/Bases/Ecole/UTILISATEURS/03_0000002A.util");
  EXPECT_EQ(NomFichierImpressionUtilisateur("/Bases/ Ecole .kvo", 255, 0xFFFFFFFFu),
            "/Bases/Ecole/UTILISATEURS/FF_FFFFFFFF.imp");
  EXPECT_EQ(MasqueFichiersUtilisateurs("/Bases/Ecole.kvo"), "/Bases/Ecole/UTILISATEURS/*.*");
}

}  // namespace
}  // namespace kvo
