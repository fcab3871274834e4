#include <gtest/gtest.h>

#include <functional>

#include "data/objects/I_InformationApplicationKVO.h"
#include "data/objects/UtilitaireTelephone.h"
#include "data/params/ParametresProprietes.h"
#include "data/stored/NetParametresProprietes.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseProprietes = TBaseBloc<TParametresProprietes, TNetParametresProprietes>;
using enum TypeModeFonctionnalites;

// A school year from Tuesday 1 September 2026 to Saturday 3 July 2027, its
// week 1 starting on Monday 31 August.
struct TAnnee {
  TAnnee() {
    FAnnee->FPremiereDate = EncodeDate(2026, 9, 1);
    FAnnee->FDerniereDate = EncodeDate(2027, 7, 3);
    FAnnee->FDateDebutPremiereSemaine = EncodeDate(2026, 8, 31);
  }
  Owned<TParametresAnnee> FAnnee{Create<TParametresAnnee>(nullptr)};
};

// The product flags set for a test, and put back.
struct TFonctionnalitesProduit {
  TFonctionnalitesProduit(bool AAbsences, bool AConseils) : FAvant(Fonctionnalites()) {
    Fonctionnalites().GestionAbsences = AAbsences;
    Fonctionnalites().GestionConseils = AConseils;
  }
  ~TFonctionnalitesProduit() { Fonctionnalites() = FAvant; }
  TypeFonctionnalites FAvant;
};

TypeMotDePasseCrypte MotDePasse(uint8_t APremier) {
  TypeMotDePasseCrypte m{};
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = uint8_t(APremier + i);
  return m;
}

QString Hexa(const TypeMotDePasseCrypte& AMdp) { return MotDePasseCrypteEnHexa(AMdp); }

// Password 1 the bytes 01 to 1C, password 2 empty; the default modes with
// absences managed; root "a.htm", threshold 2 hours, SMS date 2.5, automatic
// closing with weeks 1 to 3 locked, the card "<C/>".
QByteArray FixtureProprietes(bool AAvecCarte = true) {
  QByteArray o = DepuisHex("04000000 50524F50  00 0000000000000000 0000000000000000");
  o += DepuisHex("0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C");
  o += QByteArray(28, '\0');
  o += DepuisHex("ABCDEFFF");
  o += DepuisHex("01 00 01 01 01 01 01 01 01  00000000 01000000  01 01 01 00 01");
  o += DepuisHex("00 00 00 00 00 00 00 00 00  00000000 01000000  00 00 00 00 00");
  o += DepuisHex("ABCDEFFF");
  o += DepuisHex("00 00000000 00000000 00000000 00000000 00000000 00 00 00 00 00 00 00 00");
  o += DepuisHex("05000000 612E68746D");
  o += DepuisHex("ABCDEFFF");
  o += DepuisHex("555555555555B53F 0000000000000440");
  o += DepuisHex("ABCDEFFF");
  o += DepuisHex("01 0E00000000000000");
  if (!AAvecCarte) return o;
  o += DepuisHex("04000000 3C432F3E");
  o += DepuisHex("ABCDEFFF");
  o += DepuisHex("00 00000000 00 00000000 00000000 00000000 00000000");
  o += DepuisHex("ABCDEFFF");
  return o;
}

void Regler(TParametresProprietes* P) {
  P->SetMotDePasseConsult(MotDePasse(1), 1);
  P->SetFichierRacineHTML(QStringLiteral("a.htm"));
  P->SetDateMAJSMS(TDateTime(2.5));
  P->SetParamsVerrouSemaines({TypeDomaine{1, 2, 3}, true});
  P->SetCarteIdentite(QStringLiteral("<C/>"));
}

QString CarteFactice(TBaseXiKVO*, const QString& ANomBase) { return QStringLiteral("<CARTE>") + ANomBase + "</CARTE>"; }

}  // namespace

