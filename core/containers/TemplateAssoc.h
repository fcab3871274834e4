#pragma once
// TEMPLATE_ASSOC<K, V>: the sorted two-way dictionary between keys and values.
// Fixed at creation: one value per key (a map) or several (a relation);
// with or without the inverse lookup (a value index for the value-side
// operations); whether the association owns its values and releases them
// (objects are freed) when they leave it. The default value is what an absent
// key reads as and is never stored: setting a key to it removes the key.
//
// Walks use cursors kept inside the association: one walk per cursor at a
// time, and a change that moves couples ends the walks over that index. To
// remove couples found during a walk, mark them (MarquerAssoc) and remove the
// marks after it (SupprimerAssocsMarquees).
//
// Created attached: its owner creates it with Create<> and frees it.
//
//   Owned<TAssociationCardinalCardinal> a(Create<TAssociationCardinalCardinal>(0u, true));
//   a->SetValeur(7, 70);  a->GetValeur(7);  // 70
//   uint32_t cle;  if (a->ValeurEstPresente(70, cle)) ...   // cle == 7
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/containers/CoeurAssocs.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Method.h"

namespace kvo {

// Object values are freed when they leave an association that owns them.
template <class T>
requires std::is_base_of_v<TObject, T>
struct TTraitsValeurAssoc<T*> : TTraitsElement<T*> {
  static void Liberer(T*& AValeur) { FreeAndNil(AValeur); }
};

namespace detail {
[[noreturn]] void ErreurAssocSansLookupInverse();
[[noreturn]] void ErreurAssocDeuxProprietaires();
[[noreturn]] void ErreurAssocEtendue();
}  // namespace detail

template <class K, class V, class TK = TTraitsElement<K>, class TV = TTraitsValeurAssoc<V>>
class TEMPLATE_ASSOC : public TObjetInterfacable {
  KVO_CLASS(TEMPLATE_ASSOC, TObjetInterfacable)
  using TCoeur = TCoeurAssocs<K, V, TK, TV, TTableauSimple, 20>;

 public:
  using TCle = K;
  using TValeur = V;
  using TCouple = TCoupleAssoc<K, V>;
  // The callback of the walks: true stops the walk.
  using TMethodeParcours = TMethod<bool(const K&, const V&, TObject*)>;

  TEMPLATE_ASSOC(const V& ADefaut, bool AAvecLookupInverse, bool ALibererValeurs, bool AValeurUniqueParCle)
      : TObjetInterfacable(false),
        FValeurUniqueParCle(AValeurUniqueParCle),
        FLibererValeurs(ALibererValeurs),
        FDefautPourCleAbsente(ADefaut) {
    FCoeur.Initialiser(AAvecLookupInverse);
  }

  // Empties while the object is whole, so that values are released through
  // the most derived LibererValeur.
  void BeforeDestruction() override {
    Vider();
    inherited::BeforeDestruction();
  }

  const V& Defaut() const { return FDefautPourCleAbsente; }
  bool LibererValeurs() const { return FLibererValeurs; }
  // Ignored unless the association is empty.
  void SetLibererValeurs(bool AValeur) {
    if (NombreCles() == 0) FLibererValeurs = AValeur;
  }
  bool ValeurUniqueParCle() const { return FValeurUniqueParCle; }
  bool AvecLookupInverse() const { return FCoeur.AvecLookupInverse(); }
  // Couples (live), for every kind of association.
  int32_t NombreCouples() const { return FCoeur.NombreCouples(); }

