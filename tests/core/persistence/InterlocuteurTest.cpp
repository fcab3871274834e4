#include "core/persistence/Interlocuteur.h"

#include <gtest/gtest.h>

namespace kvo {
namespace {

using Gestionnaire = TGestionnaireInterlocuteurs;

// The least an order is: something processed locally.
class TOrdreMinimal : public TObjetInterfacable, public IOrdreReseau {
  KVO_CLASS(TOrdreMinimal, TObjetInterfacable)
  KVO_IMPLEMENTS(IOrdreReseau)

 public:
  TOrdreMinimal() : TObjetInterfacable(false) {}
  int32_t Traitements = 0;
  void TraiterLocalement(TObject*, IPtr<IResultat>& AResultat) override {
    ++Traitements;
    AResultat = TErreur::Creer(QStringLiteral("traité"));
  }
};

// An order that wants to process itself synchronously: no longer served.
class TOrdreAncien : public TOrdreMinimal, public ITraitementSynchroneOrdre {
  KVO_CLASS(TOrdreAncien, TOrdreMinimal)
  KVO_IMPLEMENTS(ITraitementSynchroneOrdre)

 public:
  IPtr<IResultat> TraiterOrdreSynchrone(TObject*, int32_t) override { return {}; }
};

class TPairTest : public TInterlocuteur {
  KVO_CLASS(TPairTest, TInterlocuteur)

 public:
  explicit TPairTest(bool AEtat) : TInterlocuteur(&TComportementSynchrone::StaticClass()), Etat(AEtat) {}
  bool Etat;
  bool VerifierEtat() override { return Etat; }
};

QString Message(const IPtr<IResultat>& r) { return r ? r->GetStrMessage() : QStringLiteral("(nil)"); }

TEST(InterlocuteurTest, BehavioursTowardsPeers) {
  TInterlocuteur* local = Gestionnaire::InterlocuteurLocal();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->GetComportementParDefaut(), &TComportementLocal::StaticClass());
  Owned<TOrdreMinimal> ordre(Create<TOrdreMinimal>());
  Owned<TOrdreAncien> ancien(Create<TOrdreAncien>());
  Owned<TPairTest> muet(Create<TPairTest>(true));
  Owned<TPairTest> autreObjet(Create<TPairTest>(true));

  struct Cas {
    const char* Nom;
    TComportementCSClass Comportement;
    TObject* Ordre;
    TInterlocuteur* Pair;
    QString Attendu;
    int32_t Traitements;
  };
  const Cas cas[] = {
      {"local", &TComportementLocal::StaticClass(), ordre.get(), nullptr, "traité", 1},
      {"local, not an order", &TComportementLocal::StaticClass(), autreObjet.get(), local,
       "L'objet de classe TPairTest n'est pas un TOrdreReseau", 0},
      {"synchronous to the local peer", &TComportementSynchrone::StaticClass(), ordre.get(), local, "traité", 1},
      {"synchronous without peer", &TComportementSynchrone::StaticClass(), ordre.get(), nullptr, "(nil)", 0},
      {"synchronous, unsupported peer", &TComportementSynchrone::StaticClass(), ordre.get(), muet.get(),
       "Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe TPairTest", 0},
      {"synchronous, order processing itself", &TComportementSynchrone::StaticClass(), ancien.get(), muet.get(),
       "Le traitement d'ordre par l'ordre lui-même (classe TOrdreAncien) est un mécanisme obsolète", 0},
      {"asynchronous to the local peer", &TComportementAsynchrone::StaticClass(), ordre.get(), local,
       "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TInterlocuteurLocal",
       0},
      {"asynchronous without peer", &TComportementAsynchrone::StaticClass(), ordre.get(), nullptr, "(nil)", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ordre->Traitements = 0;
    IPtr<IResultat> r = TErreur::Creer(QStringLiteral("ancien"));
    c.Comportement->Traiter(c.Ordre, c.Pair, r, 0);
    EXPECT_EQ(Message(r), c.Attendu);
    EXPECT_EQ(ordre->Traitements, c.Traitements);
  }
  IPtr<IResultat> r;
  EXPECT_THROW(TComportementCS::StaticClass().Traiter(ordre.get(), local, r, 0), EAbstractError);
}

TEST(InterlocuteurTest, DefaultAndServerPeersFollowTheSlots) {
  TInterlocuteur* local = Gestionnaire::InterlocuteurLocal();
  EXPECT_EQ(Gestionnaire::InterlocuteurNotifications(), nullptr);
  EXPECT_EQ(Gestionnaire::InterlocuteurOrdreParDefaut(), local);
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), local);

  auto* quatrieme = Create<TPairTest>(true);
  auto* cinquieme = Create<TPairTest>(true);
  Gestionnaire::AffecterInterlocuteur(Gestionnaire::cPair2, quatrieme);
  EXPECT_EQ(Gestionnaire::InterlocuteurOrdreParDefaut(), local);
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), quatrieme);
  quatrieme->Etat = false;
  EXPECT_EQ(Gestionnaire::InterlocuteurOrdreParDefaut(), quatrieme);

  Gestionnaire::AffecterInterlocuteur(Gestionnaire::cPair3, cinquieme);
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), cinquieme);
  cinquieme->Etat = false;
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), quatrieme);
  Gestionnaire::AffecterInterlocuteur(Gestionnaire::cPair2, nullptr);  // frees the peer
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), cinquieme);
  Gestionnaire::AffecterInterlocuteur(Gestionnaire::cPair3, nullptr);
  EXPECT_EQ(Gestionnaire::InterlocuteurServeur(), local);
  EXPECT_THROW(Gestionnaire::Interlocuteur(Gestionnaire::cNombreSlots), ERangeError);
}

}  // namespace
}  // namespace kvo