TEST(ParametresProprietes, DefaultsAndTheFixedFeatureSets) {
  TFonctionnalitesProduit produit(true, false);
  TAnnee a;
  Owned<TParametresProprietes> p(Create<TParametresProprietes>(a.FAnnee.get()));
  p->Initialiser();
  TypeMotDePasseCrypte vide;
  EncoderMotDePasseCrypte(vide, QString());
  EXPECT_EQ(p->MotDePasseConsult1(), vide);
  EXPECT_EQ(p->MotDePasseConsult2(), vide);
  TypeFonctionnalitesConsult mode1 = FonctionnalitesConsultStandard();
  mode1.FConseils = false;
  EXPECT_EQ(p->FonctionnalitesConsultationMode1(), mode1);
  TypeFonctionnalitesConsult mode2;
  mode2.FNbSemainesApres = 1;
  EXPECT_EQ(p->FonctionnalitesConsultationMode2(), mode2);
  EXPECT_EQ(p->SeuilDEP(), TypeDuree(1.0 / 12.0));
  EXPECT_EQ(p->DateMAJSMS(), TDateTime());
  EXPECT_TRUE(p->ParamsVerrouSemaines().FDomaineVerrouillage.EstVide());
  EXPECT_FALSE(p->ParamsVerrouSemaines().FClotureAutomatique);
  EXPECT_TRUE(p->CarteIdentite().isEmpty());
  EXPECT_EQ(p->ParametresAnnee(), a.FAnnee.get());
  TypeVersion attendue;
  if (IPtr<IInformationApplication> i = GetInformationApplication()) attendue = i->GetVersion();
  EXPECT_TRUE(TypeVersion::EgaleA(p->Version(), attendue, 4));
  EXPECT_FALSE(GetInformationApplicationKVO());  // nobody registered the timetable application

  {
    TFonctionnalitesProduit sans(false, true);
    p->Initialiser();
    EXPECT_FALSE(p->FonctionnalitesConsultationMode1().FAbsences);
    EXPECT_FALSE(p->FonctionnalitesConsultationMode1().FAvecOngletProf);
    EXPECT_TRUE(p->FonctionnalitesConsultationMode1().FConseils);
  }
  const TypeFonctionnalitesConsult completes = FonctionnalitesConsultCompletes();
  EXPECT_TRUE(completes.FAccesCourrierSMS && completes.FAvecBilanKVO && completes.FStructuresTRMD);
  EXPECT_EQ(completes.FNbSemainesAvant, 52u);
  EXPECT_EQ(completes.FNbSemainesApres, 52u);
  EXPECT_FALSE(FonctionnalitesConsultStandard().FAccesCourrierSMS);
  EXPECT_EQ(FonctionnalitesConsultStandard().FNbSemainesApres, 1u);
}

