#include "data/params/DemiJourneesFermeture.h"

#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Stream.h"

namespace kvo {

namespace {

constexpr TypeDemiJournee cDemiJournees[] = {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};

TArrayOfDateTime* NouveauTableau() {
  auto* t = Create<TArrayOfDateTime>(0, 100);
  t->SetDoublonsAutorises(false);
  t->SetToujoursTrie(true);
  return t;
}

template <class T, class F>
T LireValeur(F&& ALire) {
  T v{};
  int32_t lu = -1;
  try {
    lu = ALire(v);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0) throw EExceptionLectureFichier();
  return v;
}

}  // namespace

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime() {
  for (TypeDemiJournee d : cDemiJournees) FTableauxDate[d] = NouveauTableau();
}

TArrayDemiJourOfTDateTime::~TArrayDemiJourOfTDateTime() {
  for (TypeDemiJournee d : cDemiJournees) FTableauxDate[d]->Free();
}

TArrayOfDateTime* TArrayDemiJourOfTDateTime::TableauDuDemiJour(TypeDemiJournee ADemiJournee) const {
  return FTableauxDate[ADemiJournee];
}

void TArrayDemiJourOfTDateTime::Assign(const TArrayDemiJourOfTDateTime* ASrc) {
  if (!ASrc || ASrc == this) return;
  for (TypeDemiJournee d : cDemiJournees)
    FTableauxDate[d]->Assign(ASrc->FTableauxDate[d]);
}

void TArrayDemiJourOfTDateTime::ModifierJourFermeture(TypeDemiJournee ADemiJournee, bool AOnAjoute, TDateTime AJour) {
  TArrayOfDateTime* t = FTableauxDate[ADemiJournee];
  if (AOnAjoute)
    t->AjouterElement(AJour);
  else
    t->SupprimerValeur(AJour, -1);
}

bool TArrayDemiJourOfTDateTime::Lire(IFormatter* AFormatter) {
  Owned<TArrayDemiJourOfTDateTime> lu(Create<TArrayDemiJourOfTDateTime>());
  for (TypeDemiJournee d : cDemiJournees) {
    const int32_t n = LireValeur<int32_t>([&](int32_t& v) { return AFormatter->ReadInteger(v); });
    TStream* flux = AFormatter->GetStream();
    const int64_t reste = flux ? flux->Size() - flux->Position() : 0;
    if (n < 0 || int64_t(n) * 8 > reste) throw EExceptionLectureFichier();
    for (int32_t i = 0; i < n; ++i)
      lu->FTableauxDate[d]->AjouterElement(
          TDateTime(LireValeur<double>([&](double& v) { return AFormatter->ReadDouble(v); })));
  }
  Assign(lu.get());
  return true;
}

bool TArrayDemiJourOfTDateTime::Ecrire(IFormatter* AFormatter) const {
  for (TypeDemiJournee d : cDemiJournees) {
    const TArrayOfDateTime* t = FTableauxDate[d];
    AFormatter->WriteInteger(t->GetNombreElements());
    for (int32_t i = 0; i < t->GetNombreElements(); ++i) AFormatter->WriteDouble(t->GetElement(i).Value);
  }
  return true;
}

}  // namespace kvo
