#pragma once
// The people who may chair a class council without being teachers, pupils or
// guardians: surname, first name, function, civility and contact details. A
// council's course names its president (NumeroPresident).
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypePresidentConseil {
  uint32_t Ident;
  uint32_t NumeroCivilite;
  QString Nom;
  QString Prenom;
  QString Fonction;
  uint32_t NumeroCoordonnees;
};
KVO_ARTICLE(TableKVO_PresidentConseil, TypePresidentConseil, KVO_FIELD(Ident), KVO_FIELD(NumeroCivilite),
            KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(Fonction), KVO_FIELD(NumeroCoordonnees))
extern template class TXiClientServeur<TypePresidentConseil>;

template <>
struct TDescriptionRelation<TypePresidentConseil> {
  static constexpr TypeDescriptionIndexDe<TypePresidentConseil> Indexes[] = {{2, true, {"Nom", "Prenom"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCivilite", 0, true},
                                                            {"NumeroCoordonnees", 1, true}};
};

class TXiPresidentConseil_Base : public TXiRelation_Base<TypePresidentConseil> {
  KVO_CLASS(TXiPresidentConseil_Base, TXiRelation_Base<TypePresidentConseil>)

 public:
  TXiPresidentConseil_Base(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees);

  uint32_t NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoordonneesNumero(uint32_t ANumero);

  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TIndexComparaison<TypePresidentConseil>* FIndexParNomEtPrenom;

 protected:
  ~TXiPresidentConseil_Base() override = default;
};

class TXiPresidentConseil : public TXiPresidentConseil_Base {
  KVO_CLASS(TXiPresidentConseil, TXiPresidentConseil_Base)

 public:
  using TXiPresidentConseil_Base::TXiPresidentConseil_Base;
  static TXiPresidentConseil* CreerTableIndexee(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees) {
    return Create<TXiPresidentConseil>(ATableCivilite, ATableCoordonnees);
  }

  // No civility, no contact details.
  void InitialiserArticle(TypePresidentConseil& AArticle) override;

 protected:
  ~TXiPresidentConseil() override = default;
};

}  // namespace kvo
