#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "data/objects/ParametresStatistiques.h"
#include "data/stored/NetParametresStatistiques.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TPays {
  explicit TPays(TypePaysDistribution APays) : FAvant(GetPaysDistribution()) { DefinirPaysDistribution(APays); }
  ~TPays() { DefinirPaysDistribution(FAvant); }
  TypePaysDistribution FAvant;
};

QByteArray Ecrire(TNetParametresBase* ANet) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  ANet->Ecrire(f.get());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

// Reads AOctets with ALire; "lu" when it went through and all was read,
// else the message of the reading error.
template <class F>
QString Lire(const QByteArray& AOctets, F&& ALire) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  try {
    ALire(f.get());
  } catch (const EExceptionLectureFichier& e) {
    return e.Message().isEmpty() ? QStringLiteral("erreur") : e.Message();
  }
  return m->Position() == m->Size() ? QStringLiteral("lu") : QStringLiteral("reste");
}

// The block with its stored twin, without a base (managed locally).
struct TStatistiquesStockees {
  TStatistiquesStockees()
      : FBloc(Create<TParametresStatistiques>()), FNet(Create<TNetParametresStatistiques>(nullptr, FBloc)) {}
  ~TStatistiquesStockees() {
    FNet->Free();
    FBloc->Free();
  }
  TParametresStatistiques* FBloc;
  TNetParametresStatistiques* FNet;
};

// The block under "PARAMBASE" of a stored test base.
struct TBaseStatistiques {
  explicit TBaseStatistiques(bool ASauverModifications)
      : FProprietaire(Create<TParametresStatistiques>()), FBase(ASauverModifications), FBloc(FProprietaire.get()),
        FNetBase(FBase.FNetBase) {
    FBloc->Initialiser();
    Unite()->AjouterNetParametresBase(FNet = Create<TNetParametresStatistiques>(FNetBase, FBloc));
  }
  TNetDonneeParametresBase* Unite() const {
    return static_cast<TNetDonneeParametresBase*>(FNetBase->NetDonnee(NomNetDonneeParametresBase()));
  }
  Owned<TParametresStatistiques> FProprietaire;
  TBaseStockeeTav FBase;
  TParametresStatistiques* FBloc;
  TNetBaseMonoFichier* FNetBase;
  TNetParametresStatistiques* FNet = nullptr;
};

// "block id keys=values" of a queued settings command.
QString Decrire(TCommandeModification* ACommande) {
  auto* c = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!c) return QStringLiteral("?");
  TDictionnaireParametres* d = c->Parametres();
  QStringList valeurs;
  for (int32_t i = 0; i < d->NombreCles(); ++i)
    valeurs << d->NiemeCle(i) + QLatin1Char('=') + (d->GetBoolean(d->NiemeCle(i)) ? "1" : "0");
  return c->NomParametresBase() + QLatin1Char(' ') + QString::number(c->IdentifiantMethode()) + QLatin1Char(' ') +
         valeurs.join(QLatin1Char(','));
}

}  // namespace

TEST(ParametresStatistiques, DefaultsComeFromTheCountry) {
  const struct {
    TypePaysDistribution Pays;
    bool Compter;
  } cas[] = {{TypePaysDistribution::FRANCE, true}, {TypePaysDistribution::ITALIE, false}};
  for (const auto& c : cas) {
    TPays pays(c.Pays);
    Owned<TParametresStatistiques> s(Create<TParametresStatistiques>());
    s->FCompterTrousAutourDPProf = !c.Compter;
    s->FCompterTrousAutourDPClasse = !c.Compter;
    s->Initialiser();
    EXPECT_EQ(s->FCompterTrousAutourDPProf, c.Compter) << int(c.Pays);
    EXPECT_EQ(s->FCompterTrousAutourDPClasse, c.Compter) << int(c.Pays);
  }
}

