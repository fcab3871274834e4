#include "core/containers/CustomArray.h"

#include <utility>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

QString Booleen01(bool AValeur) { return AValeur ? QStringLiteral("1") : QStringLiteral("0"); }

IPtr<IInterface> InterfaceDe(TObject* AObjet) {
  void* intf = nullptr;
  if (!AObjet || !AObjet->ChercherInterface(IInterface::IID, &intf)) return {};
  return IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
}

}  // namespace

// --- metaclass

void TClasseArray::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Create<TInstanciateurArray>(this));
  AMetaInfo->AjouterInterface(IInstanciateurObjetSerialisable::IID, Create<TInstanciateurObjetSerialisable>(this));
}

IPtr<IMetaInfoClasse> TClasseArray::DeclarerMetaInfoClasse() const {
  TSingletonMetaInfo::EntrerSectionCritique();
  auto fin = Finally([] { TSingletonMetaInfo::SortirSectionCritique(); });
  IPtr<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  if (!m || Supports<IAvecMetaInfoTypeElements>(m)) return m;
  IPtr<IMetaInfo> type = DeclarerMetaInfoTypeElements();
  if (!type) return m;
  m->AjouterInterface(IAvecMetaInfoTypeElements::IID, Create<TAvecMetaInfoTypeElements>(type));
  if (IPtr<IAvecClasseArray> lien = Supports<IAvecClasseArray>(type))
    lien->SetMetaInfoClasseArray(m.get());
  else
    type->AjouterInterface(IAvecClasseArray::IID, Create<TAvecClasseArray>(m.get()));
  return m;
}

TObject* TInstanciateurArray::Instancier() {
  auto* c = dynamic_cast<const TClasseArray*>(FClasse);
  return c ? c->CreerTableau(0, 100) : nullptr;
}

// --- TCustomArray

TCustomArray::TCustomArray(int32_t ATaille, int32_t AIncrementTaille)
    : TObjetSerialisable(false),
      FIncrementTaille(AIncrementTaille),
      FTrie(true),
      FDoublonsAutorises(true),
      FTraceActive(true) {
  // SetTaille with no element yet (the count is not reachable while the base is built).
  if (ATaille >= 0) FTaille = ATaille;
}

void TCustomArray::BeforeDestruction() {
  Vider();
  LibererParamLu();
  inherited::BeforeDestruction();
}

void TCustomArray::LibererParamLu() {
  if (!FParamLu) return;
  if (FParamComparaison == FParamLu) FParamComparaison = nullptr;
  std::exchange(FParamLu, nullptr)->Free();
}

IPtr<IMetaInfo> TCustomArray::DeclarerMetaInfoTypeElements() const {
  auto* c = dynamic_cast<const TClasseArray*>(&ClassType());
  return c ? c->DeclarerMetaInfoTypeElements() : IPtr<IMetaInfo>();
}

void TCustomArray::SetTaille(int32_t ATaille) {
  if (ATaille >= GetNombreElements()) FTaille = ATaille;
}

void TCustomArray::NoterInsertion() {
  if (GetNombreElements() >= FTaille) {
    const int64_t taille = int64_t(FTaille) + (FIncrementTaille > 0 ? FIncrementTaille : 1);
    FTaille = taille > INT32_MAX ? INT32_MAX : int32_t(taille);
  }
}

// Shrinking the count releases each element (ViderElement).
void TCustomArray::Vider() { SetNombreElements(0); }

void TCustomArray::Compacter() { FTaille = GetNombreElements(); }

void TCustomArray::Assign(TCustomArray* ATableau) {
  if (ATableau == this || !ATableau) return;
  Vider();
  FIncrementTaille = ATableau->FIncrementTaille;
  FLibererElements = ATableau->FLibererElements;
  FTrie = ATableau->FTrie;
  FModeComparaison = ATableau->FModeComparaison;
  FParamComparaison = ATableau->FParamComparaison;
  FToujoursTrie = ATableau->FToujoursTrie;
  FDoublonsAutorises = ATableau->FDoublonsAutorises;
  FTraceActive = ATableau->FTraceActive;
}

TCustomArray* TCustomArray::Dupliquer() {
  auto* c = dynamic_cast<const TClasseArray*>(&ClassType());
  TCustomArray* copie = c ? c->CreerTableau(0, 100) : nullptr;
  if (!copie) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  try {
    copie->Assign(this);
  } catch (...) {
    copie->Free();
    throw;
  }
  return copie;
}

// --- sorting

void TCustomArray::TriRapide(int32_t ALo, int32_t AHi, int32_t AMode, TObject* AParam) {
  while (ALo < AHi) {
    EchangerElements(ALo, (ALo + AHi) / 2);
    int32_t stock = ALo;
    for (int32_t i = ALo + 1; i <= AHi; ++i) {
      const int32_t c = ComparerElements(i, ALo, AParam, AMode);
      if (c == -1) {
        ++stock;
        EchangerElements(stock, i);
      } else if (c == 0) {
        FDoublonsAutorises = true;
      } else if (c != 1) {
        return;  // an answer outside -1..1: this range is left as it is
      }
    }
    EchangerElements(ALo, stock);
    // The smaller side recurses, the larger loops: the depth stays logarithmic.
    if (stock - ALo < AHi - stock) {
      TriRapide(ALo, stock - 1, AMode, AParam);
      ALo = stock + 1;
    } else {
      TriRapide(stock + 1, AHi, AMode, AParam);
      AHi = stock - 1;
    }
  }
}

