#include "core/tables/IndexXi.h"

#include <deque>
#include <mutex>

#include <algorithm>
#include <array>

#include "core/objects/AttributsType.h"
#include "core/objects/ChaineCourte.h"
#include "core/objects/OptionsLibrairies.h"

namespace kvo {

// --- TIndexXi ---

ListeCardinal TIndexXi::ListeArticles() {
  ListeCardinal l;
  std::vector<uint32_t> n = NumerosArticles();
  l.AddArray(n);
  return l;
}

EnsembleCardinal TIndexXi::RangDesNumeros(std::span<const uint32_t> ANumeros) {
  EnsembleCardinal e;
  for (uint32_t n : ANumeros) e.Add(RangDuNumero(n));
  return e;
}

std::vector<uint32_t> TIndexXi::TrierNumeros(std::span<const uint32_t> ANumeros) {
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros)
    if (FXi->Existe(n)) r.push_back(n);
  std::sort(r.begin(), r.end(), [this](uint32_t A, uint32_t B) {
    int32_t c = ComparaisonArticles(FXi->ContenuNumero(A), FXi->ContenuNumero(B), 0);
    return c != 0 ? c < 0 : A < B;
  });
  return r;
}

uint32_t TIndexXi::ArticleDuRang_(uint32_t ARang, void* AArticle) {
  uint32_t n = NumeroDuRang(ARang);
  FXi->GetContenuArticle_(n, AArticle);
  return n;
}

// --- TIndexCreation_ ---

uint32_t TIndexCreation_::NumeroDuRangParParcours(uint32_t ARang) const {
  const auto& trous = FXi->Trous();
  const int32_t n = trous.Count();
  uint32_t r = ARang;
  for (int32_t i = 0; i < n; ++i) {
    if (trous.GetItem(i) > r) break;
    ++r;
  }
  return r;
}

uint32_t TIndexCreation_::NumeroDuRangParDichotomie(uint32_t ARang) const {
  // With holes h0 < h1 < ..., hi - i never decreases: the number of holes
  // below the answer is the count of i with hi - i <= rank.
  const auto& trous = FXi->Trous();
  int32_t lo = 0, hi = trous.Count();
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (int64_t(trous.GetItem(mid)) - mid <= int64_t(ARang)) lo = mid + 1;
    else hi = mid;
  }
  return ARang + uint32_t(lo);
}

uint32_t TIndexCreation_::NumeroDuRang(uint32_t ARang) {
  if (ARang == 0 || ARang > FXi->NombreArticles()) return 0;
  const auto& trous = FXi->Trous();
  const int32_t n = trous.Count();
  if (n == 0) return ARang;
  if (ARang >= trous.GetItem(n - 1)) return ARang + uint32_t(n);
  return n < 8 ? NumeroDuRangParParcours(ARang) : NumeroDuRangParDichotomie(ARang);
}

uint32_t TIndexCreation_::RangDuNumero(uint32_t ANumero) {
  if (ANumero == 0 || ANumero > FXi->NumeroMax()) return 0;
  int32_t pos;
  if (FXi->Trous().Chercher(ANumero, pos)) return 0;
  return ANumero - uint32_t(pos);
}

void TIndexCreation_::Suivant(uint32_t& ARang, uint32_t& ANumero) {
  ++ARang;
  ANumero = NumeroDuRang(ARang);
}

// --- fast comparison of short strings ---

