#include <gtest/gtest.h>

#include <functional>

#include "core/objects/Publisher.h"
#include "core/objects/Traduction.h"
#include "data/params/ParametresTachesAuto.h"
#include "data/stored/NetParametresTachesAuto.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseTaches = TBaseBloc<TParametresTachesAuto, TNetParametresTachesAuto>;

class TPublisherTaches : public TPublisherParametresBase {
  KVO_CLASS(TPublisherTaches, TPublisherParametresBase)
 public:
  bool NotificationsInhibees() override { return false; }

 protected:
  ~TPublisherTaches() override = default;
};

// "name:CS" of each announcement of a block.
struct TEcouteur {
  explicit TEcouteur(TParametresTachesAuto* ABloc) : FBloc(ABloc) {
    FBloc->SetPublisher(FPublisher.get());
    FPublisher->AbonnerATout({this, &TEcouteur::Recevoir});
  }
  ~TEcouteur() { FBloc->SetPublisher(nullptr); }
  void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
    EXPECT_EQ(AEvenement.mid(0, 3), (QStringList{"PARAMBASE", "TParametresTachesAuto", "ApresModification"}));
    FRecus << AEvenement.value(3) + (TParametresTachesAuto::CSDeLArgument(AArg) ? ":1" : ":0");
  }
  QStringList Prendre() { return std::exchange(FRecus, {}); }
  Owned<TPublisherTaches> FPublisher{Create<TPublisherTaches>()};
  TParametresTachesAuto* FBloc;
  QStringList FRecus;
};

struct TTraductionsDossiers {
  TTraductionsDossiers() {
    DefinirTraduction(QStringLiteral("WinSauvegardeDefautDir"), QStringLiteral("Sauvegardes"));
    DefinirTraduction(QStringLiteral("WinArchivageEtSauvegardeDefautDir"), QStringLiteral("Archives"));
  }
  ~TTraductionsDossiers() {
    DefinirTraduction(QStringLiteral("WinSauvegardeDefautDir"), QString());
    DefinirTraduction(QStringLiteral("WinArchivageEtSauvegardeDefautDir"), QString());
  }
};

// The program folders of older versions: "/opt/kvo<version>" or
// "/opt/kvoserveur<version>".
struct TCheminsProgrammesAnciens {
  TCheminsProgrammesAnciens()
      : FAvant(TParametresTachesAuto::DefinirCheminProgrammeDeLaVersion([](uint32_t AVersion, bool ACS) {
          return QStringLiteral("/opt/kvo%1%2").arg(ACS ? "serveur" : "").arg(AVersion);
        })) {}
  ~TCheminsProgrammesAnciens() { TParametresTachesAuto::DefinirCheminProgrammeDeLaVersion(FAvant); }
  TParametresTachesAuto::TypeCheminProgrammeDeLaVersion FAvant;
};

// Every field of every record, for comparing two blocks.
QString Decrire(const TParametresTachesAuto* T) {
  QStringList r;
  for (bool cs : {false, true}) {
    const TypeParametresSauvegarde& s = T->Sauvegarde(cs);
    r << QStringLiteral("S%1 %2 %3 %4 %5 %6")
             .arg(int(cs))
             .arg(int(s.SauvegardeActive))
             .arg(s.FrequenceSauvegarde)
             .arg(s.RepertoireSauvegarde)
             .arg(s.CompteurDerniereSauvegarde)
             .arg(s.DateDerniereSauvegarde.Value);
    const TypeArchivageAutomatique& a = T->Archivage(cs);
    r << QStringLiteral("A%1 %2 %3 %4 %5 %6")
             .arg(int(cs))
             .arg(int(a.Activation))
             .arg(TMethodesOptionsArchivage::EnsembleEnCardinal(a.OptionsArchivage))
             .arg(a.HeureArchivage)
             .arg(a.Repertoire)
             .arg(a.NombreMax);
    for (int ent = 0; ent < 2; ++ent) {
      const TypeExportAutoQuirane& e = ent ? T->ExportSocleEnt(cs) : T->ExportQuirane(cs);
      r << QStringLiteral("%1%2 %3 %4 %5 %6 %7 %8 %9")
               .arg(ent ? "E" : "Q")
               .arg(int(cs))
               .arg(int(e.Activer))
               .arg(TMethodesModificationsExportAutoWQ::EnsembleEnCardinal(e.TypeModif))
               .arg(int(e.ExportOnSave))
               .arg(int(e.ExportPourTousEtabs))
               .arg(e.HeureExport)
               .arg(int(e.HeureFixe))
               .arg(e.PeriodeExport.EnReel());
      if (ent) r.last() += QStringLiteral(" %1").arg(int(T->ExportSocleEnt(cs).SocleEntPartenaire));
    }
  }
  return r.join(QLatin1Char('|'));
}

