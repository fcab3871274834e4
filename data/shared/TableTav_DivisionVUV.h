#pragma once
// The divisions (whole classes and parts of classes) as the national VUV
// files describe them, establishment by establishment. Within an
// establishment a division is unique by its part flag and name, so a class
// and a part may share a name. The base's classes and parts point to theirs.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_ProfesseurVUV.h"
#include "data/shared/TableTav_Contrat.h"

namespace kvo {

struct TypeDivisionVUV {
  uint32_t Ident;
  Type_ChaineCourte16 Nom;
  uint32_t Effectif;
  bool Partie;
  uint32_t NumeroProfPrincipal;
  bool Traite;
  Type_ChaineCourte4 ANFF;
  uint32_t NumeroEtablissementBase;
  uint32_t NumeroContrat;
};
KVO_ARTICLE(TableTav_DivisionVUV, TypeDivisionVUV, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Effectif),
            KVO_FIELD(Partie), KVO_FIELD(NumeroProfPrincipal), KVO_FIELD(Traite), KVO_FIELD(ANFF),
            KVO_FIELD(NumeroEtablissementBase), KVO_FIELD(NumeroContrat))
extern template class TXiClientServeur<TypeDivisionVUV>;

template <>
struct TDescriptionRelation<TypeDivisionVUV> {
  static constexpr TypeDescriptionIndexDe<TypeDivisionVUV> Indexes[] = {
      {2, true, {"NumeroEtablissementBase", "Partie", "Nom"}}, {3, false, {"Partie", "Nom"}}};
  // Positions: contracts, VUV teachers, establishments.
  static constexpr TypeDescriptionReference References[] = {{"NumeroContrat", 0, false},
                                                            {"NumeroEtablissementBase", 2, false},
                                                            {"NumeroProfPrincipal", 1, true}};
};

class TXiDivisionVUV_Base : public TXiRelation_Base<TypeDivisionVUV> {
  KVO_CLASS(TXiDivisionVUV_Base, TXiRelation_Base<TypeDivisionVUV>)

 public:
  TXiDivisionVUV_Base(TXiContrat* ATableContrat, TXiProfesseurVUV* ATableProfesseurVUV,
                      TXiEtablissementBase* ATableEtablissementBase);

  uint32_t NumeroArticleDEtablissementBasePartieEtNom(uint32_t ANumeroEtablissementBase, bool APartie,
                                                      const Type_ChaineCourte16& ANom);
  // Whole classes first, each kind by name.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeContratNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfPrincipalNumero(uint32_t ANumero);

  TXiContrat* FTableContrat;
  TXiEtablissementBase* FTableEtablissementBase;
  TXiProfesseurVUV* FTableProfesseurVUV;
  TIndexComparaison<TypeDivisionVUV>* FIndexParEtablissementBasePartieEtNom;
  TIndexComparaison<TypeDivisionVUV>* FIndexParPartieEtNom;

 protected:
  ~TXiDivisionVUV_Base() override = default;
};

class TXiDivisionVUV : public TXiDivisionVUV_Base {
  KVO_CLASS(TXiDivisionVUV, TXiDivisionVUV_Base)

 public:
  using TXiDivisionVUV_Base::TXiDivisionVUV_Base;
  static TXiDivisionVUV* CreerTableIndexee(TXiContrat* ATableContrat, TXiProfesseurVUV* ATableProfesseurVUV,
                                           TXiEtablissementBase* ATableEtablissementBase) {
    return Create<TXiDivisionVUV>(ATableContrat, ATableProfesseurVUV, ATableEtablissementBase);
  }

  // The name cut to the field's capacity.
  uint32_t NumeroArticleDeEtablissementBaseNomEtPartie(uint32_t ANumeroEtablissementBase, const QString& ANom,
                                                       bool APartie);
  // The first division of that flag and name in any establishment, in the
  // order of the (part, name) index; 0 when none.
  uint32_t PremierArticleDeNomEtPartie(const QString& ANom, bool APartie);
  // The main establishment and the empty contract.
  void InitialiserArticle(TypeDivisionVUV& AArticle) override;

 protected:
  ~TXiDivisionVUV() override = default;
};

}  // namespace kvo
