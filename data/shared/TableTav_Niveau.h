#pragma once
// The school levels. Seven are predefined (origins 1 to 7) and protected; the
// built-in step records each one's number under its rank.
#include <QString>
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_OrigineCreationNiveau.h"

namespace kvo {

struct TypeNiveau {
  uint32_t Ident;
  TypeOrigineCreationNiveau OrigineCreation;
  QString Libelle;
  QString TexteInformatif;
  bool PublierTexteInformatif;
};
KVO_ARTICLE(TableTav_Niveau, TypeNiveau, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle),
            KVO_FIELD(TexteInformatif), KVO_FIELD(PublierTexteInformatif))
extern template class TXiClientServeur<TypeNiveau>;

using TXiNiveau_Ancetre = TXiTableAOrigineCreation<TypeNiveau, TypeOrigineCreationNiveau>;

class TXiNiveau_Base : public TXiNiveau_Ancetre {
  KVO_CLASS(TXiNiveau_Base, TXiNiveau_Ancetre)

 protected:
  ~TXiNiveau_Base() override = default;
};

class TXiNiveau : public TXiNiveau_Base {
  KVO_CLASS(TXiNiveau, TXiNiveau_Base)

 public:
  TXiNiveau();
  static TXiNiveau* CreerTableIndexee() { return Create<TXiNiveau>(); }

  void Assign(TXiNiveau* ASource);
  void Vider() override;
  // False for a predefined level and for a missing number.
  bool EstSupprimable(uint32_t ANumero) override;
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
  void InitialiserArticle(TypeNiveau& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNiveau& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationNiveau::OCN_Pre_6EME,
                                  TypeOrigineCreationNiveau::OCN_Pre_TERMINALE);
  }

  // 0 for an empty label.
  uint32_t GetNumeroNiveauDeLibelle(const QString& ALibelle);
  uint32_t GetNumeroNiveauQuatrieme() { return GetNumeroNiveauDeLibelle(QStringLiteral("4EME")); }
  uint32_t GetNumeroNiveauTroisieme() { return GetNumeroNiveauDeLibelle(QStringLiteral("3EME")); }
  bool EstUnNiveauCollege(uint32_t ANumero);
  bool EstUnNiveauLycee(uint32_t ANumero);
  // The level of empty label that older files carry, 0 when none.
  uint32_t NumeroAncienArticleVideQRN() { return NumeroArticleDeLibelle(QString()); }

  // Ranks 1 to 7; another rank is ignored (recording) or gives 0 (reading).
  void AjouterNiveauPredefini(uint8_t ARang, uint32_t ANumero);
  uint32_t GetNiveauPredefiniDeRang(uint8_t ARang) const;
  uint8_t RangNiveauPredefini(uint32_t ANumeroNiveau) const;
  // The predefined level a class name designates: its first character ("6"
  // to "1", "T"), else "SEC..." for the second year; 0 otherwise.
  uint32_t GetNiveauPourNom(const QString& ANom) const;

  TIndexComparaison<TypeNiveau>* FIndexAffichage;

 protected:
  ~TXiNiveau() override = default;

 private:
  bool EstParmi(uint32_t ANumero, std::initializer_list<const char*> ALibelles);
  std::array<uint32_t, 7> FNiveauxParDefaut{};
};

// The display order: predefined levels by rank, then the users' by label
// (case ignored).
int32_t ComparaisonAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t ANiveau);

}  // namespace kvo
