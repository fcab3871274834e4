#include "data/stored/WinFormatterKVO.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/objects/MetaInfo.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"
#include "data/stored/ListeNetFormatterClassKVO.h"

namespace kvo {
namespace {

using enum TypeProduitVarnholt;

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

TypeVersion Version(const char* ANom, uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  return TypeVersion::Creer(A, B, C, D, QString::fromUtf8(ANom));
}

Owned<TMemoryStream> Flux(const QByteArray& AOctets) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBuffer(AOctets.constData(), AOctets.size());
  flux->SetPosition(0);
  return flux;
}

// A header, PARAM (one Integer) and one DATA "Salles" (one string) written
// by a formatter of AClasse.
QByteArray EcrireFichier(TNetFormatterClass AClasse, const TypeVersion& AVersion, const QString& ATexte = "Salle é") {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TNetFormatter> f(AClasse->CreerDepuisStream(flux.get(), AClasse->GetEncodageFichier()));
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  EXPECT_TRUE(db);
  db->SetFichier("ecole.kvo", AVersion, 1);
  db->SetParametres(
      [](TNetDatabaseFormatter* AF) {
        AF->WriteLongInt(77);
        return IPtr<IErreur>();
      },
      nullptr);
  IPtr<IErreur> e;
  db->EcrireEnteteFichier(e);
  db->EcrireNetDonnee("Salles", "TNETSALLES", [&](IFormatter* AF) { AF->WriteString(ATexte); }, e);
  return flux->Bytes();
}

// A version-10 file: the section sizes, then the base header.
QByteArray FichierKVO10(const TypeVersion& AVersion) {
  QByteArray r = Hex("edbd0000" "14010000" "00000000" "d0000000" "08000000");
  r += char(AVersion.NomApplication.FLongueur);
  r += QByteArray(AVersion.NomApplication.FCaracteres.data(), 255);
  for (uint32_t n : {AVersion.NoVersion, AVersion.NoSousVersion, AVersion.NoRelease, AVersion.NoSousRelease, 3u})
    for (int i = 0; i < 4; ++i) r += char((n >> (8 * i)) & 0xFF);
  return r;
}

TListeNetFormatterClassKVO* NouvelleListe(IPtr<IInterface>& ARef) {
  TListeNetFormatterClassKVO* l = Create<TListeNetFormatterClassKVO>();
  ARef = IPtr<IInterface>(l);  // detached: freed with the reference
  return l;
}

TEST(WinFormatterKVO, OperationsDeClasse) {
  struct {
    TNetFormatterClass Classe;
    uint16_t Signature;
    TEncodage Encodage;
    bool AvecCompte;
  } cas[] = {
      {&TWinFormatterKVO16::StaticClass(), 0x1045, TEncodage::UTF8(), true},
      {&TWinFormatterKVO15::StaticClass(), 0x0D0C, TEncodage::ANSI(), true},
      {&TWinFormatterKVO14::StaticClass(), 0x0D0B, TEncodage::ANSI(), false},
      {&TWinFormatterKVO10::StaticClass(), 0xBDED, TEncodage::ANSI(), false},
      {&TWinFormatterKVOAvant10::StaticClass(), 0xFFFF, TEncodage::ANSI(), false},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Classe->Nom());
    EXPECT_EQ(c.Classe->GetSignature(), c.Signature);
    EXPECT_EQ(c.Classe->GetEncodageFichier(), c.Encodage);
    EXPECT_EQ(c.Classe->GetProduitVarnholt(), PVH_KVO);
    EXPECT_EQ(c.Classe->GestionEnteteNetBase(), c.AvecCompte);
    // Known by name from start-up, as the files and the opening code name them.
    IPtr<IMetaInfo> m;
    TSingletonMetaInfo::GetMetaInfoParNom(c.Classe->Nom(), m);
    EXPECT_TRUE(m);
  }
  EXPECT_EQ(TWinFormatterKVO16::StaticClass().GetFormatCommandes(), TFSFichierCommandes::Instance());
  EXPECT_EQ(TWinFormatterKVO15::StaticClass().GetFormatCommandes(), TFSFichierCommandes::Instance());
  EXPECT_EQ(TWinFormatterKVO14::StaticClass().GetFormatCommandes(), TFSFichierCommandesPlusFormat::Instance());
}