namespace {

// Per Latin-1 character: the lower-case base letter, digit or blank that
// carries its primary weight, bit 7 set for an accented letter; 0 for a
// character left to the collator.
constexpr std::array<uint8_t, 256> kClesPrimaires = [] {
  std::array<uint8_t, 256> t{};
  t[' '] = ' ';
  for (int c = '0'; c <= '9'; ++c) t[c] = uint8_t(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = uint8_t(c), t[c - 32] = uint8_t(c);
  auto accent = [&t](int ADebut, int AFin, char ABase) {
    for (int c = ADebut; c <= AFin; ++c) t[c] = t[c + 0x20] = uint8_t(ABase | 0x80);
  };
  accent(0xC0, 0xC5, 'a');
  accent(0xC7, 0xC7, 'c');
  accent(0xC8, 0xCB, 'e');
  accent(0xCC, 0xCF, 'i');
  accent(0xD1, 0xD1, 'n');
  accent(0xD2, 0xD6, 'o');
  accent(0xD9, 0xDC, 'u');
  accent(0xDD, 0xDD, 'y');
  t[0xFF] = uint8_t('y' | 0x80);
  return t;
}();

inline uint8_t ClePrimaire(char16_t c) { return c < 256 ? kClesPrimaires[c] : 0; }

int32_t ComparerParCollation(const void* A, const void* B, int32_t ACapacite) {
  const int taille = 2 + 2 * ACapacite;
  return ComparerTextesChainesCourtes(ChaineCourteEnChaineParTaille(A, taille), ChaineCourteEnChaineParTaille(B, taille));
}

}  // namespace

int32_t ComparerChainesCourtesRapide(const void* A, const void* B, int32_t ACapacite) {
  // A wide short string: a 16-bit length, then the UTF-16 units.
  uint16_t la, lb;
  std::memcpy(&la, A, 2);
  std::memcpy(&lb, B, 2);
  if (la > ACapacite || lb > ACapacite) return ComparerParCollation(A, B, ACapacite);
  const char16_t* ca = reinterpret_cast<const char16_t*>(static_cast<const char*>(A) + 2);
  const char16_t* cb = reinterpret_cast<const char16_t*>(static_cast<const char*>(B) + 2);
  const int n = std::min(la, lb);
  bool accent = false;
  // The collation compares primary weights first: a difference between two
  // plain characters decides, provided the characters after them cannot
  // combine with them.
  for (int i = 0; i < n; ++i) {
    const uint8_t ka = ClePrimaire(ca[i]), kb = ClePrimaire(cb[i]);
    if (!ka || !kb) return ComparerParCollation(A, B, ACapacite);
    accent |= ((ka | kb) & 0x80) != 0;
    const uint8_t pa = ka & 0x7F, pb = kb & 0x7F;
    if (pa != pb) {
      if ((i + 1 < la && !ClePrimaire(ca[i + 1])) || (i + 1 < lb && !ClePrimaire(cb[i + 1])))
        return ComparerParCollation(A, B, ACapacite);
      return pa < pb ? -1 : 1;
    }
  }
  if (la != lb) {
    const char16_t* reste = la > lb ? ca : cb;
    const int fin = std::max(la, lb);
    for (int i = n; i < fin; ++i)
      if (!ClePrimaire(reste[i])) return ComparerParCollation(A, B, ACapacite);
    return la < lb ? -1 : 1;
  }
  // Equal at the primary level: accents decide at the secondary one.
  return accent ? ComparerParCollation(A, B, ACapacite) : 0;
}

// --- TIndexComparaison_ ---

TIndexComparaison_::TIndexComparaison_(TXi* ATable, uint32_t ANum, bool AUnique, TProcModeIndex_ AProcMode)
    : TIndexXi(ATable),
      FNum(ANum),
      FArticlesTries(Create<TListe_Transactionnelle<uint32_t>>()),
      FProcModeIndexation_(std::move(AProcMode)),
      FUnique(AUnique),
      FArticlesModifies(Create<TEnsemble_Transactionnel<uint32_t>>()) {}

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::AfterConstruction() {
  inherited::AfterConstruction();
  // Articles already there (an index added to a filled table) are taken in.
  for (uint32_t n : *FXi) {
    const void* rec = FXi->ContenuNumero(n);
    switch (Mode(rec)) {
      case TypeModeIndexation::modeUnique: Placer(RechercheRang(rec, n, 0, TypeModeIndexation::modeUnique), n); break;
      case TypeModeIndexation::modeNonUnique: FArticlesModifies->Add(n); break;
      case TypeModeIndexation::modeNonIndexe: break;
    }
  }
  FXi->AjouterHook(this);
  FXi->EnregistrerIndexNumerote(this, FNum);
}

void TIndexComparaison_::DefinirChamps(const TypeComparateurChamps& AComparateur) {
  FComparateurChamps = AComparateur;
  FCles.clear();
  for (const TypeComparateur& c : AComparateur.FComparateurs) {
    TypeChampCle cle{c.FOffset, c.FComparateur, c.FInverse, 0};
    if (c.FField) {
      const TTypeInfo* t = c.FField->TypeInfoChamp();
      const TAttributsType* attributs = t ? AttributsType(t) : nullptr;
      const QString nom = t ? t->NomType() : QString();
      if (t && t->Kind == TTypeKind::tkRecord && nom.startsWith(QLatin1String("TypeChaineCourte")) &&
          !nom.endsWith(QLatin1String("Ansi")) && t->Fields.size() == 2 &&
          qstrcmp(t->Fields[0].Name, "FLongueur") == 0 && attributs && attributs->Comparateur == c.FComparateur)
        cle.FCapaciteChaineCourte = (t->Size - 2) / 2;
    }
    FCles.push_back(cle);
  }
}

std::vector<TInfoChamp*> TIndexComparaison_::ListeChamps() const {
  return FMethode ? std::vector<TInfoChamp*>{} : FComparateurChamps.Champs();
}

QString TIndexComparaison_::TexteComparaison() const { return FComparateurChamps.ToString(); }

namespace detail {

const char* NomClasseGenerique(const char* AClasse, const char* AType) {
  // Few names, made once per class and record type: kept until the end.
  static std::mutex verrou;
  static std::deque<QByteArray> noms;
  std::lock_guard garde(verrou);
  noms.push_back(QByteArray(AClasse) + '<' + AType + '>');
  return noms.back().constData();
}

}  // namespace detail

QString TIndexComparaison_::ToString() const { return ClassName() + u' ' + TexteComparaison(); }

uint32_t TIndexComparaison_::RechercheRang(const void* AArticle, uint32_t ANumero, int32_t ANiveau,
                                           TypeModeIndexation AMode) {
  FDoublonTrouve = false;
  int32_t lo = 0, hi = FArticlesTries->Count();
  bool dernierEgal = false;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    const uint32_t num = FArticlesTries->GetItem(mid);
    const void* stocke = FXi->ContenuNumero(num);
    const int32_t c = Comparer(stocke, AArticle, ANiveau);
    bool gauche;
    if (c != 0) {
      gauche = c > 0;
      dernierEgal = false;
    } else {
      // The article's own entry (a modification) is no duplicate of itself.
      if (num != ANumero) FDoublonTrouve = true;
      const TypeModeIndexation m = Mode(stocke);
      gauche = m > AMode || (m == AMode && num >= ANumero);
      dernierEgal = true;
    }
    if (gauche) hi = mid;
    else lo = mid + 1;
  }
  if (dernierEgal) DernierRangTrouve = uint32_t(hi) + 1;
  return uint32_t(hi) + 1;
}

