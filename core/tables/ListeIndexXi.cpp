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
  void* m = ::operator new(sizeof(TBloc) + std::size_t(kEchantillonsParBloc + ACapacite) * sizeof(TEntreeIndexXi));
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
  Echantillonner(c, 0);
  Relacher(b);
  FBlocs[std::size_t(ABloc)] = c;
  return c;
}

void TListeIndexXi::AvantEcriture() {
  // The finger stays until the write changes the blocks (each write drops it).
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
  FTailles.resize(std::size_t(nb));
  for (int32_t i = 0; i < nb; ++i) {
    const TBloc* b = FBlocs[std::size_t(i)];
    FPremieres[std::size_t(i)] = b->Entrees()[0];
    FTailles[std::size_t(i)] = b->FNombre;
  }
  ReconstruireArbre();
}

void TListeIndexXi::ReconstruireArbre() {
  const int32_t nb = int32_t(FTailles.size());
  FArbre.assign(std::size_t(nb) + 1, 0);
  FCount = 0;
  for (int32_t i = 1; i <= nb; ++i) {
    const int32_t t = FTailles[std::size_t(i - 1)];
    FCount += t;
    FArbre[std::size_t(i)] += t;
    const int32_t j = i + (i & -i);
    if (j <= nb) FArbre[std::size_t(j)] += FArbre[std::size_t(i)];
  }
  FPasArbre = nb ? int32_t(std::bit_floor(uint32_t(nb))) : 0;
  FDoigtBloc = -1;
}

void TListeIndexXi::Echantillonner(TBloc* ABloc, int32_t ADepuis) {
  TEntreeIndexXi* echantillons = ABloc->Echantillons();
  const TEntreeIndexXi* e = ABloc->Entrees();
  for (int32_t k = std::max(1, ADepuis / kPas); k * kPas < ABloc->FNombre; ++k) echantillons[k - 1] = e[k * kPas];
}

void TListeIndexXi::AjouterArbre(int32_t ABloc, int32_t ADelta) {
  const int32_t nb = int32_t(FBlocs.size());
  for (int32_t i = ABloc + 1; i <= nb; i += i & -i) FArbre[std::size_t(i)] += ADelta;
  FTailles[std::size_t(ABloc)] += ADelta;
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
    AccesAjouter(AEntree);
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
    Echantillonner(bas, 0);
    Echantillonner(haut, 0);
    // The other blocks are as they were: only their tree is made again.
    FPremieres[std::size_t(b)] = bas->Entrees()[0];
    FPremieres.insert(FPremieres.begin() + b + 1, haut->Entrees()[0]);
    FTailles[std::size_t(b)] = bas->FNombre;
    FTailles.insert(FTailles.begin() + b + 1, haut->FNombre);
    ReconstruireArbre();
    AccesAjouter(AEntree);
    return;
  }
  TBloc* bloc = BlocModifiable(b, true);
  TEntreeIndexXi* e = bloc->Entrees();
  std::memmove(e + pos + 1, e + pos, std::size_t(bloc->FNombre - pos) * sizeof(TEntreeIndexXi));
  e[pos] = AEntree;
  ++bloc->FNombre;
  if (pos == 0) FPremieres[std::size_t(b)] = AEntree;
  AjouterArbre(b, 1);
  Echantillonner(bloc, pos);
  FDoigtBloc = -1;
  AccesAjouter(AEntree);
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
    AccesEnlever(e);
    return e;
  }
  TBloc* bloc = BlocModifiable(b, false);
  TEntreeIndexXi* e = bloc->Entrees();
  const TEntreeIndexXi r = e[pos];
  std::memmove(e + pos, e + pos + 1, std::size_t(bloc->FNombre - pos - 1) * sizeof(TEntreeIndexXi));
  --bloc->FNombre;
  if (pos == 0) FPremieres[std::size_t(b)] = e[0];
  AjouterArbre(b, -1);
  Echantillonner(bloc, pos);
  AccesEnlever(r);
  return r;
}

