#pragma once
// The pedagogical inspectors: civility, name, credentials (required) and CAS
// credentials, contact record, and whether the inspector is in the current
// extraction of the list (working state of the screen, not a change of the base).
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Coordonnees.h"

namespace kvo {

struct TypeInspecteurPedagogique {
  uint32_t Ident;
  uint32_t NumeroCivilite;
  QString Nom;
  QString Prenom;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantCAS;
  uint32_t NumeroCoordonnees;
  bool EstExtrait;
};
KVO_ARTICLE(TableTav_InspecteurPedagogique, TypeInspecteurPedagogique, KVO_FIELD(Ident), KVO_FIELD(NumeroCivilite),
            KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(NumeroAuthentifiant), KVO_FIELD(NumeroAuthentifiantCAS),
            KVO_FIELD(NumeroCoordonnees), KVO_FIELD(EstExtrait))

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
  KVO_CLASS(TXiInspecteurPedagogique_Base, TXiClientServeur<TypeInspecteurPedagogique>)

 public:
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                                TXiCoordonnees* ATableCoordonnees)
      : FTableAuthentifiant(ATableAuthentifiant), FTableCivilite(ATableCivilite), FTableCoordonnees(ATableCoordonnees) {
    FIndexParNomEtPrenom = CreerIndex(true, {"Nom", "Prenom"}, 2);
    FIndexParExtraitNomEtPrenom = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"}, 3);
  }
  void InitialiserReferencement() override;

  TIndexComparaison<TypeInspecteurPedagogique>* IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }
  TIndexComparaison<TypeInspecteurPedagogique>* IndexParExtraitNomEtPrenom() const { return FIndexParExtraitNomEtPrenom; }
  uint32_t NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom);
  std::vector<uint32_t> NumerosArticlesDAuthentifiantNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDAuthentifiantCASNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeInspecteurPedagogique::NumeroCivilite, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeInspecteurPedagogique::NumeroCoordonnees, ANumero);
  }

 protected:
  ~TXiInspecteurPedagogique_Base() override = default;
  TXiAuthentifiant* FTableAuthentifiant;  // the three tables are not owned
  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexParNomEtPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexParExtraitNomEtPrenom;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  KVO_CLASS(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)

 public:
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;
  static TXiInspecteurPedagogique* CreerTableIndexee(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                                                     TXiCoordonnees* ATableCoordonnees) {
    return Create<TXiInspecteurPedagogique>(ATableAuthentifiant, ATableCivilite, ATableCoordonnees);
  }

  // A new inspector is extracted, with no reference.
  void InitialiserArticle(TypeInspecteurPedagogique& AArticle) override;
  // With AAuxAccentsPre the search starts from the ASCII form of the names and
  // the first inspector reached counts when both names equal the given ones,
  // trimmed, ignoring case and accents.
  uint32_t TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom, bool AAuxAccentsPre);
  uint32_t NombreArticlesExtraits();
  // By name then first name.
  std::vector<uint32_t> NumerosArticlesExtraits();
  // One of them exists with a contact record that has an e-mail address.
  bool AdressesEmailDefinies(std::span<const uint32_t> AArticles) const;
  // The extraction flags are written in memory only (no check, command nor
  // transaction), only where they change.
  void ToutExtraire();
  void ExtraireSelection(std::span<const uint32_t> ASelection);

 protected:
  ~TXiInspecteurPedagogique() override = default;
};

}  // namespace kvo