TEST(ParametresProprietes, EverySetterSendsItsCommandOnlyOnAChangeAndReplayRestoresIt) {
  TAnnee a;
  struct Cas {
    std::function<void(TParametresProprietes*)> Changer;
    QString Commande;
  };
  TypeFonctionnalitesConsult f2;
  f2.FNbSemainesApres = 2;
  TypeFonctionnalitesConsult f1 = FonctionnalitesConsultStandard();
  f1.FAccesCourrierSMS = true;
  f1.FNbSemainesAvant = 3;
  f1.FStructuresTRMD = false;
  const std::vector<Cas> cas = {
      {[](auto* q) { q->SetMotDePasseConsult(MotDePasse(7), 1); }, "PROP 0 "},
      {[](auto* q) { q->SetMotDePasseConsult(MotDePasse(9), 2); }, "PROP 1 "},
      {[&](auto* q) { q->SetParametresFonctionnalitesConsult(cPourMode1, f1); },
       "PROP 2 AccesCourrierSMS,NbSemainesAvant,StructuresTRMD"},
      {[&](auto* q) { q->SetParametresFonctionnalitesConsult(cPourMode2, f2); }, "PROP 3 NbSemainesApres"},
      {[](auto* q) { q->SetFichierRacineHTML(QStringLiteral("index.html")); }, "PROP 4 "},
      {[](auto* q) { q->SetValeurSeuilDEP(0.25); }, "PROP 7 "},
      {[](auto* q) { q->SetDateMAJSMS(TDateTime(45000.5)); }, "PROP 8 "},
      {[](auto* q) { q->SetParamsVerrouSemaines({TypeDomaine{4, 52}, false}); }, "PROP 9 DomaineVerrou"},
      {[](auto* q) { q->SetParamsVerrouSemaines({TypeDomaine(), true}); }, "PROP 9 ClotureAuto"},
      {[](auto* q) { q->SetParamsVerrouSemaines({TypeDomaine{1}, true}); }, "PROP 9 ClotureAuto,DomaineVerrou"},
  };
  for (const Cas& c : cas) {
    TFonctionnalitesProduit produit(true, true);
    TBaseProprietes source(true, a.FAnnee.get());
    TParametresProprietes* p = source.FBloc;
    IPtr<ITransactionBase> t = source.FNetBase->CreerTransaction(false);
    c.Changer(p);
    QStringList commandes = DecrireCommandes(t);
    for (QString& d : commandes) {  // keys in sorted order, whatever the dictionary's
      QStringList morceaux = d.split(QLatin1Char(' '));
      QStringList cles = morceaux[2].split(QLatin1Char(','), Qt::SkipEmptyParts);
      cles.sort();
      d = morceaux[0] + " " + morceaux[1] + " " + cles.join(QLatin1Char(','));
    }
    EXPECT_EQ(commandes, QStringList{c.Commande});
    TBaseProprietes cible(false, a.FAnnee.get());
    RejouerCommandes(t, cible);
    const TParametresProprietes* q = cible.FBloc;
    EXPECT_EQ(q->MotDePasseConsult1(), p->MotDePasseConsult1()) << c.Commande.toStdString();
    EXPECT_EQ(q->MotDePasseConsult2(), p->MotDePasseConsult2()) << c.Commande.toStdString();
    EXPECT_EQ(q->FonctionnalitesConsultationMode1(), p->FonctionnalitesConsultationMode1()) << c.Commande.toStdString();
    EXPECT_EQ(q->FonctionnalitesConsultationMode2(), p->FonctionnalitesConsultationMode2()) << c.Commande.toStdString();
    EXPECT_EQ(q->FichierRacineHTML(), p->FichierRacineHTML()) << c.Commande.toStdString();
    EXPECT_EQ(q->SeuilDEP(), p->SeuilDEP()) << c.Commande.toStdString();
    EXPECT_EQ(q->DateMAJSMS(), p->DateMAJSMS()) << c.Commande.toStdString();
    EXPECT_EQ(q->ParamsVerrouSemaines().FDomaineVerrouillage, p->ParamsVerrouSemaines().FDomaineVerrouillage);
    EXPECT_EQ(q->ParamsVerrouSemaines().FClotureAutomatique, p->ParamsVerrouSemaines().FClotureAutomatique);
    c.Changer(p);
    EXPECT_EQ(CommandesEnAttente(t).size(), 1u) << c.Commande.toStdString();
    t->Rollback();
  }
}

TEST(ParametresProprietes, PasswordsTravelAsHiddenHexadecimalDigits) {
  TAnnee a;
  TBaseProprietes b(true, a.FAnnee.get());
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  b.FBloc->SetMotDePasseConsult(MotDePasse(0xA0), 2);
  b.FBloc->SetMotDePasseConsult(MotDePasse(0xB0), 3);  // no such mode: nothing
  b.FBloc->SetMotDePasseConsult(MotDePasse(0xB0), 0);
  ASSERT_EQ(CommandesEnAttente(t).size(), 1u);
  auto* c = dynamic_cast<TCommandeModificationParametreBase*>(CommandesEnAttente(t)[0]);
  ASSERT_NE(c, nullptr);
  auto* texte = dynamic_cast<TParametreString*>(c->Parametres()->GetParametre(QString()));
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->GetValeur(), QStringLiteral("A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABB"));
  EXPECT_TRUE(texte->GetSensible());
  t->Rollback();

  TBaseProprietes cible(false, a.FAnnee.get());
  const TypeMotDePasseCrypte avant = cible.FBloc->MotDePasseConsult1();
  using P = TParametresBase;
  const QString bonne = Hexa(MotDePasse(1));
  for (const QString& mauvaise : {bonne.left(54), bonne + "00", bonne.toLower(), QString(bonne).replace(0, 1, "G")}) {
    Owned<TDictionnaireParametres> d(DictionnaireDe({P::MakeChaine(mauvaise)}));
    try {
      cible.FBloc->TraiterCommandeModification(0, d.get());
      ADD_FAILURE() << mauvaise.toStdString();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
    }
    EXPECT_EQ(cible.FBloc->MotDePasseConsult1(), avant);
  }
}

