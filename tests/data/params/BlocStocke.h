#pragma once
// A settings block with its stored twin under "PARAMBASE" of a stored test
// base, and the helpers that write, read and describe what the twin and the
// block's commands hold.
#include <QStringList>
#include <vector>

#include "core/objects/BinaryFormatter.h"
#include "data/objects/BaseXiTav.h"
#include "tests/core/persistence/NetXiFixture.h"

namespace kvotest {

// A shared database object, as the stored blocks require, that holds only the
// test table: none of the shared blocks, tables or queries.
class TBaseXiTavStockee : public kvo::TBaseXiTav {
  KVO_CLASS(TBaseXiTavStockee, kvo::TBaseXiTav)

 public:
  using kvo::TBaseXiTav::TBaseXiTav;

 protected:
  void InstancierParametresBase() override {}
  void InstancierTables() override { AjouterTable(kvo::Create<TXiTest>()); }
  void InstancierInfoParGenre() override {}
  void InstancierRequetes() override {}
  void InstancierRequetesVisu() override {}
};

// A stored test base whose database object is a TBaseXiTavStockee.
struct TBaseStockeeTav : TBaseStockee {
  explicit TBaseStockeeTav(bool ASauverModifications)
      : TBaseStockee(ASauverModifications, kvo::Create<TBaseXiTavStockee>(0u)) {}
};

template <class TBloc, class TNet>
struct TBaseBloc {
  // ASauverModifications: the base journalises, so setters send commands;
  // the block is made with AArguments.
  template <class... A>
  explicit TBaseBloc(bool ASauverModifications, A... AArguments)
      : TBaseBloc(ASauverModifications, kvo::Create<TBloc>(AArguments...)) {}
  // A block the test made (one that is given other blocks); the base owns it.
  TBaseBloc(bool ASauverModifications, TBloc* ABloc)
      : FProprietaire(ABloc), FBase(ASauverModifications), FBloc(FProprietaire.get()),
        FNetBase(FBase.FNetBase) {
    FBloc->Initialiser();
    Unite()->AjouterNetParametresBase(FNet = kvo::Create<TNet>(FNetBase, FBloc));
  }
  kvo::TNetDonneeParametresBase* Unite() const {
    return static_cast<kvo::TNetDonneeParametresBase*>(FNetBase->NetDonnee(kvo::NomNetDonneeParametresBase()));
  }
  kvo::Owned<TBloc> FProprietaire;  // goes after the base and the twin
  TBaseStockeeTav FBase;
  TBloc* FBloc;
  kvo::TNetBaseMonoFichier* FNetBase;
  TNet* FNet = nullptr;
};

inline QByteArray EcrireBloc(kvo::TNetParametresBase* ANet) {
  kvo::Owned<kvo::TBinaryFormatter> f(kvo::Create<kvo::TBinaryFormatter>());
  ANet->Ecrire(f.get());
  return static_cast<kvo::TMemoryStream*>(f->GetStream())->Bytes();
}

inline void LireBloc(kvo::TNetParametresBase* ANet, const QByteArray& AOctets) {
  kvo::Owned<kvo::TMemoryStream> m(kvo::Create<kvo::TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  kvo::Owned<kvo::TBinaryFormatter> f(kvo::Create<kvo::TBinaryFormatter>(m.get()));
  ANet->Lire(f.get());
}

// "lu", or the message of the file-reading error.
inline QString MessageLectureBloc(kvo::TNetParametresBase* ANet, const QByteArray& AOctets) {
  try {
    LireBloc(ANet, AOctets);
  } catch (const kvo::EExceptionLectureFichier& e) {
    return e.Message();
  }
  return QStringLiteral("lu");
}

// "code id key,key" of a queued settings command (keys in the dictionary's order).
inline QString DecrireCommande(kvo::TCommandeModification* ACommande) {
  auto* c = dynamic_cast<kvo::TCommandeModificationParametreBase*>(ACommande);
  if (!c) return QStringLiteral("?");
  QStringList cles;
  kvo::TDictionnaireParametres* d = c->Parametres();
  for (int32_t i = 0; i < d->NombreCles(); ++i) cles << d->NiemeCle(i);
  return c->NomParametresBase() + QLatin1Char(' ') + QString::number(c->IdentifiantMethode()) + QLatin1Char(' ') +
         cles.join(QLatin1Char(','));
}

inline QStringList DecrireCommandes(const kvo::IPtr<kvo::ITransactionBase>& ATransaction) {
  QStringList r;
  for (kvo::TCommandeModification* c : CommandesEnAttente(ATransaction)) r << DecrireCommande(c);
  return r;
}

// Replays every pending command of ASource's transaction on ACible's unit,
// twice each: the second changes nothing.
template <class TCible>
void RejouerCommandes(const kvo::IPtr<kvo::ITransactionBase>& ATransaction, TCible& ACible) {
  for (kvo::TCommandeModification* c : CommandesEnAttente(ATransaction))
    for (int fois = 0; fois < 2; ++fois) {
      kvo::IPtr<kvo::IErreur> e;
      ACible.Unite()->TraiterCommandeModification(c, e);
      EXPECT_FALSE(e);
    }
}

inline kvo::TDictionnaireParametres* DictionnaireDe(const std::vector<kvo::TCustomParametre*>& AParametres) {
  kvo::TDictionnaireParametres* d = kvo::Create<kvo::TDictionnaireParametres>();
  for (kvo::TCustomParametre* p : AParametres) d->AjouterParametre(p);
  return d;
}

}  // namespace kvotest
