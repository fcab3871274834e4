#pragma once
// The subjects taught, the main resource of courses and services. The subject
// whose label and code are both empty is built in (FNumeroArticleVide).
#include <QString>
#include <cstdint>

#include "core/rtl/Types.h"
#include "data/params/ParametresPrevisionnel.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_MetaMatiere.h"

namespace kvo {

struct TypeMatiere {
  uint32_t Ident;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  TColor CouleurMatiere;
  uint32_t NumeroMetaMatiere;
  uint32_t NumeroDiscipline;
  uint32_t EffectifParGroupe;
  bool EstExtraite;
  int32_t ValeurTriMatiere;
};
KVO_ARTICLE(TableTav_Matiere, TypeMatiere, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Libelle),
            KVO_FIELD(LibelleLong), KVO_FIELD(CouleurMatiere), KVO_FIELD(NumeroMetaMatiere),
            KVO_FIELD(NumeroDiscipline), KVO_FIELD(EffectifParGroupe), KVO_FIELD(EstExtraite),
            KVO_FIELD(ValeurTriMatiere))
extern template class TXiClientServeur<TypeMatiere>;

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
  KVO_CLASS(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)

 public:
  TXiMatiere_Base(TXiDiscipline* ATableDiscipline, TXiMetaMatiere* ATableMetaMatiere);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeLibelleEtCode(const QString& ALibelle, const QString& ACode);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(uint32_t ANumero);

  TXiDiscipline* FTableDiscipline;
  TXiMetaMatiere* FTableMetaMatiere;
  TIndexComparaison<TypeMatiere>* FIndexParLibelleEtCode;
  TIndexComparaison<TypeMatiere>* FIndexParCode;
  TIndexComparaison<TypeMatiere>* FIndexParCouleur;
  TIndexComparaison<TypeMatiere>* FIndexParValeurTri;
  TIndexComparaison<TypeMatiere>* FIndexParExtraitEtValeurTri;
  TIndexComparaison<TypeMatiere>* FIndexParMetaMatiere;
  TIndexComparaison<TypeMatiere>* FIndexParEstExtraitCodeEtLibelle;

 protected:
  ~TXiMatiere_Base() override = default;
};

class TXiMatiere : public TXiMatiere_Base {
  KVO_CLASS(TXiMatiere, TXiMatiere_Base)

 public:
  TXiMatiere(TParametresPrevisionnel* AParamPrevisionnels, TXiDiscipline* ATableDiscipline,
             TXiMetaMatiere* ATableMetaMatiere)
      : TXiMatiere_Base(ATableDiscipline, ATableMetaMatiere), FParametresPrevisionnel(AParamPrevisionnels) {}
  static TXiMatiere* CreerTableIndexee(TParametresPrevisionnel* AParamPrevisionnels, TXiDiscipline* ATableDiscipline,
                                      TXiMetaMatiere* ATableMetaMatiere) {
    return Create<TXiMatiere>(AParamPrevisionnels, ATableDiscipline, ATableMetaMatiere);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiMatiere* ASource);
  void Vider() override;
  // False only for the empty subject.
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  void InitialiserArticle(TypeMatiere& AArticle) override;
  static bool EstLArticleVide(const TypeMatiere& AArticle) { return AArticle.Libelle.isEmpty() && AArticle.Code.isEmpty(); }

 protected:
  ~TXiMatiere() override = default;
  uint32_t FNumeroArticleVide = 0;
  TParametresPrevisionnel* FParametresPrevisionnel;
};

}  // namespace kvo
