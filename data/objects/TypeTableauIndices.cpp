#include "data/objects/TypeTableauIndices.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/containers/ArrayOfNumero.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

namespace {

// The largest capacity: the largest position, rounded up to a step.
constexpr uint32_t cCapaciteMax = (cPositionMaxTableauIndices + cPasTableauIndices - 1) / cPasTableauIndices *
                                  cPasTableauIndices;

[[noreturn]] void ErreurEtendue() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

// The block holds the capacity in the word before the values.
uint32_t* Bloc(uint32_t* ATable) { return ATable - 1; }

// Makes the capacity ACapacite (the block freed at 0); new slots read 0.
void DefinirCapacite(TypeTableauIndices& A, uint32_t ACapacite) {
  if (ACapacite == 0) {
    if (A.Table()) std::free(Bloc(A.Table()));
    A.SetTable(nullptr);
    A.NombreElements = 0;
    return;
  }
  if (ACapacite > cCapaciteMax) ErreurEtendue();
  const uint32_t ancienne = A.NombreMaxElements();
  void* bloc = std::realloc(A.Table() ? Bloc(A.Table()) : nullptr, (std::size_t(ACapacite) + 1) * sizeof(uint32_t));
  if (!bloc) throw EOutOfMemory(MessageRtl(TMessageRtl::MemoireInsuffisante));
  uint32_t* b = static_cast<uint32_t*>(bloc);
  b[0] = ACapacite;
  A.SetTable(b + 1);
  if (ACapacite > ancienne) std::memset(A.Table() + ancienne, 0, std::size_t(ACapacite - ancienne) * sizeof(uint32_t));
  if (A.NombreElements > ACapacite) A.NombreElements = ACapacite;
}

// A new zeroed block of ACapacite slots in place of the old one, count 0.
void NouveauBloc(TypeTableauIndices& A, uint32_t ACapacite) {
  LibererTableauIndices(A);
  DefinirCapacite(A, ACapacite);
}

void AgrandirSiPlein(TypeTableauIndices& A) {
  if (A.NombreElements == A.NombreMaxElements()) DefinirCapacite(A, A.NombreMaxElements() + cPasTableauIndices);
}

// The capacity grows by steps until it holds ANombre values.
void AgrandirPour(TypeTableauIndices& A, uint64_t ANombre) {
  if (ANombre > cCapaciteMax) ErreurEtendue();
  uint32_t capacite = A.NombreMaxElements();
  if (capacite >= ANombre) return;
  while (capacite < ANombre) capacite += cPasTableauIndices;
  DefinirCapacite(A, capacite);
}

// Inserts at the 0-based index AIndex0 (at most the count).
void InsererA(TypeTableauIndices& A, uint32_t AIndex0, uint32_t AValeur) {
  AgrandirSiPlein(A);
  uint32_t* t = A.Table();
  std::memmove(t + AIndex0 + 1, t + AIndex0, std::size_t(A.NombreElements - AIndex0) * sizeof(uint32_t));
  t[AIndex0] = AValeur;
  ++A.NombreElements;
}

}  // namespace

// --- the record

TypeTableauIndices::TypeTableauIndices(const TypeTableauIndices& ASource) { CopierTableauIndices(ASource, *this); }

TypeTableauIndices& TypeTableauIndices::operator=(const TypeTableauIndices& ASource) {
  CopierTableauIndices(ASource, *this);
  return *this;
}

TypeTableauIndices& TypeTableauIndices::operator=(TypeTableauIndices&& ASource) noexcept {
  if (this != &ASource) {
    if (uint32_t* t = Table()) std::free(Bloc(t));
    NombreElements = ASource.NombreElements;
    SetTable(ASource.Table());
    ASource.NombreElements = 0;
    ASource.SetTable(nullptr);
  }
  return *this;
}

TypeTableauIndices::~TypeTableauIndices() {
  if (uint32_t* t = Table()) std::free(Bloc(t));
}

// --- one array

void InitialiserTableauIndices(TypeTableauIndices& ATableau) { NouveauBloc(ATableau, cPasTableauIndices); }

