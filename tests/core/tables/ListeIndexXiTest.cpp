#include "core/tables/ListeIndexXi.h"

#include <QHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <random>
#include <vector>

#include "core/rtl/Strings.h"
#include "core/tables/IndexXi.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The block list against a plain vector: insertions, deletions and
// replacements at random places (blocks split and empty), rebuilds, nested
// levels committed or rolled back, positions and partitions.
TEST(ListeIndexXiTest, AgreesWithAPlainVector) {
  std::mt19937 alea(11);
  Owned<TListeIndexXi> l(Create<TListeIndexXi>());
  std::vector<TEntreeIndexXi> ref;
  std::vector<std::vector<TEntreeIndexXi>> niveaux;
  uint32_t prochain = 1;
  auto verifier = [&](int AEtape) {
    ASSERT_EQ(l->Count(), int32_t(ref.size())) << AEtape;
    ASSERT_TRUE(l->Entrees() == ref) << AEtape;
    for (int k = 0; k < 20 && !ref.empty(); ++k) {
      const int32_t p = int32_t(alea() % ref.size());
      ASSERT_EQ(l->GetItem(p), ref[std::size_t(p)].FNumero) << AEtape;
    }
    // The list is kept sorted on FCle: a partition is a lower bound.
    const uint64_t cle = alea() % 5000;
    const auto attendu = std::lower_bound(ref.begin(), ref.end(), cle,
                                          [](const TEntreeIndexXi& E, uint64_t C) { return E.FCle < C; });
    ASSERT_EQ(l->Partition([cle](const TEntreeIndexXi& E) { return E.FCle >= cle; }), attendu - ref.begin()) << AEtape;
  };
  for (int etape = 0; etape < 12000; ++etape) {
    const uint32_t op = alea() % 100;
    if (op < 55 || ref.size() < 10) {
      const TEntreeIndexXi e{alea() % 5000, prochain++, uint32_t(alea() % 4)};
      const auto p = std::upper_bound(ref.begin(), ref.end(), e,
                                      [](const TEntreeIndexXi& A, const TEntreeIndexXi& B) { return A.FCle < B.FCle; });
      l->Insert(int32_t(p - ref.begin()), e);
      ref.insert(p, e);
    } else if (op < 80) {
      // runs of deletions empty whole blocks
      const std::size_t p = alea() % ref.size();
      const std::size_t n = std::min<std::size_t>(ref.size() - p, alea() % 8 == 0 ? 600 : 1);
      for (std::size_t k = 0; k < n; ++k) {
        ASSERT_TRUE(l->Delete(int32_t(p)) == ref[p]);
        ref.erase(ref.begin() + std::ptrdiff_t(p));
      }
    } else if (op < 85) {
      const std::size_t p = alea() % ref.size();
      ref[p].FNumero = prochain++;
      l->SetEntree(int32_t(p), ref[p]);
    } else if (op < 87) {
      if (alea() % 4 == 0) ref.clear();
      else ref.resize(ref.size() / 2);
      l->Assign(ref);
    } else if (op < 93) {
      l->InitTrans();
      niveaux.push_back(ref);
    } else if (op < 97 && !niveaux.empty()) {
      l->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      l->Rollback();
      ref = niveaux.back();
      niveaux.pop_back();
    }
    verifier(etape);
    if (HasFatalFailure()) return;
  }
  while (!niveaux.empty()) {
    l->Rollback();
    ref = niveaux.back();
    niveaux.pop_back();
    verifier(-1);
  }
  EXPECT_EQ(l->Journal(), nullptr);
  EXPECT_THROW(l->Commit(), EListError);
  EXPECT_THROW(l->Entree(l->Count()), ERangeError);
}

