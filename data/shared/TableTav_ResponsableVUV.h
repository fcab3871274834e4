#pragma once
// The guardians as read from the VUV import files, address and telephones
// held in the article itself, known by surname, first names, first address
// line and civility. The record has no ident and the table keeps no ident
// index: other tables name its articles by number only.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_Profession.h"
#include "data/shared/TableTav_Situation.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeResponsableVUV {
  Type_ChaineCourte20 Nom;
  Type_ChaineCourte25 Prenoms;
  Type_ChaineCourte32 Adresse1;
  Type_ChaineCourte32 Adresse2;
  Type_ChaineCourte32 Adresse3;
  Type_ChaineCourte32 Adresse4;
  Type_ChaineCourte5 CodePostal;
  Type_ChaineCourte50 Ville;
  Type_ChaineCourte3 Departement;
  uint32_t NumeroPays;
  Type_ChaineCourte50 EMail;
  Type_ChaineCourte20 Telephone;
  Type_ChaineCourte20 TelephonePortable;
  Type_ChaineCourte20 AutreTelephone;
  uint32_t NumeroCivilite;
  bool AvecSMS;
  uint32_t NumeroSituation;
  uint32_t NumeroProfession;
  bool AdressePrivee;
  uint32_t IdPrv;  // SCONET identifier, 4294967295 when not set
};
KVO_ARTICLE(TableTav_ResponsableVUV, TypeResponsableVUV, KVO_FIELD(Nom), KVO_FIELD(Prenoms), KVO_FIELD(Adresse1),
            KVO_FIELD(Adresse2), KVO_FIELD(Adresse3), KVO_FIELD(Adresse4), KVO_FIELD(CodePostal), KVO_FIELD(Ville),
            KVO_FIELD(Departement), KVO_FIELD(NumeroPays), KVO_FIELD(EMail), KVO_FIELD(Telephone),
            KVO_FIELD(TelephonePortable), KVO_FIELD(AutreTelephone), KVO_FIELD(NumeroCivilite), KVO_FIELD(AvecSMS),
            KVO_FIELD(NumeroSituation), KVO_FIELD(NumeroProfession), KVO_FIELD(AdressePrivee), KVO_FIELD(IdPrv))
extern template class TXiClientServeur<TypeResponsableVUV>;

template <>
struct TDescriptionRelation<TypeResponsableVUV> {
  static constexpr TypeDescriptionIndexDe<TypeResponsableVUV> Indexes[] = {
      {2, true, {"Nom", "Prenoms", "Adresse1", "NumeroCivilite"}}, {3, false, {"NumeroCivilite"}}};
  // Positions: civilities, countries, professions, situations.
  static constexpr TypeDescriptionReference References[] = {{"NumeroCivilite", 0, true},
                                                            {"NumeroPays", 1, true},
                                                            {"NumeroProfession", 2, true},
                                                            {"NumeroSituation", 3, true}};
};

class TXiResponsableVUV_Base : public TXiRelation_Base<TypeResponsableVUV> {
  KVO_CLASS(TXiResponsableVUV_Base, TXiRelation_Base<TypeResponsableVUV>)

 public:
  TXiResponsableVUV_Base(TXiCivilite* ATableCivilite, TXiPays* ATablePays, TXiProfession* ATableProfession,
                         TXiSituation* ATableSituation);
  TypeModeIndexation ModeGestionIdent() override { return TypeModeIndexation::modeNonIndexe; }

  uint32_t NumeroArticleDeNomEtPrenoms(const Type_ChaineCourte20& ANom, const Type_ChaineCourte25& APrenoms,
                                       const Type_ChaineCourte32& AAdresse1, uint32_t ANumeroCivilite);
  // Through the civility index (ascending number); the others by a scan.
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePaysNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSituationNumero(uint32_t ANumero);

  TXiCivilite* FTableCivilite;
  TXiPays* FTablePays;
  TXiProfession* FTableProfession;
  TXiSituation* FTableSituation;
  TIndexComparaison<TypeResponsableVUV>* FIndexParNomEtPrenoms;
  TIndexComparaison<TypeResponsableVUV>* FIndexParCivilite;

 protected:
  ~TXiResponsableVUV_Base() override = default;
};

class TXiResponsableVUV : public TXiResponsableVUV_Base {
  KVO_CLASS(TXiResponsableVUV, TXiResponsableVUV_Base)

 public:
  using TXiResponsableVUV_Base::TXiResponsableVUV_Base;
  static TXiResponsableVUV* CreerTableIndexee(TXiCivilite* ATableCivilite, TXiPays* ATablePays,
                                              TXiProfession* ATableProfession, TXiSituation* ATableSituation) {
    return Create<TXiResponsableVUV>(ATableCivilite, ATablePays, ATableProfession, ATableSituation);
  }

  // No civility, country, situation or profession; SCONET identifier not set.
  void InitialiserArticle(TypeResponsableVUV& AArticle) override;
  // From the texts of a VUV file, each cut to its field's capacity. With
  // AAuxAccentsPre the cursor starts at their ASCII forms and only the first
  // guardian reached counts: its surname, first names and first address line
  // equal the cut texts, trimmed, ignoring case and accents, and its
  // civility is ANumeroCivilite.
  uint32_t TrouverNumeroDeNomEtPrenom(const QString& ANom, const QString& APrenom, const QString& AAdresse1,
                                      uint32_t ANumeroCivilite, bool AAuxAccentsPre);

 protected:
  ~TXiResponsableVUV() override = default;
};

}  // namespace kvo
