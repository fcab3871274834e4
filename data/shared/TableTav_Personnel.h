#pragma once
// The non-teaching staff: name, civility, function, contact record,
// authorisation profile, the credentials they connect with (required) and
// their CAS credentials, and three flags. Name and first name are unique
// together, case ignored, whatever the function.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_AutorisationPersonnel.h"
#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_FonctionPersonnel.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationPersonnel, uint8_t, OCPE_Utilisateur)

struct TypePersonnel {
  uint32_t Ident;
  TypeOrigineCreationPersonnel OrigineCreation;
  uint32_t NumeroCivilite;
  QString Nom;
  QString Prenom;
  uint32_t NumeroFonction;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantCAS;
  uint32_t NumeroCoordonnees;
  uint32_t NumeroAutorisation;
  bool AutoriseSanction;
  bool PresidentConseil;
  bool EstExtrait;
};
KVO_ARTICLE(TableTav_Personnel, TypePersonnel, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(NumeroCivilite), KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(NumeroFonction),
            KVO_FIELD(NumeroAuthentifiant), KVO_FIELD(NumeroAuthentifiantCAS), KVO_FIELD(NumeroCoordonnees),
            KVO_FIELD(NumeroAutorisation), KVO_FIELD(AutoriseSanction), KVO_FIELD(PresidentConseil),
            KVO_FIELD(EstExtrait))

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
  KVO_CLASS(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>)

 public:
  TXiPersonnel_Base(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationPersonnel* ATableAutorisationPersonnel,
                    TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees,
                    TXiFonctionPersonnel* ATableFonctionPersonnel);
  void InitialiserReferencement() override;

  TXiAuthentifiant* TableAuthentifiant() const { return FTableAuthentifiant; }
  TXiAutorisationPersonnel* TableAutorisationPersonnel() const { return FTableAutorisationPersonnel; }
  TXiCivilite* TableCivilite() const { return FTableCivilite; }
  TXiCoordonnees* TableCoordonnees() const { return FTableCoordonnees; }
  TXiFonctionPersonnel* TableFonctionPersonnel() const { return FTableFonctionPersonnel; }
  TIndexComparaison<TypePersonnel>* IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }
  TIndexComparaison<TypePersonnel>* IndexParFonctionNomEtPrenom() const { return FIndexParFonctionNomEtPrenom; }
  TIndexComparaison<TypePersonnel>* IndexParExtraitNomEtPrenom() const { return FIndexParExtraitNomEtPrenom; }
  TIndexComparaison<TypePersonnel>* IndexParSanctionFonctionNomEtPrenom() const {
    return FIndexParSanctionFonctionNomEtPrenom;
  }

  uint32_t NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom);
  uint32_t NumeroArticleDeFonctionNomEtPrenom(uint32_t ANumeroFonction, const QString& ANom, const QString& APrenom);
  // The staff of a function, in name order (0: those without function).
  std::vector<uint32_t> NumerosArticlesDeFonctionNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosArticlesDAuthentifiantNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypePersonnel::NumeroAuthentifiant, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDAuthentifiantCASNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypePersonnel::NumeroAuthentifiantCAS, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDAutorisationNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypePersonnel::NumeroAutorisation, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypePersonnel::NumeroCivilite, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypePersonnel::NumeroCoordonnees, ANumero);
  }

 protected:
  ~TXiPersonnel_Base() override = default;
  TXiAuthentifiant* FTableAuthentifiant;  // the five tables are not owned
  TXiAutorisationPersonnel* FTableAutorisationPersonnel;
  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TXiFonctionPersonnel* FTableFonctionPersonnel;
  TIndexComparaison<TypePersonnel>* FIndexParNomEtPrenom;
  TIndexComparaison<TypePersonnel>* FIndexParFonctionNomEtPrenom;
  TIndexComparaison<TypePersonnel>* FIndexParExtraitNomEtPrenom;
  TIndexComparaison<TypePersonnel>* FIndexParSanctionFonctionNomEtPrenom;
};

class TXiPersonnel : public TXiPersonnel_Base {
  KVO_CLASS(TXiPersonnel, TXiPersonnel_Base)

 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;
  static TXiPersonnel* CreerTableIndexee(TXiAuthentifiant* ATableAuthentifiant,
                                         TXiAutorisationPersonnel* ATableAutorisationPersonnel,
                                         TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees,
                                         TXiFonctionPersonnel* ATableFonctionPersonnel) {
    return Create<TXiPersonnel>(ATableAuthentifiant, ATableAutorisationPersonnel, ATableCivilite, ATableCoordonnees,
                                ATableFonctionPersonnel);
  }

 protected:
  ~TXiPersonnel() override = default;
};

}  // namespace kvo
