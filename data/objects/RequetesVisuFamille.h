#pragma once
// The display texts of families and sub-families, their choice lists, and
// the correspondence of family kinds with resource kinds.
#include "data/objects/RequetesVisuNomenclatures.h"
#include "data/tables/TableKVO_Famille.h"

namespace kvo {

class TRequetesVisuFamille : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuFamille, TRequetesVisu)

 public:
  TRequetesVisuFamille(TXiFamille* AXiFamille, TXiRelationFamille* AXiRelationFamille, TXiSousFamille* AXiSousFamille)
      : FXiFamille(AXiFamille), FXiRelationFamille(AXiRelationFamille), FXiSousFamille(AXiSousFamille) {}
  QString NomSousFamille(uint32_t ANumeroSousFamille);
  // The sub-family in which the family puts the element; empty when none.
  QString NomSousFamille(uint32_t ANumeroElement, uint32_t ANumeroFamille);
  // Every family of the kind, by name.
  void RemplirListeFamilles(TypeGenreFamille AGenreFamille, TStringList& AListe);
  static TypeGenreRessource GenreFamilleAGenreRessource(TypeGenreFamille AGenreFamille);
  static TypeGenreFamille GenreFamilleDeGenreRessource(TypeGenreRessource AGenreRessource);

 protected:
  ~TRequetesVisuFamille() override = default;

 private:
  TXiFamille* FXiFamille;  // none owned
  TXiRelationFamille* FXiRelationFamille;
  TXiSousFamille* FXiSousFamille;
};

}  // namespace kvo