// The prefix map of a list of unique keys against the list itself, through
// insertions, deletions, replacements, rebuilds and nested levels, the map
// made at the first lookup and rebuilt after each level dropped it; a
// duplicate key stops the map until the list is rebuilt without one or a
// level rolled back.
TEST(ListeIndexXiTest, PrefixMapFollowsTheList) {
  std::mt19937 alea(5);
  Owned<TListeIndexXi> l(Create<TListeIndexXi>());
  l->ActiverAccesDirect();
  std::vector<TEntreeIndexXi> ref;
  std::vector<std::vector<TEntreeIndexXi>> niveaux;
  uint32_t prochain = 1;
  int avecAcces = 0;
  auto place = [&](uint64_t ACle) {
    return std::lower_bound(ref.begin(), ref.end(), ACle, [](const TEntreeIndexXi& E, uint64_t C) { return E.FCle < C; });
  };
  auto sansDoublon = [&] {
    return std::adjacent_find(ref.begin(), ref.end(), [](const TEntreeIndexXi& A, const TEntreeIndexXi& B) {
             return A.FCle == B.FCle;
           }) == ref.end();
  };
  // The high bits alike, as the prefixes of signed integers have them.
  auto cleAuHasard = [&] { return uint64_t(1) << 63 | alea() % 20000; };
  for (int etape = 0; etape < 20000; ++etape) {
    const uint32_t op = alea() % 100;
    if (op < 50 || ref.size() < 10) {
      uint64_t cle = cleAuHasard();
      if (alea() % 500 == 0 && !ref.empty()) cle = ref[alea() % ref.size()].FCle;  // a duplicate
      const TEntreeIndexXi e{cle, prochain++, kPrefixeValide | kPrefixeExact};
      const auto p = std::upper_bound(ref.begin(), ref.end(), e, [](const TEntreeIndexXi& A, const TEntreeIndexXi& B) {
        return A.FCle < B.FCle;
      });
      l->Insert(int32_t(p - ref.begin()), e);
      ref.insert(p, e);
    } else if (op < 75) {
      const std::size_t p = alea() % ref.size();
      l->Delete(int32_t(p));
      ref.erase(ref.begin() + std::ptrdiff_t(p));
    } else if (op < 82) {
      const std::size_t p = alea() % ref.size();
      ref[p].FNumero = prochain++;
      l->SetEntree(int32_t(p), ref[p]);
    } else if (op < 83) {
      // a rebuild without duplicates brings the map back
      ref.erase(std::unique(ref.begin(), ref.end(), [](const TEntreeIndexXi& A, const TEntreeIndexXi& B) {
                  return A.FCle == B.FCle;
                }), ref.end());
      if (alea() % 3 == 0) ref.resize(ref.size() / 2);
      l->Assign(ref);
      uint32_t n;
      ASSERT_EQ(l->ChercherParCle(0, n), sansDoublon()) << etape;
    } else if (op < 90) {
      l->InitTrans();
      niveaux.push_back(ref);
    } else if (op < 95 && !niveaux.empty()) {
      l->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      l->Rollback();
      ref = niveaux.back();
      niveaux.pop_back();
    }
    ASSERT_TRUE(l->Entrees() == ref) << etape;
    uint32_t n;
    if (!l->ChercherParCle(0, n)) continue;
    ++avecAcces;
    ASSERT_TRUE(sansDoublon()) << etape;
    for (int k = 0; k < 10; ++k) {
      const uint64_t cle = k % 2 && !ref.empty() ? ref[alea() % ref.size()].FCle : cleAuHasard();
      const auto p = place(cle);
      ASSERT_TRUE(l->ChercherParCle(cle, n));
      ASSERT_EQ(n, p != ref.end() && p->FCle == cle ? p->FNumero : 0u) << etape;
    }
  }
  EXPECT_GT(avecAcces, 10000);
}

// --- the indexes of a table against a reference model ---

TypeModeIndexation ModeParClasse(const TypeArticleTest& A) {
  return A.NumeroClasse == 0   ? TypeModeIndexation::modeNonIndexe
         : A.NumeroClasse == 1 ? TypeModeIndexation::modeUnique
                               : TypeModeIndexation::modeNonUnique;
}

// An article of the model with the number of its name among the names met
// so far: the reference sorts often, from few distinct names, and remembers
// the collation's answer per pair of names.
struct Ligne {
  TypeArticleTest A;
  uint32_t Nom = 0;
};

class Noms {
 public:
  uint32_t Id(const TypeArticleTest& A) {
    const QString s = A.Nom;
    auto it = FIds.constFind(s);
    if (it != FIds.constEnd()) return *it;
    const uint32_t n = uint32_t(FNoms.size());
    FIds.insert(s, n);
    FNoms.push_back(s);
    return n;
  }
  int Comparer(uint32_t A, uint32_t B) {
    if (A == B) return 0;
    const uint64_t cle = uint64_t(A) << 32 | B;
    auto it = FReponses.constFind(cle);
    if (it != FReponses.constEnd()) return *it;
    return FReponses[cle] = AnsiCompareText(FNoms[A], FNoms[B]);
  }

 private:
  QHash<QString, uint32_t> FIds;
  std::vector<QString> FNoms;
  QHash<uint64_t, int> FReponses;
};

// One index of the model: which articles it holds and its order before the
// mode and the number.
struct IndexModele {
  TIndexComparaison_* FIndex;
  std::function<int(const Ligne&, const Ligne&)> FCle;
  std::function<TypeModeIndexation(const TypeArticleTest&)> FMode;
  // The first key field when it is the name (a mask of one name is looked up
  // at level 1): 1 ascending, -1 descending, 0 another field.
  int FSensNom;
};

int Ordre(uint32_t A, uint32_t B) { return int(A > B) - int(A < B); }

