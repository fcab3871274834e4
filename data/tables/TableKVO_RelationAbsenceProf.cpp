#include "data/tables/TableKVO_RelationAbsenceProf.h"

namespace kvo {

template class TXiClientServeur<TypeRelationAbsenceProf>;

using RA = TypeRelationAbsenceProf;

TXiRelationAbsenceProf_Base::TXiRelationAbsenceProf_Base(TXiAbsenceRessource* ATableAbsenceRessource,
                                                         TXiProfesseur* ATableProfesseur)
    : TXiRelation_Base<RA>({ATableAbsenceRessource, ATableProfesseur}),
      FTableAbsenceRessource(ATableAbsenceRessource),
      FTableProfesseur(ATableProfesseur) {
  FIndexParAbsenceEtProf = Index(2);
  FIndexParProfEtAbsence = Index(3);
}

uint32_t TXiRelationAbsenceProf_Base::NumeroArticleDAbsenceEtProf(uint32_t ANumeroAbsence, uint32_t ANumeroProf) {
  return NumeroParCle(FIndexParAbsenceEtProf, Valeur(&RA::NumeroAbsence, ANumeroAbsence),
                      Valeur(&RA::NumeroProf, ANumeroProf));
}
uint32_t TXiRelationAbsenceProf_Base::NumeroArticleDeProfEtAbsence(uint32_t ANumeroProf, uint32_t ANumeroAbsence) {
  return NumeroParCle(FIndexParProfEtAbsence, Valeur(&RA::NumeroProf, ANumeroProf),
                      Valeur(&RA::NumeroAbsence, ANumeroAbsence));
}
TCardinalDynArray TXiRelationAbsenceProf_Base::NumerosArticlesDAbsenceNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParAbsenceEtProf, Valeur(&RA::NumeroAbsence, ANumero));
}
TCardinalDynArray TXiRelationAbsenceProf_Base::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParProfEtAbsence, Valeur(&RA::NumeroProf, ANumero));
}
TCardinalDynArray TXiRelationAbsenceProf_Base::NumerosProfsDAbsenceNumero(uint32_t ANumero) {
  return AutreCote(FIndexParAbsenceEtProf, Valeur(&RA::NumeroAbsence, ANumero), &RA::NumeroProf);
}
TCardinalDynArray TXiRelationAbsenceProf_Base::NumerosAbsencesDeProfNumero(uint32_t ANumero) {
  return AutreCote(FIndexParProfEtAbsence, Valeur(&RA::NumeroProf, ANumero), &RA::NumeroAbsence);
}

ListeCardinal TXiRelationAbsenceProf::ListeDesProfsAssociesAAbsenceClasseNumero(uint32_t ANumeroAbsence) {
  ListeCardinal r;
  const TypeAbsenceRessource* a = FTableAbsenceRessource->Contenu(ANumeroAbsence);
  if (!a) throw EExceptionArticleInexistant(FTableAbsenceRessource, ANumeroAbsence);
  switch (a->GenreRessource) {
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      for (uint32_t l : NumerosArticlesDAbsenceNumero(ANumeroAbsence)) r.Add(Contenu(l)->NumeroProf);
      break;
    default: break;
  }
  return r;
}

}  // namespace kvo
