#pragma once
// The resource settings block of a base ("RESS"): how the names of
// generated class parts and generated groups are built, and the default
// weekly quota of a teacher. Setters follow the pattern of the grid block;
// the two naming setters send only the keys that differ. A change of the
// quota is also announced on the base's publisher, for the teachers' table.
//
//   r->SetNommageGroupesGeneres(n);   // command 2 {"PatternNom" $00000201} when the pattern changed
#include <QString>
#include <array>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/objects/ParametresBase.h"
#include "core/rtl/Enums.h"

namespace kvo {

struct TypeNommagePartie {
  bool FPrefixerAvecClasse = false;
  bool FPrefixerAvecMatiere = false;
  QString FPrefixeStd;
  QString FPrefixeDedoublement;
  QString FNomPartieFille;
  QString FNomPartieGarcon;
  QString FNomPartie1Tiers;
  QString FNomPartie2Tiers;
  QString FPartitionDedoublement;
  QString FPartitionUnTiersDeuxTiers;
  QString FPartitionGarconsFilles;
  QString FPartitionArbitraire;
  bool FPrefixerPartiesDblAvecClasse = false;
  QString FSuffixePartiesDbl;
  bool operator==(const TypeNommagePartie&) const = default;
};

KVO_ENUM(TEnumOptionsNomGroupe, uint8_t, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC,
         eongNum123)
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;

struct TypeNommageGroupe {
  TypePatternNommageGroupe PatternNom{};
  QString SuffixeNom;
  bool operator==(const TypeNommageGroupe&) const = default;
};

// The pattern as one number, the first entry in the low byte, and back; an
// ordinal beyond the enumeration raises ERangeError.
uint32_t PatternNommageEnCardinal(const TypePatternNommageGroupe& APattern);
TypePatternNommageGroupe CardinalEnPatternNommage(uint32_t AValeur);

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresRessources : int32_t {
  NommagePartiesGenerees = 1,
  NommageGroupesGeneres = 2,
  QuotiteProfesseurParDefaut = 3,
};

class TParametresRessources : public TParametresBase {
  KVO_CLASS(TParametresRessources, TParametresBase)

 public:
  // The naming texts from the translation table, the quota of the country
  // in force; no command.
  void Initialiser() override;

  void SetNommagePartiesGenerees(const TypeNommagePartie& AValeur);
  void SetNommageGroupesGeneres(const TypeNommageGroupe& AValeur);
  // Compared exactly.
  void SetValeurQuotiteProfesseurParDefaut(double AValeur);
  void SetValeurQuotiteProfesseurParDefaut(TypeDuree AValeur) { SetValeurQuotiteProfesseurParDefaut(AValeur.EnReel()); }

  // Unknown identifiers are ignored; a missing required value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu"; a pattern ordinal
  // beyond the enumeration leaves the command out, with a journal entry.
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypeNommagePartie& NommagePartiesGenerees() const { return FNommagePartiesGenerees; }
  const TypeNommageGroupe& NommageGroupesGeneres() const { return FNommageGroupesGeneres; }
  TypeDuree GetValeurQuotiteProfesseurParDefaut() const { return TypeDuree(FValeurQuotiteProfesseurParDefaut); }
  TypeDuree QuotiteProfesseurParDefaut() const { return GetValeurQuotiteProfesseurParDefaut(); }

  TypeNommagePartie FNommagePartiesGenerees;
  TypeNommageGroupe FNommageGroupesGeneres;
  double FValeurQuotiteProfesseurParDefaut = 0;

 protected:
  ~TParametresRessources() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresRessources AMethode, F&& AValeurs);
};

}  // namespace kvo
