#pragma once
// The calendar periods: named week sets (the whole year, trimesters,
// semesters, single weeks, the user's own) with labels, a colour and a
// closed flag. The whole-year period is created elsewhere and registered
// with Affecter_NumeroAnneeComplete: it is then neither modifiable nor
// deletable. Week sets count only weeks 1 to 52.
#include <cstdint>
#include <span>

#include "core/objects/Domaine.h"
#include "core/rtl/Types.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_OrigineCreationPeriodeCalendrier.h"

namespace kvo {

struct TypePeriodeCalendrier {
  uint32_t Ident;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation;
  Type_ChaineCourte25 Libelle;
  TypeDomaine DomainePeriode;
  Type_ChaineCourte2 Abreviation;
  Type_ChaineCourte25 LibelleRacine;
  TColor Couleur;
  bool EstCloturee;
};
KVO_ARTICLE(TableTav_PeriodeCalendrier, TypePeriodeCalendrier, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Libelle), KVO_FIELD(DomainePeriode), KVO_FIELD(Abreviation), KVO_FIELD(LibelleRacine),
            KVO_FIELD(Couleur), KVO_FIELD(EstCloturee))

// The colour of a new period: red $CC, green $66, blue 0 (low byte red).
inline constexpr TColor cCouleurPeriodeCalendrierParDefaut = 0x0066CC;

class TXiPeriodeCalendrier_Base : public TXiClientServeur<TypePeriodeCalendrier> {
  KVO_CLASS(TXiPeriodeCalendrier_Base, TXiClientServeur<TypePeriodeCalendrier>)

 public:
  TXiPeriodeCalendrier_Base();

  TIndexComparaison<TypePeriodeCalendrier>* IndexParDomaineEtLibelle() const { return FIndexParDomaineEtLibelle; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParDomaine() const { return FIndexParDomaine; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  // The label compared ignoring case.
  uint32_t NumeroArticleDeDomaineEtLibelle(const TypeDomaine& ADomainePeriode, const Type_ChaineCourte25& ALibelle);
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationPeriodeCalendrier AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypePeriodeCalendrier& AValeur) = 0;

 protected:
  ~TXiPeriodeCalendrier_Base() override = default;
  TIndexComparaison<TypePeriodeCalendrier>* FIndexParDomaineEtLibelle;
  TIndexComparaison<TypePeriodeCalendrier>* FIndexParDomaine;
  TIndexComparaison<TypePeriodeCalendrier>* FIndexParLibelle;
  TIndexComparaison<TypePeriodeCalendrier>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
  KVO_CLASS(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)

 public:
  static TXiPeriodeCalendrier* CreerTableIndexee() { return Create<TXiPeriodeCalendrier>(); }

  uint32_t NumeroDeDomaineEtLibelle(const TypeDomaine& ADomaine, const Type_ChaineCourte25& ALibelle) {
    return NumeroArticleDeDomaineEtLibelle(ADomaine, ALibelle);
  }
  // The period exists and shares a week with ADomaine.
  bool EstConcerneeParLeDomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // The period exists and holds ASemaine (never above week 55).
  bool EstconcerneeParLaSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const;
  // The period exists and ASemaine is its first week (0 for an empty period).
  bool APourPremiereSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const;
  // The period exists, shares a week with ADomaine and has no week outside
  // it: an empty period is never included.
  bool EstInclueDansLedomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // The union of the periods' weeks; a missing period raises
  // EExceptionArticleInexistant.
  void CumulDomaines(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const;

  // The whole-year period; follows the table's transactions.
  void Affecter_NumeroAnneeComplete(uint32_t ANumero);
  uint32_t NumeroAnneeComplete() const { return FNumeroAnneeComplete; }

  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroAnneeComplete; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroAnneeComplete; }
  void Vider() override;
  void InitialiserArticle(TypePeriodeCalendrier& AArticle) override;
  // OCPC_Utilisateur not indexed, the whole year unique, the others not unique.
  TypeModeIndexation ModeIndexOrigineCreation(const TypePeriodeCalendrier& AValeur) override;

 protected:
  ~TXiPeriodeCalendrier() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  uint32_t FNumeroAnneeComplete = 0;
};

}  // namespace kvo