TEST(WinFormatterKVO, LecteurChoisiParSignature) {
  IPtr<IInterface> ref;
  TListeNetFormatterClassKVO* liste = NouvelleListe(ref);
  EXPECT_EQ(liste->GetNetFormatterEcriture(), &TWinFormatterKVO16::StaticClass());
  EXPECT_EQ(liste->NetFormattersClassLecture(),
            (std::vector<TNetFormatterClass>{&TWinFormatterKVO10::StaticClass(), &TWinFormatterKVOAvant10::StaticClass(),
                                             &TWinFormatterKVO14::StaticClass(), &TWinFormatterKVO15::StaticClass(),
                                             &TWinFormatterKVO16::StaticClass()}));
  struct {
    const char* Octets;
    const char* Suffixe;
    TNetFormatterClass Classe;
  } cas[] = {
      {"", ".kvo", nullptr},  // signature 0: no timetable reader
      {"45", ".kvo", nullptr},
      {"0000", ".kvo", nullptr},
      {"4510", ".kvo", &TWinFormatterKVO16::StaticClass()},
      {"451001", "", &TWinFormatterKVO16::StaticClass()},  // the suffix plays no part
      {"0c0d", ".kvo", &TWinFormatterKVO15::StaticClass()},
      {"0b0d00", ".kvo", &TWinFormatterKVO14::StaticClass()},
      {"edbd", ".kvo", &TWinFormatterKVO10::StaticClass()},
      {"ffff0500", ".kvo", &TWinFormatterKVOAvant10::StaticClass()},
      {"1045", ".kvo", nullptr},  // big-endian 0x1045
      {"5501", ".profils", nullptr},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Octets);
    Owned<TMemoryStream> flux = Flux(Hex(c.Octets));
    flux->SetPosition(flux->Size());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    EXPECT_EQ(liste->ChercherNetFormatterLecture(f.get(), c.Suffixe), c.Classe);
    EXPECT_EQ(flux->Position(), flux->Size());
  }
}

TEST(WinFormatterKVO, InfosVersionDeChaqueVersion) {
  IPtr<IInterface> ref;
  TListeNetFormatterClassKVO* liste = NouvelleListe(ref);
  const TypeVersion v16 = Version("KVO", 16, 0, 3, 1), v15 = Version("KVO", 15, 0, 98, 2),
                    v14 = Version("KVO", 14, 1, 0, 0), v10 = Version("KVO 2007", 13, 0, 0, 5);
  const QByteArray kvo10 = FichierKVO10(v10);
  struct {
    const char* Nom;
    QByteArray Octets;
    int32_t Code;
    TNetFormatterClass Classe;
    TypeVersion Version;
  } cas[] = {
      {"16", EcrireFichier(&TWinFormatterKVO16::StaticClass(), v16), 1, &TWinFormatterKVO16::StaticClass(), v16},
      {"15", EcrireFichier(&TWinFormatterKVO15::StaticClass(), v15), 1, &TWinFormatterKVO15::StaticClass(), v15},
      {"14", EcrireFichier(&TWinFormatterKVO14::StaticClass(), v14), 1, &TWinFormatterKVO14::StaticClass(), v14},
      {"16 court", EcrireFichier(&TWinFormatterKVO16::StaticClass(), v16).left(275), -1,
       &TWinFormatterKVO16::StaticClass(), {}},
      {"10", kvo10, 1, &TWinFormatterKVO10::StaticClass(), v10},
      {"10 sans compte", kvo10.left(20 + 272), -1, &TWinFormatterKVO10::StaticClass(), {}},
      {"10 tailles seules", kvo10.left(20), -1, &TWinFormatterKVO10::StaticClass(), {}},
      {"avant 10", Hex("ffff" "0900" "0100" "0200" "0300" "aabb"), 1, &TWinFormatterKVOAvant10::StaticClass(),
       Version("", 9, 1, 2, 3)},
      {"avant 10 court", Hex("ffff" "0900" "0100" "0200" "03"), -1, &TWinFormatterKVOAvant10::StaticClass(), {}},
      {"inconnu", Hex("0102030405"), -1, nullptr, {}},
      {"vide", QByteArray(), -1, nullptr, {}},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Owned<TMemoryStream> flux = Flux(c.Octets);
    flux->SetPosition(c.Octets.size() / 2);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    TNetFormatterClass classe = nullptr;
    TypeVersion version = Version("X", 7, 7, 7, 7);
    TypeProduitVarnholt produit = PVH_NONASSIGNE;
    EXPECT_EQ(liste->InfosVersionFormatter(f.get(), ".kvo", classe, version, produit), c.Code);
    EXPECT_EQ(classe, c.Classe);
    EXPECT_EQ(flux->Position(), c.Octets.size() / 2);
    EXPECT_TRUE(TypeVersion::EgaleA(version, c.Version, 4));
    EXPECT_EQ(version.NomApplication.EnChaine(), c.Version.NomApplication.EnChaine());
    if (c.Classe) {
      EXPECT_EQ(produit, PVH_KVO);
    }
  }
}