// Creations, modifications and deletions at random, inside nested levels
// committed or rolled back: after each step the refusals are the model's,
// and the indexes agree with the model (every few steps and after each
// level's end: whole orders, ranks and lookups). Names are drawn from a few
// letters (many equal keys), some with accents, blanks, a hyphen or a
// combining accent (left to the collator), some longer than the prefixes;
// classes choose the mode in the non-uniform index.
TEST(ListeIndexXiTest, IndexesAgreeWithASortedReference) {
  std::mt19937 alea(23);
  Noms noms;
  Table<TXiTest> t(Create<TXiTest>(false));
  auto* nonUniforme = t->CreerIndexNonUniforme({QStringLiteral("Nom")}, 4, ModeParClasse);
  auto* descendant = t->CreerIndex(false, {QStringLiteral("!Nom"), QStringLiteral("!NumeroClasse")}, 5);
  auto modeNonUnique = [](const TypeArticleTest&) { return TypeModeIndexation::modeNonUnique; };
  auto modeUnique = [](const TypeArticleTest&) { return TypeModeIndexation::modeUnique; };
  auto parNom = [&noms](const Ligne& A, const Ligne& B) { return noms.Comparer(A.Nom, B.Nom); };
  const std::vector<IndexModele> indexes = {
      {t->IndexParIdent_(), [](const Ligne& A, const Ligne& B) { return Ordre(A.A.Ident, B.A.Ident); }, modeUnique, 0},
      {t->FIndexParNom, parNom, modeNonUnique, 1},
      {t->FIndexParClasse, [&](const Ligne& A, const Ligne& B) {
         const int c = Ordre(A.A.NumeroClasse, B.A.NumeroClasse);
         return c ? c : parNom(A, B);
       }, modeNonUnique, 0},
      {nonUniforme, parNom, ModeParClasse, 1},
      {descendant, [&](const Ligne& A, const Ligne& B) {
         const int c = -parNom(A, B);
         return c ? c : -Ordre(A.A.NumeroClasse, B.A.NumeroClasse);
       }, modeNonUnique, -1},
  };

  const QString lettres = QString::fromUtf8("abAéÉe -");
  auto nom = [&] {
    QString s;
    switch (alea() % 10) {
      case 0: s = QStringLiteral("abcdefghijk"); [[fallthrough]];  // up to the prefix's 12 characters
      case 1:
        for (uint32_t i = alea() % 3; i > 0; --i) s += lettres[int(alea() % 3)];
        break;
      case 2: s = QString::fromUtf8("e\u0301"); break;  // a combining accent
      default:
        for (uint32_t i = 1 + alea() % 3; i > 0; --i) s += lettres[int(alea() % uint32_t(lettres.size()))];
    }
    return s;
  };
  uint32_t identSuivant = 1;
  auto article = [&] { return Article(nom(), alea() % 4, 0, identSuivant++); };
  auto ligne = [&](const TypeArticleTest& A) { return Ligne{A, noms.Id(A)}; };

  std::map<uint32_t, Ligne> modele;
  std::vector<std::map<uint32_t, Ligne>> niveaux;
  auto numeroAuHasard = [&] {
    auto it = modele.begin();
    std::advance(it, std::ptrdiff_t(alea() % modele.size()));
    return it->first;
  };
  // Would writing L as article ANumero (0: a creation) be refused?
  auto refuse = [&](uint32_t ANumero, const Ligne& L) {
    const Ligne* ancien = ANumero ? &modele.at(ANumero) : nullptr;
    for (const auto& [n, b] : modele)
      if (n != ANumero && b.A.Ident == L.A.Ident) return true;
    if (ModeParClasse(L.A) != TypeModeIndexation::modeUnique) return false;
    if (ancien && ModeParClasse(ancien->A) == TypeModeIndexation::modeUnique && parNom(*ancien, L) == 0)
      return false;  // the key stays: nothing checked
    for (const auto& [n, b] : modele)
      if (n != ANumero && ModeParClasse(b.A) != TypeModeIndexation::modeNonIndexe && parNom(b, L) == 0) return true;
    return false;
  };
  auto attendus = [&](const IndexModele& I) {
    std::vector<std::pair<uint32_t, const Ligne*>> r;
    for (const auto& [n, l] : modele)
      if (I.FMode(l.A) != TypeModeIndexation::modeNonIndexe) r.emplace_back(n, &l);
    std::sort(r.begin(), r.end(), [&](const auto& A, const auto& B) {
      const int c = I.FCle(*A.second, *B.second);
      if (c) return c < 0;
      const TypeModeIndexation ma = I.FMode(A.second->A), mb = I.FMode(B.second->A);
      return ma != mb ? ma < mb : A.first < B.first;
    });
    std::vector<uint32_t> numeros;
    for (const auto& e : r) numeros.push_back(e.first);
    return numeros;
  };
  auto verifier = [&](int AEtape, bool ATout) {
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      const IndexModele& I = indexes[k];
      if (!ATout) {
        const auto n = std::count_if(modele.begin(), modele.end(), [&](const auto& L) {
          return I.FMode(L.second.A) != TypeModeIndexation::modeNonIndexe;
        });
        ASSERT_EQ(I.FIndex->Nombre(), uint32_t(n)) << "étape " << AEtape << " index " << k;
        for (int e = 0; e < 4 && n; ++e) {
          const uint32_t r = 1 + alea() % uint32_t(n);
          ASSERT_EQ(I.FIndex->RangDuNumero(I.FIndex->NumeroDuRang(r)), r) << AEtape;
        }
        continue;
      }
      const std::vector<uint32_t> ordre = attendus(I);
      ASSERT_EQ(I.FIndex->NumerosArticles(), ordre) << "étape " << AEtape << " index " << k;
      ASSERT_EQ(I.FIndex->Nombre(), ordre.size());
      for (int e = 0; e < 6 && !ordre.empty(); ++e) {
        const uint32_t r = 1 + alea() % uint32_t(ordre.size());
        ASSERT_EQ(I.FIndex->NumeroDuRang(r), ordre[r - 1]) << AEtape;
        ASSERT_EQ(I.FIndex->RangDuNumero(ordre[r - 1]), r) << AEtape;
      }
      if (!modele.empty()) {
        const uint32_t n = numeroAuHasard();
        ASSERT_EQ(I.FIndex->RangDuNumero(n) != 0, I.FMode(modele.at(n).A) != TypeModeIndexation::modeNonIndexe);
      }
      if (I.FIndex == t->IndexParIdent_()) {
        // Lookups of an ident, present or not.
        for (int e = 0; e < 6; ++e) {
          TypeArticleTest m{};
          m.Ident = modele.empty() || e % 2 ? alea() % (identSuivant + 3) : modele.at(numeroAuHasard()).A.Ident;
          uint32_t attendu = 0;
          for (uint32_t n : ordre)
            if (!attendu && modele.at(n).A.Ident == m.Ident) attendu = n;
          ASSERT_EQ(t->IndexParIdent()->TrouverNumero(m, 1), attendu) << AEtape;
          ASSERT_EQ(t->IdentEnNumero(m.Ident), attendu) << AEtape;
        }
      }
      if (!I.FSensNom) continue;
      // Lookups of a name: the first of equal names in the index order, all
      // of them, and where the name stands (after every name before it).
      for (int e = 0; e < 6; ++e) {
        const Ligne m = modele.empty() || alea() % 3 == 0 ? ligne(article()) : modele.at(numeroAuHasard());
        std::vector<uint32_t> egaux;
        for (uint32_t n : ordre)
          if (parNom(modele.at(n), m) == 0) egaux.push_back(n);
        auto* idx = static_cast<TIndexComparaison<TypeArticleTest>*>(I.FIndex);
        ASSERT_EQ(idx->TrouverNumero(m.A, 1), egaux.empty() ? 0u : egaux[0]) << AEtape << " " << k;
        ASSERT_EQ(idx->TrouverNumeros(m.A, 1), egaux) << AEtape;
        ASSERT_EQ(idx->NombreArticlesEgaux(m.A, 1), egaux.size()) << AEtape;
        const auto avant = std::count_if(ordre.begin(), ordre.end(),
                                         [&](uint32_t n) { return I.FSensNom * parNom(modele.at(n), m) < 0; });
        ASSERT_EQ(idx->RangArticle(&m.A, 0, 1), uint32_t(avant) + 1) << AEtape << " " << k;
      }
    }
  };

  std::size_t plusGrand = 0;
  for (int etape = 0; etape < 3000; ++etape) {
    // A first run of creations fills the indexes past one block, the pending
    // articles being placed in one batch.
    const uint32_t op = etape < 700 ? 0 : alea() % 100;
    bool finDeNiveau = false;
    if (op < 45 || modele.size() < 5) {
      Ligne l = ligne(article());
      if (!modele.empty() && alea() % 20 == 0) l.A.Ident = modele.at(numeroAuHasard()).A.Ident;  // a duplicate ident
      const bool refus = refuse(0, l);
      const uint32_t n = t->CreerArticle(l.A);
      ASSERT_EQ(n == 0, refus) << "création, étape " << etape;
      if (n) {
        ASSERT_EQ(modele.count(n), 0u);
        modele[n] = l;
      }
    } else if (op < 70) {
      const uint32_t n = numeroAuHasard();
      TypeArticleTest a = modele.at(n).A;
      switch (alea() % 4) {
        case 0: a.Nom = nom(); break;
        case 1: a.NumeroClasse = alea() % 4; break;
        case 2: a.Reference = alea(); break;  // no key
        default: a = article(); a.Ident = modele.at(n).A.Ident;
      }
      if (alea() % 30 == 0) a.Ident = modele.at(numeroAuHasard()).A.Ident;
      const Ligne l = ligne(a);
      const bool refus = refuse(n, l);
      ASSERT_EQ(t->ModifierArticle(n, a), !refus) << "modification, étape " << etape;
      if (!refus) modele[n] = l;
    } else if (op < 82) {
      const uint32_t n = numeroAuHasard();
      ASSERT_TRUE(t->DetruireArticle(n));
      modele.erase(n);
    } else if (op < 90) {
      t->InitTransaction();
      niveaux.push_back(modele);
    } else if (op < 95 && !niveaux.empty()) {
      t->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      t->Rollback();
      modele = niveaux.back();
      niveaux.pop_back();
      finDeNiveau = true;
    }
    plusGrand = std::max(plusGrand, modele.size());
    if (etape >= 700 || etape % 100 == 0) verifier(etape, finDeNiveau || etape % 25 == 0);
    if (HasFatalFailure()) return;
  }
  while (!niveaux.empty()) {
    t->Rollback();
    modele = niveaux.back();
    niveaux.pop_back();
    verifier(-1, true);
  }
  for (const IndexModele& I : indexes) EXPECT_NO_THROW(I.FIndex->VerifierIndex());
  EXPECT_GT(plusGrand, std::size_t(TListeIndexXi::kTailleMaxBloc));  // blocks were split
}

}  // namespace

