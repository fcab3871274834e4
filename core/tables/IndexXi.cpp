#include "core/tables/IndexXi.h"

#include <deque>
#include <mutex>

#include <algorithm>
#include <array>
#include <utility>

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

// Characters whose primary weights make a string's prefix.
constexpr int kCaracteresPrefixe = 12;

// Per Latin-1 character: its digit in a prefix, in the order of the primary
// weights (blank 1, digits 2..11, letters 12..37), bit 7 set for an accented
// letter; 0 for a character left to the collator.
constexpr std::array<uint8_t, 256> kChiffresPrefixe = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const uint8_t k = kClesPrimaires[std::size_t(c)];
    if (!k) continue;
    const uint8_t p = k & 0x7F;
    const uint8_t chiffre = p == ' ' ? 1 : (p <= '9' ? uint8_t(p - '0' + 2) : uint8_t(p - 'a' + 12));
    t[std::size_t(c)] = uint8_t(chiffre | (k & 0x80));
  }
  return t;
}();

int32_t ComparerParCollation(const void* A, const void* B, int32_t ACapacite) {
  const int taille = 2 + 2 * ACapacite;
  return ComparerTextesChainesCourtes(ChaineCourteEnChaineParTaille(A, taille), ChaineCourteEnChaineParTaille(B, taille));
}

}  // namespace

namespace {

// The comparison of two runs of UTF-16 units as the French collation
// ignoring case does: plain letters, digits and blanks, with or without Latin
// accents, are decided here; anything else through ACollation.
template <class F>
int32_t ComparerUnitesRapide(const char16_t* ca, int la, const char16_t* cb, int lb, F&& ACollation) {
  // The same characters are equal in any collation (an index search ends on
  // its own key, a sort meets the same name again and again).
  if (la == lb && std::memcmp(ca, cb, std::size_t(la) * 2) == 0) return 0;
  const int n = std::min(la, lb);
  bool accent = false;
  // The collation compares primary weights first: a difference between two
  // plain characters decides, provided the characters after them cannot
  // combine with them.
  for (int i = 0; i < n; ++i) {
    const uint8_t ka = ClePrimaire(ca[i]), kb = ClePrimaire(cb[i]);
    if (!ka || !kb) return ACollation();
    accent |= ((ka | kb) & 0x80) != 0;
    const uint8_t pa = ka & 0x7F, pb = kb & 0x7F;
    if (pa != pb) {
      if ((i + 1 < la && !ClePrimaire(ca[i + 1])) || (i + 1 < lb && !ClePrimaire(cb[i + 1]))) return ACollation();
      return pa < pb ? -1 : 1;
    }
  }
  if (la != lb) {
    const char16_t* reste = la > lb ? ca : cb;
    const int fin = std::max(la, lb);
    for (int i = n; i < fin; ++i)
      if (!ClePrimaire(reste[i])) return ACollation();
    return la < lb ? -1 : 1;
  }
  // Equal at the primary level: accents decide at the secondary one.
  return accent ? ACollation() : 0;
}

// The prefix of a run of UTF-16 units (see PrefixeChaineCourte).
uint32_t PrefixeUnites(const char16_t* c, int l, uint64_t& ACle) {
  ACle = 0;
  // The digits of the primary weights (0: the string ended) make a number in
  // base 39: 12 of them fit in 64 bits.
  uint8_t accent = 0;
  uint8_t chiffres[kCaracteresPrefixe] = {};
  for (int i = 0; i < l; ++i) {
    const uint8_t k = c[i] < 256 ? kChiffresPrefixe[c[i]] : 0;
    if (!k) return 0;  // left to the collator: the prefix decides nothing
    accent |= k;
    if (i < kCaracteresPrefixe) chiffres[i] = k & 0x7F;
  }
  accent &= 0x80;
  // Three runs of four digits, computed side by side.
  auto quatre = [&chiffres](int i) {
    return ((uint64_t(chiffres[i]) * 39 + chiffres[i + 1]) * 39 + chiffres[i + 2]) * 39 + chiffres[i + 3];
  };
  constexpr uint64_t k39Puissance4 = 39 * 39 * 39 * 39;
  static_assert(kCaracteresPrefixe == 12);
  ACle = (quatre(0) * k39Puissance4 + quatre(4)) * k39Puissance4 + quatre(8);
  // Where the fast path would decide, the first differing weight decides, and
  // an ended string (weight 0) comes first: the prefixes order alike.
  return kPrefixeValide | (!accent && l <= kCaracteresPrefixe ? kPrefixeExact : 0);
}

const char16_t* Unites(const QString& A) { return reinterpret_cast<const char16_t*>(A.constData()); }

}  // namespace