TEST(WinFormatterKVO, InfosVersionNomFichier) {
  QTemporaryDir dossier;
  IPtr<IInterface> ref;
  TListeNetFormatterClassKVO* liste = NouvelleListe(ref);
  const TypeVersion v15 = Version("KVO", 15, 0, 1, 0);
  auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
    QFile f(dossier.filePath(ANom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  };
  ecrire("v15.kvo", EcrireFichier(&TWinFormatterKVO15::StaticClass(), v15));
  ecrire("v10.kvo", FichierKVO10(v15));
  ecrire("ancienne.kvo", Hex("ffff08000200"));  // too short for its four numbers
  ecrire("inconnue.kvo", Hex("5501"));
  ecrire("tenue.kvo", EcrireFichier(&TWinFormatterKVO16::StaticClass(), v15));
  Owned<TFichierVerrouille> tenue(Create<TFichierVerrouille>(dossier.filePath("tenue.kvo")));
  ASSERT_TRUE(tenue->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcritureExclusive));
  struct {
    const char* Nom;
    int32_t Code;
    TNetFormatterClass Classe;
  } cas[] = {
      {"absente.kvo", -3, nullptr},
      {"tenue.kvo", -2, nullptr},
      {"inconnue.kvo", -1, nullptr},
      {"ancienne.kvo", -1, &TWinFormatterKVOAvant10::StaticClass()},
      {"v10.kvo", 1, &TWinFormatterKVO10::StaticClass()},
      {"v15.kvo", 1, &TWinFormatterKVO15::StaticClass()},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TNetFormatterClass classe = nullptr;
    TypeVersion version;
    TypeProduitVarnholt produit = PVH_NONASSIGNE;
    EXPECT_EQ(liste->InfosVersionNomFichier(dossier.filePath(c.Nom), classe, version, produit), c.Code);
    EXPECT_EQ(classe, c.Classe);
    if (c.Code == 1) {
      EXPECT_TRUE(TypeVersion::EgaleA(version, v15, 4));
    }
  }
}

TEST(WinFormatterKVO, EncodageDesChaines) {
  struct {
    TNetFormatterClass Classe;
    const char* Octets;
  } cas[] = {
      {&TWinFormatterKVO16::StaticClass(), "02000000c3a9"},
      {&TWinFormatterKVO15::StaticClass(), "01000000e9"},
      {&TWinFormatterKVO14::StaticClass(), "01000000e9"},
      {&TWinFormatterKVO10::StaticClass(), "01000000e9"},
      {&TWinFormatterKVOAvant10::StaticClass(), "01000000e9"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Classe->Nom());
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TNetFormatter> f(c.Classe->CreerDepuisStream(flux.get(), c.Classe->GetEncodageFichier()));
    f->WriteString(QStringLiteral("é"));
    EXPECT_EQ(flux->Bytes().toHex(), QByteArray(c.Octets));
    flux->SetPosition(0);
    QString lu;
    f->ReadString(lu);
    EXPECT_EQ(lu, QStringLiteral("é"));
  }
  // A whole version-15 file keeps its data unit's text in cp1252.
  const QByteArray fichier = EcrireFichier(&TWinFormatterKVO15::StaticClass(), Version("KVO", 15, 0, 0, 0), "né €");
  EXPECT_TRUE(fichier.endsWith(Hex("04000000" "6ee92080")));
}

// Reads back a file written by AClasse: the settings value and the text of
// its data unit, as the base would see them.
struct TRelu {
  int32_t Parametre = 0;
  QString Donnee;
  QString Texte;
};
TRelu Relire(TNetFormatterClass AClasse, const QByteArray& AOctets) {
  TRelu r;
  Owned<TMemoryStream> flux = Flux(AOctets);
  Owned<TNetFormatter> f(AClasse->CreerDepuisStream(flux.get(), AClasse->GetEncodageFichier()));
  auto* db = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  db->SetParametres(nullptr, [&](TNetDatabaseFormatter* AF) {
    AF->ReadLongInt(r.Parametre);
    return IPtr<IErreur>();
  });
  IPtr<IErreur> e;
  db->LireEnteteFichier(e);
  while (db->NetDonneeSuivante()) {
    TypeEnteteNetDonnee entete;
    db->LireNetDonnee(
        entete,
        [&](const TypeEnteteNetDonnee& AEntete, IFormatter* AF) {
          r.Donnee = AEntete.NomDonnee;
          AF->ReadString(r.Texte);
          return true;
        },
        e);
  }
  EXPECT_FALSE(db->CommandeSuivante());
  return r;
}