uint32_t TIndexComparaison_::RangExact(const void* AArticle, TypeModeIndexation AMode, uint32_t ANumero) {
  if (AMode == TypeModeIndexation::modeNonIndexe) return 0;
  int32_t lo = 0, hi = FArticlesTries->Count();
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    const uint32_t num = FArticlesTries->GetItem(mid);
    const void* stocke = FXi->ContenuNumero(num);
    int32_t c = Comparer(stocke, AArticle, 0);
    if (c == 0) {
      const TypeModeIndexation m = Mode(stocke);
      c = m < AMode ? -1 : (m > AMode ? 1 : (num < ANumero ? -1 : (num > ANumero ? 1 : 0)));
      if (c == 0) return uint32_t(mid) + 1;
    }
    if (c > 0) hi = mid;
    else lo = mid + 1;
  }
  return 0;
}

void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, const void* AAncien, TypeModeIndexation AModeAncien) {
  switch (AModeAncien) {
    case TypeModeIndexation::modeNonIndexe: FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant; return;
    case TypeModeIndexation::modeNonUnique: {
      int32_t pos;
      if (FArticlesModifies->Chercher(ANumero, pos)) {
        FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
        FAncienRang = uint32_t(pos);
        return;
      }
      break;
    }
    case TypeModeIndexation::modeUnique: break;
  }
  FHintOpAncienArticle = TypeGestionAncienArticle::opPresentAvant;
  FAncienRang = RangExact(AAncien, AModeAncien, ANumero);
  if (FAncienRang == 0) {
    // Not where its record says: an order fault; the entry is found by number.
    const int32_t n = FArticlesTries->Count();
    for (int32_t i = 0; i < n && !FAncienRang; ++i)
      if (FArticlesTries->GetItem(i) == ANumero) FAncienRang = uint32_t(i) + 1;
    if (!FAncienRang) FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant;
  }
}

void TIndexComparaison_::Placer(uint32_t ARang, uint32_t ANumero) {
  FArticlesTries->Insert(int32_t(ARang) - 1, ANumero);
  ApresPlacement();
}

