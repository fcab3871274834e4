#include "core/persistence/Interlocuteur.h"

#include <memory>

#include "core/rtl/Format.h"

namespace kvo {

namespace {

IPtr<IResultat> ErreurResultat(const QString& AMessage) { return IPtr<IResultat>(TErreur::Creer(AMessage)); }

template <Interface I>
IPtr<I> InterfaceDe(TObject* AObjet) {
  auto* intf = dynamic_cast<IInterface*>(AObjet);
  return intf ? Supports<I>(intf) : IPtr<I>();
}

QString NomClasse(TObject* AObjet) { return AObjet ? AObjet->ClassName() : QStringLiteral("nil"); }

// The processing interface asked of the peer; an order carrying it itself
// belongs to a mechanism that is no longer served.
template <Interface I, class F>
void TraiterParPair(const TClassInfo& AComportement, TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                    IPtr<IResultat>& AResultat, F ATraitement) {
  AResultat = nullptr;
  if (!AInterlocuteur) return;
  if (IPtr<I> pair = Supports<I>(static_cast<IInterface*>(AInterlocuteur))) {
    ATraitement(pair.get());
  } else if (InterfaceDe<I>(AOrdreReseau)) {
    AResultat = ErreurResultat(Format("Le traitement d'ordre par l'ordre lui-même (classe %s) est un mécanisme obsolète",
                                      {NomClasse(AOrdreReseau)}));
  } else {
    AResultat = ErreurResultat(Format("Le comportement client serveur %s n'est pas implémenté par la classe %s",
                                      {AComportement.ClassName(), AInterlocuteur->ClassName()}));
  }
}

}  // namespace

// --- behaviours

void TClasseComportementCS::Traiter(TObject*, TInterlocuteur*, IPtr<IResultat>&, int32_t) const {
  throw EAbstractError(MessageRtl(TMessageRtl::ErreurAbstraite));
}

void TComportementLocal::Traiter(TObject* AOrdreReseau, TInterlocuteur*, IPtr<IResultat>& AResultat, int32_t) {
  AResultat = nullptr;
  if (IPtr<IOrdreReseau> ordre = InterfaceDe<IOrdreReseau>(AOrdreReseau))
    ordre->TraiterLocalement(AOrdreReseau, AResultat);
  else
    AResultat = ErreurResultat(Format("L'objet de classe %s n'est pas un TOrdreReseau", {NomClasse(AOrdreReseau)}));
}

void TComportementSynchrone::Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                     IPtr<IResultat>& AResultat, int32_t AAutorisationsSpeciales) {
  TraiterParPair<ITraitementSynchroneOrdre>(StaticClass(), AOrdreReseau, AInterlocuteur, AResultat,
                                            [&](ITraitementSynchroneOrdre* APair) {
                                              AResultat = APair->TraiterOrdreSynchrone(AOrdreReseau,
                                                                                       AAutorisationsSpeciales);
                                            });
}

void TComportementAsynchrone::Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                      IPtr<IResultat>& AResultat, int32_t AAutorisationsSpeciales) {
  TraiterParPair<ITraitementAsynchroneOrdre>(StaticClass(), AOrdreReseau, AInterlocuteur, AResultat,
                                             [&](ITraitementAsynchroneOrdre* APair) {
                                               APair->TraiterOrdreAsynchrone(AOrdreReseau, AAutorisationsSpeciales,
                                                                             AResultat);
                                             });
}

// --- interlocutors

TInterlocuteur::TInterlocuteur(TComportementCSClass AComportementParDefaut)
    : TObjetInterfacable(false), FComportementParDefaut(AComportementParDefaut) {}

IPtr<IResultat> TInterlocuteurLocal::TraiterOrdreSynchrone(TObject* AOrdreReseau, int32_t AAutorisationsSpeciales) {
  IPtr<IResultat> resultat;
  TComportementLocal::Traiter(AOrdreReseau, this, resultat, AAutorisationsSpeciales);
  return resultat;
}

// --- slots

namespace {
std::array<TInterlocuteur*, TGestionnaireInterlocuteurs::cNombreSlots> gInterlocuteurs{};
}

void TGestionnaireInterlocuteurs::AffecterInterlocuteur(int32_t ASlot, TInterlocuteur* AInterlocuteur) {
  if (ASlot < 0 || ASlot >= cNombreSlots) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  TInterlocuteur* ancien = std::exchange(gInterlocuteurs[std::size_t(ASlot)], AInterlocuteur);
  if (ancien && ancien != AInterlocuteur) ancien->Free();
}

TInterlocuteur* TGestionnaireInterlocuteurs::Interlocuteur(int32_t ASlot) {
  if (ASlot < 0 || ASlot >= cNombreSlots) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return gInterlocuteurs[std::size_t(ASlot)];
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurOrdreParDefaut() {
  TInterlocuteur* pair = Interlocuteur(cPair2);
  if (pair && !pair->VerifierEtat()) return pair;
  return InterlocuteurLocal();
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurServeur() {
  TInterlocuteur* quatrieme = Interlocuteur(cPair2);
  TInterlocuteur* cinquieme = Interlocuteur(cPair3);
  if (quatrieme && cinquieme) return cinquieme->VerifierEtat() ? cinquieme : quatrieme;
  if (cinquieme) return cinquieme;
  if (quatrieme) return quatrieme;
  return InterlocuteurLocal();
}

void TGestionnaireInterlocuteurs::Initialiser() {
  if (!gInterlocuteurs[cLocal]) gInterlocuteurs[cLocal] = Create<TInterlocuteurLocal>();
}

void TGestionnaireInterlocuteurs::Finaliser() noexcept {
  for (TInterlocuteur*& i : gInterlocuteurs) {
    try {
      if (TInterlocuteur* p = std::exchange(i, nullptr)) p->Free();
    } catch (...) {
      // a peer that fails to close must not keep the others alive
    }
  }
}

void InitialiserModule_Interlocuteur() { TGestionnaireInterlocuteurs::Initialiser(); }
void FinaliserModule_Interlocuteur() { TGestionnaireInterlocuteurs::Finaliser(); }

}  // namespace kvo