QByteArray Zeros(int ANombre) { return QByteArray(ANombre, '\0'); }

const char* const kCanary = "ABCDEFFF";
const char* const kCode = "03000000 505441";
// A grade-book or ENT export at its defaults, as written from 16 on.
const char* const kExportDefaut = "00 03000000 00 00 E0010000 01 000000000000F03F";

// Reads AOctets as a file of AVersion; the bytes left unread.
int64_t LireVersion(TNetParametresTachesAuto* ANet, const QByteArray& AOctets, const TypeVersion& AVersion) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  ANet->LireSelonVersion(f.get(), AVersion);
  return m->Restant();
}

}  // namespace

TEST(ParametresTachesAuto, DefaultsAndDefaultFolders) {
  Owned<TParametresTachesAuto> t(Create<TParametresTachesAuto>());
  t->FSauvegardeAutomatiqueSERVEUR.FrequenceSauvegarde = 3;
  t->FExportAutoSocleEntCLIENTSERVEUR.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_KOSMOS;
  t->Initialiser();
  const QString defaut = "S0 0 24  0 0|A0 0 2 780  15|Q0 0 3 0 0 480 1 1|E0 0 3 0 0 480 1 1 0";
  EXPECT_EQ(Decrire(t.get()), defaut + "|" + QString(defaut).replace("S0", "S1").replace("A0", "A1").replace("Q0", "Q1").replace("E0", "E1"));

  TTraductionsDossiers traductions;
  EXPECT_TRUE(TParametresTachesAuto::RepertoireSauvegardeParDefaut().endsWith("/Sauvegardes"));
  EXPECT_TRUE(TParametresTachesAuto::RepertoireArchivageParDefaut().endsWith("/Archives"));
  // No record of older versions' program folders: their folders are unknown.
  EXPECT_EQ(TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(15, false), QString());
  TCheminsProgrammesAnciens anciens;
  EXPECT_EQ(TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(15, false), "/opt/kvo15/Sauvegardes");
  EXPECT_EQ(TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(14, true), "/opt/kvoserveur14/Archives");
}