void TListeIndexXi::SetEntree(int32_t APos, const TEntreeIndexXi& AEntree) {
  if (APos < 0 || APos >= FCount) detail::ErreurEtendue();
  AvantEcriture();
  int32_t b, debut;
  Localiser(APos, b, debut);
  TBloc* bloc = BlocModifiable(b, false);
  TEntreeIndexXi& e = bloc->Entrees()[APos - debut];
  AccesEnlever(e);
  e = AEntree;
  if (APos == debut) FPremieres[std::size_t(b)] = AEntree;
  Echantillonner(bloc, APos - debut);
  FDoigtBloc = -1;
  AccesAjouter(AEntree);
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
    Echantillonner(b, 0);
    FBlocs.push_back(b);
  }
  Reconstruire();
  FAccesEnEchec = false;
  AccesLacher(false);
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
  if (!FNiveaux.empty()) {
    // The enclosing level undoes this one's changes too.
    TNiveau& englobant = FNiveaux.back();
    englobant.FChangements.insert(englobant.FChangements.end(), n.FChangements.begin(), n.FChangements.end());
    englobant.FAccesRefait |= n.FAccesRefait;
  }
  if (n.FGarde) {
    // The enclosing level had not written yet: the kept list is its own too.
    if (!FNiveaux.empty() && !FNiveaux.back().FGarde) {
      FNiveaux.back().FGarde = true;
      FNiveaux.back().FBlocs = std::move(n.FBlocs);
    } else {
      for (TBloc* b : n.FBlocs) Relacher(b);
    }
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
  // A map made before the level comes back by undoing the level's changes;
  // one made during it is dropped.
  FAccesEnEchec = false;
  if (n.FAccesRefait) {
    AccesLacher(false);
  } else if (FAccesDirect) {
    for (auto it = n.FChangements.rbegin(); it != n.FChangements.rend() && FAccesDirect; ++it) {
      if (it->FAjout) FAcces.Oter(it->FCle);
      else AccesPlacer(it->FCle, it->FNumero);
    }
  }
  TJournalRollback* journal = FJournal;
  FJournal = nullptr;
  if (journal->AnnulerTransaction([](TypeOpRollback&) {})) FJournal = journal;
  else journal->Free();
}

// --- the prefix map ---

void TListeIndexXi::AccesConstruire() {
  if (!FNiveaux.empty()) FNiveaux.back().FAccesRefait = true;
  FAccesDirect = true;
  FAcces.Vider(uint32_t(FCount));
  for (const TBloc* b : FBlocs)
    for (int32_t i = 0; i < b->FNombre && FAccesDirect; ++i)
      AccesPlacer(uint32_t(b->Entrees()[i].FCle), b->Entrees()[i].FNumero);
}

void TListeIndexXi::AccesLacher(bool AEchec) {
  FAccesDirect = false;
  FAccesEnEchec |= AEchec;
  FAcces = {};
}

void TListeIndexXi::AccesAjouter(const TEntreeIndexXi& AEntree) {
  if (!FAccesDirect) return;
  AccesPlacer(uint32_t(AEntree.FCle), AEntree.FNumero);
  if (FAccesDirect && !FNiveaux.empty()) FNiveaux.back().FChangements.push_back({uint32_t(AEntree.FCle), AEntree.FNumero, true});
}

void TListeIndexXi::AccesEnlever(const TEntreeIndexXi& AEntree) {
  if (!FAccesDirect) return;
  FAcces.Oter(uint32_t(AEntree.FCle));
  if (!FNiveaux.empty()) FNiveaux.back().FChangements.push_back({uint32_t(AEntree.FCle), AEntree.FNumero, false});
}

void TListeIndexXi::AccesPlacer(uint32_t ACle, uint32_t ANumero) {
  if (!FAcces.Placer(ACle, ANumero)) AccesLacher(true);
}

// --- TCorrespondanceCleXi ---

void TCorrespondanceCleXi::Vider(uint32_t ANombre) {
  const uint32_t capacite = std::bit_ceil(std::max<uint32_t>(16, ANombre * 2 + 2));
  FCases.assign(capacite, 0);
  FMasque = capacite - 1;
  FDecalage = 64 - uint32_t(std::countr_zero(capacite));
  FNombre = 0;
}

void TCorrespondanceCleXi::Agrandir() {
  std::vector<uint64_t> anciennes(FCases.size() * 2, 0);
  anciennes.swap(FCases);
  FMasque = uint32_t(FCases.size()) - 1;
  --FDecalage;
  for (uint64_t c : anciennes)
    if (c) {
      uint32_t i = Case(uint32_t(c >> 32));
      while (FCases[i]) i = (i + 1) & FMasque;
      FCases[i] = c;
    }
}

bool TCorrespondanceCleXi::Placer(uint32_t ACle, uint32_t ANumero) {
  if (FCases.empty()) Vider();
  // Kept at most half full: probes stay short.
  else if ((FNombre + 1) * 2 > FCases.size()) Agrandir();
  uint32_t i = Case(ACle);
  for (; FCases[i]; i = (i + 1) & FMasque)
    if (uint32_t(FCases[i] >> 32) == ACle) return false;
  FCases[i] = uint64_t(ACle) << 32 | ANumero;
  ++FNombre;
  return true;
}

uint32_t TCorrespondanceCleXi::Oter(uint32_t ACle) {
  if (FCases.empty()) return 0;
  uint32_t i = Case(ACle);
  for (;; i = (i + 1) & FMasque) {
    if (!FCases[i]) return 0;
    if (uint32_t(FCases[i] >> 32) == ACle) break;
  }
  const uint32_t numero = uint32_t(FCases[i]);
  // The slots after it that probed past it move back, so that no probe
  // stops short at the freed slot.
  for (uint32_t j = (i + 1) & FMasque; FCases[j]; j = (j + 1) & FMasque) {
    const uint32_t k = Case(uint32_t(FCases[j] >> 32));
    if (((j - k) & FMasque) >= ((j - i) & FMasque)) {
      FCases[i] = FCases[j];
      i = j;
    }
  }
  FCases[i] = 0;
  --FNombre;
  return numero;
}