TEST(ParametresProprietes, WeekLocksCompareWeeks1To52AndCopyTheWholeRecord) {
  TAnnee a;
  TBaseProprietes b(true, a.FAnnee.get());
  TParametresProprietes* p = b.FBloc;
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  for (uint64_t horsSemaines : {uint64_t(1), uint64_t(1) << 55}) {
    p->SetParamsVerrouSemaines({TypeDomaine::DepuisMot(horsSemaines), false});  // week 0, week 55
    EXPECT_TRUE(CommandesEnAttente(t).empty());
  }
  p->SetParamsVerrouSemaines({TypeDomaine::DepuisMot((uint64_t(1) << 55) | 0x4), false});
  EXPECT_EQ(DecrireCommandes(t), QStringList{"PROP 9 DomaineVerrou"});
  EXPECT_EQ(p->ParamsVerrouSemaines().FDomaineVerrouillage.EnMot(), (uint64_t(1) << 55) | 0x4);
  t->Rollback();
}

TEST(ParametresProprietes, AutomaticClosingLocksTheWeeksAlreadyOver) {
  TAnnee a;
  TBaseProprietes b(true, a.FAnnee.get());
  TParametresProprietes* p = b.FBloc;
  const TDateTime debut = a.FAnnee->FDateDebutPremiereSemaine;
  struct Cas {
    TDateTime Aujourdhui;
    TypeDomaine Attendu;
  };
  TypeDomaine s1a9, s1a43;
  s1a9.InclureIntervalle(1, 9);
  s1a43.InclureIntervalle(1, 43);
  for (const Cas& c : {Cas{debut + 7 * 9 + 2, s1a9},                 // Wednesday of week 10
                       Cas{a.FAnnee->FPremiereDate - 1, TypeDomaine()},  // before the year
                       Cas{EncodeDate(2027, 8, 20), s1a43}}) {         // after: week 44, the last date's
    THorlogeFigee horloge(c.Aujourdhui);
    TypeDomaine d;
    CalculerSemainesCloturees(d, a.FAnnee->FDerniereDate, a.FAnnee->FPremiereDate, debut);
    EXPECT_EQ(d, c.Attendu);
  }

  // Off: nothing. On: the closed weeks join week 30 already locked.
  THorlogeFigee horloge(debut + 7 * 9 + 2);
  p->FParamsVerrouSemaines = {TypeDomaine{30}, false};
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  p->Set_MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_TRUE(CommandesEnAttente(t).empty());
  p->SetParamsVerrouSemaines({TypeDomaine{30}, true});
  p->Set_MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(DecrireCommandes(t), QStringList({"PROP 9 ClotureAuto", "PROP 9 DomaineVerrou"}));
  TypeDomaine attendu = s1a9;
  attendu.Inclure(30);
  EXPECT_EQ(p->ParamsVerrouSemaines().FDomaineVerrouillage, attendu);
  EXPECT_TRUE(p->ParamsVerrouSemaines().FClotureAutomatique);
  // Nothing more to close: no command.
  p->Set_MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(CommandesEnAttente(t).size(), 2u);
  t->Rollback();
}