  // --- writing ---------------------------------------------------------------
  // One value per key: the default removes the key, an absent key is added,
  // a different value replaces the stored one (which is not released).
  void SetValeur(const K& ACle, const V& AValeur) {
    int32_t pos;
    const bool trouve = FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos);
    if (EstDefaut(AValeur)) {
      if (trouve) Supprimer(pos);
    } else if (!trouve) {
      FCoeur.Inserer(pos, ACle, AValeur);
    } else if (!TV::Egal(FCoeur.ParCle(pos).Valeur, AValeur)) {
      FCoeur.ChangerValeur(pos, AValeur, !FValeurUniqueParCle);
    }
  }
  // Several values per key: adds (AAjouter) or removes the couple; the
  // default removes every couple of the key.
  void SetCouple(const K& ACle, const V& AValeur, bool AAjouter) {
    if (EstDefaut(AValeur)) {
      SupprimerCle(ACle);
      return;
    }
    int32_t pos;
    const bool trouve = FCoeur.ChercherCoupleParCle(ACle, AValeur, pos);
    if (trouve && !AAjouter) Supprimer(pos);
    else if (!trouve && AAjouter) FCoeur.Inserer(pos, ACle, AValeur);
  }
  // Removes the couple without releasing its value; false when absent.
  bool DetacherAssociation(const K& ACle, const V& AValeur) {
    int32_t pos;
    if (!FCoeur.ChercherCoupleParCle(ACle, AValeur, pos)) return false;
    const bool liberer = std::exchange(FLibererValeurs, false);
    Supprimer(pos);
    FLibererValeurs = liberer;
    return true;
  }
  // Notes a couple for SupprimerAssocsMarquees; the default value stands for
  // every couple of the key.
  void MarquerAssoc(const K& ACle, const V& AValeur) {
    if (FNbMarques >= int32_t(FMarques.size())) FMarques.resize(std::size_t(FNbMarques) + 20);
    FMarques[std::size_t(FNbMarques++)] = TCouple{ACle, AValeur};
  }
  // Removes the marked couples in the order they were marked; answers how many.
  int32_t SupprimerAssocsMarquees() {
    int32_t n = 0;
    for (int32_t i = 0; i < FNbMarques; ++i) {
      const TCouple marque = FMarques[std::size_t(i)];
      if (EstDefaut(marque.Valeur)) {
        n += SupprimerCle(marque.Cle);
      } else {
        int32_t pos;
        if (FCoeur.ChercherCoupleParCle(marque.Cle, marque.Valeur, pos)) {
          Supprimer(pos);
          ++n;
        }
      }
    }
    AnnulerMarques();
    return n;
  }
  void AnnulerMarques() { FNbMarques = 0; }

  // Empties the association, releasing owned values (each once).
  void Vider() {
    if (FLibererValeurs) LibererToutesLesValeurs();
    FCoeur.RemettreAZero();
    AnnulerMarques();
    FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
  }

  // Becomes a copy of ASource's couples (settings and marks are not copied).
  // Object values are shared, so the two may not both own them.
  void Assign(const TEMPLATE_ASSOC& ASource) {
    if (&ASource == this) return;
    if (FLibererValeurs && ASource.FLibererValeurs) detail::ErreurAssocDeuxProprietaires();
    Vider();
    const bool inverse = FCoeur.AvecLookupInverse();
    FCoeur = ASource.FCoeur;
    // The value index of a source without one is meaningless here.
    if (inverse && !ASource.AvecLookupInverse()) FCoeur.ReconstruireIndexParValeur();
    FCoeur.Initialiser(inverse, false);
  }
  // Adds ASource's couples in key order. False, changing nothing, when the
  // defaults differ; with one value per key, false at the first key holding
  // another value here (the couples merged before it stay).
  bool Fusionner(const TEMPLATE_ASSOC& ASource) {
    if (!TV::Egal(FDefautPourCleAbsente, ASource.FDefautPourCleAbsente)) return false;
    if (&ASource == this) return true;
    if (FLibererValeurs && ASource.FLibererValeurs && ASource.NombreCouples() > 0)
      detail::ErreurAssocDeuxProprietaires();
    const int32_t n = ASource.NombreCouples();
    for (int32_t i = 0; i < n; ++i) {
      const TCouple& c = ASource.FCoeur.ParCle(i);
      if (!FValeurUniqueParCle) {
        SetCouple(c.Cle, c.Valeur, true);
        continue;
      }
      int32_t pos;
      if (!FCoeur.ChercherCle(c.Cle, true, pos)) FCoeur.Inserer(pos, c.Cle, c.Valeur);
      else if (!TV::Egal(FCoeur.ParCle(pos).Valeur, c.Valeur)) return false;
    }
    return true;
  }