namespace {

// The pending set against a plain set: additions (some ascending, some not),
// removals, clears, inside nested levels committed or rolled back.
TEST(EnsembleAttenteXiTest, AgreesWithASetThroughLevels) {
  std::mt19937 alea(31);
  Owned<TEnsembleAttenteXi> e(Create<TEnsembleAttenteXi>());
  EXPECT_THROW(e->Commit(), EListError);
  EXPECT_THROW(e->Rollback(), EListError);
  std::set<uint32_t> ref;
  std::vector<std::set<uint32_t>> niveaux;
  uint32_t suivant = 1;
  for (int etape = 0; etape < 20000; ++etape) {
    const uint32_t op = alea() % 100;
    if (op < 40) {
      // Mostly new numbers in order, as creations give them; else anywhere.
      const uint32_t n = alea() % 4 ? suivant++ : 1 + alea() % (suivant + 10);
      suivant = std::max(suivant, n + 1);
      ASSERT_EQ(e->Add(n), ref.insert(n).second) << etape;
    } else if (op < 80) {
      const uint32_t n = ref.empty() || alea() % 5 == 0 ? 1 + alea() % (suivant + 10)
                                                        : *std::next(ref.begin(), std::ptrdiff_t(alea() % ref.size()));
      ASSERT_EQ(e->Remove(n), ref.erase(n) == 1) << etape;
    } else if (op < 82) {
      e->Clear();
      ref.clear();
    } else if (op < 90) {
      e->InitTrans();
      niveaux.push_back(ref);
    } else if (op < 95 && !niveaux.empty()) {
      e->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      e->Rollback();
      ref = niveaux.back();
      niveaux.pop_back();
    }
    ASSERT_EQ(e->Count(), int32_t(ref.size())) << etape;
    ASSERT_EQ(e->EnTransaction(), !niveaux.empty());
    if (etape % 50 == 0 || op >= 90) {
      ASSERT_EQ(e->Numeros(), std::vector<uint32_t>(ref.begin(), ref.end())) << etape;
      for (uint32_t n = 0; n < suivant + 10; ++n) ASSERT_EQ(e->Contains(n), ref.count(n) == 1) << etape;
    }
  }
}

// The numbers by key of a unique index against a plain map: additions (a
// taken key refused), removals, clears, growth past many slots, inside
// nested levels committed or rolled back.
TEST(NumerosParCleXiTest, AgreesWithAMapThroughLevels) {
  std::mt19937 alea(37);
  Owned<TNumerosParCleXi> m(Create<TNumerosParCleXi>());
  EXPECT_THROW(m->Commit(), EListError);
  EXPECT_THROW(m->Rollback(), EListError);
  std::map<uint32_t, uint32_t> ref;
  std::vector<std::map<uint32_t, uint32_t>> niveaux;
  uint32_t numero = 1;
  // Keys in runs as idents come, and anywhere, the sign bit's among them.
  uint32_t suivante = 0;
  auto cleAuHasard = [&]() -> uint32_t {
    switch (alea() % 4) {
      case 0: return alea();
      case 1: return 0x80000000u | alea() % 64;
      default: return suivante++;
    }
  };
  auto presente = [&] { return std::next(ref.begin(), std::ptrdiff_t(alea() % ref.size()))->first; };
  for (int etape = 0; etape < 30000; ++etape) {
    const uint32_t op = alea() % 100;
    if (op < 50) {
      const uint32_t cle = ref.empty() || alea() % 8 ? cleAuHasard() : presente();
      const bool libre = ref.count(cle) == 0;
      ASSERT_EQ(m->Ajouter(cle, numero), libre) << etape;
      if (libre) ref[cle] = numero;
      ++numero;
    } else if (op < 80) {
      const uint32_t cle = ref.empty() || alea() % 5 == 0 ? cleAuHasard() : presente();
      m->Enlever(cle);
      ref.erase(cle);
    } else if (op < 81 && alea() % 4 == 0) {
      m->Clear();
      ref.clear();
    } else if (op < 90) {
      m->InitTrans();
      niveaux.push_back(ref);
    } else if (op < 95 && !niveaux.empty()) {
      m->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      m->Rollback();
      ref = niveaux.back();
      niveaux.pop_back();
    }
    ASSERT_EQ(m->Count(), uint32_t(ref.size())) << etape;
    if (etape % 100 == 0 || op >= 90) {
      for (const auto& [cle, n] : ref) ASSERT_EQ(m->Chercher(cle), n) << etape;
      for (int k = 0; k < 20; ++k) {
        const uint32_t cle = cleAuHasard();
        const auto it = ref.find(cle);
        ASSERT_EQ(m->Chercher(cle), it == ref.end() ? 0u : it->second) << etape;
      }
    }
  }
}

// A unique index of one integer field keeps its numbers by key and places
// its writes later; made over a table whose articles already repeat a key,
// it places them at once and searches, as before. Either way the refusals,
// lookups and order are the same.
TEST(ListeIndexXiTest, UniqueIntegerIndexOverAFilledTable) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> references;
    bool numerosParCle;
    std::vector<uint32_t> ordre;  // by number, after a creation refused (key 7) and one accepted (key 3)
  };
  const std::vector<Cas> cas = {
      {"distinct keys", {9, 7, 1}, true, {3, 4, 2, 1}},
      {"a key twice", {9, 7, 9}, false, {4, 2, 1, 3}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Table<TXiSimple> t(Create<TXiSimple>());
    for (uint32_t r : c.references) ASSERT_NE(t->CreerArticle(Article(QStringLiteral("x"), 0, r)), 0u);
    auto* parReference = t->CreerIndex(true, {QStringLiteral("Reference")});
    EXPECT_EQ(parReference->NumerosParCle() != nullptr, c.numerosParCle);
    EXPECT_EQ(t->CreerArticle(Article(QStringLiteral("y"), 0, 7)), 0u);
    EXPECT_EQ(t->IndexErreur(), parReference);
    EXPECT_EQ(t->CreerArticle(Article(QStringLiteral("z"), 0, 3)), 4u);
    TypeArticleTest m{};
    m.Reference = 9;
    EXPECT_EQ(parReference->TrouverNumero(m), 1u);
    m.Reference = 3;
    EXPECT_EQ(parReference->TrouverNumero(m), 4u);
    m.Reference = 5;
    EXPECT_EQ(parReference->TrouverNumero(m), 0u);
    EXPECT_EQ(parReference->NumerosArticles(), c.ordre);
    // A key changed to one taken is refused, to a free one accepted.
    TypeArticleTest a = *t->Contenu(2);
    a.Reference = 3;
    EXPECT_FALSE(t->ModifierArticle(2, a));
    a.Reference = 8;
    EXPECT_TRUE(t->ModifierArticle(2, a));
    m.Reference = 8;
    EXPECT_EQ(parReference->TrouverNumero(m), 2u);
    m.Reference = 7;
    EXPECT_EQ(parReference->TrouverNumero(m), 0u);
    // The duplicates found in the table show in the verification.
    if (c.numerosParCle) EXPECT_NO_THROW(parReference->VerifierIndex());
    else EXPECT_THROW(parReference->VerifierIndex(), EExceptionVerificationIndex);
  }
}