// The card held is written while no computation is installed (the data
// library installs one at start).
struct TSansCalculCarte {
  TCalculCarteIdentite FAvant = DefinirCalculCarteIdentite(nullptr);
  ~TSansCalculCarte() { DefinirCalculCarteIdentite(FAvant); }
};

TEST(NetParametresProprietes, HandWrittenBytesReadAndWrittenBack) {
  TSansCalculCarte sansCalcul;
  TFonctionnalitesProduit produit(true, false);
  TAnnee a;
  TBaseProprietes b(false, a.FAnnee.get());
  Regler(b.FBloc);
  EXPECT_EQ(EcrireBloc(b.FNet), FixtureProprietes());

  TBaseProprietes lu(false, a.FAnnee.get());
  lu.FBloc->SetParametreVersion(TypeVersion::Creer(16, 0, 2, 0));
  LireBloc(lu.FNet, FixtureProprietes());
  EXPECT_EQ(EcrireBloc(lu.FNet), FixtureProprietes());
  EXPECT_EQ(lu.FBloc->MotDePasseConsult1(), MotDePasse(1));
  EXPECT_EQ(lu.FBloc->CarteIdentite(), QStringLiteral("<C/>"));
  EXPECT_EQ(lu.FBloc->ParamsVerrouSemaines().FDomaineVerrouillage, (TypeDomaine{1, 2, 3}));

  // A file of 16.0.1: no card, two guards fewer.
  lu.FBloc->SetParametreVersion(TypeVersion::Creer(16, 0, 1, 9));
  LireBloc(lu.FNet, FixtureProprietes(false));
  EXPECT_TRUE(lu.FBloc->CarteIdentite().isEmpty());
  EXPECT_EQ(lu.FBloc->FichierRacineHTML(), QStringLiteral("a.htm"));
}

TEST(NetParametresProprietes, WritingComputesTheCardAnew) {
  TAnnee a;
  TBaseProprietes b(false, a.FAnnee.get());
  ASSERT_TRUE(b.FNetBase->SetNomBase(QStringLiteral("/srv/ecole/ma.base.kvo")));
  b.FBloc->SetCarteIdentite(QStringLiteral("<ANCIENNE/>"));
  const TCalculCarteIdentite avant = DefinirCalculCarteIdentite(&CarteFactice);
  const QByteArray ecrit = EcrireBloc(b.FNet);
  DefinirCalculCarteIdentite(avant);
  // The base's file name without folder and extension.
  const QString nom = QStringLiteral("ma.base");
  EXPECT_EQ(b.FBloc->CarteIdentite(), "<CARTE>" + nom + "</CARTE>");
  EXPECT_TRUE(ecrit.contains(("<CARTE>" + nom + "</CARTE>").toUtf8()));
  EXPECT_FALSE(ecrit.contains("ANCIENNE"));
}

TEST(NetParametresProprietes, CutOrWrongBytesModesAndFormattersStopTheReading) {
  TAnnee a;
  TBaseProprietes b(false, a.FAnnee.get());
  b.FBloc->SetParametreVersion(TypeVersion::Creer(16, 0, 3, 0));
  const QByteArray fixture = FixtureProprietes();
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "PROQ")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  int garde = 0;
  for (int i = fixture.indexOf(DepuisHex("ABCDEFFF")); i >= 0; i = fixture.indexOf(DepuisHex("ABCDEFFF"), i + 1)) {
    EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(i, 1, QByteArray(1, '\0'))),
              QStringLiteral("Canary non vérifié (décalage ?)"))
        << i;
    ++garde;
  }
  EXPECT_EQ(garde, 6);

  for (int numero : {0, 3}) {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
    try {
      b.FNet->EcrireMotDePasse(f.get(), numero);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Le Numero du mode n'existe pas"));
    }
    EXPECT_THROW(b.FNet->LireMotDePasse(f.get(), numero), Exception);
  }
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  EXPECT_THROW(b.FNet->LireFonctionnalites(f.get(), TypeModeFonctionnalites(2)), Exception);
}
