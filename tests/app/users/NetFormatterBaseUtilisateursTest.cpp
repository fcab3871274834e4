#include "app/users/NetFormatterBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/users/ListeNetFormatterClassBaseUtilisateurs.h"
#include "app/users/NetControleBaseUtilisateurs.h"
#include "core/objects/MetaInfo.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {
namespace {

using enum TypeProduitVarnholt;

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

TypeVersion Version(const char* ANom, uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  return TypeVersion::Creer(A, B, C, D, QString::fromUtf8(ANom));
}

TListeNetFormatterClassBaseUtilisateurs* NouvelleListe(IPtr<IInterface>& ARef) {
  TListeNetFormatterClassBaseUtilisateurs* l = Create<TListeNetFormatterClassBaseUtilisateurs>();
  ARef = IPtr<IInterface>(l);  // detached: freed with the reference
  return l;
}

// A user base written under AVersion: header, PARAM (one Integer), no data unit.
QByteArray EcrireProfils(const TypeVersion& AVersion) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TNetFormatterBaseUtilisateurs> f(Create<TNetFormatterBaseUtilisateurs>(flux.get()));
  f->SetFichier("base.profils", AVersion, 0);
  f->SetParametres(
      [](TNetDatabaseFormatter* AF) {
        AF->WriteLongInt(5);
        return IPtr<IErreur>();
      },
      nullptr);
  IPtr<IErreur> e;
  f->EcrireEnteteFichier(e);
  return flux->Bytes();
}

TEST(NetFormatterBaseUtilisateurs, OperationsDeClasse) {
  const TNetFormatterClass courant = &TNetFormatterBaseUtilisateurs::StaticClass();
  const TNetFormatterClass ancien = &TNetFormatterBaseUtilisateursAncienne::StaticClass();
  EXPECT_EQ(courant->GetSignature(), 0x0155);
  EXPECT_EQ(courant->GetProduitVarnholt(), PVH_BASEUTILISATEUR);
  EXPECT_EQ(ancien->GetProduitVarnholt(), PVH_BASEUTILISATEUR);
  EXPECT_TRUE(courant->GestionEnteteNetBase());
  EXPECT_EQ(courant->GetEncodageFichier(), TEncodage::UTF8());
  for (TNetFormatterClass c : {courant, ancien}) {
    IPtr<IMetaInfo> m;
    TSingletonMetaInfo::GetMetaInfoParNom(c->Nom(), m);
    EXPECT_TRUE(m) << c->Nom();
  }
}

TEST(NetFormatterBaseUtilisateurs, LecteurChoisiParSignature) {
  IPtr<IInterface> ref;
  TListeNetFormatterClassBaseUtilisateurs* liste = NouvelleListe(ref);
  const TNetFormatterClass courant = &TNetFormatterBaseUtilisateurs::StaticClass();
  const TNetFormatterClass ancien = &TNetFormatterBaseUtilisateursAncienne::StaticClass();
  EXPECT_EQ(liste->GetNetFormatterEcriture(), courant);
  EXPECT_EQ(liste->NetFormattersClassLecture(), (std::vector<TNetFormatterClass>{courant, ancien}));
  struct {
    const char* Octets;
    const char* Suffixe;
    TNetFormatterClass Classe;
  } cas[] = {
      {"", ".profils", ancien},  // signature 0
      {"55", ".profils", ancien},
      {"5501", ".profils", courant},
      {"550100", "", courant},
      {"0155", ".profils", ancien},
      {"4510", ".profils", ancien},
      {"ffff", ".profils", ancien},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Octets);
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    const QByteArray o = Hex(c.Octets);
    flux->WriteBuffer(o.constData(), o.size());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    EXPECT_EQ(liste->ChercherNetFormatterLecture(f.get(), c.Suffixe), c.Classe);
    EXPECT_EQ(flux->Position(), o.size());
  }
}