// Articles created, changed and deleted while they wait to be placed: the
// indexes are read only once per batch of writes, so deletions and key
// changes reach articles still pending (many of them, of few distinct keys),
// also inside levels rolled back. Each read gives the reference order.
TEST(ListeIndexXiTest, PendingArticlesChangedAndDeletedBeforeAnyRead) {
  std::mt19937 alea(41);
  Table<TXiTest> t(Create<TXiTest>(false));
  auto modeClasse = [](const TypeArticleTest& A) {
    return A.NumeroClasse == 0 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeNonUnique;
  };
  auto* nonUniforme = t->CreerIndexNonUniforme({QStringLiteral("Nom")}, 4, modeClasse);
  const QString noms[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"), QStringLiteral("c")};
  std::map<uint32_t, TypeArticleTest> modele;
  std::vector<std::map<uint32_t, TypeArticleTest>> niveaux;
  auto attendus = [&](auto&& ACle, bool ANonUniforme) {
    std::vector<uint32_t> r;
    for (const auto& [n, a] : modele)
      if (!ANonUniforme || a.NumeroClasse != 0) r.push_back(n);
    std::stable_sort(r.begin(), r.end(), [&](uint32_t A, uint32_t B) { return ACle(modele.at(A)) < ACle(modele.at(B)); });
    return r;
  };
  auto parNom = [](const TypeArticleTest& A) { return Nom(A); };
  auto parClasse = [](const TypeArticleTest& A) { return std::make_pair(A.NumeroClasse, Nom(A)); };
  auto numeroAuHasard = [&] { return std::next(modele.begin(), std::ptrdiff_t(alea() % modele.size()))->first; };
  for (int lot = 0; lot < 40; ++lot) {
    const int ecritures = int(alea() % 1500);
    for (int i = 0; i < ecritures; ++i) {
      const uint32_t op = alea() % 100;
      if (op < 45 || modele.empty()) {
        const TypeArticleTest a = Article(noms[alea() % 4], alea() % 3);
        const uint32_t n = t->CreerArticle(a);
        ASSERT_NE(n, 0u);
        modele[n] = a;
      } else if (op < 60) {
        const uint32_t n = numeroAuHasard();
        TypeArticleTest a = modele.at(n);
        if (alea() % 2) a.Nom = noms[alea() % 4];
        else a.NumeroClasse = alea() % 3;
        ASSERT_TRUE(t->ModifierArticle(n, a));
        modele[n] = a;
      } else if (op < 95) {
        const uint32_t n = numeroAuHasard();
        ASSERT_TRUE(t->DetruireArticle(n));
        modele.erase(n);
      } else if (op < 97) {
        t->InitTransaction();
        niveaux.push_back(modele);
      } else if (op < 98 && !niveaux.empty()) {
        t->Commit();
        niveaux.pop_back();
      } else if (!niveaux.empty()) {
        t->Rollback();
        modele = niveaux.back();
        niveaux.pop_back();
      }
    }
    ASSERT_EQ(t->FIndexParNom->NumerosArticles(), attendus(parNom, false)) << lot;
    ASSERT_EQ(t->FIndexParClasse->NumerosArticles(), attendus(parClasse, false)) << lot;
    ASSERT_EQ(nonUniforme->NumerosArticles(), attendus(parNom, true)) << lot;
    for (TIndexComparaison_* i : {static_cast<TIndexComparaison_*>(t->FIndexParNom), static_cast<TIndexComparaison_*>(nonUniforme)}) {
      const std::vector<uint32_t> ordre = i->NumerosArticles();
      for (std::size_t r = 0; r < ordre.size(); r += 1 + alea() % 40) ASSERT_EQ(i->RangDuNumero(ordre[r]), uint32_t(r) + 1);
    }
  }
  while (!niveaux.empty()) {
    t->Rollback();
    modele = niveaux.back();
    niveaux.pop_back();
  }
  EXPECT_EQ(t->FIndexParNom->NumerosArticles(), attendus(parNom, false));
  EXPECT_EQ(t->FIndexParClasse->NumerosArticles(), attendus(parClasse, false));
  EXPECT_EQ(nonUniforme->NumerosArticles(), attendus(parNom, true));
}

}  // namespace

