#pragma once
// Block allocators: fixed-size slots carved out of heap blocks that grow by
// half plus one, with released slots recycled last-released-first. Tables keep
// their articles, their backups and the undo records of their journals in them
// instead of one heap allocation each.
//
// TAllocateurParBloc hands out raw slots. TAllocateurRawObjects<T> builds T
// instances in its slots and can destroy every live instance at once; it
// gives each slot an owner word (the allocator while the slot is handed out,
// nil while it is free) whenever instances need destruction.
//
//   auto* a = Create<TAllocateurRawObjects<TArticle>>(10);
//   TArticle* x = a->AllouerObjet(args...);     // constructed in a slot
//   a->DetruireObjet(x);                         // finalised, slot recycled
//
// A TObject descendant made this way declares KVO_OBJET_PAR_BLOC in its body:
// it can then not be made with Create, and its Free finalises it and gives the
// slot back to its allocator instead of returning memory to the heap.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/rtl/Object.h"

namespace kvo {

// Header at the start of every block, followed by the block's slots.
struct TypeBlocMemoire {
  std::byte* Adresse;  // the first slot
  int32_t NbElems;
  TypeBlocMemoire* BlocPrecedent;  // the block taken before this one
};
using TypePtrBlocMemoire = TypeBlocMemoire*;

class TAllocateurParBloc : public TObject {
  KVO_CLASS(TAllocateurParBloc, TObject)

 public:
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc);

  // Enlarges every slot by ATaille bytes and answers the former slot size,
  // which is where the added field lies. Only before the first allocation.
  int32_t AjouterChamp(int32_t ATaille);
  void* Allouer();
  // Puts a slot back on the free list (its owner word, if any, becomes nil).
  // Releasing a slot twice or a foreign pointer is not detected.
  void Liberer(void* ASlot);
  // Frees every block; the next block has the first block's size again.
  void LibererBlocs();

  int32_t TailleBloc() const { return FTailleBloc; }
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  const TypeBlocMemoire* DernierBloc() const { return FDernierBloc; }
  // Position of the owner word within a slot; 0 when slots have none.
  int32_t OffsetOwner() const { return FOffsetOwner; }

  // Owner word of a slot (nil when the slot is free or has none).
  TAllocateurParBloc* Owner(const void* ASlot) const {
    return FOffsetOwner ? LireOwner(ASlot, FOffsetOwner) : nullptr;
  }
  // Gives back the slot of an object being deleted: its owner word lies just
  // after the object (ATaille bytes, rounded up to a pointer); a nil owner
  // word means the slot was already given back.
  static void RestituerObjet(void* AObjet, std::size_t ATaille) noexcept;

 protected:
  ~TAllocateurParBloc() override;
  // Adds a pointer-aligned owner word at the end of each slot.
  void AjouterOwner();
  // Slots of a type aligned beyond a pointer start on its alignment (at most
  // 16, the blocks' own). Only before the first allocation.
  void AlignerSlots(std::size_t AAlignement) {
    if (AAlignement > FAlignement) FAlignement = AAlignement;
  }
  // Distance between two slots: the slot size rounded up to the slots'
  // alignment (a pointer at least), so that every slot stays aligned.
  std::size_t Pas() const {
    return (std::size_t(FTailleBloc) + FAlignement - 1) & ~(FAlignement - 1);
  }
  static std::size_t Arrondir(std::size_t ATaille) {
    return (ATaille + alignof(void*) - 1) & ~(alignof(void*) - 1);
  }
  static TAllocateurParBloc* LireOwner(const void* ASlot, int32_t AOffset) {
    TAllocateurParBloc* o;
    std::memcpy(&o, static_cast<const std::byte*>(ASlot) + AOffset, sizeof(o));
    return o;
  }
  int32_t FNbElemsAvantNouvelleAlloc = 0;  // unused slots of the newest block
  TypeBlocMemoire* FDernierBloc = nullptr;

 private:
  void NouveauBloc();
  void EcrireOwner(void* ASlot, TAllocateurParBloc* AOwner) {
    std::memcpy(static_cast<std::byte*>(ASlot) + FOffsetOwner, &AOwner, sizeof(AOwner));
  }