int32_t ComparerChainesCourtesRapide(const void* A, const void* B, int32_t ACapacite) {
  // A wide short string: a 16-bit length, then the UTF-16 units.
  uint16_t la, lb;
  std::memcpy(&la, A, 2);
  std::memcpy(&lb, B, 2);
  if (la > ACapacite || lb > ACapacite) return ComparerParCollation(A, B, ACapacite);
  return ComparerUnitesRapide(reinterpret_cast<const char16_t*>(static_cast<const char*>(A) + 2), la,
                              reinterpret_cast<const char16_t*>(static_cast<const char*>(B) + 2), lb,
                              [&] { return ComparerParCollation(A, B, ACapacite); });
}

uint32_t PrefixeChaineCourte(const void* A, int32_t ACapacite, uint64_t& ACle) {
  uint16_t l;
  std::memcpy(&l, A, 2);
  if (l > ACapacite) return ACle = 0, 0;
  return PrefixeUnites(reinterpret_cast<const char16_t*>(static_cast<const char*>(A) + 2), l, ACle);
}

int32_t ComparerTextesRapide(const void* A, const void* B) {
  const QString& a = *static_cast<const QString*>(A);
  const QString& b = *static_cast<const QString*>(B);
  return ComparerUnitesRapide(Unites(a), int(a.size()), Unites(b), int(b.size()),
                              [&] { return TBaseComparer::ComparerTexte(A, B); });
}

uint32_t PrefixeTexte(const void* A, uint64_t& ACle) {
  const QString& a = *static_cast<const QString*>(A);
  return PrefixeUnites(Unites(a), int(a.size()), ACle);
}

// --- TIndexComparaison_ ---

