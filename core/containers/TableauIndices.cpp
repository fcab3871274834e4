#include "core/containers/TableauIndices.h"

#include <algorithm>
#include <unordered_set>

#include "core/rtl/Exceptions.h"

namespace kvo {

TTableauIndices::TTableauIndices(int32_t ATaillePage, bool ADetacher)
    : TObjetSerialisable(ADetacher), FTaillePage(ATaillePage > 0 ? ATaillePage : cTaillePageParDefaut) {}

TTableauIndices::TTableauIndices(const TTableauIndices* ATableauSrc)
    : TObjetSerialisable(false), FTaillePage(cTaillePageParDefaut) {
  if (ATableauSrc) Assign(ATableauSrc);
}

// --- capacity

void TTableauIndices::AjusterCapacite(int32_t ANombre) {
  int64_t capacite = FNombreMaxElements;
  while (capacite < ANombre) capacite += FTaillePage;
  if (capacite > INT32_MAX) throw EOutOfMemory(MessageRtl(TMessageRtl::MemoireInsuffisante));
  FNombreMaxElements = int32_t(capacite);
  FTable.resize(std::size_t(FNombreMaxElements), 0u);
}

void TTableauIndices::Vider() {
  std::vector<uint32_t>().swap(FTable);
  FNombreMaxElements = 0;
  FNombreElements = 0;
}

void TTableauIndices::VerifierRang(int32_t ARang) const {
  if (ARang < 1 || ARang > FNombreElements) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
}

void TTableauIndices::InsererA(int32_t AIndex0, uint32_t AIndice) {
  AgrandirSiPlein();
  uint32_t* t = FTable.data();
  std::copy_backward(t + AIndex0, t + FNombreElements, t + FNombreElements + 1);
  t[AIndex0] = AIndice;
  ++FNombreElements;
}

// --- reading

uint32_t TTableauIndices::IndiceDeRang(int32_t ARang) const {
  VerifierRang(ARang);
  return FTable[std::size_t(ARang - 1)];
}

int32_t TTableauIndices::RangIndice(uint32_t AIndice) const {
  // Positions lo and hi are sentinels: 0 below every value, count + 1 above.
  int32_t lo = 0, hi = FNombreElements + 1;
  while (lo + 1 < hi) {
    const int32_t mid = (lo + hi) / 2;
    const uint32_t v = FTable[std::size_t(mid - 1)];
    if (v >= AIndice) hi = mid;
    if (AIndice >= v) lo = mid;
  }
  return hi;
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice, int32_t& APositionTrouvee) const {
  if (FNombreElements == 0) {
    APositionTrouvee = 1;
    return false;
  }
  APositionTrouvee = RangIndice(AIndice);
  return APositionTrouvee <= FNombreElements && FTable[std::size_t(APositionTrouvee - 1)] == AIndice;
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice) const {
  int32_t position;
  return TrouverIndice(AIndice, position);
}

bool TTableauIndices::TrouverIndiceNonTrie(uint32_t AIndice, int32_t& APositionTrouvee) const {
  for (int32_t i = 0; i < FNombreElements; ++i)
    if (FTable[std::size_t(i)] == AIndice) {
      APositionTrouvee = i + 1;
      return true;
    }
  APositionTrouvee = FNombreElements + 1;
  return false;
}

// --- additions

bool TTableauIndices::AjouterUnIndice(uint32_t AIndice) {
  int32_t position;
  if (TrouverIndice(AIndice, position)) return false;
  InsererA(position - 1, AIndice);
  return true;
}

void TTableauIndices::AjouterUnIndiceAvecDoublon(uint32_t AIndice) { InsererA(RangIndice(AIndice) - 1, AIndice); }

void TTableauIndices::AjouterUnIndiceNonTrie(uint32_t AIndice) { InsererA(FNombreElements, AIndice); }

bool TTableauIndices::AjouterEnIemePosition(uint32_t AIndice, int32_t APosition) {
  if (APosition <= 0) return false;
  if (FNombreMaxElements < APosition) AjusterCapacite(APosition);
  AgrandirSiPlein();
  if (APosition > FNombreElements) {
    // The gap between the old count and the position reads as 0.
    std::fill(FTable.begin() + FNombreElements, FTable.begin() + APosition, 0u);
    FNombreElements = APosition;
    FTable[std::size_t(APosition - 1)] = AIndice;
  } else {
    InsererA(APosition - 1, AIndice);
  }
  return true;
}

void TTableauIndices::AjouterIndices(std::initializer_list<uint32_t> AIndices) {
  for (uint32_t v : AIndices) AjouterUnIndice(v);
}

void TTableauIndices::AjouterIndices(const std::vector<uint32_t>& AIndices) {
  for (uint32_t v : AIndices) AjouterUnIndice(v);
}

// --- removals

void TTableauIndices::SupprimerIemeElement(int32_t APosition) {
  VerifierRang(APosition);
  uint32_t* t = FTable.data();
  std::copy(t + APosition, t + FNombreElements, t + APosition - 1);
  --FNombreElements;
  t[FNombreElements] = 0;
  if (FNombreElements <= FNombreMaxElements - FTaillePage) {
    FNombreMaxElements -= FTaillePage;
    if (FNombreMaxElements <= 0)
      Vider();
    else
      FTable.resize(std::size_t(FNombreMaxElements));
  }
}

bool TTableauIndices::SupprimerUnIndice(uint32_t AIndice) {
  int32_t position;
  if (!TrouverIndice(AIndice, position)) return false;
  SupprimerIemeElement(position);
  return true;
}

bool TTableauIndices::SupprimerUnIndiceNonTrie(uint32_t AIndice) {
  int32_t position;
  if (!TrouverIndiceNonTrie(AIndice, position)) return false;
  SupprimerIemeElement(position);
  return true;
}

void TTableauIndices::SupprimerDoublons() {
  std::vector<uint32_t> distincts;
  std::unordered_set<uint32_t> vus;
  distincts.reserve(std::size_t(FNombreElements));
  for (int32_t i = 0; i < FNombreElements; ++i)
    if (vus.insert(FTable[std::size_t(i)]).second) distincts.push_back(FTable[std::size_t(i)]);
  Vider();
  for (uint32_t v : distincts) AjouterUnIndiceNonTrie(v);
}

// --- whole arrays

void TTableauIndices::Assign(const TTableauIndices* ASrc) {
  if (ASrc == this) return;
  Vider();
  if (!ASrc) return;
  FNombreMaxElements = ASrc->FNombreMaxElements;
  FNombreElements = ASrc->FNombreElements;
  FTable = ASrc->FTable;
}

void TTableauIndices::Add(const TTableauIndices* ASrc) {
  if (!ASrc || ASrc == this) return;
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  AjusterCapacite(FNombreElements + ASrc->FNombreElements);
  std::vector<uint32_t> fusion;
  fusion.reserve(FTable.size());
  int32_t i = 0, j = 0;
  while (j < ASrc->FNombreElements) {
    const uint32_t v = ASrc->FTable[std::size_t(j)];
    if (i >= FNombreElements) {
      fusion.push_back(v);
      ++j;
    } else if (FTable[std::size_t(i)] < v) {
      fusion.push_back(FTable[std::size_t(i++)]);
    } else {
      // A smaller value goes before the current one; an equal one is skipped.
      if (v < FTable[std::size_t(i)]) fusion.push_back(v);
      ++j;
    }
  }
  while (i < FNombreElements) fusion.push_back(FTable[std::size_t(i++)]);
  FNombreElements = int32_t(fusion.size());
  std::copy(fusion.begin(), fusion.end(), FTable.begin());
  std::fill(FTable.begin() + FNombreElements, FTable.end(), 0u);
}

void TTableauIndices::Sub(const TTableauIndices* ASrc) {
  if (!ASrc || FNombreElements == 0) return;
  if (ASrc == this) {
    Vider();
    return;
  }
  for (int32_t j = 0; j < ASrc->FNombreElements; ++j) SupprimerUnIndice(ASrc->FTable[std::size_t(j)]);
}

void TTableauIndices::AddNonTries(const TTableauIndices* ASrc) {
  if (!ASrc) return;
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  const int32_t n = ASrc->FNombreElements;  // read before a self-append grows the block
  AjusterCapacite(FNombreElements + n);
  std::copy(ASrc->FTable.begin(), ASrc->FTable.begin() + n, FTable.begin() + FNombreElements);
  FNombreElements += n;
}

void TTableauIndices::Sommer(const TTableauIndices* ASrc) {
  if (!ASrc) return;
  if (FNombreMaxElements == 0) {
    Assign(ASrc);
    return;
  }
  if (FNombreElements != ASrc->FNombreElements) return;
  for (int32_t i = 0; i < FNombreElements; ++i) FTable[std::size_t(i)] += ASrc->FTable[std::size_t(i)];
}

bool TTableauIndices::Parcourir(TypeMethodeParcoursIndice ATraitement, TObject* AParametre, int32_t& ARetour) {
  ARetour = 0;
  bool reponse = false;
  // The count is read again at each step: the handler may change the array.
  for (int32_t p = 1; p <= FNombreElements; ++p) {
    ARetour = p;
    reponse = ATraitement(this, FTable[std::size_t(p - 1)], AParametre);
    if (reponse) break;
  }
  return reponse;
}

// --- sorting

void TTableauIndices::TriRapide(int32_t ALo, int32_t AHi) {
  // Hoare partition around the first value; the smaller side recurses, so
  // an already sorted array (the usual case) stays shallow.
  uint32_t* t = FTable.data();
  while (ALo < AHi) {
    const uint32_t pivot = t[ALo];
    int32_t i = ALo - 1, j = AHi + 1;
    for (;;) {
      do ++i; while (t[i] < pivot);
      do --j; while (t[j] > pivot);
      if (i >= j) break;
      std::swap(t[i], t[j]);
    }
    if (j - ALo < AHi - j) {
      TriRapide(ALo, j);
      ALo = j + 1;
    } else {
      TriRapide(j + 1, AHi);
      AHi = j;
    }
  }
}

void TTableauIndices::TrierRapidement() {
  if (FNombreElements > 1) TriRapide(0, FNombreElements - 1);
}

void TTableauIndices::TrierABulle() {
  if (FNombreElements < 2) return;
  bool echange;
  do {
    echange = false;
    for (int32_t i = 1; i < FNombreElements; ++i)
      if (FTable[std::size_t(i - 1)] > FTable[std::size_t(i)]) {
        std::swap(FTable[std::size_t(i - 1)], FTable[std::size_t(i)]);
        echange = true;
      }
  } while (echange);
}

// --- comparisons of sorted arrays

bool TTableauIndices::EstInclusDans(const TTableauIndices* ASrc) const {
  if (FNombreElements == 0) return true;
  if (!ASrc) return false;
  int32_t j = 0;
  for (int32_t i = 0; i < FNombreElements; ++i) {
    const uint32_t v = FTable[std::size_t(i)];
    while (j < ASrc->FNombreElements && ASrc->FTable[std::size_t(j)] < v) ++j;
    if (j >= ASrc->FNombreElements || ASrc->FTable[std::size_t(j)] != v) return false;
  }
  return true;
}

bool TTableauIndices::AUnIndiceEnCommun(const TTableauIndices* ASrc) const {
  if (!ASrc) return false;
  int32_t i = 0, j = 0;
  while (i < FNombreElements && j < ASrc->FNombreElements) {
    const uint32_t a = FTable[std::size_t(i)], b = ASrc->FTable[std::size_t(j)];
    if (a == b) return true;
    if (a < b)
      ++i;
    else
      ++j;
  }
  return false;
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices* ASrc) const {
  TTableauIndices* r = Create<TTableauIndices>(ASrc ? ASrc->FTaillePage : cTaillePageParDefaut);
  if (!ASrc) return r;
  int32_t i = 0, j = 0;
  while (i < FNombreElements && j < ASrc->FNombreElements) {
    const uint32_t a = FTable[std::size_t(i)], b = ASrc->FTable[std::size_t(j)];
    if (a == b) {
      r->AjouterUnIndiceNonTrie(a);
      ++i;
      ++j;
    } else if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  return r;
}

// --- serialisation

void TTableauIndices::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteInteger(FNombreElements);
  for (int32_t i = 0; i < FNombreElements; ++i) AFormatter->WriteCardinal(FTable[std::size_t(i)]);
}

void TTableauIndices::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  Vider();
  if (FTaillePage <= 0) FTaillePage = cTaillePageParDefaut;
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) return;
  // Every value takes at least one byte in any formatter: a count beyond the
  // bytes left is a damaged or hostile stream, refused before allocating.
  if (nombre < 0 || nombre > AFormatter->GetStream()->Restant())
    throw EReadError(MessageRtl(TMessageRtl::ErreurLectureFlux));
  AjusterCapacite(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t v = 0;
    if (AFormatter->ReadCardinal(v) < 0) return;  // the values read so far stay
    FTable[std::size_t(i)] = v;
    FNombreElements = i + 1;
  }
}

}  // namespace kvo
