#pragma once
// The rooms. An article whose NombreDOccurences is 2 or more stands for a
// group of rooms (TableTav_RelationSalles holds the members). The room with
// an empty name is built in. A new room takes the main site.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_SalleVUV.h"
#include "data/shared/TableTav_Site.h"

namespace kvo {

struct TypeSalle {
  uint32_t Ident;
  QString Nom;
  uint32_t NombreDOccurences;
  uint32_t Capacite;
  uint32_t NumeroSite;
  uint32_t NumeroSalleVUV;
  bool EstExtraite;
  QString Infos;
  QString EmailResponsable;
};
KVO_ARTICLE(TableTav_Salle, TypeSalle, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NombreDOccurences),
            KVO_FIELD(Capacite), KVO_FIELD(NumeroSite), KVO_FIELD(NumeroSalleVUV), KVO_FIELD(EstExtraite),
            KVO_FIELD(Infos), KVO_FIELD(EmailResponsable))
extern template class TXiClientServeur<TypeSalle>;

class TXiSalle_Base : public TXiClientServeur<TypeSalle> {
  KVO_CLASS(TXiSalle_Base, TXiClientServeur<TypeSalle>)

 public:
  TXiSalle_Base(TXiSalleVUV* ATableSalleVUV, TXiSite* ATableSite);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNom(const QString& ANom);
  TCardinalDynArray NumerosArticlesDeSalleVUVNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeSiteNumero(uint32_t ANumero);

  TXiSalleVUV* FTableSalleVUV;
  TXiSite* FTableSite;
  TIndexComparaison<TypeSalle>* FIndexParNom;
  TIndexComparaison<TypeSalle>* FIndexParExtraitEtNom;
  TIndexComparaison<TypeSalle>* FIndexParSalleVUV;

 protected:
  ~TXiSalle_Base() override = default;
};

class TXiSalle : public TXiSalle_Base {
  KVO_CLASS(TXiSalle, TXiSalle_Base)

 public:
  using TXiSalle_Base::TXiSalle_Base;
  static TXiSalle* CreerTableIndexee(TXiSalleVUV* ATableSalleVUV, TXiSite* ATableSite) {
    return Create<TXiSalle>(ATableSalleVUV, ATableSite);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiSalle* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // One room of the main site, no VUV room.
  void InitialiserArticle(TypeSalle& AArticle) override;
  bool EstUnGroupeDeSalles(uint32_t ANumero) const;

 protected:
  ~TXiSalle() override = default;
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace kvo