TEST(ParametresTachesAuto, SettersSendTheChangedKeysAnnounceAndReplay) {
  TBaseTaches source(true);
  TBaseTaches cible(false);
  TParametresTachesAuto* t = source.FBloc;
  TEcouteur ecoute(t);
  TEcouteur ecouteCible(cible.FBloc);
  IPtr<ITransactionBase> transaction = source.FNetBase->CreerTransaction(false);

  const struct {
    const char* Quoi;
    std::function<void()> Changer;
    QStringList Commandes;  // "" for none
    QStringList Annonces;
  } cas[] = {
      {"backup as it is", [&] { t->SetSauvegarde(false, t->Sauvegarde(false)); }, {}, {}},
      {"backup folder",
       [&] {
         TypeParametresSauvegarde s = t->Sauvegarde(false);
         s.RepertoireSauvegarde = "/srv/sauvegardes";
         t->SetSauvegarde(false, s);
       },
       {"PTA 1 CS,RE"},
       {"PSAUVEGARDE:0"}},
      {"client/server counter",
       [&] { t->SetSauvegardeCompteur(true, 7); },
       {"PTA 3 CD,CS"},
       {"PCPTRSAUVEGARDE:1"}},
      {"the same counter", [&] { t->SetSauvegardeCompteur(true, 7); }, {}, {}},
      {"every backup key",
       [&] {
         TypeParametresSauvegarde s{true, 48, "/b", 9, TDateTime(45000.25)};
         t->SetSauvegarde(true, s);
       },
       {"PTA 1 AC,CD,CS,DD,FR,RE"},
       {"PSAUVEGARDE:1"}},
      {"a date within the tolerance",
       [&] {
         TypeParametresSauvegarde s = t->Sauvegarde(true);
         s.DateDerniereSauvegarde = TDateTime(45000.25 + 1e-15);
         t->SetSauvegarde(true, s);
       },
       {},
       {}},
      {"archiving options and time",
       [&] {
         TypeArchivageAutomatique a = t->Archivage(true);
         a.OptionsArchivage.Inclure(TypeOptionArchivage::oaAChaqueOuverture);
         a.HeureArchivage = 600;
         t->SetArchivage(true, a);
       },
       {"PTA 4 CS,HA,OA"},
       {"PARCHIVAGE:1"}},
      {"every archiving key",
       [&] {
         TypeArchivageAutomatique a{true, TMethodesOptionsArchivage::CardinalEnEnsemble(4), 60, "/a", 3};
         t->SetArchivage(false, a);
       },
       {"PTA 4 AC,CS,HA,MX,OA,RE"},
       {"PARCHIVAGE:0"}},
      {"a period within the tolerance",
       [&] {
         TypeExportAutoQuirane e = t->ExportQuirane(false);
         e.PeriodeExport = TypeDuree(1.0 + 1e-15);
         t->SetExportationQuirane(false, e);
       },
       {},
       {}},
      {"grade-book export on, every two days",
       [&] {
         TypeExportAutoQuirane e = t->ExportQuirane(false);
         e.Activer = true;
         e.PeriodeExport = TypeDuree(2.0);
         t->SetExportationQuirane(false, e);
       },
       {"PTA 0 AC,CS,PE"},
       {"PEXPORTWQ:0"}},
      {"every grade-book export key",
       [&] {
         TypeExportAutoQuirane e{true, {}, true, true, 90, false, TypeDuree(0.5)};
         t->SetExportationQuirane(true, e);
       },
       {"PTA 0 AC,CS,HE,HF,MO,ON,PE,TE"},
       {"PEXPORTWQ:1"}},
      {"ENT partner",
       [&] {
         TypeExportAutoSocleEnt e = t->ExportSocleEnt(true);
         e.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_ENT02;
         t->SetExportationSocleEnt(true, e);
       },
       {"PTA 5 CS,PN"},
       {"PSEEXPORT:1"}},
      {"ENT export hour",
       [&] {
         TypeExportAutoSocleEnt e = t->ExportSocleEnt(false);
         e.HeureExport = 1;
         t->SetExportationSocleEnt(false, e);
       },
       {"PTA 5 CS,HE"},
       {"PSEEXPORT:0"}},
  };
  QStringList commandes;
  for (const auto& c : cas) {
    c.Changer();
    commandes += c.Commandes;
    EXPECT_EQ(DecrireCommandes(transaction), commandes) << c.Quoi;
    EXPECT_EQ(ecoute.Prendre(), c.Annonces) << c.Quoi;
  }
  // The counter of the client/server record alone changed.
  EXPECT_EQ(t->Sauvegarde(false).CompteurDerniereSauvegarde, 0);

  RejouerCommandes(transaction, cible);
  EXPECT_EQ(Decrire(cible.FBloc), Decrire(t));
  // The replay announces as the setters did (a second replay changes nothing).
  QStringList annonces;
  for (const auto& c : cas) annonces += c.Annonces;
  EXPECT_EQ(ecouteCible.Prendre(), annonces);

  // The rollback puts every record back and announces it.
  Owned<TParametresTachesAuto> initial(Create<TParametresTachesAuto>());
  transaction->Rollback();
  EXPECT_EQ(Decrire(t), Decrire(initial.get()));
  EXPECT_FALSE(ecoute.Prendre().isEmpty());
}

