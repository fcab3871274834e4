#pragma once
// The history of the teachers of previous years, by name: name and first
// name (a unique pair) and civility.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Civilite.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeProfesseurHistorique {
  uint32_t Ident;
  QString Nom;
  QString Prenom;
  uint32_t NumeroCivilite;
};
KVO_ARTICLE(TableTav_ProfesseurHistorique, TypeProfesseurHistorique, KVO_FIELD(Ident), KVO_FIELD(Nom),
            KVO_FIELD(Prenom), KVO_FIELD(NumeroCivilite))
extern template class TXiClientServeur<TypeProfesseurHistorique>;

template <>
struct TDescriptionRelation<TypeProfesseurHistorique> {
  static constexpr TypeDescriptionIndexDe<TypeProfesseurHistorique> Indexes[] = {{2, true, {"Nom", "Prenom"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCivilite", 0, true}};
};

class TXiProfesseurHistorique_Base : public TXiRelation_Base<TypeProfesseurHistorique> {
  KVO_CLASS(TXiProfesseurHistorique_Base, TXiRelation_Base<TypeProfesseurHistorique>)

 public:
  explicit TXiProfesseurHistorique_Base(TXiCivilite* ATableCivilite);

  uint32_t NumeroArticleDeNomEtPrenom(const QString& ANom, const QString& APrenom);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);

  TXiCivilite* FTableCivilite;
  TIndexComparaison<TypeProfesseurHistorique>* FIndexParNomEtPrenom;

 protected:
  ~TXiProfesseurHistorique_Base() override = default;
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  KVO_CLASS(TXiProfesseurHistorique, TXiProfesseurHistorique_Base)

 public:
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;
  static TXiProfesseurHistorique* CreerTableIndexee(TXiCivilite* ATableCivilite) {
    return Create<TXiProfesseurHistorique>(ATableCivilite);
  }

  // Without AAuxAccentsPre, the exact pair. With it, the cursor starts at
  // the ASCII forms and only the first entry reached counts: its name and
  // first name equal ANom and APrenom, trimmed, ignoring case and accents.
  uint32_t TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom, bool AAuxAccentsPre);

 protected:
  ~TXiProfesseurHistorique() override = default;
};

}  // namespace kvo