TEST(ParametresStatistiques, ChangesAreCommandsAndReplayRestoresThem) {
  TPays pays(TypePaysDistribution::FRANCE);
  TBaseStatistiques source(true);
  TBaseStatistiques cible(false);
  IPtr<ITransactionBase> t = source.FNetBase->CreerTransaction(false);
  // Equal values send nothing.
  source.FBloc->SetCompterTrousAutourDPProf(true);
  source.FBloc->SetCompterTrousAutourDPClasse(true);
  EXPECT_TRUE(CommandesEnAttente(t).empty());
  source.FBloc->SetCompterTrousAutourDPClasse(false);
  source.FBloc->SetCompterTrousAutourDPProf(false);
  source.FBloc->SetCompterTrousAutourDPProf(true);
  QStringList commandes;
  for (TCommandeModification* c : CommandesEnAttente(t)) commandes << Decrire(c);
  EXPECT_EQ(commandes, (QStringList{"STAT 1 =0", "STAT 0 =0", "STAT 0 =1"}));
  for (TCommandeModification* c : CommandesEnAttente(t)) {
    IPtr<IErreur> e;
    cible.Unite()->TraiterCommandeModification(c, e);
    EXPECT_FALSE(e);
  }
  EXPECT_TRUE(cible.FBloc->FCompterTrousAutourDPProf);
  EXPECT_FALSE(cible.FBloc->FCompterTrousAutourDPClasse);
  t->Rollback();
  EXPECT_TRUE(source.FBloc->FCompterTrousAutourDPClasse);

  // Unknown identifiers are ignored; a missing value stops the replay.
  Owned<TDictionnaireParametres> vide(Create<TDictionnaireParametres>());
  for (int32_t id : {2, -1}) cible.FBloc->TraiterCommandeModification(id, vide.get());
  EXPECT_TRUE(cible.FBloc->FCompterTrousAutourDPProf);
  EXPECT_FALSE(cible.FBloc->FCompterTrousAutourDPClasse);
  EXPECT_THROW(cible.FBloc->TraiterCommandeModification(1, vide.get()), EExceptionLectureFichier);
}

TEST(ParametresStatistiques, StoredFormAndTheFormBefore16) {
  TStatistiquesStockees s;
  s.FBloc->FCompterTrousAutourDPProf = true;
  s.FBloc->FCompterTrousAutourDPClasse = false;
  const QByteArray golden = DepuisHex("04000000 53544154 01 00");
  EXPECT_EQ(Ecrire(s.FNet), golden);

  TStatistiquesStockees l;
  EXPECT_EQ(Lire(DepuisHex("04000000 53544154 00 01"), [&](IFormatter* f) { l.FNet->Lire(f); }), "lu");
  EXPECT_FALSE(l.FBloc->FCompterTrousAutourDPProf);
  EXPECT_TRUE(l.FBloc->FCompterTrousAutourDPClasse);
  // Before 16: the two values without the code.
  EXPECT_EQ(Lire(DepuisHex("01 00"), [&](IFormatter* f) { l.FNet->LireAvant1600(f); }), "lu");
  EXPECT_TRUE(l.FBloc->FCompterTrousAutourDPProf);
  EXPECT_FALSE(l.FBloc->FCompterTrousAutourDPClasse);
}

TEST(ParametresStatistiques, ShortOrMisplacedRecordsStopAndChangeNothing) {
  const QByteArray golden = DepuisHex("04000000 53544154 01 01");
  struct Cas {
    QByteArray Octets;
    bool Avant1600;
  };
  std::vector<Cas> cas;
  for (int n = 0; n < golden.size(); ++n) cas.push_back({golden.left(n), false});
  cas.push_back({DepuisHex("04000000 53544157 01 01"), false});  // another code
  cas.push_back({DepuisHex(""), true});
  cas.push_back({DepuisHex("01"), true});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Octets.toHex().toStdString());
    TStatistiquesStockees s;
    const QString r = Lire(c.Octets, [&](IFormatter* f) {
      if (c.Avant1600)
        s.FNet->LireAvant1600(f);
      else
        s.FNet->Lire(f);
    });
    EXPECT_NE(r, "lu");
    EXPECT_NE(r, "reste");
    EXPECT_FALSE(s.FBloc->FCompterTrousAutourDPProf);
    EXPECT_FALSE(s.FBloc->FCompterTrousAutourDPClasse);
  }
}