namespace {

// Integer fields of every width and sign, for indexes whose prefixes pack
// several leading fields.
struct TypeArticleEntiers {
  uint32_t Ident;
  int16_t A;
  uint8_t B;
  int32_t C;
  uint32_t D;
  int8_t E;
};
KVO_RECORD(TypeArticleEntiers, KVO_FIELD(Ident), KVO_FIELD(A), KVO_FIELD(B), KVO_FIELD(C), KVO_FIELD(D), KVO_FIELD(E))

class TXiEntiers : public TXiClientServeur<TypeArticleEntiers> {
  KVO_CLASS(TXiEntiers, TXiClientServeur<TypeArticleEntiers>)

 public:
  TXiEntiers() {
    uint32_t num = 2;
    for (const QStringList& champs : Champs()) FIndexes.push_back(CreerIndex(false, champs, num++));
  }
  // Packed whole (56 and 64 bits), packed but for the last field, and
  // descending signed bytes first.
  static std::vector<QStringList> Champs() {
    return {{"A", "B", "C"}, {"!C", "D"}, {"B", "!A", "D", "C"}, {"!E", "A"}};
  }
  std::vector<TIndexComparaisonRTTI<TypeArticleEntiers>*> FIndexes;
};

// The value of field AChamp (0 A, 1 B ...), negated when descending (32-bit
// fields compare signed, unsigned ones too).
int64_t ValeurChamp(const TypeArticleEntiers& R, int AChamp, bool AInverse) {
  const int64_t v = AChamp == 0 ? R.A : AChamp == 1 ? R.B : AChamp == 2 ? R.C : AChamp == 3 ? int32_t(R.D) : R.E;
  return AInverse ? -v : v;
}

// Indexes over several integer fields against a reference: whole orders,
// and lookups, counts and places of masks on the first 1, 2, ... fields
// (extreme and negative values, many equal keys), through creations,
// modifications, deletions and nested levels.
TEST(ListeIndexXiTest, PackedIntegerKeysAgreeWithAReference) {
  std::mt19937 alea(7);
  Table<TXiEntiers> t(Create<TXiEntiers>());
  // Per index, its fields (0 A, 1 B ...) with their direction.
  std::vector<std::vector<std::pair<int, bool>>> champs;
  for (const QStringList& l : TXiEntiers::Champs()) {
    champs.emplace_back();
    for (const QString& c : l) champs.back().emplace_back(int(c.back().unicode() - u'A'), c.startsWith(u'!'));
  }
  std::map<uint32_t, TypeArticleEntiers> modele;
  std::vector<std::map<uint32_t, TypeArticleEntiers>> niveaux;
  uint32_t ident = 1;
  auto tirer = [&] {
    TypeArticleEntiers r{};
    r.Ident = ident++;
    const bool extreme = alea() % 10 == 0;
    r.A = extreme ? (alea() % 2 ? INT16_MIN : INT16_MAX) : int16_t(int(alea() % 7) - 3);
    r.B = extreme ? 255 : uint8_t(alea() % 3);
    r.C = extreme ? (alea() % 2 ? INT32_MIN : INT32_MAX) : int32_t(alea() % 5) - 2;
    r.D = extreme ? UINT32_MAX : alea() % 3;
    r.E = extreme ? (alea() % 2 ? INT8_MIN : INT8_MAX) : int8_t(int(alea() % 5) - 2);
    return r;
  };
  // A against B on the first ANiveau fields of index k.
  auto comparer = [&](std::size_t k, const TypeArticleEntiers& A, const TypeArticleEntiers& B, int ANiveau) {
    for (int i = 0; i < ANiveau; ++i) {
      const auto [champ, inverse] = champs[k][std::size_t(i)];
      const int64_t a = ValeurChamp(A, champ, inverse), b = ValeurChamp(B, champ, inverse);
      if (a != b) return a < b ? -1 : 1;
    }
    return 0;
  };
  auto verifier = [&](int AEtape) {
    for (std::size_t k = 0; k < champs.size(); ++k) {
      const int nombreChamps = int(champs[k].size());
      std::vector<std::pair<const TypeArticleEntiers*, uint32_t>> tries;
      for (const auto& [n, r] : modele) tries.emplace_back(&r, n);
      std::stable_sort(tries.begin(), tries.end(), [&](const auto& A, const auto& B) {
        return comparer(k, *A.first, *B.first, nombreChamps) < 0;
      });
      std::vector<uint32_t> ordre;
      for (const auto& e : tries) ordre.push_back(e.second);
      auto* index = t->FIndexes[k];
      ASSERT_EQ(index->NumerosArticles(), ordre) << AEtape << " index " << k;
      for (int e = 0; e < 8; ++e) {
        const TypeArticleEntiers m = modele.empty() || e % 2 ? tirer() : modele.at(ordre[alea() % ordre.size()]);
        const int niveau = 1 + int(alea() % uint32_t(nombreChamps));
        uint32_t premier = 0, egaux = 0, avant = 0;
        for (const auto& [r, n] : tries) {
          const int c = comparer(k, *r, m, niveau);
          if (c < 0) ++avant;
          if (c == 0 && !egaux++) premier = n;
        }
        ASSERT_EQ(index->TrouverNumero(m, niveau), premier) << AEtape << " index " << k << " niveau " << niveau;
        ASSERT_EQ(index->NombreArticlesEgaux(m, niveau), egaux) << AEtape;
        ASSERT_EQ(index->RangArticle(&m, 0, niveau), avant + 1) << AEtape;
      }
      for (std::size_t r = 0; r < ordre.size(); r += 1 + alea() % 20)
        ASSERT_EQ(index->RangDuNumero(ordre[r]), uint32_t(r) + 1) << AEtape;
    }
  };
  for (int etape = 0; etape < 3000; ++etape) {
    const uint32_t op = etape < 600 ? 0 : alea() % 100;
    if (op < 45 || modele.empty()) {
      const TypeArticleEntiers r = tirer();
      const uint32_t n = t->CreerArticle(r);
      ASSERT_NE(n, 0u);
      modele[n] = r;
    } else if (op < 70) {
      const uint32_t n = std::next(modele.begin(), std::ptrdiff_t(alea() % modele.size()))->first;
      TypeArticleEntiers r = tirer();
      r.Ident = modele.at(n).Ident;
      if (alea() % 2) r.A = modele.at(n).A, r.B = modele.at(n).B;  // a change of the later fields only
      ASSERT_TRUE(t->ModifierArticle(n, r));
      modele[n] = r;
    } else if (op < 85) {
      const uint32_t n = std::next(modele.begin(), std::ptrdiff_t(alea() % modele.size()))->first;
      ASSERT_TRUE(t->DetruireArticle(n));
      modele.erase(n);
    } else if (op < 92) {
      t->InitTransaction();
      niveaux.push_back(modele);
    } else if (op < 96 && !niveaux.empty()) {
      t->Commit();
      niveaux.pop_back();
    } else if (!niveaux.empty()) {
      t->Rollback();
      modele = niveaux.back();
      niveaux.pop_back();
    }
    if (etape % 60 == 0 || op >= 92) verifier(etape);
    if (HasFatalFailure()) return;
  }
  for (auto* index : t->FIndexes) EXPECT_NO_THROW(index->VerifierIndex());
}

}  // namespace
