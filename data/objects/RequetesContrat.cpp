#include "data/objects/RequetesContrat.h"

namespace kvo {

uint32_t TRequetesContrat::NumeroContratDerogatoire() const {
  Type_ChaineCourte1 code;
  code = QString(QChar(cCodeContratDerogatoire));
  return FXiContrat->NumeroParCode(code);
}

bool TRequetesContrat::LeContratDuGroupeNumeroEstValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContratOK) const {
  TypeGroupe groupe;
  if (!FXiGroupe->TryGet(ANumeroGroupe, groupe)) return false;
  const uint32_t vide = FXiContrat->NumeroArticleVide();
  bool valide = groupe.NumeroContrat != vide;
  uint32_t ok = vide;
  for (uint32_t c : FXiRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(ANumeroGroupe)) {
    const uint32_t division = FXiClasse->Get(c).NumeroDivisionVUV;
    if (division == 0) {
      valide = false;
      ok = vide;
      break;
    }
    TypeDivisionVUV d;
    if (!FXiDivisionVUV->TryGet(division, d)) continue;
    if (ok != vide && d.NumeroContrat != ok) {
      valide = false;
      ok = vide;
      break;
    }
    if (ok == vide) ok = d.NumeroContrat;
  }
  ANumeroContratOK = ok;
  if (valide) valide = ok == groupe.NumeroContrat;
  if (!valide && ok != vide && groupe.NumeroContrat != vide) {
    const uint32_t derogatoire = NumeroContratDerogatoire();
    valide = derogatoire != 0 && derogatoire == ok;
  }
  return valide;
}

bool TRequetesContrat::LeContratDuGroupeNumeroEstModifiable(uint32_t ANumeroGroupe) const {
  uint32_t ok = FXiContrat->NumeroArticleVide();
  if (!LeContratDuGroupeNumeroEstValide(ANumeroGroupe, ok)) return false;
  const uint32_t derogatoire = NumeroContratDerogatoire();
  return derogatoire != 0 && derogatoire == ok;
}

}  // namespace kvo
