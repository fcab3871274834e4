#include "core/tables/ListeIndexXi.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "core/containers/TemplateListe.h"

namespace kvo {

namespace {
// A rebuilt list fills its blocks to three quarters, leaving room for the
// insertions that follow.
constexpr int32_t kRemplissage = TListeIndexXi::kTailleMaxBloc * 3 / 4;
constexpr int32_t kCapaciteInitiale = 8;
}  // namespace

TListeIndexXi::~TListeIndexXi() {
  for (TBloc* b : FBlocs) Relacher(b);
  for (TNiveau& n : FNiveaux)
    for (TBloc* b : n.FBlocs) Relacher(b);
  if (FJournal) FJournal->Free();
}

TListeIndexXi::TBloc* TListeIndexXi::NouveauBloc(int32_t ACapacite) {
  void* m = ::operator new(sizeof(TBloc) + std::size_t(ACapacite) * sizeof(TEntreeIndexXi));
  return ::new (m) TBloc{1, 0, ACapacite};
}

void TListeIndexXi::Relacher(TBloc* ABloc) {
  if (--ABloc->FRefs == 0) ::operator delete(static_cast<void*>(ABloc));
}

TListeIndexXi::TBloc* TListeIndexXi::BlocModifiable(int32_t ABloc, bool ADePlace) {
  TBloc* b = FBlocs[std::size_t(ABloc)];
  const bool agrandir = ADePlace && b->FNombre == b->FCapacite;
  if (b->FRefs == 1 && !agrandir) return b;
  const int32_t capacite = agrandir ? std::min(b->FCapacite * 2, kTailleMaxBloc) : b->FCapacite;
  TBloc* c = NouveauBloc(capacite);
  c->FNombre = b->FNombre;
  std::memcpy(c->Entrees(), b->Entrees(), std::size_t(b->FNombre) * sizeof(TEntreeIndexXi));
  Relacher(b);
  FBlocs[std::size_t(ABloc)] = c;
  return c;
}

void TListeIndexXi::AvantEcriture() {
  FDoigtBloc = -1;
  if (FNiveaux.empty()) return;
  TNiveau& n = FNiveaux.back();
  if (n.FGarde) return;
  n.FGarde = true;
  n.FBlocs = FBlocs;
  for (TBloc* b : FBlocs) ++b->FRefs;
  FJournal->AjouterOp(TypeGenreRollback::opSet, 0, 0);
}

void TListeIndexXi::Reconstruire() {
  const int32_t nb = int32_t(FBlocs.size());
  FPremieres.resize(std::size_t(nb));
  FArbre.assign(std::size_t(nb) + 1, 0);
  FCount = 0;
  for (int32_t i = 1; i <= nb; ++i) {
    const TBloc* b = FBlocs[std::size_t(i - 1)];
    FPremieres[std::size_t(i - 1)] = b->Entrees()[0];
    FCount += b->FNombre;
    FArbre[std::size_t(i)] += b->FNombre;
    const int32_t j = i + (i & -i);
    if (j <= nb) FArbre[std::size_t(j)] += FArbre[std::size_t(i)];
  }
  FPasArbre = nb ? int32_t(std::bit_floor(uint32_t(nb))) : 0;
  FDoigtBloc = -1;
}

void TListeIndexXi::AjouterArbre(int32_t ABloc, int32_t ADelta) {
  const int32_t nb = int32_t(FBlocs.size());
  for (int32_t i = ABloc + 1; i <= nb; i += i & -i) FArbre[std::size_t(i)] += ADelta;
  FCount += ADelta;
}

int32_t TListeIndexXi::DebutBloc(int32_t ABloc) const {
  if (ABloc == FDoigtBloc) return FDoigtDebut;
  int32_t s = 0;
  for (int32_t i = ABloc; i > 0; i -= i & -i) s += FArbre[std::size_t(i)];
  return s;
}

void TListeIndexXi::Localiser(int32_t APos, int32_t& ABloc, int32_t& ADebut) const {
  if (FDoigtBloc >= 0) {
    if (APos >= FDoigtDebut && APos < FDoigtFin) {
      ABloc = FDoigtBloc;
      ADebut = FDoigtDebut;
      return;
    }
    // A walk goes on into the next block.
    if (APos >= FDoigtFin && std::size_t(FDoigtBloc) + 1 < FBlocs.size() &&
        APos < FDoigtFin + FBlocs[std::size_t(FDoigtBloc) + 1]->FNombre) {
      Doigt(FDoigtBloc + 1, FDoigtFin);
      ABloc = FDoigtBloc;
      ADebut = FDoigtDebut;
      return;
    }
  }
  const int32_t nb = int32_t(FBlocs.size());
  int32_t i = 0, reste = APos;
  for (int32_t pas = FPasArbre; pas; pas >>= 1)
    if (i + pas <= nb && FArbre[std::size_t(i + pas)] <= reste) {
      i += pas;
      reste -= FArbre[std::size_t(i)];
    }
  Doigt(i, APos - reste);
  ABloc = i;
  ADebut = FDoigtDebut;
}

void TListeIndexXi::Doigt(int32_t ABloc, int32_t ADebut) const {
  const TBloc* b = FBlocs[std::size_t(ABloc)];
  FDoigtBloc = ABloc;
  FDoigtDebut = ADebut;
  FDoigtFin = ADebut + b->FNombre;
  FDoigtEntrees = b->Entrees();
}

const TEntreeIndexXi& TListeIndexXi::Entree(int32_t APos) const {
  if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  int32_t b, debut;
  Localiser(APos, b, debut);
  return FBlocs[std::size_t(b)]->Entrees()[APos - debut];
}

std::vector<uint32_t> TListeIndexXi::Items() const {
  std::vector<uint32_t> r;
  r.reserve(std::size_t(FCount));
  for (const TBloc* b : FBlocs)
    for (int32_t i = 0; i < b->FNombre; ++i) r.push_back(b->Entrees()[i].FNumero);
  return r;
}

std::vector<TEntreeIndexXi> TListeIndexXi::Entrees() const {
  std::vector<TEntreeIndexXi> r;
  r.reserve(std::size_t(FCount));
  for (const TBloc* b : FBlocs) r.insert(r.end(), b->Entrees(), b->Entrees() + b->FNombre);
  return r;
}

void TListeIndexXi::Insert(int32_t APos, const TEntreeIndexXi& AEntree) {
  if (APos < 0 || APos > FCount) detail::ErreurEtendue();
  AvantEcriture();
  if (FBlocs.empty()) {
    TBloc* b = NouveauBloc(kCapaciteInitiale);
    b->Entrees()[0] = AEntree;
    b->FNombre = 1;
    FBlocs.push_back(b);
    Reconstruire();
    return;
  }
  int32_t b, debut;
  if (APos == FCount) {
    b = int32_t(FBlocs.size()) - 1;
    debut = FCount - FBlocs[std::size_t(b)]->FNombre;
  } else {
    Localiser(APos, b, debut);
  }
  int32_t pos = APos - debut;
  if (FBlocs[std::size_t(b)]->FNombre == kTailleMaxBloc) {
    // A full block gives its upper half to a new one.
    TBloc* bas = BlocModifiable(b, false);
    const int32_t moitie = kTailleMaxBloc / 2;
    TBloc* haut = NouveauBloc(kTailleMaxBloc);
    haut->FNombre = bas->FNombre - moitie;
    std::memcpy(haut->Entrees(), bas->Entrees() + moitie, std::size_t(haut->FNombre) * sizeof(TEntreeIndexXi));
    bas->FNombre = moitie;
    FBlocs.insert(FBlocs.begin() + b + 1, haut);
    TBloc* cible = pos > moitie ? haut : bas;
    if (pos > moitie) pos -= moitie;
    TEntreeIndexXi* e = cible->Entrees();
    std::memmove(e + pos + 1, e + pos, std::size_t(cible->FNombre - pos) * sizeof(TEntreeIndexXi));
    e[pos] = AEntree;
    ++cible->FNombre;
    Reconstruire();
    return;
  }
  TBloc* bloc = BlocModifiable(b, true);
  TEntreeIndexXi* e = bloc->Entrees();
  std::memmove(e + pos + 1, e + pos, std::size_t(bloc->FNombre - pos) * sizeof(TEntreeIndexXi));
  e[pos] = AEntree;
  ++bloc->FNombre;
  if (pos == 0) FPremieres[std::size_t(b)] = AEntree;
  AjouterArbre(b, 1);
  FDoigtBloc = -1;
}

TEntreeIndexXi TListeIndexXi::Delete(int32_t APos) {
  if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  AvantEcriture();
  int32_t b, debut;
  Localiser(APos, b, debut);
  FDoigtBloc = -1;
  const int32_t pos = APos - debut;
  if (FBlocs[std::size_t(b)]->FNombre == 1) {
    const TEntreeIndexXi e = FBlocs[std::size_t(b)]->Entrees()[0];
    Relacher(FBlocs[std::size_t(b)]);
    FBlocs.erase(FBlocs.begin() + b);
    Reconstruire();
    return e;
  }
  TBloc* bloc = BlocModifiable(b, false);
  TEntreeIndexXi* e = bloc->Entrees();
  const TEntreeIndexXi r = e[pos];
  std::memmove(e + pos, e + pos + 1, std::size_t(bloc->FNombre - pos - 1) * sizeof(TEntreeIndexXi));
  --bloc->FNombre;
  if (pos == 0) FPremieres[std::size_t(b)] = e[0];
  AjouterArbre(b, -1);
  return r;
}

void TListeIndexXi::SetEntree(int32_t APos, const TEntreeIndexXi& AEntree) {
  if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  AvantEcriture();
  int32_t b, debut;
  Localiser(APos, b, debut);
  BlocModifiable(b, false)->Entrees()[APos - debut] = AEntree;
  if (APos == debut) FPremieres[std::size_t(b)] = AEntree;
  FDoigtBloc = -1;
}

void TListeIndexXi::Assign(std::span<const TEntreeIndexXi> AEntrees) {
  AvantEcriture();
  for (TBloc* b : FBlocs) Relacher(b);
  FBlocs.clear();
  for (std::size_t i = 0; i < AEntrees.size(); i += kRemplissage) {
    const int32_t n = int32_t(std::min<std::size_t>(kRemplissage, AEntrees.size() - i));
    const int32_t capacite =
        n == kRemplissage ? kTailleMaxBloc : std::max(kCapaciteInitiale, int32_t(std::bit_ceil(uint32_t(n))));
    TBloc* b = NouveauBloc(capacite);
    std::memcpy(b->Entrees(), AEntrees.data() + i, std::size_t(n) * sizeof(TEntreeIndexXi));
    b->FNombre = n;
    FBlocs.push_back(b);
  }
  Reconstruire();
}

void TListeIndexXi::Clear() {
  if (FBlocs.empty()) return;
  Assign({});
}

void TListeIndexXi::InitTrans() {
  if (!FJournal) FJournal = Create<TJournalRollback>();
  FJournal->OuvrirTransaction();
  FNiveaux.emplace_back();
}

void TListeIndexXi::Commit() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  TNiveau n = std::move(FNiveaux.back());
  FNiveaux.pop_back();
  if (n.FGarde) {
    // The enclosing level had not written yet: the kept list is its own too.
    if (!FNiveaux.empty() && !FNiveaux.back().FGarde) FNiveaux.back() = std::move(n);
    else
      for (TBloc* b : n.FBlocs) Relacher(b);
  }
  if (!FJournal->ValiderTransaction()) FreeAndNil(FJournal);
}

void TListeIndexXi::Rollback() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  TNiveau n = std::move(FNiveaux.back());
  FNiveaux.pop_back();
  if (n.FGarde) {
    for (TBloc* b : FBlocs) Relacher(b);
    FBlocs = std::move(n.FBlocs);
    Reconstruire();
  }
  TJournalRollback* journal = FJournal;
  FJournal = nullptr;
  if (journal->AnnulerTransaction([](TypeOpRollback&) {})) FJournal = journal;
  else journal->Free();
}

}  // namespace kvo