  // --- reading ---------------------------------------------------------------
  // The key's value (its lowest with several), or the default.
  V GetValeur(const K& ACle) const {
    int32_t pos;
    return FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos) ? FCoeur.ParCle(pos).Valeur : FDefautPourCleAbsente;
  }
  bool CoupleEstPresent(const K& ACle, const V& AValeur) const {
    int32_t pos;
    return FCoeur.ChercherCoupleParCle(ACle, AValeur, pos);
  }
  bool CleEstPresente(const K& ACle) const {
    int32_t pos;
    return FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos);
  }
  // True with the lowest key holding the value. Needs the inverse lookup.
  bool ValeurEstPresente(const V& AValeur, K& ACle) const {
    ExigerLookupInverse();
    int32_t pos;
    if (!FCoeur.ChercherValeur(AValeur, pos)) return false;
    ACle = FCoeur.ParValeur(pos).Cle;
    return true;
  }
  // Position in the key index (of the key's first couple), -1 when absent.
  int32_t IndexOf(const K& ACle) const {
    int32_t pos;
    return FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos) ? pos : -1;
  }
  // The key at a position of the key index; ERangeError outside 0..couples-1.
  K NiemeCle(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NombreCouples()) detail::ErreurAssocEtendue();
    return FCoeur.ParCle(AIndice).Cle;
  }
  // Distinct keys. With several values per key they are counted by a key
  // walk, which ends any key walk in progress.
  int32_t NombreCles() {
    if (FValeurUniqueParCle) return NombreCouples();
    int32_t n = 0;
    K cle{};
    for (bool encore = PremiereCle(cle); encore; encore = CleSuivante(cle)) ++n;
    return n;
  }
  // The greatest key less than or equal to ACleCherchee.
  bool ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const {
    int32_t pos;
    if (FCoeur.ChercherCle(ACleCherchee, FValeurUniqueParCle, pos)) {
      ACleInferieureOuEgale = FCoeur.ParCle(pos).Cle;
      return true;
    }
    if (pos == 0) return false;
    ACleInferieureOuEgale = FCoeur.ParCle(pos - 1).Cle;
    return true;
  }

  // --- walks -----------------------------------------------------------------
  // Distinct keys, ascending; CleSuivante is given the key it returned last.
  bool PremiereCle(K& ACle) {
    FCouranteParCle = NombreCouples() > 0 ? 0 : -1;
    if (FCouranteParCle < 0) return false;
    ACle = FCoeur.ParCle(0).Cle;
    return true;
  }
  bool CleSuivante(K& ACle) {
    if (!Avancer(FCouranteParCle)) return false;
    while (FCouranteParCle < NombreCouples() && TK::Comparer(FCoeur.ParCle(FCouranteParCle).Cle, ACle) == 0)
      ++FCouranteParCle;
    if (!Valide(FCouranteParCle)) return false;
    ACle = FCoeur.ParCle(FCouranteParCle).Cle;
    return true;
  }
  // Distinct values, ascending. Needs the inverse lookup.
  bool PremiereValeur(V& AValeur) {
    ExigerLookupInverse();
    FCouranteParValeur = NombreCouples() > 0 ? 0 : -1;
    if (FCouranteParValeur < 0) return false;
    AValeur = FCoeur.ParValeur(0).Valeur;
    return true;
  }
  bool ValeurSuivante(V& AValeur) {
    ExigerLookupInverse();
    if (FCouranteParValeur < 0 || FCouranteParValeur >= NombreCouples()) return Fin(FCouranteParValeur);
    const V courante = FCoeur.ParValeur(FCouranteParValeur).Valeur;
    do ++FCouranteParValeur;
    while (FCouranteParValeur < NombreCouples() &&
           TV::Comparer(FCoeur.ParValeur(FCouranteParValeur).Valeur, courante) == 0);
    if (!Valide(FCouranteParValeur)) return false;
    AValeur = FCoeur.ParValeur(FCouranteParValeur).Valeur;
    return true;
  }
  // The values of one key, ascending.
  bool PremiereValeurPourCle(const K& ACle, V& AValeur) {
    int32_t pos;
    if (!FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos)) return Fin(FCouranteParCleEtValeur);
    FCouranteParCleEtValeur = pos;
    AValeur = FCoeur.ParCle(pos).Valeur;
    return true;
  }
  bool ValeurSuivantePourCle(const K& ACle, V& AValeur) {
    if (!Avancer(FCouranteParCleEtValeur)) return false;
    if (!Valide(FCouranteParCleEtValeur) || TK::Comparer(FCoeur.ParCle(FCouranteParCleEtValeur).Cle, ACle) != 0)
      return Fin(FCouranteParCleEtValeur);
    AValeur = FCoeur.ParCle(FCouranteParCleEtValeur).Valeur;
    return true;
  }
  // The keys of one value, ascending. Needs the inverse lookup.
  bool PremiereClePourValeur(const V& AValeur, K& ACle) {
    ExigerLookupInverse();
    int32_t pos;
    if (!FCoeur.ChercherValeur(AValeur, pos)) return Fin(FCouranteParValeurEtCle);
    FCouranteParValeurEtCle = pos;
    ACle = FCoeur.ParValeur(pos).Cle;
    return true;
  }
  bool CleSuivantePourValeur(const V& AValeur, K& ACle) {
    ExigerLookupInverse();
    if (!Avancer(FCouranteParValeurEtCle)) return false;
    if (!Valide(FCouranteParValeurEtCle) ||
        TV::Comparer(FCoeur.ParValeur(FCouranteParValeurEtCle).Valeur, AValeur) != 0)
      return Fin(FCouranteParValeurEtCle);
    ACle = FCoeur.ParValeur(FCouranteParValeurEtCle).Cle;
    return true;
  }
  // Every couple in key order (key, then value).
  bool PremierCoupleParCle(K& ACle, V& AValeur) {
    FCouranteParCle = -1;
    return CoupleSuivantParCle(ACle, AValeur);
  }
  bool CoupleSuivantParCle(K& ACle, V& AValeur) {
    ++FCouranteParCle;
    if (!Valide(FCouranteParCle)) return false;
    const TCouple& c = FCoeur.ParCle(FCouranteParCle);
    ACle = c.Cle;
    AValeur = c.Valeur;
    return true;
  }
  // Every couple in value order (value, then key). Needs the inverse lookup.
  bool PremierCoupleParValeur(K& ACle, V& AValeur) {
    ExigerLookupInverse();
    FCouranteParValeur = -1;
    return CoupleSuivantParValeur(ACle, AValeur);
  }
  bool CoupleSuivantParValeur(K& ACle, V& AValeur) {
    ExigerLookupInverse();
    ++FCouranteParValeur;
    if (!Valide(FCouranteParValeur)) return false;
    const TCouple& c = FCoeur.ParValeur(FCouranteParValeur);
    ACle = c.Cle;
    AValeur = c.Valeur;
    return true;
  }
  void BreakParcoursParCle() { FCouranteParCle = FCouranteParValeurEtCle = -1; }
  void BreakParcoursParValeur() { FCouranteParValeur = FCouranteParCleEtValeur = -1; }

  // Calls AFaireCeQuIlFaut for every couple in key (value) order until it
  // answers true; answers whether it was stopped so. The callback must not
  // change the association.
  bool ParcourirParCles(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
    const int32_t n = NombreCouples();
    for (int32_t i = 0; i < n; ++i) {
      const TCouple& c = FCoeur.ParCle(i);
      if (AFaireCeQuIlFaut(c.Cle, c.Valeur, AParam)) return true;
    }
    return false;
  }
  bool ParcourirParValeurs(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const {
    ExigerLookupInverse();
    const int32_t n = NombreCouples();
    for (int32_t i = 0; i < n; ++i) {
      const TCouple& c = FCoeur.ParValeur(i);
      if (AFaireCeQuIlFaut(c.Cle, c.Valeur, AParam)) return true;
    }
    return false;
  }

  // Slots and holes, for tests of the reuse order.
  int32_t SlotDeCle(const K& ACle) const {
    int32_t pos;
    return FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos) ? FCoeur.SlotParCle(pos) : -1;
  }

 protected:
  ~TEMPLATE_ASSOC() override = default;

  // Releases a value that leaves an owning association: objects are freed
  // and the variable set to nil; other values need nothing.
  virtual void LibererValeur(V& AValeur) { TV::Liberer(AValeur); }

 private:
  // The core with the one operation associations add: a value index rebuilt
  // from the key index (Assign from a source without one).
  class TCoeurAssoc : public TCoeur {
   public:
    void Initialiser(bool AAvecLookupInverse, bool AVider = true) {
      this->FAvecLookupInverse = AAvecLookupInverse;
      if (AVider) this->RemettreAZero();
    }
    void ReconstruireIndexParValeur() {
      const int32_t n = this->FNbAssocsIndexees;
      if (this->FIndexParValeur.Longueur() < n) this->FIndexParValeur.Redimensionner(n);
      int32_t* index = this->FIndexParValeur.Ecrire();
      if (n) std::memcpy(index, this->FIndexParCle.Lire(), sizeof(int32_t) * std::size_t(n));
      std::sort(index, index + n, [this](int32_t a, int32_t b) {
        const int r = TV::Comparer(this->Slot(a).Valeur, this->Slot(b).Valeur);
        return r != 0 ? r < 0 : TK::Comparer(this->Slot(a).Cle, this->Slot(b).Cle) < 0;
      });
    }
  };

  bool EstDefaut(const V& AValeur) const { return TV::Egal(AValeur, FDefautPourCleAbsente); }
  void ExigerLookupInverse() const {
    if (!FCoeur.AvecLookupInverse()) detail::ErreurAssocSansLookupInverse();
  }
  bool Valide(int32_t& ACurseur) const {
    if (ACurseur >= 0 && ACurseur < NombreCouples()) return true;
    ACurseur = -1;
    return false;
  }
  static bool Fin(int32_t& ACurseur) {
    ACurseur = -1;
    return false;
  }
  // Steps a running cursor; a cursor that is not running stays at -1.
  static bool Avancer(int32_t& ACurseur) {
    if (ACurseur < 0) return false;
    ++ACurseur;
    return true;
  }

  // Removes the couple at key-index position APos and releases its value
  // when owned, unless another couple still holds it (known only with the
  // value index).
  void Supprimer(int32_t APos) {
    V ancienne = FCoeur.Retirer(APos, FDefautPourCleAbsente);
    if (!FLibererValeurs || EstDefaut(ancienne)) return;
    if (FCoeur.AvecLookupInverse()) {
      int32_t pos;
      if (FCoeur.ChercherValeur(ancienne, pos)) return;
    }
    LibererValeur(ancienne);
  }
  // Removes every couple of a key; answers how many.
  int32_t SupprimerCle(const K& ACle) {
    int32_t pos, n = 0;
    if (!FCoeur.ChercherCle(ACle, FValeurUniqueParCle, pos)) return 0;
    while (pos < NombreCouples() && TK::Comparer(FCoeur.ParCle(pos).Cle, ACle) == 0) {
      Supprimer(pos);
      ++n;
    }
    return n;
  }
  void LibererToutesLesValeurs() {
    const int32_t n = NombreCouples();
    if (FCoeur.AvecLookupInverse()) {
      // Each distinct value once: the previous one is released after the walk
      // has stepped past it.
      if (n == 0) return;
      V precedente = FCoeur.ParValeur(0).Valeur;
      for (int32_t i = 1; i < n; ++i) {
        const V& v = FCoeur.ParValeur(i).Valeur;
        if (TV::Comparer(v, precedente) != 0) {
          LibererValeur(precedente);
          precedente = v;
        }
      }
      LibererValeur(precedente);
    } else {
      for (int32_t slot = 0; slot < FCoeur.NombreSlots(); ++slot) {
        V v = FCoeur.Slot(slot).Valeur;
        if (!EstDefaut(v)) LibererValeur(v);
      }
    }
  }

  TCoeurAssoc FCoeur;
  std::vector<TCouple> FMarques;
  int32_t FCouranteParCle = -1;
  int32_t FNbMarques = 0;
  int32_t FCouranteParValeur = -1;
  int32_t FCouranteParCleEtValeur = -1;
  int32_t FCouranteParValeurEtCle = -1;
  bool FValeurUniqueParCle;
  bool FLibererValeurs;
  V FDefautPourCleAbsente;
};

}  // namespace kvo