TEST(WinFormatterKVO, DispositionSansCompteDuFormat14) {
  const QByteArray v14 = EcrireFichier(&TWinFormatterKVO14::StaticClass(), Version("KVO", 14, 0, 0, 0));
  const QByteArray v15 = EcrireFichier(&TWinFormatterKVO15::StaticClass(), Version("KVO", 14, 0, 0, 0));
  EXPECT_EQ(v14.left(4), Hex("0b0d0100"));
  EXPECT_EQ(v14.mid(276, 9), Hex("05000000" "504152414d"));  // "PARAM" right after the header
  EXPECT_EQ(v15.mid(276, 13), Hex("01000000" "05000000" "504152414d"));
  EXPECT_EQ(v14.size() + 4, v15.size());
  EXPECT_EQ(v14.mid(276), v15.mid(280));

  const TRelu r = Relire(&TWinFormatterKVO14::StaticClass(), v14);
  EXPECT_EQ(r.Parametre, 77);
  EXPECT_EQ(r.Donnee, "Salles");
  EXPECT_EQ(r.Texte, QStringLiteral("Salle é"));
  // The two layouts are not interchangeable: the count would be taken for the marker.
  EXPECT_THROW(Relire(&TWinFormatterKVO15::StaticClass(), v14), EExceptionLectureStream);
  // Only the layouts with the count check it.
  QByteArray annonceDeux = v15;
  annonceDeux.replace(276, 4, Hex("02000000"));
  EXPECT_EQ(Relire(&TWinFormatterKVO15::StaticClass(), v15).Texte, QStringLiteral("Salle é"));
  EXPECT_THROW(Relire(&TWinFormatterKVO15::StaticClass(), annonceDeux), EExceptionLectureStream);
}

TEST(WinFormatterKVO, RenommageDesDonnees) {
  const TypeVersion avant = Version("KVO", 15, 0, 98, 9), apres = Version("KVO", 15, 0, 99, 0);
  struct {
    const char* Nom;
    TypeVersion Lue;
    const char* Attendu;
  } cas[] = {
      {"ABSENCE", avant, "ABSENCERESSOURCE"},
      {"Absence", avant, "ABSENCERESSOURCE"},
      {"ABSENCE", apres, "ABSENCE"},
      {"ABSENCE", Version("KVO", 16, 0, 0, 0), "ABSENCE"},
      {"LettreType", Version("KVO", 14, 0, 0, 0), "LETTRETYPE"},
      {"LettreType", apres, "LettreType"},
      {"sms", avant, "SMSENVOYE"},
      {"ETABLISSEMENT", Version("", 10, 0, 0, 0), "ETABLISSEMENTKVOAVANTTAVRIN"},
      {"Salles", avant, "Salles"},
      {"ABSENCES", avant, "ABSENCES"},
  };
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TWinFormatterKVO16> f16(Create<TWinFormatterKVO16>(flux.get()));
  Owned<TWinFormatterKVO14> f14(Create<TWinFormatterKVO14>(flux.get()));
  Owned<TWinFormatterKVO10> f10(Create<TWinFormatterKVO10>(flux.get()));
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (TNetFormatter* f : std::initializer_list<TNetFormatter*>{f16.get(), f14.get(), f10.get()}) {
      QString nouveau;
      f->TraduireNomNetDonnee(c.Nom, c.Lue, nouveau);
      EXPECT_EQ(nouveau, QString(c.Attendu)) << f->ClassName().toStdString();
    }
  }
  // The mechanism over another table.
  const TypeRenommageNetDonnee table[] = {{"ANCIEN", "NOUVEAU"}};
  EXPECT_EQ(TraduireNomNetDonneeKVO("ancien", avant, table), "NOUVEAU");
  EXPECT_EQ(TraduireNomNetDonneeKVO("ABSENCE", avant, table), "ABSENCE");
  EXPECT_EQ(TraduireNomNetDonneeKVO("ancien", avant, {}), "ancien");
}

}  // namespace
}  // namespace kvo