void LibererTableauIndices(TypeTableauIndices& ATableau) { DefinirCapacite(ATableau, 0); }

void ReinitialiserTableauIndices(TypeTableauIndices& ATableau) { InitialiserTableauIndices(ATableau); }

uint32_t PositionTrieeIndice(uint32_t AValeur, const TypeTableauIndices& ATableau) {
  // Positions bas and haut are sentinels: 0 below every value, count + 1 above.
  uint32_t bas = 0, haut = ATableau.NombreElements + 1;
  const uint32_t* t = ATableau.Table();
  while (bas + 1 < haut) {
    const uint32_t milieu = (bas + haut) / 2;
    const uint32_t e = t[milieu - 1];
    if (AValeur <= e) haut = milieu;
    if (e <= AValeur) bas = milieu;
  }
  return haut;
}

bool ChercherIndiceTrie(uint32_t AValeur, const TypeTableauIndices& ATableau, uint32_t& APosition) {
  if (ATableau.NombreElements == 0) {
    APosition = 1;
    return false;
  }
  APosition = PositionTrieeIndice(AValeur, ATableau);
  return APosition <= ATableau.NombreElements && ATableau.Table()[APosition - 1] == AValeur;
}

bool ChercherIndice(uint32_t AValeur, const TypeTableauIndices& ATableau, uint32_t& APosition) {
  for (uint32_t i = 0; i < ATableau.NombreElements; ++i)
    if (ATableau.Table()[i] == AValeur) {
      APosition = i + 1;
      return true;
    }
  return false;
}

bool TableauIndicesContient(const TypeTableauIndices& ATableau, uint32_t AValeur) {
  uint32_t position;
  return ChercherIndiceTrie(AValeur, ATableau, position);
}

bool AjouterIndiceTrieUnique(uint32_t AValeur, TypeTableauIndices& ATableau) {
  uint32_t position;
  if (ChercherIndiceTrie(AValeur, ATableau, position)) return false;
  InsererA(ATableau, position - 1, AValeur);
  return true;
}

bool AjouterIndiceTrieUniqueDans(TypeTableauIndices& ATableau, uint32_t AValeur) {
  return AjouterIndiceTrieUnique(AValeur, ATableau);
}

bool AjouterIndiceTrie(uint32_t AValeur, TypeTableauIndices& ATableau) {
  InsererA(ATableau, PositionTrieeIndice(AValeur, ATableau) - 1, AValeur);
  return true;
}

bool AjouterIndiceEnFin(uint32_t AValeur, TypeTableauIndices& ATableau) {
  InsererA(ATableau, ATableau.NombreElements, AValeur);
  return true;
}

bool InsererIndiceAPosition(uint32_t AValeur, uint32_t APosition, TypeTableauIndices& ATableau) {
  if (APosition == 0) return false;
  if (APosition > cPositionMaxTableauIndices) ErreurEtendue();
  const uint32_t capacite = ATableau.NombreMaxElements();
  if (APosition > capacite || ATableau.NombreElements == capacite) {
    uint32_t nouvelle = capacite + cPasTableauIndices;
    while (nouvelle < APosition) nouvelle += cPasTableauIndices;
    DefinirCapacite(ATableau, nouvelle);
  }
  if (APosition > ATableau.NombreElements) {
    // The slots between the old count and the position read 0.
    std::memset(ATableau.Table() + ATableau.NombreElements, 0,
                std::size_t(APosition - ATableau.NombreElements) * sizeof(uint32_t));
    ATableau.NombreElements = APosition;
    ATableau.Table()[APosition - 1] = AValeur;
  } else {
    InsererA(ATableau, APosition - 1, AValeur);
  }
  return true;
}

void SupprimerIndiceAPosition(uint32_t APosition, TypeTableauIndices& ATableau) {
  if (APosition < 1 || APosition > ATableau.NombreElements) ErreurEtendue();
  uint32_t* t = ATableau.Table();
  std::memmove(t + APosition - 1, t + APosition, std::size_t(ATableau.NombreElements - APosition) * sizeof(uint32_t));
  --ATableau.NombreElements;
  t[ATableau.NombreElements] = 0;
  const uint32_t capacite = ATableau.NombreMaxElements();
  if (capacite - ATableau.NombreElements == cPasTableauIndices) DefinirCapacite(ATableau, capacite - cPasTableauIndices);
}