TEST(NetFormatterBaseUtilisateurs, InfosVersion) {
  QTemporaryDir dossier;
  IPtr<IInterface> ref;
  TListeNetFormatterClassBaseUtilisateurs* liste = NouvelleListe(ref);
  const TypeVersion v3 = Version("KVO", 3, 0, 0, 1);
  auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
    QFile f(dossier.filePath(ANom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  };
  ecrire("courante.profils", EcrireProfils(v3));
  ecrire("courte.profils", EcrireProfils(v3).left(100));
  ecrire("ancienne.profils", Hex("0300000007"));
  ecrire("vide.profils", QByteArray());
  struct {
    const char* Nom;
    int32_t Code;
    TNetFormatterClass Classe;
    TypeVersion Version;
  } cas[] = {
      {"absente.profils", -3, nullptr, {}},
      {"courte.profils", -1, &TNetFormatterBaseUtilisateurs::StaticClass(), {}},
      {"courante.profils", 1, &TNetFormatterBaseUtilisateurs::StaticClass(), v3},
      {"ancienne.profils", 1, &TNetFormatterBaseUtilisateursAncienne::StaticClass(), Version("", 1, 0, 0, 0)},
      {"vide.profils", 1, &TNetFormatterBaseUtilisateursAncienne::StaticClass(), Version("", 1, 0, 0, 0)},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TNetFormatterClass classe = nullptr;
    TypeVersion version = Version("X", 9, 9, 9, 9);
    TypeProduitVarnholt produit = PVH_NONASSIGNE;
    EXPECT_EQ(liste->InfosVersionNomFichier(dossier.filePath(c.Nom), classe, version, produit), c.Code);
    EXPECT_EQ(classe, c.Classe);
    EXPECT_TRUE(TypeVersion::EgaleA(version, c.Version, 4));
    EXPECT_EQ(version.NomApplication.EnChaine(), c.Version.NomApplication.EnChaine());
    if (c.Classe) {
      EXPECT_EQ(produit, PVH_BASEUTILISATEUR);
    }
  }
}

// The header's application name against the base's own, case ignored; the
// settings are read first.
TEST(NetFormatterBaseUtilisateurs, NomDeProduitControle) {
  struct {
    const char* Fichier;
    const char* Base;
    bool Accepte;
  } cas[] = {
      {"KVO", "KVO", true},
      {"kvo", "KVO", true},
      {"KVO", "Kvo", true},
      {"TAVRIN", "KVO", false},
      {"", "KVO", false},
      {"KVO", "", false},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(std::string(c.Fichier) + "/" + c.Base);
    const QByteArray image = EcrireProfils(Version(c.Fichier, 3, 0, 0, 1));
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    flux->WriteBuffer(image.constData(), image.size());
    flux->SetPosition(0);
    Owned<TNetFormatterBaseUtilisateurs> f(Create<TNetFormatterBaseUtilisateurs>(flux.get()));
    f->SetFichier("base.profils", Version(c.Base, 3, 0, 0, 1), 0);
    int32_t parametre = 0;
    f->SetParametres(nullptr, [&](TNetDatabaseFormatter* AF) {
      AF->ReadLongInt(parametre);
      return IPtr<IErreur>();
    });
    IPtr<IErreur> e;
    if (c.Accepte) {
      EXPECT_NO_THROW(f->LireEnteteFichier(e));
      EXPECT_FALSE(f->NetDonneeSuivante());
    } else {
      try {
        f->LireEnteteFichier(e);
        ADD_FAILURE() << "accepted";
      } catch (const EExceptionLectureStream& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Fichier profils avec mauvais nom de produit"));
      }
    }
    EXPECT_EQ(parametre, 5);
  }
}

// The user base's control file: its own suffix, settings among the data,
// no journal of modifications.
TEST(NetFormatterBaseUtilisateurs, FichierDeControle) {
  Owned<TNetControleBase> c(
      TNetControleBaseUtilisateurs::CreateControleBase(nullptr, &TNetFormatterBaseUtilisateurs::StaticClass()));
  EXPECT_TRUE(c->Is<TNetControleBaseUtilisateurs>());
  EXPECT_EQ(c->Suffixe(), ".profils");
  EXPECT_FALSE(c->GetFichierDedieParametres());
  EXPECT_FALSE(c->GetSauverModifications());
  EXPECT_EQ(c->FormatterClass(), &TNetFormatterBaseUtilisateurs::StaticClass());
}

}  // namespace
}  // namespace kvo