  int32_t FTailleBloc;
  int32_t FNbElementsPremierBloc;
  int32_t FNbElementsProchaineAlloc;
  std::byte* FAddrElementLibre = nullptr;  // next never-used slot of the newest block
  void* FAddrRecyclage = nullptr;          // head of the free list
  int32_t FNbElemsAlloues = 0;
  int32_t FOffsetOwner = 0;
  std::size_t FAlignement = alignof(void*);
};

template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc {
  KVO_CLASS(TAllocateurRawObjects, TAllocateurParBloc)
  static constexpr bool kEstObjet = std::is_base_of_v<TObject, T>;
  static_assert(alignof(T) <= 16, "slots are aligned on 16 bytes at most");

 public:
  // Instances need destruction when T is not trivially destructible (it holds
  // strings, interfaces, containers...) or when asked; they then get an owner
  // word so that live instances can be found.
  explicit TAllocateurRawObjects(int32_t ATailleBlocInitial, bool ADestructeurNecessaire = false)
      : TAllocateurParBloc(int32_t(sizeof(T)), ATailleBlocInitial),
        FDestructeurNecessaire(ADestructeurNecessaire || !std::is_trivially_destructible_v<T>) {
    AlignerSlots(alignof(T));
    if constexpr (kEstObjet)
      static_assert(requires { T::kObjetParBloc; }, "a TObject made in a slot declares KVO_OBJET_PAR_BLOC");
    if (FDestructeurNecessaire && OffsetOwner() == 0) AjouterOwner();
  }

  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }

  // A new instance in a slot (the slot's bytes zeroed first). Objects are made
  // as Create makes them, AfterConstruction included.
  template <class... A>
  T* AllouerObjet(A&&... AArgs) {
    void* slot = Allouer();
    std::memset(slot, 0, sizeof(T));
    T* o;
    try {
      if constexpr (kEstObjet) o = new (slot) T(std::forward<A>(AArgs)...);
      else o = ::new (slot) T(std::forward<A>(AArgs)...);
    } catch (...) {
      Liberer(slot);
      throw;
    }
    if constexpr (kEstObjet) {
      try {
        o->AfterConstruction();
      } catch (...) {
        o->Free();
        throw;
      }
    }
    return o;
  }

  // Finalises the instance when needed, then recycles its slot.
  void DetruireObjet(T* AObjet) {
    if (FDestructeurNecessaire) {
      Detruire(AObjet);
      if (Owner(AObjet)) Liberer(AObjet);
    } else {
      Liberer(AObjet);
    }
  }

  // Destroys every live instance: newest block first, in the newest block only
  // the slots handed out at least once; slots with a nil owner word are free.
  void DetruireTousLesObjets() {
    if (!FDestructeurNecessaire || !FDernierBloc) return;
    const std::size_t pas = Pas();
    for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) {
      int32_t n = b == FDernierBloc ? b->NbElems - FNbElemsAvantNouvelleAlloc : b->NbElems;
      for (int32_t i = 0; i < n; ++i) {
        auto* o = reinterpret_cast<T*>(b->Adresse + std::size_t(i) * pas);
        if (Owner(o)) DetruireObjet(o);
      }
    }
  }

  void Clear() {
    DetruireTousLesObjets();
    LibererBlocs();
  }

 protected:
  ~TAllocateurRawObjects() override { DetruireTousLesObjets(); }

 private:
  static void Detruire(T* AObjet) {
    if constexpr (kEstObjet) AObjet->Free();  // gives the slot back through its operator delete
    else std::destroy_at(AObjet);
  }

  bool FDestructeurNecessaire;
};

}  // namespace kvo

// In the body of a TObject descendant whose instances live in the slots of a
// TAllocateurRawObjects: no Create, and Free finalises the object and gives
// its slot back to the allocator instead of returning memory to the heap.
#define KVO_OBJET_PAR_BLOC                                                          \
 public:                                                                            \
  static constexpr bool kObjetParBloc = true;                                       \
  static void* operator new(std::size_t, void* APlace) noexcept { return APlace; }  \
  static void operator delete(void*, void*) noexcept {}                             \
  static void operator delete(void* AObjet, std::size_t ATaille) noexcept {         \
    ::kvo::TAllocateurParBloc::RestituerObjet(AObjet, ATaille);                     \
  }                                                                                 \
                                                                                    \
 private:                                                                           \
  static void* operator new(std::size_t) = delete;
