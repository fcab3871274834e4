#pragma once
// The alternations: named week patterns that courses follow over the year
// (every week, one week in two, a trimester ...), each with its code, the
// number of weeks it counts for, its frequency places and its own weeks.
// The table has no built-in article: the articles that play the standard
// roles are created elsewhere and registered with AffecterAlternanceStd,
// which makes them neither modifiable nor deletable.
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_FrequencePlace.h"
#include "data/shared/Type_OrigineCreationAlternance.h"

namespace kvo {

struct TypeAlternance {
  uint32_t Ident;
  TypeOrigineCreationAlternance OrigineCreation;
  Type_ChaineCourte3 Code;
  uint32_t Numerateur;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
KVO_ARTICLE(TableTav_Alternance, TypeAlternance, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Code),
            KVO_FIELD(Numerateur), KVO_FIELD(ChoixFrequence), KVO_FIELD(DomaineAlternance))

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
  KVO_CLASS(TXiAlternance_Base, TXiClientServeur<TypeAlternance>)

 public:
  TXiAlternance_Base();

  TIndexComparaison<TypeAlternance>* IndexParCode() const { return FIndexParCode; }
  TIndexComparaison<TypeAlternance>* IndexParNumerateurEtCode() const { return FIndexParNumerateurEtCode; }
  TIndexComparaison<TypeAlternance>* IndexParDomaineEtCode() const { return FIndexParDomaineEtCode; }
  TIndexComparaison<TypeAlternance>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte3& ACode);
  // 0 unless the origin's mode is modeUnique.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationAlternance AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeAlternance& AValeur) = 0;

 protected:
  ~TXiAlternance_Base() override = default;
  TIndexComparaison<TypeAlternance>* FIndexParCode;
  TIndexComparaison<TypeAlternance>* FIndexParNumerateurEtCode;
  TIndexComparaison<TypeAlternance>* FIndexParDomaineEtCode;
  TIndexComparaison<TypeAlternance>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiAlternance : public TXiAlternance_Base {
  KVO_CLASS(TXiAlternance, TXiAlternance_Base)

 public:
  static TXiAlternance* CreerTableIndexee() { return Create<TXiAlternance>(); }

  uint32_t NumeroParCode(const Type_ChaineCourte3& ACode);
  bool ExisteParCode(const Type_ChaineCourte3& ACode, uint32_t& ANumeroArticle);
  // The first article of that origin in the origin index (the lowest number),
  // whatever the mode: 0 for OCA_Utilisateur, whose articles are not indexed.
  uint32_t NumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation);
  bool ExisteParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation, uint32_t& ANumeroArticle);

  // The standard roles: ANumero plays the role of that origin (0 clears it).
  // The roles follow the table's transactions.
  void AffecterAlternanceStd(TypeOrigineCreationAlternance AOrigineCreation, uint32_t ANumero);
  uint32_t GetAlternanceStd(TypeOrigineCreationAlternance AOrigineCreation) const {
    return FAlternancesStdAnnuelle[AOrigineCreation];
  }
  // The article exists and plays a standard role.
  bool EstAlternanceStdAnnuelle(uint32_t ANumero) const;

  bool EstModifiable(uint32_t ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }
  void Vider() override;
  void InitialiserArticle(TypeAlternance& AArticle) override;
  // OCA_Utilisateur not indexed, OCA_Vide to OCA_PreSiSem_S2 unique,
  // OCA_Expl_Hebdo not unique.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeAlternance& AValeur) override;

 protected:
  ~TXiAlternance() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  TEnumArray<TypeOrigineCreationAlternance, uint32_t> FAlternancesStdAnnuelle{};
};

// The yearly standard alternations that the table's initial-article manager
// ensures: the empty one, H, Q, Q1 and Q2.
struct TypeAlternanceStdAnnuelle {
  TypeOrigineCreationAlternance OrigineCreation;
  const char* CleCode;  // translation key of the code; none for the empty alternation
  const char* Code;
  bool Vide;            // numerator 0 and no week
  bool Quinzaine;       // numerator (N + 1) div 2 rather than N
  TypeChoixFrequencePlace ChoixFrequence;
};
extern const std::array<TypeAlternanceStdAnnuelle, 5> cAlternancesStdAnnuelles;

// The article of a yearly standard alternation for a year of ANombreSemaines
// weeks (weeks 1 to 52 unless empty; the code cut to 3 characters).
TypeAlternance ArticleAlternanceStdAnnuelle(const TypeAlternanceStdAnnuelle& AModele, uint32_t ANombreSemaines);

}  // namespace kvo
