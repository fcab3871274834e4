#pragma once
// The towns: a name, its département and its national municipality code. A
// name is unique within a département; towns of one name are consecutive in
// index 2, those without département first.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_Departement.h"

namespace kvo {

struct TypeVille {
  uint32_t Ident;
  QString Libelle;
  uint32_t NumeroDepartement;
  QString CodeCommuneInsee;
};
KVO_ARTICLE(TableTav_Ville, TypeVille, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(NumeroDepartement),
            KVO_FIELD(CodeCommuneInsee))

class TXiVille_Base : public TXiClientServeur<TypeVille> {
  KVO_CLASS(TXiVille_Base, TXiClientServeur<TypeVille>)

 public:
  explicit TXiVille_Base(TXiDepartement* ATableDepartement) : FTableDepartement(ATableDepartement) {
    FIndexParLibelleEtDepartement = CreerIndex(true, {"Libelle", "NumeroDepartement"}, 2);
  }
  void InitialiserReferencement() override;

  TIndexComparaison<TypeVille>* IndexParLibelleEtDepartement() const { return FIndexParLibelleEtDepartement; }
  TXiDepartement* TableDepartement() const { return FTableDepartement; }
  uint32_t NumeroArticleDeLibelleEtDepartement(const QString& ALibelle, uint32_t ANumeroDepartement);
  std::vector<uint32_t> NumerosArticlesDeDepartementNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeVille::NumeroDepartement, ANumero);
  }

 protected:
  ~TXiVille_Base() override = default;
  TXiDepartement* FTableDepartement;  // not owned
  TIndexComparaison<TypeVille>* FIndexParLibelleEtDepartement;
};

class TXiVille : public TXiVille_Base {
  KVO_CLASS(TXiVille, TXiVille_Base)

 public:
  using TXiVille_Base::TXiVille_Base;
  static TXiVille* CreerTableIndexee(TXiDepartement* ATableDepartement) { return Create<TXiVille>(ATableDepartement); }

  // The name; empty for a missing article.
  QString GetLibelle(uint32_t ANumero) const;
  QString GetLibelleLong(uint32_t ANumero) const { return GetLibelle(ANumero); }
  // The code of the town's département, empty when it has none or it is
  // missing; the town must exist (EExceptionArticleInexistant).
  QString CodeDepartementDeArticleNumero(uint32_t ANumero) const;
  // The town of that name when exactly one bears it (names compared on their
  // first 30 characters, exactly); with ASansCodeDepartement, 0 when that
  // town has a département.
  uint32_t NumeroVilleUniqueDeLibelle(const Type_ChaineCourte30& ALibelle, bool ASansCodeDepartement);
  // The town of that name in the département of that code; a code no
  // département has looks for the town without département.
  uint32_t NumeroArticleParLibelleEtCodeDepartement(const Type_ChaineCourte30& ALibelle,
                                                    const Type_ChaineCourte3& ACodeDpt);

 protected:
  ~TXiVille() override = default;
};

}  // namespace kvo