TIndexComparaison_::TIndexComparaison_(TXi* ATable, uint32_t ANum, bool AUnique, TProcModeIndex_ AProcMode)
    : TIndexXi(ATable),
      FNum(ANum),
      FArticlesTries(Create<TListeIndexXi>()),
      FProcModeIndexation_(std::move(AProcMode)),
      FUnique(AUnique),
      FArticlesModifies(Create<TEnsembleAttenteXi>()) {}

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::AfterConstruction() {
  inherited::AfterConstruction();
  // Articles already there (an index added to a filled table) are taken in.
  if (FNumerosParCle) {
    for (uint32_t n : *FXi) {
      if (FNumerosParCle->Ajouter(CleDirecte(FXi->ContenuNumero(n)), n)) continue;
      // A key there twice already: the writes are placed at once and the
      // lookups search, as in other indexes.
      FNumerosParCle.reset();
      FArticlesTries->ActiverAccesDirect();
      break;
    }
  }
  for (uint32_t n : *FXi) {
    const void* rec = FXi->ContenuNumero(n);
    switch (Mode(rec)) {
      case TypeModeIndexation::modeUnique:
        if (FNumerosParCle) FArticlesModifies->Add(n);
        else Placer(RechercheRang(rec, n, 0, TypeModeIndexation::modeUnique), EntreeArticle(n, rec));
        break;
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
    // The built-in integer comparers are done inline, in the same order.
    using enum TypeGenreChampCle;
    if (cle.FCapaciteChaineCourte) cle.FGenre = gcChaineCourte;
    else if (c.FComparateur == &TBaseComparer::ComparerTexte) cle.FGenre = gcTexte;
    else if (c.FComparateur == &TBaseComparer::ComparerByte || c.FComparateur == &TBaseComparer::ComparerAnsiChar ||
             c.FComparateur == &TBaseComparer::ComparerBoolean)
      cle.FGenre = gcNonSigne8;
    else if (c.FComparateur == &TBaseComparer::ComparerWord || c.FComparateur == &TBaseComparer::ComparerChar)
      cle.FGenre = gcNonSigne16;
    else if (c.FComparateur == &TBaseComparer::ComparerCardinal) cle.FGenre = gcNonSigne32;
    else if (c.FComparateur == &TBaseComparer::ComparerShortInt) cle.FGenre = gcSigne8;
    else if (c.FComparateur == &TBaseComparer::ComparerSmallInt) cle.FGenre = gcSigne16;
    else if (c.FComparateur == &TBaseComparer::ComparerInteger || c.FComparateur == &TBaseComparer::ComparerLongInt)
      cle.FGenre = gcSigne32;
    FCles.push_back(cle);
  }
  FGenrePrefixe = FCles.empty() ? TypeGenreChampCle::gcAutre : FCles[0].FGenre;
  // Leading integer fields that fit in 64 bits together make the prefix, so
  // that equal first fields (a reference left at 0 by many articles) do not
  // send every comparison to the records.
  FChampsPrefixe = 1;
  FMasquesPrefixe.clear();
  int32_t bits = 0, champs = 0;
  for (TypeChampCle& c : FCles) {
    using enum TypeGenreChampCle;
    const int32_t b = c.FGenre == gcNonSigne8 || c.FGenre == gcSigne8     ? 8
                      : c.FGenre == gcNonSigne16 || c.FGenre == gcSigne16 ? 16
                      : c.FGenre == gcNonSigne32 || c.FGenre == gcSigne32 ? 32
                                                                          : 0;
    if (!b || bits + b > 64) break;
    c.FBits = b;
    bits += b;
    ++champs;
  }
  if (champs > 1) {
    FChampsPrefixe = champs;
    FMasquesPrefixe.assign(std::size_t(champs), 0);
    int32_t haut = 0;
    for (int32_t i = 1; i < champs; ++i) {
      haut += FCles[std::size_t(i - 1)].FBits;
      FMasquesPrefixe[std::size_t(i)] = ~uint64_t(0) << (64 - haut);
    }
  }
  // A unique key of one integer field: its prefix is the whole key, so the
  // index keeps a map from key to number, for the lookups and for the
  // writes, which then need not be placed at once.
  if (EstUniformementUnique() && FCles.size() == 1 && FGenrePrefixe != TypeGenreChampCle::gcAutre &&
      FGenrePrefixe != TypeGenreChampCle::gcChaineCourte && FGenrePrefixe != TypeGenreChampCle::gcTexte)
    FNumerosParCle.reset(Create<TNumerosParCleXi>());
}

TEntreeIndexXi TIndexComparaison_::EntreeArticle(uint32_t ANumero, const void* AArticle) const {
  TEntreeIndexXi e{0, ANumero, 0};
  if (FGenrePrefixe == TypeGenreChampCle::gcAutre || FMethode) return e;
  using enum TypeGenreChampCle;
  if (FChampsPrefixe > 1) {
    // Each field's value in its own order (signed ones with the sign bit
    // flipped, descending ones complemented) after those before it.
    uint64_t cle = 0;
    int32_t bits = 0;
    for (int32_t i = 0; i < FChampsPrefixe; ++i) {
      const TypeChampCle& c = FCles[std::size_t(i)];
      const char* p = static_cast<const char*>(AArticle) + c.FOffset;
      uint64_t v = 0;
      switch (c.FGenre) {
        case gcNonSigne8:
        case gcSigne8: v = uint8_t(*p); break;
        case gcNonSigne16:
        case gcSigne16: {
          uint16_t x;
          std::memcpy(&x, p, 2);
          v = x;
          break;
        }
        default: {
          uint32_t x;
          std::memcpy(&x, p, 4);
          v = x;
        }
      }
      const uint64_t masque = (uint64_t(1) << c.FBits) - 1;  // fields of 32 bits at most
      if (c.FGenre == gcSigne8 || c.FGenre == gcSigne16 || c.FGenre == gcSigne32) v ^= uint64_t(1) << (c.FBits - 1);
      if (c.FInverse) v = ~v & masque;
      cle = bits ? (cle << c.FBits) | v : v;
      bits += c.FBits;
    }
    e.FCle = bits < 64 ? cle << (64 - bits) : cle;
    e.FDrapeaux = kPrefixeValide | kPrefixeExact;
    return e;
  }
  const TypeChampCle& c = FCles[0];
  const char* p = static_cast<const char*>(AArticle) + c.FOffset;
  auto lire = [p]<class V>(V) {
    V v;
    std::memcpy(&v, p, sizeof(V));
    return v;
  };
  // Signed values are shifted so that the unsigned order of the prefixes is theirs.
  constexpr uint64_t kSigne = uint64_t(1) << 63;
  switch (FGenrePrefixe) {
    case gcNonSigne8: e.FCle = lire(uint8_t{}); break;
    case gcNonSigne16: e.FCle = lire(uint16_t{}); break;
    case gcNonSigne32: e.FCle = lire(uint32_t{}); break;
    case gcSigne8: e.FCle = uint64_t(int64_t(lire(int8_t{}))) ^ kSigne; break;
    case gcSigne16: e.FCle = uint64_t(int64_t(lire(int16_t{}))) ^ kSigne; break;
    case gcSigne32: e.FCle = uint64_t(int64_t(lire(int32_t{}))) ^ kSigne; break;
    case gcChaineCourte: e.FDrapeaux = PrefixeChaineCourte(p, c.FCapaciteChaineCourte, e.FCle); break;
    case gcTexte: e.FDrapeaux = PrefixeTexte(p, e.FCle); break;
    case gcAutre: return e;
  }
  if (FGenrePrefixe != gcChaineCourte && FGenrePrefixe != gcTexte) e.FDrapeaux = kPrefixeValide | kPrefixeExact;
  if (c.FInverse) e.FCle = ~e.FCle;
  return e;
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
  const TEntreeIndexXi cible = EntreeArticle(ANumero, AArticle);
  FEntreeRecherchee = cible;
  auto gauche = [&](const TEntreeIndexXi& E) {
    const int32_t c = ComparerEntree(E, cible, AArticle, ANiveau);
    if (c != 0) return c > 0;
    const TypeModeIndexation m = ModeEntree(E);
    return m > AMode || (m == AMode && E.FNumero >= ANumero);
  };
  // A unique write past the last entry (keys made in order) needs no search.
  const int32_t p = AMode == TypeModeIndexation::modeUnique && FArticlesTries->Count() &&
                            !gauche(FArticlesTries->Derniere())
                        ? FArticlesTries->Count()
                        : FArticlesTries->Partition(gauche);
  if (AMode == TypeModeIndexation::modeUnique && ANiveau <= 0) {
    // Any other entry of equal key is a duplicate: the run of equal keys
    // around the place is checked, the article's own entry aside.
    const int32_t n = FArticlesTries->Count();
    auto egal = [&](int32_t APos) {
      return ComparerEntree(FArticlesTries->Entree(APos), cible, AArticle, 0) == 0;
    };
    int32_t g = p - 1, d = p;
    if (g >= 0 && FArticlesTries->GetItem(g) == ANumero) --g;
    if (d < n && FArticlesTries->GetItem(d) == ANumero) ++d;
    FDoublonTrouve = (g >= 0 && egal(g)) || (d < n && egal(d));
  }
  return uint32_t(p) + 1;
}

uint32_t TIndexComparaison_::RangExact(const void* AArticle, TypeModeIndexation AMode, uint32_t ANumero) {
  if (AMode == TypeModeIndexation::modeNonIndexe) return 0;
  const TEntreeIndexXi cible = EntreeArticle(ANumero, AArticle);
  const int32_t p = FArticlesTries->Partition([&](const TEntreeIndexXi& E) {
    const int32_t c = ComparerEntree(E, cible, AArticle, 0);
    if (c != 0) return c > 0;
    const TypeModeIndexation m = ModeEntree(E);
    return m > AMode || (m == AMode && E.FNumero >= ANumero);
  });
  return p < FArticlesTries->Count() && FArticlesTries->GetItem(p) == ANumero ? uint32_t(p) + 1 : 0;
}

void TIndexComparaison_::LocaliserAncien(uint32_t ANumero, const void* AAncien, TypeModeIndexation AModeAncien) {
  switch (AModeAncien) {
    case TypeModeIndexation::modeNonIndexe: FHintOpAncienArticle = TypeGestionAncienArticle::opAbsentAvant; return;
    case TypeModeIndexation::modeNonUnique:
    case TypeModeIndexation::modeUnique:
      // Waiting to be placed (unique articles only with FNumerosParCle).
      if (FArticlesModifies->Contains(ANumero)) {
        FHintOpAncienArticle = TypeGestionAncienArticle::opLazyAvant;
        return;
      }
      break;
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

void TIndexComparaison_::Placer(uint32_t ARang, const TEntreeIndexXi& AEntree) {
  ++FGeneration;
  FArticlesTries->Insert(int32_t(ARang) - 1, AEntree);
  ApresPlacement();
}

void TIndexComparaison_::ApresPlacement() const {
  if (OptionsLibrairies().XiCheckIndexes) const_cast<TIndexComparaison_*>(this)->VerifierIndex();
}

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AArticle) {
  FModeIndexation = Mode(AArticle);
  if (FModeIndexation != TypeModeIndexation::modeUnique) return true;
  if (FNumerosParCle) {
    FCleNouvelle = CleDirecte(AArticle);
    FDoublonTrouve = FNumerosParCle->Chercher(FCleNouvelle) != 0;
    return !FDoublonTrouve;
  }
  if (!EstUniforme()) AppliquerModifies();
  FNouveauRang = RechercheRang(AArticle, ANumero, 0, TypeModeIndexation::modeUnique);
  FNouvelleEntree = FEntreeRecherchee;
  return !FDoublonTrouve;
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  ++FGeneration;
  switch (FModeIndexation) {
    case TypeModeIndexation::modeUnique:
      if (!FNumerosParCle) {
        Placer(FNouveauRang, FNouvelleEntree);
        break;
      }
      FNumerosParCle->Ajouter(FCleNouvelle, ANumero);
      FArticlesModifies->Add(ANumero);
      break;
    case TypeModeIndexation::modeNonUnique: FArticlesModifies->Add(ANumero); break;
    case TypeModeIndexation::modeNonIndexe: break;
  }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  FNouveauPrefixe = false;
  FModeIndexation = Mode(ANouveau);
  const TypeModeIndexation ancien = Mode(AAncien);
  if (ancien == FModeIndexation &&
      (ancien == TypeModeIndexation::modeNonIndexe || Comparer(AAncien, ANouveau, 0) == 0)) {
    // The key stays; a placed entry takes the new record's prefix should it differ.
    if (ancien != TypeModeIndexation::modeNonIndexe) {
      const TEntreeIndexXi a = EntreeArticle(ANumero, AAncien), n = EntreeArticle(ANumero, ANouveau);
      if ((a.FCle != n.FCle || a.FDrapeaux != n.FDrapeaux) && !FArticlesModifies->Contains(ANumero)) {
        FAncienRang = RangExact(AAncien, ancien, ANumero);
        FNouveauPrefixe = FAncienRang != 0;
        FNouvelleEntree = n;
      }
    }
    return true;
  }
  const bool unique = FModeIndexation == TypeModeIndexation::modeUnique;
  if (FNumerosParCle) {
    // The key changes: refused when another article has the new one.
    FCleAncienne = CleDirecte(AAncien);
    FCleNouvelle = CleDirecte(ANouveau);
    FDoublonTrouve = FNumerosParCle->Chercher(FCleNouvelle) != 0;
    if (FDoublonTrouve) return false;
    LocaliserAncien(ANumero, AAncien, ancien);
    return true;
  }
  if (unique && !EstUniforme()) AppliquerModifies();
  LocaliserAncien(ANumero, AAncien, ancien);
  if (unique) {
    FNouveauRang = RechercheRang(ANouveau, ANumero, 0, TypeModeIndexation::modeUnique);
    FNouvelleEntree = FEntreeRecherchee;
    if (FDoublonTrouve) {
      FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
      return false;
    }
  }
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  ++FGeneration;
  using enum TypeGestionAncienArticle;
  if (FNouveauPrefixe) {
    FNouveauPrefixe = false;
    FArticlesTries->SetEntree(int32_t(FAncienRang) - 1, FNouvelleEntree);
    return;
  }
  if (FNumerosParCle && FHintOpAncienArticle != TypeGestionAncienArticle::opNone) {
    // The article waits to be placed under its new key.
    FNumerosParCle->Enlever(FCleAncienne);
    FNumerosParCle->Ajouter(FCleNouvelle, ANumero);
    if (FHintOpAncienArticle == TypeGestionAncienArticle::opPresentAvant)
      FArticlesTries->Delete(int32_t(FAncienRang) - 1);
    FArticlesModifies->Add(ANumero);
    return;
  }
  switch (FHintOpAncienArticle) {
    case opNone: return;
    case opLazyAvant:
      if (FModeIndexation == TypeModeIndexation::modeNonUnique) return;
      FArticlesModifies->Remove(ANumero);
      break;
    case opPresentAvant:
      if (FModeIndexation == TypeModeIndexation::modeUnique) {
        // The entry moves, with the new record's prefix.
        const uint32_t vers = FAncienRang < FNouveauRang ? FNouveauRang - 1 : FNouveauRang;
        FArticlesTries->Delete(int32_t(FAncienRang) - 1);
        FArticlesTries->Insert(int32_t(vers) - 1, FNouvelleEntree);
        ApresPlacement();
        return;
      }
      FArticlesTries->Delete(int32_t(FAncienRang) - 1);
      break;
    case opAbsentAvant: break;
  }
  if (FModeIndexation == TypeModeIndexation::modeUnique) Placer(FNouveauRang, FNouvelleEntree);
  else if (FModeIndexation == TypeModeIndexation::modeNonUnique) FArticlesModifies->Add(ANumero);
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AArticle) {
  LocaliserAncien(ANumero, AArticle, Mode(AArticle));
  if (FNumerosParCle) FCleAncienne = CleDirecte(AArticle);
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
  ++FGeneration;
  if (FHintOpAncienArticle == TypeGestionAncienArticle::opLazyAvant) FArticlesModifies->Remove(ANumero);
  else if (FHintOpAncienArticle == TypeGestionAncienArticle::opPresentAvant)
    FArticlesTries->Delete(int32_t(FAncienRang) - 1);
  if (FNumerosParCle) FNumerosParCle->Enlever(FCleAncienne);
  FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
}

TObject* TIndexComparaison_::HookInitTrans() {
  FArticlesTries->InitTrans();
  FArticlesModifies->InitTrans();
  if (FNumerosParCle) FNumerosParCle->InitTrans();
  return nullptr;
}

void TIndexComparaison_::HookRollback(TObject* ABackup) {
  ++FGeneration;
  FArticlesModifies->Rollback();
  FArticlesTries->Rollback();
  if (FNumerosParCle) FNumerosParCle->Rollback();
}

void TIndexComparaison_::HookCommit(TObject* ABackup) {
  ++FGeneration;
  FArticlesTries->Commit();
  FArticlesModifies->Commit();
  if (FNumerosParCle) FNumerosParCle->Commit();
}

void TIndexComparaison_::Vider() {
  ++FGeneration;
  FArticlesTries->Clear();
  FArticlesModifies->Clear();
  if (FNumerosParCle) FNumerosParCle->Clear();
}

void TIndexComparaison_::PlacerModifies() {
  ++FGeneration;
  const std::vector<uint32_t> numeros = FArticlesModifies->Numeros();
  // Each waiting article with its entry and mode, read once, in 16 bytes
  // (the sort moves them whole).
  struct TAttente {
    uint64_t FCle;
    uint32_t FNumero;
    uint16_t FDrapeaux;
    TypeModeIndexation FMode;
    TEntreeIndexXi Entree() const { return {FCle, FNumero, FDrapeaux}; }
  };
  static_assert(sizeof(TAttente) == 16);
  std::vector<TAttente> attente;
  attente.reserve(numeros.size());
  for (const uint32_t n : numeros) {
    const void* rec = FXi->ContenuNumero(n);
    const TypeModeIndexation m = Mode(rec);
    if (m == TypeModeIndexation::modeNonIndexe) continue;
    const TEntreeIndexXi e = EntreeArticle(n, rec);
    attente.push_back({e.FCle, e.FNumero, uint16_t(e.FDrapeaux), m});
  }
  FArticlesModifies->Clear();
  const int32_t places = FArticlesTries->Count();
  if (attente.size() <= 32 || int64_t(attente.size()) * 16 < places) {
    // A few: one search and one insertion each.
    for (const TAttente& a : attente) {
      const uint32_t n = a.FNumero;
      FArticlesTries->Insert(int32_t(RechercheRang(FXi->ContenuNumero(n), n, 0, a.FMode)) - 1, a.Entree());
    }
  } else {
    // Many: sorted in the index order, then merged with the placed list in
    // one pass and the list rebuilt.
    auto cle = [this](const TEntreeIndexXi& A, const TEntreeIndexXi& B) {
      const uint32_t d = A.FDrapeaux & B.FDrapeaux;
      if (d & kPrefixeValide) {
        if (A.FCle != B.FCle) return A.FCle < B.FCle ? -1 : 1;
        if ((d & kPrefixeExact) && int32_t(FCles.size()) <= FChampsPrefixe) return 0;
      }
      return Comparer(FXi->ContenuNumero(A.FNumero), FXi->ContenuNumero(B.FNumero), 0);
    };
    auto ordre = [&cle](const TAttente& A, const TAttente& B) {
      const int32_t c = cle(A.Entree(), B.Entree());
      if (c != 0) return c < 0;
      return A.FMode != B.FMode ? A.FMode < B.FMode : A.FNumero < B.FNumero;
    };
    const bool prefixesValides = std::all_of(attente.begin(), attente.end(), [](const TAttente& A) {
      return (A.FDrapeaux & kPrefixeValide) != 0;
    });
    // Strictly ascending valid prefixes (keys created in order) are in order already.
    const bool enOrdre = prefixesValides && std::adjacent_find(attente.begin(), attente.end(),
                                                               [](const TAttente& A, const TAttente& B) {
                                                                 return A.FCle >= B.FCle;
                                                               }) == attente.end();
    if (!prefixesValides) {
      std::sort(attente.begin(), attente.end(), ordre);
    } else if (!enOrdre) {
      // Valid prefixes that differ decide: the articles, waiting in number
      // order, are sorted on their prefixes by a stable radix sort (11 bits
      // a pass, none where all agree); then each run of equal prefixes is
      // finished on the rest of the order when it needs it.
      constexpr int kBits = 11, kPasses = (64 + kBits - 1) / kBits;
      constexpr uint64_t kMasque = (uint64_t(1) << kBits) - 1;
      std::vector<std::array<uint32_t, std::size_t(1) << kBits>> comptes(kPasses);
      for (const TAttente& a : attente)
        for (int o = 0; o < kPasses; ++o) ++comptes[std::size_t(o)][(a.FCle >> (kBits * o)) & kMasque];
      std::vector<TAttente> tampon(attente.size());
      for (int o = 0; o < kPasses; ++o) {
        auto& c = comptes[std::size_t(o)];
        if (std::find(c.begin(), c.end(), uint32_t(attente.size())) != c.end()) continue;  // one value
        uint32_t total = 0;
        for (uint32_t& v : c) total += std::exchange(v, total);
        for (const TAttente& a : attente) tampon[c[(a.FCle >> (kBits * o)) & kMasque]++] = a;
        attente.swap(tampon);
      }
      const bool uniforme = EstUniforme() && int32_t(FCles.size()) <= FChampsPrefixe;
      for (std::size_t i = 0; i < attente.size();) {
        std::size_t j = i + 1;
        bool exacts = (attente[i].FDrapeaux & kPrefixeExact) != 0;
        for (; j < attente.size() && attente[j].FCle == attente[i].FCle; ++j)
          exacts &= (attente[j].FDrapeaux & kPrefixeExact) != 0;
        // Equal whole keys in one mode stay in number order.
        if (j - i > 1 && !(exacts && uniforme))
          std::sort(attente.begin() + std::ptrdiff_t(i), attente.begin() + std::ptrdiff_t(j), ordre);
        i = j;
      }
    }
    const std::vector<TEntreeIndexXi> placees = FArticlesTries->Entrees();
    std::vector<TEntreeIndexXi> fusion;
    fusion.reserve(placees.size() + attente.size());
    std::size_t i = 0;
    for (const TAttente& a : attente) {
      const TEntreeIndexXi e = a.Entree();
      for (; i < placees.size(); ++i) {
        const TEntreeIndexXi& p = placees[i];
        const int32_t c = cle(p, e);
        if (c > 0) break;
        if (c == 0) {
          const TypeModeIndexation m = ModeEntree(p);
          if (m > a.FMode || (m == a.FMode && p.FNumero > a.FNumero)) break;
        }
        fusion.push_back(p);
      }
      fusion.push_back(e);
    }
    fusion.insert(fusion.end(), placees.begin() + std::ptrdiff_t(i), placees.end());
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

bool TIndexComparaison_::FenetreEntrees(uint32_t ARang, const TListeIndexXi*& AListe, const TEntreeIndexXi*& AEntrees,
                                        uint32_t& ADebut, uint32_t& AFin) {
  int32_t debut, fin;
  if (FArticlesModifies->Count() || ARang == 0 || ARang > uint32_t(FArticlesTries->Count())) return false;
  AEntrees = FArticlesTries->Bloc(int32_t(ARang) - 1, debut, fin);
  AListe = FArticlesTries.get();
  ADebut = uint32_t(debut) + 1;
  AFin = uint32_t(fin);
  return true;
}

void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero) {
  AppliquerModifies();
  const uint32_t n = uint32_t(FArticlesTries->Count());
  const uint32_t rang = ARang + 1;
  if (ARang >= 1 && ARang <= n && FArticlesTries->GetItem(int32_t(ARang) - 1) == ANumero) {
    ARang = rang;
    ANumero = rang <= n ? FArticlesTries->GetItem(int32_t(rang) - 1) : 0;
    // The articles of a walk lie anywhere: their slots and records are
    // fetched a few steps ahead.
    FXi->Precharger(FArticlesTries->NumeroProche(int32_t(rang) + 24), false);
    FXi->Precharger(FArticlesTries->NumeroProche(int32_t(rang) + 12), true);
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
  AppliquerModifies();
  const uint32_t r = RechercheRang(AMasque, 0, ANiveau, TypeModeIndexation::modeNonIndexe);
  if (r > uint32_t(FArticlesTries->Count())) return 0;
  return ComparerEntree(FArticlesTries->Entree(int32_t(r) - 1), FEntreeRecherchee, AMasque, ANiveau) == 0 ? r : 0;
}

uint32_t TIndexComparaison_::TrouverNumero_(const void* AMasque, int32_t ANiveau) {
  if (FNumerosParCle) return FNumerosParCle->Chercher(CleDirecte(AMasque));
  uint32_t n;
  // The mask's prefix is made here only for the map, the search making its own.
  if (FArticlesTries->AccesDirectVoulu() && FArticlesTries->ChercherParCle(EntreeArticle(0, AMasque).FCle, n))
    return n;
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

bool TypeXiSearch_::SuivantParIndex() {
  switch (FEtatRecherche) {
    case 0:
      if (!FNumero || !FTableXi->Existe(FNumero)) {
        FEtatRecherche = 2;
        return false;
      }
      FEtatRecherche = 1;
      break;
    case 1:
      FIndex->Suivant(FRang, FNumero);
      if (!FNumero) {
        FEtatRecherche = 2;
        return false;
      }
      break;
    default: return false;
  }
  if (FIndex->FenetreEntrees(FRang, FListe, FEntrees, FDebutFenetre, FFinFenetre)) FGeneration = FIndex->Generation();
  else FEntrees = nullptr;
  return true;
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