void TIndexComparaison_::ApresPlacement() const {
  if (OptionsLibrairies().XiCheckIndexes) const_cast<TIndexComparaison_*>(this)->VerifierIndex();
}

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AArticle) {
  FModeIndexation = Mode(AArticle);
  if (FModeIndexation != TypeModeIndexation::modeUnique) return true;
  if (!EstUniforme()) AppliquerModifies();
  FNouveauRang = RechercheRang(AArticle, ANumero, 0, TypeModeIndexation::modeUnique);
  return !FDoublonTrouve;
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique: Placer(FNouveauRang, ANumero); break;
    case TypeModeIndexation::modeNonUnique: FArticlesModifies->Add(ANumero); break;
    case TypeModeIndexation::modeNonIndexe: break;
  }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  FModeIndexation = Mode(ANouveau);
  const TypeModeIndexation ancien = Mode(AAncien);
  if (ancien == FModeIndexation &&
      (ancien == TypeModeIndexation::modeNonIndexe || Comparer(AAncien, ANouveau, 0) == 0))
    return true;
  const bool unique = FModeIndexation == TypeModeIndexation::modeUnique;
  if (unique && !EstUniforme()) AppliquerModifies();
  LocaliserAncien(ANumero, AAncien, ancien);
  if (unique) {
    FNouveauRang = RechercheRang(ANouveau, ANumero, 0, TypeModeIndexation::modeUnique);
    if (FDoublonTrouve) {
      FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
      return false;
    }
  }
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  using enum TypeGestionAncienArticle;
  switch (FHintOpAncienArticle) {
    case opNone: return;
    case opLazyAvant:
      if (FModeIndexation == TypeModeIndexation::modeNonUnique) return;
      FArticlesModifies->Remove(ANumero);
      break;
    case opPresentAvant:
      if (FModeIndexation == TypeModeIndexation::modeUnique) {
        const uint32_t vers = FAncienRang < FNouveauRang ? FNouveauRang - 1 : FNouveauRang;
        FArticlesTries->MoveItem(int32_t(FAncienRang) - 1, int32_t(vers) - 1);
        ApresPlacement();
        return;
      }
      FArticlesTries->Delete(int32_t(FAncienRang) - 1);
      break;
    case opAbsentAvant: break;
  }
  if (FModeIndexation == TypeModeIndexation::modeUnique) Placer(FNouveauRang, ANumero);
  else if (FModeIndexation == TypeModeIndexation::modeNonUnique) FArticlesModifies->Add(ANumero);
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AArticle) {
  LocaliserAncien(ANumero, AArticle, Mode(AArticle));
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
  if (FHintOpAncienArticle == TypeGestionAncienArticle::opLazyAvant) FArticlesModifies->Remove(ANumero);
  else if (FHintOpAncienArticle == TypeGestionAncienArticle::opPresentAvant)
    FArticlesTries->Delete(int32_t(FAncienRang) - 1);
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
}

TObject* TIndexComparaison_::HookInitTrans() {
  FArticlesTries->InitTrans();
  FArticlesModifies->InitTrans();
  return nullptr;
}

void TIndexComparaison_::HookRollback(TObject* ABackup) {
  FArticlesModifies->Rollback();
  FArticlesTries->Rollback();
}

void TIndexComparaison_::HookCommit(TObject* ABackup) {
  FArticlesTries->Commit();
  FArticlesModifies->Commit();
}

void TIndexComparaison_::Vider() {
  FArticlesTries->Clear();
  FArticlesModifies->Clear();
}