// --- TNumerosParCleXi ---

bool TNumerosParCleXi::Ajouter(uint32_t ACle, uint32_t ANumero) {
  if (!FCorrespondance.Placer(ACle, ANumero)) return false;
  if (!FNiveaux.empty()) FJournal.push_back({ACle, ANumero, true});
  return true;
}

void TNumerosParCleXi::Enlever(uint32_t ACle) {
  const uint32_t n = FCorrespondance.Oter(ACle);
  if (n && !FNiveaux.empty()) FJournal.push_back({ACle, n, false});
}

void TNumerosParCleXi::Clear() {
  if (!FNiveaux.empty()) FCorrespondance.Parcourir([this](uint32_t ACle, uint32_t ANumero) {
    FJournal.push_back({ACle, ANumero, false});
  });
  FCorrespondance = {};
}

void TNumerosParCleXi::Commit() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  FNiveaux.pop_back();
  // The outermost level kept: nothing left to undo.
  if (FNiveaux.empty()) FJournal.clear();
}

void TNumerosParCleXi::Rollback() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  const std::size_t debut = FNiveaux.back();
  FNiveaux.pop_back();
  while (FJournal.size() > debut) {
    const TChangement c = FJournal.back();
    FJournal.pop_back();
    if (c.FAjout) FCorrespondance.Oter(c.FCle);
    else FCorrespondance.Placer(c.FCle, c.FNumero);
  }
}

// --- TEnsembleAttenteXi ---

bool TEnsembleAttenteXi::Ajouter(uint32_t ANumero) {
  if (Contains(ANumero)) return false;
  if (ANumero >= FPlaces.size()) FPlaces.resize(std::max<std::size_t>(ANumero + 1, FPlaces.size() * 3 / 2), 0);
  // The last slot is never free: it tells whether the order of arrival stays ascending.
  if (!FMembres.empty() && FMembres.back() > ANumero) FCroissant = false;
  FMembres.push_back(ANumero);
  FPlaces[ANumero] = uint32_t(FMembres.size());
  ++FNombre;
  return true;
}

bool TEnsembleAttenteXi::Oter(uint32_t ANumero) {
  if (!Contains(ANumero)) return false;
  FMembres[FPlaces[ANumero] - 1] = 0;
  FPlaces[ANumero] = 0;
  --FNombre;
  while (!FMembres.empty() && FMembres.back() == 0) FMembres.pop_back();
  if (FNombre == 0) FCroissant = true;
  else if (FMembres.size() > 2 * std::size_t(FNombre) + 32) Compacter();
  return true;
}

void TEnsembleAttenteXi::Compacter() {
  std::size_t j = 0;
  for (uint32_t n : FMembres)
    if (n) {
      FMembres[j++] = n;
      FPlaces[n] = uint32_t(j);
    }
  FMembres.resize(j);
}

bool TEnsembleAttenteXi::Add(uint32_t ANumero) {
  if (!Ajouter(ANumero)) return false;
  if (!FNiveaux.empty()) FJournal.push_back({ANumero, true});
  return true;
}

bool TEnsembleAttenteXi::Remove(uint32_t ANumero) {
  if (!Oter(ANumero)) return false;
  if (!FNiveaux.empty()) FJournal.push_back({ANumero, false});
  return true;
}

void TEnsembleAttenteXi::Clear() {
  for (uint32_t n : FMembres)
    if (n) {
      FPlaces[n] = 0;
      if (!FNiveaux.empty()) FJournal.push_back({n, false});
    }
  FMembres.clear();
  FNombre = 0;
  FCroissant = true;
}

std::vector<uint32_t> TEnsembleAttenteXi::Numeros() const {
  std::vector<uint32_t> r;
  r.reserve(std::size_t(FNombre));
  for (uint32_t n : FMembres)
    if (n) r.push_back(n);
  if (!FCroissant) std::sort(r.begin(), r.end());
  return r;
}

void TEnsembleAttenteXi::Commit() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  FNiveaux.pop_back();
  // The outermost level kept: nothing left to undo.
  if (FNiveaux.empty()) FJournal.clear();
}

void TEnsembleAttenteXi::Rollback() {
  if (FNiveaux.empty()) LeverAucuneTransaction();
  const std::size_t debut = FNiveaux.back();
  FNiveaux.pop_back();
  while (FJournal.size() > debut) {
    const TChangement c = FJournal.back();
    FJournal.pop_back();
    if (c.FAjout) Oter(c.FNumero);
    else Ajouter(c.FNumero);
  }
}

}  // namespace kvo