TEST(ParametresTachesAuto, ReplayNeedsCSAndKnownValues) {
  Owned<TParametresTachesAuto> t(Create<TParametresTachesAuto>());
  const auto message = [&](int32_t AId, std::vector<TCustomParametre*> AParametres) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(AParametres));
    try {
      t->TraiterCommandeModification(AId, d.get());
    } catch (const EExceptionLectureFichier& e) {
      return e.Message().isEmpty() ? QStringLiteral("erreur") : e.Message();
    }
    return QStringLiteral("rejoué");
  };
  EXPECT_EQ(message(4, {TParametresBase::MakeCardinal(5, "MX")}), "Nom de paramètres inconnu");
  EXPECT_EQ(message(3, {TParametresBase::MakeBoolean(true, "CS")}), "Nom de paramètres inconnu");
  EXPECT_EQ(message(5, {TParametresBase::MakeBoolean(true, "CS"), TParametresBase::MakeCardinal(10, "PN")}), "erreur");
  EXPECT_EQ(message(2, {TParametresBase::MakeBoolean(true, "CS")}), "rejoué");  // an identifier not in use
  EXPECT_EQ(Decrire(t.get()), Decrire(Owned<TParametresTachesAuto>(Create<TParametresTachesAuto>()).get()));
  EXPECT_EQ(message(4, {TParametresBase::MakeBoolean(false, "CS"), TParametresBase::MakeCardinal(5, "MX")}), "rejoué");
  EXPECT_EQ(t->Archivage(false).NombreMax, 5u);
  EXPECT_EQ(t->Archivage(true).NombreMax, 15u);
}