void TIndexComparaison_::AppliquerModifies() {
  const int32_t nb = FArticlesModifies->Count();
  if (nb == 0) return;
  std::vector<uint32_t> attente;
  attente.reserve(std::size_t(nb));
  for (int32_t i = 0; i < nb; ++i) {
    const uint32_t n = FArticlesModifies->GetItem(i);
    if (Mode(FXi->ContenuNumero(n)) != TypeModeIndexation::modeNonIndexe) attente.push_back(n);
  }
  FArticlesModifies->Clear();
  if (attente.size() <= 32) {
    // A few: one binary search and one insertion each.
    for (uint32_t n : attente) {
      const void* rec = FXi->ContenuNumero(n);
      FArticlesTries->Insert(int32_t(RechercheRang(rec, n, 0, Mode(rec))) - 1, n);
    }
  } else {
    // Many: sorted in the index order, each one's place in the placed list
    // found by a binary search, then the list rebuilt in one pass instead of
    // shifting it once per article.
    std::sort(attente.begin(), attente.end(), [this](uint32_t A, uint32_t B) {
      const void* a = FXi->ContenuNumero(A);
      const void* b = FXi->ContenuNumero(B);
      const int32_t c = Comparer(a, b, 0);
      if (c != 0) return c < 0;
      const TypeModeIndexation ma = Mode(a), mb = Mode(b);
      return ma != mb ? ma < mb : A < B;
    });
    const std::vector<uint32_t> places = FArticlesTries->Items();
    std::vector<uint32_t> fusion;
    fusion.reserve(places.size() + attente.size());
    std::size_t copie = 0;
    for (uint32_t n : attente) {
      const void* rec = FXi->ContenuNumero(n);
      const std::size_t pos = RechercheRang(rec, n, 0, Mode(rec)) - 1;
      fusion.insert(fusion.end(), places.begin() + std::ptrdiff_t(copie), places.begin() + std::ptrdiff_t(pos));
      copie = pos;
      fusion.push_back(n);
    }
    fusion.insert(fusion.end(), places.begin() + std::ptrdiff_t(copie), places.end());
    FArticlesTries->Assign(fusion);
  }
  ApresPlacement();
}

uint32_t TIndexComparaison_::Nombre() {
  AppliquerModifies();
  return uint32_t(FArticlesTries->Count());
}

uint32_t TIndexComparaison_::NumeroDuRang(uint32_t ARang) {
  AppliquerModifies();
  if (ARang == 0 || ARang > uint32_t(FArticlesTries->Count())) return 0;
  return FArticlesTries->GetItem(int32_t(ARang) - 1);
}

uint32_t TIndexComparaison_::RangDuNumero(uint32_t ANumero) {
  AppliquerModifies();
  const int32_t n = FArticlesTries->Count();
  if (DernierRangTrouve >= 1 && DernierRangTrouve <= uint32_t(n) &&
      FArticlesTries->GetItem(int32_t(DernierRangTrouve) - 1) == ANumero)
    return DernierRangTrouve;
  if (!FXi->Existe(ANumero)) return 0;
  const void* rec = FXi->ContenuNumero(ANumero);
  const uint32_t r = RangExact(rec, Mode(rec), ANumero);
  if (r) DernierRangTrouve = r;
  return r;
}

uint32_t TIndexComparaison_::RangArticle(const void* AArticle, uint32_t ANumero, int32_t ANiveau) {
  AppliquerModifies();
  return RechercheRang(AArticle, ANumero, ANiveau, TypeModeIndexation::modeNonIndexe);
}

std::vector<uint32_t> TIndexComparaison_::NumerosArticles() {
  AppliquerModifies();
  return FArticlesTries->Items();
}

void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero) {
  AppliquerModifies();
  const uint32_t n = uint32_t(FArticlesTries->Count());
  const uint32_t rang = ARang + 1;
  if (ARang >= 1 && ARang <= n && FArticlesTries->GetItem(int32_t(ARang) - 1) == ANumero) {
    ARang = rang;
    ANumero = rang <= n ? FArticlesTries->GetItem(int32_t(rang) - 1) : 0;
    return;
  }
  // The index changed under the cursor: go on after the cursor's article
  // when it now stands further on.
  const uint32_t ici = ANumero ? RangDuNumero(ANumero) : 0;
  if (ici && ici + 1 > ARang && ici + 1 <= n) {
    ARang = ici + 1;
    ANumero = FArticlesTries->GetItem(int32_t(ici));
  } else {
    ARang = rang;
    ANumero = 0;
  }
}

uint32_t TIndexComparaison_::PremierRangEgal(const void* AMasque, int32_t ANiveau) {
  const uint32_t r = RangArticle(AMasque, 0, ANiveau);
  if (r == 0 || r > uint32_t(FArticlesTries->Count())) return 0;
  return Comparer(FXi->ContenuNumero(FArticlesTries->GetItem(int32_t(r) - 1)), AMasque, ANiveau) == 0 ? r : 0;
}

uint32_t TIndexComparaison_::TrouverNumero_(const void* AMasque, int32_t ANiveau) {
  const uint32_t r = PremierRangEgal(AMasque, ANiveau);
  return r ? FArticlesTries->GetItem(int32_t(r) - 1) : 0;
}