bool SupprimerIndiceTrie(uint32_t AValeur, TypeTableauIndices& ATableau) {
  uint32_t position;
  if (!ChercherIndiceTrie(AValeur, ATableau, position)) return false;
  SupprimerIndiceAPosition(position, ATableau);
  return true;
}

bool SupprimerIndice(uint32_t AValeur, TypeTableauIndices& ATableau) {
  uint32_t position;
  if (!ChercherIndice(AValeur, ATableau, position)) return false;
  SupprimerIndiceAPosition(position, ATableau);
  return true;
}

uint32_t ElementTableauIndices(const TypeTableauIndices& ATableau, uint32_t APosition) {
  if (APosition < 1 || APosition > ATableau.NombreElements) ErreurEtendue();
  return ATableau.Table()[APosition - 1];
}

void TrierTableauIndices(TypeTableauIndices& ATableau) {
  if (ATableau.NombreElements > 1) std::sort(ATableau.Table(), ATableau.Table() + ATableau.NombreElements);
}

// --- two arrays

void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination) {
  if (&ASource == &ADestination) return;
  const uint32_t capacite = ASource.NombreMaxElements();
  NouveauBloc(ADestination, capacite);
  if (capacite == 0) return;
  std::memcpy(ADestination.Table(), ASource.Table(), std::size_t(capacite) * sizeof(uint32_t));
  ADestination.NombreElements = ASource.NombreElements;
}

void FusionnerTableauxIndicesTries(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination) {
  if (&ASource == &ADestination) {
    const TypeTableauIndices copie(ASource);
    FusionnerTableauxIndicesTries(copie, ADestination);
    return;
  }
  if (!ADestination.Table()) {
    CopierTableauIndices(ASource, ADestination);
    return;
  }
  const uint32_t nD = ADestination.NombreElements, nS = ASource.NombreElements;
  AgrandirPour(ADestination, uint64_t(nD) + nS);
  // One pass into a buffer: a source value goes before the first destination
  // value not below it, unless equal to it; the rest of the source follows
  // the end of the destination as it is.
  std::vector<uint32_t> fusion;
  fusion.reserve(std::size_t(nD) + nS);
  const uint32_t* d = ADestination.Table();
  const uint32_t* s = ASource.Table();
  uint32_t i = 0, j = 0;
  while (j < nS) {
    while (i < nD && s[j] > d[i]) fusion.push_back(d[i++]);
    if (i >= nD) {
      fusion.insert(fusion.end(), s + j, s + nS);
      break;
    }
    if (s[j] != d[i]) fusion.push_back(s[j]);
    ++j;
  }
  fusion.insert(fusion.end(), d + i, d + nD);
  if (!fusion.empty()) std::memcpy(ADestination.Table(), fusion.data(), fusion.size() * sizeof(uint32_t));
  ADestination.NombreElements = uint32_t(fusion.size());
}

void ConcatenerTableauxIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination) {
  if (&ASource == &ADestination) {
    const TypeTableauIndices copie(ASource);
    ConcatenerTableauxIndices(copie, ADestination);
    return;
  }
  if (!ADestination.Table()) {
    CopierTableauIndices(ASource, ADestination);
    return;
  }
  const uint32_t nS = ASource.NombreElements;
  AgrandirPour(ADestination, uint64_t(ADestination.NombreElements) + nS);
  if (nS) std::memcpy(ADestination.Table() + ADestination.NombreElements, ASource.Table(), std::size_t(nS) * sizeof(uint32_t));
  ADestination.NombreElements += nS;
}

void EnleverTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ADestination) {
  if (!ADestination.Table()) {
    InitialiserTableauIndices(ADestination);
    return;
  }
  if (&ASource == &ADestination) {
    const TypeTableauIndices copie(ASource);
    EnleverTableauIndices(copie, ADestination);
    return;
  }
  for (uint32_t j = 0; j < ASource.NombreElements && ADestination.NombreElements > 0; ++j)
    SupprimerIndiceTrie(ASource.Table()[j], ADestination);
}

bool IntersecterTableauxIndices(TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2) {
  if (&ATableau1 == &ATableau2) return ATableau1.NombreElements > 0;
  uint32_t k = ATableau2.NombreElements;
  for (uint32_t j = ATableau1.NombreElements; j >= 1; --j) {
    const uint32_t v = ATableau1.Table()[j - 1];
    while (k > 0 && v < ATableau2.Table()[k - 1]) --k;
    if (k == 0 || ATableau2.Table()[k - 1] < v) SupprimerIndiceAPosition(j, ATableau1);
  }
  return ATableau1.NombreElements > 0;
}

int32_t ComparaisonTableauxIndices(const TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2) {
  if (ATableau1.NombreElements < ATableau2.NombreElements) return -1;
  if (ATableau1.NombreElements > ATableau2.NombreElements) return 1;
  for (uint32_t i = 0; i < ATableau1.NombreElements; ++i)
    if (ATableau1.Table()[i] != ATableau2.Table()[i]) return ATableau1.Table()[i] < ATableau2.Table()[i] ? -1 : 1;
  return 0;
}

int32_t ComparerTableauxIndices(const TypeTableauIndices& ATableau1, const TypeTableauIndices& ATableau2, void*) {
  return ComparaisonTableauxIndices(ATableau1, ATableau2);
}

// --- conversions

void TableauIndicesEnDynArray(const TypeTableauIndices& ATableau, std::vector<uint32_t>& AValeurs) {
  AValeurs.assign(ATableau.begin(), ATableau.end());
}

void TableauIndicesDepuisDynArray(const std::vector<uint32_t>& AValeurs, TypeTableauIndices& ATableau) {
  ReinitialiserTableauIndices(ATableau);
  AgrandirPour(ATableau, AValeurs.size());
  for (uint32_t v : AValeurs) AjouterIndiceEnFin(v, ATableau);
}

void TableauIndicesDepuisTableau(const uint32_t* AValeurs, uint32_t ANombre, TypeTableauIndices& ATableau) {
  if (ANombre >= cCapaciteMax) ErreurEtendue();
  NouveauBloc(ATableau, (ANombre / cPasTableauIndices + 1) * cPasTableauIndices);
  if (ANombre) std::memcpy(ATableau.Table(), AValeurs, std::size_t(ANombre) * sizeof(uint32_t));
  ATableau.NombreElements = ANombre;
}

void TableauIndicesDepuisTableau(std::initializer_list<uint32_t> AValeurs, TypeTableauIndices& ATableau) {
  TableauIndicesDepuisTableau(AValeurs.begin(), uint32_t(AValeurs.size()), ATableau);
}

TArrayOfCardinal* TableauIndicesEnArrayOfCardinal(const TypeTableauIndices& ATableau) {
  TArrayOfCardinal* a = Create<TArrayOfCardinal>(0, 100);
  for (uint32_t v : ATableau) a->AjouterElement(v);
  return a;
}

TArrayOfNumero* TableauIndicesEnArrayOfNumero(const TypeTableauIndices& ATableau) {
  TArrayOfNumero* a = Create<TArrayOfNumero>(0, 100);
  for (uint32_t v : ATableau) a->AjouterElement(v);
  return a;
}

void RemplirArrayOfNumero(const TypeTableauIndices& ATableau, TArrayOfNumero* AArray) {
  AArray->Vider();
  for (uint32_t v : ATableau) AArray->AjouterElement(v);
}

void TableauIndicesDepuisArrayOfNumero(const TArrayOfNumero* AArray, TypeTableauIndices& ATableau) {
  ReinitialiserTableauIndices(ATableau);
  for (uint32_t v : AArray->GetItems()) AjouterIndiceEnFin(v, ATableau);
}

