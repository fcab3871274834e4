#include "data/shared/TableTav_PeriodeCalendrier.h"

namespace kvo {

// --- TXiPeriodeCalendrier_Base

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base() {
  FIndexParDomaineEtLibelle = CreerIndex(true, {"DomainePeriode", "Libelle"}, 2);
  FIndexParDomaine = CreerIndex(false, {"DomainePeriode"}, 3);
  FIndexParLibelle = CreerIndex(false, {"Libelle"}, 4);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 5, &TXiPeriodeCalendrier_Base::ModeIndexOrigineCreation);
}

uint32_t TXiPeriodeCalendrier_Base::NumeroArticleDeDomaineEtLibelle(const TypeDomaine& ADomainePeriode,
                                                                    const Type_ChaineCourte25& ALibelle) {
  TypePeriodeCalendrier m{};
  m.DomainePeriode = ADomainePeriode;
  m.Libelle = ALibelle;
  return FIndexParDomaineEtLibelle->TrouverNumero(m);
}

uint32_t TXiPeriodeCalendrier_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
  TypePeriodeCalendrier m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

// --- TXiPeriodeCalendrier

bool TXiPeriodeCalendrier::EstConcerneeParLeDomaine(uint32_t ANumeroPeriodeCalendrier,
                                                    const TypeDomaine& ADomaine) const {
  const TypePeriodeCalendrier* p = Contenu(ANumeroPeriodeCalendrier);
  return p && (p->DomainePeriode.Semaines() & ADomaine.Semaines()) != 0;
}

bool TXiPeriodeCalendrier::EstconcerneeParLaSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const {
  const TypePeriodeCalendrier* p = Contenu(ANumeroPeriodeCalendrier);
  return p && ASemaine <= 55 && p->DomainePeriode.Contient(int(ASemaine));
}

bool TXiPeriodeCalendrier::APourPremiereSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const {
  const TypePeriodeCalendrier* p = Contenu(ANumeroPeriodeCalendrier);
  return p && uint32_t(p->DomainePeriode.PremiereSemaine()) == ASemaine;
}

bool TXiPeriodeCalendrier::EstInclueDansLedomaine(uint32_t ANumeroPeriodeCalendrier,
                                                  const TypeDomaine& ADomaine) const {
  const TypePeriodeCalendrier* p = Contenu(ANumeroPeriodeCalendrier);
  if (!p) return false;
  const uint64_t semaines = p->DomainePeriode.Semaines();
  return (semaines & ADomaine.Semaines()) != 0 && (semaines & ~ADomaine.Semaines()) == 0;
}

void TXiPeriodeCalendrier::CumulDomaines(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const {
  uint64_t cumul = 0;
  for (uint32_t n : ANumeros) {
    const TypePeriodeCalendrier* p = Contenu(n);
    if (!p) throw EExceptionArticleInexistant(this, n);
    cumul |= p->DomainePeriode.Semaines();
  }
  ADomaine = TypeDomaine::DepuisSemaines(cumul);
}

void TXiPeriodeCalendrier::Affecter_NumeroAnneeComplete(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives it back.
  ConcretiserTransaction();
  FNumeroAnneeComplete = ANumero;
}

void TXiPeriodeCalendrier::Vider() {
  inherited::Vider();
  FNumeroAnneeComplete = 0;
}

void TXiPeriodeCalendrier::InitialiserArticle(TypePeriodeCalendrier& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur;
  AArticle.Couleur = cCouleurPeriodeCalendrierParDefaut;
  AArticle.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::ModeIndexOrigineCreation(const TypePeriodeCalendrier& AValeur) {
  using enum TypeOrigineCreationPeriodeCalendrier;
  switch (AValeur.OrigineCreation) {
    case OCPC_Pre_AnneeComplete: return TypeModeIndexation::modeUnique;
    case OCPC_Expl_Trimestriel:
    case OCPC_Expl_Semestriel:
    case OCPC_Expl_Hebdo: return TypeModeIndexation::modeNonUnique;
    default: return TypeModeIndexation::modeNonIndexe;
  }
}

void TXiPeriodeCalendrier::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable = {FNumeroAnneeComplete};
}

void TXiPeriodeCalendrier::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FNumeroAnneeComplete = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
}

}  // namespace kvo