TEST(ParametresTachesAuto, StoredFormWrittenReadCutAndOutOfStep) {
  TBaseTaches source(false);
  TParametresTachesAuto* t = source.FBloc;
  t->SetSauvegarde(false, {true, 48, "S", 3, TDateTime(2.5)});
  t->SetArchivage(true, {true, TMethodesOptionsArchivage::CardinalEnEnsemble(5), 600, "A", 7});
  TypeExportAutoSocleEnt ent = ParametresParDefaultExportSocleEnt();
  ent.Activer = true;
  ent.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_ENT02;
  t->SetExportationSocleEnt(true, ent);

  const QByteArray fixture = DepuisHex(QByteArray(kCode)
                                           // grade-book exports
                                           + kExportDefaut + kCanary + kExportDefaut + kCanary
                                           // backups
                                           + "01 30000000 01000000 53 03000000 0000000000000440" + kCanary +
                                           "00 18000000 00000000 00000000 0000000000000000" + kCanary
                                           // archiving
                                           + "00 02000000 0C030000 00000000 0F000000" + kCanary +
                                           "01 05000000 58020000 01000000 41 07000000" + kCanary
                                           // ENT exports
                                           + kExportDefaut + "00000000" + kCanary +
                                           "01 03000000 00 00 E0010000 01 000000000000F03F 09000000" + kCanary);
  EXPECT_EQ(EcrireBloc(source.FNet).toHex(' '), fixture.toHex(' '));

  TBaseTaches cible(false);
  TEcouteur ecoute(cible.FBloc);
  LireBloc(cible.FNet, fixture);
  EXPECT_EQ(Decrire(cible.FBloc), Decrire(t));
  EXPECT_EQ(ecoute.Prendre(), (QStringList{"PSAUVEGARDE:0", "PARCHIVAGE:1", "PSEEXPORT:1"}));

  // Cut anywhere, the reading stops with the file-reading error.
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(cible.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  EXPECT_EQ(MessageLectureBloc(cible.FNet, QByteArray(fixture).replace(4, 3, "PTB")),
            "Nom de paramètres de base incorrect (décalage ?)");
  // The first guard, after the single-user grade-book export.
  EXPECT_EQ(MessageLectureBloc(cible.FNet, QByteArray(fixture).replace(7 + 20, 1, "\xAC")),
            "Canary non vérifié (décalage ?)");
  // A partner number no partner has.
  QByteArray partenaire = fixture;
  partenaire[fixture.size() - 8] = 10;
  EXPECT_THROW(LireBloc(cible.FNet, partenaire), EExceptionLectureFichier);
}

TEST(ParametresTachesAuto, OlderLayoutsByVersion) {
  TTraductionsDossiers traductions;
  const QString sauvegardes = TParametresTachesAuto::RepertoireSauvegardeParDefaut();
  const QString archives = TParametresTachesAuto::RepertoireArchivageParDefaut();
  const QByteArray code = DepuisHex(kCode);
  const QByteArray canary = DepuisHex(kCanary);
  // A short string of 255 holding AText, padded.
  const auto chaineCourte = [](const char* ATexte) {
    return char(qstrlen(ATexte)) + QByteArray(ATexte) + Zeros(255 - int(qstrlen(ATexte)));
  };

  {
    SCOPED_TRACE("13: short records, no client/server ones but the archiving");
    const QByteArray octets = code + DepuisHex("01 02 01 00") + canary + canary  // grade-book: 4 bytes, nothing
                              + DepuisHex("01 00 0100") + canary + canary        // backup: frequency code 1
                              + DepuisHex("01 02 0000 0C030000") + chaineCourte("/arch") + DepuisHex("0F000000") +
                              canary + canary;  // archiving: 268 bytes, nothing
    TBaseTaches b(false);
    EXPECT_EQ(LireVersion(b.FNet, octets, Version(13, 0, 0, 0)), 0);
    const TParametresTachesAuto* t = b.FBloc;
    EXPECT_EQ(Decrire(t).split('|'),
              (QStringList{"S0 1 144 " + sauvegardes + " 0 0", "A0 1 2 780 /arch 15", "Q0 1 2 1 0 0 0 0",
                           "E0 0 3 0 0 480 1 1 0",
                           // all-zero records, whose empty folders equal the (unknown, empty) folders of 13
                           "S1 0 0 " + sauvegardes + " 0 0", "A1 0 0 0 " + archives + " 0", "Q1 0 0 0 0 0 0 0",
                           "E1 0 3 0 0 480 1 1 0"}));
  }

  // 14 up to 14.0.3.0: a 24-byte grade-book export and 268-byte backups;
  // from 14.0.3.0 the backup has its date (280 bytes).
  const QByteArray exportBrut = DepuisHex("01 03 00 01 E0010000 01 00000000000000 0000000000000040");
  const auto sauvegardeBrute = [&](const char* ADossier, bool AAvecDate) {
    QByteArray r = DepuisHex("01 000000 30000000") + chaineCourte(ADossier) + DepuisHex("05000000");
    if (AAvecDate) r += DepuisHex("00000000 00000000C0C0E640");  // padding, 46598
    return r;
  };
  const QByteArray archivageBrut = DepuisHex("00 01 0000 3C000000") + chaineCourte("/a") + DepuisHex("02000000");
  for (const bool avecDate : {false, true}) {
    SCOPED_TRACE(avecDate ? "14.0.3.0" : "14.0.2.9");
    const QByteArray octets = code + exportBrut + canary + exportBrut + canary + sauvegardeBrute("/s", avecDate) +
                              canary + sauvegardeBrute("/s", avecDate) + canary + archivageBrut + canary +
                              archivageBrut + canary;
    TBaseTaches b(false);
    EXPECT_EQ(LireVersion(b.FNet, octets, avecDate ? Version(14, 0, 3, 0) : Version(14, 0, 2, 9)), 0);
    for (bool cs : {false, true}) {
      const TParametresTachesAuto* t = b.FBloc;
      EXPECT_EQ(Decrire(t).split('|').mid(cs ? 4 : 0, 4),
                (QStringList{QStringLiteral("S%1 1 48  5 %2").arg(int(cs)).arg(avecDate ? 46598 : 0),
                             QStringLiteral("A%1 0 1 60  2").arg(int(cs)), QStringLiteral("Q%1 1 3 0 1 480 1 2").arg(int(cs)),
                             QStringLiteral("E%1 0 3 0 0 480 1 1 0").arg(int(cs))}));
    }
  }

  // From 14.0.99 the backup and the archiving are fields again (the options
  // as one raw byte); the folder of the version's own default becomes
  // today's default, another is emptied, but for the single-user archiving
  // folder of an active archiving.
  TCheminsProgrammesAnciens anciens;
  for (const TypeVersion& version : {Version(14, 0, 99, 0), Version(15, 2, 0, 0)}) {
    const QString dossier15 = QStringLiteral("/OPT/KVO%1/SAUVEGARDES").arg(version.NoVersion);
    TBinaryFormatter* f = Create<TBinaryFormatter>();
    Owned<TBinaryFormatter> garde(f);
    f->WriteString("PTA");
    for (int i = 0; i < 2; ++i) {
      f->GetStream()->WriteBuffer(exportBrut.constData(), exportBrut.size());
      TNetParametresBase::EcrireCanary(f);
    }
    for (const QString& d : {dossier15, QStringLiteral("/autre")}) {
      f->WriteBool(true);
      f->WriteInteger(2);
      f->WriteString(d);
      f->WriteInteger(4);
      f->WriteDouble(3.5);
      TNetParametresBase::EcrireCanary(f);
    }
    for (const QString& d : {QStringLiteral("/autre"), QStringLiteral("/autre")}) {
      f->WriteBool(true);
      f->WriteByte(4);
      f->WriteCardinal(30);
      f->WriteString(d);
      f->WriteCardinal(6);
      TNetParametresBase::EcrireCanary(f);
    }
    TBaseTaches b(false);
    EXPECT_EQ(LireVersion(b.FNet, static_cast<TMemoryStream*>(f->GetStream())->Bytes(), version), 0);
    EXPECT_EQ(b.FBloc->Sauvegarde(false).RepertoireSauvegarde, sauvegardes);
    EXPECT_EQ(b.FBloc->Sauvegarde(true).RepertoireSauvegarde, QString());
    EXPECT_EQ(b.FBloc->Archivage(false).Repertoire, "/autre");
    EXPECT_EQ(b.FBloc->Archivage(true).Repertoire, QString());
    EXPECT_EQ(Decrire(b.FBloc).split('|').mid(4, 2),
              (QStringList{"S1 1 2  4 3.5", "A1 1 4 30  6"}));
  }
}

TEST(ParametresTachesAuto, EntExportsFrom16_0_2) {
  TBaseTaches source(false);
  TypeExportAutoSocleEnt ent = ParametresParDefaultExportSocleEnt();
  ent.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_RENNES;
  source.FBloc->SetExportationSocleEnt(false, ent);
  source.FBloc->SetSauvegardeCompteur(false, 12);
  const QByteArray octets = EcrireBloc(source.FNet);
  const int tailleEnt = 24 + 4;  // a record and its guard

  TBaseTaches b(false);
  b.FBloc->SetExportationSocleEnt(true, ent);
  // 16.0.1: two records and two guards fewer, the defaults in their place.
  EXPECT_EQ(LireVersion(b.FNet, octets.left(octets.size() - 2 * tailleEnt), Version(16, 0, 1, 0)), 0);
  EXPECT_EQ(b.FBloc->ExportSocleEnt(false).SocleEntPartenaire, TypeSocleEntPartenaire::TSEP_Aucun);
  EXPECT_EQ(b.FBloc->ExportSocleEnt(true).SocleEntPartenaire, TypeSocleEntPartenaire::TSEP_Aucun);
  EXPECT_EQ(b.FBloc->Sauvegarde(false).CompteurDerniereSauvegarde, 12);
  EXPECT_EQ(LireVersion(b.FNet, octets, Version(16, 0, 1, 0)), 2 * tailleEnt);
  EXPECT_EQ(LireVersion(b.FNet, octets, Version(16, 0, 2, 0)), 0);
  EXPECT_EQ(Decrire(b.FBloc), Decrire(source.FBloc));
}