void TableauIndicesEnListe(const TypeTableauIndices& ATableau, ListeCardinal& AListe) {
  AListe.Clear();
  for (uint32_t v : ATableau) AListe.Add(v);
}

// --- iteration

TIterateurIndices::TIterateurIndices(const TypeTableauIndices& ATableau, bool AForward)
    : FForward(AForward),
      I(AForward ? 0 : ATableau.NombreElements + 1),
      FNbElts(ATableau.NombreElements),
      FTable(ATableau.Table()) {}

bool TIterateurIndices::MoveNext() {
  if (FForward) {
    if (I <= FNbElts) ++I;
    return I <= FNbElts;
  }
  if (I >= 1) --I;
  return I >= 1;
}

TIterateurIndices* CreerIterateurIndices(const TypeTableauIndices& ATableau) {
  return Create<TIterateurIndices>(ATableau, true);
}

TIterateurIndices* CreerIterateurIndicesInverse(const TypeTableauIndices& ATableau) {
  return Create<TIterateurIndices>(ATableau, false);
}

// --- one array per resource kind

void InitialiserTableauDeRessources(TypeTableauDeRessources& ATableau) {
  for (TypeTableauIndices& t : ATableau.Elements) InitialiserTableauIndices(t);
}

void ReinitialiserTableauDeRessources(TypeTableauDeRessources& ATableau) {
  for (TypeTableauIndices& t : ATableau.Elements) ReinitialiserTableauIndices(t);
}

void LibererTableauDeRessources(TypeTableauDeRessources& ATableau) {
  for (TypeTableauIndices& t : ATableau.Elements) LibererTableauIndices(t);
}

void CopierTableauDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination) {
  for (std::size_t g = 0; g < ASource.Elements.size(); ++g)
    CopierTableauIndices(ASource.Elements[g], ADestination.Elements[g]);
}

void FusionnerTableauxDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination) {
  for (std::size_t g = 0; g < ASource.Elements.size(); ++g)
    FusionnerTableauxIndicesTries(ASource.Elements[g], ADestination.Elements[g]);
}

void EnleverTableauxDeRessources(const TypeTableauDeRessources& ASource, TypeTableauDeRessources& ADestination) {
  for (std::size_t g = 0; g < ASource.Elements.size(); ++g)
    EnleverTableauIndices(ASource.Elements[g], ADestination.Elements[g]);
}

int32_t ComparaisonTableauxDeRessources(const TypeTableauDeRessources& ATableau1,
                                        const TypeTableauDeRessources& ATableau2) {
  for (std::size_t g = 0; g < ATableau1.Elements.size(); ++g)
    if (const int32_t c = ComparaisonTableauxIndices(ATableau1.Elements[g], ATableau2.Elements[g])) return c;
  return 0;
}

int32_t ComparerTableauxDeRessources(const TypeTableauDeRessources& ATableau1, const TypeTableauDeRessources& ATableau2,
                                     void*) {
  return ComparaisonTableauxDeRessources(ATableau1, ATableau2);
}

void TableauDeRessourcesEnEnsembles(const TypeTableauDeRessources& ATableau, TypeEnsemblesRessources& AEnsembles) {
  ViderEnsemblesRessources(AEnsembles);
  for (std::size_t g = 0; g < ATableau.Elements.size(); ++g) {
    const TypeTableauIndices& t = ATableau.Elements[g];
    AEnsembles.Elements[g].AssignSorted(std::span<const uint32_t>(t.begin(), t.NombreElements));
  }
}

// --- precisions

std::size_t TypeTableauAutresPrecisions::Rang(TypeGenreRecherchePrecision AGenre) {
  const int rang = int(AGenre) - int(TypeGenreRecherchePrecision::RP_Matiere);
  if (rang < 0 || rang > 4) ErreurEtendue();
  return std::size_t(rang);
}

void LibererPrecisionsDuCours(TypePrecisionsDuCours& APrecisions) {
  LibererTableauDeRessources(APrecisions.RessourcesPrecisees);
  for (TypeTableauIndices& t : APrecisions.AutresPrecisions.Elements) LibererTableauIndices(t);
}

}  // namespace kvo
