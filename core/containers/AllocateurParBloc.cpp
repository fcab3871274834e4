#include "core/containers/AllocateurParBloc.h"

#include <algorithm>
#include <new>

namespace kvo {

namespace {
// The slots start on a 16-byte boundary after the header.
constexpr std::size_t kDebutSlots = (sizeof(TypeBlocMemoire) + 15) & ~std::size_t(15);
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc)
    // a released slot holds the next one's address in its first word
    : FTailleBloc(std::max<int32_t>(ATailleElement, int32_t(sizeof(void*)))),
      FNbElementsPremierBloc(std::max<int32_t>(ANbElementsPremierBloc, 1)),
      FNbElementsProchaineAlloc(FNbElementsPremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

int32_t TAllocateurParBloc::AjouterChamp(int32_t ATaille) {
  int32_t ancienne = FTailleBloc;
  FTailleBloc += ATaille;
  return ancienne;
}

void TAllocateurParBloc::AjouterOwner() {
  FTailleBloc = int32_t(Arrondir(std::size_t(FTailleBloc)));
  FOffsetOwner = AjouterChamp(int32_t(sizeof(void*)));
}

void TAllocateurParBloc::NouveauBloc() {
  const int32_t n = FNbElementsProchaineAlloc;
  void* memoire = ::operator new(kDebutSlots + std::size_t(n) * Pas());
  auto* bloc = ::new (memoire) TypeBlocMemoire{static_cast<std::byte*>(memoire) + kDebutSlots, n, FDernierBloc};
  FDernierBloc = bloc;
  FAddrElementLibre = bloc->Adresse;
  FNbElemsAvantNouvelleAlloc = n;
  FNbElementsProchaineAlloc = n / 2 + n + 1;
}

void* TAllocateurParBloc::Allouer() {
  void* slot;
  if (FAddrRecyclage) {
    slot = FAddrRecyclage;
    std::memcpy(&FAddrRecyclage, slot, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
    slot = FAddrElementLibre;
    FAddrElementLibre += Pas();
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner) EcrireOwner(slot, this);
  return slot;
}

void TAllocateurParBloc::Liberer(void* ASlot) {
  if (FOffsetOwner) EcrireOwner(ASlot, nullptr);
  std::memcpy(ASlot, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = ASlot;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::LibererBlocs() {
  while (FDernierBloc) {
    TypeBlocMemoire* precedent = FDernierBloc->BlocPrecedent;
    ::operator delete(static_cast<void*>(FDernierBloc));
    FDernierBloc = precedent;
  }
  FNbElementsProchaineAlloc = FNbElementsPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrElementLibre = nullptr;
  FAddrRecyclage = nullptr;
  FNbElemsAlloues = 0;
}

void TAllocateurParBloc::RestituerObjet(void* AObjet, std::size_t ATaille) noexcept {
  if (TAllocateurParBloc* owner = LireOwner(AObjet, int32_t(Arrondir(ATaille)))) owner->Liberer(AObjet);
}

}  // namespace kvo
