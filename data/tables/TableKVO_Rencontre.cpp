#include "data/tables/TableKVO_Rencontre.h"

namespace kvo {

template class TXiClientServeur<TypeRencontre>;

using R = TypeRencontre;
using enum TypeVoeuRencontre;

TXiRencontre_Base::TXiRencontre_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiMatiere* ATableMatiere,
                                     TXiProfesseur* ATableProfesseur, TXiSessionRencontre* ATableSessionRencontre)
    : TXiRelation_Base<R>({ATableClasse, ATableEleve, ATableMatiere, ATableProfesseur, ATableSessionRencontre}),
      FTableClasse(ATableClasse),
      FTableEleve(ATableEleve),
      FTableMatiere(ATableMatiere),
      FTableProfesseur(ATableProfesseur),
      FTableSessionRencontre(ATableSessionRencontre) {
  FIndexParSession = Index(2);
  FIndexParEleve = Index(3);
  FIndexParProfesseur = Index(4);
  FIndexParClasse = Index(5);
  FIndexParUrgence = Index(6);
}

TCardinalDynArray TXiRencontre_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasse, Valeur(&R::NumeroClasse, ANumero));
}
TCardinalDynArray TXiRencontre_Base::NumerosArticlesDEleveNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleve, Valeur(&R::NumeroEleve, ANumero));
}
TCardinalDynArray TXiRencontre_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroMatiere, ANumero));
}
TCardinalDynArray TXiRencontre_Base::NumerosArticlesDeProfesseurNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfesseur, Valeur(&R::NumeroProfesseur, ANumero));
}
TCardinalDynArray TXiRencontre_Base::NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParUrgence, Valeur(&R::NumeroSessionRencontre, ANumero));
}

TCardinalDynArray TXiRencontre::NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(
    uint32_t ANumeroSession, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0)
    return NumerosParIndex(FIndexParSession, Valeur(&R::NumeroSessionRencontre, ANumeroSession),
                           Valeur(&R::NumeroEleve, ANumeroEleve));
  return NumerosParIndex(FIndexParSession, Valeur(&R::NumeroSessionRencontre, ANumeroSession),
                         Valeur(&R::NumeroEleve, ANumeroEleve), Valeur(&R::NumeroProfesseur, ANumeroProfesseur));
}

TCardinalDynArray TXiRencontre::NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(uint32_t ANumeroProfesseur,
                                                                                     uint32_t ANumeroSession) {
  return NumerosParIndex(FIndexParProfesseur, Valeur(&R::NumeroProfesseur, ANumeroProfesseur),
                         Valeur(&R::NumeroSessionRencontre, ANumeroSession));
}

bool TXiRencontre::LaRencontreNumeroEstAChevalSur2HeuresPleines(uint32_t ANumeroRencontre) const {
  const R* r = Contenu(ANumeroRencontre);
  if (!r || !FTableSessionRencontre || !FTableSessionRencontre->Existe(r->NumeroSessionRencontre)) return false;
  // unsigned 32-bit, as the stored fields are
  return (r->Place / 60) * 60 + 60 < r->Place + r->Duree;
}

bool TXiRencontre::RencontreNumeroHorsSession(uint32_t ANumeroRencontre, uint32_t ADebut, uint32_t AFin) const {
  const R* r = Contenu(ANumeroRencontre);
  if (!r || (r->Etat != TypeEtatCours::Impose && r->Etat != TypeEtatCours::Pose)) return false;
  return r->Place < ADebut || AFin < r->Place + r->Duree;
}

bool TXiRencontre::EstFacultative(uint32_t ANumeroRencontre) const {
  const R r = Get(ANumeroRencontre);
  return r.VoeuProfesseur == PasRencontre || r.VoeuEleve == PasRencontre ||
         (r.VoeuProfesseur == Facultatif && r.VoeuEleve == Facultatif);
}

TypePrioriteRencontre TXiRencontre::Priorite(uint32_t ANumeroRencontre) const {
  const R r = Get(ANumeroRencontre);
  return PrioriteRencontreDesVoeux(r.VoeuProfesseur, r.VoeuEleve);
}

TypeVoeuRencontre TXiRencontre::VoeuDe(uint32_t ANumeroRencontre) const {
  const R r = Get(ANumeroRencontre);
  if (r.VoeuProfesseur == PasRencontre || r.VoeuEleve == PasRencontre) return PasRencontre;
  if (r.VoeuProfesseur == Facultatif && r.VoeuEleve == Facultatif) return Facultatif;
  if (r.VoeuProfesseur == Indispensable || r.VoeuEleve == Indispensable) return Indispensable;
  return Souhaite;
}

TCardinalDynArray TXiRencontre::NumerosArticlesAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits) {
  TCardinalDynArray r;
  R m{};
  m.NumeroSessionRencontre = ANumeroSession;
  for (TypeIter<R> it = FIndexParSession->InitSearch(m, 1); it.Suivant();) {
    const R& a = it.FArticle.Contenu();
    if (a.NumeroSessionRencontre != ANumeroSession) break;
    if ((a.Etat == TypeEtatCours::EnEchec || a.Etat == TypeEtatCours::APoser) &&
        (!AUniquementExtraits || a.EstExtraite))
      r.push_back(it.Numero());
  }
  return r;
}

TCardinalDynArray TXiRencontre::NumerosArticlesEnEchecAResoudrePourSession(uint32_t ANumeroSession) {
  return NumerosParIndex(FIndexParUrgence, Valeur(&R::NumeroSessionRencontre, ANumeroSession),
                         Valeur(&R::EstExtraite, true), Valeur(&R::Etat, TypeEtatCours::EnEchec));
}

uint32_t TXiRencontre::NombreVoulues() const {
  uint32_t n = 0;
  for (uint32_t numero : *this)
    if (Contenu(numero)->EstIndispensable) ++n;
  return n;
}

void TXiRencontre::InitialiserArticle(TypeRencontre& ARencontre) {
  inherited::InitialiserArticle(ARencontre);
  ARencontre.Place = cPlaceRencontreNonPlacee;
  ARencontre.MeilleurePlace = cPlaceRencontreNonPlacee;
  ARencontre.Etat = TypeEtatCours::APoser;
  ARencontre.Duree = cDureeRencontreParDefaut;
  ARencontre.NumeroSessionRencontre = 0;
  ARencontre.NumeroEleve = 0;
  ARencontre.NumeroClasse = FTableClasse ? FTableClasse->NumeroArticleVide() : 0;
  ARencontre.NumeroProfesseur = FTableProfesseur ? FTableProfesseur->NumeroArticleVide() : 0;
  ARencontre.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  ARencontre.EstExtraite = true;
  ARencontre.VoeuProfesseur = Souhaite;
  ARencontre.VoeuEleve = Souhaite;
  ARencontre.EstIndispensable = true;
  ARencontre.CreationManuelle = false;
  ARencontre.MatiereModifieeParUtilisateur = false;
}

}  // namespace kvo
