#pragma once
// The guardians of the base: identity, professional situation and
// profession, contact details, SCONET identifier, delegate and information
// flags, and their login accounts (the account and the ENT account are
// required). A SCONET identifier is unique among the guardians that have
// one; 4294967295 means none and may repeat.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_Profession.h"
#include "data/shared/TableTav_Situation.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

// A SCONET identifier not set.
inline constexpr uint32_t cIdentSconetNonValorise = 4294967295u;

struct TypeResponsable {
  uint32_t Ident;
  QString Nom;
  QString Prenoms;
  uint32_t NumeroSituation;
  uint32_t NumeroCivilite;
  bool EstExtrait;
  uint32_t NumeroProfession;
  uint32_t IdentSconet;
  bool EstDelegue;
  bool DestinataireInfosGenerales;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  uint32_t NumeroCoordonnees;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantCAS;
};
KVO_ARTICLE(TableTav_Responsable, TypeResponsable, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Prenoms),
            KVO_FIELD(NumeroSituation), KVO_FIELD(NumeroCivilite), KVO_FIELD(EstExtrait), KVO_FIELD(NumeroProfession),
            KVO_FIELD(IdentSconet), KVO_FIELD(EstDelegue), KVO_FIELD(DestinataireInfosGenerales),
            KVO_FIELD(NbEnfantsACharge), KVO_FIELD(NbEnfantsSecondDegre), KVO_FIELD(NbEnfantsEtablissement),
            KVO_FIELD(NumeroCoordonnees), KVO_FIELD(NumeroAuthentifiant), KVO_FIELD(NumeroAuthentifiantENT),
            KVO_FIELD(NumeroAuthentifiantCAS))
extern template class TXiClientServeur<TypeResponsable>;

// Unique when the identifier is set, not unique when it is not.
TypeModeIndexation ModeIndexationIdentSconetResponsable(const TypeResponsable& AValeur);

template <>
struct TDescriptionRelation<TypeResponsable> {
  static constexpr TypeDescriptionIndexDe<TypeResponsable> Indexes[] = {
      {2, true, {"Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees"}},
      {3, false, {"IdentSconet"}, &ModeIndexationIdentSconetResponsable},
      {4, false, {"NumeroAuthentifiantENT"}}};
  // Positions: accounts, civilities, contact details, professions, situations.
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroAuthentifiant", 0, false}, {"NumeroAuthentifiantCAS", 0, true}, {"NumeroAuthentifiantENT", 0, false},
      {"NumeroCivilite", 1, true},       {"NumeroCoordonnees", 2, true},      {"NumeroProfession", 3, true},
      {"NumeroSituation", 4, true}};
};

class TXiResponsable_Base : public TXiRelation_Base<TypeResponsable> {
  KVO_CLASS(TXiResponsable_Base, TXiRelation_Base<TypeResponsable>)

 public:
  TXiResponsable_Base(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                      TXiCoordonnees* ATableCoordonnees, TXiProfession* ATableProfession,
                      TXiSituation* ATableSituation);

  uint32_t NumeroArticleDeNomPrenomCiviliteEtCoordonnees(const QString& ANom, const QString& APrenoms,
                                                         uint32_t ANumeroCivilite, uint32_t ANumeroCoordonnees);
  // 0 without search for an identifier not set.
  uint32_t NumeroArticleDIdentSconet(uint32_t AIdentSconet);
  // Through the ENT account index (ascending number); the others by a scan.
  TCardinalDynArray NumerosArticlesDAuthentifiantENTNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAuthentifiantNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDAuthentifiantCASNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoordonneesNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSituationNumero(uint32_t ANumero);
  virtual TypeModeIndexation ModeIndexationIdentSconet(const TypeResponsable& AValeur) = 0;

  TXiAuthentifiant* FTableAuthentifiant;
  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TXiProfession* FTableProfession;
  TXiSituation* FTableSituation;
  TIndexComparaison<TypeResponsable>* FIndexParNomPrenomCiviliteEtCoordonnees;
  TIndexComparaison<TypeResponsable>* FIndexParIdentSconet;
  TIndexComparaison<TypeResponsable>* FIndexParAuthentifiantENT;

 protected:
  ~TXiResponsable_Base() override = default;
};

class TXiResponsable : public TXiResponsable_Base {
  KVO_CLASS(TXiResponsable, TXiResponsable_Base)

 public:
  using TXiResponsable_Base::TXiResponsable_Base;
  static TXiResponsable* CreerTableIndexee(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                                           TXiCoordonnees* ATableCoordonnees, TXiProfession* ATableProfession,
                                           TXiSituation* ATableSituation) {
    return Create<TXiResponsable>(ATableAuthentifiant, ATableCivilite, ATableCoordonnees, ATableProfession,
                                  ATableSituation);
  }

  // Extracted, receiving general information, no SCONET identifier, no
  // civility, situation, profession or children; the accounts are the
  // creator's to give.
  void InitialiserArticle(TypeResponsable& AArticle) override;
  TypeModeIndexation ModeIndexationIdentSconet(const TypeResponsable& AValeur) override {
    return ModeIndexationIdentSconetResponsable(AValeur);
  }

  uint32_t NombreTotalResponsablesDelegues();
  // The guardian's contact details, else a new contact-details record.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero);
  bool EstDelegue(uint32_t ANumero) const;
  // Every guardian by surname, first names, civility, contact details.
  TCardinalDynArray GetListeArticlesNomsASC();

 protected:
  ~TXiResponsable() override = default;
};

}  // namespace kvo
