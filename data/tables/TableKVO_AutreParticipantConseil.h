#pragma once
// The other people who may attend class councils (neither teachers, pupils,
// guardians nor presidents): surname, first name, function, civility and
// contact details; convocations name them by kind and number.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeAutreParticipantConseil {
  uint32_t Ident;
  uint32_t NumeroCivilite;
  QString Nom;
  QString Prenom;
  QString Fonction;
  uint32_t NumeroCoordonnees;
};
KVO_ARTICLE(TableKVO_AutreParticipantConseil, TypeAutreParticipantConseil, KVO_FIELD(Ident), KVO_FIELD(NumeroCivilite),
            KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(Fonction), KVO_FIELD(NumeroCoordonnees))
extern template class TXiClientServeur<TypeAutreParticipantConseil>;

template <>
struct TDescriptionRelation<TypeAutreParticipantConseil> {
  static constexpr TypeDescriptionIndexDe<TypeAutreParticipantConseil> Indexes[] = {
      {2, true, {"Nom", "Prenom"}}, {3, false, {"Fonction"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCivilite", 0, true},
                                                            {"NumeroCoordonnees", 1, true}};
};

class TXiAutreParticipantConseil_Base : public TXiRelation_Base<TypeAutreParticipantConseil> {
  KVO_CLASS(TXiAutreParticipantConseil_Base, TXiRelation_Base<TypeAutreParticipantConseil>)

 public:
  TXiAutreParticipantConseil_Base(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees);

  uint32_t NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoordonneesNumero(uint32_t ANumero);

  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TIndexComparaison<TypeAutreParticipantConseil>* FIndexParNomEtPrenom;
  TIndexComparaison<TypeAutreParticipantConseil>* FIndexParFonction;

 protected:
  ~TXiAutreParticipantConseil_Base() override = default;
};

class TXiAutreParticipantConseil : public TXiAutreParticipantConseil_Base {
  KVO_CLASS(TXiAutreParticipantConseil, TXiAutreParticipantConseil_Base)

 public:
  using TXiAutreParticipantConseil_Base::TXiAutreParticipantConseil_Base;
  static TXiAutreParticipantConseil* CreerTableIndexee(TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees) {
    return Create<TXiAutreParticipantConseil>(ATableCivilite, ATableCoordonnees);
  }

  // No civility, no contact details.
  void InitialiserArticle(TypeAutreParticipantConseil& AArticle) override;

 protected:
  ~TXiAutreParticipantConseil() override = default;
};

}  // namespace kvo