void TCustomArray::Trier(int32_t AMode, TObject* AParam) {
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TriRapide(0, GetNombreElements() - 1, AMode, AParam);
  FTrie = true;
}

bool TCustomArray::IlYADesDoublons(int32_t AMode, TObject* AParam) {
  const bool trieAinsi = FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  if (trieAinsi && !FDoublonsAutorises) return false;
  const int32_t n = GetNombreElements();
  if (n < 2) return false;
  if (trieAinsi) {
    for (int32_t i = 0; i + 1 < n; ++i)
      if (ComparerElements(i, i + 1, AParam, AMode) == 0) return true;
    return false;
  }
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i + 1; j < n; ++j)
      if (ComparerElements(i, j, AParam, AMode) == 0) return true;
  return false;
}

// --- settings

void TCustomArray::SetModeComparaison(int32_t AValeur) {
  if (AValeur == FModeComparaison) return;
  if (FToujoursTrie) {
    Trier(AValeur, FParamComparaison);
  } else {
    FModeComparaison = AValeur;
    FTrie = false;
  }
}

void TCustomArray::SetParamComparaison(TObject* AValeur) {
  if (AValeur == FParamComparaison) return;
  if (FToujoursTrie) {
    Trier(FModeComparaison, AValeur);
  } else {
    FParamComparaison = AValeur;
    FTrie = false;
  }
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
  FToujoursTrie = AValeur;
  if (AValeur)
    Trier();
  else
    FDoublonsAutorises = true;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  // Stays true while duplicates remain.
  FDoublonsAutorises = IlYADesDoublons();
}

// --- trace

QString TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!FTraceActive) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r;
  r += t->TracerAttribut(QStringLiteral("NombreElements"), QString::number(GetNombreElements()));
  r += t->TracerAttribut(QStringLiteral("Taille"), QString::number(FTaille));
  r += t->TracerAttribut(QStringLiteral("IncrementTaille"), QString::number(FIncrementTaille));
  r += t->TracerAttribut(QStringLiteral("LibererElements"), Booleen01(FLibererElements));
  r += t->TracerAttribut(QStringLiteral("Trie"), Booleen01(FTrie));
  r += t->TracerAttribut(QStringLiteral("ModeComparaison"), QString::number(FModeComparaison));
  r += t->TracerAttribut(QStringLiteral("ToujoursTrie"), Booleen01(FToujoursTrie));
  r += t->TracerAttribut(QStringLiteral("DoublonsAutorises"), Booleen01(FDoublonsAutorises));
  return r;
}

QString TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerDebutParagraphe(QStringLiteral("Elements"), QStringLiteral("Elements"));
  const int32_t n = GetNombreElements();
  for (int32_t i = 0; i < n; ++i) {
    r += t->TracerDebutParagraphe(QStringLiteral("Element"), QString::number(i));
    r += TracerElement(i, AComplet, t);
    r += t->TracerFinParagraphe(QStringLiteral("Element"));
  }
  r += t->TracerFinParagraphe(QStringLiteral("Elements"));
  return r;
}

QString TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerDebutParagraphe(QStringLiteral("Tableau"), ClassName());
  r += TracerAttributs(t);
  r += t->TracerDebutParagraphe(QStringLiteral("ParamComparaison"), QStringLiteral("ParamComparaison"));
  r += TCustomTracable::TraceInstance(InterfaceDe(FParamComparaison).get(), AComplet, t);
  r += t->TracerFinParagraphe(QStringLiteral("ParamComparaison"));
  r += TracerElements(AComplet, t);
  r += t->TracerFinParagraphe(QStringLiteral("Tableau"));
  return r;
}

QString TCustomArray::TraceDebug() { return FTraceActive ? Tracer(false, nullptr) : QString(); }

// --- serialisation

void TCustomArray::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
  AFormatter->WriteInteger(FIncrementTaille);
  AFormatter->WriteBool(FLibererElements);
  AFormatter->WriteBool(FTrie);
  AFormatter->WriteInteger(FModeComparaison);
  AFormatter->SerialiserObjet(FParamComparaison, AFormat);
  AFormatter->WriteBool(FToujoursTrie);
  AFormatter->WriteBool(FDoublonsAutorises);
  AFormatter->WriteBool(FTraceActive);
  const int32_t n = GetNombreElements();
  AFormatter->WriteInteger(n);
  for (int32_t i = 0; i < n; ++i) SerialiserElement(i, AFormatter, AFormat);
}

void TCustomArray::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Vider();
  LibererParamLu();
  int32_t taille = 0;
  AFormatter->ReadInteger(taille);
  AFormatter->ReadInteger(FIncrementTaille);
  AFormatter->ReadBool(FLibererElements);
  AFormatter->ReadBool(FTrie);
  AFormatter->ReadInteger(FModeComparaison);
  FParamLu = AFormatter->DeserialiserObjet(AFormat);
  FParamComparaison = FParamLu;
  AFormatter->ReadBool(FToujoursTrie);
  AFormatter->ReadBool(FDoublonsAutorises);
  AFormatter->ReadBool(FTraceActive);
  int32_t n = 0;
  if (AFormatter->ReadInteger(n) < 0) return;
  // Every element takes at least one byte in any formatter: a count beyond
  // the bytes left is a damaged or hostile stream, refused before allocating.
  if (n < 0 || n > AFormatter->GetStream()->Restant()) throw EReadError(MessageRtl(TMessageRtl::ErreurLectureFlux));
  ReserverElements(n);
  FTaille = taille > n ? taille : n;
  for (int32_t i = 0; i < n; ++i) DeserialiserElement(i, AFormatter, AFormat);
}

}  // namespace kvo
