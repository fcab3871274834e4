#pragma once
// The XML form of a property bag: one element per entry, named after the
// entry's kind, its name in the attribute "nom":
//
//   <Integer nom="Largeur" val="120"/>
//   <String nom="Titre">Emploi du temps</String>
//   <Proprietes nom="Grille"> ...the nested bag... </Proprietes>
//   <Set nom="Jours">0E00...</Set>          (the 32 bytes in hexadecimal)
//
// Reading empties the bag first. A tag outside the ten kinds, or hexadecimal
// text that is not pairs of hexadecimal digits, raises EExceptionSauvegardeurXML.
#include "core/objects/Proprietes.h"
#include "core/rtl/DocumentXML.h"

namespace kvo {

class TSauvegardeurXML : public TSauvegardeur {
  KVO_CLASS(TSauvegardeurXML, TSauvegardeur)

 public:
  explicit TSauvegardeurXML(const TNoeudXML& ANode) : FNode(ANode) {}

  static int32_t LireXML(TProprietes* AProps, const TNoeudXML& ANode);
  static void EcrireXML(TProprietes* AProps, const TNoeudXML& ANode);
  static int32_t MettreAJourXML(TProprietes* APropsRef, const TNoeudXML& ANode, TProprietes* APropsInconnue);

  // Answers 0.
  int32_t Lire(TProprietes* AProps) override;
  // Appends one element per entry to the node.
  void Ecrire(TProprietes* AProps) override;
  void Rewind() override {}

 private:
  TNoeudXML FNode;
};

}  // namespace kvo