std::vector<uint32_t> TIndexComparaison_::TrouverNumeros_(const void* AMasque, int32_t ANiveau) {
  std::vector<uint32_t> r;
  ParcourirEgaux_(AMasque, ANiveau, [&r](uint32_t n) {
    r.push_back(n);
    return false;
  });
  return r;
}

uint32_t TIndexComparaison_::NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau) {
  uint32_t c = 0;
  ParcourirEgaux_(AMasque, ANiveau, [&c](uint32_t) {
    ++c;
    return false;
  });
  return c;
}

void TIndexComparaison_::VerifierIndex() {
  const int32_t n = FArticlesTries->Count();
  for (int32_t i = 0; i + 1 < n; ++i) {
    const uint32_t na = FArticlesTries->GetItem(i), nb = FArticlesTries->GetItem(i + 1);
    const void* a = FXi->ContenuNumero(na);
    const void* b = FXi->ContenuNumero(nb);
    const int32_t c = Comparer(a, b, 0);
    if (c > 0) throw EExceptionVerificationIndex(QStringLiteral("Erreur de tri !"));
    if (c < 0) continue;
    const TypeModeIndexation ma = Mode(a), mb = Mode(b);
    if (ma > mb) throw EExceptionVerificationIndex(QStringLiteral("Erreur de tri (mode indexation) !"));
    if (ma == mb && ma == TypeModeIndexation::modeUnique)
      throw EExceptionVerificationIndex(QStringLiteral("Erreur de tri (doublon) !"));
    if (ma == mb && na > nb)
      throw EExceptionVerificationIndex(QStringLiteral("Erreur de tri (numéros articles sur tri non unique)"));
  }
}

// --- kinds of comparison index ---

TIndexComparaisonChamps_::TIndexComparaisonChamps_(TXi* ATable, uint32_t ANum, bool AUnique,
                                                   const QStringList& ANomsChamps, TProcModeIndex_ AProcMode)
    : TIndexComparaison_(ATable, ANum, AUnique, std::move(AProcMode)) {
  if (ANomsChamps.isEmpty()) return;
  TypeComparateurChamps comparateur;
  comparateur.Initialiser(std::span<const QString>(ANomsChamps.constData(), std::size_t(ANomsChamps.size())),
                          ATable->InfosChamps());
  DefinirChamps(comparateur);
}

TIndexComparaisonMethode_::TIndexComparaisonMethode_(TXi* ATable, uint32_t ANum, bool AUnique,
                                                     TMethodeComparaison_ AMethode)
    : TIndexComparaison_(ATable, ANum, AUnique) {
  DefinirMethode(std::move(AMethode));
}

// --- cursors ---

TypeXiSearch_ TypeXiSearch_::InitialiserParCle(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau) {
  TypeXiSearch_ s;
  s.FIndex = AIndex;
  s.FTableXi = AIndex->Table();
  s.FRang = AIndex->RangArticle(AMasque, 0, ANiveau);
  s.FNumero = AIndex->NumeroDuRang(s.FRang);
  s.FEtatRecherche = 0;
  return s;
}

TypeXiSearch_ TypeXiSearch_::InitialiserParIndex(TIndexXi* AIndex) {
  TypeXiSearch_ s;
  s.FIndex = AIndex;
  s.FTableXi = AIndex->Table();
  s.FRang = 1;
  s.FNumero = AIndex->NumeroDuRang(1);
  s.FEtatRecherche = 0;
  return s;
}

bool TypeXiSearch_::Suivant() {
  switch (FEtatRecherche) {
    case 0:
      if (!FNumero || !FTableXi->Existe(FNumero)) {
        FEtatRecherche = 2;
        return false;
      }
      FEtatRecherche = 1;
      return true;
    case 1:
      FIndex->Suivant(FRang, FNumero);
      if (!FNumero) {
        FEtatRecherche = 2;
        return false;
      }
      return true;
    default: return false;
  }
}

bool TypeXiSearch_::SuivantAvecContenu(void* AArticle) {
  if (!Suivant()) return false;
  FTableXi->GetContenuArticle_(FNumero, AArticle);
  return true;
}

bool ConditionToujoursVraie(void*) { return true; }

bool CompterArticle(void* AParametre) {
  ++*static_cast<int32_t*>(AParametre);
  return false;
}

}  // namespace kvo
